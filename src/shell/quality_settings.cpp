/*
 * Looks up a device tier in the table of the platform in use and writes the result to the current
 * render quality. Start applies the normal tier's shadows and sample count, whatever
 * CurrentDeviceCapability holds, while the render scale changes only through SetRenderScale.
 */
#include "shell/quality_settings.h"

#include "engine/render/renderer.h"

namespace tolltown {

void QualitySettingsGeneral::OnCreate() {
    if (QualityManagerAvailable) Log::Info("FrameRate_setted_30_awake");
}

void QualitySettingsGeneral::Start() {
    if (!QualityManagerAvailable) return;
    SetShadows(DeviceCapabilities::NORMAL);
    SetQualityIndex(DeviceCapabilities::NORMAL);
}

void QualitySettingsGeneral::SetShadows(DeviceCapabilities tier) {
    static constexpr std::array MapSizeByMode{0, 2048, 4096};
    // A platform-wide None wins; otherwise the tier decides, so NORMAL gives Hard, which is index
    // 1 and a 2048 map.
    ShadowMode mode = Platform().ToggleShadowForAll == ShadowMode::None ? ShadowMode::None : TierOf(tier).Shadows;
    RenderQuality::Current().ShadowMapSize = MapSizeByMode.at(static_cast<std::size_t>(mode));
}

void QualitySettingsGeneral::SetQualityIndex(DeviceCapabilities tier) {
    // Levels 0 and 1 turn multisampling off, and at() throws for a level outside 0 to 3.
    static constexpr std::array SamplesByLevel{0, 0, 4, 4};
    RenderQuality::Current().Samples = SamplesByLevel.at(TierOf(tier).QualityIndex);
}

void QualitySettingsGeneral::SetRenderScale() {
    RenderQuality::Current().RenderScale = TierOf(CurrentDeviceCapability).RenderScale;
}

const QualityTiers::Tier& QualitySettingsGeneral::TierOf(DeviceCapabilities tier) const {
    return Platform().Tiers.at(static_cast<std::size_t>(tier));
}

}  // namespace tolltown
