/*
 * Runs the shell's managers inside a launched app and checks them through their static instances,
 * the preferences, the log and the objects in the scene. Some tests launch a small scene with just
 * the components they need, others start the whole game through StartGame. Preferences, options
 * and the prepared save have to be set before the launch when the start itself should see them.
 * Time passes only as the tests step the app, so each wait is a fixed number of frames.
 */
#include "engine/storage/content.h"
#include "engine/storage/prefs.h"
#include "monetisation/new_date_time.h"
#include "shell/level/level_manager.h"
#include "shell/pool_manager.h"
#include "shell/save/save_warning.h"
#include "shell/sdk_manager.h"
#include "shell/state/game_state_dependency.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/features.h"
#include "shell/tuning/secret_settings.h"
#include "shell/ui/in_game_notification.h"
#include "shell/ui/ui_animations.h"
#include "shell/ui/ui_manager.h"
#include "support/game_test.h"

namespace tolltown {
namespace {

using ::testing::ElementsAre;
using Shell = GameTest;

// Writes what it hears into a list shared by all listeners of the test, so the order between
// objects shows as well as the order of the two callbacks. The list must outlive the scene's use
// of it, since only a reference is held.
struct Listener : GameStateDependency {
    Listener(std::string name, std::vector<std::string>& heard) : Name(std::move(name)), Heard(heard) {}

    void OnStateChangeCallback(GameStates) override {
        // Asking for the state from inside the callback shows that it has already changed when the
        // listeners are told.
        Heard.push_back(Name + (IsGamePaused() ? " paused" : " running"));
    }
    void OnStateChangePauseCallback() override { Heard.push_back(Name + " pause"); }

