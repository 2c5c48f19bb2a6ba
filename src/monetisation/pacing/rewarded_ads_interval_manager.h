#pragma once

#include <initializer_list>
#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

/// Opens the city screen's offers: offline earnings once per return, auto click and double gates in turn, the extra
/// gate, the money truck, the traffic-escape offer and a waiting star level. Its clock runs only while the player is
/// free on the city screen, so no offer opens over something else.
class RewardedAdsIntervalManager : public Manager<RewardedAdsIntervalManager> {
public:
    /// Seconds on the clock.
    float AutoClickAndDoubleGatesInterval = 80;
    float KeepGateInterval = 15;
    float MoneyTruckInterval = 5;

    Ref<Object> OffersWindow;  ///< Holds the four pop-ups.
    Ref<Object> AutoClickPopUp, AutoClickPopUpView, AutoClickIcon;
    Ref<Object> DoubleGatesPopUp, DoubleGatesPopUpView, DoubleGatesIcon;
    Ref<Object> KeepGatePopUp;
    Ref<Object> OfflineEarningPopUp;
    Ref<Object> ChallengeMenu_TE, ChallengeOffer_TE;
    Ref<Object> ArrowRoadTutorial;
    std::vector<Ref<Object>> OtherPanels;  ///< Whatever else has the player's attention.

    /// Each of these holds the clock for somebody.
    bool IntervalActive = true;
    bool StopIntervalForIAPBuildings = false;
    bool StopIntervalForChallenge = false;

    /// Whether an offer, the shop, the calendar, the challenge menu or the star level's panel is open.
    bool IsAnyPopUpActive() const;

    /// That, or anything else during which nothing should pop up.
    bool IsPlayerBusy() const;
    /// Busy with something other than a pop-up, or than what lies in `besides`: at the printer, in a challenge,
    /// drawing a road.
    bool IsPlayerAway(std::initializer_list<const Object*> besides = {}) const;

    void ResetInterval();

    /// From a return after a long absence until its earnings are paid, or until no offer of them is to come.
    bool AreOfflineEarningsOwed() const { return !_offlineEarningShowed || _offlineEarningOpen; }
    void OfflineEarningsPaid() { _offlineEarningOpen = false; }

    /// False lets the traffic-escape offer come again.
    void SetChallengeOfferShowed_TE(bool showed) { _challengeOfferShowed_TE = showed; }

    void Start() override;
    void Update() override;
    void OnAppFocus(bool focused) override;

private:
    bool IsPeriodBeginning(float interval) const;
    void OfferOfflineEarnings();

    // Each returns whether it made its offer.
    bool OfferBoost();
    bool OfferExtraGate();
    bool SendMoneyTruck();
    bool OfferChallenge();

    float _timer = 0;
    float _moneyTruckTimer = 0;
    float _lockedUntil = 0;  // After an offer the clock must pass this, so that its window cannot fire twice.
    bool _hasAutoClicksTurn = true;
    bool _offlineEarningShowed = false;
    bool _offlineEarningOpen = false;  // Its pop-up is shown and has not paid yet.
    bool _challengeOfferShowed_TE = false;
};

}  // namespace tolltown
