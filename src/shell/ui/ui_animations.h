#pragma once

#include "engine/tween/tween.h"

namespace tolltown {

/// Effects that start whenever the object is shown: growing in, fading in, and turning.
class UIAnimations : public Component {
public:
    bool OnEnableScale = false;
    float OnEnableScaleAnimationSpeed = 0.3f;  ///< Seconds.
    float OnEnableScaleStartDelay = 0;         ///< Growing starts after twice this.
    Ease ScaleEase = Ease::OutBack;

    bool Rotation = false;
    float RotationAnimationSpeed = 0;  ///< Degrees per second, times the direction.
    float RotationStartDelay = 0;      ///< Only the first time.
    Vec3 RotationDirection = AxisZ;

    bool OnEnableChangeAlpha = false;  ///< Fades the object's own image.
    float AlphaChangeSpeed = 1;        ///< Seconds that an alpha of 100 would take, so it is opaque much sooner.

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StopTweens();

    Vec3 _defaultScale{1};
    bool _startRotation = false;
};

}  // namespace tolltown
