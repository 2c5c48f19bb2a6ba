#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Counts the player's taps.
class ClickCounterManager : public Manager<ClickCounterManager> {
public:
    void AddClick() {}
};

}  // namespace tolltown
