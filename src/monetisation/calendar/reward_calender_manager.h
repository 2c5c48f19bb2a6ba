#pragma once

#include <array>

#include "engine/platform/clock.h"
#include "monetisation/ads/rewarded_video_button.h"
#include "monetisation/calendar/calendar_views.h"
#include "monetisation/rewards/reward.h"

namespace tolltown {

/// The login calendar: seven day rewards in a loop, which grow from week to week, and gifts along a bar. A day can be
/// claimed 24 hours after the last claim; after 48 the streak is broken. The last gift starts the weeks anew.
class RewardCalenderManager : public Manager<RewardCalenderManager> {
public:
    static constexpr int DayCount = 7;
    static constexpr int WeekCount = 4;

    /// A reward whose money is the price of `Roads` roads, from the one bought last, divided by `Over`.
    struct Prize {
        Reward Contents;
        int Roads = 0;
        int Over = 1;
        Ref<Text> MoneyText;
        Decimal Money;  ///< As of Init().

        static Prize Read(const Content& content);
    };
    struct Day {
        Ref<DailyReward> Tile;
        std::array<Prize, WeekCount> ByWeek;
    };
    struct Gift {
        Ref<RewardCalenderBarReward> View;
        Prize Contents;
    };

    std::array<Day, DayCount> Days;
    std::vector<Gift> BarRewards;
    std::array<std::vector<Ref<Object>>, WeekCount> WeekRewards;  ///< What the tiles show in each week.
    int RewardBarMaxValue = DayCount * WeekCount;
    bool Claim2XActive = true;

    Ref<Object> RewardCalenderCanvas;
    Ref<Object> DailyRewardOverlay;
    Ref<Text> RemainingTimeText;
    Ref<Text> TotalLoginDayText;
    Ref<Image> RewardBar;
    Ref<Button> ClaimButton;
    Ref<Object> Claim2xPanel;
    Ref<Object> ContinueButton;

    /// Loads the streak, and shows the screen when a reward waits.
    void Init();
    bool IsPanelActive() const { return RewardCalenderCanvas->IsActive() || DailyRewardOverlay->IsActive(); }

    /// Each of these pays only what waits.
    void CollectDailyReward() { Claim(1); }
    void CollectBarReward() { ClaimGift(1); }
    void Claim2X();

    /// Whatever still waits is paid first.
    void ClosePanel(bool callShop);

    /// For testers.
    void Spend12Hour() { MoveTimesBack(std::chrono::hours(12)); }
    void SkipNextDay() { Replay(std::chrono::hours(24)); }
    void MissedReward() { Replay(std::chrono::hours(49)); }

    void Update() override;
    void OnAppQuit() override;

    /// A grant that a claim owes and has not paid yet: the second half of a doubled claim, or the gift that came due
    /// with a day claimed by its tile. It is saved with the claim, so that the next start pays what a kill kept back.
    struct OwedGrant {
        int Day = -1;  ///< From 0, with its week; -1 for a gift.
        int Week = 0;
        int Gift = -1;       ///< From 0.
        std::string Money;   ///< As of the claim.
        bool Waits = false;  ///< It waits for the player to collect it; otherwise for its time.
        int Id = 0;          ///< Not saved.

        void Fields(auto&& field) {
            field("Day", Day);
            field("Week", Week);
            field("Gift", Gift);
            field("Money", Money);
            field("Waits", Waits);
        }
    };

private:
    void Load();
    void Save() const;
    void RestartTimes();
    void MoveTimesBack(std::chrono::hours span);
    void Replay(std::chrono::hours span);
    int Week() const { return std::min(_totalLoginDays / DayCount, WeekCount - 1); }

    void Claim(int times);
    bool ClaimGift(int times);
    void GrantDay(const Prize& prize, Vec3 from) const;
    void GrantGift(const Prize& prize) const;
    void Owe(OwedGrant grant, float delay);  ///< Pays it after `delay` seconds; a negative one waits for the player.
    void Pay(const OwedGrant& grant);
    void Forget(int id);
    void SaveOwed() const;
    void PayOwed();
    void Show();
    void SetRewardsMoney();
    void ShowWeek();
    void Refresh();
    void SetRemainingTimeText();

    int _totalLoginDays = 0;
    int _loopedLoginDays = 0;  // The next tile.
    DateTime _dayOverTime;
    DateTime _rewardMissedTime;
    bool _dailyRewardCollected = false;
    bool _rewardWaits = false;
    bool _waitingTutorial = false;
    std::vector<OwedGrant> _owed;
    int _lastOwedId = 0;
};

class RewardedCalenderClaim : public RewardedVideoButton {
    void Grant() override { RewardCalenderManager::Instance->Claim2X(); }
};

}  // namespace tolltown
