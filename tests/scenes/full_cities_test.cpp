// The cities under load: at the fast tempo and with every vehicle that they may hold, traffic keeps flowing.
#include <set>

#include "economy/big_map/big_map_map_button.h"
#include "economy/city/upgrade_manager.h"
#include "scenes/world/world.h"
#include "scenes/world/world_plan.h"
#include "support/game_test.h"
#include "traffic/roads/traffic_light.h"
#include "traffic/spawning/car_spawner.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_flow_by_time.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

// Compared with StopTime() of each vehicle still on its way; reaching this value already fails the
// test.
constexpr float LongestStandstill = 45;
constexpr float HalfTrack = 0.6f;  // A vehicle's middle must be this far inside the asphalt's edge.
constexpr int SpareRoom = 5;       // Of a city's limit, which the player cannot fill.
// Cities with fewer drawable roads are capped in StartAt, so this stage stands for the finished
// map.
constexpr int FinalStage = 17;

// StartAt must come before Watch: it fills Unused with the lanes that are open, and Watch strikes
// off those it sees used. The tests read Unused and Journeys afterwards.
class FullCities : public GameTest {
protected:
    /// All four cities with `stage` roads drawn, or with all of theirs, and a mixed fleet as large as they allow.
    void StartAt(int stage) {
        PrepareVeteran();
        std::string drawn;
        int fleet = 0;
        for (const CityPlan& city : WorldPlan::Get().Cities) {
            // One more than the roads drawn, capped by what the city has: stage 17 in a city with
            // 12 drawable roads gives 13. The same number is the index into CarLimits.
            const int level = std::min(stage, city.DrawableRoadCount()) + 1;
            for (const RoadPlan& road : city.Roads) {
                if (road.Stage > stage) continue;
                // A road with id 0 is not saved as drawn, yet its lanes are still expected to
                // carry traffic.
                if (road.Id != 0) drawn += fmt::format("{}/", road.Id);
                for (int lane = 0; lane < road.Lanes; ++lane) Unused.insert(fmt::format("{}Lane{}", road.Name, lane));
            }
            Prefs::SetInt(city.Id + "DrawUpgradeLevel", level);
            Prefs::SetInt(city.Id + "IntersectionUpgradeLevel", level);
            Prefs::SetInt(city.Id + "CityAddedCarAmount", city.CarLimits[level] - SpareRoom);
            fleet += city.CarLimits[level] - SpareRoom;
        }
        // All saved values have to be in place before StartGame, which starts from them.
        Prefs::SetString(SavedKeys::CompletedRoads, drawn);
        StartGame();

        for (const CitySite& site : WorldMap::Instance->Cities) site.City->Owner().Show();
        CarSpawner::Instance->SetTotalMaxCarCountOnBigMap();
        UpgradeManager& owner = *UpgradeManager::Instance;
        std::ranges::fill(owner.CarAmountsByLevel, fleet / 8);
        std::ranges::fill(owner.BusAmountsByLevel, fleet / 16);
        std::ranges::fill(owner.TruckAmountsByLevel, fleet / 16);
        std::ranges::fill(owner.SpecialCarsAmountsByLevel, 1);
        // Corrects level 0 so that five car shares and seven bus and truck shares add up to the
        // fleet, whatever the divisions dropped. For 160 the shares are 20 and 10, the correction
        // is 160 - 100 - 70 = -10, and level 0 keeps 10 cars. The special cars are not counted in.
        owner.CarAmountsByLevel[0] += fleet - 5 * (fleet / 8) - 7 * (fleet / 16);
        SpeedClickManager::Instance->TestAutoClickButton();
    }

    // Advances the game a quarter of a second at a time and inspects all vehicles after each
    // slice. A failed ASSERT leaves this method but not the test that called it, whose later
    // expectations still run.
    void Watch(int seconds) {
        constexpr int LooksPerSecond = 4;
        constexpr int SecondsPerToll = 10;
        std::map<const CarController*, const CityData*> cityOf;
        for (int look = 1; look <= seconds * LooksPerSecond; ++look) {
            Run(1.0f / LooksPerSecond);
            for (const CarController* car : TrafficManager::Instance->Cars) {
                // Stores the present city and yields the one from the look before. A vehicle seen
                // for the first time yields null, and one that has arrived is stored as null, so
                // its next trip is not taken for a journey between cities.
                const CityData* before = std::exchange(cityOf[car], car->CarReached ? nullptr : car->CurrentCity.Get());
                if (car->CarReached) continue;
                ASSERT_LT(car->StopTime(), LongestStandstill) << car->CurrentNode->Owner().Path();
                ASSERT_TRUE(IsOnAsphalt(*car)) << car->Owner().Name << " after " << car->CurrentNode->Owner().Path();
                // The route's name has to match the "<road>Lane<number>" form built in StartAt.
                // Names that are not in the set erase nothing.
                Unused.erase(car->CurrentRoute->Owner().Name);
                Standstill = std::max(Standstill, car->StopTime());
                // A journey counts when the city changes while the vehicle is below ground, under
                // the city that it is now bound for.
                if (before && before != car->CurrentCity && car->Owner().Position().y < -1)
                    ++Journeys[car->CurrentCity];
            }
            // At four looks a second this lets every 40th look through, so tolls must have risen
            // within each ten seconds.
            if (look % (SecondsPerToll * LooksPerSecond) != 0) continue;
            const std::int64_t tolls = TrafficFlowByTime::Instance->TotalPassedCarCount();
            ASSERT_GT(tolls, std::exchange(_tolls, tolls));
        }
        RecordProperty("longest_standstill", fmt::format("{:.1f}", Standstill));
    }

