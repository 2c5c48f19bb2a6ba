/*
 * Adds the managers for upgrades, building tickets and the map button first, so that they exist
 * when the wallet, upgrades and tutorial are built.
 */
#include "scenes/economy/economy.h"

#include "economy/big_map/big_map_map_button.h"
#include "economy/city/building_tickets.h"
#include "economy/city/upgrade_manager.h"

namespace tolltown {

void BuildEconomy(GameScene& scene) {
    scene.AddManager<UpgradeManager>("UpgradeManager");
    scene.AddManager<BuildingTickets>("BuildingTickets");
    scene.AddManager<BigMapMapButton>("MapViewManager");
    BuildWallet(scene);
    BuildUpgrades(scene);
    BuildTutorial(scene);
}

}  // namespace tolltown
