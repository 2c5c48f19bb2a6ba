/*
 * Checks the economy by calling its controllers directly and comparing exact sums, levels and
 * saved values. The fixture prepares a save but does not start the game, so that each test can add
 * its own saved values before StartGame reads them. City and plot numbers index the world map's
 * sites. ChangeCity, by contrast, moves to another state, where the same sites have levels and
 * gates of their own.
 */
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/big_map/city_buy_area.h"
#include "economy/boosters/double_gates_controller.h"
#include "economy/boosters/keep_gates_controller.h"
#include "economy/boosters/money_truck_controller.h"
#include "economy/buildings/shops.h"
#include "economy/city/upgrade_manager.h"
#include "economy/progress/level_progression_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/states/map_manager.h"
#include "economy/states/state_money_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "scenes/world/world.h"
#include "shell/switches/switches.h"
#include "support/game_test.h"

namespace tolltown {
namespace {

/// Road level 8, and no traffic, so that the wallet changes only by what a test does.
class ProgressTest : public GameTest {
protected:
    ProgressTest() {
        PrepareVeteran();
        Prefs::SetInt("BigMapIntersectionUpgradeLevel", 8);
        Prefs::SetString("BigMapCarMergeUpgradeMergedCars", "0");
        Prefs::SetString("BigMapMoneyString", "1000");
    }

    static Decimal Money() { return MoneyManager::Instance->GetMoneyAmount(); }