    // Accepts three places: on a road, close behind a tunnel mouth, or in a tunnel and deeper than
    // 2.
    static bool IsOnAsphalt(const CarController& car) {
        const bool inTunnel =
            car.CurrentNode->Owner().Parent()->Name == "Tunnel" || car.CurrentRoute->Owner().Name == "Tunnel";
        const Vec3 place = car.Owner().Position();
        for (const CityPlan& city : WorldPlan::Get().Cities) {
            for (const RoadPlan& road : city.Roads) {
                // The negative margin narrows the road, so a vehicle whose middle is on the very
                // edge is not carried.
                if (road.Carries(place - city.Origin, -HalfTrack)) return true;
            }
            for (const Mouth& mouth : city.Mouths) {
                // The sphere's centre lies one TunnelRun inside the mouth and its radius is the
                // same. With an Inward of length one it spans from the mouth to two runs in.
                if (glm::distance(place - city.Origin, mouth.Position + mouth.Inward * TunnelRun) < TunnelRun)
                    return true;
            }
        }
        return inTunnel && place.y < -2;
    }

    void ExpectTunnelsToCarryTraffic(int seconds) {
        StartAt(FinalStage);
        BigMapMapButton::Instance->MapButtonClick();
        Watch(seconds);
        // Journeys is keyed by destination, so equal sizes mean that each city received at least
        // one vehicle.
        EXPECT_EQ(Journeys.size(), WorldPlan::Get().Cities.size());
    }

    std::set<std::string> Unused;             // Lanes on which no vehicle was seen.
    std::map<const CityData*, int> Journeys;  // Vehicles seen underground, by the city that they were bound for.
    float Standstill = 0;

private:
    std::int64_t _tolls = 0;
};

TEST_F(FullCities, EveryLaneOfTheFinishedMapCarriesTraffic) {
    StartAt(FinalStage);
    Watch(40);
    EXPECT_THAT(Unused, testing::IsEmpty());
    // The map view was not opened here, so no vehicle may change city underground.
    EXPECT_TRUE(Journeys.empty());
}

TEST_F(FullCities, TheMapViewOpensTheTunnelsToEveryCity) {
    ExpectTunnelsToCarryTraffic(30);
}

// A light that leans over a lane stands in the traffic's way; a bus drives through it.
TEST_F(FullCities, TrafficLightsStandBesideTheLanes) {
    constexpr float Step = 0.25f;
    StartAt(FinalStage);
    int lights = 0;
    for (const CitySite& site : WorldMap::Instance->Cities) {
        for (const Ref<TrafficLight>& light : site.City->Owner().GetAllInChildren<TrafficLight>()) {
            ++lights;
            Bounds cover = light->Owner().Get<MeshRenderer>()->WorldBounds();
            const Bounds lamp = light->Lamp->WorldBounds();
            // Adding both corners of the lamp's box widens the cover to hold pole and lamp
            // together.
            cover.Include(lamp.Min);
            cover.Include(lamp.Max);
            // Probes the box from above on a grid: 1 by 0.5 takes 5 times 3 points. Each is tested
            // at height 0 against the roads of all cities, in that city's own coordinates.
            for (float x = cover.Min.x; x <= cover.Max.x; x += Step) {
                for (float z = cover.Min.z; z <= cover.Max.z; z += Step) {
                    for (const CityPlan& city : WorldPlan::Get().Cities) {
                        for (const RoadPlan& road : city.Roads) {
                            ASSERT_FALSE(road.HeightAt(Vec3{x, 0, z} - city.Origin))
                                << road.Name << " under " << light->Owner().Path();
                        }
                    }
                }
            }
        }
    }
    RecordProperty("traffic_lights", lights);
    EXPECT_GT(lights, 12);  // Most ways into a crossing with lights have one; beside another road there is no room.
}

// A suite name of its own lets a test filter pick or skip the ten-minute run.
class LongFullCities : public FullCities {};

TEST_F(LongFullCities, TrafficFlowsThroughTheTunnelsForTenMinutes) {
    ExpectTunnelsToCarryTraffic(600);
}

class LongFullCitiesAt : public FullCities, public testing::WithParamInterface<int> {};

TEST_P(LongFullCitiesAt, TrafficFlowsOnEveryLaneForTenMinutes) {
    StartAt(GetParam());
    Watch(600);
    EXPECT_THAT(Unused, testing::IsEmpty());
}

// Range leaves out its end, hence the + 1: the stages run from 1 to 17.
INSTANTIATE_TEST_SUITE_P(, LongFullCitiesAt, testing::Range(1, FinalStage + 1));

}  // namespace
}  // namespace tolltown
