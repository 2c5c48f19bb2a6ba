#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The level loader.
class LevelManager : public Manager<LevelManager> {
public:
    int GetLevelNumber() const { return 1; }
    void RetryLevel() {}
    void NextLevel() {}
};

}  // namespace tolltown
