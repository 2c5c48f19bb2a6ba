/*
 * Plays the traffic escape mode from the outside: tests write saved values, start the game, tap
 * cars and buttons, let game time pass and read back states, texts and records. The first tests
 * never start the game; they check how a list of level records is loaded and how a level number
 * finds its slot. The others share a fixture whose Build swaps a small hand-made board into the
 * running level, so StartChallenge has to come before it. Cars are named after the place of their
 * road on the board, from Car1 on.
 */
#include "challenges/challenge_manager.h"
#include "challenges/challenge_test.h"
#include "challenges/traffic_escape/challenge_te_manager.h"
#include "challenges/traffic_escape/te_car.h"
#include "challenges/traffic_escape/te_level.h"
#include "challenges/traffic_escape/te_panels.h"
#include "challenges/traffic_escape/te_tutorials.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "levels/challenges/solver.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

// Takes the records as comma-separated JSON objects. The doubled braces are how fmt writes single
// ones.
std::string StoredList(std::string_view records) {
    return fmt::format(R"({{"_challengeLevelDatasSerializable":[{}]}})", records);
}

using LevelListTest = EngineTest;

TEST_F(LevelListTest, KeepsWhatIsStoredAndMendsItsNumbers) {
    ChallengeLevelList list{.Key = "List", .Assets = TE_EpicLevels, .UnlockLevels = {4, 6}};
    // The 7 marks records that pass through the callback. Further down the third record has it and
    // the stored second one has not, so only records absent from the store are filled in this way.
    const auto load = [&] { list.Load([](ChallengeLevelData& record, bool) { record.Booster1Count = 7; }); };

    // A record's place decides its number and the list decides its kind: 99 becomes 1, -3 becomes
    // 2 and the stored IsEpic turns false, while LevelEnded is kept. The unknown field is not
    // written back.
    Prefs::SetString("List", StoredList(R"({"Level":99,"IsEpic":true,"LevelEnded":true,"Unknown":1},{"Level":-3})"));
    load();
    ASSERT_EQ(list.Records.size(), 10u);
    EXPECT_THAT(
        Prefs::GetString("List"),
        testing::AllOf(testing::StartsWith(R"({"_challengeLevelDatasSerializable":[{"ChallengeType":0,"Level":1,)"
                                           R"("LevelEnded":true,"Failed":false,"RewardCollected":false,)"
                                           R"("IsEpic":false,"UnlockedWithMoney":false,)"),
                       testing::EndsWith(R"(}],"_challengeEpicLevelDatasSerializable":[]})")));
    EXPECT_EQ(list.Records[1].Level, 2);
    EXPECT_EQ(list.Records[1].Booster1Count, 0);
    EXPECT_EQ(list.Records[2].Booster1Count, 7);
    EXPECT_EQ(list.OpenCount(5), 0);
    // Two levels have unlock entries, 4 and 6, and 1000 reaches both. The first has already ended,
    // which leaves one.
    EXPECT_EQ(list.OpenCount(1000), 1) << "levels without an unlock entry stay locked";

    // Finding no assets must not shorten a list that is already stored, or the player's progress
    // would go with it.
    list.Assets = {"nowhere/"};
    load();
    EXPECT_EQ(list.Records.size(), 10u);

    list.Assets = TE_EpicLevels;
    // Text that cannot be parsed is kept under a second key before the list starts afresh. Both
    // flags of the first record are now the reverse of what the earlier load gave, which shows
    // that nothing old was left in memory.
    Prefs::SetString("List", "{broken");
    load();
    EXPECT_EQ(Prefs::GetString("List_backup"), "{broken");
    EXPECT_TRUE(list.Records[0].UnlockedWithMoney);
    EXPECT_FALSE(list.Records[0].LevelEnded);
}

