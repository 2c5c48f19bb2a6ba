#include "monetisation/calendar/reward_calender_manager.h"

#include "economy/saved_keys.h"
#include "economy/wallet/money_manager.h"
#include "economy/wallet/money_text.h"
#include "monetisation/countdown_text.h"
#include "monetisation/new_date_time.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/pack_money.h"
#include "sdk/utilities.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

using std::chrono::hours;

constexpr auto KeyTotal = "RewardCalenderTotalLoginDays";
constexpr auto KeyLooped = "RewardCalenderLoopedLoginDays";
constexpr auto KeyCollected = "RewardCalenderDailyRewardCollected";
constexpr auto KeyDayOverTime = "RewardCalenderDayOverTime";
constexpr auto KeyMissedTime = "RewardCalenderRewardMissedTime";

constexpr float SecondsBetweenDoubledGrants = 2;
constexpr float SecondsBetweenDoubledFirstDays = 0.5f;
constexpr float SecondsToSeeTheClaim = 1;
constexpr float SecondsUntilShop = 2;

/// The calendar's clock, which stops at the end of what a stored date can hold.
DateTime Now() {
    return Storable(Clock::Now());
}

}  // namespace

RewardCalenderManager::Prize RewardCalenderManager::Prize::Read(const Content& content) {
    Prize prize{.Contents = content.Has("contents") ? Reward::Read(content["contents"]) : Reward{},
                .Roads = content.Or("roads", 0, 0),
                .Over = content.Or("over", 1, 1)};
    if (prize.Contents.IsEmpty() && prize.Roads == 0) content.Fail("expected its rewards: roads, contents or both");
    return prize;
}

void RewardCalenderManager::Load() {
    _totalLoginDays = Prefs::GetInt(KeyTotal);
    _loopedLoginDays = Prefs::GetInt(KeyLooped);
    if (_totalLoginDays < 0 || _totalLoginDays > RewardBarMaxValue) _totalLoginDays = 0;
    if (_loopedLoginDays < 0 || _loopedLoginDays >= DayCount) _loopedLoginDays = 0;
    _dailyRewardCollected = Prefs::GetFlag(KeyCollected);
    _dayOverTime = LoadDateTime(KeyDayOverTime).value_or(DateTime{});
    _rewardMissedTime = LoadDateTime(KeyMissedTime).value_or(DateTime{});
}

void RewardCalenderManager::Save() const {
    Prefs::SetInt(KeyTotal, _totalLoginDays);
    Prefs::SetInt(KeyLooped, _loopedLoginDays);
    Prefs::SetFlag(KeyCollected, _dailyRewardCollected);
    StoreDateTime(KeyDayOverTime, _dayOverTime);
    StoreDateTime(KeyMissedTime, _rewardMissedTime);
}

void RewardCalenderManager::RestartTimes() {
    _dayOverTime = Storable(Now() + hours(24));
    _rewardMissedTime = Storable(Now() + hours(48));
}

void RewardCalenderManager::Init() {
    Log::Info("IAPManager.Instance.NoAdsPopUp.activeSelf {}",
              TrueOrFalse(IAPManager::Instance->NoAdsPopUp->IsActive()));
    Load();
    const bool missed = Now() > _rewardMissedTime;
    if (missed) {
        RestartTimes();
        _totalLoginDays = _loopedLoginDays = 0;
        _dailyRewardCollected = false;
        Save();
    }
    // The last gift also sets both counts to 0, but that day has been claimed.
    const bool nothingClaimed = _totalLoginDays == 0 && _loopedLoginDays == 0 && !_dailyRewardCollected;
    _rewardWaits = nothingClaimed || Now() > _dayOverTime;

    SetRewardsMoney();
    ShowWeek();
    Refresh();
    RewardCalenderCanvas->Hide();
    // A new day opens the screen. A broken streak leaves day 1 waiting without opening it, unless the tutorial is
    // still to come, after which a new player sees the calendar for the first time.
    _waitingTutorial = _rewardWaits && (!missed || !IsTutorialCompleted());
    Update();
}

void RewardCalenderManager::Update() {
    if (!ABRewardCalendar::Instance->RewardCalendarActive) return;
    if (_waitingTutorial && IsTutorialCompleted()) Show();
    if (RewardCalenderCanvas->IsActive()) SetRemainingTimeText();
}

void RewardCalenderManager::Show() {
    _waitingTutorial = false;
    RewardCalenderCanvas->Show();
}

void RewardCalenderManager::SetRewardsMoney() {
    const PackYardstick yardstick = PackYardstick::OfPlayedCity();
    const auto price = [&](Prize& prize) {
        prize.Money = RoadPrices(yardstick, prize.Roads) / prize.Over;
        if (prize.MoneyText) prize.MoneyText->Set(Dollars(prize.Money));
    };
    for (Day& day : Days) std::ranges::for_each(day.ByWeek, price);
    for (Gift& gift : BarRewards) price(gift.Contents);
}

void RewardCalenderManager::ShowWeek() {
    for (int week = 0; week < WeekCount; ++week) SetActive(WeekRewards[week], week == Week());
}

