// Analytics records, before the SDK is initialised (as in the game) and after.

#include "sdk/analytics/analytics.h"

#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "sdk/debug/debugging_features.h"
#include "sdk/web/remote_config.h"
#include "support/services_test.h"

namespace tolltown {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

/// Name and data of every record that waits in the queue.
std::vector<std::pair<std::string, std::string>> Queued() {
    // Idx is one past the newest record, and the records lie under the keys 0 to Idx - 1. One that
    // cannot be parsed is left out, so the result may be shorter than Idx.
    std::vector<std::pair<std::string, std::string>> records;
    for (int index = 0; index < Prefs::GetInt("MQ.[Analytics].Idx"); ++index) {
        const auto record = ParseRecord<AnalyticEvent>(Prefs::GetString(fmt::format("MQ.[Analytics].{}", index)));
        if (record) records.emplace_back(record->name, record->data);
    }
    return records;
}

using AnalyticsTest = EngineTest;

TEST_F(AnalyticsTest, RecordsWaitUnderTheEnabledNamesAtTheirLevels) {
    // At this point only the Chinese names are on, so one record is queued. Once the English ones
    // are on as well, the guide and share events are queued twice, in that order.
    Analytics::LogGameStart();
    Analytics::EnableEnglishEventNames();
    Analytics::LogUserGuide("road", 2);
    Analytics::LogShareRequest("menu");  // Only the Chinese name carries the label.
    // From here records below level 1 are dropped: the Chinese login failure and "Labelled", both
    // at level 0.
    Analytics::SetLogLevel(1);
    Analytics::LogLoginFail("timeout");             // Level 0 in Chinese, 1000 in English.
    Analytics::LogEvent("Labelled", "text", 5000);  // A label is always queued at level 0.
    Analytics::LogEvent("Plain", 5000);
    Analytics::DisableChineseEventNames();
    Analytics::DisableEnglishEventNames();
    // With both sets of names off, this must leave no record.
    Analytics::LogGameStart();

    const std::string guide = R"({"label":"road","step":2})";
    EXPECT_THAT(Queued(), ElementsAre(Pair("进入游戏", ""), Pair("新手引导", guide), Pair("user-guide", guide),
                                      Pair("点击分享", R"({"label":"menu"})"), Pair("share-request", ""),
                                      Pair("login-fail", ""), Pair("Plain", "")));
    EXPECT_EQ(Prefs::GetInt("MQ.[Analytics].StartIdx"), 0);  // Nothing was sent.
}

TEST_F(AnalyticsTest, ALevelLastsTheWholeSecondsSinceItStarted) {
    Analytics::LogLevelStart(3);
    // Two and a half seconds must be reported as 2: the duration is cut, not rounded.
    Run(2.5f);
    Analytics::LogLevelFail(3);
    EXPECT_THAT(Queued(),
                ElementsAre(Pair("开始关卡", R"({"level":3})"), Pair("关卡失败", R"({"level":3,"duration":2})")));
}

// Counts how often the play-time event stands in the log. Each search resumes one character after
// the last find, so no occurrence is counted twice; a log without one gives 0.
int PlayTimeReports(const std::string& log) {
    int reports = 0;
    for (std::size_t at = log.find("LogEvent 在线时长"); at != log.npos; at = log.find("LogEvent 在线时长", at + 1)) {
        ++reports;
    }
    return reports;
}

TEST_F(ServicesTest, PlayTimeComesAtEveryFullMinuteAndASecondStartChangesNothing) {
    StartServices();
    InitSdk();
    Analytics::EnableDebugging();
    const std::string url = Analytics::BaseUrl();
    // Init has already run inside InitSdk. Had this second call started another timer, the first
    // full minute would show two reports instead of one.
    Analytics::Init();
    EXPECT_EQ(Analytics::BaseUrl(), url);
    EXPECT_THAT(url, Not(HasSubstr("&engine=")));  // The debugging host knows no user source.

    while (Time::UnscaledNow() < 59.9) Step();
    // The loop steps to just short of 60 seconds on the real clock of the game, whatever InitSdk
    // used up. The checks then fall at about 60.4, 119.4 and 120.4 seconds, giving 1, 1 and 2
    // reports.
    EXPECT_EQ(PlayTimeReports(LogText()), 0);
    Run(0.5f);
    EXPECT_EQ(PlayTimeReports(LogText()), 1);
    EXPECT_THAT(LogText(), HasSubstr(R"(LogEvent 在线时长 {"duration":60})"));
    Run(59);
    EXPECT_EQ(PlayTimeReports(LogText()), 1);
    Run(1);
    EXPECT_EQ(PlayTimeReports(LogText()), 2);
}

TEST_F(ServicesTest, AnOverlayWithoutItsTemplateFailsTheInitialisation) {
    PointAt("http://127.0.0.1:1");
    bool announced = false;
    HRM::OnInitialize(Scene::Root(), [&] { announced = true; });
    // Must be set before Init runs, since the missing template is reported as an error that this
    // test wants.
    ExpectedErrors = 1;
    StartDetached(HRM::Init());
    Run(3);
    EXPECT_FALSE(DebuggingUI::Instance);
    EXPECT_FALSE(announced);
    EXPECT_THAT(LogText(), testing::HasSubstr("there is no template \"DebuggingUI\""));
}

TEST_F(ServicesTest, TheAttributionSwitchActsForOneStartAndTheOverlayCanBeForbidden) {
    DebuggingFeatures::DebugIaaTracking("tester");
    // Set before InitSdk, because the overlay is created during the initialisation.
    Harrowmere::RemoteConfig::Instance().disableDebuggingFeatures = true;
    PointAt("http://127.0.0.1:1");  // Nobody listens, so the authored settings stay.
    InitSdk();
    EXPECT_TRUE(DebuggingFeatures::IsDebuggingIaaTracking);
    // The switch was stored in the preferences and is used up by this start: the flag holds for
    // this run, while the keys are gone for the next.
    EXPECT_FALSE(Prefs::Has("Debug.IaaTracking") || Prefs::Has("Debug.HarrowId"));
    EXPECT_FALSE(DebuggingUI::Instance);
    // The name given to the switch appears as both channel and harrowId, next to a fixed click id.
    // The pattern ends with an openId of 36 characters.
    EXPECT_THAT(Analytics::BaseUrl(),
                testing::ContainsRegex("&loginDays=0&channel=tester&harrowId=tester&clickId=debugging-click-id&os="
                                       "windows&engine=zt&openId=.{36}$"));
}

}  // namespace
}  // namespace tolltown
