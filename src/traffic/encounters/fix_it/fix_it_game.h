// What the two fix-it games share: a controller that builds a fresh copy of its pieces whenever it is shown, and the
// authored idle motion that marks the pieces that can be pressed now.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// Plays an authored motion, or stops it and paints the model under it white again.
void PlayPieceAnimation(Animator* animation, bool play);

/// The world point that lies under `pixel`, `depth` in front of `camera`.
Vec3 PointUnderPixel(const Camera& camera, Vec2 pixel, float depth);

/// The part of a fix-it game's controller that does not depend on its states. A subclass calls Show() when it is
/// enabled and Won() when the game is won; the hint follows whatever HintTarget() names.
class FixItGame : public Component {
public:
    static constexpr float HintGapPixels = 30;  ///< From the hand's fingertip to the edge of what it points at.

    Template TemplateObject;  ///< The pieces.
    Ref<Object> GameCamera;   ///< Carries the Camera.
    Ref<Text> HintText;
    std::vector<Ref<Object>> HintHands;  ///< By state; the one shown points at the piece to press, from beside it.
    std::vector<std::string> HintTexts;  ///< By state.

    Camera* Cam() const { return GameCamera ? GameCamera->Get<Camera>() : nullptr; }

    void LateUpdate() override;

protected:
    void Show();
    /// Hands back to the city once, however often the pieces report the win.
    void Won();
    virtual int HintState() const = 0;
    virtual Object* HintTarget() const = 0;
    /// A point that the hand keeps away from, such as the middle of a ring of pieces; none for below and to the right.
    virtual std::optional<Vec3> HintComesFrom(const Object& /*target*/) const { return std::nullopt; }
    /// For a piece that takes a press a fingertip beyond what is drawn of it, so that the spot where the hand taps lies
    /// on it while the hand covers nothing of it: how far from what is drawn the hand taps, in pixels. None for the
    /// usual gap from what its collider covers.
    virtual std::optional<float> HintGapFromDrawn(const Object& /*target*/) const { return std::nullopt; }

    Ref<Object> _gameElements;

private:
    /// Puts the hand beside `target`, its finger by the target's edge, so that it covers nothing of it.
    void PointAt(Object& hand, const Camera& camera, const Object& target) const;

    bool _won = false;
};

}  // namespace tolltown
