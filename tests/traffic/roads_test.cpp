// The road graph, the spawners on it, and the drawing of roads.
#include <set>

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/boosters/double_gates_controller.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/physics/physics.h"
#include "engine/ui/modal.h"
#include "engine/ui/placement.h"
#include "playtest/screen.h"
#include "printer/main_printer_manager.h"
#include "scenes/world/world.h"
#include "scenes/world/world_plan.h"
#include "traffic/drawing/completed_roads.h"
#include "traffic/drawing/drawable_road.h"
#include "traffic/roads/save_load_splines.h"
#include "traffic/spawning/add_car_spawner_manager.h"
#include "traffic/spawning/car_spawner.h"
#include "traffic/test_track.h"

namespace tolltown {
namespace {

using testing::ElementsAre;
using Roads = TestTrack;

// `at` throws on an index outside the list, so a wrong city number ends the test with an exception
// instead of reading stray memory. The tests count from zero, and City(0) is the one in focus once
// the game starts.
CityData& City(int index) {
    return *WorldMap::Instance->Cities.at(index).City;
}

// Collects the distinct answers of fifty calls, so a choice left to chance shows up as a set with
// several nodes. With two equally likely nodes, one would be missed in about 2 of 2^50 runs. A
// null answer goes into the set like a node, which is how a test can expect that there is no way
// on.
std::set<RouteNode*> PicksOf(const RouteNode& node, bool isMoneyTruck = false, bool isRewardedCar = false) {
    std::set<RouteNode*> picks;
    for (int i = 0; i < 50; ++i) picks.insert(node.GetNextRouteNode(isMoneyTruck, isRewardedCar));
    return picks;
}

// The fork has two ways on, the next node of its lane and the ramp. Conditions are changed one at
// a time and stay in force for the later steps, so the order of the steps matters.
TEST_F(Roads, AForkIsTakenOnlyWhenItIsOpenHasRoomAndTheCarIsNotRented) {
    const auto lane = Lane({{0, 0}, {0, 9}});
    RouteNode* ramp = Lane({{5, 9}})[0];
    RouteNode& fork = *lane[0];
    fork.LaneChangeNodes = {ramp};
    EXPECT_EQ(PicksOf(fork), (std::set{lane[1], ramp}));

    // At a rate of 10 the ramp is the sole answer for an ordinary car. Each later refusal must
    // then come from the condition just added, not from chance.
    fork.LaneChangeRate = 10;
    EXPECT_THAT(PicksOf(fork), ElementsAre(ramp));
    EXPECT_THAT(PicksOf(fork, false, true), ElementsAre(lane[1]));
    ramp->GetRoute()->CheckForCapasity = true;
    EXPECT_THAT(PicksOf(fork), ElementsAre(lane[1]));
    // With a capacity of one the empty ramp has room again, so it is the draw check on the next
    // line that keeps the fork closed.
    ramp->GetRoute()->Capasity = 1;
    fork.CheckForDrawLaneChange = true;
    EXPECT_THAT(PicksOf(fork), ElementsAre(lane[1]));

    // The encounter changes a rate on another node, so the old value must be kept somewhere: 10
    // drops to 5 on selection and is back at 10 on deselection.
    lane[1]->RouteNodesForSetOnEncounter = {fork};
    lane[1]->SelectedAsEncounter();
    EXPECT_EQ(fork.LaneChangeRate, 5);
    lane[1]->DeselectedAsEncounter();
    EXPECT_EQ(fork.LaneChangeRate, 10);
}

TEST_F(Roads, TrafficLeavesForAnotherCityOnlyInTheMapViewAndWhileThatHasRoom) {
    const auto lane = Lane({{0, 0}, {0, 9}, {0, 18}});
    RouteNode* away = Lane({{9, 9}, {18, 9}})[0];
    RouteNode& border = *lane[1];
    border.TunnelStartRoadEndNode = border.ChangeCityChecker = true;
    // The border node now has two successors, lane[2] in its own city and `away` in the other. The
    // picks below tell which of them a car is given.
    border.NextNodes.emplace_back(away);
    away->ConnectedCityData = City(1);
    // Outside the map view the node before the border answers null, not the border itself, so
    // traffic is held back one node earlier.
    EXPECT_THAT(PicksOf(*lane[0]), ElementsAre(nullptr));
    BigMapCamController::Instance->MapViewActive = true;
    EXPECT_THAT(PicksOf(*lane[0]), ElementsAre(&border));

    EXPECT_THAT(PicksOf(border), ElementsAre(lane[2]));
    // Room for one car is enough to turn the pick from lane[2] to `away`. The money truck is asked
    // under the same conditions and still stays in its city.
    City(1).MaxCarAmount = 1;
    EXPECT_THAT(PicksOf(border), ElementsAre(away));
    EXPECT_THAT(PicksOf(border, true), ElementsAre(lane[2]));
    // Hiding the node's object closes the way although the city still has room, so both must hold
    // for a car to leave.
    away->Owner().Hide();
    EXPECT_THAT(PicksOf(border), ElementsAre(lane[2]));
}

// Both lanes have gaps of 12, 4 and 25. The gap of 12 gets two new nodes, the gap of 25 gets three
// and the gap of 4 none, which fits the pairs {2, 10} and {3, 20} read as a node count and the
// least length for it.
TEST_F(Roads, LaneChangesGoIntoEveryLongGap) {
    const auto left = Lane({{0, 0}, {0, 12}, {0, 16}, {0, 41}});
    const auto right = Lane({{3, 0}, {3, 12}, {3, 16}, {3, 41}});
    Object& lane = *left[0]->Owner().Parent();
    LaneChangeCreator{10, 2, {{2, 10}, {3, 20}}}.CreatLaneBetweenRoutes(lane, *right[0]->Owner().Parent());

    std::vector<float> places, leadTo;
    for (const RouteNode* node : lane.GetAllInChildren<RouteNode>()) {
        places.push_back(node->Owner().Position().z);
        for (const RouteNode* other : node->LaneChangeNodes) leadTo.push_back(other->Owner().Position().z);
    }
    // New nodes stand 2 apart around the middle of the gap: 6 is the middle of 0 to 12 and 8
    // follows it, while 28.5 is the middle of 16 to 41 with one node on either side. The order is
    // checked too, so new nodes must be put among the children where they belong on the route, not
    // at the end.
    EXPECT_THAT(places, ElementsAre(0, 6, 8, 12, 16, 26.5f, 28.5f, 30.5f, 41));
    // Three targets fit a change that leads one step ahead: 6 to 8, 26.5 to 28.5 and 28.5 to 30.5.
    // The last new node of a gap has no node further on to lead to.
    EXPECT_THAT(leadTo, ElementsAre(8, 28.5f, 30.5f));
}

TEST_F(Roads, AStartAreaIsAddedOnceAndIsFreedByAllThatVanishInIt) {
    RouteNode& node = *Lane({{0, 0}, {0, 50}})[0];
    node.CanSpawnCarForAddCar = true;
    // Hiding and showing makes the object active anew, and two rounds would leave two children if
    // the start area were added at each activation.
    for (int i = 0; i < 2; ++i) {
        node.Owner().Hide();
        node.Owner().Show();
        Run(0.5f);
    }
    EXPECT_EQ(node.Owner().ChildCount(), 1);

    CarController& first = Park(&node);
    CarController& second = Park(&node);
    Run(0.1f);
    // One of the two cars is gone after this, and the node must still count as taken because of
    // the other. A plain flag cleared by whichever car goes first would fail the next check.
    second.CarReachedToNode();
    EXPECT_FALSE(node.IsFreeToSpawn());
    first.IsMerging = false;
    Run(1);
    EXPECT_TRUE(node.IsFreeToSpawn());
}

TEST_F(Roads, StrippedSplinesComeBackAtTheStart) {
    const SplineChannel road = SplineChannel::Ribbon(-2, 2, 0, Colors::Black);
    const SplineChannel mark = SplineChannel::Ribbon(-0.1f, 0.1f, 0, Colors::White);
    // The object is filled, saved and stripped inside the callback, so what is checked afterwards
    // can come from nowhere but the stored data.
    Object& object = Spawn([&](Object& saved) {
        auto& surface = saved.Add<SplineMesh>();
        surface.Path = saved.Add<Spline>();
        surface.Path->SetCurve({SplineKind::Linear, std::vector<Vec3>{{0, 0, 0}, {0, 0, 9}}});
        // The profile of the second channel is left out of the table below, so no enum value can
        // stand for it when the channels are saved.
        surface.SetChannels({mark, SplineChannel::Ribbon(0, 1, 0, Colors::Red)});
        saved.Add<MeshCollider>();

        auto& store = saved.Add<SaveLoadSplines>();
        store.MeshAndEnums = {{road.Profile, SplineChannelMeshes::Road0},
                              {mark.Profile, SplineChannelMeshes::DottedMark}};
        // Both saves must come before both strips. Turned round, the store would keep a single
        // point and null meshes, and the length of 9 would be lost.
        store.SaveSplineAndPoints(saved);
        store.SaveSplineMeshes(saved);
        store.SetSplinesToOnePoint();
        store.SetSplineMeshesToNull();
    });
    EXPECT_EQ(object.Get<Spline>()->PointCount(), 1);
    Step(2);
    EXPECT_FLOAT_EQ(object.Get<Spline>()->Length(), 9);
    EXPECT_EQ(object.Get<SplineMesh>()->Channels()[0].Profile, mark.Profile);
    EXPECT_EQ(object.Get<SplineMesh>()->Channels()[1].Profile, road.Profile) << "an unknown one becomes a plain road";
    // The collider was added without a shape, so a shape here shows that the restored surface was
    // handed on to it.
    EXPECT_TRUE(object.Get<MeshCollider>()->Shape);
}

// The test framework builds a new fixture for each test, so the veteran's progress is prepared
// anew each time. It is there before the test body runs, which lets a test overwrite saved values
// before it calls StartGame.
class Town : public GameTest {
protected:
    Town() { PrepareVeteran(); }

