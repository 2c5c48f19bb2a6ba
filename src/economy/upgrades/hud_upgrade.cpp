/*
 * Runs the upgrade buttons: decides how the next level can be paid, takes the payment and then
 * calls the subclass's RaiseLevel. CheckPrice is the centre of it. It runs on each money change,
 * new price and change of lock, and sets the markers that Press and BuyWithRewarded later read to
 * choose the payment. TieredUpgrade adds prices computed from the base and the level, and saves
 * that level under the prefix of the played mode. On its first big-map load it also folds the
 * levels of the four single cities into one.
 */
#include "economy/upgrades/hud_upgrade.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/upgrade_manager.h"
#include "economy/saved_keys.h"
#include "economy/wallet/money_manager.h"
#include "engine/core/text.h"
#include "monetisation/shop/coupon_ticket_manager.h"
#include "shell/event_manager.h"
#include "shell/sdk_manager.h"
#include "shell/sound_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/switches.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

// A button without this marker counts as one whose marker is hidden.
bool IsShown(const Object* marker) {
    return marker && marker->IsActive();
}

}  // namespace

void HudUpgrade::Start() {
    MoneyManager::Instance->MoneyChangedEvent.Subscribe(this, &HudUpgrade::CheckPrice);
    if (!UpgradeManager::Instance->ActivateCitySystem) Reload();
}

void HudUpgrade::CityChanged() {
    Reload();
    if (UpgradeStar) UpgradeStar->CityChanged();
}

void HudUpgrade::Press() {
    if (IsShown(Ticket) || IsShown(CouponTicket)) {
        BuyWithRewarded();
    } else {
        BuyUpgrade();
    }
}

void HudUpgrade::BuyUpgrade() {
    MoneyManager& wallet = *MoneyManager::Instance;
    bool dragHintShown = IsBigMapMode() && BigMapCamController::Instance->IsSlideTutorialShown();
    if (Refuses() || IsGamePaused() || dragHintShown || !wallet.HasEnoughMoney(Price)) return;
    VibrationManager::VibrateMedium("BuyUpgrade");
    // The money goes first because RaiseLevel replaces Price with that of the next level.
    wallet.RemoveMoney(Price);
    RaiseLevel();
}

void HudUpgrade::BuyWithRewarded() {
    if (Refuses()) return;
    if (IsShown(Ticket)) {
        if (FreeTickets() > 0) SpendFreeTicket();
        VibrationManager::VibrateMedium("BuyWithRewarded");
    } else if (IsShown(CouponTicket)) {
        CouponTicketManager::Instance->RemoveCouponTicket(1, CouponTicket->Position());
        VibrationManager::VibrateMedium("BuyWithRewarded");
    }
    RaiseLevel();
    MoneyManager::Instance->MoneyChangedEvent.Fire();  // The other buttons may have counted on the same coupon.
}

// Leaves at most one of the three offers showing: a free ticket beats money, a coupon counts only
// when the money falls short, and the video only when there is no coupon either. With a price of
// 100, a balance of 60 and one coupon, the button stays usable and shows the coupon. Without the
// coupon it is disabled and the video is offered, once the tutorial is done. At the maximum level
// everything is off.
void HudUpgrade::CheckPrice() {
    bool open = !_maxLevelReached;
    bool ticket = open && Ticket && FreeTickets() > 0;
    bool tooDear = open && !ticket && !MoneyManager::Instance->HasEnoughMoney(Price);
    bool coupon = tooDear && CouponTicket && CouponTicketManager::Instance->GetCouponTicketAmount() > 0;

    BuyButton->Interactable = open && (!tooDear || coupon);
    SetActive(Ticket, ticket);
    SetActive(CouponTicket, coupon);
    SetActive(RewardedButton, tooDear && !coupon && IsTutorialCompleted());
}

void HudUpgrade::SetPrice() {
    // Must be set before CheckPrice, which compares the balance with it.
    Price = NextPrice();
    PriceText->Set(Dollars(Price));
    CheckPrice();
}

void HudUpgrade::UpdateLevelText() {
    LevelText->Set(fmt::format("等级 {}", ShownLevel()));
}

void HudUpgrade::SetLocked(bool locked) {
    // CheckPrice reads this flag, so it is set before the call below.
    _maxLevelReached = locked;
    SetActive({LevelText->Owner(), PriceText->Owner()}, !locked);
    CheckPrice();
}

std::string HudUpgrade::CityEventName(std::string_view what) {
    // City names count from zero and the events from one, so the name "3" gives Level_4_. A name
    // that is not a number counts as 0 and gives Level_1_.
    return fmt::format("Level_{}_{}", ParseInt(UpgradeManager::Instance->CityName).value_or(0) + 1, what);
}

// The order matters: SetPrice needs both the mode's tiers and the loaded Level.
void TieredUpgrade::Reload() {
    SetRemoteSettings();
    LoadUpgrade();
    SetPrice();
    UpdateLevelText();
}