void RewardCalenderManager::Refresh() {
    const bool weekJustEnded = !_rewardWaits && _loopedLoginDays == 0;
    for (int day = 0; day < DayCount; ++day) {
        DailyReward& tile = *Days[day].Tile;
        if (day < _loopedLoginDays || weekJustEnded) {
            tile.RewardCollected();
        } else {
            day == _loopedLoginDays&& _rewardWaits ? tile.ActivateReward() : tile.ShowReward();
        }
    }
    for (const Gift& gift : BarRewards) {
        if (_rewardWaits && gift.View->RewardDay == _totalLoginDays + 1) gift.View->ActivateReward();
        if (gift.View->RewardDay <= _totalLoginDays) gift.View->DayPassed();
    }
    RewardBar->FillAmount = static_cast<float>(_totalLoginDays) / static_cast<float>(RewardBarMaxValue);
    TotalLoginDayText->Set(fmt::format("Day: {}/{}", _totalLoginDays, RewardBarMaxValue));
    Claim2xPanel->SetActive(_rewardWaits && Claim2XActive);
    ClaimButton->Owner().SetActive(_rewardWaits && !Claim2XActive);
    ContinueButton->SetActive(!_rewardWaits);
    SetRemainingTimeText();
}

void RewardCalenderManager::SetRemainingTimeText() {
    const double seconds = SecondsBetween(Now(), _dayOverTime);
    RemainingTimeText->Set(_rewardWaits || seconds < 1 ? "COLLECT REWARD" : CountdownText(seconds));
}

void RewardCalenderManager::GrantDay(const Prize& prize, Vec3 from) const {
    if (prize.Roads > 0) MoneyManager::Instance->AddMoneyWithAnimation(prize.Money, from);
    prize.Contents.Grant(from);
}

void RewardCalenderManager::GrantGift(const Prize& prize) const {
    prize.Contents.Grant({});
    MoneyManager::Instance->AddMoney(prize.Money);
}

// A grant that quitting would otherwise lose is paid at quitting.
void RewardCalenderManager::GrantLater(float delay, Action grant) {
    auto pending = std::make_shared<Action>(std::move(grant));
    _pendingGrants.push_back(pending);
    After(delay, [this, pending] {
        if (std::erase(_pendingGrants, pending) > 0) (*pending)();
    });
}

void RewardCalenderManager::Claim(int times) {
    if (!std::exchange(_rewardWaits, false)) return;
    const Prize& prize = Days[_loopedLoginDays].ByWeek[Week()];
    const Vec3 from = Days[_loopedLoginDays].Tile->Owner().Position();
    GrantDay(prize, from);
    if (times > 1) {
        const float delay = _loopedLoginDays == 0 ? SecondsBetweenDoubledFirstDays : SecondsBetweenDoubledGrants;
        GrantLater(delay, [this, &prize, from] { GrantDay(prize, from); });
    }
    ++_totalLoginDays;
    _loopedLoginDays = (_loopedLoginDays + 1) % DayCount;
    _dailyRewardCollected = true;
    RestartTimes();
    Save();
    Refresh();
}

bool RewardCalenderManager::ClaimGift(int times) {
    const auto gift = std::ranges::find_if(BarRewards, [](const Gift& gift) { return gift.View->RewardActive; });
    if (_rewardWaits || gift == BarRewards.end()) return false;
    gift->View->RewardCollected();
    After(SecondsToSeeTheClaim, [this] { DailyRewardOverlay->Show(); });
    GrantGift(gift->Contents);
    if (times > 1) GrantLater(SecondsBetweenDoubledGrants, [this, &prize = gift->Contents] { GrantGift(prize); });
    if (gift + 1 == BarRewards.end()) {
        _totalLoginDays = 0;
        Save();
    }
    return true;
}

void RewardCalenderManager::Claim2X() {
    if (!_rewardWaits) return;
    Claim(2);
    ClaimGift(2);
}

void RewardCalenderManager::ClosePanel(bool callShop) {
    const bool dayWaited = _rewardWaits;
    Claim(1);
    const float delay = ClaimGift(1) || dayWaited ? SecondsToSeeTheClaim : 0;
    const auto hide = [this] { RewardCalenderCanvas->Hide(); };
    delay > 0 ? After(delay, hide) : hide();
    if (callShop) After(delay + SecondsUntilShop, [] { IAPManager::Instance->OpenNoAdsPopUp(); });
}

// A day claimed by its tile leaves its gift waiting, which the next run would not know.
void RewardCalenderManager::OnAppQuit() {
    ClaimGift(1);
    for (const auto& grant : std::exchange(_pendingGrants, {})) (*grant)();
}

void RewardCalenderManager::MoveTimesBack(hours span) {
    _dayOverTime -= span;
    _rewardMissedTime -= span;
    Save();
}

void RewardCalenderManager::Replay(hours span) {
    if (!ABRewardCalendar::Instance->RewardCalendarActive) return;
    MoveTimesBack(span);
    for (const Gift& gift : BarRewards) gift.View->HideRewards();
    Init();
    Show();
}

}  // namespace tolltown