    static UpgradeManager& Fleet() { return *UpgradeManager::Instance; }
    // The name is that of a child of the city's "Drawable" object, as in "Road3". It must exist,
    // since the result of the search is used at once.
    static DrawableRoad& Road(int city, const std::string& name) {
        return *City(city).Owner().Find("Drawable/" + name)->Get<DrawableRoad>();
    }

    /// Drags from one end, by control points.
    static void Draw(DrawableRoad& road, float share = 1, bool fromFarEnd = false) {
        // `fromFarEnd` changes just the point where the road is taken hold of. The moves below run
        // from the start of the course up to `share` in either case, so from the far end the first
        // move already reaches across the whole course.
        road.OnRoadSelected(road.Course->Evaluate(fromFarEnd).Position);
        // A hundred small steps stand for a moving finger. With a share of 0.5 the last point is
        // the middle of the course, which is not enough to complete a road.
        for (int i = 0; i <= 100; ++i)
            road.OnMouseMovedOnRoad(road.Course->Evaluate(share * static_cast<float>(i) / 100).Position);
        road.OnRoadDeselected();
    }
};

TEST_F(Town, TheSpawnerStartsWhatIsOwnedLowestCarFirstUpToOneOverTheLimit) {
    StartGame();
    // Forty cars of the third level are far more than the limit of 7 lets in, so the number on the
    // road is set by the limit and not by what is owned. Both cars of the lowest level must be
    // among them.
    Fleet().CarAmountsByLevel = {2, 0, 40, 0, 0};
    Fleet().BusAmountsByLevel = {0, 1, 0};
    City(0).MaxCarAmount = 7;
    Run(9);
    // Eight cars at a limit of 7: the count may pass the limit by one before the spawner stops.
    EXPECT_EQ(City(0).MyCars.size(), 8);
    EXPECT_EQ(Fleet().ActiveCarAmountsByLevel[0], 2);

    // Keeps the five levels and sets each to zero, so cars on the road are no longer owned. Within
    // twenty seconds they are gone and not replaced, while the bus, still owned, keeps running.
    Fleet().CarAmountsByLevel.assign(5, 0);
    Run(20);
    EXPECT_THAT(Fleet().ActiveCarAmountsByLevel, testing::Each(0));
    EXPECT_THAT(Fleet().ActiveBusAmountsByLevel, ElementsAre(0, 1, 0));
}

TEST_F(Town, BoughtVehiclesDropOntoFreeNodesOfTheFocusedCity) {
    // The ordinary spawner is switched off, so each truck counted below came through the door.
    StartGame([] { CarSpawner::Instance->SetEnabled(false); });
    AddCarSpawnerManager& door = *AddCarSpawnerManager::Instance;
    const int nodes = static_cast<int>(door.Spawner.size());
    // The first argument is the amount and the second the level: none of level 1, one of level 2
    // and then 99 of level 3.
    door.Spawn(0, 1, CarTypes::TRUCK);
    door.Spawn(1, 2, CarTypes::TRUCK);
    // Long enough for the first truck to take its node and too short for it to leave. The 99 then
    // find one node fewer, so `nodes - 1` of them start and the rest are dropped.
    Run(0.05f);
    door.Spawn(99, 3, CarTypes::TRUCK);
    EXPECT_THAT(Fleet().ActiveTruckAmountsByLevel, ElementsAre(0, 0, 1, nodes - 1));

    // Gives the trucks time to clear their nodes, so that the zero below is due to the change of
    // focus and not to a lack of free nodes.
    Run(4);
    BigMapCamController::Instance->LastSelectedCity = City(1);
    door.Spawn(1, 0, CarTypes::TRUCK);
    EXPECT_EQ(Fleet().ActiveTruckAmountsByLevel[0], 0);
}

TEST_F(Town, ARoadIsDrawnFromEitherEndAndCreditedToItsOwnCity) {
    StartGame();
    City(1).Owner().Show();
    IntersectionUpgrade::Instance->BuyWithRewarded();
    Run(1);
    // Half a course must not count: the list still holds just the two roads that the veteran has
    // drawn.
    Draw(Road(1, "Road18"), 0.5f);
    EXPECT_EQ(CompletedRoads::Count(), 2);

    // The focus is on another city than the road's. Were the road credited to the city in focus,
    // City(0) would rise to 4 and City(1) would stay at 1.
    ASSERT_EQ(BigMapCamController::Instance->LastSelectedCity, &City(0));
    Draw(Road(1, "Road18"), 0.7f, true);
    Step();
    // Ids are kept in the order of drawing, each followed by a slash. The draw level is one more
    // than the city's drawn roads: 1 and 2 give City(0) level 3, and 18 gives City(1) level 2,
    // which shows the intersection at index 1.
    EXPECT_EQ(Prefs::GetString(SavedKeys::CompletedRoads), "1/2/18/");
    EXPECT_EQ(City(0).DrawLevel(), 3);
    EXPECT_EQ(City(1).DrawLevel(), 2);
    EXPECT_TRUE(City(1).Intersections[1]->IsActive());
    EXPECT_FALSE(Road(0, "Road3").Preview->IsActive()) << "one purchase pays for one road";
}

TEST_F(Town, EveryRoadCanBeGrabbedAnywhereOnTheMarkersAtItsEnds) {
    StartGame();
    for (const CitySite& site : WorldMap::Instance->Cities) {
        site.City->Owner().Show();
        for (DrawableRoad* road : site.City->Owner().GetAllInChildren<DrawableRoad>()) {
            if (!road->Owner().IsActive()) continue;
            Collider& grip = *road->Owner().Get<MeshCollider>();
            // The grip is on just while its own road is measured. Left on, it could answer the ray
            // meant for a road that comes later.
            grip.SetEnabled(true);
            // The sign points away from the road: 3 units behind the start and 3 units beyond the
            // end. The ray then falls from 50 units above that point, so the grip must reach past
            // the course itself.
            for (const auto& [end, outward] : {std::pair(0.0, -3.0f), std::pair(1.0, 3.0f)}) {
                const SplineSample marker = road->Course->Evaluate(end);
                const Ray finger{marker.Position + marker.Forward * outward + AxisY * 50.0f, -AxisY};
                EXPECT_TRUE(Physics::Raycast(finger, Infinity, MaskOf(Layers::DrawableRoad))) << road->Owner().Name;
            }
            grip.SetEnabled(false);
        }
    }
}

TEST_F(Town, InSingleCityModeADrawnRoadCanStartTheTrafficAnew) {
    StartGame();
    Run(3);
    // Without traffic to begin with, the zero after the drawing would prove nothing.
    ASSERT_GT(Fleet().ActiveCarAmountsByLevel[0], 0);
    ABBigMap::Instance->Active = false;
    // Tells the upgrade that a road is still to be drawn, and the step lets it take that up before
    // the road is used.
    IntersectionUpgrade::Instance->HasRoadDrawed = false;
    Step();
    Road(0, "Road3").ShouldResetTraffic = true;
    Draw(Road(0, "Road3"));
    // No step lies between the drawing and this check, so the traffic must be cleared within the
    // drawing calls themselves.
    EXPECT_EQ(Fleet().ActiveCarAmountsByLevel[0], 0);
    EXPECT_EQ(IntersectionUpgrade::Instance->GetLevel(), 4);
    // Level 4 belongs to the intersection at index 3. The one before it must go, or two layouts
    // would lie on each other.
    EXPECT_FALSE(Fleet().Intersections[2]->IsActive());
    EXPECT_TRUE(Fleet().Intersections[3]->IsActive());
}

TEST_F(Town, AWindowThatComesWhileARoadWaitsToBeDrawnWaitsUntilItIsDrawnAndTheFingerRests) {
    StartGame();
    Run(1.5f);
    for (Object* button : Screen::Find("Close")) button->Get<Button>()->Clicked.Fire();  // The welcome windows.
    IntersectionUpgrade::Instance->BuyWithRewarded();
    Run(1);
    DrawableRoad& road = Road(0, "Road3");
    ASSERT_TRUE(road.Preview->IsActiveInScene());
    // Takes a point of the course from the road's own space into the world and on to the screen.
    // `value` throws when there is no such pixel, so a view that misses the road ends the test.
    const auto pixel = [&](double percent) {
        return Screen::Project(road.Owner(), road.Owner().ToWorld(road.Course->Evaluate(percent).Position)).value();
    };
    Object& offer = *MainPrinterManager::Instance->PrinterOfferPanel;
    offer.Show();
    Run(2);
    EXPECT_FALSE(Screen::IsShown(offer)) << "it would lie over the road's course";
    Press(pixel(0.01));
    // Sixty moves lead from 1% to 99% of the course, with step 30 at 50%. The window is looked for
    // after each of them, since a single frame over the road would already spoil the drawing.
    for (int step = 1; step <= 60; ++step) {
        MovePointer(pixel(0.01 + 0.98 * step / 60));
        ASSERT_FALSE(Screen::IsShown(offer)) << step;
    }
    Release();
    EXPECT_TRUE(road.HasCompleted());
    // The two runs lie on either side of the rest time: 0.8 of it is too short, and 1.2 in all is
    // enough.
    Run(Modal::RestSeconds * 0.8f);
    EXPECT_FALSE(Screen::IsShown(offer));
    Run(Modal::RestSeconds * 0.4f);
    EXPECT_TRUE(Screen::IsShown(offer));
}

// However long it has waited, it never comes over the road; once the road is drawn it comes just after the release.
TEST_F(Town, AWindowThatHasWaitedItsLongestForARoadToBeDrawnComesJustAfterTheDrawing) {
    StartGame();
    Run(1.5f);
    for (Object* button : Screen::Find("Close")) button->Get<Button>()->Clicked.Fire();  // The welcome windows.
    IntersectionUpgrade::Instance->BuyWithRewarded();
    Run(1);
    Object& offer = *MainPrinterManager::Instance->PrinterOfferPanel;
    offer.Show();
    // One second past the longest wait, so a window that gives up waiting at that limit would be
    // seen here.
    Run(static_cast<float>(Modal::MostWaitSeconds) + 1);
    EXPECT_FALSE(Screen::IsShown(offer)) << "it would lie over the road's course";
    Draw(Road(0, "Road3"));
    ASSERT_TRUE(Road(0, "Road3").HasCompleted());
    // Two frames instead of a full rest: after so long a wait, the window no longer needs the
    // finger to lie still.
    Step(2);
    EXPECT_TRUE(Screen::IsShown(offer));
}

TEST_F(Town, EveryRoadStartsAndEndsClearOfTheColumnsSeenFromItsDrawingView) {
    constexpr float Gap = 4;  // Pixels, as a play script's `apart`.
    // A marker may be measured at the smallest point of its pulse, 0.9, and later grow to 1.1. One
    // seen 90 pixels wide can become 110, so sizes are scaled by the ratio of the two.
    constexpr float PulseGrowth = 1.1f / 0.9f;
    Prefs::SetString(SavedKeys::CompletedRoads, "");  // A drawn road puts its markers away for good.
    StartGame();
    Run(1);
    Camera& camera = *Camera::Main();
    IntersectionUpgrade::Instance->WaitingForDrawRoad->Show();  // As while a road waits.
    Step();
    std::vector<Rect> hud;
    for (const char* part : {"WaitingForDrawRoad/Text", "LeftColumn", "RightColumn", "TopBar"}) {
        const std::vector<Rect> rects = Screen::DrawnRects(part);
        // An empty list would let the overlap check pass without comparing anything.
        ASSERT_FALSE(rects.empty()) << part;
        hud.insert(hud.end(), rects.begin(), rects.end());
    }
    int roads = 0;
    for (const CitySite& site : WorldMap::Instance->Cities) {
        site.City->Owner().Show();
        for (DrawableRoad* road : site.City->Owner().GetAllInChildren<DrawableRoad>()) {
            Tweens::Kill(camera.Owner());  // No flight takes the camera elsewhere.
            camera.Owner().SetPosition(road->DrawCam->Position()).SetRotation(road->DrawCam->Rotation());
            road->Owner().Show();
            road->DrawStartEnd->Show();
            // The camera, the road and its markers were just changed, and the rectangles below are
            // those of what has been drawn since.
            Step();
            for (const Object& marker : road->DrawStartEnd->Children()) {
                const std::string name = road->Owner().Name + "/Markers/" + marker.Name;
                const std::vector<Rect> rects = Screen::DrawnRects(name);
                EXPECT_FALSE(rects.empty()) << name;
                for (const Rect& drawn : rects) {
                    // As large as its pulse makes it, whatever the moment.
                    const Vec2 half = drawn.Size() * (PulseGrowth / 2) + Gap;
                    const Rect grown{drawn.Center() - half, drawn.Center() + half};
                    EXPECT_TRUE(std::ranges::none_of(hud, [&](const Rect& part) { return grown.Overlaps(part); }))
                        << name << " at " << drawn.Center().x << "," << drawn.Center().y;
                }
            }
            // Puts this road away again, so its markers are not on the screen with those of the
            // next one.
            road->Owner().Hide();
            ++roads;
        }
    }
    // Guards the loops themselves: a city or road left out would otherwise pass unseen.
    EXPECT_EQ(roads, 54);
}

TEST_F(Town, NoExtraGateStandsOnTheMarkersOfARoadToBeDrawn) {
    Prefs::SetString(SavedKeys::CompletedRoads, "");  // A drawn road puts its markers away for good.
    StartGame();
    Run(1);
    Camera& camera = *Camera::Main();
    int roads = 0;
    for (int city = 0; city < std::ssize(WorldMap::Instance->Cities); ++city) {
        const CitySite& site = WorldMap::Instance->Cities[city];
        site.City->Owner().Show();
        for (const RoadPlan& plan : WorldPlan::Get().Cities[city].Roads) {
            // A plan with id 0 is passed over before the lookup, which needs a drawable road of
            // that name.
            if (plan.Id == 0) continue;
            DrawableRoad& road = Road(city, plan.Name);
            Tweens::Kill(camera.Owner());
            camera.Owner().SetPosition(road.DrawCam->Position()).SetRotation(road.DrawCam->Rotation());
            road.Owner().Show();
            road.DrawStartEnd->Show();
            Step();
            std::vector<Rect> gates;  // Those of the stage in which it waits, all that videos may win.
            // A road waits during the stage before its own, so a road of stage 3 is compared with
            // the gates at index 2. A stage may have no set of extra gates, and the list then
            // stays empty.
            if (const Object* set = site.ExtraGates.at(plan.Stage - 1)) {
                for (const Object& gate : set->Children()) {
                    if (const std::optional<Rect> drawn = Ui::DrawnArea(gate)) gates.push_back(*drawn);
                }
            }
            for (const Object& marker : road.DrawStartEnd->Children()) {
                const std::optional<Rect> drawn = Ui::DrawnArea(marker);
                if (!drawn) continue;
                EXPECT_TRUE(std::ranges::none_of(gates, [&](const Rect& gate) { return gate.Overlaps(*drawn); }))
                    << plan.Name << "/Markers/" << marker.Name;
            }
            road.Owner().Hide();
            ++roads;
        }
    }
    EXPECT_EQ(roads, 54);
}

// For stages that are known to have a set: `at` guards the index, but the entry itself must not be
// null.
const Object& ExtraGatesAt(const CitySite& site, int stage) {
    return *site.ExtraGates.at(stage);
}

/// A gate as a test looks at it: "Road1/TollGate1" for the first toll of a road, "Road1/SecondGate1" for its second
/// gate, "ExtraGate1" for the first extra gate.
struct SeenGate {
    const Object* Gate;
    std::string Name;
    // False for second gates and extra gates alike. Two tolls are not compared with each other, so
    // this decides which pairs count.
    bool IsToll;
};

/// Shows every gate that a city may show at a stage, the second gates and all extra gates that videos may win, and
/// hands them to `look` from the stage's view, once `step` has drawn it.
template <typename Step, typename Look>
int LookAtEveryGateOfEveryView(const std::vector<glm::ivec2>& sizes, Step step, Look look) {
    Camera& camera = *Camera::Main();
    int views = 0;
    for (const glm::ivec2& size : sizes) {
        Device::SetScreenSize(size);
        for (int city = 0; city < std::ssize(WorldMap::Instance->Cities); ++city) {
            const CitySite& site = WorldMap::Instance->Cities[city];
            const CityPlan& plan = WorldPlan::Get().Cities[city];
            site.City->Owner().Show();
            std::vector<std::pair<SeenGate, int>> tolls;  // With the stage of their road.
            // `i` starts anew with each road, while `k` runs on through the whole city because the
            // site keeps its tolls in one flat list. If the first road has two tolls and the
            // second has one, they are found at 0, 1 and 2. Both lists must therefore be in the
            // same order.
            for (std::size_t k = 0; const RoadPlan& road : plan.Roads) {
                for (std::size_t i = 0; i < road.Tolls.size(); ++i, ++k) {
                    site.Tolls.at(k).SecondGate->Show();
                    tolls.push_back(
                        {{site.Tolls[k].Gate, fmt::format("{}/TollGate{}", road.Name, i + 1), true}, road.Stage});
                    tolls.push_back(
                        {{site.Tolls[k].SecondGate, fmt::format("{}/SecondGate{}", road.Name, i + 1), false},
                         road.Stage});
                }
            }
            const Object& anchors = *site.City->Owner().Find("Views");
            // The children of "Views" are indexed by stage, and the stages before the city's first
            // road are passed over.
            for (int stage = plan.Roads.front().Stage; stage < anchors.ChildCount(); ++stage) {
                const Object& view = anchors.Child(stage);
                Tweens::Kill(camera.Owner());
                camera.Owner().SetPosition(view.Position()).SetRotation(view.Rotation());
                step();
                std::vector<SeenGate> gates;
                for (const auto& [gate, from] : tolls) {
                    // The road of this toll comes at a later stage, so the toll cannot be seen
                    // yet.
                    if (from > stage) continue;
                    gate.Gate->Parent()->Show();  // As the drawing of its road does.
                    gates.push_back(gate);
                }
                for (int i = 0; Object & gate : ExtraGatesAt(site, stage).Children()) {
                    gate.Show();
                    gates.push_back({&gate, fmt::format("ExtraGate{}", ++i), false});
                }
                look(city, fmt::format("city {} at {}x{}, stage {}", city, size.x, size.y, stage), gates);
                ++views;
            }
        }
    }
    return views;
}

/// The pixels that the triangles of an object's meshes cover, as the main camera sees them, over the rectangle around
/// them.
class Coverage {
public:
    // Works in two passes: first the triangles are gathered in screen pixels, then the rectangle
    // around them is filled, since its size must be known before the grid is made. An object that
    // draws nothing leaves the size at zero, and then it touches nothing.
    explicit Coverage(const Object& object) {
        const Camera& camera = *Camera::Main();
        std::vector<std::array<Vec2, 3>> triangles;
        // A lambda cannot name itself, so it is passed along as `self`. An inactive part ends the
        // descent together with its children, while a part whose renderer is off loses just its
        // own mesh.
        const auto include = [&](const auto& self, const Object& part) -> void {
            if (!part.IsActive()) return;
            if (const auto* renderer = part.Get<MeshRenderer>(); renderer && renderer->Enabled() && renderer->Shape) {
                const Mesh& mesh = *renderer->Shape;
                for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
                    std::array<Vec2, 3>& corners = triangles.emplace_back();
                    for (int k = 0; k < 3; ++k) {
                        const Vec3 corner = part.ToWorld(mesh.Vertices[mesh.Indices[i + k]].Position);
                        corners[k] = Vec2(camera.WorldToScreen(corner));
                    }
                }
            }
            for (const Object& child : part.Children()) self(self, child);
        };
        include(include, object);
        // Starts inside out, so the first corner becomes both the minimum and the maximum.
        Rect around{Vec2(Infinity), Vec2(-Infinity)};
        for (const auto& corners : triangles) {
            for (Vec2 corner : corners) around = {glm::min(around.Min, corner), glm::max(around.Max, corner)};
        }
        // Must come before the rounding below, because without triangles the bounds are still
        // infinite and have no integer value.
        if (triangles.empty()) return;
        _from = glm::ivec2(glm::floor(around.Min));
        // One more than the difference, so that the last pixel has a place too: from 10.2 to 12.5
        // the grid starts at 10 and has 13 - 10 + 1 = 4 columns, 10 to 13.
        _size = glm::ivec2(glm::ceil(around.Max)) - _from + 1;
        _pixels.assign(static_cast<std::size_t>(_size.x * _size.y), false);
        for (const auto& [a, b, c] : triangles) {
            // Positive on one side of the line, negative on the other and zero on it. For corners
            // (0,0), (4,0) and (0,4), the pixel center (1.5, 0.5) gives 2, 8 and 6, and the equal
            // signs put it inside.
            const auto edge = [](Vec2 from, Vec2 to, Vec2 point) {
                return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
            };
            const glm::ivec2 low = glm::ivec2(glm::floor(glm::min(a, glm::min(b, c)))) - _from;
            const glm::ivec2 high = glm::ivec2(glm::ceil(glm::max(a, glm::max(b, c)))) - _from;
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) {
                    const Vec2 center = Vec2(_from + glm::ivec2(x, y)) + 0.5f;
                    const float ab = edge(a, b, center), bc = edge(b, c, center), ca = edge(c, a, center);
                    // Both signs are accepted because a triangle seen from behind has its corners
                    // in the opposite order. A center right on an edge counts as inside.
                    if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) Set({x, y});
                }
            }
        }
    }

    /// Pixels that both cover, or that lie next to each other.
    int Touching(const Coverage& other) const {
        int touching = 0;
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                if (!At({x, y})) continue;
                // Each grid has its own corner, so the pixel is taken to the screen and from there
                // into the other's grid. It may land outside, which `At` answers with false.
                const glm::ivec2 there = _from + glm::ivec2(x, y) - other._from;
                bool near = false;
                // Looks at the pixel itself and its eight neighbours and stops at the first hit,
                // so each pixel adds at most one.
                for (int dy = -1; dy <= 1 && !near; ++dy) {
                    for (int dx = -1; dx <= 1 && !near; ++dx) near = other.At(there + glm::ivec2(dx, dy));
                }
                touching += near;
            }
        }
        return touching;
    }