std::pair<int, Tiers> TieredUpgrade::PricesOf(const Traits& kind, bool bigMap) {
    if (bigMap)
        return {Tuning::Whole(std::string(kind.TuningFamily) + "BasePrice"), Tiers::OfPrices(kind.TuningFamily)};
    // A single city has four tiers, each of which starts two steps after its level.
    constexpr int Lag = 2;
    // Tiers holds five multipliers and four first steps, so the last of each is repeated. Tier
    // levels of 10, 20 and 50 become first steps 12, 22, 52 and 52.
    auto [first, second, third, fourth] = kind.SingleCityMultipliers;
    auto [secondLevel, thirdLevel, fourthLevel] = kind.SingleCityTierLevels;
    return {kind.SingleCityBasePrice,
            {{first, second, third, fourth, fourth},
             {secondLevel + Lag, thirdLevel + Lag, fourthLevel + Lag, fourthLevel + Lag}}};
}

int TieredUpgrade::HighestLevel(const Traits& kind, bool bigMap) {
    constexpr int Unbounded = std::numeric_limits<int>::max();
    const auto [base, tiers] = PricesOf(kind, bigMap);
    const double largest = Decimal::Max().ToDouble();
    // Prices grow by the tiers' steps, and by the last tier's multiplier from its first step on.
    const int lastTierStep = std::ranges::max(tiers.FirstSteps);
    // A base of 0 would stay 0 however often it is multiplied, so at least 1 is assumed.
    double price = std::max(base, 1);
    int level = 1;
    for (; level < lastTierStep && price < largest; ++level) price *= tiers.MultiplierAt(level).ToDouble();
    if (price < largest) {
        const double growth = tiers.Multipliers.back();
        // Such a price never reaches the largest amount, and a growth of exactly 1 would make the
        // logarithm below zero.
        if (growth <= 1) return Unbounded;
        // Solves for the remaining steps instead of looping: with a growth of 2 and a factor of
        // 1000 still to cover, the logarithms give 9.97, so 10 steps.
        const double steps = std::ceil(std::log(largest / price) / std::log(growth));
        // Capped while still a double, because converting a value too large for an int is
        // undefined.
        level = static_cast<int>(std::min<double>(level + steps, Unbounded));
    }
    if (!bigMap) return level;
    const auto singleCities = static_cast<int>(SingleCityPrefixes.size());
    const int folded = HighestLevel(kind, false);
    // Folding adds up one level from each single city, hence the product. The division tests for
    // overflow before multiplying.
    return folded > Unbounded / singleCities ? Unbounded : std::max(level, folded * singleCities);
}

void TieredUpgrade::SetRemoteSettings() {
    std::tie(BasePrice, _tiers) = PricesOf(Kind, IsBigMapMode());
}

Decimal TieredUpgrade::NextPrice() const {
    // Grown from the base each time, not from the last price, so the floor is applied once. At
    // level 1 there is no step to take and the base itself is the price.
    return WithPriceFloor(_tiers.Grow(BasePrice, 1, Level));
}

void TieredUpgrade::RaiseLevel() {
    Level = SaturatingAdd(Level, 1);
    SetPrice();
    UpdateLevelText();
    SaveUpgrade();

    SpeedClickManager::Instance->SetToSlowSpeed();
    if (UpgradeStar) UpgradeStar->Upgrade();
    SDKManager::Instance->SendCustomEventWithValue(CityEventName(Kind.CityEvent), Level);
    SDKManager::Instance->SendUpgradesEventWithValueAndStateIndex(Kind.StateEvent, Level);
    EventManager::Instance->LogEvent(Kind.LoggedEvent);
}

void TieredUpgrade::SaveUpgrade() {
    Prefs::SetInt(UpgradeManager::Instance->ModePrefix() + Kind.LevelKey, Level);
}

void TieredUpgrade::LoadUpgrade() {
    // A stored 0 or negative number is read as level 1, the lowest that prices and counts allow
    // for.
    Level = std::max(Prefs::GetInt(UpgradeManager::Instance->ModePrefix() + Kind.LevelKey, 1), 1);
    if (IsBigMapMode()) FoldSingleCityLevels();
}

// Saved levels of 7, 1, 3 and 1 give 10, as a city still at 1 has bought nothing. The flag carries
// no state prefix, so the sum goes to whichever state is loaded first.
void TieredUpgrade::FoldSingleCityLevels() {
    std::string doneKey = fmt::format("BigMap{}Setted", Kind.LevelKey);
    if (Prefs::GetFlag(doneKey)) return;
    Prefs::SetFlag(doneKey, true);

    int sum = 0;
    for (std::string prefix : SingleCityPrefixes) {
        int level = Prefs::GetInt(prefix + Kind.LevelKey, 1);
        if (level <= 1) continue;
        sum = SaturatingAdd(sum, level);
        // Reset so that a second fold would not count these levels again.
        Prefs::SetInt(prefix + Kind.LevelKey, 1);
    }
    Level = std::max(sum, Level);  // A lost flag must not cost the levels bought since.
    TieredUpgrade::SaveUpgrade();
}

}  // namespace tolltown
