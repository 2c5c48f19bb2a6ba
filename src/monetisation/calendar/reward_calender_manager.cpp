/*
 * Runs the login calendar: it decides whether a day waits, pays claims and keeps the streak across
 * restarts. Init() loads the saved state, settles owed grants, checks the two deadlines and then
 * fills the screen. A claim pays its day, advances both counts, restarts the deadlines and saves,
 * and only then can a bar gift due with that day be collected. Grants that come later are written
 * to a saved list first, and leave it before they are paid. Prices and the week on the tiles are
 * set in Init() and stay as they are through later claims.
 */
#include "monetisation/calendar/reward_calender_manager.h"

#include "economy/saved_keys.h"
#include "economy/wallet/money_manager.h"
#include "economy/wallet/money_text.h"
#include "engine/core/json.h"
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
constexpr auto KeyOwed = "RewardCalenderOwedGrants";

constexpr hours DayOverAfter{24};
constexpr hours MissedAfter{48};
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
    // A prize without roads and without contents would pay nothing, so it is rejected when the
    // content is read.
    if (prize.Contents.IsEmpty() && prize.Roads == 0) content.Fail("expected its rewards: roads, contents or both");
    return prize;
}

void RewardCalenderManager::Load() {
    _totalLoginDays = Prefs::GetInt(KeyTotal);
    _loopedLoginDays = Prefs::GetInt(KeyLooped);
    // The maximum itself is valid: after the last day's claim the total stays there until the last
    // gift is collected. The looped count is an index into Days and has to stay below DayCount.
    if (_totalLoginDays < 0 || _totalLoginDays > RewardBarMaxValue) _totalLoginDays = 0;
    if (_loopedLoginDays < 0 || _loopedLoginDays >= DayCount) _loopedLoginDays = 0;
    _dailyRewardCollected = Prefs::GetFlag(KeyCollected);
    // Without a stored date the default one stands in, and a first run then goes through Init()'s
    // branch for a missed streak.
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
    _dayOverTime = Storable(Now() + DayOverAfter);
    _rewardMissedTime = Storable(Now() + MissedAfter);
}

void RewardCalenderManager::Init() {
    Log::Info("IAPManager.Instance.NoAdsPopUp.activeSelf {}",
              TrueOrFalse(IAPManager::Instance->NoAdsPopUp->IsActive()));
    Load();
    // Must follow Load(), whose total it may reset, and precede the streak check. It can run
    // before SetRewardsMoney() because owed grants carry their own money.
    PayOwed();
    // Take a claim at hour 0, with deadlines at 24 and 48. A start at hour 23 finds nothing
    // waiting, one at hour 25 finds the next day, and one at hour 49 goes back to day 1.
    const bool missed = Now() > _rewardMissedTime;
    if (missed) {
        // Day 1 waits from the day after the last claim, which is past, unless the clock comes back to before it.
        _rewardMissedTime = Storable(Now() + MissedAfter);
        _totalLoginDays = _loopedLoginDays = 0;
        _dailyRewardCollected = false;
        Save();
    }
    // The last gift also sets both counts to 0, but that day has been claimed. A streak that was broken before its
    // times were kept so waited from its breaking, but not for a clock set back to before that.
    const bool nothingClaimed = _totalLoginDays == 0 && _loopedLoginDays == 0 && !_dailyRewardCollected &&
                                Now() >= _rewardMissedTime - MissedAfter;
    _rewardWaits = nothingClaimed || Now() > _dayOverTime;

    SetRewardsMoney();
    ShowWeek();
    Refresh();
    RewardCalenderCanvas->Hide();
    // A new day opens the screen. A broken streak leaves day 1 waiting without opening it, unless the tutorial is
    // still to come, after which a new player sees the calendar for the first time.
    _waitingTutorial = _rewardWaits && (!missed || !IsTutorialCompleted());
    // Called directly so that a waiting day can open the screen now instead of at the next update.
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
        // Roads 3 and Over 2 give half the price of three roads.
        prize.Money = RoadPrices(yardstick, prize.Roads) / prize.Over;
        if (prize.MoneyText) prize.MoneyText->Set(Dollars(prize.Money));
    };
    for (Day& day : Days) std::ranges::for_each(day.ByWeek, price);
    for (Gift& gift : BarRewards) price(gift.Contents);
}

