/*
 * Presses the upgrade buttons of a started game, switches between its cities and compares the
 * results with the saved preferences and the markers on the buttons. Tests write their preferences
 * before the start, then act through the singleton instances. ChangeCity keeps those instances and
 * gives them the values of another city, so what is saved must land under the right key.
 * BigMapEconomy begins from a veteran's game, OldSave from keys of separate cities, and SingleCity
 * supplies two small cities of its own.
 */
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "support/game_test.h"
#include "traffic/drawing/drawable_road.h"

namespace tolltown {
namespace {

using ::testing::ElementsAre;

constexpr auto CarsKey = "BigMapCarMergeUpgradeMergedCars";

// The reset has to come first because AddMoney only adds. Setting the price plus 1 and buying once
// therefore leaves exactly 1.
void SetMoney(Decimal amount) {
    MoneyManager::Instance->ResetMoneyButton();
    MoneyManager::Instance->AddMoney(amount);
}

class BigMapEconomy : public GameTest {
protected:
    BigMapEconomy() { PrepareVeteran(); }

    /// Waits until `count` cars of the lowest level drive.
    void AwaitCars(int count) {
        // Cars come onto the road over time, so this polls in steps of 0.1 seconds for at most 10
        // seconds.
        for (int i = 0; i < 100 && UpgradeManager::Instance->ActiveCarAmountsByLevel[0] < count; ++i) Run(0.1f);
        ASSERT_GE(UpgradeManager::Instance->ActiveCarAmountsByLevel[0], count);
    }
};

TEST_F(BigMapEconomy, TheRoadTableFollowsItsMultipliers) {
    Prefs::SetInt("RoadUpgradeBasePrice", 1000);
    StartGame();
    // With a base of 1000 the price doubles up to level 5, 1000 * 2^5 = 32000, then grows 2.5
    // times a level: 80000 at level 6 and 19531250 at level 12. Level 13 is about 1.3 times level
    // 12.
    const std::pair<int, std::int64_t> prices[] = {{-1, 1000},     {1, 2000},      {5, 32000},      {6, 80000},
                                                   {12, 19531250}, {13, 25390624}, {21, 3838185000}};
    for (auto [level, price] : prices) EXPECT_EQ(IntersectionUpgrade::Instance->GetPriceByLevel(level), price) << level;
    // A price too large for Decimal stops at its maximum instead of wrapping.
    EXPECT_EQ(IntersectionUpgrade::Instance->GetPriceByLevel(1000000000), Decimal::Max());
}

TEST_F(BigMapEconomy, APressPaysWithTicketThenMoneyThenCouponAndOtherwiseOffersAVideo) {
    Prefs::SetInt("FreeIncomeTicketAmount", 1);
    Prefs::SetInt("CouponTicketAmount", 1);
    StartGame();
    IncomeUpgrade& income = *IncomeUpgrade::Instance;
    auto markers = [&] {
        return std::vector{income.Ticket->IsActive(), income.CouponTicket->IsActive(),
                           income.RewardedButton->IsActive()};
    };

    SetMoney(1);
    EXPECT_THAT(markers(), ElementsAre(true, false, false));
    income.Press();
    EXPECT_EQ(Prefs::GetInt("FreeIncomeTicketAmount"), 0);

    // The price is read again because the first press may have changed it. Enough money hides the
    // coupon marker although a coupon is still held.
    SetMoney(income.Price + 1);
    EXPECT_THAT(markers(), ElementsAre(false, false, false));
    income.Press();
    EXPECT_EQ(MoneyManager::Instance->GetMoneyAmount(), 1);

    EXPECT_THAT(markers(), ElementsAre(false, true, false));
    income.Press();
    EXPECT_EQ(Prefs::GetInt("CouponTicketAmount"), 0);
    EXPECT_FALSE(CarMergeUpgrade::Instance->CouponTicket->IsActive()) << "the coupon is gone for every button";

    EXPECT_THAT(markers(), ElementsAre(false, false, true));
    income.BuyUpgrade();
    SetMoney(1000000);
    GameStateManager::Instance->ChangeState(GameStates::PAUSE);
    income.BuyUpgrade();
    EXPECT_EQ(Prefs::GetInt("BigMapIncomeUpgradeLevel"), 4) << "neither without the money nor while paused";
}

TEST_F(BigMapEconomy, AtTheCapTheRoadAsksForACityUntilTheLastLevel) {
    Prefs::SetInt("BigMapIntersectionUpgradeLevel", 18);
    Prefs::SetInt("CouponTicketAmount", 1);
    StartGame();
    IntersectionUpgrade& road = *IntersectionUpgrade::Instance;
    EXPECT_TRUE(road.NeedNewCity->IsActive());
    EXPECT_FALSE(road.MaxLevel->IsActive() || road.CouponTicket->IsActive() || road.BuyButton->Interactable);
    // Paying with a video skips the price but not the cap.
    road.BuyWithRewarded();
    EXPECT_EQ(road.GetLevelBigMap(), 18);

    // Written beneath the running game, so CityChanged is needed to make the button take up the
    // new level.
    Prefs::SetInt("BigMapIntersectionUpgradeLevel", 54);
    road.CityChanged();
    EXPECT_TRUE(road.MaxLevel->IsActive());
    EXPECT_FALSE(road.NeedNewCity->IsActive());
}

TEST_F(BigMapEconomy, AddingCarsBringsTrucksAndLocksAtTheLimitOfThisStateOnly) {
    Prefs::SetInt("TruckAddAmountByCarAddLevel", 3);
    Prefs::SetInt("CarAddAddedCarAmount", 2);
    Prefs::SetInt("StartCarCount", 4);
    // Two of the four pieces are not a pair of numbers; the start has to get past them.
    Prefs::SetString("MaxCarCountByDrawLevel", "1,14/nonsense/3,x/4,14");
    StartGame();
    CarSpawnUpgrade& addCar = *CarSpawnUpgrade::Instance;
    addCar.BuyWithRewarded();
    EXPECT_FALSE(addCar.MaxLevel->IsActive());
    addCar.BuyWithRewarded();
    EXPECT_TRUE(addCar.MaxLevel->IsActive());
    // The 4 cars of the start and two purchases of 2 make 8.
    EXPECT_EQ(Prefs::GetString(CarsKey), "8/0/0/0/0");
    EXPECT_EQ(Prefs::GetString("BigMapCarMergeUpgradeMergedTrucks"), "1/0/0/0");

    UpgradeManager::Instance->ChangeCity(1);
    Run(0.3f);
    EXPECT_EQ(addCar.GetAddedCarAmountPerCity(""), 4);
    // The button object is shared by the states, so its limit mark has to clear on the change.
    EXPECT_FALSE(addCar.MaxLevel->IsActive());
}

TEST_F(BigMapEconomy, BusesMergeFirstAndTheTopLevelNever) {
    Prefs::SetString(CarsKey, "3/4/0/0/9");
    Prefs::SetString("BigMapCarMergeUpgradeMergedBuses", "0/3/0");
    StartGame();
    CarMergeUpgrade& merge = *CarMergeUpgrade::Instance;
    // Each round merges three of a kind into one of the next level. The buses go first, 0/3/0 to
    // 0/0/1, and leave the cars alone. Then three of the 4 cars on the second level become one on
    // the third, and last the 3 of the first level add one to the second, 1 + 1 = 2. The 9 at the
    // top stay.
    for (const char* cars : {"3/4/0/0/9", "3/1/1/0/9", "0/2/1/0/9"}) {
        merge.BuyWithRewarded();
        merge.FirsTimeMergedPanelClosed();
        Run(1.2f);
        EXPECT_EQ(Prefs::GetString(CarsKey), cars);
        EXPECT_EQ(Prefs::GetString("BigMapCarMergeUpgradeMergedBuses"), "0/0/1");
    }
    EXPECT_FALSE(merge.BuyButton->Owner().IsActive());
    merge.RewardedGetCar();
    EXPECT_EQ(Prefs::GetString(CarsKey), "0/3/1/0/9");
}

TEST_F(BigMapEconomy, AMergeOnTheRoadIsSavedAtOnceAndEndsInItsOwnState) {
    Prefs::SetString(CarsKey, "7/0/0/0/0");
    StartGame();
    UpgradeManager& cities = *UpgradeManager::Instance;
    AwaitCars(3);
    CarMergeUpgrade::Instance->BuyWithRewarded();
    // The merging cars leave the count at once, 7 - 3 = 4, and the new car is not in it yet, while
    // the save already holds both.
    EXPECT_THAT(cities.CarAmountsByLevel, ElementsAre(4, 0, 0, 0, 0));
    EXPECT_EQ(Prefs::GetString(CarsKey), "4/1/0/0/0") << "a killed process loses nothing";
    Run(1.15f);
    EXPECT_EQ(cities.ActiveCarAmountsByLevel[1], 1);

    AwaitCars(1);
    CarMergeUpgrade::Instance->BuyWithRewarded();
    // The state changes in the middle of the merge. The new car still belongs to the state that
    // was left, 1 + 1 = 2 there, and must not turn up among the cars of the next one.
    cities.ChangeCity(1);
    Run(1.5f);
    EXPECT_EQ(Prefs::GetString(CarsKey), "1/2/0/0/0");
    EXPECT_EQ(cities.CarAmountsByLevel[1], 0);
}

TEST_F(BigMapEconomy, DamagedCountListsAreReadPieceByPiece) {
    // This state loads first, so a 2, 3 or 4 in the list checked below would mean that missing
    // pieces keep old counts instead of becoming 0.
    Prefs::SetString("BigMapCarMergeUpgradeMergedTrucks", "1/2/3/4");
    Prefs::SetString("1CBigMapCarMergeUpgradeMergedTrucks", "5");
    // Unreadable and negative pieces count as 0 but keep their place; pieces after the fifth are
    // dropped.
    Prefs::SetString("1CBigMapCarMergeUpgradeMergedCars", "2/x/-4/1/1/8/8");
    StartGame();
    UpgradeManager::Instance->ChangeCity(1);
    EXPECT_THAT(UpgradeManager::Instance->TruckAmountsByLevel, ElementsAre(5, 0, 0, 0));
    EXPECT_THAT(UpgradeManager::Instance->CarAmountsByLevel, ElementsAre(2, 0, 0, 1, 1));
}

TEST_F(BigMapEconomy, AnotherStateRekeysTheRoadsAndComingBackRestoresThem) {
    StartGame();
    UpgradeManager& cities = *UpgradeManager::Instance;
    auto roads = cities.BigMapCityData->GetAllInChildren<DrawableRoad>();
    // The same road object is watched throughout: the states share the map, and a change only
    // gives its roads other levels and completion.
    DrawableRoad& second = **std::ranges::find(roads, "Road2", [](DrawableRoad* road) { return road->Owner().Name; });

    cities.ChangeCity(2);
    EXPECT_FALSE(second.HaveICompleted());
    EXPECT_EQ(second.MinDrawUpgradeLevel, 1);
    EXPECT_EQ(cities.FocusedCity()->LevelCount, 16);
    EXPECT_EQ(Prefs::GetInt("2CIntersectionUpgradeLevel"), 2);

    cities.ChangeCity(0);
    EXPECT_TRUE(second.HaveICompleted());
    EXPECT_EQ(second.MinDrawUpgradeLevel, 2);
    EXPECT_EQ(cities.FocusedCity()->LevelCount, 17);
}

TEST_F(BigMapEconomy, AllStatesShareAStarBarWhicheverCityWasDrawnIn) {
    StartGame();
    UpgradeManager::Instance->CityName = "2";
    UpgradesStars& bar = *IncomeUpgrade::Instance->UpgradeStar;
    // A full bar starts over, so two steps past it leave 2, under a key without the city name.
    for (int i = 0; i < bar.MaxUpgradeAmount + 2; ++i) bar.Upgrade();
    EXPECT_EQ(Prefs::GetInt("IncomeStarAmount"), 2);
}

using OldSave = GameTest;

TEST_F(OldSave, IsFoldedIntoTheBigMapOnce) {
    const std::pair<const char*, int> levels[] = {{"DrawUpgradeLevel", 5},     {"IntersectionUpgradeLevel", 2},
                                                  {"1DrawUpgradeLevel", 3},    {"1IntersectionUpgradeLevel", 2},
                                                  {"CarMergeUpgradeLevel", 3}, {"1CarMergeUpgradeLevel", 2},
                                                  {"StartCarCount", 4}};
    for (auto [key, level] : levels) Prefs::SetInt(key, level);
    Prefs::SetString("CarMergeUpgradeMergedCars", "3/1");
    Prefs::SetString("1CarMergeUpgradeMergedCars", "2/0");
    Prefs::SetString("1CarMergeUpgradeMergedBuses", "1");
    // The second start finds the folded save; adding the old cities again would raise the numbers
    // below.
    for (int start = 0; start < 2; ++start) {
        StartGame();
        EXPECT_EQ(IntersectionUpgrade::Instance->GetLevelBigMap(), 8);
        EXPECT_EQ(Prefs::GetInt("DrawUpgradeLevel"), 6);
        EXPECT_EQ(CarMergeUpgrade::Instance->Level, 5);
        // 3 + 2 cars and the 4 of StartCarCount make 9; 1 + 0 make 1.
        EXPECT_EQ(Prefs::GetString(CarsKey), "9/1/0/0/0");
        EXPECT_EQ(Prefs::GetInt("1CityAddedCarAmount"), 8);
    }
}

/// Two cities of three bare layouts, with the big-map switch off.
class SingleCity : public GameTest {
protected:
    void Start() {
        Prefs::SetInt("PriceFloor", 0);
        StartGame([] {
            std::erase(ABSystemManager::Instance->ABTests, ABBigMap::Instance.Get());
            ABBigMap::Instance->Active = false;
            UpgradeManager::Instance->CityDatas = {AddCity(""), AddCity("1")};
        });
    }

