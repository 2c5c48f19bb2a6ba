#pragma once

#include <vector>

#include "engine/spline/spline_mesh.h"

namespace tolltown {

/// Sits on one layout of a city, two levels below its CityData. When the layout is shown it switches on the roads that
/// belong to it, aims the camera and puts the buildings in their places.
class RoadLoader : public Component {
public:
    Ref<Object> MainCameraTransform;
    Ref<Object> TargetCameraTransform;
    std::vector<Ref<Object>> SpawnerRoads;          ///< Switched on in big-map mode.
    std::vector<Ref<Object>> ShopsTransforms;       ///< The city's buildings.
    std::vector<Ref<Object>> LevelShopsTransforms;  ///< Where, and how large, each of them is in this layout.
    bool HideShops = false;
    bool ShowShops = false;
    std::vector<Ref<SplineMesh>> SplineMeshes;

    /// Grows SplineMeshes to their full length in a second.
    void LoadSplines();

    void OnEnable() override;

private:
    void AimCamera();
    void PlaceShops();
    void ChangeSplineClip(float share);

    float _splineClipVal = 0;
};

}  // namespace tolltown
