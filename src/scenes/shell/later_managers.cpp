/*
 * Adds three traffic managers to the scene, each under a fixed object name: first the race, then
 * road encounters, then the arrow road tutorial.
 */
#include "scenes/shell/shell.h"
#include "traffic/encounters/arrow_road.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/race/race_manager.h"

namespace tolltown {

void BuildLaterManagers(GameScene& scene) {
    scene.AddManager<RaceManager>("RaceManager");
    scene.AddManager<RoadEncountersManager>("RoadEncountersManager");
    scene.AddManager<ArrowRoadTutorialManager>("ArrowRoadTutorialManager");
}

}  // namespace tolltown
