/*
 * Runs the shop window and pays out packs for watched videos. Initializer sets it up; from then on
 * Buy plays a video, and OnVideoWatched counts it and, once the pack is complete, hands out money
 * and contents. SetMoney fills the amounts that both cards and payouts read. Special offers share
 * this path but finish in IAPSpecialOffersManager, while other packs close the shop window.
 */
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/saved_keys.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "economy/wallet/money_text.h"
#include "engine/core/text.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/calendar/reward_calender_manager.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/iap_special_offers_manager.h"
#include "monetisation/shop/pack_money.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "shell/sdk_manager.h"
#include "traffic/race/race_manager.h"

namespace tolltown {
namespace {

constexpr int LastRoadLevelWithoutButton = 3;
constexpr float OpenScale = 0.85f;

}  // namespace

void SubIAPManager::Initializer() {
    SetMoney();
    if (!_popupShowedOnInit) OpenNoAdsPopUp();
    IAPSpecialOffersManager::Instance->Init();
    ResumeTrafficBoosts();
    SetIncome();
    ShowNoAdsButton();
}

Decimal SubIAPManager::MoneyOf(const Product& product) const {
    return product.MoneyAmount > 0 ? _moneyAmounts.at(product.MoneyAmount - 1) : 0;
}

// The packs' amounts are shown short and whole, without a sign beside the money's own picture: "20K", "1B".
void SubIAPManager::SetMoney() {
    // MoneyOf pays from this same array, which keeps payouts in step with the cards even if road
    // prices move meanwhile.
    _moneyAmounts = ShopAmounts(PackYardstick::OfPlayedCity());
    for (const Product& product : Products) {
        const int shown = product.MoneyAmount > 0 ? product.MoneyAmount : product.WorthAmount;
        if (product.MoneyText && shown > 0) {
            product.MoneyText->Set(ShortMoney(_moneyAmounts.at(shown - 1), false, /*showDecimalOnAll=*/false));
        }
    }
}

void SubIAPManager::OpenNoAdsPopUp() {
    if (!IsTutorialCompleted() || BigMapCamController::Instance->IsBuyCityTutorialShown()) return;
    if (RewardCalenderManager::Instance->IsPanelActive() || RaceManager::Instance->GetRaceOver()) return;
    const bool testPage = IAPManager::Instance->UsesTestFlow();
    Flow1->SetActive(testPage);
    Flow2->SetActive(!testPage);
    SetMoney();
    // A closing animation still under way would go on shrinking the window and hide it at its end,
    // so it goes first; position and scale are then reset.
    Tweens::Kill(NoAdsPopUp);
    NoAdsPopUp->SetLocalPosition({}).SetLocalScale(OpenScale).Show();
    NoAdsPopUpBG->Show();
    NoAdsPopUpButton->Hide();
    _popupShowedOnInit = true;
}

void SubIAPManager::CloseAndMovePopUp() {
    if (Tweens::IsTweening(NoAdsPopUp)) return;
    // The move takes a second but the shrinking half of one, and its end kills the move, so the
    // window vanishes about halfway to the button.
    Tweens::Move(NoAdsPopUp, NoAdsPopUpButton->Position(), 1).Eased(Ease::Linear);
    Tweens::Scale(NoAdsPopUp, 0.1f, 0.5f).Eased(Ease::Linear).Then([this] {
        Tweens::Kill(NoAdsPopUp);
        SetActive({NoAdsPopUp, NoAdsPopUpBG}, false);
        NoAdsPopUpButton->Show();
    });
}

void SubIAPManager::ShowNoAdsButton() {
    SpecialOffers->Show();
    if (IntersectionUpgrade::Instance->GetBigMapIntersectionLevel() > LastRoadLevelWithoutButton)
        NoAdsPopUpButton->Show();
}

void SubIAPManager::HideNoAdsButton() {
    SetActive({NoAdsPopUpButton, SpecialOffers}, false);
}

void SubIAPManager::IAPBought() {
    // A pack taken in test mode can change what UsesTestFlow answers, so the rotation is chosen
    // again.
    IAPSpecialOffersManager::Instance->Init();
    ShowNoAdsButton();
}

void SubIAPManager::Buy(const Product& product) {
    // Holds the product by reference until the video ends, so callers must pass one that lives
    // that long, such as an element of Products.
    const auto onEnd = [this, &product](bool watched) {
        if (watched) OnVideoWatched(product);
    };
    AdManager::Instance->ShowRewardedVideo(onEnd, product.Placement,
                                           ReplaceAll(product.RewardLabel, "{0}", MoneyOf(product).ToString()));
}

void SubIAPManager::OnVideoWatched(const Product& product) {
    if (product.Kind != Product::Kinds::Micro) {
        Prefs::SetInt(product.WatchedKey(), SaturatingAdd(std::max(Prefs::GetInt(product.WatchedKey()), 0), 1));
        IAPManager::Instance->SetPricesForOffline();
        // With three videos per pack, counts 1 and 2 stop here and 3 goes on, as 3 % 3 is 0.
        if (product.Progress() != 0) return;
    }
    SDKManager::Instance->SendCustomEventIAP("Buy_" + product.Name);
    SDKManager::Instance->SendIAPBuyEvent(product.AndroidID, product.Placement);
    const Vec3 from = product.Card->Position();
    if (product.MoneyAmount > 0) MoneyManager::Instance->AddMoneyWithAnimation(MoneyOf(product), from);
    product.Contents.Grant(from);
    if (product.Kind != Product::Kinds::SpecialOffer) return CloseAndMovePopUp();

    IAPSpecialOffersManager& offers = *IAPSpecialOffersManager::Instance;
    if (product.EndsSpecialOffers) Prefs::SetFlag(IAPSpecialOffersManager::KeyUltimatePackBought, true);
    // Closing works on the current offer, so it has to precede the change, which moves the index
    // on; otherwise the next offer's icon would appear.
    offers.IAPBought();
    offers.ChangeSpecialOffer();
}

}  // namespace tolltown
