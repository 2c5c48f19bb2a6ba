/*
 * Tells from which side a point lies to an object, turns that side into rocking angles, finds the
 * car under the pointer, and shows bubbles and removes boards. CrashSide links the first two
 * steps: FindDirectionOfTwoVectors yields it and RockingFrom takes it.
 */
#include "challenges/levels/board.h"

#include "engine/platform/input.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "shell/layers.h"

namespace tolltown {

CrashSide FindDirectionOfTwoVectors(const Object& object, Vec3 point) {
    const Vec3 toPoint = point - object.Position();
    const float angle = Normalized(toPoint) == Vec3{} ? 0 : AngleBetween(object.Forward(), toPoint);
    if (angle <= 45) return CrashSide::Forward;
    if (angle > 135) return CrashSide::Backward;
    // Between 45 and 135 degrees the sign decides; a point straight above gives 0 and so counts as
    // Left.
    return glm::dot(object.Right(), toPoint) > 0 ? CrashSide::Right : CrashSide::Left;
}

Vec3 RockingFrom(CrashSide side, float degrees) {
    // Indexed by CrashSide, so the order must follow the enumeration: Right at 10 degrees gives
    // {0, 0, 10}.
    constexpr std::array<Vec3, 4> Axes{Vec3{-1, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{0, 0, -1}};
    return Axes[static_cast<std::size_t>(side)] * degrees;
}

Object* CarUnderPointer(const Camera& camera) {
    if (Ui::IsPointerOverUi()) return nullptr;
    const auto hit =
        Physics::Raycast(camera.ScreenToRay(Input::PointerPosition()), Infinity, MaskOf(Layers::ChallengeCar));
    return hit ? &hit->Shape->Owner() : nullptr;
}

void DiscardBoard(Object* root) {
    if (!root) return;
    Tweens::KillInside(*root);
    root->Hide();
    root->Destroy();
}

void PopBubble(Object& bubble) {
    constexpr float GrowSeconds = 0.5f;
    constexpr float StaySeconds = 1;
    // The bubble is active for the whole run of 0.5 + 1 + 0.5 = 2 seconds, so a call in that time
    // changes nothing.
    if (bubble.IsActive()) return;
    Tweens::Kill(bubble);
    bubble.SetLocalScale(0).Show();
    Sequence(bubble)
        .Append(Tweens::Scale(bubble, 1, GrowSeconds))
        .Pause(StaySeconds)
        .Append(Tweens::Scale(bubble, 0, GrowSeconds))
        .Call([&bubble] { bubble.Hide(); });
}

}  // namespace tolltown
