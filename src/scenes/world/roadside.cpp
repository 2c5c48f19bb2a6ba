#include "scenes/world/roadside.h"

#include "art/models/road_furniture.h"
#include "engine/ui/canvas.h"
#include "shell/layers.h"
#include "traffic/roads/intersection_controller.h"
#include "traffic/roads/traffic_light.h"
#include "traffic/vehicles/car_forward_collider.h"

namespace tolltown {
namespace {

using Models::GateLook;

constexpr float TriggerHeight = 1.6f;  // Well below the deck of a bridge.
constexpr float TollDepth = 1.2f;
constexpr float PoleSetback = 4.2f;  // From the edge of the road that is crossed.
constexpr float LampScale = 1.3f;
constexpr float PoleClearance = 0.3f;  // Between the kerb and the nearest part of a light.
constexpr float PoleStep = 1;          // Farther from the road, where another one is in the way.
constexpr int PoleTries = 4;
constexpr float GreenSeconds = 4;

Object& AddOnRoad(Object& parent, std::string name, const RoadPlan& road, float station) {
    return parent.AddChild(std::move(name), road.Line.At(station))
        .SetLocalRotation(LookRotation(road.Line.Forward(station)));
}

Object& AddGate(Object& parent, std::string name, const RoadPlan& road, float station, GateLook look) {
    Object& gate = AddOnRoad(parent, std::move(name), road, station);
    gate.Add<MeshRenderer>(Models::TollGate(2 * road.HalfWidth() - ShoulderWidth, look));
    gate.SetActive(look == GateLook::Ordinary);
    gate.Add<KeepsClear>().ForEverySign =
        false;  // The buildings' buttons step off it; the tolls' amounts rise over it.

    Object& trigger = gate.AddChild("Trigger");
    trigger.Tag = look == GateLook::Second ? RoadTags::DoubleToll : RoadTags::Toll;
    AddTrigger(trigger, Layers::RoadSignal, {2 * road.HalfWidth() - 1, TriggerHeight, TollDepth});
    return gate;
}

/// On a second gate that stands in its toll's place: while it is shown, the toll's arch is not drawn, so that the toll
/// turns into the second gate rather than standing in it.
class TakesTheArchOf : public Component {
public:
    Ref<MeshRenderer> Arch;

