#pragma once

#include "engine/storage/prefs.h"

namespace tolltown {

/// The counter from which each newly unlocked state takes its index: the counter less one.
struct CityUpgrade {
    static constexpr auto LevelKey = "CityUpgradeLevel";

    static int GetCityLevel() { return Prefs::GetInt(LevelKey, 1); }
    static void SetCityLevel(int level) { Prefs::SetInt(LevelKey, level); }
};

}  // namespace tolltown