    std::string Name;
    std::vector<std::string>& Heard;
};

TEST_F(Shell, ListenersHearTheGeneralChangeFirstAndSeeTheNewState) {
    std::vector<std::string> heard;
    Launch([&](Object& root) {
        root.Add<GameStateController>();
        root.Add<GameStateManager>();
        root.AddChild("A").Add<Listener>("a", heard);
        root.AddChild("B").Add<Listener>("b", heard);
    });
    Step();
    // A hidden listener must still hear the change.
    Scene::Root().Find("A")->Hide();
    // Drops what was heard during the launch, so that only the change below is compared.
    heard.clear();
    GameStateManager::Instance->ChangeState(GameStates::PAUSE);
    EXPECT_THAT(heard, ElementsAre("a paused", "b paused", "a pause", "b pause"));
    // A state outside the enum is refused, and the one before it stays in force.
    EXPECT_ANY_THROW(GameStateManager::Instance->ChangeState(static_cast<GameStates>(99)));
    EXPECT_TRUE(IsGamePaused());
}

TEST_F(Shell, PoolsGrowByFiveAndNeverHandOutACopyInUse) {
    Launch([](Object& root) { root.AddChild("Pools").Add<PoolManager>().AddPool("Coin", [](Object&) {}); });
    PoolManager& pools = *PoolManager::Instance;
    // Pool names are matched by case, and an unknown one gives null instead of a new pool.
    EXPECT_EQ(pools.GetObjectFromPool("coin"), nullptr);

    Object* first = pools.GetObjectFromPool("Coin");
    EXPECT_TRUE(first->IsActiveInScene());
    EXPECT_EQ(pools.CountInPool("Coin"), 4);
    // With five copies waiting, the next request takes one and adds none, which leaves 4. The
    // request after that finds only four, so five are added before one is taken: 4 + 5 - 1 = 8.
    pools.SendObjectToPool(*first, "Coin");
    pools.GetObjectFromPool("Coin");
    EXPECT_EQ(pools.CountInPool("Coin"), 4) << "five are enough";
    pools.GetObjectFromPool("Coin");
    EXPECT_EQ(pools.CountInPool("Coin"), 8);

    // Showing the copy by hand puts it in use without a word to the pool, which must then pass it
    // over in each of the eight requests.
    first->Show();
    for (int i = 0; i < 8; ++i) EXPECT_NE(pools.GetObjectFromPool("Coin"), first);
}

TEST_F(Shell, AStoredTuningValueWinsAndTheFirstOfTwoNamesAnswers) {
    using enum MySecretSetting::SettingSaveType;
    // Stored before the launch, so that the default of 1 meets an existing value when the setting
    // is added.
    Prefs::SetFloat("Stored", 2.5f);
    Launch([](Object& root) {
        auto& settings = root.Add<SecretSettings>();
        settings.AddSetting("Stored", 1);
        // As an Int, 2.7 is cut to 2 and not rounded to 3. The second setting of the same name is
        // accepted, but its 9 is not the answer.
        settings.AddSetting("Whole", 2.7f, Int);
        settings.AddSetting("Whole", 9, Int);
    });
    EXPECT_EQ(Tuning::Value("Stored"), 2.5f);
    EXPECT_EQ(Tuning::Value("Whole"), 2);
    // A name that no setting bears reads as 0.
    EXPECT_EQ(Tuning::Value("whole"), 0);
    EXPECT_FALSE(Prefs::Has("Whole")) << "loading stores nothing";

    // The reset writes the default 1 to the preferences, while the value in use stays 2.5 in the
    // running game.
    SecretSettings::Instance->ResetToDefaultSettings();
    EXPECT_EQ(Tuning::Value("Stored"), 2.5f);
    EXPECT_EQ(Prefs::GetFloat("Stored"), 1);
    EXPECT_THROW(SecretSettings::Instance->AddSettings(Content::FromText(R"({"X": {"value": 1}})", "x")), ContentError);
}

TEST_F(Shell, TuningNamesTypesAndRangesAreThoseThatTheGameReads) {
    Launch([](Object& root) { root.Add<SecretSettings>(); });
    const Json authored = Content::Load("tuning.json").Raw();
    // The second argument lists names allowed in the file beyond those the game requires.
    // SecondCityPrice is on it and ThirdCityPrice is not, which is why only the latter is a
    // mistake below.
    const auto load = [](const Json& file) {
        SecretSettings::Instance->AddSettings(Content::FromText(ToText(file), "tuning.json"), {"SecondCityPrice"});
    };
    // Each entry spoils the shipped file in one way and gives a part of the message that must come
    // of it. The messages name the setting and, where one is at fault, its field, so that an
    // author can find the place.
    const std::pair<std::function<void(Json&)>, const char*> mistakes[] = {
        {[](Json& file) { file.erase("RoadUpgradeBasePrice"); }, "tuning.json: lacks \"RoadUpgradeBasePrice\""},
        {[](Json& file) {
             // This file both lacks a name and has a strange one. The strange name must be the one
             // reported, since it shows the misspelling.
             file["RoadUpgradeBasePrise"] = file["RoadUpgradeBasePrice"];
             file.erase("RoadUpgradeBasePrice");
         },
         "tuning.json: RoadUpgradeBasePrise: no part of the game reads this name"},
        {[](Json& file) { file["roadUpgradeBasePrice"] = file["RoadUpgradeBasePrice"]; },
         "roadUpgradeBasePrice: no part of the game reads this name"},
        {[](Json& file) { file["ThirdCityPrice"] = file["RoadUpgradeBasePrice"]; }, "ThirdCityPrice: no part"},
        {[](Json& file) { file["IncomeFirstMultiplier"]["type"] = "Int"; },
         "IncomeFirstMultiplier.type: the game reads it as Float"},
        {[](Json& file) { file["XpMissions"]["type"] = "Float"; }, "XpMissions.type: the game reads it as Int"},
        {[](Json& file) { file["XpMissions"]["type"] = "int"; }, "XpMissions.type: expected one of Int, Float"},
        {[](Json& file) { file["RoadUpgradeBasePrice"]["value"] = 5001; },
         "RoadUpgradeBasePrice.value: expected a number from 1 to 5000"},
        {[](Json& file) { file["CarAddFirstMultiplier"]["value"] = 0.5; },
         "CarAddFirstMultiplier.value: expected a number from 1 to 3"},
        {[](Json& file) { file["RoadUpgradeBasePrice"]["value"] = "5000"; },
         "RoadUpgradeBasePrice.value: expected a number"},
        {[](Json& file) { file["RoadUpgradeBasePrice"]["max"] = 2.5; }, "RoadUpgradeBasePrice.max: expected a whole"},
        {[](Json& file) { file["RoadUpgradeBasePrice"]["max"] = 0; },
         "RoadUpgradeBasePrice.max: expected a whole number 1 or more"},
        {[](Json& file) { file["RoadUpgradeBasePrice"].erase("min"); }, "RoadUpgradeBasePrice: expected an object"},
        {[](Json& file) { file["RoadUpgradeBasePrice"]["shwon"] = false; },
         "RoadUpgradeBasePrice.shwon: expected one of type, value, min, max, shown"},
    };
    // Every mistake starts from a fresh copy, or the first one would hide those after it.
    for (const auto& [mistake, message] : mistakes) {
        Json file = authored;
        mistake(file);
        EXPECT_THAT([&] { load(file); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message))) << message;
    }
    Json file = authored;
    file["SecondCityPrice"] = file["RoadUpgradeBasePrice"];
    EXPECT_NO_THROW(load(file)) << "a buy area's price may stand in the file";
}

TEST_F(Shell, ATypedTuningValueTakesEitherMarkAndIsClamped) {
    Object& row = Spawn([](Object& object) { object.Add<SettingsInputField>().SettingsSlider = object.Add<Slider>(); });
    Slider& slider = *row.Get<Slider>();
    slider.Max = 20;
    // The order matters, as the slider carries over from case to case: after 2.5 is set, the three
    // refused texts must leave it there. 99 is a valid number and ends at the slider's Max of 20.
    const std::pair<const char*, float> cases[] = {{"1.5", 1.5f}, {"2,5", 2.5f},  {"nan", 2.5f},
                                                   {"inf", 2.5f}, {"1.5K", 2.5f}, {"99", 20}};
    for (auto [typed, value] : cases) {
        row.Get<SettingsInputField>()->ChangeSettingsSlider(typed);
        EXPECT_EQ(slider.Value(), value) << typed;
    }
}

TEST_F(Shell, ResetGameLeavesNothingOfTheOldProgress) {
    PrepareVeteran();
    // A sum far from the starting 10, so that any of the old money left behind would show.
    Prefs::SetString("BigMapMoneyString", "5000");
    StartGame();
    SecretSettings::Instance->ResetGame();
    Run(1);
    EXPECT_EQ(Prefs::GetString("BigMapMoneyString"), "10");
    EXPECT_FALSE(IsTutorialCompleted());
}

TEST_F(Shell, ThePlayClockTicksEveryHalfMinuteOfUnpausedPlay) {
    StartGame();
    GameStateManager::Instance->ChangeState(GameStates::PAUSE);
    Running->Step(0.1f);
    // 300 steps of 0.1 seconds make the half minute. Stepping the app directly takes 300 frames
    // where the fixture's Step, at 60 a second, would need 1800.
    for (int i = 0; i < 300; ++i) Running->Step(0.1f);
    EXPECT_EQ(SDKManager::Instance->GetLevel(), 1);
    GameStateManager::Instance->ChangeState(GameStates::PLAYING);
    for (int i = 0; i < 300; ++i) Running->Step(0.1f);
    EXPECT_EQ(Prefs::GetInt("SecretLevel"), 2);
}

TEST_F(Shell, TheFirstTapHintGoesWhenThereIsNoNetwork) {
    // The options are read when the app is built, so this has to come before StartGame.
    Options.Network = NetworkMode::Off;
    // The hint is attached after the scene is built but before it comes alive, so the start-up
    // code finds it in place.
    StartGame([] { SDKManager::Instance->CrossPromoTapTutorial = Scene::Root().AddChild("Hint"); });
    EXPECT_FALSE(SDKManager::Instance->IsFirstTapHintShown());
}

TEST_F(Shell, TheAdSidesReadyEventRunsTheStartUpStepAgainAndTheBareHooksCountNothing) {
    PrepareVeteran();
    StartGame();
    SDKManager& sdk = *SDKManager::Instance;
    // Starting from 3 and not from nothing, both a counter that goes up and one that is cleared
    // would be noticed.
    for (const char* key : {"Watched_RV_Count", "Watched_Interstitial_Count", "Bought_IAP_Count", "RaceCount"}) {
        Prefs::SetInt(key, 3);
    }
    sdk.SendStartEvent(4);
    sdk.SendSuccesEvent(4);
    sdk.SendFailEvent(4);
    sdk.SendIAPBuyEvent("com.verrant.wexlomand.flow1seta", "商城礼包1");
    sdk.ShowRateUsPopUp();
    sdk.PrivacySettingsButtonClicked();
    sdk.Feedback();
    EXPECT_FALSE(SDKManager::IsPointerOverUIObject());
    for (const char* key : {"Watched_RV_Count", "Watched_Interstitial_Count", "Bought_IAP_Count", "RaceCount"}) {
        EXPECT_EQ(Prefs::GetInt(key), 3) << key;
    }

    // The game is playing already, so it is paused first: a return to PLAYING can then be put down
    // to the event.
    GameStateManager::Instance->ChangeState(GameStates::PAUSE);
    sdk.OnFalkwenReadyEvent();
    EXPECT_THAT(LogText(), testing::HasSubstr("OnFalkwenReadyEvent"));
    Run(0.3f);
    EXPECT_EQ(GameStateManager::Instance->GetCurrentGameState(), GameStates::PLAYING);
}

TEST_F(Shell, TheLevelStatesShowTheirPanelsAndTheLevelNumber) {
    PrepareVeteran();
    StartGame();
    UIManager& ui = *UIManager::Instance;
    struct Case {
        GameStates State;
        Object* Shown;  // Of the three panels; the city's screen shows beneath them, a road having been drawn.
    };
    // LEVEL_FAIL and PAUSE share a panel. For PLAYING the null matches none of the three, so all
    // of them have to be hidden.
    for (const Case& test : {Case{GameStates::LEVEL_FAIL, ui.StageFailCanvas},
                             {GameStates::PAUSE, ui.StageFailCanvas},
                             {GameStates::LEVEL_COMPLETE, ui.StageCompleteCanvas},
                             {GameStates::MAIN_MENU, ui.MainMenuCanvas},
                             {GameStates::PLAYING, nullptr}}) {
        GameStateManager::Instance->ChangeState(test.State);
        Step();
        for (Object* panel : {ui.MainMenuCanvas.Get(), ui.StageCompleteCanvas.Get(), ui.StageFailCanvas.Get()}) {
            EXPECT_EQ(panel->IsActive(), panel == test.Shown) << panel->Name << " in state " << int(test.State);
        }
        EXPECT_TRUE(ui.GamePlayCanvas->IsActive());
        EXPECT_EQ(ui.LevelNumberText->Get(), "等级 " + std::to_string(LevelManager::Instance->GetLevelNumber()));
    }
}

TEST_F(Shell, APlayerLearnsOnceWhenProgressIsNotSavedAndOnceWhenItIsAgain) {
    StartGame();
    const Text& toast = *InGameNotification::Instance->NotificationText;
    // Gives an empty text while the toast is hidden, because the text object keeps its last words
    // after that.
    const auto shown = [&] { return InGameNotification::Instance->Notification->IsActive() ? toast.Get() : ""; };
    // Set after the start, so that the game's own first writes succeed and the failure begins with
    // the value below.
    SetDiskFull(true);
    Prefs::SetInt("Progress", 1);
    Run(1);
    EXPECT_EQ(shown(), SaveWarning::NotSavedText);
    Run(6);
    Prefs::SetInt("Progress", 2);
    Run(6);
    EXPECT_EQ(shown(), "") << "once is enough";

    SetDiskFull(false);
    // The test stores nothing new here: the value that could not be written has to reach the disk
    // by the app's own next attempt.
    Run(1);
    EXPECT_EQ(shown(), SaveWarning::SavedAgainText);
    Run(6);
    EXPECT_EQ(shown(), "");
    EXPECT_THAT(LogText(), testing::HasSubstr("Progress is saved again"));
}

TEST_F(Shell, AnEarlierToastDoesNotHideALaterOne) {
    Object& panel = Spawn([](Object& object) {
                        auto& toast = object.Add<InGameNotification>();
                        toast.Notification = object.AddChild("Panel");
                        toast.NotificationText = toast.Notification->Add<Text>();
                    }).Child(0);
    // The second toast comes at 2.5 seconds and is looked at after 5, then after 6.7. It must be
    // gone 4.2 seconds after its start, so a timer left over from the first, which has the same
    // length, would have hidden the panel before the look at 5.
    InGameNotification::Instance->ActivateNotification("first");
    Run(2.5f);
    InGameNotification::Instance->ActivateNotification("second");
    Run(2.5f);
    EXPECT_TRUE(panel.IsActive());
    EXPECT_EQ(panel.LocalScale().x, 1);
    Run(1.7f);
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(Shell, HidingAnObjectThatIsGrowingInRestoresItsScale) {
    Object& panel = Spawn([](Object& object) {
        // The scale of 2 is set before the effect is added, so it is the size to grow to and the
        // one to come back to.
        auto& effects = object.SetLocalScale(2).Add<UIAnimations>();
        effects.OnEnableScale = true;
        effects.OnEnableScaleStartDelay = 0.5f;
    });
    // Growth has not begun after 0.9 seconds and has after 1.05, so the hide below falls in the
    // middle of it.
    Run(0.9f);
    EXPECT_EQ(panel.LocalScale().x, 0);
    Run(0.15f);
    EXPECT_GT(panel.LocalScale().x, 0);
    panel.Hide();
    // Were the half-grown scale kept, the object would be that small when next shown.
    EXPECT_EQ(panel.LocalScale().x, 2);
}

TEST(Features, UnknownOnesAreRefused) {
    Features features = Features::Parse({"parking-jam", "race-variant=2"});
    EXPECT_TRUE(features.ParkingJam && !features.ArrowRoad && features.RaceVariant == 2);
    // A near miss of a name, a number just past the range, an empty number and a negative one all
    // throw, so a mistyped switch cannot pass unseen.
    for (const char* name : {"parking", "race-variant=3", "event-variant=", "event-variant=-1"}) {
        EXPECT_THROW(Features::Parse({name}), std::invalid_argument) << name;
    }
}

TEST(Features, RoadEventsComeWithTheirFeatureOrAVariantOfThem) {
    EXPECT_FALSE(Features::Parse({"parking-jam", "race-variant=1", "debug-keys"}).RoadEvents);
    // Naming an event variant is enough to turn road events on, even variant 0. The race variant,
    // by contrast, leaves them off.
    for (const char* name : {"road-events", "arrow-road", "event-variant=0", "event-variant=3"}) {
        EXPECT_TRUE(Features::Parse({name}).RoadEvents) << name;
    }
}

TEST_F(Shell, DatesAreStoredToTheSecondAndAnInvalidOneReadsAsAbsent) {
    DateTime time = ParseDateTime("2024-03-14T21:30:07").value();
    // The extra 900 milliseconds are cut off: rounding would store second 8 in place of 7.
    StoreDateTime("When", time + std::chrono::milliseconds(900));
    EXPECT_EQ(Prefs::GetString("When"), R"({"Second":7,"Minute":30,"Hour":21,"Day":14,"Month":3,"Year":2024})");
    EXPECT_EQ(LoadDateTime("When"), time);
    // Covers no text, no fields, the wrong kind of JSON, the 30th of February and a number written
    // as a string. All of them read as no date, and none may throw.
    for (const char* text : {"", "{}", "[1]", R"({"Day":30,"Month":2,"Year":2024})", R"({"Day":"1"})"}) {
        Prefs::SetString("When", text);
        EXPECT_FALSE(LoadDateTime("When")) << text;
    }
}

}  // namespace
}  // namespace tolltown