    void OnEnable() override { SetArchDrawn(false); }
    void OnDisable() override { SetArchDrawn(true); }

private:
    void SetArchDrawn(bool drawn) {
        if (Arch) Arch->SetEnabled(drawn);
    }
};

/// A light's heads face the camera, whichever way its road runs: the city's camera looks along x.
const Quat LightTurn = Euler(0, 90, 0);

/// Points around the edge of what a light covers of the ground, and its middle, from its foot.
std::vector<Vec3> LightPlan() {
    Bounds extent = Models::TrafficLightPole()->Extent;
    const Bounds lamp = Models::SignalLamp()->Extent;
    extent.Include(Models::SignalLampPlaces[1] + lamp.Min * LampScale);
    extent.Include(Models::SignalLampPlaces[1] + lamp.Max * LampScale);
    std::vector<Vec3> plan;
    for (float x : {extent.Min.x, extent.Center().x, extent.Max.x}) {
        for (float z : {extent.Min.z, extent.Center().z, extent.Max.z}) plan.push_back(LightTurn * Vec3{x, 0, z});
    }
    return plan;
}

/// A light on the right of each way into the crossing along `own`, with all of it beside the kerb, unless other
/// roads leave no room for it there.
void AddLights(const CityLanes& lanes, const RoadCrossing::Arm& own, const RoadCrossing::Arm& crossed, Object& parent,
               std::vector<Ref<TrafficLight>>& lights) {
    const CityPlan& plan = lanes.Plan();
    const RoadPlan& road = plan.Roads[own.Road];
    const std::vector<Vec3> cover = LightPlan();
    const auto isClear = [&](Vec3 foot) {
        return std::ranges::none_of(cover, [&](Vec3 point) {
            return std::ranges::any_of(
                plan.Roads, [&](const RoadPlan& any) { return any.HeightAt(foot + point, KerbWidth).has_value(); });
        });
    };
    for (int way = 0; way < (road.TwoWay ? 2 : 1); ++way) {
        const float sign = way == 0 ? 1 : -1;
        const float station = own.Station - sign * (plan.Roads[crossed.Road].HalfWidth() + PoleSetback);
        const Vec3 outward = road.Line.Right(station) * sign;
        float reach = 0;  // How far the light's heads lean back over its road from the foot.
        for (Vec3 point : cover) reach = std::max(reach, -glm::dot(point, outward));
        std::optional<Vec3> foot;
        for (int step = 0; step < PoleTries && !foot; ++step) {
            const float offset = road.HalfWidthWithKerb() + PoleClearance + reach + PoleStep * static_cast<float>(step);
            if (const Vec3 place = road.Line.At(station, sign * offset); isClear(place)) foot = place;
        }
        if (!foot) continue;

        Object& pole = parent.AddChild("TrafficLight", *foot).SetLocalRotation(LightTurn);
        pole.Add<MeshRenderer>(Models::TrafficLightPole());
        auto& light = pole.Add<TrafficLight>();
        Object& lamp = pole.AddChild("Lamp", Models::SignalLampPlaces[1]).SetLocalScale(LampScale);
        light.Lamp = lamp.Add<MeshRenderer>(Models::SignalLamp(), Material{.Lit = false});
        for (int lane = 0; lane < road.Lanes; ++lane) {
            if (!road.TwoWay || lane == way) light.Routes.emplace_back(lanes.Of(own.Road, lane).Path);
        }
        Object& stopLine = AddOnRoad(parent, "StopLine", road, station);
        stopLine.SetParent(pole);
        AddTrigger(stopLine, Layers::RoadSignal, {2 * road.HalfWidth() - 1, TriggerHeight, TollDepth});
        lights.emplace_back(light);
    }
}

}  // namespace

void AddGates(const CityLanes& lanes, CitySite& site) {
    const CityPlan& plan = lanes.Plan();
    for (const RoadPlan& road : plan.Roads) {
        Object& stage = lanes.StageRoot(road.Stage);
        for (std::size_t i = 0; i < road.Tolls.size(); ++i) {
            Object& toll = AddGate(stage, "TollGate", road, road.Tolls[i], GateLook::Ordinary);
            Object& second = AddGate(stage, "SecondGate", road, road.SecondGates[i], GateLook::Second);
            if (road.SecondGates[i] == road.Tolls[i]) {
                second.Add<TakesTheArchOf>().Arch = toll.Get<MeshRenderer>();
                // It takes its toll as a second gate does, a little further on, so that the two amounts that rise
                // over a vehicle do not rise on one another.
                second.Find("Trigger")->SetLocalPosition(AxisZ * SecondGateGap);
            }
            site.Tolls.push_back({toll, second});
        }
    }
}

void AddExtraGates(const CityPlan& plan, CitySite& site) {
    site.ExtraGates.resize(plan.ExtraGates.size());
    for (std::size_t stage = 0; stage < plan.ExtraGates.size(); ++stage) {
        if (plan.ExtraGates[stage].empty()) continue;
        site.ExtraGates[stage] = site.City->Intersections.at(stage)->AddChild("ExtraGates");
        for (const LanePlace& place : plan.ExtraGates[stage]) {
            AddGate(*site.ExtraGates[stage], "ExtraGate", plan.Roads[place.Road], place.Station, GateLook::Extra);
        }
    }
}

void AddJunctions(const CityLanes& lanes) {
    for (const RoadCrossing& crossing : lanes.Plan().Crossings) {
        const RoadPlan& newer = lanes.Plan().Roads[crossing.Newer.Road];
        const RoadPlan& older = lanes.Plan().Roads[crossing.Older.Road];
        Object& stage = lanes.StageRoot(newer.Stage);
        Object& junction = AddOnRoad(stage, "Junction", newer, crossing.Newer.Station);
        AddTrigger(junction, Layers::RoadArea, {2 * newer.HalfWidth() + 2, TriggerHeight, 2 * older.HalfWidth() + 2});
        auto& controller = junction.Add<IntersectionController>();
        controller.CheckCapacity = newer.JunctionCapacity > 0;
        controller.Capacity = newer.JunctionCapacity;
        if (!newer.HasLights) continue;

        // The two roads take turns: one is red while the other is green.
        auto& groups = junction.Add<TrafficLightsManager>().TrafficLightSystems;
        for (const auto& [own, crossed] :
             {std::pair(crossing.Newer, crossing.Older), std::pair(crossing.Older, crossing.Newer)}) {
            std::vector<Ref<TrafficLight>> lights;
            AddLights(lanes, own, crossed, stage, lights);
            for (const Ref<TrafficLight>& light : lights) {
                groups.push_back({.GreenLightTime = GreenSeconds,
                                  .TrafficLights = {light},
                                  .LoopIndex = own.Road == crossing.Newer.Road});
            }
        }
    }
}

}  // namespace tolltown
