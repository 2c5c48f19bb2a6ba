// What only shows: road surfaces, tunnel mouths and the land. Meshes are made when they are first shown, since most of
// them never are in one sitting.
#pragma once

#include "art/landscape.h"
#include "economy/city/big_map_reset.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/world/city_plan.h"

namespace tolltown {

/// The roads of a city at one stage, and what grows where the later ones will run.
class CityScenery : public Component {
public:
    static CityScenery& AddTo(Object& city, const CityPlan& plan);

    void Show(int stage);

private:
    const CityPlan* _plan = nullptr;
    Ref<MeshRenderer> _paving;
    Ref<MeshRenderer> _structures;
    Ref<MeshRenderer> _growth;
    std::optional<std::pair<int, LandTheme>> _shown;
};

/// Has a city's scenery show a stage whenever its own object is shown.
class StageScenery : public Component {
public:
    StageScenery(CityScenery& scenery, int stage) : _scenery(scenery), _stage(stage) {}

    void OnEnable() override { _scenery->Show(_stage); }

private:
    Ref<CityScenery> _scenery;
    int _stage;
};

/// Lets the place of a city that is not yet bought grow wild.
void AddWildLand(Object& place, const CityPlan& plan);

/// The three landscapes and the sea around them, all hidden until `reset` picks one.
void AddLandscapes(Object& world, BigMapReset& reset);

}  // namespace tolltown
