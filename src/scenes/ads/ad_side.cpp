/*
 * Builds the screen that plays the part of a rewarded video: a turning car, a countdown, a
 * progress bar and a button that gives the reward up. The AdSideStandIn on the video object is
 * made first, because the countdown, the bar's filler and the button's click are tied to it as
 * they are built. The ad bridge's listener is added only if none exists yet.
 */
#include "scenes/ads/ad_side.h"

#include "art/kit.h"
#include "art/models/vehicles.h"
#include "sdk/ads/ad_side_stand_in.h"
#include "sdk/ads/kelvuno_sdk_listener.h"

namespace tolltown {

void BuildAdSide(Object& root, int canvasOrder) {
    // The listener of an earlier scene is still there after a reload.
    if (!KelvunoSDKListener::Instance) root.AddChild("KelvunoSDKListener").Add<KelvunoSDKListener>();

    Object& video = AddElement(Kit::ScreenCanvas(root, "VideoCanvas", canvasOrder), "VideoPlaceholder");
    auto& standIn = video.Add<AdSideStandIn>();
    Kit::Backdrop(video, Color::Hex(0x14162B, 0.96f));

    Object& picture = Kit::Box(video, "Picture", At(Anchor::Center, {0, 60}, {460, 340}), Theme::Blue, 24).Owner();
    picture.Get<Image>()->Shading = 0.35f;
    Kit::Glow(picture, "Glow", Sized(320, 300), Theme::White.WithAlpha(0.6f));
    Kit::Model(picture, "Car", Fill(50), Models::VehicleMesh(Models::Cars.back()), 2 * Kit::Turntable);
    Kit::PlayMark(picture, "PlayMark", At(Anchor::TopLeft, {46, -38}, {48, 36}));
    standIn.Countdown = Kit::OutlinedLabel(picture, "Countdown", At(Anchor::TopRight, {-42, -40}, {56, 56}), "", 44);

    standIn.Progress =
        Kit::ProgressBar(video, "Progress", At(Anchor::Center, {0, -142}, {460, 22}), Theme::Orange).Filler;
    Kit::Label(video, "Title", At(Anchor::Center, {0, 276}, {460, 44}), "广告时间",
               {.Size = Theme::TitleText, .Tint = Theme::White});
    Kit::Label(video, "Note", At(Anchor::Center, {0, -190}, {460, 36}), "🎁 看完即可获得奖励", {.Tint = Theme::White});
    Kit::PushButton(video, "VideoSkip", At(Anchor::Center, {0, -280}, {230, Kit::FingerHeight}),
                    {"⏭️", "放弃奖励", Theme::Grey})
        .OnClick(standIn, &AdSideStandIn::Skip);
    // The screen starts hidden, since its backdrop is nearly opaque and would cover the game.
    video.Hide();
}

}  // namespace tolltown