void RewardCalenderManager::ShowWeek() {
    // Week() is already past a week when its seventh day is claimed. The tiles keep showing the
    // finished week, because this does not run again until Init().
    for (int week = 0; week < WeekCount; ++week) SetActive(WeekRewards[week], week == Week());
}

void RewardCalenderManager::Refresh() {
    // A looped count of 0 with nothing waiting is read as a seventh day just claimed. Without this
    // case all seven tiles would look as if they were still to come.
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
        // A gift pulses before its day is claimed: with a total of 6, the gift of day 7 becomes
        // active here, and the claim then raises the total to 7.
        if (_rewardWaits && gift.View->RewardDay == _totalLoginDays + 1) gift.View->ActivateReward();
        if (gift.View->RewardDay <= _totalLoginDays) gift.View->DayPassed();
    }
    // A total of 7 out of 28 fills a quarter of the bar.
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

void RewardCalenderManager::Owe(OwedGrant grant, float delay) {
    // Ids keep rising for the manager's whole life, so a timer left from an emptied list cannot
    // match a newer grant.
    grant.Id = ++_lastOwedId;
    grant.Waits = delay < 0;
    _owed.push_back(grant);
    // Saved before the timer starts, so a run that ends during the delay still leaves the grant
    // for the next one.
    SaveOwed();
    if (delay < 0) return;
    After(delay, [this, id = grant.Id] {
        const auto owed = std::ranges::find(_owed, id, &OwedGrant::Id);
        // PayOwed() or OnAppQuit() may have taken the grant in the meantime. It is then no longer
        // this timer's to pay.
        if (owed == _owed.end()) return;
        // Copied, because Forget() erases the element that the iterator points to.
        const OwedGrant grant = *owed;
        Forget(id);
        Pay(grant);
    });
}

void RewardCalenderManager::Forget(int id) {
    std::erase_if(_owed, [id](const OwedGrant& grant) { return grant.Id == id; });
    SaveOwed();
}

void RewardCalenderManager::SaveOwed() const {
    _owed.empty() ? Prefs::Delete(KeyOwed) : Prefs::SetString(KeyOwed, RecordToText(_owed));
}

void RewardCalenderManager::Pay(const OwedGrant& grant) {
    // Money is paid as it stood at the claim, even if prices have changed since. Text that does
    // not parse counts as 0, and the contents are still granted.
    const Decimal money = Decimal::Parse(grant.Money).value_or(0);
    // The indices come from a saved record, so they are checked against the present calendar; a
    // grant that fits neither branch pays nothing.
    if (grant.Gift >= 0 && grant.Gift < std::ssize(BarRewards)) {
        Prize prize = BarRewards[grant.Gift].Contents;
        prize.Money = money;
        GrantGift(prize);
    } else if (grant.Day >= 0 && grant.Day < DayCount && grant.Week >= 0 && grant.Week < WeekCount) {
        Prize prize = Days[grant.Day].ByWeek[grant.Week];
        prize.Money = money;
        GrantDay(prize, Days[grant.Day].Tile->Owner().Position());
    }
}

// What a killed run owed. A gift that waited for the player is theirs as much as a doubled half.
void RewardCalenderManager::PayOwed() {
    std::optional<std::vector<OwedGrant>> owed = ParseRecord<std::vector<OwedGrant>>(Prefs::GetString(KeyOwed));
    // Deleted before the payments, so a run that ends among them does not pay the whole list
    // again.
    Prefs::Delete(KeyOwed);
    _owed.clear();  // Those of this run are among them, and their timers now find nothing.
    if (!owed) return;
    for (const OwedGrant& grant : *owed) {
        Pay(grant);
        // Matches ClaimGift(): paying the last gift starts the weeks anew. With four gifts, that
        // is index 3.
        if (grant.Gift + 1 == std::ssize(BarRewards)) _totalLoginDays = 0;
    }
    if (!owed->empty()) Save();
}

