// The prize of a finished race: what the prize panel shows, and paying it.
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_manager.h"
#include "economy/wallet/money_text.h"
#include "engine/platform/device.h"
#include "monetisation/rewards/reward.h"
#include "shell/sdk_manager.h"
#include "traffic/race/race_manager.h"

namespace tolltown {
namespace {

constexpr auto PrizeCall = "Prize";
constexpr int PrizeCarLevel = 4;  // From 0.
constexpr int FirstPlaceDoubleGatesSeconds = 60;
constexpr int ThirdPlaceDoubleGatesSeconds = 30;
constexpr std::array<int, Racer::LastPlace> MoneyDivisorByPlace{1, 2, 4, 5, 6};

constexpr auto FirstPlaceText = "你赢得了比赛 <br> 恭喜!";

std::string LaterPlaceText(std::string_view place) {
    return fmt::format("你赢得了<size=100><color=yellow>{}</color></size><br>下次加油!", place);
}

}  // namespace

Decimal RaceManager::PrizeFor(int place, int roadLevel) {
    if (place < 1 || place > Racer::LastPlace) return 0;
    const IntersectionUpgrade& road = *IntersectionUpgrade::Instance;
    const Decimal both = road.GetPriceByLevel(roadLevel - 2) + road.GetPriceByLevel(roadLevel - 1);
    if (both.IsSaturated()) return Decimal::Max();
    return both / 2 / MoneyDivisorByPlace[place - 1];
}

bool RaceManager::IsPrizeShown() const {
    return (RaceWonPanel && RaceWonPanel->IsActive()) || (RaceOverlay && RaceOverlay->IsActive());
}

void RaceManager::ShowStandingsThenPrize() {
    if (IsPrizeShown() || IsCallPending(PrizeCall)) return;
    SetActive(RacePanel, true);
    AfterUnscaled(
        StandingsSeconds,
        [this] {
            SetActive(RacePanel, false);
            OpenRaceWonPanel();
        },
        PrizeCall);
}

void RaceManager::OpenRaceWonPanel() {
    if (!_raceOver || IsPrizeShown()) return;  // Once the prize is taken, a late call shows nothing.
    if (!_playerWonTheRace) return SetActive(RaceLostPanel, true);
    SetRaceWonPanel();
    SetActive(RaceWonPanel, true);
}

void RaceManager::SetRaceWonPanel() {
    const int place = GetPlayerPlace();
    SetActive({CarReward, MoneyReward, DoubleGatesReward}, false);
    switch (place) {
        case 1:
            SetActive({CarReward, MoneyReward, DoubleGatesReward}, true);
            _doubleGatesSeconds = FirstPlaceDoubleGatesSeconds;
            RaceWonPlaceText->Set(FirstPlaceText);
            break;
        case 2:
            SetActive({MoneyReward, CarReward}, true);
            RaceWonPlaceText->Set(LaterPlaceText("第二名"));
            break;
        case 3:
            SetActive({MoneyReward, DoubleGatesReward}, true);
            _doubleGatesSeconds = ThirdPlaceDoubleGatesSeconds;
            RaceWonPlaceText->Set(LaterPlaceText("第三名"));
            break;
        case 4:
            SetActive(MoneyReward, true);
            RaceWonPlaceText->Set(LaterPlaceText("第四名"));
            break;
        case 5:
            SetActive(MoneyReward, true);
            RaceWonPlaceText->Set(LaterPlaceText("第五名"));
            break;
        default: break;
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
    if (CarReward->IsActive()) extras.Fleet.push_back({.Kind = CarTypes::CAR, .Level = PrizeCarLevel});
    if (DoubleGatesReward->IsActive()) extras.DoubleGatesSeconds = _doubleGatesSeconds;
    const Vec3 centre(Device::ScreenSize() / 2.0f, 0);
    extras.Grant(centre);
    if (MoneyReward->IsActive()) MoneyManager::Instance->AddMoneyWithAnimation(_prize, centre);
    RewardClaimedOrLostPageClosed();
}

}  // namespace tolltown
