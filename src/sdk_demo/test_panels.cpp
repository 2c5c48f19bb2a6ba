/*
 * Fills the demo's panels with rows whose buttons call into the SDK, and reports results through
 * the log, modals or the rows themselves. Panels are obtained from the TestManager instance, so
 * that must exist before a CreateTest runs. The inherited Start builds a panel at once, while the
 * system information panel waits for the SDK's initialisation callback. Actions that need to wait
 * for an answer are started as coroutines. The ranking code makes no panel: its handlers place the
 * SDK's leaderboard over a body that is already in the scene.
 */
#include "sdk_demo/test_panels.h"

#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/storage/prefs.h"
#include "sdk/ads/kelvuno_admanager.h"
#include "sdk/ads/tracking.h"
#include "sdk/analytics/analytics.h"
#include "sdk/hrm.h"
#include "sdk/web/cloud_storage.h"

namespace tolltown::Harrowmere::Demo {
namespace {

constexpr float SpacerHeight = 50;

// Passes on the std::invalid_argument that CreateTest throws for a title already in use, so the
// titles of all panels must differ.
Panel& NewPanel(const std::string& title) {
    return TestManager::Instance->CreateTest(title);
}

void AddTestRow(Panel& panel, const std::string& title, Action test) {
    panel.AddControlRow(title).AddButton("Test", std::move(test));
}

// The action keeps the pointer and not a copy of the text, so `line` must outlive it. The callers
// here pass string literals, which last as long as the program.
Action Logging(const char* line) {
    return [line] { DevLog::Log("{}", line); };
}

}  // namespace

void AddressableAssetTest::CreateTest() {
    AddTestRow(NewPanel("Addressable Assets Test"), "Load Sprite", [this] { StartRoutine(LoadSprite()); });
}

Routine<> AddressableAssetTest::LoadSprite() {
    LoadingModal::Instance->Show();
    // The address is a key that LoadAddressableSprite looks up in its index; it is not opened as a
    // path itself.
    auto loading = LoadAddressableSprite(
        "Assets/Plugins/Harrowmere/Demo/Misc/Textures/brotli-dockerized-angular-app-with-nginx-ngdocker.jpg");
    const PictureRef sprite = co_await loading;
    // Taken down before the image modal opens, so the two are not up together.
    LoadingModal::Instance->Hide();
    ImageModal::Instance->Show(sprite);
}

void AnalyticsTest::CreateTest() {
    Panel& panel = NewPanel("Analytics Test");
    InfoRow& logLevel = panel.AddInfoRow("Log Level", "0");
    ControlRow& levels = panel.AddControlRow("Set Log Level");
    for (int level = 0; level <= 2; ++level) {
        // `level` is captured by value, because the loop variable is gone by the time the button
        // is pressed. The info row is captured by reference, so it has to last as long as the
        // button.
        levels.AddButton(fmt::format("Level {}", level),
                         [&logLevel, level] { logLevel.SetContent(std::to_string(level)); });
    }
    for (const char* event : {"StartGame", "LevelStart", "LevelComplete", "LevelFail"}) {
        // Copying the pointer is enough here, since `event` points to a string literal.
        panel.AddControlRow(event).AddButton("Log Event", [event] { Analytics::LogEvent(event, 0); });
    }
    AddTestRow(panel, "Add 20 Events", [] {
        for (int i = 0; i < 20; ++i) Analytics::LogEvent("TestEvent", 0);
    });
    panel.AddSpacer(SpacerHeight);

    // A line for each part of the query; a part that is wider than the row wraps inside it.
    const auto readable = [] { return ReplaceAll(ReplaceAll(Analytics::BaseUrl(), "?", "?\n"), "&", "&\n"); };
    // Each break goes after its separator, so "host?x=1&y=2" is shown as the three lines "host?",
    // "x=1&" and "y=2".
    InfoRow& baseUrl = panel.AddInfoRow("BaseUrl", readable());
    baseUrl.AlignToUpperLeft();
    // Reads the URL afresh on every change. Going through SetContent also fits the row's height
    // again, as the new query may need more or fewer lines.
    Analytics::onBaseUrlChange.Subscribe(baseUrl, [&baseUrl, readable] { baseUrl.SetContent(readable()); });
    Analytics::EnableDebugging();
}

void CloudStorageTest::CreateTest() {
    Panel& panel = NewPanel("Cloud Storage Test");
    AddTestRow(panel, "Save", [this] { TestSave(); });
    AddTestRow(panel, "Load", [this] { TestLoad(); });
}

void CloudStorageTest::TestSave() {
    // Saturates rather than wraps: at the largest int a further press keeps the value, where a
    // plain increment would overflow a signed integer.
    _data.count = SaturatingAdd(_data.count, 1);
    // Captures a copy, so the log tells what this call saved even if another press or a load
    // changes `_data` before the callback runs.
    const auto saved = [data = _data] {
        DevLog::Log("[CloudStorageTest] Save test succeeded: {}", ForLog(JsonExtension::Serialize(data)));
    };
    CloudStorage::Save("Test", _data, saved, Logging("Fail"));
}

// A successful load replaces the count in memory, so the next save continues from it: after
// loading 5, a save writes 6. On failure `_data` stays as it was.
void CloudStorageTest::TestLoad() {
    const auto loaded = [self = Ref(this)](const SaveData& data) {
        self->_data = data;
        DevLog::Log("[CloudStorageTest] Load test succeeded: {}", ForLog(JsonExtension::Serialize(data)));
    };
    CloudStorage::Load<SaveData>("Test", loaded, Logging("Fail"));
}

void GravityEngineTest::CreateTest() {
    AddTestRow(NewPanel("GravityEngine Test"), "Track RV Show", [this] { TestTrackRvShow(); });
}

void IaaTest::CreateTest() {
    using KelvunoAdmanager::VideoType;
    // Builds an action with its ad type fixed inside, so that the buttons below differ only in the
    // argument given here.
    const auto showing = [](VideoType type) { return [type] { KelvunoAdmanager::ShowAd(type); }; };
    Panel& panel = NewPanel("IAA Test");
    panel.AddControlRow("Rewarded Video Ad").AddButton("Show", ShowRewardedVideoAd);
    panel.AddControlRow("Interstitial Ad")
        .AddButton("ShowAd1", showing(VideoType::Insert1))
        .AddButton("ShowAd2", showing(VideoType::Insert2));
    panel.AddControlRow("Banner Ad").AddButton("Show", ShowBanner).AddButton("Hide", HideBanner);
    panel.AddControlRow("Message Flow")
        .AddButton("Show", showing(VideoType::MessageFlow))
        .AddButton("Hide", KelvunoAdmanager::CloseMessageFlow);
    for (const Ref<CustomAdPlaceholder>& ad : CustomAds) {
        // The row's title comes from the configuration, so a placeholder without one gets no row.
        if (!ad->GetConfig()) continue;
        panel.AddControlRow("Custom Ad - " + ad->GetConfig()->label)
            .AddButton("Show", [ad] { ad->Show(); })
            .AddButton("Hide", [ad] { ad->Hide(); });
    }
    panel.AddControlRow("Debugging")
        .AddButton("Enable", IAA::EnableDebugging)
        .AddButton("Disable", IAA::DisableDebugging);
    // Added last because rows appear in the order of adding, and this space has to lie below all
    // of them. Zero or less adds nothing.
    if (RoomForAds > 0) panel.AddSpacer(RoomForAds);
}

// The tests run in order and the first match wins. Press 12 divides by both 3 and 4 and gives
// "video-revive", 20 gives "video-energy", 35 gives "video-role", 7 gives "video-aaaa", and 1
// matches nothing. Reordering the tests changes the unit for such shared multiples.
std::string_view IaaTest::UnitLabelOf(int press) {
    if (press % 3 == 0) return "video-revive";
    if (press % 4 == 0) return "video-energy";
    if (press % 5 == 0) return "video-role";
    return press % 7 == 0 ? "video-aaaa" : "";
}

void IaaTest::ShowRewardedVideoAd() {
    // Runs when the ad closes, whether or not it played to the end; `ended` only decides the last
    // word of the message.
    const auto closed = [](bool ended) {
        Modal::Instance->Show(
            "Rewarded Video Ad Closed",
            std::string("Rewarded video ad closed, did it finish playing? ") + (ended ? "Yes!" : "No"), "OK");
    };
    // Increments before use, so the first press is number 1; a 0 would divide by 3 and pick the
    // first label. The counter is static, so it is shared by all instances and is not reset with a
    // panel.
    IAA::ShowRewardedVideoAd(closed, "", UnitLabelOf(++_showRewardedVideoAdTimes));
}

void IaaTest::ShowInterstitialAd() {
    IAA::ShowInterstitialAd([] { Modal::Instance->Show("Interstitial Ad Closed", "Interstitial Ad Closed", "OK"); });
}

void IaaTrackingTest::CreateTest() {
    Panel& panel = NewPanel("IAA Tracking Test");
    AddTestRow(panel, "Track Active", IAA::Tracking::TrackActive);
    AddTestRow(panel, "TrackKeyBehaviour", IAA::Tracking::TrackKeyBehaviour);
    // These three values are read once, while the panel is built. A later change in the
    // preferences does not reach the rows.
    panel.AddInfoRow("TraceId", Prefs::GetString("IAA.Tracking.TraceId"));
    panel.AddInfoRow("Aid", Prefs::GetString("IAA.Tracking.Aid"));
    panel.AddInfoRow("Channel", Prefs::GetString("IAA.Tracking.Channel"));
}

void MiscTest::CreateTest() {
    Panel& panel = NewPanel("Misc Test");
    AddTestRow(panel, "Share", [] { HRM::Share({}, "test", Logging("Share succeeded."), Logging("Share failed.")); });
    AddTestRow(panel, "Add Favorite", [this] { StartRoutine(TestAddFavorite()); });
    AddTestRow(panel, "Add Desktop", [this] { StartRoutine(TestAddDesktop()); });
    AddTestRow(panel, "Sidebar", HRM::NavigateToSideBar);
    AddTestRow(panel, "Follow", [] {
        HRM::FollowOfficialAccount(Logging("[MiscTest] Follow official account succeeded."),
                                   Logging("[MiscTest] Follow official account failed."));
    });
    panel.AddControlRow("Game Club Button")
        .AddButton("Show", [] { HRM::ShowGameClubButton(100, 100, 100, 100); })
        .AddButton("Hide", HRM::HideGameClubButton);
    panel.AddControlRow("Toast").AddButton("Show", [] { HRM::ShowToast("Test message toast."); });
}

// Asks first and adds only when the answer is no, so a press with the favourite already present
// just logs. TestAddDesktop works the same way.
Routine<> MiscTest::TestAddFavorite() {
    const bool added = co_await HRM::HasAddedToFavorite();
    added ? DevLog::Log("[MiscTest] TestAddFavorite: Already added to Favorite, doing nothing.") : HRM::AddToFavorite();
}

Routine<> MiscTest::TestAddDesktop() {
    const bool added = co_await HRM::HasAddedToDesktop();
    added ? DevLog::Log("[MiscTest] TestAddDesktop: Already added to Desktop, doing nothing.") : HRM::AddToDesktop();
}

void SubscribeMessageTest::CreateTest() {
    Panel& panel = NewPanel("Subscribe Message Test");
    AddTestRow(panel, "Subscribe", {});
    AddTestRow(panel, "IsSubscribed", [this] { StartRoutine(TestIsSubscribed()); });
}

Routine<> SubscribeMessageTest::TestIsSubscribed() {
    auto question = HRM::IsMessageSubscribed({"test"});
    const bool subscribed = co_await question;
    DevLog::Log("[SubscribeMessageTest] TestIsSubscribed: {}", TrueOrFalse(subscribed));
}

// Replaces the inherited Start, which would build the panel immediately. The rows copy values such
// as the AppId and OpenId as they are made, so building has to wait for the SDK. The menu entry
// therefore appears when the callback runs, not in the order of starting.
void SystemInfoTest::Start() {
    HRM::OnInitialize(this, [this] { CreateTest(); });
}

void SystemInfoTest::CreateTest() {
    DevLog::Log("[SystemInfoTest] CreateTest");
    Panel& panel = NewPanel("System Info");
    panel.AddInfoRow("Engine Screen Size", fmt::format("{} * {}", Device::ScreenSize().x, Device::ScreenSize().y));
    panel.AddSpacer(SpacerHeight);
    panel.AddInfoRow("AppId", HRM::AppId());
    panel.AddInfoRow("AppVersion", HRM::AppVersion());
    panel.AddInfoRow("OpenId", HRM::OpenId());
    panel.AddInfoRow("UnionId", HRM::UnionId());
    panel.AddInfoRow("Host Platform", std::string(NameOf(HRM::Host())));
    panel.AddInfoRow("Env", std::string(NameOf(HRM::Env())));
}

void RankingTest::SetScore() {
    CoroutineRunner::StartCoroutine(HRM::SetLeaderboardScore(Random.Range(1, 1000), "leaderboard"));
}

void RankingTest::ShowRanking() {
    const auto show = [self = Ref(this)] { self->Show(); };
    // The same action is passed for both outcomes, so the answer does not decide whether the board
    // appears, only when.
    HRM::RequirePrivacyAuthorize(show, show);
}

// The body is shown and laid out first: hidden, it has no place in the list to report.
void RankingTest::Show() {
    Object& body = RankBody->Owner();
    body.Show();
    // Forces the layout now, because the size and position are read straight afterwards and would
    // otherwise date from before the body was shown.
    Ui::Layout();
    // The size is in interface units and is multiplied by the screen scale: 200 units at a scale
    // of 1.5 become 300. The position below is used without scaling.
    const Vec2 size = body.Get<UiRect>()->Size * Ui::ScreenScale();
    // The vertical coordinate is flipped, to be counted from the opposite edge of the screen: with
    // a height of 1920 and the body at 500, the call receives 1420.
    HRM::ShowLeaderboard(RankBody->Source, ToInt(body.Position().x), ToInt(Device::ScreenSize().y - body.Position().y),
                         ToInt(size.x), ToInt(size.y));
}

void RankingTest::HideRanking() {
    HRM::HideLeaderboard();
}

}  // namespace tolltown::Harrowmere::Demo