    /// Today's gift is taken and the shop of the start closed, since either would hold the mission back.
    void StartUntilTheFirstMission() {
        Prefs::SetInt("RewardCalenderDailyRewardCollected", 1);
        // Both times lie in 2099, a day apart, so neither passes while a test runs.
        Prefs::SetString("RewardCalenderDayOverTime",
                         R"({"Second":0,"Minute":0,"Hour":0,"Day":1,"Month":1,"Year":2099})");
        Prefs::SetString("RewardCalenderRewardMissedTime",
                         R"({"Second":0,"Minute":0,"Hour":0,"Day":2,"Month":1,"Year":2099})");
        Prefs::SetInt("RewardCalenderTotalLoginDays", 1);
        StartGame();
        Run(1);
        SubIAPManager::Instance->CloseAndMovePopUp();
        Run(6);
    }
    static const CitySite& Site(int city) { return WorldMap::Instance->Cities.at(city); }
    static Shops& Building(int city, int plot) { return *Site(city).Plots.at(plot)->Get<Shops>(); }
    static CityBuyArea& Area(int city) { return *Site(city).BuyArea->Get<CityBuyArea>(); }
    static States& State(std::string_view name) {
        return *MapManager::Instance->Map->Find("States")->Find(name)->Get<States>();
    }
};

TEST_F(ProgressTest, StarLevelsDropSpareXpAndPayTheLatestRewardOnce) {
    Prefs::SetString("BigMapCityGainPerSecMaxString", "7.3");
    StartGame();
    LevelProgressionManager& stars = *LevelProgressionManager::Instance;
    // 200 is more than the first level needs, yet it gives one level and the rest is dropped. The
    // loop confirms this, as 89 more points are still short of the next threshold of 90.
    stars.AddXP(200);
    EXPECT_EQ(stars.GetLevel(), 2);
    stars.ClaimReward();
    stars.ClaimReward();
    MoneyManager::Instance->SettleFlyingMoney();
    EXPECT_EQ(Money(), 1100);
    EXPECT_EQ(UpgradeManager::Instance->CarAmountsByLevel[0], 1);

    for (int level = 2; float threshold : {90, 100, 150, 150}) {
        stars.AddXP(threshold - 1);
        EXPECT_EQ(stars.GetLevel(), level);
        stars.AddXP(1);
        EXPECT_EQ(stars.GetLevel(), ++level);
    }
    // Four levels were gained since the last claim, but only the latest reward is paid: 1100
    // becomes 1400.
    stars.ClaimRewardWithMultiplier();
    MoneyManager::Instance->SettleFlyingMoney();
    EXPECT_EQ(Money(), 1400);
}

TEST_F(ProgressTest, MergeMissionsCountOnlyTheirOwnVehicle) {
    StartGame();
    MissionManager& missions = *MissionManager::Instance;
    int completed = 0;
    missions.SetMission(std::make_shared<Mission>(Mission{MissionTypes::UnlockBus1}), 1, [&] { ++completed; });
    // Both the vehicle type and the index have to match, so neither of the first two calls counts.
    // The repeated match at the end must not complete the mission twice.
    missions.OnCarsUnlocked(0, CarTypes::CAR);
    missions.OnCarsUnlocked(1, CarTypes::BUS);
    EXPECT_EQ(completed, 0);
    missions.OnCarsUnlocked(0, CarTypes::BUS);
    missions.OnCarsUnlocked(0, CarTypes::BUS);
    EXPECT_EQ(completed, 1);
}

TEST_F(ProgressTest, ABuildingMissionIsDroppedOnceVideosHaveMadeItImpossible) {
    constexpr int FirstPurchaseMission = 8;
    Prefs::SetInt("CityMissionIndex", FirstPurchaseMission);
    StartUntilTheFirstMission();
    Building(0, 0).BuyShop(true);
    Building(0, 1).BuyShop(true);
    EXPECT_EQ(Prefs::GetInt("CityMissionIndex"), FirstPurchaseMission);
    // With the last of the three buildings bought, no first purchase is left to make. The mission
    // gives way to the next one without paying any XP.
    Building(0, 2).BuyShop(true);
    EXPECT_EQ(Prefs::GetInt("CityMissionIndex"), FirstPurchaseMission + 1);
    Run(3);
    EXPECT_EQ(Prefs::GetFloat("LevelProgressionXP"), 0);
}

TEST_F(ProgressTest, AMissionPaysTheSavedXpThatItsPanelShows) {
    Prefs::SetInt("XpMissions", 20);
    StartUntilTheFirstMission();
    MissionManager& missions = *MissionManager::Instance;
    ASSERT_TRUE(missions.MissionPanel->IsActive());
    EXPECT_EQ(missions.MissionXPRewardText->Get(), "20");
    // A value far beyond the goal completes the mission in one call.
    missions.MissionValueChange(1e9f);
    Run(4);
    EXPECT_EQ(Prefs::GetFloat("LevelProgressionXP"), 20);
}

TEST_F(ProgressTest, UnderTheIncomeBoostABuildingPaysAgainItsIncomeInWholeDollars) {
    struct Case {
        double Income;
        std::string Paid;
    };
    StartGame();
    SubIAPManager::Instance->GrantIncome(600);
    // The boost adds the income again without its cents: 12.5 pays 12.5 + 12 = 24.5. The second
    // case shows that the whole-dollar part also holds far beyond the 32-bit range.
    for (int plot = 0; const Case& test : {Case{12.5, "24.5"}, Case{5e12, "10000000000000.0"}}) {
        SCOPED_TRACE(test.Income);
        if (plot > 0) Building(0, plot - 1).FirstLevelIncome = 0;  // Only the case's own building pays.
        Shops& building = Building(0, plot++);
        building.BuyShop(true);
        building.FirstLevelIncome = test.Income;
        const Decimal before = Money();
        // Stops at the first payment, so that exactly one is measured, and gives up after 600
        // frames.
        for (int frame = 0; frame < 600 && Money() == before; ++frame) Step();
        EXPECT_EQ((Money() - before).ToString(), test.Paid);
    }
}

TEST(BuildingValues, TakeTheLastUsableRowOfEitherName) {
    // Rows end with a slash. Market has too few fields and the second Hotel has a price that is no
    // number, so both are skipped. Of Hotel and Spa together, the Spa row comes last and wins.
    constexpr auto Table = "Hotel,10,1,2/Market,10000,200/Spa,30,3,4/Hotel,x,1,2/";
    EXPECT_EQ(FindBuildingValues(Table, {"Hotel"}).value().FirstPrice, 10);
    EXPECT_EQ(FindBuildingValues(Table, {"Hotel", "Spa"}).value().RequiredRoadLevel, 4);
    EXPECT_FALSE(FindBuildingValues(Table, {"Market"}));
}

TEST_F(ProgressTest, ADoubleTapBuysOneLevelAndACouponStandsInForMoney) {
    Prefs::SetString("BigMapMoneyString", "10500");
    Prefs::SetInt("CouponTicketAmount", 1);
    StartGame();
    Building(0, 2).ShopOnClick();  // Its road level is not reached.
    Building(0, 0).ShopOnClick();
    Building(0, 0).ShopOnClick();
    Building(0, 1).ShopOnClick();
    // Two buildings gained a level but only 3500 was paid, since the coupon covered the other. The
    // second tap on the first building bought nothing.
    EXPECT_EQ(Money(), 7000);
    EXPECT_EQ(Prefs::GetInt("CouponTicketAmount"), 0);
    EXPECT_EQ(Building(0, 0).GetShopLevel(), 1);
    EXPECT_EQ(Building(0, 1).GetShopLevel(), 1);
    EXPECT_EQ(Building(0, 2).GetShopLevel(), 0);

    // In the other state the same plot starts from nothing.
    UpgradeManager::Instance->ChangeCity(1);
    EXPECT_EQ(Building(0, 0).GetShopLevel(), 0);
}

TEST_F(ProgressTest, ACityIsSoldOnceAndOnlyForItsPrice) {
    StartGame();
    Area(1).BuyButtonClick();
    EXPECT_FALSE(Area(1).Unlocked());

    MoneyManager::Instance->AddMoney(5'000'000'000);
    for (int city : {1, 1, 2}) Area(city).BuyButtonClick();  // The third city needs more roads.
    // 5,000,001,000 less one price of 1,000,000. The repeated click and the refused third city
    // cost nothing.
    EXPECT_EQ(Money(), 4'999'001'000);
    EXPECT_EQ(IntersectionUpgrade::Instance->MaxLevelCount, 29);

    UpgradeManager::Instance->ChangeCity(1);
    EXPECT_FALSE(Site(1).City->Owner().IsActive());
    // Coming back has to restore the limit that the second city had raised.
    UpgradeManager::Instance->ChangeCity(0);
    EXPECT_EQ(IntersectionUpgrade::Instance->MaxLevelCount, 29);
}

TEST_F(ProgressTest, ExtraGatesGoToTheFocusedCityAndStayInTheirState) {
    Prefs::SetFlag("SecondCityCityBought", true);
    Prefs::SetString(SavedKeys::LastFocusedCity, "1");
    StartGame();
    const auto gates = [](int city) {
        return std::ranges::count_if(Site(city).ExtraGates.back()->Children(), &Object::IsActive);
    };
    // With no city selected last, the gate has to go by the saved focus, which is index 1. Its
    // saved key counts from one and so says City2.
    BigMapCamController::Instance->LastSelectedCityForMove = nullptr;
    KeepGatesController::Instance->AddExtraGate();
    EXPECT_EQ(gates(0), 0);
    EXPECT_EQ(gates(1), 1);
    EXPECT_EQ(Prefs::GetInt("BigMapCity2ExtraGateAmount"), 1);

    for (int i = 0; i < 9; ++i) KeepGatesController::Instance->AddExtraGate();
    UpgradeManager::Instance->ChangeCity(1);
    EXPECT_EQ(gates(1), 0);
    UpgradeManager::Instance->ChangeCity(0);
    // The ten gates added fill the whole group, and they are all back on returning to the state.
    EXPECT_EQ(gates(1), Site(1).ExtraGates.back()->ChildCount());
}

TEST_F(ProgressTest, DoubleGatesOutlastAChangeOfStateAndEndOnTime) {
    StartGame();
    const Object& second = *Site(0).Tolls.front().SecondGate;
    DoubleGatesController::Instance->ActivateDoubleGates();
    UpgradeManager::Instance->ChangeCity(1);
    // The gates are still there after 44 seconds and gone after 45.5, even though the state
    // changed in between. The scale of 1 shows that no closing animation was left half done.
    Run(44);
    EXPECT_TRUE(second.IsActive());
    Run(1.5f);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(second.LocalScale(), Vec3(1));
}

TEST_F(ProgressTest, TheMoneyTruckPaysMoreTheFurtherOffTheNextRoadIs) {
    struct Case {
        Decimal RoadPrice;
        int Tier;
        int Gain;
    };
    Prefs::SetString("BigMapCityGainPerSecMaxString", "411.5");
    StartGame();
    MoneyTruckController& truck = *MoneyTruckController::Instance;
    // At 411.5 a second, 16460 is 40 seconds of income and 20575 is 50. A price up to the first is
    // tier 0, one above it tier 1, and 20576 is tier 2. The gain is 30, 30, 40 or 50 seconds of
    // income, rounded down to hundreds: 12345 gives 12300.
    for (const Case& each : {Case{16460, 0, 12300}, {16461, 1, 12300}, {20576, 2, 16400}, {Decimal::Max(), 3, 20500}}) {
        IntersectionUpgrade::Instance->Price = each.RoadPrice;
        Run(10.1f);
        truck.AddMoneyTruckToGame();
        EXPECT_EQ(truck.MoneyTruckSettingsIndex, each.Tier);
        EXPECT_EQ(truck.GetGain(), each.Gain);
    }
    EXPECT_EQ(RewardedAdsIntervalManager::Instance->MoneyTruckInterval, 90);
}

TEST_F(ProgressTest, AMoneyTruckThatNobodyTapsLeavesAfterItsTime) {
    StartGame();
    MoneyTruckController::Instance->AddMoneyTruckToGame();
    Run(3);
    EXPECT_EQ(UpgradeManager::Instance->ActiveMoneyTruckAmount, 1);
    Run(27.5f);
    EXPECT_EQ(UpgradeManager::Instance->ActiveMoneyTruckAmount, 0);
}

TEST_F(ProgressTest, AStateIsPaidFromEveryWalletInProportion) {
    Prefs::SetString("BigMapMoneyString", "75000000000000");
    Prefs::SetString("1CBigMapMoneyString", "2.5E+13");
    for (const auto& [sibling, index] : {std::pair(13, 0), std::pair(14, 1)}) {
        Prefs::SetFlag(fmt::format("BigMapState{}Unlocked", sibling), true);
        Prefs::SetInt(fmt::format("BigMapState{}IntersectionCityID", sibling), index);
    }
    Prefs::SetFlag("BigMapState9CanBought", true);
    Prefs::SetInt("CityUpgradeLevel", 3);
    StartGame();
    MapManager& map = *MapManager::Instance;
    // The map is opened twice because the total of both wallets, 75 and 25 trillion, must be
    // counted afresh and not added up again.
    for (int opening = 0; opening < 2; ++opening) {
        map.OpenLastSelectedCity();
        map.OpenMap();
        Run(0.1f);
        EXPECT_EQ(StateMoneyManager::Instance->MoneyAmount, 100'000'000'000'000);
    }
    EXPECT_EQ(State("Montana").StateCost, 155'000'000'000'000);
    EXPECT_EQ(State("Louisiana").StateCost, 162'500'000'000'000);

    State("Colorado").ClickOnState();
    Run(3);
    EXPECT_EQ(UpgradeManager::Instance->SelectedBigMapCityIndex, 2);
    // The purchase takes 50 trillion out of 100, so each wallet gives half: 75 falls to 37.5 and
    // 25 to 12.5.
    EXPECT_EQ(State("Nebraska").GetStateInsideMoneyAmount(), 37'500'000'000'000);
    EXPECT_EQ(State("Kansas").GetStateInsideMoneyAmount(), 12'500'000'000'000);
    EXPECT_TRUE(Prefs::GetFlag("BigMapState7CanBought"));  // Utah.
}

TEST_F(ProgressTest, TheSingleCityMapButtonWorksOnlyInItsMode) {
    // The mode in which the button must do nothing comes first, because the other run leaves its
    // flag saved and the loop does not clear it.
    for (bool bigMap : {true, false}) {
        Prefs::SetInt("DrawUpgradeLevel", 9);
        Prefs::SetInt("LevelProgressionLevel", 6);
        Prefs::SetString("MoneyString", "500001");
        StartGame();
        ABBigMap::Instance->Active = bigMap;
        ABBigMap::Instance->MapButton->Show();
        Run(1.5f);
        EXPECT_EQ(Prefs::GetFlag("MapButtonActive"), !bigMap);
        EXPECT_EQ(Prefs::GetFloat("LastMapWarningStateCost"), bigMap ? 0 : 4'000'000);
    }
}

}  // namespace
}  // namespace tolltown