    static CityData& AddCity(std::string id) {
        auto& city = Scene::Root().AddChild("SmallCity").Add<CityData>();
        city.CityID = std::move(id);
        city.LevelCount = 3;
        // One layout per level, so that LevelCount and Intersections agree and level 3 is
        // Intersections[2].
        for (int i = 0; i < city.LevelCount; ++i) city.Intersections.emplace_back(city.Owner().AddChild("Layout"));
        return city;
    }
};

TEST_F(SingleCity, PricesAndIncomeFollowTheFixedTiers) {
    Prefs::SetInt("CarSpawnUpgradeLevel", 13);
    Prefs::SetInt("CarMergeUpgradeLevel", 8);
    Prefs::SetInt("IncomeUpgradeLevel", 3);
    Start();
    EXPECT_EQ(CarSpawnUpgrade::Instance->Price, Decimal::Parse("63.6015165308928"));
    EXPECT_EQ(CarMergeUpgrade::Instance->Price, Decimal::Parse("209.808349609375"));
    EXPECT_EQ(IntersectionUpgrade::Instance->Price, 50);
    // Two raises of a tenth above level 1: 1.1 * 1.1 = 1.21.
    EXPECT_EQ(UpgradeManager::Instance->IncomeAmountPerCar, Decimal(1.21));
    EXPECT_EQ(IncomeUpgrade::Instance->GetIncomeMultiplierByLevel(-100, 1), 121);
    EXPECT_EQ(IncomeUpgrade::Instance->GetIncomeMultiplierByLevel(Decimal(0.2), 2), Decimal(0.3)) << "the least raise";
}

TEST_F(SingleCity, EachCityKeepsItsOwnRoadsCarsAndWallet) {
    PrepareVeteran();
    Prefs::SetInt("1IntersectionUpgradeLevel", 9);
    Start();
    UpgradeManager& cities = *UpgradeManager::Instance;
    EXPECT_TRUE(IntersectionUpgrade::Instance->MaxLevel->IsActive());

    cities.ChangeCity(1);
    EXPECT_FALSE(cities.CityDatas[0]->Owner().IsActive());
    EXPECT_TRUE(cities.CityDatas[1]->Intersections[2]->IsActiveInScene()) << "a level beyond the last is lowered";
    for (int i = 0; i < 4; ++i) CarSpawnUpgrade::Instance->BuyWithRewarded();
    EXPECT_TRUE(CarSpawnUpgrade::Instance->MaxLevel->IsActive()) << "the first road takes no more";

    // The road costs 50, so 10 must remain, under the key of this city.
    SetMoney(60);
    IntersectionUpgrade::Instance->BuyUpgrade();
    EXPECT_FALSE(cities.UpgradesPanel->IsActive());
    EXPECT_EQ(Prefs::GetString("1MoneyString"), "10");
    EXPECT_EQ(Prefs::GetInt("1DrawUpgradeLevel"), 2);
    // The default of 1 makes an unset key fail here; the 0 must have been written.
    EXPECT_EQ(Prefs::GetInt("1HasRoadDrawed", 1), 0);
    EXPECT_EQ(Prefs::GetString("1CarMergeUpgradeMergedCars"), "12/0/0/0/0");
    EXPECT_FALSE(Prefs::Has("CarSpawnUpgradeLevel"));
}

TEST_F(SingleCity, TheTutorialEndsWithTheFirstBoughtRoad) {
    Prefs::SetString(SavedKeys::CompletedRoads, "1/");
    Prefs::SetInt("CarSpawnUpgradeLevel", 2);
    Prefs::SetInt("IncomeUpgradeLevel", 2);
    Start();
    Run(2.5f);
    EXPECT_FALSE(IsTutorialCompleted());
    IntersectionUpgrade::Instance->BuyWithRewarded();
    // One frame has to pass after the purchase before the end of the tutorial is checked.
    Step();
    EXPECT_TRUE(IsTutorialCompleted());
}

}  // namespace
}  // namespace tolltown
