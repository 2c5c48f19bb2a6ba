/*
 * Builds the progress features in a fixed order, in which the buildings come before the missions
 * that collect their shops.
 */
#include "scenes/progress/progress.h"

namespace tolltown {

void BuildProgress(GameScene& scene) {
    BuildBoosters(scene);
    BuildBuildings(scene);
    BuildBuyAreas();
    BuildStarLevel(scene);
    BuildMissions(scene);
    BuildGarage(scene);
    BuildFirstMerge(scene);
    BuildStatesMap(scene);
}

}  // namespace tolltown
