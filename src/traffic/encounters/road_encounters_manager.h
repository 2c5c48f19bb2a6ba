#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The single road event.
class RoadEncountersManager : public Manager<RoadEncountersManager> {
public:
    bool ProblemActive = false;

    void SetVariant(int /*variant*/) {}
    void FinishProblem() {}
};

}  // namespace tolltown