void RewardCalenderManager::Claim(int times) {
    // Clears the flag at once, so a second tap, or closing the screen after a claim, does not pay
    // the same day again.
    if (!std::exchange(_rewardWaits, false)) return;
    const Prize& prize = Days[_loopedLoginDays].ByWeek[Week()];
    const Vec3 from = Days[_loopedLoginDays].Tile->Owner().Position();
    GrantDay(prize, from);
    if (times > 1) {
        const float delay = _loopedLoginDays == 0 ? SecondsBetweenDoubledFirstDays : SecondsBetweenDoubledGrants;
        // The day and week are recorded before the counts below move on; afterwards they would
        // name the next day's prize.
        Owe({.Day = _loopedLoginDays, .Week = Week(), .Money = prize.Money.ToString()}, delay);
    }
    ++_totalLoginDays;
    // Day index 6 wraps to 0, while the total runs on and selects the next week.
    _loopedLoginDays = (_loopedLoginDays + 1) % DayCount;
    _dailyRewardCollected = true;
    RestartTimes();
    Save();
    Refresh();
    // Its gift is now due. Claimed by the tile, the day leaves it for the player to collect.
    const auto gift = std::ranges::find_if(BarRewards, [](const Gift& gift) { return gift.View->RewardActive; });
    if (gift != BarRewards.end()) {
        // The delay of -1 saves the gift without a timer. ClaimGift() removes this record when the
        // player collects it; otherwise quitting or the next start pays it.
        Owe({.Gift = static_cast<int>(gift - BarRewards.begin()), .Money = gift->Contents.Money.ToString()}, -1);
    }
}

bool RewardCalenderManager::ClaimGift(int times) {
    const auto gift = std::ranges::find_if(BarRewards, [](const Gift& gift) { return gift.View->RewardActive; });
    // A gift is active before its day is claimed, so an unclaimed day blocks it here.
    if (_rewardWaits || gift == BarRewards.end()) return false;
    const int index = static_cast<int>(gift - BarRewards.begin());
    // Drops the waiting record before the gift is paid, or it would be paid a second time on
    // quitting or at the next start. Doubled halves have Waits false and stay.
    std::erase_if(_owed, [index](const OwedGrant& owed) { return owed.Gift == index && owed.Waits; });
    SaveOwed();
    gift->View->RewardCollected();
    After(SecondsToSeeTheClaim, [this] { DailyRewardOverlay->Show(); });
    GrantGift(gift->Contents);
    if (times > 1) Owe({.Gift = index, .Money = gift->Contents.Money.ToString()}, SecondsBetweenDoubledGrants);
    // This goes by position, so the gift at the end of the bar has to be the last in BarRewards.
    if (gift + 1 == BarRewards.end()) {
        _totalLoginDays = 0;
        Save();
    }
    return true;
}

void RewardCalenderManager::Claim2X() {
    if (!_rewardWaits) return;
    Claim(2);
    // Claim() has just recorded the gift as waiting. Collecting it here replaces that record with
    // one for its doubled half.
    ClaimGift(2);
}

void RewardCalenderManager::ClosePanel(bool callShop) {
    // Read before Claim(), which clears the flag.
    const bool dayWaited = _rewardWaits;
    Claim(1);
    // ClaimGift() has to stand first: after a waiting day, the other order would skip the call and
    // leave the gift uncollected.
    const float delay = ClaimGift(1) || dayWaited ? SecondsToSeeTheClaim : 0;
    const auto hide = [this] { RewardCalenderCanvas->Hide(); };
    delay > 0 ? After(delay, hide) : hide();
    // The shop's popup follows 2 seconds after the hiding, so 3 seconds after a close that paid
    // something.
    if (callShop) After(delay + SecondsUntilShop, [] { IAPManager::Instance->OpenNoAdsPopUp(); });
}

// What waits is saved already; paying it here spares the next run the wait.
void RewardCalenderManager::OnAppQuit() {
    // Goes through the normal claim, so the last gift also resets the total, and its waiting
    // record is gone before the loop below. A day that still waits is left unclaimed.
    ClaimGift(1);
    for (const OwedGrant& grant : std::exchange(_owed, {})) Pay(grant);
    SaveOwed();
}

void RewardCalenderManager::MoveTimesBack(hours span) {
    // Moving both deadlines back has the same effect as letting that much time pass.
    _dayOverTime -= span;
    _rewardMissedTime -= span;
    Save();
}

void RewardCalenderManager::Replay(hours span) {
    if (!ABRewardCalendar::Instance->RewardCalendarActive) return;
    MoveTimesBack(span);
    for (const Gift& gift : BarRewards) gift.View->HideRewards();
    // Going back 24 hours right after a claim makes the next day due; 49 hours passes the 48-hour
    // limit and breaks the streak. Init() hides the screen and may leave it closed, hence the
    // Show() after it.
    Init();
    Show();
}

}  // namespace tolltown
