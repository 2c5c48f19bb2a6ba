/*
 * Plays ads in a scene made of debug views and checks what callers get back: rewards, counts,
 * percentages and banner shapes. The fixture launches the scene before each test, and Noting hands
 * out callbacks that append to Outcomes, so the order of its entries is the order in which videos
 * ended. Videos normally run on game steps or are ended by events sent to the listener; after
 * IAA::EnableDebugging a debug display ends them instead.
 */
#include "engine/platform/device.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "scenes/ads/ad_side.h"
#include "scenes/demo/demo_scene.h"
#include "sdk/ads/debug_canvas.h"
#include "sdk/ads/kelvuno_sdk_listener.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using testing::ElementsAre;

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        Launch([](Object& root) {
            DemoScene::BuildDebugViews(root);
            BuildAdSide(root, 0);
        });
    }

    // The callback keeps a pointer to the fixture, so it must not be called after the test has
    // ended.
    IAA::CloseCallback Noting() {
        return [this](bool ended) { Outcomes.push_back(ended); };
    }

    std::vector<bool> Outcomes;
};

TEST_F(AdsTest, OnlyTheRewardAnswerPaysAndOnlyOnce) {
    KelvunoSDKListener& listener = *KelvunoSDKListener::Instance;
    // Each round sends malformed events, which must not end the video, then one answer that does.
    // The reward event that follows comes too late: three rounds leave three outcomes, and neither
    // a dismissal nor another ad's reward pays.
    for (const char* answer : {"Reward-onAdReward-x", "Reward-onAdDismissed", "Insert1-onAdReward"}) {
        IAA::ShowRewardedVideoAd(Noting());
        for (const char* malformed : {"Reward", "Video-onAdReward", "Reward-paid"}) listener.OnVideoEvent(malformed);
        listener.OnVideoEvent(answer);
        listener.OnVideoEvent("Reward-onAdReward");
    }
    EXPECT_THAT(Outcomes, ElementsAre(true, false, false));
}

TEST_F(AdsTest, TheGameStandsStillUnderAVideoAndOneMayStartTheNext) {
    // The second video is started inside the first one's callback, and the clock must stay at 0
    // until both are over. Only the second leaves an outcome.
    IAA::ShowRewardedVideoAd([this](bool) { IAA::ShowRewardedVideoAd(Noting()); });
    Run(5.9f);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_TRUE(Outcomes.empty());
    Run(1);
    EXPECT_THAT(Outcomes, ElementsAre(true));
    EXPECT_GT(Time::Now(), 0);
}

TEST_F(AdsTest, ACountedVideoCountsOnBothPathsAndLeavesThePlainCallbackAlone) {
    std::vector<int> counts;
    const auto noteCount = [&](int count) { counts.push_back(count); };
    IAA::ShowRewardedVideoAd(Noting());
    Run(4);
    IAA::ShowRewardedVideoAdWithCount(noteCount, "gift");
    Run(4);

    IAA::EnableDebugging();
    // The loop holds pointers to member functions and calls each on the display of the video just
    // shown. Cancel reports the old count, 1, and Complete raises it to 2.
    for (auto end : {&RewardedVideoAdDebugDisplay::Cancel, &RewardedVideoAdDebugDisplay::Complete}) {
        IAA::ShowRewardedVideoAdWithCount(noteCount, "gift");
        (Scene::PersistentRoot().GetInChildren<RewardedVideoAdDebugDisplay>()->*end)();
    }
    EXPECT_THAT(counts, ElementsAre(1, 1, 2));
    EXPECT_THAT(Outcomes, ElementsAre(true));
    EXPECT_EQ(Prefs::GetInt("RV_COUNT_gift"), 2);
}

TEST_F(AdsTest, RemotePercentagesCountOnlyWhenSwitchedOnAndReadable) {
    using KelvunoAdmanager::CustomEventID;
    // AD_0 comes twice and the later value, 75.5, holds. AD_1 is switched off, AD_2 is no number
    // and AD_3 is absent, so these get the 30 that the caller passed.
    KelvunoSDKListener::Instance->OnRequestCustomDataSucceed(R"({"customEvents":[
        {"eventSwitch":true,"eventId":"AD_0","eventValue":"5"}, {"eventSwitch":true,"eventId":"AD_0","eventValue":"75.5"},
        {"eventSwitch":false,"eventId":"AD_1","eventValue":"80"}, {"eventSwitch":true,"eventId":"AD_2","eventValue":"x"}]})");
    std::vector<float> percents;
    for (auto id : {CustomEventID::AD_0, CustomEventID::AD_1, CustomEventID::AD_2, CustomEventID::AD_3}) {
        percents.push_back(KelvunoAdmanager::JudgeCustomEventPercent(id, 30));
    }
    EXPECT_THAT(percents, ElementsAre(75.5f, 30, 30, 30));
}

TEST_F(AdsTest, BannersKeepTheirShapeAndPlaceholdersNeedASetting) {
    BannerAdDebugDisplay& banner = DebugCanvas::Instance->CreateBannerAd(BannerAdSize::MinSizeBanner);
    EXPECT_EQ(banner.Left(), 45);
    // Widths are held between 300 and 390 and the height follows: 390 * 104 / 300 = 135.2, which
    // gives 135.
    for (auto [asked, width, height] : {std::tuple{200, 300, 104}, {1000, 390, 135}}) {
        banner.SetWidth(asked);
        EXPECT_EQ(std::pair(banner.Width(), banner.Height()), std::pair(width, height));
    }
    IAA::EnableDebugging();
    IAA::ShowBannerAd(BannerAdSize::MaxSizeBanner);
    Step();
    // Takes the last banner in the layer, not the one made at the top of this test.
    const auto& shown = *DebugCanvas::Instance->BannerAdLayer->GetAllInChildren<BannerAdDebugDisplay>().back();
    const Rect area = shown.Owner().Get<UiRect>()->ScreenRect();
    // Screen y grows upwards, so a lower edge at 0 touches the bottom of the screen, and a hidden
    // banner has its upper edge there.
    EXPECT_NEAR(area.Min.y, 0, 0.5f) << "along the bottom edge";
    EXPECT_NEAR(area.Size().x, Device::ScreenSize().x, 0.5f);
    EXPECT_NEAR(area.Size().y / area.Size().x, static_cast<float>(shown.Height()) / static_cast<float>(shown.Width()),
                0.01f)
        << "its own shape, on a window of another";
    IAA::HideBannerAd();
    Step();
    EXPECT_LE(shown.Owner().Get<UiRect>()->ScreenRect().Max.y, 0.5f) << "just below the screen";

    auto& placeholder = banner.Owner().Add<CustomAdPlaceholder>();
    // No setting exists at this index, so Show must create no display.
    placeholder.ConfigIdx = 99;
    placeholder.Show();
    EXPECT_FALSE(Scene::PersistentRoot().GetInChildren<CustomAdDebugDisplay>());
}

}  // namespace
}  // namespace tolltown