private:
    bool At(glm::ivec2 pixel) const {
        return pixel.x >= 0 && pixel.y >= 0 && pixel.x < _size.x && pixel.y < _size.y &&
               _pixels[static_cast<std::size_t>(pixel.y * _size.x + pixel.x)];
    }
    void Set(glm::ivec2 pixel) {
        if (pixel.x >= 0 && pixel.y >= 0 && pixel.x < _size.x && pixel.y < _size.y)
            _pixels[static_cast<std::size_t>(pixel.y * _size.x + pixel.x)] = true;
    }

    // The screen pixel at the lowest x and y of the grid. The cells are stored row by row from
    // there.
    glm::ivec2 _from{};
    glm::ivec2 _size{};
    std::vector<bool> _pixels;
};

// What a player sees of a gate is what its arch draws: through the arch of one, the next may show, but no extra or
// second gate is drawn over another gate, nor next to it. Toll gates stand where the city's file puts them; one that
// turns into its second gate draws only that.
TEST_F(Town, NoExtraOrSecondGateIsDrawnOnAnotherGateInAnyViewOfItsCity) {
    StartGame();
    Run(1);
    int gateViews = 0;
    const int views = LookAtEveryGateOfEveryView(
        {{540, 960}, {360, 800}, {1280, 720}}, [&] { Step(); },
        [&](int, const std::string& where, const std::vector<SeenGate>& gates) {
            std::vector<Coverage> drawn;
            // The coverage of a gate is worked out once for the view and then used in all its
            // pairs.
            for (const SeenGate& gate : gates) drawn.emplace_back(*gate.Gate);
            for (std::size_t i = 0; i < gates.size(); ++i) {
                for (std::size_t k = i + 1; k < gates.size(); ++k) {
                    const SeenGate& one = gates[i];
                    const SeenGate& other = gates[k];
                    if (one.IsToll && other.IsToll) continue;
                    EXPECT_EQ(drawn[i].Touching(drawn[k]), 0) << where << ": " << one.Name << " and " << other.Name;
                }
            }
            gateViews += static_cast<int>(gates.size());
        });
    EXPECT_EQ(views, 3 * (54 + 3));
    // More than four gates a view on average, so the silence of the pair check does not come from
    // empty lists.
    EXPECT_GT(gateViews, views * 4);
}

