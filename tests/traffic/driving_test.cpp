// Vehicles on lanes: steering, queuing, junctions, tolls and the tempo.
#include "economy/wallet/money_manager.h"
#include "traffic/roads/intersection_controller.h"
#include "traffic/roads/traffic_light.h"
#include "traffic/speed_click_manager.h"
#include "traffic/test_track.h"
#include "traffic/traffic_flow_by_time.h"
#include "traffic/traffic_manager.h"
#include "traffic/vehicles/car_gave_money.h"

namespace tolltown {
namespace {

using Driving = TestTrack;
using enum CarTypes;

// The toll pays when the vehicle leaves its trigger, not when it enters. The second half follows
// the car round the corner at (0, 20) to the end of its lane.
TEST_F(Driving, AVehicleTurnsACornerPaysAsItLeavesTheTollAndGoesBackToItsPool) {
    const auto lane = Lane({{0, 0}, {0, 20}, {40, 20}});
    Trigger({0, 10}, Layers::RoadSignal, 2).Tag = RoadTags::Toll;
    const Decimal before = MoneyManager::Instance->GetMoneyAmount();
    CarController& car = Start(lane[0], CAR, 1);
    EXPECT_EQ(Fleet().ActiveCarAmountsByLevel[1], 1);

    Run(0.7f);
    EXPECT_EQ(MoneyManager::Instance->GetMoneyAmount(), before) << "the sensor is still inside";
    Run(0.5f);
    EXPECT_EQ(MoneyManager::Instance->GetMoneyAmount(), before + VehicleIncome(CAR, 1));

    Run(3);
    EXPECT_NEAR(PlaceOf(car).y, 20, 2);
    EXPECT_GT(PlaceOf(car).x, 18);
    Run(2);
    EXPECT_FALSE(car.Owner().IsActive());
    // The car is already back in its pool here. A second arrival must not count it out again, or
    // the amount for level 1 would fall to -1.
    car.CarReachedToNode();
    EXPECT_EQ(Fleet().ActiveCarAmountsByLevel[1], 0);
}

// With a base of 100, a level 2 car earns 25 times the base and a level 2 bus 30 times. The third
// value is an amount handed in: 0 leaves the income to kind and level, a car returns its 7
// unchanged, and a printer multiplies 2.5 by the base to get 250.
TEST_F(Driving, IncomeFollowsKindAndLevelAndNeverBeatsTheBestCar) {
    ABBigMap::Instance->Active = false;
    Fleet().IncomeAmountPerCar = 100;
    const std::tuple<CarTypes, int, Decimal, int> cases[] = {
        {CAR, 2, 0, 2500},       {BUS, 2, 0, 3000},      {BUS, 4, 0, 46875},   {TRUCK, 4, 0, 56250},
        {MONEYTRUCK, 0, 0, 110}, {SPECIAL, 3, 0, 10000}, {SPECIAL, 4, 0, 100}, {PRINTER, 5, Decimal(2.5f), 250},
        {CAR, 2, 7, 7}};
    for (const auto& [kind, level, amount, income] : cases) {
        EXPECT_EQ(VehicleIncome(kind, level, amount), income) << VehiclePoolKey(kind, level);
    }
    // A level 2 bus earns 30 times the base, which cannot be held when the base is already the
    // maximum, so the result has to stop at Max.
    Fleet().IncomeAmountPerCar = Decimal::Max();
    EXPECT_EQ(VehicleIncome(BUS, 2), Decimal::Max());
}

// The follower halts about 5 short of the vehicle parked at y = 20 and takes the red glow. Once
// that vehicle is gone it drives past the spot and is green again.
TEST_F(Driving, AQueueGetsAngryAndMovesOnWhenTheVehicleAheadVanishes) {
    const auto lane = Lane({{0, 0}, {0, 20}, {0, 40}, {0, 200}});
    CarController& ahead = Park(lane[1]);
    CarController& car = Start(lane[0]);
    Run(5);
    EXPECT_NEAR(PlaceOf(car).y, 15, 1);
    EXPECT_EQ(car.CarMesh->Look.Glow, car.RedCarMaterial.Glow);

    ahead.CarReachedToNode();
    Run(1.5f);
    EXPECT_GT(PlaceOf(car).y, 25);
    EXPECT_EQ(car.CarMesh->Look.Glow, car.GreenCarMaterial.Glow);
}

TEST_F(Driving, PatienceEndsByModeAndKind) {
    // A car on the big map gives up waiting after about 32 seconds and a bus off it after about
    // 12, while a car off the big map waits for good.
    const std::tuple<bool, CarTypes, float> cases[] = {{true, CAR, 32}, {false, BUS, 12}, {false, CAR, Infinity}};
    for (const auto& [bigMap, kind, patience] : cases) {
        ABBigMap::Instance->Active = bigMap;
        const auto lane = Lane({{0, 0}, {0, 20}, {0, 40}, {0, 900}});
        Park(lane[1]);
        const CarController& car = Start(lane[0], kind);
        // An endless patience cannot be run out, so it is cut to 40 seconds, longer than both
        // finite ones. The 3 seconds after it are enough for a vehicle that has lost patience to
        // pass y = 20.
        Run(std::min(patience, 40.0f));
        EXPECT_LT(PlaceOf(car).y, 17);
        Run(3);
        EXPECT_EQ(PlaceOf(car).y > 20, patience != Infinity);
        // Each case lays its lane at the same place, so vehicles left over from one would block
        // the next.
        TrafficManager::Instance->ClearCars();
    }
}

// The two lanes share the line x = 0 and run against each other, one upwards from -20 and the
// other downwards from 20.
TEST_F(Driving, OfTwoThatBlockEachOtherTheNewerGoesFirst) {
    const CarController& older = Start(Lane({{0, -20}, {0, 40}, {0, 90}})[0]);
    const CarController& newer = Start(Lane({{0, 20}, {0, -40}, {0, -90}})[0]);
    // The newer vehicle is told by its higher id, so the test only means something if the ids
    // follow the order of starting.
    ASSERT_LT(older.Owner().Id(), newer.Owner().Id());
    while (older.CanCarMone()) Step();
    while (!older.CanCarMone()) Step();
    // When the older one may move again, the newer must have driven the 20 from its start to the
    // middle and beyond.
    EXPECT_LT(PlaceOf(newer).y, 0);
    EXPECT_LT(older.StopTime(), 3);
}

TEST_F(Driving, AFullLaneRefusesUntilAVehicleInItLeavesTheRoad) {
    const auto narrow = Lane({{0, 30}, {0, 900}});
    narrow[0]->GetRoute()->CheckForCapasity = true;
    narrow[0]->GetRoute()->Capasity = 2;
    // Lays a short lane at x that leads into the narrow one, starts a vehicle on it and gives it 4
    // seconds to get in or be held. The return type is spelled out because a deduced one would
    // drop the reference.
    const auto feed = [&](float x, CarTypes kind, int level) -> CarController& {
        const auto lane = Lane({{x, 0}, {x, 10}});
        lane[1]->NextNodes = {narrow[0]};
        CarController& car = Start(lane[0], kind, level);
        Run(4);
        return car;
    };
    CarController& first = feed(0, BUS, 2);
    const CarController& second = feed(10, CAR, 0);
    EXPECT_LT(PlaceOf(second).y, 10) << "a large bus takes both places";
    const CarController& large = feed(-10, TRUCK, 3);
    // With the 4 seconds in feed the truck has had 20 seconds to force its way in. The small car,
    // which has waited longer, must still be outside.
    Run(16);
    EXPECT_GT(PlaceOf(large).y, 12) << "a large vehicle pushes in at last";
    EXPECT_LT(PlaceOf(second).y, 10);

    first.CarReachedToNode();
    Run(1);
    EXPECT_GT(PlaceOf(second).y, 12);
}

TEST_F(Driving, ARefusedVehicleThatPicksItsOwnLaneAgainDrivesOnAndSees) {
    const auto closed = Lane({{20, 20}, {40, 20}});
    closed[0]->GetRoute()->CheckForCapasity = true;
    const auto lane = Lane({{0, 0}, {0, 10}, {0, 40}, {0, 60}});
    // A selected node overrides the node's own choice, so the bus is sent to the closed lane first
    // and refused there.
    lane[1]->SelectedNode = closed[0];
    const CarController& bus = Start(lane[0], BUS, 2);
    Park(lane[2]);
    Run(2);
    // With the selection cleared the bus can go on along its own lane. Stopping near 33, about 7
    // short of the vehicle parked at 40, shows that it still notices what stands ahead.
    lane[1]->SelectedNode = nullptr;
    Run(5);
    EXPECT_NEAR(PlaceOf(bus).y, 33, 2);
}

// With room for one, the first car takes the place and the next two are held, while the money
// truck drives in regardless.
TEST_F(Driving, AJunctionHoldsItsSurplusAndFreesThePlacesOfThoseThatVanish) {
    auto& junction = Trigger({0, 40}, Layers::RoadArea, 60).Add<IntersectionController>();
    junction.CheckCapacity = true;
    junction.Capacity = 1;
    std::vector<CarController*> cars;
    for (CarTypes kind : {CAR, CAR, CAR, MONEYTRUCK}) {
        // The lanes lie side by side at x = 0, 6, 12 and 18, so no car waits merely because
        // another stands in front of it.
        const float x = 6 * static_cast<float>(cars.size());
        cars.push_back(&Start(Lane({{x, 7}, {x, 100}, {x, 200}})[0], kind));
        Run(0.5f);
    }
    const auto moving = [&] {
        return std::vector{cars[1]->CanCarMone(), cars[2]->CanCarMone(), cars[3]->CanCarMone()};
    };
    EXPECT_THAT(moving(), testing::ElementsAre(false, false, true));
    // No step runs between this call and the check, so the freed place must pass to the next car
    // within the call itself. The same goes for the car made unstoppable below.
    cars[0]->CarReachedToNode();
    EXPECT_THAT(moving(), testing::ElementsAre(true, false, true));
    cars[1]->MadeCarUnstoppable();
    EXPECT_THAT(moving(), testing::ElementsAre(true, true, true));
}

TEST_F(Driving, ARoadEventHoldsUpAWholeQueue) {
    const auto lane = Lane({{0, 0}, {0, 60}, {0, 90}});
    Trigger({0, 30}, Layers::RoadSignal, 2).Tag = RoadTags::RoadEncounter;
    const CarController& first = Start(lane[0]);
    Run(1);
    const CarController& second = Start(lane[0]);
    // This outlasts the 32 seconds after which a waiting car gives up in
    // PatienceEndsByModeAndKind, so impatience must not carry a vehicle through a road event.
    Run(40);
    EXPECT_LT(PlaceOf(first).y, 29);
    EXPECT_LT(PlaceOf(second).y, PlaceOf(first).y - 3);
}

TEST_F(Driving, ATapHurriesTrafficForAMomentAndAHitchDoesNotThrowItForward) {
    const CarController& car = Start(Lane({{0, 0}, {0, 900}})[0]);
    // Dividing the distance by the car's speed gives seconds of normal driving, so the results
    // compare directly with the time that was run.
    const auto travel = [&](const Action& action) {
        const float before = PlaceOf(car).y;
        action();
        return (PlaceOf(car).y - before) / car.CarSpeed;
    };
    // One long frame of 0.2 seconds moves the car by only about a thirtieth of a second.
    EXPECT_NEAR(travel([&] { Running->Step(0.2f); }), 0.033f, 0.001f);
    Tap({20, 480});
    EXPECT_NEAR(travel([&] { Run(0.5f); }), 0.5f * SpeedClickManager::Instance->FastSpeed, 0.01f);
    Run(SpeedClickManager::Instance->TimerResetSeconds);
    EXPECT_NEAR(travel([&] { Run(0.5f); }), 0.5f, 0.01f);

    SpeedClickManager::Instance->AutoClickBought();
    // The bought speed must last 44 seconds and be over by 46.
    Run(44);
    EXPECT_EQ(SpeedClickManager::Instance->Speed, SpeedClickManager::Instance->FastSpeed);
    Run(2);
    EXPECT_EQ(SpeedClickManager::Instance->Speed, SpeedClickManager::Instance->SlowSpeed);
}

TEST_F(Driving, LightsRotateEvenWhenTheirSecondWasSkipped) {
    TrafficLightSystem group{.GreenLightTime = 2, .WaitThisTime = -1, .LoopCount = 3};
    for (int i = 0; i < 3; ++i) group.TrafficLights.emplace_back(Spawn([](Object&) {}).Add<TrafficLight>());
    // The manager gets a copy of the group, but both lists lead to the same spawned lights, so red
    // can read them through the local one.
    Spawn([&](Object& object) { object.Add<TrafficLightsManager>().TrafficLightSystems = {group}; });
    const auto red = [&] {
        return std::ranges::find(group.TrafficLights, TrafficLight::LightColors::Red, &TrafficLight::LightColor) -
               group.TrafficLights.begin();
    };
    Run(0.5f);
    EXPECT_EQ(red(), 0);
    Run(1);
    // The red light is first at index 0 and, after 1.5 seconds in all, at index 2.
    EXPECT_EQ(red(), 2);
}

TEST_F(Driving, TheFlowDisplayRoundsDown) {
    TrafficFlowByTime& flow = *TrafficFlowByTime::Instance;
    flow.CarPassPerMinute = AddElement(Scene::Root(), "Flow").Add<Text>();
    // The count is shown times ten: 13 gives 130, while 1040 and 1230 are cut to the hundreds,
    // 1000 and 1200. With no car passed, 10 is shown instead of 0.
    for (const auto& [passed, shown] : {std::pair(13, 130), {0, 10}, {104, 1000}, {123, 1200}}) {
        flow.PassedCarCount = passed;
        Run(6);
        EXPECT_EQ(flow.CarPassPerMinute->Get(), fmt::format("{}+ Cars Per Min", shown));
    }
}

}  // namespace
}  // namespace tolltown
