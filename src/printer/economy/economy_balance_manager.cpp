/*
 * Switches between the pages of a tabbed panel, which goes back to its first tab when it is
 * enabled after Init and fires Closed once it is hidden.
 */
#include "printer/economy/economy_balance_manager.h"

namespace tolltown {

void EconomyBalanceManager::Init() {
    _initialised = true;
    Owner().Hide();
}

void EconomyBalanceManager::OnEnable() {
    if (_initialised) OnClickShowPannel(0);
}

void EconomyBalanceManager::OnClickShowPannel(int tab) {
    for (int i = 0; i < std::ssize(Pages); ++i) {
        Pages[i]->SetActive(i == tab);
        // Needs an image for each page, or at() throws.
        TabImages.at(i)->Paint = i == tab ? Colors::Green : Colors::White;
    }
}

void EconomyBalanceManager::OnClickClose() {
    Owner().Hide();
    Closed.Fire();
}

}  // namespace tolltown
