/*
 * Tests a road race between the player and computer racers, from the odds of a rival's next road
 * to the prize at the end. The first tests call pure functions with numbers. The others write a
 * race into the saved preferences, start the game so that the race manager picks it up, and then
 * act on the live racers and panels. Preferences therefore have to be set before StartRacing, and
 * a test that starts more than once carries them over from one start to the next.
 */
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/storage/prefs.h"
#include "monetisation/new_date_time.h"
#include "shell/switches/switches.h"
#include "support/game_test.h"
#include "traffic/race/race_keys.h"
#include "traffic/race/race_manager.h"

namespace tolltown {
namespace {

using enum RacerLevels;

TEST(Race, ComputerRacersPressOnBehindThePlayerAndEaseOffAhead) {
    struct Case {
        RacerLevels Level;
        int Roads, PlayerRoads, Target, InTen;
    };
    // A Low racer level with the player has 3 chances in ten and drops to 1 when it is a road
    // ahead; Mid drops from 5 to 3. High falls from 7 to 5 when it leads at 15 of 20, but is back
    // at 7 from 16, close to the target.
    for (const Case& c : {Case{Low, 4, 4, 10, 3},
                          {Low, 5, 4, 10, 1},
                          {Mid, 2, 6, 10, 5},
                          {Mid, 7, 6, 10, 3},
                          {High, 15, 10, 20, 5},
                          {High, 16, 10, 20, 7},
                          {High, 17, 10, 20, 7},
                          {High, 3, 3, 20, 7}}) {
        EXPECT_EQ(Racer::ChancesInTen(c.Level, c.Roads, c.PlayerRoads, c.Target), c.InTen)
            << static_cast<int>(c.Level) << " at " << c.Roads << " against " << c.PlayerRoads;
    }
}

TEST(Race, TheCountdownStopsBeforeItsLastSecond) {
    // The two largest units are shown and the rest is cut off, not rounded: 26.5 hours are one day
    // and 2.5 hours, so "1d 2h", and 61.9 seconds give "1m 1s".
    for (auto [seconds, text] :
         {std::pair{26.5 * 3600, "1d 2h"}, {6.0 * 3600, "6h 0m"}, {61.9, "1m 1s"}, {1.2, "1s"}}) {
        EXPECT_EQ(RaceManager::RemainingText(seconds), text);
    }
    // Less than a whole second gives no text at all, so 0.99 counts as over just as a negative
    // time does.
    for (double over : {0.99, 0.0, -30.0}) EXPECT_EQ(RaceManager::RemainingText(over), std::nullopt) << over;
    EXPECT_EQ(RaceManager::PlaceText(3), "3rd");
    EXPECT_EQ(RaceManager::PlaceText(0), "");
}

/// The real scene with a race under way, the player one road short of the target.
class RaceTest : public GameTest {
protected:
    static constexpr int RoadLevel = 8;

    RaceTest() {
        PrepareVeteran();
        Prefs::SetInt("BigMapIntersectionUpgradeLevel", RoadLevel);
        // Together these flags describe a race that was offered, accepted and started, with its
        // full time still to run.
        Prefs::SetInt(RaceKeys::Offered, 1);
        Prefs::SetInt(RaceKeys::OfferAcceptedKey, 1);
        Prefs::SetInt(RaceKeys::InRace, 1);
        StoreDateTime(RaceKeys::StartDateTime, Clock::Now());
        StoreDateTime(RaceKeys::EndDateTime, Clock::Now() + std::chrono::hours(RaceManager::RaceHours));
    }

    // The reward calendar is switched off so that it does not open over the race. The assertion
    // ends only this method, not the test that called it.
    void StartRacing() {
        StartGame([] { ABRewardCalendar::Instance->RewardCalendarActive = false; });
        ASSERT_TRUE(Race().Active);
    }

