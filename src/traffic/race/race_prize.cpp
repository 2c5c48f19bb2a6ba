// The prize of a finished race: what the prize panel shows, and paying it.
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "economy/wallet/money_text.h"
#include "engine/platform/device.h"
#include "engine/ui/modal.h"
#include "monetisation/rewards/reward.h"
#include "shell/sdk_manager.h"
#include "traffic/race/race_manager.h"

namespace tolltown {
namespace {

constexpr auto PrizeCall = "Prize";
constexpr int PrizeCarLevel = 4;  // From 0.
// Divides the mean of two road prices, so second place earns half of the winner's money and fifth
// place a sixth.
constexpr std::array<int, Racer::LastPlace> MoneyDivisorByPlace{1, 2, 4, 5, 6};

/// What the prize panel shows for each place.
struct PlacePrize {
    bool Car = false;
    bool DoubleGates = false;
    int DoubleGatesSeconds = 0;  ///< 0 leaves the length as it was.
    const char* Text = "";
};

constexpr std::array<PlacePrize, Racer::LastPlace> PrizesByPlace{{
    {true, true, 60, "你赢得了比赛 <br> 恭喜!"},
    {true, false, 0, "你赢得了<size=100><color=yellow>第二名</color></size><br>下次加油!"},
    {false, true, 30, "你赢得了<size=100><color=yellow>第三名</color></size><br>下次加油!"},
    {false, false, 0, "你赢得了<size=100><color=yellow>第四名</color></size><br>下次加油!"},
    {false, false, 0, "你赢得了<size=100><color=yellow>第五名</color></size><br>下次加油!"},
}};

}  // namespace

// The base is the mean of the prices at roadLevel - 2 and roadLevel - 1. With prices of 100 and
// 200 the winner gets 150 and second place 75. A place outside 1 to 5 earns 0, which also keeps
// the divisor index in range.
Decimal RaceManager::PrizeFor(int place, int roadLevel) {
    if (place < 1 || place > Racer::LastPlace) return 0;
    const IntersectionUpgrade& road = *IntersectionUpgrade::Instance;
    const Decimal both = road.GetPriceByLevel(roadLevel - 2) + road.GetPriceByLevel(roadLevel - 1);
    // A saturated sum no longer tells the real price, so the maximum goes out undivided, whatever
    // the place.
    if (both.IsSaturated()) return Decimal::Max();
    return both / 2 / MoneyDivisorByPlace[place - 1];
}

bool RaceManager::IsPrizeShown() const {
    return (RaceWonPanel && RaceWonPanel->IsActive()) || (RaceOverlay && RaceOverlay->IsActive());
}

void RaceManager::ShowStandingsThenPrize() {
    // A second request while the standings are up, or while a prize is already showing, must not
    // schedule another opening.
    if (IsPrizeShown() || IsCallPending(PrizeCall)) return;
    SetActive(RacePanel, true);
    After(
        Modal::OnTheScreen(RacePanel, StandingsSeconds),
        [this] {
            SetActive(RacePanel, false);
            OpenRaceWonPanel();
        },
        PrizeCall);
}

void RaceManager::OpenRaceWonPanel() {
    if (!_raceOver || IsPrizeShown()) return;  // Once the prize is taken, a late call shows nothing.
    // A finished race that the player did not win leads to the lost panel, and no prize is worked
    // out.
    if (!_playerWonTheRace) return SetActive(RaceLostPanel, true);
    SetRaceWonPanel();
    SetActive(RaceWonPanel, true);
}

// Runs both when the panel opens and again when the prize is collected, so what is paid follows
// the place and road level at that moment. For a place outside 1 to 5 the three rewards stay
// hidden and _prize becomes 0.
void RaceManager::SetRaceWonPanel() {
    const int place = GetPlayerPlace();
    SetActive({CarReward, MoneyReward, DoubleGatesReward}, false);
    if (place >= 1 && place <= Racer::LastPlace) {
        const PlacePrize& prize = PrizesByPlace[place - 1];
        // Money goes to each of the five places, so PlacePrize has no flag for it.
        SetActive(MoneyReward, true);
        SetActive(CarReward, prize.Car);
        SetActive(DoubleGatesReward, prize.DoubleGates);
        if (prize.DoubleGatesSeconds > 0) _doubleGatesSeconds = prize.DoubleGatesSeconds;
        RaceWonPlaceText->Set(prize.Text);
    }
    RaceWonDoubleGatesText->Set(fmt::format("{}秒", _doubleGatesSeconds));
    _prize = PrizeFor(place, IntersectionUpgrade::Instance->GetBigMapIntersectionLevel());
    RaceWonMoneyText->Set(Dollars(_prize));
}

void RaceManager::CollectPrize() {
    if (!_raceOver || !_playerWonTheRace) return;  // Paid once, and only for a finished race.
    SetRaceWonPanel();
    SDKManager::Instance->SendCustomRaceRewardCollectEvent(GetPlayerPlace());

    Reward extras;
    // The reward objects that SetRaceWonPanel has just switched on or off decide what is granted,
    // so that call has to come first.
    if (CarReward->IsActive()) extras.Fleet.push_back({.Kind = CarTypes::CAR, .Level = PrizeCarLevel});
    if (DoubleGatesReward->IsActive()) extras.DoubleGatesSeconds = _doubleGatesSeconds;
    const Vec3 centre(Device::ScreenSize() / 2.0f, 0);
    extras.Grant(centre);
    if (MoneyReward->IsActive()) MoneyManager::Instance->AddMoneyWithAnimation(_prize, centre);
    RewardClaimedOrLostPageClosed();
}

}  // namespace tolltown