TEST(LevelSlotsTest, CyclesThroughTheRepeatingRange) {
    const auto slots = [](int count, int repeatFrom) {
        LevelSlots made{.RepeatStartingLevel = repeatFrom};
        for (int slot = 0; slot < count; ++slot) made.LevelResourcesPaths.push_back(std::to_string(slot + 1));
        return made;
    };
    // Beyond level 30, play cycles through the 20 slots from 10 to 29. Level 31 starts the cycle
    // at slot 10, level 50 ends it at 29 and level 51 is back at 10.
    for (const auto& [level, slot] : {std::pair{1, 0}, {30, 29}, {31, 10}, {50, 29}, {51, 10}})
        EXPECT_EQ(slots(30, 10).SlotOf(level), slot);
    // A repeat start equal to the count leaves no slot to cycle through, so level 31 has none.
    EXPECT_EQ(slots(30, 30).SlotOf(31), std::nullopt);
    EXPECT_EQ(slots(0, 0).SlotOf(1), std::nullopt);
}

TEST(LevelSlotsTest, NameTheirAssetsInAnyOrderAndEachNameMustBeThere) {
    const auto read = [](const char* paths, int repeatFrom) {
        const Content content =
            Content::FromText(fmt::format(R"({{"paths": {}, "repeat": {}}})", paths, repeatFrom), "challenges.json");
        return LevelSlots::Read(content["paths"], content["repeat"], {TE_HardLevels, TE_EpicLevels});
    };
    const LevelSlots slots = read(R"(["3", "1", "2"])", 1);
    EXPECT_EQ(slots.LevelResourcesPaths, (std::vector<std::string>{"3", "1", "2"}));
    // Slots 1 and 2 repeat, so the fourth level is the first of the cycle.
    EXPECT_EQ(slots.SlotOf(4), 1);
    struct Case {
        const char* Paths;
        int RepeatFrom;
        const char* Complaint;
    };
    // Names are looked up in both folders, and 30 is refused on account of the epic one. The last
    // case repeats from slot 2 of a list that ends at slot 1, which is an empty range.
    for (const Case& test : {Case{R"(["1", "99"])", 0, "there is no LevelScriptable/HardLevels/Level-99.json"},
                             {R"(["1", "2", "3", "4", "5", "6", "7", "8", "9", "30"])", 0,
                              "there is no LevelScriptable/EpicLevels/Level-30.json"},
                             {"[]", 0, "expected at least one level"},
                             {R"(["1", "2"])", 2, "repeat"}}) {
        EXPECT_THAT([&] { read(test.Paths, test.RepeatFrom); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::HasSubstr("challenges.json"), testing::HasSubstr(test.Complaint))))
            << test.Paths;
    }
}

// The accessors dereference Instance unchecked, so they may be called only once the game has
// started and these objects exist.
class TrafficEscapeTest : public ChallengeTest {
protected:
    static Challenge_TE_Manager& Hub() { return *Challenge_TE_Manager::Instance; }
    static TE_GameState State() { return TE_UiManager::Instance->CurrentGameState; }
    static bool IsLocked() { return TE_CarInputManager::Instance->RayIgnore; }

    /// Puts a board of these roads in the running level's place.
    void Build(int moves, const std::vector<std::vector<Vec3>>& roads) {
        // Works on a copy of the running level's data, so whatever Build does not replace stays as
        // that level has it.
        LevelData level = TE_LevelCreator::Instance->GetLevelData();
        level.MoveCount = moves;
        level.SplinePointList.clear();
        for (const auto& road : roads) level.SplinePointList.push_back({.SplinePoint = road, .IsRoad = true});
        TE_LevelCreator::Instance->CreateLevelWithLevelData(level);
        Step();
    }

    // Two cars in one lane, both heading for z = 30. Car1 starts at -6, behind Car2 at 0, so Car1
    // crashes if it goes first, while Car2 is free.
    const std::vector<std::vector<Vec3>> Queue{{{0, 0, -6}, {0, 0, 30}}, {{0, 0, 0}, {0, 0, 30}}};
};

