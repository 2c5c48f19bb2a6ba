#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The star level.
class LevelProgressionManager : public Manager<LevelProgressionManager> {
public:
    bool Active = false;

    void AddXPWithDirectAnimation(int /*amount*/, Vec3 /*from*/) {}
};

}  // namespace tolltown
