/*
 * Keeps the player's star level and XP, and prepares, shows and pays the reward for each new
 * level. XP comes in through AddXP, either directly or when the first flying star lands. Reaching
 * the threshold leads to LevelUp, which fixes the money and vehicles that the pop-up shows and
 * ClaimReward later pays. Level, XP and the number of unclaimed levels are saved, while the reward
 * itself is held in memory.
 */
#include "economy/progress/level_progression_manager.h"

#include "economy/city/upgrade_manager.h"
#include "economy/progress/mission_manager.h"
#include "economy/states/map_manager.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/storage/prefs.h"
#include "sdk/analytics/analytics.h"
#include "shell/event_manager.h"
#include "shell/pool_manager.h"
#include "shell/switches/features.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

using VehicleReward = LevelProgressionManager::VehicleReward;

constexpr auto LevelKey = "LevelProgressionLevel";
constexpr auto XPKey = "LevelProgressionXP";
constexpr auto UnclaimedKey = "AccumulatedLevelCount";

constexpr int MaxAccumulatedLevelCount = 3;
constexpr int FirstRewardedLevel = 2;
constexpr int VideoMultiplier = 3;

// An income of 9 per second gives 135, cut to 130 so that it ends in a zero. An income of 6 gives
// 90, which stays as it is.
Decimal RewardMoney() {
    constexpr int SecondsOfIncome = 15;
    const Decimal money = GainPerSecManager::Instance->GetCityGainPerSecMax() * SecondsOfIncome;
    return money > 99 ? money - money % 10 : money;
}

/// Something a little below the best that the player has of a random kind.
VehicleReward PickVehicles(int starLevel) {
    using enum CarTypes;
    // Tests one exact level, not that level or better. The indexing is unchecked, so the levels
    // asked for below must exist in the lists.
    const auto owns = [](CarTypes kind, int level) { return UpgradeManager::Instance->Owned(kind)[level] > 0; };
    if (starLevel == FirstRewardedLevel) return {1, CAR, owns(CAR, 1) ? 1 : 0};

    switch (Random.Range(0, 3)) {
        case 0: return {1, TRUCK, owns(TRUCK, 3) ? Random.Range(1, 3) : owns(TRUCK, 2) ? Random.Range(0, 2) : 0};
        case 1: return {1, BUS, owns(BUS, 2) ? 1 : 0};
        default:
            if (owns(CAR, 4)) return {1, CAR, Random.Range(2, 4)};
            if (owns(CAR, 3)) return {1, CAR, Random.Range(1, 3)};
            // Without a car of level 2, 3 or 4 this branch gives two trucks of level 0 instead of
            // a car.
            return owns(CAR, 2) ? VehicleReward{1, CAR, 1} : VehicleReward{2, TRUCK, 0};
    }
}

}  // namespace

void LevelProgressionManager::Start() {
    // MaxXP subtracts 1 from the level to get an index, so a saved 0 or a negative number must not
    // get through.
    _level = std::max(1, Prefs::GetInt(LevelKey, 1));
    _xp = Prefs::GetFloat(XPKey);
    _accumulatedLevelCount = Prefs::GetInt(UnclaimedKey);
    // Set directly, so the bar does not animate up from empty at launch.
    Filler->FillAmount = _xp / MaxXP();
    LevelText->Set(std::to_string(_level));
    if (_accumulatedLevelCount == MaxAccumulatedLevelCount) ClaimReward();
}

void LevelProgressionManager::Update() {
    if (DebugKeyDown("U")) LevelUp();
}

float LevelProgressionManager::MaxXP() const {
    constexpr std::array<float, 4> ByLevel{60, 90, 100, 150};
    // Level 1 needs 60 and level 3 needs 100. From level 4 on it is 150, the last entry.
    return ByLevel[std::min<std::size_t>(_level, ByLevel.size()) - 1];
}

void LevelProgressionManager::SaveData() const {
    Prefs::SetInt(LevelKey, _level);
    Prefs::SetFloat(XPKey, _xp);
    Prefs::SetInt(UnclaimedKey, _accumulatedLevelCount);
}

// The old tween is killed first, since two would fight over the same fill. The new one starts from
// whatever the bar shows at that moment.
void LevelProgressionManager::SetFiller() {
    Tweens::Kill(Filler);
    Tweens::Value(Filler, Filler->FillAmount, Clamp01(_xp / MaxXP()), 0.5f,
                  [filler = Filler](float share) { filler->FillAmount = share; });
}

// XP beyond the threshold is not carried over: at level 1, 55 plus 20 passes 60 and leads to level
// 2 with 0 XP.
void LevelProgressionManager::AddXP(float amount) {
    if (!Active) return;
    _xp += amount;
    SaveData();
    SetFiller();
    CheckLevelUp();
}

void LevelProgressionManager::CheckLevelUp() {
    if (Active && _xp >= MaxXP()) LevelUp();
}

void LevelProgressionManager::LevelUp() {
    EventManager::Instance->LogEvent("星星升级");
    if (!Active) return;
    // Raised before the rewards are prepared, because they are chosen for the new level.
    _level = SaturatingAdd(_level, 1);
    _xp = 0;
    _accumulatedLevelCount = SaturatingAdd(_accumulatedLevelCount, 1);
    // Replaces the money of a reward not yet claimed rather than adding to it. The vehicles are
    // replaced in the same way.
    _accumulatedMoney = RewardMoney();
    SetCarReward();
    if (!IsBigMapMode()) SetCityReward();
    LevelText->Set(std::to_string(_level));
    SetFiller();
    SaveData();
    _canShowPopUp = true;
    if (IsPopUpShown()) OpenPopUp();  // It must show what its claim will pay, and leave no empty reward for later.
}

