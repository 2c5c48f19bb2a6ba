// One panel for each area of the SDK. Most of what they do shows in the log, and in what sdk-services prints.
#pragma once

#include "sdk/ads/debug_canvas.h"
#include "sdk_demo/test_manager.h"

namespace tolltown::Harrowmere::Demo {

class AddressableAssetTest : public AbstractTest {
    void CreateTest() override;
    Routine<> LoadSprite();
};

class AnalyticsTest : public AbstractTest {
    void CreateTest() override;
};

class CloudStorageTest : public AbstractTest {
    struct SaveData {
        int count = 0;

        void Fields(auto&& field) { field("count", count); }
    };

    void CreateTest() override;
    void TestSave();
    void TestLoad();

    SaveData _data;
};

class GravityEngineTest : public AbstractTest {
    void CreateTest() override;
    void TestTrackRvShow() {}
};

class IaaTest : public AbstractTest {
public:
    std::vector<Ref<CustomAdPlaceholder>> CustomAds;
    float RoomForAds = 0;  ///< Below its last row, so that every row scrolls clear of the ads at the screen's foot.

    /// The ad unit that the press of that number asks for, from 1; empty for the default one.
    static std::string_view UnitLabelOf(int press);

    static void ShowRewardedVideoAd();
    static void ShowInterstitialAd();
    static void ShowBanner() { IAA::ShowBannerAd(BannerAdSize::MaxSizeBanner); }
    static void HideBanner() { IAA::HideBannerAd(); }

private:
    void CreateTest() override;

    static inline int _showRewardedVideoAdTimes = 0;
};

class IaaTrackingTest : public AbstractTest {
    void CreateTest() override;
};

class MiscTest : public AbstractTest {
    void CreateTest() override;
    Routine<> TestAddFavorite();
    Routine<> TestAddDesktop();
};

class SubscribeMessageTest : public AbstractTest {
    void CreateTest() override;
    Routine<> TestIsSubscribed();
};

/// Builds itself only once the SDK is initialised.
class SystemInfoTest : public AbstractTest {
public:
    void Start() override;

private:
    void CreateTest() override;
};

/// A panel whose contents the scene makes.
class AuthoredTest : public AbstractTest {
public:
    AuthoredTest(std::string title, std::function<void(Panel&)> fill)
        : _title(std::move(title)), _fill(std::move(fill)) {}

private:
    void CreateTest() override { _fill(TestManager::Instance->CreateTest(_title)); }

    std::string _title;
    std::function<void(Panel&)> _fill;
};

/// The handlers of the leaderboard's buttons.
class RankingTest : public Component {
public:
    Ref<Image> RankBody;

    void SetScore();
    void ShowRanking();  ///< Asks for consent, and shows the board either way.
    void Show();
    void HideRanking();
};

}  // namespace tolltown::Harrowmere::Demo