// Where a road leaves no room to show a second gate apart from its toll, the toll turns into it while the boost runs,
// and back when it ends: the arch gives way, the trigger that takes the toll stays.
TEST_F(Town, ATollWithNoRoomForItsSecondGateTurnsIntoItWhileTheBoostRuns) {
    StartGame();
    Run(1);
    std::vector<const TollSite*> inPlace;
    for (const TollSite& toll : WorldMap::Instance->Cities.front().Tolls) {
        // A second gate at the very position of its toll marks the tolls that are to turn into it.
        if (toll.SecondGate->Position() == toll.Gate->Position()) inPlace.push_back(&toll);
    }
    ASSERT_EQ(inPlace.size(), 5u);  // The first toll on each of the first two roads, and three on later ones.
    std::erase_if(inPlace, [](const TollSite* toll) { return !toll->Gate->IsActiveInScene(); });
    ASSERT_EQ(inPlace.size(), 2u);  // Those on the first two roads, the only ones there at the start.
    // The arch is the renderer alone. It can be off while the gate's object stays active, and the
    // checks below rely on that difference.
    const auto arch = [](const TollSite& toll) { return toll.Gate->Get<MeshRenderer>()->Enabled(); };
    DoubleGatesController::Instance->ActivateDoubleGates();
    Run(1);
    for (const TollSite* toll : inPlace) {
        EXPECT_TRUE(toll->SecondGate->IsActive());
        EXPECT_FALSE(arch(*toll));
        EXPECT_TRUE(toll->Gate->IsActive());
    }
    DoubleGatesController::Instance->DisableDoubleGates();
    Run(1);
    for (const TollSite* toll : inPlace) {
        EXPECT_FALSE(toll->SecondGate->IsActive());
        EXPECT_TRUE(arch(*toll));
    }
}

