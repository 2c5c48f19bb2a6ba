#pragma once

#include "traffic/roads/route_node.h"

namespace tolltown {

/// The single road event.
class RoadEncountersManager : public Manager<RoadEncountersManager> {
public:
    bool Active = false;
    bool ProblemActive = false;
    Ref<RouteNode> SpawnerOfProblemNode;

    void SetVariant(int /*variant*/) {}
    bool CanCreateProblem() const { return false; }
    void SetNode(RouteNode& /*node*/, CarController& /*car*/) {}
    void FinishProblem() {}
    void ResetEncounters() {}
};

}  // namespace tolltown
