#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The switch with which the player leads traffic around a road event.
class ArrowRoad : public Component {
public:
    void ActivateArrowRoad() {}
    void DisableArrowRoad() {}
};

/// The hint at the first arrow road.
class ArrowRoadTutorialManager : public Manager<ArrowRoadTutorialManager> {
public:
    bool TutorialCompleted() const { return false; }
};

}  // namespace tolltown