TEST_F(Town, EveryExtraGateIsSeenClearOfTheTopAndBottomBarsInEachViewOfItsCity) {
    constexpr float GapUnits = 2;  // As a play script's `apart` keeps at the design size.
    StartGame();
    Run(1);
    // The bars are measured anew in each view, because their rectangles change with the screen
    // size.
    const auto band = [](std::string_view bar) { return Screen::Find(bar).at(0)->Get<UiRect>()->ScreenRect(); };
    const int views = LookAtEveryGateOfEveryView(
        {{540, 960}, {360, 800}, {1280, 720}}, [&] { Step(); },
        [&](int, const std::string& where, const std::vector<SeenGate>& gates) {
            const Vec2 screen(Device::ScreenSize());
            // From the window's edge to the far side of each bar, across the whole window.
            const float gap = GapUnits * Ui::ScreenScale();
            // Screen y runs upwards, so the top band reaches from the lower edge of its bar to the
            // window's upper edge, and the bottom band from zero to the upper edge of its bar.
            const Rect top{{0, band("TopBar").Min.y - gap}, screen};
            const Rect bottom{{}, {screen.x, band("BottomBar").Max.y + gap}};
            const Rect window{Vec2(gap), screen - gap};
            for (const SeenGate& gate : gates) {
                if (!gate.Name.starts_with("Extra")) continue;
                const std::optional<Rect> drawn = Ui::DrawnArea(*gate.Gate);
                // The first test must stay first, since the others read the rectangle. A gate that
                // is not drawn fails here and is reported as "nowhere".
                const bool seen = drawn && window.Contains(drawn->Min) && window.Contains(drawn->Max) &&
                                  !drawn->Overlaps(top) && !drawn->Overlaps(bottom);
                EXPECT_TRUE(seen) << where << ": " << gate.Name << " drawn from "
                                  << (drawn ? fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", drawn->Min.x, drawn->Min.y,
                                                          drawn->Max.x, drawn->Max.y)
                                            : std::string("nowhere"));
            }
        });
    EXPECT_EQ(views, 3 * (54 + 3));
}