TEST_F(TrafficEscapeTest, EveryLevelIsWonByTaps) {
    Prefs::SetInt("TE_Tutorial", 0);
    StartGame();
    for (LevelId id : AllLevels()) {
        SCOPED_TRACE(fmt::format("{} {}", id.IsEpic ? "epic" : "hard", id.Level));
        Hub().StartChallenge(id);
        Step();
        // The solution is worked out from the level just started, and its moves are tapped in
        // order. A lock would mean a crash, or a last move spent with a car left over.
        for (const Solution::Move& move : Solve(TE_LevelCreator::Instance->GetLevelData()).Moves) {
            TapOn(fmt::format("Car{}", move.Car));
            ASSERT_FALSE(IsLocked()) << "car " << move.Car;
        }
        ASSERT_TRUE(RunUntil([] { return State() == TE_GameState::LevelComplete; }));
        EXPECT_TRUE(Hub().RecordOf(id).IsCompleted());
        Hub().ReturnMainGame();
    }
}

TEST_F(TrafficEscapeTest, TheLastMoveDecides) {
    StartGame();
    Hub().StartChallenge({.Level = 3});

    // The only move goes to the car that is boxed in. The crash is still playing out after 0.4
    // seconds, and the loss must then follow within one more.
    Build(1, Queue);
    TapOn("Car1");
    Run(0.4f);
    EXPECT_EQ(State(), TE_GameState::Game) << "a crash loses only once the car is back";
    EXPECT_TRUE(RunUntil([] { return State() == TE_GameState::LevelFail; }, 1));

    // Car2 gets away, but Car1 remains and no move is left. The input locks at once, before the
    // loss is declared.
    Build(1, Queue);
    TapOn("Car2");
    EXPECT_TRUE(IsLocked());
    EXPECT_TRUE(RunUntil([] { return State() == TE_GameState::LevelFail; }));

    // The lanes are separate, with 66 units of road for Car1 and 5 for Car2, so the last move is
    // spent while Car1 is still driving.
    Build(2, {{{0, 0, -6}, {0, 0, 60}}, {{5, 0, 0}, {5, 0, 5}}});
    TapOn("Car1");
    TapOn("Car2");
    // The result can be ignored, because the next check fails on a timeout as well as on a loss.
    RunUntil([] { return State() != TE_GameState::Game; });
    EXPECT_EQ(State(), TE_GameState::LevelComplete) << "the other car was still on its way";
}

TEST_F(TrafficEscapeTest, ATapThatACarMayNotTakeShakesItsHead) {
    StartGame();
    Hub().StartChallenge({.Level = 1});  // With the hand, which points at the free car in front.
    Build(5, Queue);
    Run(0.5f);
    // Asks whether a tween is moving the car's body at this moment, so it must be called while the
    // shake is still running.
    const auto shakes = [](std::string_view name) {
        for (const Ref<TE_CarController>& car : Scene::Root().GetAllInChildren<TE_CarController>()) {
            if (car->Owner().Name == name) return Tweens::IsTweening(car->Body);
        }
        return false;
    };
    TapOn("Car1");
    EXPECT_TRUE(shakes("Car1")) << "the hand points at the other car";
    EXPECT_EQ(TextOf("Moves/Count"), "5");

    Run(1);
    TapOn("Car2");
    Hub().StartChallenge({.Level = 3});
    Build(5, Queue);
    TapOn("Car1");
    ASSERT_TRUE(IsLocked());
    // Still within the crash. Car1's tap has been paid for, taking 5 moves to 4, and the refused
    // tap on Car2 must take nothing more.
    Run(0.1f);
    TapOn("Car2");
    EXPECT_TRUE(shakes("Car2")) << "the input is locked while the first car crashes";
    EXPECT_EQ(TextOf("Moves/Count"), "4");
}

