#pragma once

#include <vector>

#include "scenes/world/city_plan.h"
#include "scenes/world/world.h"

namespace tolltown {

/// The road graph of one city while it is built. Each stage's lanes go under an object of their own, which starts
/// hidden and which the layouts show from that stage on.
class CityLanes {
public:
    struct Lane {
        const RoadPlan* Road;
        int Index;
        Route* Path;
        std::vector<RouteNode*> Nodes;  ///< In driving order.

        /// Along the lane, which for one that runs backward is not its road's station.
        float DistanceAt(float station) const;
        Vec3 At(float distance) const;
        RouteNode& NodeNear(float distance) const;
        RouteNode& NodeAfter(float distance) const;  ///< The first that a vehicle from there has not yet reached.
    };

    CityLanes(Object& parent, const CityPlan& plan, CitySite& site);

    const CityPlan& Plan() const { return *_plan; }
    CityData& City() const { return *_city; }
    Object& StageRoot(int stage) const { return *_stages.at(stage); }
    const std::vector<Lane>& All() const { return _lanes; }
    const Lane& Of(int road, int lane) const;

    /// The fork that the drawing of a stage opens, if any.
    RouteNode* ForkOf(int stage) const { return _forks.at(stage); }

private:
    std::vector<float> NodeStations(int road) const;
    void AddLanes(int road);
    void Connect(int road, CitySite& site);
    void GiveWay(const Lane& ramp, const Lane& host);
    void MarkNodes(const Lane& lane);

    const CityPlan* _plan;
    CityData* _city;
    std::vector<Object*> _stages;
    std::vector<Lane> _lanes;
    std::vector<RouteNode*> _forks;
};

/// A trigger on `object`, which it moves to `layer`.
BoxCollider& AddTrigger(Object& object, int layer, Vec3 size);

}  // namespace tolltown
