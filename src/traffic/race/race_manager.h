#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The road-building race.
class RaceManager : public Manager<RaceManager> {
public:
    bool Active = false;

    void Init() {}
    void RoadDrawed() {}
    bool GetRaceOver() const { return false; }
};

}  // namespace tolltown
