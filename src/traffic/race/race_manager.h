#pragma once

#include <optional>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/platform/clock.h"
#include "engine/ui/graphics.h"
#include "traffic/race/racer.h"

namespace tolltown {

/// The road-building race: once the first state's road level reaches the gate, the player and computer racers have six
/// hours of wall-clock time to be first to draw `TargetRoadAmount` roads. The race ends when the player gets there or
/// the time runs out; the player then always gets a prize by place, after which a day of cooldown runs and the next
/// race starts by itself. Every step is saved at once, so the race goes on across restarts, and the computer racers
/// catch up on the time that the game was closed.
///
/// A cycle: offered and running ("RaceInRace") → over, the prize waiting ("RaceOver") → cooldown ("RaceInCooldown")
/// → offered and running again. With `Active` false none of it runs.
///
/// The offer and the prize come to the player in the city: while the other offers hold back (the printer, a challenge,
/// the states map, another pop-up), they wait, and the race runs on meanwhile.
class RaceManager : public Manager<RaceManager> {
public:
    static constexpr int GateRoadLevel = 5;
    static constexpr int RaceHours = 6;
    static constexpr int CooldownHours = 24;
    static constexpr float StandingsSeconds = 1.5f;  ///< The standings show this long before the prize.

    std::vector<Ref<Image>> RacePanel2VisibilityObjects;  ///< Their alpha is a tuning value.
    Ref<Object> RacePanel;                                ///< The standings.
    Ref<Object> RacePanel2;                               ///< The standings as bars over the city.
    Ref<Object> RaceWonPanel;
    Ref<Object> RaceLostPanel;
    Ref<Object> RaceOfferPanel;
    Ref<Object> RaceOverlay;        ///< The chest that the prize panel leads to.
    Ref<Object> RaceButtonWarning;  ///< On the race button while a prize waits.
    Ref<Object> RaceButton;
    Ref<Object> Variant1Panel;  ///< The two looks of the race menu.
    Ref<Object> Variant2Panel;

    /// All racers, the player's among them, in the order that breaks ties.
    std::vector<Ref<Racer>> Racers;
    Ref<Racer> RacerPlayer;
    int TargetRoadAmount = 0;
    bool Active = false;

    // The prize panel's rows; a prize is granted only while its row shows.
    Ref<Object> CarReward;
    Ref<Object> MoneyReward;
    Ref<Object> DoubleGatesReward;

    // The four places that show the time left.
    Ref<Text> OfferTimerText;
    Ref<Text> OfferTimerText2;
    Ref<Text> OfferTimerTextMenuButton;
    Ref<Text> OfferTimerTextSlider;
    Ref<Text> PlayerPlaceTextMenuButton;

    Ref<Text> RaceWonMoneyText;
    Ref<Text> RaceWonDoubleGatesText;
    Ref<Text> RaceWonPlaceText;

    /// From the race switch.
    void Init();

    /// After every road that the player draws. The first one past the gate starts the first race.
    void RoadDrawed();

    /// A prize waits.
    bool GetRaceOver() const;

    // Bound to the panels.
    void ActivatePanel();
    void OfferAccepted();
    void OfferOverOrRejected();
    void StartRace();
    void TimerUpdate();

    /// Pays what the prize panel shows, once per race. Nothing happens unless a prize waits.
    void CollectPrize();

    /// The prize is taken or the loss seen: the cooldown begins.
    void RewardClaimedOrLostPageClosed();

    /// The standings, from the racers' saved road counts. Finished racers keep their places ahead of the rest.
    void SetPlaces();
    void SetPlayerPlaceText();

    bool HasOfferAccepted() const;
    int GetPlayerPlace() const;  ///< Of the finished race; 0 when none.
    bool IsGateOpen() const;

    /// Whole seconds of the race so far, up to its end.
    long long GetPassedTimeAsMinutes() const;

    /// "1st" to "5th"; empty for other places.
    static std::string PlaceText(int place);

    /// The money prize by place, from the road prices of the two levels below `roadLevel`.
    static Decimal PrizeFor(int place, int roadLevel);

    /// "1d 2h" down to "8s"; none once the time is up.
    static std::optional<std::string> RemainingText(double seconds);

    void Update() override;

private:
    void OfferEvent();
    void SetRaceTime();
    void SetCooldownTime();
    void LoadTimer();
    void LoadRacers();
    void SetOtherRacersRandomly();
    void SetButtonAnPlayerPlace();
    void ActivateRaceButton();
    void DisableRaceButton();
    void CheckRacerIntervals();
    void SetTimerTexts();
    void SetAllTimerTexts(const std::string& text);
    void RaceTimeOver();
    void CoolDownTimeOver();
    void RaceOver(bool won, int place);
    void ShowStandingsThenPrize();
    bool IsPlayerBusy() const;
    void ShowWaitingPanel();  ///< The offer, else the prize, once the player is free.
    bool IsPrizeShown() const;
    void OpenRaceWonPanel();
    void SetRaceWonPanel();
    void ChangeRacePanel2Visibility();

    bool _useSlider = false;
    bool _raceOver = false;
    bool _playerWonTheRace = false;
    bool _isInCooldown = false;
    bool _isInRace = false;
    bool _offerWaits = false;
    bool _prizeWaits = false;
    int _doubleGatesSeconds = 0;
    Decimal _prize;
    std::optional<DateTime> _endTime;
    std::optional<DateTime> _startTime;
};

}  // namespace tolltown
