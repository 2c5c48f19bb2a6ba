#include "traffic/encounters/fix_it/fix_it_game.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "traffic/encounters/mini_games_manager.h"

namespace tolltown {

void PlayPieceAnimation(Animator* animation, bool play) {
    if (!animation) return;
    animation->SetEnabled(play);
    if (play) return;
    animation->Owner().Walk([](Object& part) {
        if (auto* mesh = part.Get<MeshRenderer>()) mesh->Look.Paint = Colors::White;
    });
}

Vec3 PointUnderPixel(const Camera& camera, Vec2 pixel, float depth) {
    const Ray ray = camera.ScreenToRay(pixel);
    const Vec3 forward = camera.Owner().Forward();
    const float along = glm::dot(ray.Direction, forward);
    if (std::abs(along) < 1e-5f) return ray.Origin;
    return ray.At((depth - glm::dot(ray.Origin - camera.Owner().Position(), forward)) / along);
}

void FixItGame::Show() {
    _won = false;
    SetActive(GameCamera, true);
    if (_gameElements) _gameElements->Destroy();
    _gameElements = Owner().Spawn("GameElements", TemplateObject);
}

void FixItGame::Won() {
    if (std::exchange(_won, true)) return;
    SetActive(GameCamera, false);
    MiniGamesManager::Instance->MiniGameOver();
    if (_gameElements) _gameElements->Destroy();
}

void FixItGame::LateUpdate() {
    const int state = HintState();
    if (HintText && state < std::ssize(HintTexts)) HintText->Set(HintTexts[state]);
    Object* target = HintTarget();
    const Camera* camera = Cam();
    Object* shown = target && camera && state < std::ssize(HintHands) ? HintHands[state].Get() : nullptr;
    for (Object* hand : HintHands) {
        if (hand != shown) SetActive(hand, false);
    }
    if (!shown) return;
    shown->Show();
    PointAt(*shown, *camera, *target);
}

void FixItGame::PointAt(Object& hand, const Camera& camera, const Object& target) const {
    // The hand's finger leans this way (Kit::Hand): so, the hand lies below and to the right of what it points at.
    constexpr float LeanDegrees = 22;
    const float lean = glm::radians(LeanDegrees);
    const Vec2 resting(std::sin(lean), -std::cos(lean));

    // What the collider covers on the screen: the hand keeps outside it.
    const auto* collider = target.Get<Collider>();
    const Bounds box = collider ? collider->WorldBounds() : Bounds{};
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
    const Vec2 at = covered.Center();
    Vec2 away = resting;
    if (const std::optional<Vec3> from = HintComesFrom(target)) {
        const Vec2 outward = at - Vec2(camera.WorldToScreen(*from));
        if (glm::length(outward) > 1) away = glm::normalize(outward);
    }
    // From the middle along `away` to the edge of what is covered.
    const Vec2 half = covered.Size() * 0.5f;
    const float toEdge = std::min(std::abs(away.x) > 1e-4f ? half.x / std::abs(away.x) : Infinity,
                                  std::abs(away.y) > 1e-4f ? half.y / std::abs(away.y) : Infinity);
    const float turn = std::atan2(away.y, away.x) - std::atan2(resting.y, resting.x);
    hand.SetPosition({at + away * (toEdge + HintGapPixels), 0});
    // Only the finger turns: a hand that drags keeps the direction of its drag.
    if (Object* finger = hand.Find("Finger")) finger->SetLocalRotation(Euler(0, 0, LeanDegrees + glm::degrees(turn)));
}

}  // namespace tolltown
