/*
 * Takes one building from locked to bought to fully upgraded, and pays its income on a timer.
 * Refresh is the hub: it works out whether the building is on sale, then the price, then the
 * canvases, and ends in CheckPrice, which also runs whenever the money changes. Money, coupons and
 * videos come in through BuyShop and free tickets through BuyShopWithTicket; both meet in
 * RaiseLevel, which saves the level and refreshes. Which ticket and coupon objects are active is
 * state too, since the buying methods read it back to decide what they may do.
 */
#include "economy/buildings/shops.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/upgrade_manager.h"
#include "economy/progress/level_progression_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/storage/prefs.h"
#include "monetisation/shop/coupon_ticket_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "printer/main_printer_manager.h"
#include "shell/event_manager.h"
#include "shell/sdk_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/traffic_flow_by_time.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr auto LevelKey = "Level";
constexpr auto IncomeLevelKey = "IncomeLevel";

constexpr float SecondsBetweenPurchases = 0.25f;

// Levels count from 1, so level 0 would index before the start of the array; Refresh asks only
// once the building is bought.
float SecondsPerPayment(int level) {
    constexpr std::array SingleCity{2.0f, 1.5f, 1.0f};
    return IsBigMapMode() ? Tuning::Value(fmt::format("ShopLevel{}Timer", level)) : SingleCity[level - 1];
}

// Earlier tweens are killed first, because the hide at the end of an old one would cut the new one
// short. Scale 0 keeps a delayed label unseen until its turn comes.
void FloatUp(Text& text, const Decimal& amount, float delay) {
    constexpr float Rise = 46;
    constexpr float Seconds = 1;
    Ref<Object> label = text.Owner();
    text.Set("+" + ShortMoney(amount, true));
    Tweens::Kill(label);
    label->SetLocalPosition({}).SetLocalScale(0).Show();
    Tweens::LocalMoveAxis(label, 1, Rise, Seconds).Delayed(delay);
    Tweens::Scale(label, 1, Seconds).Delayed(delay).Then([label] { label->Hide(); });
}

}  // namespace

// Saves are found by ShopName, so renaming a building loses its level, while GranderName takes no
// part. On the big map, city name "X", CityID "2", ShopName "Cafe" and "Level" give "X2CafeLevel".
std::string Shops::Key(std::string_view what) const {
    const UpgradeManager& cities = *UpgradeManager::Instance;
    const std::string place = IsBigMapMode() ? cities.SelectedBigMapCityName + City->CityID : cities.CityName;
    return fmt::format("{}{}{}", place, ShopName, what);
}

// A first income of 10 gives 10, 20 and 40 at levels 1 to 3. Without the test, level 0 would earn
// half the first income.
double Shops::GetIncome() const {
    return _shopLevel > 0 ? std::ldexp(FirstLevelIncome, _shopLevel - 1) : 0;
}

// Registers the defaults of BuildingValues, not the values this building has loaded from its
// tables.
void Shops::CreateSettings(SecretSettings& settings) const {
    const BuildingValues defaults;
    constexpr auto Whole = MySecretSetting::SettingSaveType::Int;
    settings.AddSetting(ShopName + "FirstPrice", static_cast<float>(defaults.FirstPrice));
    settings.AddSetting(ShopName + "FirstLevelIncome", static_cast<float>(defaults.FirstLevelIncome), Whole);
    settings.AddSetting(ShopName + "RequiredRoadLevel", static_cast<float>(defaults.RequiredRoadLevel), Whole);
}

void Shops::OnEnable() {
    if (auto values = FindBuildingValues(Tables->InForce(), {ShopName, GranderName}))
        BuildingValues::operator=(*values);
    // The clamp matters because the level later picks a payment time from an array of three and a
    // child of Models.
    _shopLevel = std::clamp(Prefs::GetInt(Key(LevelKey)), 0, MaxLevel);
    _incomeLevel = Prefs::GetInt(Key(IncomeLevelKey));
    _cashTimer = 0;
    Refresh();
    SetModel();

    MoneyManager::Instance->MoneyChangedEvent.Subscribe(this, &Shops::CheckPrice);
    IntersectionUpgrade::Instance->OnDrawCompleted.Subscribe(this, &Shops::Refresh);
    // In a change of state it is enabled before the upgrades, on which its price depends, are loaded.
    UpgradeManager::Instance->OnCityChangeEvent.Subscribe(this, &Shops::Refresh);
}

// The tests allow for a manager that is already gone when the building is disabled.
void Shops::OnDisable() {
    if (MoneyManager::Instance) MoneyManager::Instance->MoneyChangedEvent.Unsubscribe(this);
    if (IntersectionUpgrade::Instance) IntersectionUpgrade::Instance->OnDrawCompleted.Unsubscribe(this);
    if (UpgradeManager::Instance) UpgradeManager::Instance->OnCityChangeEvent.Unsubscribe(this);
}

