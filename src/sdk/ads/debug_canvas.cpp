/*
 * Shows placeholders for video, interstitial, banner and custom ads, and lays them out by
 * converting design points to canvas units. DebugCanvas spawns each display hidden in the layer of
 * its kind. A banner is then styled and shown, while videos and interstitials wait for Show, which
 * takes the callback that Close will call. CustomAdPlaceholder works from the game's side: it
 * finds its own corner on the screen and asks IAA to show or hide the ad of its configured label.
 */
#include "sdk/ads/debug_canvas.h"

#include "engine/platform/device.h"
#include "sdk/utilities.h"

namespace tolltown {
namespace {

using Settings = Harrowmere::RemoteConfig;

// Canvas units per design point, for each axis. A screen 1080 pixels wide at a UI scale of 2 has
// 540 units; were the design 360 points wide, that would be 1.5 units per point.
Vec2 UnitsPerPoint() {
    return Device::ScreenSize() / Ui::ScreenScale() / Vec2(IAA::ScreenWidth, IAA::ScreenHeight);
}

void PlaceByTopLeft(Object& element, Vec2 anchor, Vec2 corner, Vec2 size) {
    // Frames are set by their centre and y points up, so the centre lies half the width to the
    // right of the corner and half the height below it: corner (10, -20) with size (100, 40) gives
    // (60, -40).
    element.Get<UiRect>()->SetFrame(At(anchor, corner + Vec2(size.x, -size.y) / 2.0f, size));
}

// Spawns a display and hides it at once. The template must carry a Display, since the result is
// dereferenced.
template <class Display>
Display& CreateHidden(Object& layer, std::string name, const Template& build) {
    Object& display = layer.Spawn(std::move(name), build);
    display.Hide();
    return *Ref(display.Get<Display>());
}

}  // namespace

void RewardedVideoAdDebugDisplay::Show(IAA::CloseCallback onClose) {
    _onClose = std::move(onClose);
    Owner().Show();
}

// Hidden first, since the callback may show the next video.
void RewardedVideoAdDebugDisplay::Close(bool ended) {
    Owner().Hide();
    // The member is emptied before the call, so a callback stored by a Show from within is kept
    // for the next Close.
    Notify(std::exchange(_onClose, {}), ended);
}

void InterstitialAdDebugDisplay::Show(Action onClose) {
    _onCloseAction = std::move(onClose);
    Owner().Show();
}

void InterstitialAdDebugDisplay::Close() {
    Owner().Hide();
    Notify(std::exchange(_onCloseAction, {}));
}

void BannerAdDebugDisplay::SetWidth(int width) {
    // The upper bound is applied last, so the design width wins even if it were less than
    // MinWidth, a case that std::clamp doesn't allow.
    width = std::min(std::max(width, MinWidth), IAA::ScreenWidth);
    SetStyle(_left, _top, width, ToInt(static_cast<float>(width) * Aspect));
}

void BannerAdDebugDisplay::SetHeight(int height) {
    DevLog::Log("[BannerAdDebugDisplay] Height is determined automatically, setting Height to {} does nothing", height);
}

void BannerAdDebugDisplay::SetStyle(int left, int top, int width, int height) {
    std::tie(_left, _top, _width, _height) = std::tuple(left, top, width, height);
    UpdateSizeAndPosition();
}

// The banner keeps its designed shape: its height scales by the width, as its width does. Where the window is wider
// than the design screen, a banner placed along the design screen's bottom edge would then reach past the canvas's;
// it is lifted to lie on that edge instead. One placed below the screen, as a hidden one is, stays there.
void BannerAdDebugDisplay::UpdateSizeAndPosition() {
    const Vec2 scale = UnitsPerPoint();
    const Vec2 size = Vec2(_width, _height) * scale.x;
    const float canvasHeight = scale.y * static_cast<float>(IAA::ScreenHeight);
    float top = static_cast<float>(_top) * scale.y;
    // On a canvas 800 high, a banner 100 high with its top at 750 is lifted to 700. A top of 800
    // or more is left alone, and a banner higher than the canvas starts at 0.
    if (top < canvasHeight) top = std::min(top, std::max(canvasHeight - size.y, 0.0f));
    PlaceByTopLeft(Owner(), Anchor::TopLeft, {static_cast<float>(_left) * scale.x, -top}, size);
}

// Takes the ad's top left corner in canvas units, but measured from the bottom left of the layer,
// as screen positions are.
void CustomAdDebugDisplay::SetPositionAndSize(Vec2 position, Vec2 size) {
    PlaceByTopLeft(Owner(), Anchor::BottomLeft, position, size);
}

void DebugCanvas::OnCreate() {
    // The first instance stays in charge across scenes. A later one returns before it can replace
    // it or be made persistent.
    if (Instance) return DevLog::Log("[DebugCanvas] doing nothing because another instance already exist.");
    Instance = this;
    Owner().MakePersistent();
    DevLog::Log("[DebugCanvas] initialized.");
}

RewardedVideoAdDebugDisplay& DebugCanvas::CreateRewardedVideoAd() {
    return CreateHidden<RewardedVideoAdDebugDisplay>(*RewardedVideoAdLayer, "FakeVideo", RewardedVideoAdPrefab);
}

InterstitialAdDebugDisplay& DebugCanvas::CreateInterstitialAd() {
    return CreateHidden<InterstitialAdDebugDisplay>(*InterstitialAdLayer, "FakeInterstitial", InterstitialAdPrefab);
}

BannerAdDebugDisplay& DebugCanvas::CreateBannerAd(BannerAdSize size) {
    const bool wide = size == BannerAdSize::MaxSizeBanner;
    const int width = wide ? IAA::ScreenWidth : BannerAdDebugDisplay::MinWidth;
    auto& banner = CreateHidden<BannerAdDebugDisplay>(*BannerAdLayer, "FakeBanner", BannerAdPrefab);
    // Centred, at the top of the screen, and styled before it is shown. With a design width of 360
    // and a banner of 300, left is 30.
    banner.SetStyle((IAA::ScreenWidth - width) / 2, 0, width, wide ? 130 : 100);
    banner.Owner().Show();
    return banner;
}

CustomAdDebugDisplay& DebugCanvas::CreateCustomAd(const std::string& label, Vec2 pixel, Vec2 designSize) {
    auto& ad = CreateHidden<CustomAdDebugDisplay>(*CustomAdLayer, "FakeAd-" + label, CustomAdPrefab);
    // The position comes in screen pixels and the size in design points, so each has its own
    // conversion. Scaling both sides by x keeps the ad's shape.
    ad.SetPositionAndSize(pixel / Ui::ScreenScale(), designSize * UnitsPerPoint().x);
    const CustomAdSetting* setting = Settings::Instance().adIdConfig.FindCustomAd(label);
    // A label without a setting gets no close button, just like the types other than Matrix.
    setting && setting->type == Settings::CustomAdType::Matrix ? ad.ShowCloseButton() : ad.HideCloseButton();
    return ad;
}

// Reports success at once. The second action is never called.
void DebugCanvas::ShowShare(const Action& onSuccess, const Action&) {
    Notify(onSuccess);
}

void CustomAdPlaceholder::OnCreate() {
    if (Marker) Marker->SetEnabled(false);
}

// Null for an index outside the configured list, so callers check before they use the label.
const CustomAdSetting* CustomAdPlaceholder::GetConfig() const {
    const auto& settings = Settings::Instance().adIdConfig.customAdIds;
    return ConfigIdx >= 0 && ConfigIdx < std::ssize(settings) ? &settings[ConfigIdx] : nullptr;
}

std::optional<Vec2> CustomAdPlaceholder::GetTopLeftCorner() const {
    // This only warns. The return without a corner is left to GetScreenPos, which is also empty
    // for a canvas that is not in screen space.
    if (!Utils::GetContainingCanvas(Owner())) {
        DevLog::Warn("[CustomAdPlaceholder] CustomAdPlaceHolder must be placed inside an canvas.");
    }
    if (!Utils::GetScreenPos(Owner())) return std::nullopt;
    const Rect area = Owner().Get<UiRect>()->ScreenRect();
    // Screen y grows upward, so the top edge is Max.y.
    return Vec2(area.Min.x, area.Max.y);
}

void CustomAdPlaceholder::Show() {
    const std::optional<Vec2> corner = GetTopLeftCorner();
    if (corner && GetConfig()) IAA::ShowCustomAd(GetConfig()->label, corner->x, corner->y);
}

void CustomAdPlaceholder::Hide() {
    if (GetConfig()) IAA::HideCustomAd(GetConfig()->label);
}

void CustomAdPlaceholder::Test() {
    if (const auto corner = GetTopLeftCorner()) {
        DevLog::Log("[CustomAdPlaceholder] Top left Corner: ({:.2f}, {:.2f})", corner->x, corner->y);
    }
}

Canvas* Utils::GetContainingCanvas(const Object& element) {
    return element.GetInParents<Canvas>();
}

std::optional<Vec2> Utils::GetScreenPos(const Object& element) {
    const Canvas* canvas = GetContainingCanvas(element);
    if (!canvas || canvas->Where != Canvas::Space::Screen) return std::nullopt;
    return Vec2(element.Position());
}

// The size in design points, before DebugCanvas scales it. Multiple with 4 columns and 2 rows is 4
// * 72 = 288 by 2 * 82 + 28 = 192; Matrix with 2 rows is as wide as the design and 2 * 84 + 69 =
// 237 high. Single ignores both counts, and an unknown type has no size.
Vec2 Utils::GetCustomAdSize(const CustomAdSetting& setting) {
    const auto rows = static_cast<float>(setting.rows);
    switch (setting.type) {
        case Settings::CustomAdType::Single: return {68, 106};
        case Settings::CustomAdType::Multiple: return {static_cast<float>(setting.columns) * 72, rows * 82 + 28};
        case Settings::CustomAdType::Matrix: return {IAA::ScreenWidth, rows * 84 + 69};
    }
    return {};
}

}  // namespace tolltown
