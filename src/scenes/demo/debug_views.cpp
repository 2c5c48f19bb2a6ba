#include "art/kit.h"
#include "engine/scene/scene.h"
#include "scenes/demo/demo_scene.h"
#include "sdk/ads/debug_canvas.h"
#include "sdk/debug/debugging_ui.h"

namespace tolltown {
namespace {

// Expects an object without a UiRect, since it adds one that fills the parent. Call it before
// adding buttons: later siblings lie on top, and a face drawn last would cover them.
void FakeAdFace(Object& ad, const std::string& caption, Color tint, float radius) {
    ad.Add<UiRect>().SetFrame(Fill());
    Image& face = Kit::Box(ad, "Face", Fill(), tint, radius);
    face.Shading = 0.3f;
    // Stops presses from falling through the ad to the game underneath.
    face.CatchesPointer = true;
    Kit::OutlinedLabel(ad, "Caption", Fill(10), caption, Theme::TitleText);
}

// The two buttons end the video in opposite ways, so both outcomes of a rewarded ad can be tried
// out.
void RewardedVideoTemplate(Object& ad) {
    auto& display = ad.Add<RewardedVideoAdDebugDisplay>();
    FakeAdFace(ad, "<size=96>🎬</size><br>模拟激励视频", Theme::Purple, 0);
    Object& buttons = Kit::Row(ad, "Buttons", BottomBand(72, 140), 20);
    Kit::PushButton(buttons, "Cancel", Sized(200, Kit::FingerHeight), {"✖️", "取消", Theme::Grey})
        .OnClick(display, &RewardedVideoAdDebugDisplay::Cancel);
    Kit::PushButton(buttons, "Complete", Sized(200, Kit::FingerHeight), {"🎁", "看完"})
        .OnClick(display, &RewardedVideoAdDebugDisplay::Complete);
}

void InterstitialTemplate(Object& ad) {
    FakeAdFace(ad, "<size=96>📣</size><br>模拟插屏广告", Theme::Teal, 0);
    Kit::CloseButton(ad, "Close", At(Anchor::TopRight, {-48, -48}, Vec2(Kit::FingerHeight)))
        .OnClick(ad.Add<InterstitialAdDebugDisplay>(), &InterstitialAdDebugDisplay::Close);
}

void BannerTemplate(Object& ad) {
    ad.Add<BannerAdDebugDisplay>();
    FakeAdFace(ad, "📣 模拟横幅广告", Theme::Orange, 0);
}

void CustomAdTemplate(Object& ad) {
    FakeAdFace(ad, "🎮<br>广告", Theme::Teal, Theme::CardRadius);
    auto close = Kit::CloseButton(ad, "Close", At(Anchor::TopRight, {-36, -36}, Vec2(Kit::FingerHeight)));
    // Closing hides the ad and does not destroy it. The display keeps the button's handle as well.
    close.OnClick(ad, &Object::Hide);
    ad.Add<CustomAdDebugDisplay>().CloseButton = close;
}

// The toggle is a child of the canvas, not of the panel, so it can still be pressed when the panel
// is hidden. Both end 12 units from the right edge: 76 - 64 and 192 - 180.
void OverlayTemplate(Object& root) {
    auto& overlay = root.Add<DebuggingUI>();
    Object& canvas = Kit::ScreenCanvas(root, "Canvas", DemoScene::Overlay);
    Kit::PushButton(canvas, "DebugToggle", At(Anchor::TopRight, {-76, -40}, {128, Kit::FingerHeight}),
                    {"🐞", "调试", Theme::Purple})
        .OnClick(overlay, &DebuggingUI::ToggleShowHide);

    Object& panel = Kit::Panel(canvas, "DebugPanel", At(Anchor::TopRight, {-192, -256}, {360, 340}), Theme::Sand);
    Object& rows = Kit::Column(panel, "Rows", Fill(20));
    TextField& id = Kit::InputBox(rows, "HarrowId", Kit::Wide(56), "Harrow id");
    id.EditingBegan.Subscribe(overlay, &DebuggingUI::OnInputSelect);
    // The event passes the entered text, which OnInputDeselect does not take, so the lambda drops
    // it.
    id.EditingEnded.Subscribe(overlay, [&overlay](const std::string&) { overlay.OnInputDeselect(); });
    Kit::PushButton(rows, "DebugTracking", Kit::Wide(Kit::FingerHeight), {"🔗", "下次启动模拟归因", Theme::Blue})
        .OnClick(overlay, &DebuggingUI::DebugIaaTracking);
    Kit::PushButton(rows, "ClearData", Kit::Wide(Kit::FingerHeight), {"🗑️", "下次启动清除数据", Theme::Red})
        .OnClick(overlay, &DebuggingUI::ClearData);
    Object& fake = AddElement(rows, "Fake", Kit::Wide(Kit::FingerHeight));
    // Leaves 80 units free on the right for the state label, which is 72 wide, so 8 remain between
    // them.
    Kit::PushButton(fake, "FakeAd", Fill(0, 0, 80, 0), {"🎬", "模拟广告", Theme::Orange})
        .OnClick(overlay, &DebuggingUI::FakeAd);
    overlay.FakeAdState =
        Kit::Label(fake, "FakeAdState", At(Anchor::Right, {-36, 0}, {72, 44}), "", {.Size = Theme::LargeText});
    overlay.Container = panel;
    overlay.HarrowId = id;
}

}  // namespace

void DemoScene::BuildDebugViews(Object& root) {
    Object& layers = Kit::ScreenCanvas(root, "DebugCanvas", FakeAds);
    auto& canvas = layers.Add<DebugCanvas>();
    // The layers are siblings, so their order is the order of drawing: a banner lies lowest and a
    // rewarded video covers the rest.
    canvas.BannerAdLayer = AddElement(layers, "Banners");
    canvas.CustomAdLayer = AddElement(layers, "CustomAds");
    canvas.InterstitialAdLayer = AddElement(layers, "Interstitials");
    canvas.RewardedVideoAdLayer = AddElement(layers, "RewardedVideos");
    canvas.BannerAdPrefab = BannerTemplate;
    canvas.CustomAdPrefab = CustomAdTemplate;
    canvas.InterstitialAdPrefab = InterstitialTemplate;
    canvas.RewardedVideoAdPrefab = RewardedVideoTemplate;
    // The name is the key by which the template is looked up, so it must match the one the caller
    // asks for.
    Scene::RegisterTemplate("DebuggingUI", OverlayTemplate);
}

}  // namespace tolltown
