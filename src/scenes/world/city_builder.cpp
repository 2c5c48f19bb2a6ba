/*
 * Builds one city from its plan: data and plots first, then lanes with their gates and junctions,
 * then one layout for each stage of drawing, and last the roads to draw. The lanes are built once
 * and shared; a layout only lists the stage roots that it shows and adds its own spawners, whose
 * nodes lead into those lanes. CitySite carries the results from step to step, so the steps depend
 * on their order.
 */
#include "scenes/world/city_builder.h"

#include "art/models/buildings.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "scenes/world/drawable_roads.h"
#include "scenes/world/roadside.h"
#include "scenes/world/scenery.h"
#include "shell/layers.h"
#include "traffic/roads/city_data_loader.h"
#include "traffic/roads/road_loader.h"
#include "traffic/roads/route_authoring.h"
#include "traffic/spawning/car_spawn_controller.h"

namespace tolltown {
namespace {

constexpr Vec3 SelectAreaSize{170, 1, 130};
constexpr float DropBeforeToll = 16;  // A bought vehicle has landed by the time that it pays.
constexpr float DropSpacing = 11;
constexpr int DropsPerToll = 2;
constexpr int MostDrops = 6;

CityData& AddCityData(Object& object, const CityPlan& plan) {
    auto& city = object.Add<CityData>();
    city.CityID = plan.Id;
    city.MaxCarLevel = plan.MaxCarLevel;
    city.LevelCount = plan.DrawableRoadCount();
    city.MinCarLevelByIntersectionLevel.resize(plan.Views.size());
    city.MaxCarCountByDrawLevel = plan.CarLimits;
    // Writes the limits as pairs of level and count, with levels from 1: limits of 5, 8 and 12
    // give "1,5/2,8/3,12".
    for (std::size_t i = 0; i < plan.CarLimits.size(); ++i) {
        city.DefaultMaxCarCountString += fmt::format("{}{},{}", i == 0 ? "" : "/", i + 1, plan.CarLimits[i]);
    }
    object.Add<CityDataLoader>();
    AddTrigger(object.AddChild("SelectArea"), Layers::CityArea, SelectAreaSize);
    return city;
}

void AddPlots(const CityPlan& plan, CitySite& site) {
    site.City->Buildings = site.City->Owner().AddChild("Buildings");
    for (Vec3 place : plan.Plots) {
        Object& plot = site.City->Buildings->AddChild(fmt::format("Plot{}", site.Plots.size() + 1), place);
        plot.SetLocalRotation(Euler(0, 90, 0)).AddChild("Ground").Add<MeshRenderer>(Models::EmptyPlot());
        site.Plots.emplace_back(plot);
    }
}

/// Where a vehicle starts, and the node that it makes for.
struct Start {
    // Position is the point on the lane itself, Toward the node that lies more than a short
    // arrival distance ahead of it, and Stage the stage that brings the road, by which the layouts
    // choose their starts.
    Vec3 Position;
    RouteNode* Toward;
    int Stage;
};

Start StartOn(const CityLanes::Lane& lane, float distance) {
    return {lane.At(distance), &lane.NodeAfter(distance), lane.Road->Stage};
}

std::vector<Start> Entries(const CityLanes& lanes) {
    std::vector<Start> entries;
    for (const CityLanes::Lane& lane : lanes.All()) {
        // Distance is measured as driven, so 0 is the lane's entrance even where it runs against
        // its road's line.
        if (lane.Road->StartsInTunnel()) entries.push_back(StartOn(lane, 0));
    }
    return entries;
}

/// Places in view, a little before a toll, for bought vehicles to drop onto.
std::vector<Start> Drops(const CityLanes& lanes) {
    std::vector<Start> drops;
    // Rank is the outer loop, so the place nearest to each toll comes before any second place. A
    // toll at distance 100 gives 84 first and 73 later, and a cut to the first few drops spares
    // the nearest ones.
    for (int rank = 0; rank < DropsPerToll; ++rank) {
        for (const CityLanes::Lane& lane : lanes.All()) {
            for (float toll : lane.Road->Tolls) {
                const float distance = lane.DistanceAt(toll) - DropBeforeToll - DropSpacing * static_cast<float>(rank);
                // The view is that of the road's own stage, though later layouts use the same drop
                // again.
                const bool inView = lanes.Plan().Views[lane.Road->Stage].Shows(lane.At(distance));
                if (inView && distance > lane.Road->ClearFrom) drops.push_back(StartOn(lane, distance));
            }
        }
    }
    return drops;
}

/// Each layout has spawners of its own, which take over from those of the layout before.
void AddSpawners(Object& layout, int stage, const std::vector<Start>& entries, const std::vector<Start>& drops) {
    Object& spawners = layout.AddChild("Spawners");
    spawners.Add<Route>();
    // A spawner node stands apart from the lane and only points into it, so the lanes need no
    // change when another layout's spawners take over. It takes its city from the node ahead.
    const auto add = [&](const Start& start) -> RouteNode& {
        RouteNode& node = AddRouteNode(spawners, start.Position);
        node.NextNodes = {start.Toward};
        node.ConnectedCityData = start.Toward->ConnectedCityData;
        return node;
    };
    // A road of a later stage is still hidden, so nothing may start there. The filter comes before
    // the cut to MostDrops, so the limit counts only drops that this stage can use.
    const auto there = std::views::filter([stage](const Start& start) { return start.Stage <= stage; });
    for (const Start& entry : entries | there) {
        // Each entry gets two nodes in the same place: a plain one, and one that is marked as a
        // tunnel node as well.
        add(entry).CanSpawnCar = true;
        RouteNode& forMapView = add(entry);
        forMapView.CanSpawnCar = forMapView.TunnelRouteNode = true;
    }
    for (const Start& drop : drops | there | std::views::take(MostDrops)) add(drop).CanSpawnCarForAddCar = true;
}

void AddLayouts(const CityLanes& lanes, CitySite& site) {
    CityData& city = *site.City;
    Object& views = city.Owner().AddChild("Views");
    Object& layouts = city.Owner().AddChild("Layouts");
    CityScenery& scenery = CityScenery::AddTo(city.Owner(), lanes.Plan());
    const std::vector<Start> entries = Entries(lanes);
    const std::vector<Start> drops = Drops(lanes);

    // There is one layout more than there are roads to draw, since stage 0 is the city before any
    // drawing. Three roads give stages 0 to 3, named Layout1 to Layout4, and the plan needs a view
    // for each.
    for (int stage = 0; stage <= city.LevelCount; ++stage) {
        Object& layout = layouts.AddChild(fmt::format("Layout{}", stage + 1));
        layout.Hide();
        auto& loader = layout.Add<RoadLoader>();
        loader.MainCameraTransform = BigMapCamController::Instance->Owner();
        loader.TargetCameraTransform =
            AddViewAnchor(views, fmt::format("View{}", stage + 1), lanes.Plan().Views[stage]);
        loader.ShopsTransforms = site.Plots;
        // Stages add up: the layout of stage 2 lists the roots of stages 0, 1 and 2.
        for (int shown = 0; shown <= stage; ++shown) loader.SpawnerRoads.emplace_back(lanes.StageRoot(shown));

        AddSpawners(layout, stage, entries, drops);
        layout.Add<ClearSpawnerRouteNodes>().GetRoutesOfOldLevel();
        layout.Add<StageScenery>(scenery, stage);
        city.Intersections.emplace_back(layout);
    }
    // The first child is the view of stage 0, because the loop adds the anchors in order of stage.
    city.LastSettedCamera = city.LastSettedCameraForDraw = views.Child(0);
}

}  // namespace

Object& AddViewAnchor(Object& parent, std::string name, const CityView& view) {
    return parent.AddChild(std::move(name), view.CameraPosition()).SetLocalRotation(view.CameraRotation());
}

CityLanes BuildCity(Object& city, const CityPlan& plan, CitySite& site) {
    // Must come first: the plots hang below the city's object, and the constructor of CityLanes
    // copies `site.City`.
    site.City = AddCityData(city, plan);
    AddPlots(plan, site);
    CityLanes lanes(city.AddChild("Roads"), plan, site);
    AddGates(lanes, site);
    AddJunctions(lanes);
    // Needs the plots, which go to each loader, and the finished lanes, whose nodes the spawners
    // point at.
    AddLayouts(lanes, site);
    AddExtraGates(plan, site);
    AddDrawableRoads(city.AddChild("Drawable"), lanes);
    return lanes;
}

}  // namespace tolltown