void Shops::Update() {
    if (IsGamePaused() || TrafficManager::Instance->ChallengeActive || MainPrinterManager::Instance->PrinterActive)
        return;
    // Stands still during pauses, challenges and the printer, so the gap between purchases is
    // counted in playing time.
    _buyTimer += Time::Delta();
    if (_shopLevel > 0) return RunCashTimer();
    // Polled only while the building is locked: once Refresh sets _onSale, the test stops.
    if (!_onSale && IsRoadLevelReached()) Refresh();
}

// What it shows

bool Shops::IsRoadLevelReached() const {
    return IntersectionUpgrade::Instance->GetLevelBigMap() >= RequiredRoadLevel;
}

// The order matters: the canvases depend on _onSale, and CheckPrice at the end compares the money
// with the price set just before. The collider goes off with the sale, so a locked or finished
// building takes no taps.
void Shops::Refresh() {
    _onSale = _shopLevel < MaxLevel && (_shopLevel > 0 || IsRoadLevelReached());
    Owner().Get<Collider>()->SetEnabled(_onSale);
    if (_shopLevel > 0) _cashTimerBase = SecondsPerPayment(_shopLevel);
    SetPrice();
    SetCanvasByLevel();
}

void Shops::SetPrice() {
    // An upgrade keeps up with half of what the income upgrades have added since the purchase.
    constexpr double ShareOfGrowth = 0.5;
    // With a first price of 100, level 1 asks 200 for the next level. An income growth of 3 lifts
    // that to 200 * 3 * 0.5 = 300; a growth of 1.5 would give 150, so the price stays at 200.
    double price = std::ldexp(FirstPrice, _shopLevel);
    if (IsBigMapMode() && _shopLevel > 0 && _incomeLevel > 0) {
        const float growth = IncomeUpgrade::Instance->GetIncomeMultiplierByLevel(1, _incomeLevel).ToFloat();
        price = std::max(price, price * growth * ShareOfGrowth);
    }
    _shopPrice = Decimal(price);
    for (Text* text : {FirstBuyPriceText, UpgradePriceText}) text->Set("$" + ShortMoney(price));
}

// At level 0 either the lock or the first purchase shows, and at the top level only the cash
// canvas is left.
void Shops::SetCanvasByLevel() {
    CashCanvas->SetActive(_shopLevel > 0);
    LockCanvas->SetActive(_shopLevel == 0 && !_onSale);
    LockText->Set(fmt::format("道路等级: {}", RequiredRoadLevel));
    FirstBuyCanvas->SetActive(_shopLevel == 0 && _onSale);
    UpgradeCanvas->SetActive(_shopLevel > 0 && _onSale);
    CheckPrice();
}

// Offers rank as money, then coupon, then video. For a price of 1000 the upgrade video replaces
// the upgrade button above 800 and below 1000, if no coupon is held; the first purchase offers its
// video at any shortfall. While tickets are being used it returns early and leaves the buttons as
// they were.
void Shops::CheckPrice() {
    if (StopCheckingPriceForIAPBuilds || IsTicketShown()) return;
    const Decimal& money = MoneyManager::Instance->GetMoneyAmount();
    const bool affordable = money >= _shopPrice;
    const bool byCoupon = _onSale && !affordable && CouponTicketManager::Instance->GetCouponTicketAmount() > 0;
    const bool byVideo = _onSale && !affordable && !byCoupon;
    const bool upgradeByVideo = byVideo && money > _shopPrice / 10 * 8;

    FirstBuyButton->Interactable = UpgradeButton->Interactable = affordable;
    SetActive({CouponTicket, CouponTicketOnGround}, byCoupon);
    RewardedButton->Owner().SetActive(byVideo);
    RewardedUpgradeButton->SetActive(upgradeByVideo);
    UpgradeButton->Owner().SetActive(!upgradeByVideo);
}

void Shops::CloseAllButtons() {
    SetActive({RewardedButton->Owner(), UpgradeCanvas}, false);
}

void Shops::SetModel() {
    // Children are counted from 1, so level 0 shows no model at all.
    for (int level = 1; Object & model : Models->Children()) model.SetActive(level++ == _shopLevel);
}

// Buying

void Shops::ShopOnClick() {
    if (!_onSale || !IntersectionUpgrade::Instance->HasRoadDrawed || IsTicketShown()) return;
    SDKManager::Instance->CloseCrossPromo();
    // The coupon can come first because CheckPrice shows it only when the money falls short.
    if (IsCouponShown()) return BuyShop(true);
    if (MoneyManager::Instance->HasEnoughMoney(_shopPrice)) return BuyShop(false);
    if (RewardedButton->Owner().IsActiveInScene()) RewardedButton->Clicked.Fire();
}