TEST_F(TrafficEscapeTest, NothingLeavesTheInputLockedOrOutlivesItsLevel) {
    Prefs::SetInt("HammerJokerAmount", 2);
    StartGame();
    Hub().StartChallenge({.Level = 3});

    // The first car cuts a sharp corner, and so misses the car that stands on its tip.
    Build(5, {{{0, 0, -8}, {0, 0, 4}, {0.5f, 0, -30}}, {{0, 0, 6.1f}, {0, 0, 30}}});
    // The smaller collider lets Car1 clear Car2, which stands 2.1 units beyond the corner. The tap
    // still locks the input, and with no crash to end that lock, it has to lift when the car gets
    // away.
    Scene::Root().GetAllInChildren<TE_CarController>().front()->Owner().Get<BoxCollider>()->Size = Vec3(0.5f);
    TapOn("Car1");
    EXPECT_TRUE(IsLocked());
    EXPECT_TRUE(RunUntil([] { return !IsLocked(); }));
    EXPECT_EQ(TE_LevelController::Instance->Cars.size(), 1u);

    Build(5, Queue);
    TapOn("Hammer/Use");
    // A second click, fired on the button directly, must not spend another hammer: 2 become 1, not
    // 0.
    Screen::Find("Hammer/Use").front()->Get<Button>()->Clicked.Fire();
    EXPECT_EQ(TextOf("Hammer/Amount"), "1");
    // The board is replaced while the hammer's blow on Car1 is pending. Locking the input by hand
    // then exposes leftover work from the old board, which would lift the lock or take a car from
    // the new one.
    TapOn("Car1");
    Build(5, Queue);
    TE_CarInputManager::Instance->RayIgnore = true;
    Run(2);
    EXPECT_TRUE(IsLocked());
    EXPECT_EQ(TE_LevelController::Instance->Cars.size(), 2u);
}

TEST_F(TrafficEscapeTest, TheTutorialNeverLeavesThePlayerWithoutACar) {
    Prefs::SetInt("HammerJokerAmount", 1);
    StartGame();
    Hub().StartChallenge({.IsEpic = true, .Level = 1});
    Run(0.5f);
    EXPECT_FALSE(Shows("TutorialHand"));
    TapOn("Car1");
    EXPECT_EQ(TextOf("Moves/Count"), "20");
    Hub().ReturnMainGame();

    Hub().StartChallenge({.Level = 1});
    Build(5, Queue);
    Run(0.5f);
    // The hammer removes the very car that the hand points at, so the hand has to move on to Car1.
    TapOn("Hammer/Use");
    TapOn("Car2");
    Run(2);
    // A tap where the hand's fingertip is takes the car.
    const Object& hand = *Screen::FindShown("TutorialHand");
    Tap(Vec2(hand.Position()));
    EXPECT_TRUE(RunUntil([] { return State() == TE_GameState::LevelComplete; }));
}

TEST_F(TrafficEscapeTest, TheTutorialsHandPointsAtTheMiddleOfACarsSideAwayFromItsTurn) {
    StartGame();
    int pointedAt = 0;
    for (int level : {1, 2}) {
        Hub().StartChallenge({.Level = level});
        // Twelve taps bound the loop if a level does not end. Leaving early is no failure in
        // itself, since the win is checked afterwards.
        for (int tap = 0; tap < 12 && State() != TE_GameState::LevelComplete; ++tap) {
            const auto pointing = [] {
                return TE_TutorialManager::Instance->ClickableCar && Screen::FindShown("TutorialHand") != nullptr;
            };
            if (!RunUntil(pointing)) break;
            const Camera& camera = *TE_CarInputManager::Instance->Cam;
            const TE_CarController& car = *TE_TutorialManager::Instance->ClickableCar;
            const Object& hand = *Screen::FindShown("TutorialHand");
            const Vec2 middle(camera.WorldToScreen(car.Owner().Get<Collider>()->WorldBounds().Center()));
            // Reaches from the middle to a point one unit ahead of the car's position, so its
            // length also serves as the scale in pixels per unit.
            const Vec2 ahead = Vec2(camera.WorldToScreen(car.Owner().Position() + car.Owner().Forward())) - middle;
            const Vec2 right =
                Vec2(camera.WorldToScreen(car.Owner().Position() + glm::cross(AxisY, car.Owner().Forward()))) - middle;
            const Vec2 fingertip = Vec2(hand.Position()) - middle;
            // Level with the car's middle, not towards the end where its arrow's head or tail is.
            const Vec3 size = car.Owner().Get<Collider>()->WorldBounds().Size();
            // A car 4 units long at 50 pixels per unit measures 200, which lets the fingertip
            // stray less than 30 pixels along the car.
            const float length = std::max(size.x, size.z) * glm::length(ahead);  // Pixels.
            EXPECT_LT(std::abs(glm::dot(fingertip, glm::normalize(ahead))), 0.15f * length)
                << car.Owner().Name << " of level " << level;
            // The sign of Turn gives the side, and the product must be negative either way: with
            // Turn 1 the fingertip lies opposite to right, with Turn -1 on the same side. At 0
            // there is no side to avoid.
            if (car.Turn() != 0) {
                EXPECT_LT(glm::dot(fingertip, right) * car.Turn(), 0) << car.Owner().Name << " of level " << level;
            }
            ++pointedAt;
            Tap(Vec2(hand.Position()));
            Run(0.6f);
        }
        EXPECT_TRUE(RunUntil([] { return State() == TE_GameState::LevelComplete; })) << "level " << level;
        Hub().ReturnMainGame();
    }
    // The loop may end after few cars, so this demands that at least four were really checked.
    EXPECT_GE(pointedAt, 4);
}

