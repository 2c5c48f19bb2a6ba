/*
 * Starts the chosen effects when the object is enabled, and on disabling stops the tweens and
 * restores the scale, so that each showing begins from the same state.
 */
#include "shell/ui/ui_animations.h"

#include "engine/scene/time.h"
#include "engine/ui/graphics.h"

namespace tolltown {

void UIAnimations::OnEnable() {
    constexpr float AimedAlpha = 100;

    StopTweens();
    // Must come before the scale is set to 0 below, since this is both the size to grow to and the
    // one that OnDisable restores.
    _defaultScale = Owner().LocalScale();
    if (Ref<Image> image = Owner().Get<Image>(); image && OnEnableChangeAlpha) {
        Tweens::Value(this, image->Paint.A, AimedAlpha, AlphaChangeSpeed,
                      [image](float alpha) { image->Paint.A = Clamp01(alpha); });
    }
    if (OnEnableScale) {
        Owner().SetLocalScale(0);
        Tweens::Scale(Owner(), _defaultScale, OnEnableScaleAnimationSpeed)
            .Eased(ScaleEase)
            .Delayed(2 * OnEnableScaleStartDelay);
    }
    // The flag is not cleared again, so later showings turn from their first update.
    if (Rotation) After(RotationStartDelay, [this] { _startRotation = true; });
}

void UIAnimations::Update() {
    if (!_startRotation) return;
    // Scaled by the frame's time: 90 degrees per second over 0.02 seconds turns by 1.8 degrees.
    // Normalizing keeps rounding errors from building up over many frames.
    Quat turn = Euler(RotationDirection * RotationAnimationSpeed * Time::Delta());
    Owner().SetLocalRotation(glm::normalize(Owner().LocalRotation() * turn));
}

void UIAnimations::OnDisable() {
    StopTweens();
    Owner().SetLocalScale(_defaultScale);
    if (auto* image = Owner().Get<Image>(); image && OnEnableChangeAlpha) image->Paint.A = 0;
}

// Two targets, because the growing tween belongs to the object and the fading one to this
// component.
void UIAnimations::StopTweens() {
    Tweens::Kill(Owner());
    Tweens::Kill(this);
}

}  // namespace tolltown
