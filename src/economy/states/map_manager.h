#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The map of states.
class MapManager : public Manager<MapManager> {
public:
    void SetBigMapStatesDatas() {}
    void OpenMap() {}
};

}  // namespace tolltown
