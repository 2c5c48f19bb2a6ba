/*
 * Shows the sidebar invitation on the Stark host and hides it on others. UpdateUI copies the
 * public settings into whichever controls are present, so it must run again after a setting
 * changes.
 */
#include "sdk/panels/sidebar_guide.h"

#include "sdk/analytics/analytics.h"
#include "sdk/hrm.h"
#include "sdk/web/remote_config.h"

namespace tolltown {

void SidebarGuide::Start() {
    HRM::Host() == RuntimeHost::Stark ? UpdateUI() : Owner().Hide();
}

void SidebarGuide::UpdateUI() {
    if (GameIconImage) {
        GameIconImage->Source = GameIcon;
        GameIconImage->Paint = GameIcon ? Colors::White : Colors::Black;
    }
    if (GameNameText) GameNameText->Set(Harrowmere::RemoteConfig::Instance().appName);
    // GotoSidebar picks one button; without ShowButton both stay hidden.
    SetActive(GotoSidebarButton, ShowButton && GotoSidebar);
    SetActive(GotItButton, ShowButton && !GotoSidebar);
}

void SidebarGuide::Show() {
    Analytics::LogSidebarShow();
    Owner().Show();
}

void SidebarGuide::NavigateToSidebar() {
    HRM::NavigateToSideBar();
    Close();
}

}  // namespace tolltown