// With true, a shown coupon is what tells a coupon purchase from a finished video; the video takes
// no payment and skips the waiting time. With false, the caller must already have checked the
// balance, as ShopOnClick does.
void Shops::BuyShop(bool calledFromRewarded) {
    if (StopCheckingPriceForIAPBuilds || _shopLevel == MaxLevel || IsTicketShown()) return;
    const bool tooSoon = _buyTimer <= SecondsBetweenPurchases;
    if (!calledFromRewarded) {
        if (tooSoon || !IntersectionUpgrade::Instance->HasRoadDrawed) return;
        PayWithMoney();
    } else if (IsCouponShown()) {
        if (tooSoon) return;
        PayWithCoupon();
    }
    RaiseLevel();
    SetModel();
    BuildParticle->Play();
}

// Must run before RaiseLevel, which changes both the price to be charged and the level that tells
// an upgrade from a first purchase.
void Shops::PayWithMoney() {
    _buyTimer = 0;
    MoneyManager::Instance->RemoveMoney(_shopPrice);
    const bool isUpgrade = _shopLevel > 0;
    LevelProgressionManager::Instance->AddXP(
        std::trunc(Tuning::Value(isUpgrade ? "XpUpgradeBuilding" : "XpBuyBuilding")));
    isUpgrade ? MissionManager::Instance->OnUpgradeBuilding() : MissionManager::Instance->OnBuyBuilding();
}

void Shops::PayWithCoupon() {
    _buyTimer = 0;
    CouponTicketManager::Instance->RemoveCouponTicket(1, {Vec2(Camera::Main()->WorldToScreen(Owner().Position())), 0});
    MoneyManager::Instance->AddMoney(0);  // So that everything else that offered the coupon looks again.
}

// The level is raised and saved at once; only the model waits, swapped while it is shrunk to
// nothing. If a second ticket kills the first animation, its own SetModel still shows the latest
// level.
void Shops::BuyShopWithTicket() {
    constexpr float Seconds = 0.5f;
    if (_shopLevel == MaxLevel) return;
    --FreeUpgradeLevel;
    RaiseLevel();
    // Has to follow RaiseLevel, whose Refresh shows the upgrade canvas again.
    CloseAllButtons();
    BuildParticle->Play();
    Tweens::Kill(Models);
    Tweens::Scale(Models, 0, Seconds).OwnedBy(this).Then([this] {
        SetModel();
        Tweens::Scale(Models, 1, Seconds);
    });
}

void Shops::RaiseLevel() {
    Prefs::SetInt(Key(LevelKey), ++_shopLevel);
    // The income level is fixed at the first purchase and saved, so later upgrades of the building
    // leave it alone.
    if (_shopLevel == 1) {
        _incomeLevel = IncomeUpgrade::Instance->Level;
        Prefs::SetInt(Key(IncomeLevelKey), _incomeLevel);
        EventManager::Instance->LogEvent("建筑解锁");
    }
    Refresh();
    SDKManager::Instance->SendCustomEventLevelAsValue(ShopName + (GranderName.empty() ? "_buy" : "2_buy"), 0);
    // Fired last, so that listeners find the new level, price and canvases in place.
    LevelChanged.Fire();
}

// Earning

void Shops::RunCashTimer() {
    CashFiller->FillAmount = _cashTimer / _cashTimerBase;
    _cashTimer += Time::Delta();
    if (_cashTimer < _cashTimerBase) return;
    // The overshoot is dropped: with a base of 2 seconds, a timer at 2.03 restarts from 0, not
    // 0.03.
    _cashTimer = 0;
    GainCash();
}

void Shops::GainCash() {
    constexpr float BoostTextDelay = 0.25f;
    Decimal amount(GetIncome());
    if (_incomeLevel > 0) amount = IncomeUpgrade::Instance->GetIncomeMultiplierByLevel(amount, _incomeLevel);
    Pay(amount);
    FloatUp(*IncomeText, amount, 0);
    // The boost is a second payment on top of the first: 12.75 pays 12.75 and then 12.
    if (!SubIAPManager::Instance->IncomeBoostActive()) return;
    Pay(amount.Truncate());  // In whole dollars, however large.
    FloatUp(*IncomeTextIncomeBoost, amount, BoostTextDelay);
}

// The per-second counter is an int, so it stops at its limit instead of wrapping, while the wallet
// and the totals take the full Decimal.
void Shops::Pay(const Decimal& amount) {
    int& counted = GainPerSecManager::Instance->ShopIncome;
    counted = SaturatingAdd(counted, amount.ToInt());
    MoneyManager::Instance->AddMoney(amount);
    TrafficFlowByTime::Instance->TotalIncome += amount;
    if (BigMapCamController::Instance->MapViewActive) City->TotalGain += amount;
}

}  // namespace tolltown
