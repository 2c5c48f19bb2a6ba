/*
 * Spends free building tickets on the three buildings of the focused city and checks which of them
 * grow. The fixture starts the game and sorts the buildings by the road level they need, so Levels
 * lists the earliest first.
 */
#include "economy/buildings/shops.h"
#include "economy/city/upgrade_manager.h"
#include "support/game_test.h"
#include "traffic/roads/road_loader.h"

namespace tolltown {
namespace {

using ::testing::ElementsAre;

class BuildingTicketsTest : public GameTest {
protected:
    static constexpr auto TicketsKey = "FreeBuildingTicketAmount";

    BuildingTicketsTest() {
        PrepareVeteran();
        StartGame();
        const Object& layout = *UpgradeManager::Instance->FocusedCity()->Intersections.front();
        for (Object* plot : layout.GetInChildren<RoadLoader>()->ShopsTransforms) {
            _shops.emplace_back(plot->Get<Shops>());
        }
        // A stable sort keeps buildings with equal road levels in plot order.
        std::ranges::stable_sort(_shops, {}, [](const Shops* shop) { return shop->RequiredRoadLevel; });
    }

    static void Spend(int tickets) {
        Prefs::SetInt(TicketsKey, tickets);
        UpgradeManager::Instance->UpgradeOrBuyBuildingsOfCurrentCity();
    }

    std::vector<int> Levels() const {
        std::vector<int> levels;
        for (const Shops* shop : _shops) levels.push_back(shop->GetShopLevel());
        return levels;
    }

private:
    std::vector<Ref<Shops>> _shops;
};

TEST_F(BuildingTicketsTest, GoTwoAtATimeToTheEarliestBuildings) {
    Spend(3);
    Run(2);
    EXPECT_THAT(Levels(), ElementsAre(1, 0, 0));
    Run(5);
    // The first two tickets went to one building and the third to the next.
    EXPECT_THAT(Levels(), ElementsAre(2, 1, 0));
}

TEST_F(BuildingTicketsTest, AreSettledBeforeTheCityIsLeftAndKeptWhenNothingCanGrow) {
    Spend(11);
    // No time passes after Spend, so pending upgrades must be settled here. Three buildings at
    // level 3 use 9 of the 11 tickets.
    UpgradeManager::Instance->ChangeCity(0);
    EXPECT_THAT(Levels(), ElementsAre(3, 3, 3));
    EXPECT_EQ(Prefs::GetInt(TicketsKey), 2);
}

}  // namespace
}  // namespace tolltown
