/*
 * Runs the life of a fix-it game and its hint. Show() clears the win flag and spawns fresh pieces,
 * and Won() ends the round through MiniGamesManager. In between, LateUpdate() asks the subclass
 * for a state and a target, sets the text for that state and places at most one hand.
 */
#include "traffic/encounters/fix_it/fix_it_game.h"

#include "engine/render/mesh_renderer.h"
#include "engine/ui/hint.h"
#include "engine/ui/placement.h"
#include "traffic/encounters/mini_games_manager.h"

namespace tolltown {

void PlayPieceAnimation(Animator* animation, bool play) {
    if (!animation) return;
    // The animator is switched off before the repaint, so that it cannot tint the meshes again
    // afterwards.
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
    // Depth is measured along the camera's forward axis, not along the ray. For depth 10, a ray
    // from the camera's position with along 0.8 must run 10 / 0.8 = 12.5.
    return ray.At((depth - glm::dot(ray.Origin - camera.Owner().Position(), forward)) / along);
}

void FixItGame::Show() {
    _won = false;
    SetActive(GameCamera, true);
    if (_gameElements) _gameElements->Destroy();
    _gameElements = Owner().Spawn("GameElements", TemplateObject);
}

void FixItGame::Won() {
    // Tests and sets the flag in one step; it stays set until the next Show().
    if (std::exchange(_won, true)) return;
    SetActive(GameCamera, false);
    MiniGamesManager::Instance->MiniGameOver();
    if (_gameElements) _gameElements->Destroy();
}

void FixItGame::LateUpdate() {
    // Indexes both hint lists and is checked only against their ends, so a subclass must not
    // return a negative state. A state without an entry keeps the old text and shows no hand.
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
    const std::optional<Vec3> from = HintComesFrom(target);
    const std::optional<float> gap = HintGapFromDrawn(target);
    const std::optional<Rect> drawn = gap ? Ui::DrawnArea(target) : std::nullopt;
    // Taken when the subclass gives no gap, and also when it gives one but nothing of the target
    // is drawn.
    if (!drawn) return PointFromBeside(hand, camera, target, from, HintGapPixels);
    std::optional<Vec2> fromPixel;
    if (from) fromPixel = Vec2(camera.WorldToScreen(*from));
    PointFromBeside(hand, *drawn, fromPixel, *gap);
}

}  // namespace tolltown
