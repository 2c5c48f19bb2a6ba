#pragma once

#include "challenges/hub/challenge_entry.h"

namespace tolltown {

/// The way into the traffic-escape mode. Its icon appears once the first offer has been answered.
class ChallengeManager : public Manager<ChallengeManager, ChallengeEntry> {
public:
    static constexpr auto FirstOfferKey = "Show_TE_Offer_FirstTime";

    bool TE_Active = false;
    Ref<Object> LockedPanel;  ///< Covers the levels below the first road level.

    /// For the feature switch.
    void Initialize();

    /// Refreshes the icon's badge, and makes the first offer when it is due.
    void OnRoadDrawn();

    void Show_TE_Offer_FirstTime();
    void ShowOffer();               ///< For the offer scheduler.
    void ShowOfferAfter5Minutes();  ///< Lets the scheduler offer again.

    void ClickOnChallengeIcon();
    void ShowChallengeMenu() override;
    void ActivateChallenge() override;
};

}  // namespace tolltown