TEST_F(TrafficEscapeTest, ALevelPlaysTheAssetThatItsSlotNames) {
    StartGame();
    Hub().StartChallenge({.Level = 1});
    Hub().ReturnMainGame();
    // Level 1 plays slot 0. Having been played once already, it must now follow the new name and
    // not the asset it used before.
    TE_LevelController::Instance->Slots.LevelResourcesPaths.at(0) = "7";
    Hub().StartChallenge({.Level = 1});
    Step();
    EXPECT_EQ(TE_LevelCreator::Instance->GetLevelData().MoveCount, LoadLevel<LevelData>(TE_HardLevels, 7)->MoveCount);
    EXPECT_THAT(LogText(), testing::HasSubstr("Current Level = LevelScriptable/Level-7"));
}

TEST_F(TrafficEscapeTest, AMissingAssetLeavesThePlayerInTheMenuAndSaysSo) {
    // Eleven records are stored but there are ten epic assets, so level 11 has a record and
    // nothing to load.
    Prefs::SetString("TE_EpicLevelDatas", StoredList("{},{},{},{},{},{},{},{},{},{},{}"));
    StartGame();
    // Read after the start, because loading rewrites the list. The failed attempt must leave this
    // text untouched.
    const std::string stored = Prefs::GetString("TE_EpicLevelDatas");
    TapOn("TE_Icon");
    EXPECT_TRUE(Shows("LockedPanel"));
    struct Woken : Component {
        int Count = 0;
        void OnEnable() override { ++Count; }
    };
    // Being added accounts for one OnEnable. A second would mean that the city's screen had been
    // switched off and on again.
    auto& hud = ChallengeManager::Instance->ObjectsToDisable.at(0)->Add<Woken>();
    Hub().StartChallenge({.IsEpic = true, .Level = 11});
    Step();
    EXPECT_TRUE(Shows("TE_Menu"));
    EXPECT_TRUE(Shows("TE_Menu/Unavailable")) << "the player is told";
    EXPECT_TRUE(TrafficManager::Instance->ChallengeActive) << "the city still stands still behind the menu";
    EXPECT_EQ(hud.Count, 1) << "the city's screen stays as it was";
    EXPECT_EQ(Prefs::GetString("TE_EpicLevelDatas"), stored);
    Run(3.5f);
    EXPECT_FALSE(Shows("TE_Menu/Unavailable"));
    EXPECT_TRUE(Shows("TE_Menu"));
}

TEST_F(TrafficEscapeTest, TheCityStopsAndARewardIsPaidOnce) {
    StartGame();
    Run(20);
    const MoneyManager& wallet = *MoneyManager::Instance;
    const LevelId epic{true, 1};
    Decimal money = wallet.GetMoneyAmount();
    for (int times : {2, 0}) {
        Hub().StartChallenge(epic);
        Run(10);
        EXPECT_EQ(wallet.GetMoneyAmount(), money);
        TE_UiManager::Instance->ChangeGameState(TE_GameState::LevelComplete);
        Hub().CollectLevelEndRewardsDouble();
        Run(3);
        // The sum is also the baseline for the next round, since += updates money. At a price of
        // 100 the first round adds 400 and the second 0, and the boosters below stay at the same
        // amounts in both.
        EXPECT_EQ(wallet.GetMoneyAmount(), money += Hub().PriceOf(epic) * 2 * times);
        EXPECT_EQ(Prefs::GetInt("HammerJokerAmount"), 2);
        EXPECT_EQ(Prefs::GetInt("InfoJokerAmount"), 4);
        Hub().ReturnMainGame();
    }
    EXPECT_TRUE(RunUntil([&] { return wallet.GetMoneyAmount() > money; }));
}

