/*
 * Takes one state from locked through for sale to unlocked. OnEnable subscribes to both managers
 * and loads the save; the state then adds its wallet to the shared total and paints itself, in
 * Start the first time and in OnEnable later. A tap, the last video or a free start leads to
 * UnlockState, which fires StateUnlocked so that locked neighbours put themselves on sale. Each
 * change of the shared total repaints the state through SetCanvas, because the price may have come
 * into reach or out of it.
 */
#include "economy/states/states.h"

#include "economy/city/upgrade_manager.h"
#include "economy/progress/level_progression_manager.h"
#include "economy/states/map_controls.h"
#include "economy/states/map_manager.h"
#include "economy/states/state_money_manager.h"
#include "economy/upgrades/city_upgrade.h"
#include "economy/wallet/money_text.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "sdk/analytics/analytics.h"
#include "shell/event_manager.h"
#include "shell/sdk_manager.h"
#include "shell/splash_screen.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

constexpr auto UnlockedKey = "Unlocked";
constexpr auto ForSaleKey = "CanBought";
constexpr auto IndexKey = "IntersectionCityID";
constexpr auto VideosKey = "WatchedAdAmount";
constexpr auto AmountKey = "MoneyAmount";

constexpr float LongestTapTravel = 0.01f;  // Of the screen; more is a drag.

Vec2 PointerShare() {
    return Input::PointerPosition() / Device::ScreenSize();
}

void Report(const std::string& name) {
    SDKManager::Instance->SendCustomEventLevelAsValue(name, 0);
}

}  // namespace

// The two modes keep separate keys: for sibling index 2, "Unlocked" becomes BigMapState2Unlocked
// on the big map and State2Unlocked otherwise.
std::string States::Key(std::string_view what) const {
    return fmt::format("{}State{}{}", IsBigMapMode() ? "BigMap" : "", Owner().SiblingIndex(), what);
}

void States::SaveForBothModes(std::string_view what, int value) const {
    for (const char* mode : {"BigMap", ""})
        Prefs::SetInt(fmt::format("{}State{}{}", mode, Owner().SiblingIndex(), what), value);
}

bool States::Unlocked() const {
    return Prefs::GetInt(Key(UnlockedKey)) != 0;
}

std::optional<int> States::SavedIndex() const {
    return Prefs::Has(Key(IndexKey)) ? std::optional(Prefs::GetInt(Key(IndexKey))) : std::nullopt;
}

// Wallets go by state index, not by sibling index. Index 3 gives 3CBigMapMoneyString on the big
// map and 3MoneyString otherwise; index 0, or none saved, gives the bare name.
std::string States::WalletKey() const {
    const int index = SavedIndex().value_or(0);
    const std::string state = index == 0 ? "" : fmt::format("{}{}", index, IsBigMapMode() ? "C" : "");
    return state + (IsBigMapMode() ? "BigMapMoneyString" : "MoneyString");
}

Decimal States::GetStateInsideMoneyAmount() const {
    return LoadAmount(WalletKey());
}

// The share follows what the state holds: with 300 of 1000 held and 500 to pay, it gives 150 and
// keeps 150. The caller must pass the total from before the payment to every state, or the shares
// do not add up to the cost. A total of zero returns before the division.
void States::RemoveMoneyFromState(const Decimal& totalMoney, const Decimal& removeAmount) {
    if (totalMoney == 0) return;
    const Decimal held = GetStateInsideMoneyAmount();
    Prefs::SetString(WalletKey(), (held - removeAmount * (held / totalMoney)).ToString());
}

void States::AddMoney(const Decimal& amount) {
    const std::string key = (IsBigMapMode() ? UpgradeManager::Instance->SelectedBigMapCityName : "") + Key(AmountKey);
    Prefs::SetString(key, (LoadAmount(key) + amount).ToString());
}

void States::OnEnable() {
    MapManager::Instance->StateUnlocked.Subscribe(this, &States::CheckNeighboursAfterUnlock);
    StateMoneyManager::Instance->StateMoneyChangedEvent.Subscribe(this, &States::SetCanvas);
    LoadData();
    // Before Start has run this is skipped, since Start joins by itself and a second join would
    // count the wallet twice.
    if (_hasStartLoaded) JoinMap();
}

void States::Start() {
    // Only now do all neighbours listen.
    if (SelectedForStart) UnlockState(true);
    // Joining follows the unlock, because JoinMap counts the wallet only when the state is
    // unlocked.
    JoinMap();
    _hasStartLoaded = true;
}

void States::OnDisable() {
    if (MapManager::Instance) MapManager::Instance->StateUnlocked.Unsubscribe(this);
    if (StateMoneyManager::Instance) StateMoneyManager::Instance->StateMoneyChangedEvent.Unsubscribe(this);
    Tweens::KillInside(Owner());
}

void States::LoadData() {
    _hasUnlocked = Unlocked();
    _canBought = Prefs::GetInt(Key(ForSaleKey)) != 0;
    if (const std::optional<int> index = SavedIndex()) {
        _cityID = *index;
    } else if (_hasUnlocked && IsBigMapMode()) {
        // A state unlocked on the big map without an index gets one now. It is saved at once, or
        // the next load would take another number and lead to another wallet.
        TakeNextIndex();
        Prefs::SetInt(Key(IndexKey), _cityID);
    }
}

