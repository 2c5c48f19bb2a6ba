// How the player finds their way on the map of states.
#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Lets the map follow the finger. It sits on the map's camera, which looks along +z.
class MapCameraMovement : public Component {
public:
    /// At a speed of 1, a drag across the whole screen travels 50 units.
    float SideSpeed = 1;
    float ForwardSpeed = 1;
    float MinX = -Infinity;
    float MaxX = Infinity;
    float MinZ = -Infinity;
    float MaxZ = Infinity;

    /// As near as the bounds allow; the height stays.
    void MoveTo(float x, float z);

    void Update() override;

private:
    Vec2 _startMousePos;
    Vec2 _oldMousePos;
    bool _dragging = false;
};

/// The hint to pick a state.
class MapTutorialManager : public Manager<MapTutorialManager> {
public:
    Ref<Object> SelectStateTutorial;
    bool CanSelectState = true;
    bool CanCollectMoney = true;

    void TutorialCompleted();
};

}  // namespace tolltown
