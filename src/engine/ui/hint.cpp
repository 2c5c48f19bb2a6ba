/*
 * Decides which hint is seen and works out where a pointing hand goes. Enabling a hint gives it a
 * rising number; in LateUpdate each running hint goes through the same list by the same rule, so
 * that they agree on one winner without telling each other, and sets only its own CanvasGroup. A
 * loser stays enabled and can win in a later frame.
 */
#include "engine/ui/hint.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/ui/modal.h"
#include "engine/ui/placement.h"

namespace tolltown {

void Hint::OnCreate() {
    if (!Owner().Get<CanvasGroup>()) Owner().Add<CanvasGroup>();
}

void Hint::OnEnable() {
    Listed::OnEnable();
    // Counted anew at each enabling, so a hint that is hidden and shown again becomes the latest,
    // and no two are equal.
    _shownOrder = ++_shown;
}

bool Hint::IsPart() const {
    const Object* parent = Owner().Parent();
    return parent && parent->GetInParents<Hint>();
}

bool Hint::IsCandidate() const {
    return !IsPart() && !(RestsUnderFinger && Input::PointerHeld()) && !(GivesWay && GivesWay()) && !IsOverAWindow();
}

bool Hint::IsOverAWindow() const {
    return std::ranges::any_of(Modal::Running(), [this](const Modal* window) {
        return !window->Waiting() && Modal::LiesOver(Owner(), *window);
    });
}

void Hint::LateUpdate() {
    const Hint* chosen = nullptr;
    for (const Hint* hint : Running()) {
        if (!hint->IsCandidate()) continue;
        // Rank is compared first, and the order only between equals: rank 2 shown third beats rank
        // 1 shown seventh.
        if (!chosen || std::pair(hint->Rank, hint->_shownOrder) > std::pair(chosen->Rank, chosen->_shownOrder)) {
            chosen = hint;
        }
    }
    // A part is no candidate and so never chosen: it stays switched on, and is left to the hint
    // around it.
    const bool seen = this == chosen || IsPart();
    if (auto* group = Owner().Get<CanvasGroup>()) {
        group->Alpha = seen ? 1 : 0;
        group->CatchesPointer = seen;
    }
}

bool LiesOnAny(const Object& hint, const std::vector<Ref<Object>>& others, float margin) {
    if (!hint.IsActiveInScene()) return false;
    const std::optional<Rect> drawn = Ui::DrawnArea(hint);
    if (!drawn) return false;
    const Rect reach{drawn->Min - margin, drawn->Max + margin};
    return std::ranges::any_of(others, [&](const Object* other) {
        if (!other || !other->IsActiveInScene()) return false;
        const std::optional<Rect> under = Ui::DrawnArea(*other);
        return under && reach.Overlaps(*under);
    });
}

void PointFromBeside(Object& hand, const Camera& camera, const Object& target, std::optional<Vec3> from, float gap) {
    // What the collider covers on the screen: the hand keeps outside it.
    const auto* collider = target.Get<Collider>();
    const Bounds box = collider ? collider->WorldBounds() : Bounds{};
    // Without a box this stays a single point, and the fingertip ends up `gap` pixels from it.
    Rect covered{Vec2(camera.WorldToScreen(target.Position())), Vec2(camera.WorldToScreen(target.Position()))};
    if (!box.Empty()) {
        covered = {Vec2(Infinity), Vec2(-Infinity)};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.Max.x : box.Min.x, corner & 2 ? box.Max.y : box.Min.y,
                             corner & 4 ? box.Max.z : box.Min.z};
            const Vec2 pixel(camera.WorldToScreen(point));
            covered = {glm::min(covered.Min, pixel), glm::max(covered.Max, pixel)};
        }
    }
    std::optional<Vec2> fromPixel;
    if (from) fromPixel = Vec2(camera.WorldToScreen(*from));
    PointFromBeside(hand, covered, fromPixel, gap);
}

void PointFromBeside(Object& hand, const Rect& covered, std::optional<Vec2> from, float gap) {
    const float lean = glm::radians(HandLeanDegrees);
    const Vec2 resting(std::sin(lean), -std::cos(lean));
    const Vec2 at = covered.Center();
    Vec2 away = resting;
    if (from) {
        const Vec2 outward = at - *from;
        // Closer than a pixel there is no clear direction, and normalizing a zero vector would
        // give NaN.
        if (glm::length(outward) > 1) away = glm::normalize(outward);
    }
    // From the middle along `away` to the edge of what is covered.
    const Vec2 half = covered.Size() * 0.5f;
    // The nearer side counts: with half (50, 20) and away (0.6, 0.8) it is min(83.3, 25) = 25
    // pixels.
    const float toEdge = std::min(std::abs(away.x) > 1e-4f ? half.x / std::abs(away.x) : Infinity,
                                  std::abs(away.y) > 1e-4f ? half.y / std::abs(away.y) : Infinity);
    // Zero in the resting direction, which lies at -68 degrees. For a hand straight to the right
    // it is 68, and the finger is turned by 22 + 68 = 90.
    const float turn = std::atan2(away.y, away.x) - std::atan2(resting.y, resting.x);
    hand.SetPosition({at + away * (toEdge + gap), 0});
    // Only the finger turns: a hand that drags keeps the direction of its drag.
    if (Object* finger = hand.Find("Finger"))
        finger->SetLocalRotation(Euler(0, 0, HandLeanDegrees + glm::degrees(turn)));
}

}  // namespace tolltown