// The city level serves as the counter of given indices: a counter of 4 gives index 3 and becomes
// 5.
void States::TakeNextIndex() {
    const int counter = CityUpgrade::GetCityLevel();
    _cityID = counter - 1;
    CityUpgrade::SetCityLevel(SaturatingAdd(counter, 1));
}

void States::JoinMap() {
    if (_hasUnlocked) StateMoneyManager::Instance->AddMoney(GetStateInsideMoneyAmount());
    SetCanvas();
}

void States::CheckNeighboursAfterUnlock() {
    // Neighbours are asked for their flag in memory, not for the save, so UnlockState must set
    // that flag before it fires the event.
    if (_hasUnlocked || _canBought || std::ranges::none_of(Neighbours, &States::HasUnlocked)) return;
    _canBought = true;
    SaveForBothModes(ForSaleKey, 1);
    SetCanvas();
}

bool States::WaitsForLevel() const {
    const LevelProgressionManager& stars = *LevelProgressionManager::Instance;
    return stars.Active && stars.GetLevel() < ActivateLevel;
}

// For a state on sale, videos go before the star level, and the star level before money, so at
// most one of the three plates applies. A state waiting for its level shows the lock together with
// the level text.
void States::SetCanvas() {
    const bool forSale = _canBought && !_hasUnlocked;
    const bool forVideos = forSale && RewardedCountToBuy > 0;
    const bool waiting = forSale && !forVideos && WaitsForLevel();
    const bool forMoney = forSale && !forVideos && !waiting;
    const bool affordable = forMoney && StateMoneyManager::Instance->HasEnoughMoney(StateCost);

    IncomeCanvas->SetActive(_hasUnlocked);
    LockCanvas->SetActive(waiting || (!_hasUnlocked && !_canBought));
    LevelText->Owner().SetActive(waiting);
    LevelText->Set(fmt::format("等级{}解锁", ActivateLevel));
    CanBoughtCanvas->Owner().SetActive(forMoney);
    CanBoughtCanvas->Paint = affordable ? CanBoughtActiveColor : CanBoughtDisableColor;
    PriceText->Set(Dollars(StateCost));
    if (RewardedButton) {
        RewardedButton->Owner().SetActive(forVideos);
        RewardedText->Set(fmt::format("{}/{}", Prefs::GetInt(Key(VideosKey)), RewardedCountToBuy));
    }
    SetMaterial(affordable);
}

void States::SetMaterial(bool affordable) {
    auto& shape = *Owner().Get<MeshRenderer>();
    // A pulse still running from the last call would go on changing the tint set below.
    Tweens::Kill(shape);
    shape.SetTint(_hasUnlocked ? UnlockedColor : _canBought && !affordable ? CanBoughtColor : LockedColor);
    if (affordable) Tweens::Tint(shape, HighlightColor, 1).Eased(Ease::Linear).Looped(100, Loop::Yoyo);
}

void States::OnPress() {
    if (MapTutorialManager::Instance->CanSelectState && FakeSplashScreen::HasSplashCompleted)
        _pressedAt = PointerShare();
}

void States::OnPressRelease() {
    // Taking the press out as it is read means that one press gives at most one click, and a
    // release without an accepted press does nothing.
    const std::optional<Vec2> from = std::exchange(_pressedAt, std::nullopt);
    if (from && glm::distance(*from, PointerShare()) <= LongestTapTravel) ClickOnState();
}

void States::ClickOnState() {
    if (_hasUnlocked) return OpenState();
    if (!_canBought) return;
    if (RewardedCountToBuy > 0) return RewardedButton->Clicked.Fire();
    if (WaitsForLevel() || !StateMoneyManager::Instance->HasEnoughMoney(StateCost)) return;
    Report("state_buy");
    // Payment comes before the unlock, so that the new state is not yet among the unlocked ones
    // that share the cost.
    MapManager::Instance->BuyState(StateCost);
    UnlockState(false);
}

// The count is saved with each video, so it survives a restart. With three required, the first two
// only repaint the state and the third unlocks it.
void States::AdWatched() {
    const int watched = Prefs::AddInt(Key(VideosKey), 1);
    if (watched < RewardedCountToBuy) return SetCanvas();
    Report("state_buy");
    UnlockState(false);
    const std::string reward = "解锁" + NameText->Get();
    EventManager::Instance->LogEvent("广告观看完成", reward, reward);
}

void States::UnlockState(bool calledFromStart) {
    // The exchange lets the index be taken and the event fire only on the first unlock. Later
    // calls, such as Start for a free state already saved, just write the key again and repaint.
    if (!std::exchange(_hasUnlocked, true)) {
        Analytics::LogEvent("地图解锁", {{"label", NameText->Get()}}, 0);
        TakeNextIndex();
        SaveForBothModes(IndexKey, _cityID);
        MapManager::Instance->StateUnlocked.Fire();
        Report(StateName + "_unlocked");
        EventManager::Instance->LogEvent("地图解锁");
    }
    SaveForBothModes(UnlockedKey, 1);
    SetCanvas();
    if (!calledFromStart) OpenState();
}

void States::OpenState() const {
    Report(StateName + "_selected");
    MapManager::Instance->OpenState(_cityID);
}

}  // namespace tolltown
