#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The tap tempo.
class SpeedClickManager : public Manager<SpeedClickManager> {
public:
    float Speed = 1;

    void SetToSlowSpeed() {}
    void TotalTapCountEvent() {}
};

}  // namespace tolltown
