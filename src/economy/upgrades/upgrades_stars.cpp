/*
 * Counts purchases towards a reward of stars, and keeps the count in Prefs so that CityChanged can
 * restore the bar.
 */
#include "economy/upgrades/upgrades_stars.h"

#include "economy/city/upgrade_manager.h"
#include "economy/progress/level_progression_manager.h"
#include "engine/storage/prefs.h"
#include "shell/switches/switches.h"

namespace tolltown {

void UpgradesStars::Upgrade() {
    LevelProgressionManager& starLevel = *LevelProgressionManager::Instance;
    if (!starLevel.Active) return;
    // With a MaxUpgradeAmount of 3, the third purchase sends the stars and 0 is saved.
    if (++_currentUpgradeAmount >= MaxUpgradeAmount) {
        _currentUpgradeAmount = 0;
        starLevel.AddXPWithDirectAnimation(StarAmount, Owner().Position());
    }
    SetFiller();
    Prefs::SetInt(Key(), _currentUpgradeAmount);
}

void UpgradesStars::CityChanged() {
    // A saved count beyond the bar's length shows as a full bar, which the next purchase pays out.
    _currentUpgradeAmount = std::clamp(Prefs::GetInt(Key()), 0, MaxUpgradeAmount);
    SetFiller();
}

std::string UpgradesStars::Key() const {
    // All states share one bar, whichever of their cities was drawn in last.
    return (IsBigMapMode() ? "" : UpgradeManager::Instance->CityName) + UpgradeName + "StarAmount";
}

void UpgradesStars::SetFiller() {
    // Without the casts, integer division would show 0 until the bar is full.
    Filler->FillAmount = static_cast<float>(_currentUpgradeAmount) / static_cast<float>(MaxUpgradeAmount);
}

}  // namespace tolltown
