#pragma once

#include "economy/saved_keys.h"
#include "scenes/game_scene.h"
#include "support/engine_test.h"

namespace tolltown {

/// The real game scene, on a save that the test prepares first.
class GameTest : public EngineTest {
protected:
    static constexpr float StartUpSeconds = 2.6f;

    /// Starts, or restarts, and waits until the splash has gone. `adjust` may change the scene before it comes alive.
    void StartGame(const Action& adjust = [] {}) {
        Launch([adjust](Object& root) {
            BuildGameScene(root);
            adjust();
        });
        Run(StartUpSeconds);
    }

    /// The tutorial is over, and the save is not taken for an old single-city one.
    static void PrepareVeteran() {
        Prefs::SetString(SavedKeys::CompletedRoads, "1/2/");
        Prefs::SetInt("BigMapIntersectionUpgradeLevel", 2);
        Prefs::SetInt("DrawUpgradeLevel", 3);
        Prefs::SetInt("IntersectionUpgradeLevel", 3);
        for (const char* key : {SavedKeys::TutorialCompleted, "FirstTimeInBigMap",
                                "BigMapIntersectionUpgradeLevelSetted", "BigMapCarSpawnUpgradeLevelSetted",
                                "BigMapCarMergeUpgradeLevelSetted", "BigMapIncomeUpgradeLevelSetted"}) {
            Prefs::SetFlag(key, true);
        }
    }
};

}  // namespace tolltown
