/*
 * Switches a city to the one layout that matches its road level, once at the start and again on
 * each city change event.
 */
#include "traffic/roads/city_data_loader.h"

#include "economy/city/city_data.h"
#include "economy/city/upgrade_manager.h"
#include "economy/upgrades/intersection_upgrade.h"

namespace tolltown {

void CityDataLoader::OnEnable() {
    UpgradeManager::Instance->OnCityChangeEvent.Subscribe(this, &CityDataLoader::LoadIntersections);
}

void CityDataLoader::OnDisable() {
    if (UpgradeManager::Instance) UpgradeManager::Instance->OnCityChangeEvent.Unsubscribe(this);
}

void CityDataLoader::LoadIntersections() {
    const CityData& city = *Owner().Get<CityData>();
    if (city.Intersections.empty()) return;
    const int level = IntersectionUpgrade::Instance->GetLevelByCityName(city.CityID);
    SetActive(city.Intersections, false);
    // Levels count from 1 and the list from 0. With three layouts, level 0 or 1 shows the first
    // and level 5 the third.
    city.Intersections[std::clamp(level, 1, static_cast<int>(city.Intersections.size())) - 1]->Show();
}

}  // namespace tolltown
