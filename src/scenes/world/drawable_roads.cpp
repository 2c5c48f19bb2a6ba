/*
 * Builds, for each road with an id, what a player needs to draw it: a course to follow, a surface
 * along it, a preview, markers, a truck and the colliders that catch the finger. AddDrawableRoads
 * walks the plan's roads, AddDrawable assembles one from the stretch between DrawnFrom and
 * DrawnTo, and the loop then ties it to the city's layouts. Those layouts must exist by then, as
 * they are looked up by stage.
 */
#include "scenes/world/drawable_roads.h"

#include "art/models/vehicles.h"
#include "art/roads/road_surface.h"
#include "art/theme.h"
#include "engine/render/animator.h"
#include "scenes/world/city_builder.h"
#include "shell/instance_id_keeper.h"
#include "shell/layers.h"
#include "traffic/drawing/draw_road.h"
#include "traffic/roads/road_loader.h"

namespace tolltown {
namespace {

constexpr float PointSpacing = 3;
constexpr float GrabHalfWidth = 6;  // Far wider than the road, for a finger.
constexpr float StrayMargin = 12;
constexpr float TruckLead = 5.5f;  // How much road the waiting truck has already laid.
constexpr double ShareToComplete = 0.6;
constexpr float MarkerPulseSeconds = 1;
constexpr Material Flat{.CastsShadow = false};

// Samples the drawn stretch at even steps with both ends included: a stretch of 30 gives 10 steps
// and 11 points. The stretch must be long enough for at least one step, since the step count is a
// divisor.
Curve CourseOf(const RoadPlan& road) {
    const int steps = ToInt((road.DrawnTo - road.DrawnFrom) / PointSpacing);
    std::vector<Vec3> points;
    for (int i = 0; i <= steps; ++i) {
        points.push_back(
            road.Line.At(Lerp(road.DrawnFrom, road.DrawnTo, static_cast<float>(i) / static_cast<float>(steps))));
    }
    return {SplineKind::CatmullRom, points};
}

void AddColliders(Object& object, const RoadPlan& road) {
    object.Layer = Layers::DrawableRoad;
    auto& grip = object.Add<MeshCollider>();
    grip.Shape = RoadGrip(road.Line, road.DrawnFrom, road.DrawnTo, GrabHalfWidth);

    // The box is measured from the grip's extent, so the grip's shape must be set first. Levelling
    // also drops the height that the margin adds, which leaves a slab as thick as the asphalt.
    auto& around = object.Add<BoxCollider>();
    around.Center = Level(grip.Shape->Extent.Center());
    around.Size = Level(grip.Shape->Extent.Size() + 2 * StrayMargin) + AxisY * AsphaltHeight;
}

Object& AddMarkers(Object& parent, const RoadPlan& road) {
    Object& markers = parent.AddChild("Markers");
    // One clip on the parent scales every marker, so they pulse in step, and its last key equals
    // its first.
    AnimationClip pulse{.Name = "Pulse"};
    const auto add = [&](std::string name, float station, Color color) {
        Object& marker = markers.AddChild(std::move(name), road.Line.At(station));
        marker.Add<MeshRenderer>(DrawMarker(color));
        pulse.Tracks.push_back({marker,
                                AnimationTrack::Property::Scale,
                                {{0, Vec3(1 - DrawMarkerPulse)},
                                 {MarkerPulseSeconds / 2, Vec3(1 + DrawMarkerPulse)},
                                 {MarkerPulseSeconds, Vec3(1 - DrawMarkerPulse)}}});
    };
    add("Start", road.DrawnFrom, Theme::Blue);
    if (!road.IsRing) add("End", road.DrawnTo, Theme::Red);
    markers.Add<Animator>().AddClip(std::move(pulse));
    return markers;
}

SplineFollower& AddTruck(Object& parent, Spline& course) {
    constexpr float Sunk = -0.6f;  // DrawableRoadFollower raises the model by 1.
    Object& truck = parent.AddChild("Truck");
    // With the 1 that the follower adds, the model rides 0.4 above the course.
    truck.AddChild("Model", AxisY * Sunk).Add<MeshRenderer>(Models::VehicleMesh(Models::Vehicle::RoadBuilder));
    auto& follower = truck.Add<SplineFollower>();
    follower.Path = course;
    follower.Speed = 0;  // The finger moves it.
    truck.Add<DrawableRoadFollower>();
    return follower;
}

DrawableRoad& AddDrawable(Object& parent, const RoadPlan& road) {
    Object& object = parent.AddChild(road.Name);
    object.Add<InstanceIDKeeper>().InstanceID = road.Id;
    auto& drawable = object.Add<DrawableRoad>();
    drawable.Course = object.Add<Spline>();
    drawable.Course->SetCurve(CourseOf(road));
    drawable.CanReversed = !road.IsRing;
    // The truck's lead as a share of the drawn stretch: 5.5 of 55 is 0.1.
    drawable.SplineStartAmount = TruckLead / (road.DrawnTo - road.DrawnFrom);
    drawable.AutoCompleteAmount = ShareToComplete;

    Object& surface = object.AddChild("Surface");
    surface.Add<MeshRenderer>(nullptr, Flat);
    drawable.Surface = surface.Add<SplineMesh>();
    drawable.Surface->Path = drawable.Course;
    drawable.Surface->SetChannels(FreshRoadChannels(road));

    drawable.Preview = object.AddChild("Preview");
    drawable.Preview->Add<MeshRenderer>(RoadPreview(road, road.DrawnFrom, road.DrawnTo), Flat);
    drawable.DrawStartEnd = AddMarkers(object, road);
    drawable.Truck = AddTruck(object, *drawable.Course);
    // Has to follow the last AddChild above, or a part would stay visible. The colliders sit on
    // the road's own object, which is not hidden.
    for (Object& part : object.Children()) part.Hide();
    AddColliders(object, road);
    return drawable;
}

}  // namespace

void AddDrawableRoads(Object& parent, const CityLanes& lanes) {
    CityData& city = lanes.City();
    for (const RoadPlan& road : lanes.Plan().Roads) {
        if (road.Id == 0) continue;
        DrawableRoad& drawable = AddDrawable(parent, road);
        drawable.MyCityData = city;
        drawable.MinDrawUpgradeLevel = road.Stage;
        // A road of stage 2 belongs to layout 1 and brings up layout 2. Stage 0 has no layout
        // before it, so a road with an id must be of stage 1 or later.
        drawable.RoutesParent = city.Intersections[road.Stage - 1];
        drawable.DisableOnIntersectionChanges = {drawable.RoutesParent};
        drawable.ActivateIntersection = city.Intersections[road.Stage];
        drawable.DrawCam = AddViewAnchor(drawable.Owner(), "DrawView", road.DrawingView);
        drawable.IntersectionCam = drawable.ActivateIntersection->Get<RoadLoader>()->TargetCameraTransform;
        drawable.LaneChangeRouteNode = lanes.ForkOf(road.Stage);
    }
}

}  // namespace tolltown