void LevelProgressionManager::SetCarReward() {
    // Level 2 uses entry 0 and level 3 entry 1. Levels beyond the list repeat its last entry, and
    // an empty list makes at() throw.
    const std::size_t entry = std::min<std::size_t>(_level - FirstRewardedLevel, LevelRewardsList.size() - 1);
    _vehicles = LevelRewardsList.at(entry).CarReward ? PickVehicles(_level) : VehicleReward{};
    CarReward->SetActive(_vehicles.Count > 0);
    CarRewardText->Set(fmt::format("x{}", _vehicles.Count));

    const auto picture = std::ranges::find_if(CarTypeAndSpriteList, [this](const CarTypeAndSprite& each) {
        return each.CarType == _vehicles.Kind && each.CarLevel == _vehicles.Level;
    });
    // Without a matching picture the previous one stays.
    if (picture != CarTypeAndSpriteList.end()) CarReward->GetInChildren<ModelView>()->Shape = picture->Sprite;
}

void LevelProgressionManager::SetCityReward() {
    const StatesTable& states = MapManager::Instance->GetStatesDatas();
    // A state counts as unlocked by this level only if its Level is exactly the new one.
    const auto opened = std::ranges::find(states, _level, &StateData::Level);
    CityReward->SetActive(opened != states.end());
    if (opened != states.end()) CityRewardText->Set(opened->Title + " 解锁");
}

void LevelProgressionManager::OpenPopUp() {
    // Clearing the flag here lets the pop-up open once per level gained, however often this is
    // called.
    if (!std::exchange(_canShowPopUp, false)) return;
    Analytics::LogAnythingLevel("星星等级", _level);
    MoneyRewardText->Set(Dollars(_accumulatedMoney));
    PopUpLevelText->Set(std::to_string(_level));
    PopUp->Show();
}

// Money and vehicles are taken out of their members before they are paid, so a second call finds
// nothing left and pays nothing.
void LevelProgressionManager::ClaimReward() {
    PopUp->Hide();
    const Decimal money = std::exchange(_accumulatedMoney, 0);
    if (money > 0) MoneyManager::Instance->AddMoneyWithAnimation(money, MoneyReward->Position());

    if (const VehicleReward vehicles = std::exchange(_vehicles, {}); vehicles.Count > 0) {
        int& owned = UpgradeManager::Instance->Owned(vehicles.Kind).at(vehicles.Level);
        owned = SaturatingAdd(owned, vehicles.Count);
        UpgradeManager::Instance->SaveCarCounts();
    }
    _accumulatedLevelCount = 0;
    SaveData();
}

// Only the money is tripled. The vehicles are granted once, as shown.
void LevelProgressionManager::ClaimRewardWithMultiplier() {
    _accumulatedMoney *= VideoMultiplier;
    ClaimReward();
}

void LevelProgressionManager::AddXPWithAnimation(float amount, Vec3 start) {
    if (!Active) return;
    // Finishes a pulse still running, so that the new one does not start from a half-grown bar.
    Tweens::Complete(LevelProgressionBar);
    Tweens::Scale(LevelProgressionBar, 1.25f, 0.5f).Looped(6, Loop::Yoyo).Eased(Ease::Linear);
    AfterUnscaled(1, [] { MissionManager::Instance->HideMissionPanel(); });

    LaunchStars(amount, start, [&](Object& star, float seconds) {
        const Vec2 screen = Device::ScreenSize();
        // The stars swing to either side by a share of the screen's width: at 1200 pixels about 80
        // to 100 to the right, or 120 to 171 to the left.
        const float swing =
            screen.x * (Random.Chance(0.5f) ? Random.Range(1 / 15.0f, 1 / 12.0f) : -Random.Range(1 / 10.0f, 1 / 7.0f));
        Tweens::Scale(star.SetLocalScale(0), 1, 1);
        return Tweens::Path(star,
                            {start + Vec3{swing / 2, -screen.y / 30, 0}, start + Vec3{swing, screen.y / 15, 0},
                             LevelText->Owner().Position()},
                            {.Seconds = seconds, .Smooth = true});
    });
}

void LevelProgressionManager::AddXPWithDirectAnimation(float amount, Vec3 start) {
    if (!Active) return;
    LaunchStars(amount, start, [&](Object& star, float seconds) {
        Tweens::Scale(star.SetLocalScale(0.5f), 1, seconds);
        return Tweens::Move(star, LevelText->Owner().Position(), seconds);
    });
}

// Sends five stars off together, and the caller's `fly` decides how each moves. It is called only
// inside the loop, so callers may capture their locals by reference. The landing callback runs
// later and therefore holds copies.
void LevelProgressionManager::LaunchStars(float amount, Vec3 start,
                                          const std::function<Tween(Object& star, float seconds)>& fly) {
    constexpr int Stars = 5;
    // Shared by the five stars: the first to land adds the whole amount and the others just return
    // to the pool, so 30 XP stays 30 and does not become 150.
    const auto delivered = std::make_shared<bool>(false);
    for (int i = 0; i < Stars; ++i) {
        Ref<Object> star = PoolManager::Instance->GetObjectFromPool(StarPool);
        star->SetParent(*StarsParent, false);
        star->SetPosition(start);
        fly(*star, Random.Range(1.5f, 2.0f)).Eased(Ease::Linear).OwnedBy(this).Then([this, star, amount, delivered] {
            PoolManager::Instance->SendObjectToPool(*star, StarPool);
            if (!std::exchange(*delivered, true)) AddXP(amount);
        });
    }
}

}  // namespace tolltown
