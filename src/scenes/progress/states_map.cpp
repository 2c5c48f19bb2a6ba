#include "economy/states/map_manager.h"
#include "scenes/progress/progress.h"

namespace tolltown {

void BuildStatesMap(GameScene& scene) {
    scene.AddManager<MapManager>("MapManager");
}

}  // namespace tolltown
