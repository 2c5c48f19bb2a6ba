#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace tolltown {

enum class DeviceCapabilities : std::uint8_t { VERY_LOW, LOW, NORMAL, HIGH };
enum class ShadowMode { None, Hard, Soft };

/// What each class of device may afford, indexed by DeviceCapabilities.
struct QualityTiers {
    struct Tier {
        ShadowMode Shadows;
        int QualityIndex;
        float RenderScale;
    };

    ShadowMode ToggleShadowForAll;  ///< None overrules every tier.
    std::array<Tier, 4> Tiers;
};

/// The built-in tiers.
struct RemoteConfig {
    using enum ShadowMode;

    QualityTiers Android{Soft, {{{None, 0, 0.5f}, {None, 1, 0.6f}, {Hard, 2, 0.8f}, {None, 3, 1}}}};
    QualityTiers IOS{Soft, {{{None, 0, 0.3f}, {None, 1, 0.5f}, {Hard, 2, 0.8f}, {Soft, 3, 1}}}};
    std::string AndroidRamValues = "7.3/5.3/3.6";
};

/// Tells the renderer what it may spend. Nothing classifies the device, so the scene starts with the normal tier's
/// shadows and quality level, at full resolution.
class QualitySettingsGeneral : public Manager<QualitySettingsGeneral> {
public:
    bool QualityManagerAvailable = true;
    bool IsIOS = false;
    DeviceCapabilities CurrentDeviceCapability = DeviceCapabilities::VERY_LOW;
    RemoteConfig Config;

    void SetShadows(DeviceCapabilities tier);
    void SetQualityIndex(DeviceCapabilities tier);

    /// Applies the render scale of CurrentDeviceCapability.
    void SetRenderScale();

    void OnCreate() override;
    void Start() override;

private:
    const QualityTiers& Platform() const { return IsIOS ? Config.IOS : Config.Android; }
    const QualityTiers::Tier& TierOf(DeviceCapabilities tier) const;
};

}  // namespace tolltown