    static RaceManager& Race() { return *RaceManager::Instance; }
    // at throws on an index outside the roster, where plain indexing would be undefined.
    static Racer& Rival(int index) { return *Race().Racers.at(index); }
    static Racer& Player() { return *Race().RacerPlayer; }
    static int Target() { return Race().TargetRoadAmount; }
};

TEST_F(RaceTest, FinishersRankInTheOrderInWhichTheyFinish) {
    StartRacing();
    Race().StartRace();  // Everybody back at the start line.
    // Rival 3 reaches the target before the player and so ranks first, though both have the same
    // number of roads. Rival 1 has none yet and comes last.
    Rival(3).SetRacerUpgradedRoadAmount(Target());
    Player().SetRacerUpgradedRoadAmount(Target());
    Rival(2).SetRacerUpgradedRoadAmount(2);
    Rival(4).SetRacerUpgradedRoadAmount(2);
    EXPECT_EQ(Rival(3).GetPlace(), 1);
    EXPECT_EQ(Player().GetPlace(), 2);
    EXPECT_EQ(Rival(2).GetPlace(), 3) << "a tie keeps the roster's order";
    EXPECT_EQ(Rival(4).GetPlace(), 4);
    EXPECT_EQ(Rival(1).GetPlace(), 5);

    Rival(1).SetRacerUpgradedRoadAmount(Target());
    // A road beyond the target is cut back to it, and reporting again must not give the racer a
    // new finish.
    Rival(1).SetRacerUpgradedRoadAmount(Target() + 1);
    EXPECT_EQ(Rival(1).GetPlace(), 3) << "finishing later comes after the earlier finishers";
    EXPECT_EQ(Rival(1).GetRacerUpgradedRoadAmount(), Target());
    EXPECT_EQ(Race().PlayerPlaceTextMenuButton->Get(), "2nd");
}

TEST_F(RaceTest, TheWinningRoadPaysOnceEvenWhenTheStandingsStillHaveToShow) {
    StartRacing();
    // One road short, so the single RoadDrawed below wins the race.
    Player().SetRacerUpgradedRoadAmount(Target() - 1);
    // Counted before the win, since the prize is one more car in this slot and the starting number
    // need not be zero.
    const int cars = UpgradeManager::Instance->Owned(CarTypes::CAR).at(4);
    Race().RoadDrawed();
    EXPECT_TRUE(Race().GetRaceOver());
    EXPECT_EQ(Race().GetPlayerPlace(), 1);
    EXPECT_TRUE(Race().RacePanel->IsActive());

    // Collecting twice must pay once: the race count, the 60 seconds of double gates and the added
    // car are all checked for a single prize.
    Race().CollectPrize();  // Before the prize panel has come up,
    Race().CollectPrize();
    Run(3);  // and the late call to show it finds nothing to show.
    EXPECT_FALSE(Race().RaceWonPanel->IsActive());
    EXPECT_EQ(Prefs::GetInt("RaceCount"), 1);
    EXPECT_EQ(Prefs::GetInt("_iapDoubleGatesRewardTime"), 60);
    EXPECT_EQ(UpgradeManager::Instance->Owned(CarTypes::CAR).at(4), cars + 1);
    EXPECT_EQ(Prefs::GetString("BigMapCarMergeUpgradeMergedCars").back(), '1') << "the prize car is saved";
    EXPECT_EQ(Prefs::GetInt(RaceKeys::InCooldown), 1);

    // By now the cooldown has begun, so this road neither reopens the finished race nor counts for
    // a new one.
    Race().RoadDrawed();
    EXPECT_FALSE(Race().GetRaceOver()) << "no roads count in the cooldown";
    EXPECT_EQ(Player().GetRacerUpgradedRoadAmount(), 0);
}

TEST_F(RaceTest, PrizesFollowThePlaceAndTheRoadPrices) {
    StartRacing();
    const IntersectionUpgrade& road = *IntersectionUpgrade::Instance;
    // First place earns the mean of two road prices. Third place gets a quarter of it and fifth a
    // sixth, while place 0, no place at all, gets nothing.
    const Decimal mean = (road.GetPriceByLevel(8) + road.GetPriceByLevel(9)) / 2;
    EXPECT_EQ(RaceManager::PrizeFor(1, 10), mean);
    EXPECT_EQ(RaceManager::PrizeFor(3, 10), mean / 4);
    EXPECT_EQ(RaceManager::PrizeFor(5, 10), mean / 6);
    EXPECT_EQ(RaceManager::PrizeFor(0, 10), 0);
    // Prices at such a height no longer fit, so the prize stops at the largest Decimal instead of
    // overflowing, even after its division.
    EXPECT_EQ(RaceManager::PrizeFor(4, 100'000), Decimal::Max());
}

TEST_F(RaceTest, ThePrizePanelShowsWhatThePlaceEarns) {
    struct Case {
        int Place;
        bool Car, DoubleGates;
        const char* Seconds;
    };
    // The race is stored as over, so each start goes straight to the result. Nothing is collected
    // inside the loop, which leaves this flag standing for the next place.
    Prefs::SetInt(RaceKeys::Over, 1);
    // First place wins a car and 60 seconds of double gates, second only the car, third only 30
    // seconds of gates. Money is part of the prize for all five.
    for (const Case& c : {Case{1, true, true, "60秒"},
                          {2, true, false, "0秒"},
                          {3, false, true, "30秒"},
                          {4, false, false, "0秒"},
                          {5, false, false, "0秒"}}) {
        Prefs::SetInt(RaceKeys::PlayerWonTheRace, c.Place);
        StartRacing();
        ASSERT_TRUE(Race().RaceWonPanel->IsActive()) << c.Place;
        EXPECT_EQ(Race().CarReward->IsActive(), c.Car) << c.Place;
        EXPECT_EQ(Race().DoubleGatesReward->IsActive(), c.DoubleGates) << c.Place;
        EXPECT_TRUE(Race().MoneyReward->IsActive()) << c.Place;
        EXPECT_EQ(Race().RaceWonDoubleGatesText->Get(), c.Seconds) << c.Place;
    }
    Prefs::SetInt(RaceKeys::PlayerWonTheRace, 0);
    StartRacing();
    EXPECT_FALSE(Race().RaceWonPanel->IsActive());
    EXPECT_TRUE(Race().RaceLostPanel->IsActive()) << "a finished race without a place pays nothing";
    // Collecting after a lost race must not count as a race won, so RaceCount stays at 0.
    Race().CollectPrize();
    EXPECT_EQ(Prefs::GetInt("RaceCount"), 0);
}

TEST_F(RaceTest, TheBarsGrowFromTheStartLineEachTimeTheStandingsOpen) {
    Prefs::SetInt("Racer1UpgradedRoadAmount", 5);
    Prefs::SetInt("Racer1TotalTimeUpgradeCount", 1);  // Its next chance is far off.
    StartRacing();
    const Slider& bar = *Rival(1).Owner().GetInChildren<RacerSlider>()->TractorSlider;
    // The slider runs from 0 to 1, so five roads fill five parts of the target.
    const float share = 5.0f / static_cast<float>(Target());
    for (int opening = 0; opening < 2; ++opening) {
        Race().ActivatePanel();
        Step();
        // One step after opening, the bar has to be less than half way, which shows that it starts
        // again from the line. After 1.1 seconds it has arrived.
        EXPECT_LT(bar.Value(), share / 2) << opening;
        Run(1.1f);
        EXPECT_FLOAT_EQ(bar.Value(), share) << opening;
        // Closed so that the second round opens the panel anew. Without a fresh start the bar
        // would still stand at its full share.
        Race().RacePanel->Hide();
    }
}

TEST_F(RaceTest, ARejectedOfferStopsTheRoadsCountingUntilTheButtonIsPressed) {
    StartRacing();
    Race().OfferOverOrRejected();
    Race().RoadDrawed();
    EXPECT_EQ(Player().GetRacerUpgradedRoadAmount(), 0);
    Race().ActivatePanel();
    EXPECT_TRUE(Race().RacePanel->IsActive());
    Race().RoadDrawed();
    // The count is 1 and not 2: the road drawn after the rejection is lost, not made up for later.
    EXPECT_EQ(Player().GetRacerUpgradedRoadAmount(), 1);
}

TEST_F(RaceTest, UnreadableTimesCountAsNone) {
    // The first text cannot be parsed at all. The second is well formed but names the 31st of
    // February, so it has to be rejected as a date.
    for (const char* stored :
         {"not a date", "{\"Second\":0,\"Minute\":0,\"Hour\":9,\"Day\":31,\"Month\":2,\"Year\":2026}"}) {
        Prefs::SetString(RaceKeys::EndDateTime, stored);
        StartRacing();
        Run(0.2f);
        EXPECT_TRUE(Race().GetRaceOver()) << stored << ": a race without an end is over";
        // The rivals must not be given turns for a stretch of time that cannot be worked out.
        EXPECT_EQ(Prefs::GetInt("Racer1TotalTimeUpgradeCount"), 0) << stored;
        // The start has marked the race as over, so both flags are put back for the next text to
        // meet a running race.
        Prefs::SetInt(RaceKeys::Over, 0);
        Prefs::SetInt(RaceKeys::InRace, 1);
    }
}

}  // namespace
}  // namespace tolltown