TEST_F(TrafficEscapeTest, EpicLevelsOpenWithCompletedHardOnes) {
    // Three hard levels are won. The fourth has ended too, but as a failure.
    Prefs::SetString("TE_LevelDatas", StoredList(R"({"LevelEnded":true},{"LevelEnded":true},{"LevelEnded":true},)"
                                                 R"({"LevelEnded":true,"Failed":true})"));
    StartGame();
    Hub().SetLevelUIs();
    EXPECT_EQ(Hub().Epic.Cells[0]->LevelType(), ChallengeLevelTypes::LockedWithMoney);
    EXPECT_EQ(Hub().Epic.Cells[1]->LevelType(), ChallengeLevelTypes::Locked);
    // The epic level costs an eighth of what the intersection upgrade costs at level 1.
    EXPECT_EQ(Hub().PriceOf({true, 1}) * 8, IntersectionUpgrade::Instance->GetPriceByLevel(3 - 2));

    // The epic tab tells how its levels open for as long as one is locked, however many roads there are.
    IntersectionUpgrade::Instance->TotalDrawedRoadCount = 20;
    Prefs::SetInt("BigMapIntersectionUpgradeLevel", 6);
    TapOn("TE_Icon");
    TapOn("TE_Menu/Tabs/Tab2");
    EXPECT_TRUE(Shows("TE_Menu/Info"));
}

TEST_F(TrafficEscapeTest, TestersUnlockEveryLevelFromTheMenu) {
    // Has to be set before StartGame so that the menu is built with the feature on.
    Options.Features.push_back("debug-keys");
    StartGame();
    TapOn("TE_Icon");
    TapOn("TE_Menu/UnlockAll");
    for (const ChallengePage* page : {&Hub().Hard, &Hub().Epic}) {
        EXPECT_EQ(page->Cells.back()->LevelType(), ChallengeLevelTypes::Unlocked);
        EXPECT_EQ(page->Records.back().UnlockWithMoneyRoadLevel, page->Records.back().Level);
    }
    EXPECT_THAT(Prefs::GetString("TE_EpicLevelDatas"), testing::HasSubstr(R"("Level":10,"LevelEnded":false,)"
                                                                          R"("Failed":false,"RewardCollected":false,)"
                                                                          R"("IsEpic":true,"UnlockedWithMoney":true)"));
}

TEST_F(TrafficEscapeTest, FiveIdleMinutesOfferTheModeAgainWhileALevelWaitsUntried) {
    constexpr auto Offered = "Challenge_TE_Offered";
    StartGame();
    IntersectionUpgrade::Instance->TotalDrawedRoadCount = 4;  // Hard levels 1 to 3 are reached.
    Hub().StartChallenge({.Level = 1});
    Run(305);
    EXPECT_FALSE(Prefs::Has(Offered)) << "the idle clock stands while a level is played";

    Hub().ReturnMainGame();
    Run(301);
    // The default of 1 makes a missing key fail here, because the offer itself stores 0. The 301
    // seconds are just over the five minutes.
    EXPECT_EQ(Prefs::GetInt(Offered, 1), 0);

    // Clears the trace of the first offer so that a second one would show. Level 1 needs no mark,
    // as having been started counts as tried.
    Prefs::Delete(Offered);
    for (int level : {2, 3}) Hub().RecordOf({.Level = level}).LevelEnded = true;
    Run(301);
    EXPECT_FALSE(Prefs::Has(Offered)) << "every level within reach has been tried";
}

}  // namespace
}  // namespace tolltown
