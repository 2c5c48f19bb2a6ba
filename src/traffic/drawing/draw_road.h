#pragma once

#include "engine/render/camera.h"
#include "traffic/drawing/drawable_road.h"

namespace tolltown {

/// Hands the pointer to the road under it while a bought road waits to be drawn.
class DrawRoad : public Manager<DrawRoad> {
public:
    Ref<Camera> CityCamera;

    bool IsRoadSelected() const { return _selectedRoad; }

    void Update() override;

private:
    Ref<DrawableRoad> _selectedRoad;
};

/// The truck on a drawable road. It sits beside a SplineFollower, and starts again when that reaches the end.
class DrawableRoadFollower : public Component {
public:
    void Start() override;
};

}  // namespace tolltown
