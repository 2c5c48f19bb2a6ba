// The way into the parking-jam mode: its icon, its offer and its level menu.
#pragma once

#include "challenges/hub/challenge_level_cell.h"
#include "challenges/levels/level_files.h"

namespace tolltown {

/// The city's door to the mode. It is shut unless the mode is switched on; its icon appears once the first offer has
/// been made.
class PJ_Manager : public Manager<PJ_Manager, ChallengeEntry> {
public:
    static constexpr auto OfferShownKey = "PJ_Offer_ShowFirstTime";

    bool PJ_Active = false;

    /// For the feature switch.
    void Initialize();

    /// Once, after a drawn road. It waits, as the other offers do, until the player is free in the city.
    void ShowOfferFirstTime();
    void ShowChallengeMenu() override;
    void DisableChallenge() override;  ///< Back in the menu, the city still sleeps.

    /// The badge and highlight on the icon. It may be called before the lists are read.
    void CheckAndSetIconWarningInChallangeMenu();

    void Update() override;

private:
    bool _offerWaiting = false;
};

/// The level menu of the parking-jam mode. Every level opens with the roads drawn; hard levels are then bought, but
/// every third one, like every epic one, is unlocked with a video. A level counts as failed from its start until it
/// is won.
class PJ_LevelMenuManager : public Manager<PJ_LevelMenuManager, ChallengeLevelMenu> {
public:
    PJ_LevelMenuManager();

    LevelSlots HardSlots;  ///< The scene fills them.
    LevelSlots EpicSlots;

    void Start() override;
    bool ListsLoaded() const { return _listsLoaded; }

    /// Builds the running level afresh. Its record is untouched.
    void RestartLevel();

    void HintBoosterUsedEvent() const { ReportEvent("PJ_HintUsed"); }
    void SkipLevelBoosterUsedEvent() const { ReportEvent("PJ_SkipLevelUsed"); }

private:
    void PrepareRecord(ChallengeLevelData& record, bool isNewList) override;
    bool CanLoad(LevelId id) const override;
    std::optional<AssetSummary> EnterLevel() override;
    void DestroyLevel() override;

    bool _listsLoaded = false;
};

class PJ_LevelMenuPiecePrefab : public ChallengeLevelCell {
    ChallengeLevelTypes TypeOnceReached(const ChallengeLevelData& record) const override;
};

}  // namespace tolltown