TEST_F(Town, ARoadDrawnInOneStateIsDrawnAgainInTheNext) {
    // The "x" and the empty part are no road ids. They must be passed over without losing the 1
    // and the 2 around them.
    Prefs::SetString(SavedKeys::CompletedRoads, "x/1//2");
    StartGame();
    EXPECT_TRUE(Road(0, "Road2").HasCompleted());

    Fleet().ChangeCity(1);
    IntersectionUpgrade::Instance->BuyWithRewarded();
    Run(1);
    // Road1 and Road2 were both drawn in the earlier state, yet it is Road2 that now waits:
    // neither the first road nor the next undrawn one.
    EXPECT_FALSE(Road(0, "Road1").Preview->IsActiveInScene());
    EXPECT_FALSE(Road(0, "Road3").Preview->IsActiveInScene());
    ASSERT_TRUE(Road(0, "Road2").Preview->IsActiveInScene());
    Draw(Road(0, "Road2"));
    // In the state numbered 1 the road is saved as 1 * 100000 + 2, apart from the plain 2 of the
    // state before. Index 2 puts it right after 1 and 2, so the unreadable parts took no place in
    // the list.
    EXPECT_EQ(CompletedRoads::IndexOf(100002), 2);
}

}  // namespace
}  // namespace tolltown
