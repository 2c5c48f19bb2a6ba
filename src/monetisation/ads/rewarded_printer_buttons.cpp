/*
 * Hands out the reward behind each rewarded video button of the printer screen, by passing it on
 * to the object that carries it out.
 */
#include "monetisation/ads/rewarded_printer_buttons.h"

#include "economy/upgrades/upgrades.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "printer/screen/car_menu.h"
#include "printer/screen/printer_offers.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {

void RewardedMagicPill::Grant() {
    PrinterMagicPill::Instance->CollectMoney();
}

void RewardedPrinterMenuUnlockCar::Grant() {
    Cell->RewardedWatched();
}

void RewardedPrinterUpgrade::Grant() {
    Upgrade->Upgrade();
}

void RewardedPrinterOffers::Grant() {
    // Done before the choice below, because the auto-click case returns early.
    SetActive({OfferPanel, OwnIcon()}, false);
    if (OfferType == PrinterOfferTypes::AUTOCLICK) return SpeedClickManager::Instance->AutoClickBought();
    SubIAPManager::Instance->GrantIncome(IncomeBoostSeconds);
}

void RewardedPrinterOffers::OnRewardedDenied() {
    RewardedVideoButton::OnRewardedDenied();
    InterstitialIntervalManager::Instance->ShowInterstitial();
    // Both icons are hidden before its own is shown; the other way round, its own could be hidden
    // again.
    SetActive({OfferPanel, AutoClickIcon, DoubleIncomeIcon}, false);
    OwnIcon().Show();
}

}  // namespace tolltown
