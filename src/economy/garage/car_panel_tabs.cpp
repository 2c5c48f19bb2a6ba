/*
 * Runs the tabs of the vehicle panel and tells the merge upgrade when the panel opens.
 */
#include "economy/garage/car_panel_tabs.h"

#include "economy/upgrades/car_merge_upgrade.h"
#include "shell/switches/switches.h"

namespace tolltown {

void CarPanelTabs::OnEnable() {
    SetActive(TabsWithSpecial, ABRewardCalendar::Instance->NewCarsActive);
    if (CarMergeUpgrade::Instance) CarMergeUpgrade::Instance->GarageOpened();
}

// Tabs and lists are paired by position, so Scrolls needs an entry for each tab.
void CarPanelTabs::ClickOnTabs(int index) {
    for (int i = 0; i < std::ssize(TabImages); ++i) {
        TabImages[i]->Paint = i == index ? TabSelectedColor : TabUnselectedColor;
        Scrolls[i]->SetActive(i == index);
    }
}

}  // namespace tolltown
