#pragma once

#include "economy/city/upgrade_manager.h"
#include "scenes/world/city_lanes.h"
#include "shell/layers.h"
#include "shell/switches/switches.h"
#include "support/game_test.h"
#include "traffic/roads/route_authoring.h"
#include "traffic/vehicles/car_forward_collider.h"

namespace tolltown {

/// The real game before its first road, so without traffic of its own, and lanes that a test lays far out at sea.
class TestTrack : public GameTest {
protected:
    static constexpr Vec3 Origin{-1000, 0, 0};

    TestTrack() { StartGame(); }

    /// A lane through (x, z) points.
    std::vector<RouteNode*> Lane(const std::vector<Vec2>& points) {
        std::vector<RouteNode*> nodes;
        Spawn([&](Object& lane) {
            lane.SetPosition(Origin).Add<Route>();
            for (Vec2 point : points) nodes.push_back(&AddRouteNode(lane, {point.x, 0, point.y}));
            SetRouteNodes(lane);
        });
        return nodes;
    }

    Object& Trigger(Vec2 at, int layer, float size) {
        return Spawn([&](Object& trigger) {
            AddTrigger(trigger.SetPosition(Origin + Vec3{at.x, 0, at.y}), layer, {size, 2, size});
        });
    }

    static CarController& Start(RouteNode* node, CarTypes kind = CarTypes::CAR, int level = 0) {
        CarController& car = CarController::FromPool(kind, level);
        car.SetCarForStart(*node);
        return car;
    }

    /// A vehicle that stands in the way for good.
    static CarController& Park(RouteNode* node) {
        CarController& car = Start(node);
        car.IsMerging = true;
        return car;
    }

    static Vec2 PlaceOf(const CarController& car) {
        const Vec3 place = car.Owner().Position() - Origin;
        return {place.x, place.z};
    }

    static UpgradeManager& Fleet() { return *UpgradeManager::Instance; }
};

}  // namespace tolltown
