#pragma once

#include "challenges/hub/challenge_entry.h"
#include "challenges/levels/challenge_level_data.h"
#include "engine/ui/controls.h"

namespace tolltown {

class ChallengeLevelCell;

/// Names one record.
struct LevelId {
    bool IsEpic = false;
    int Level = 0;
};

/// One tab of the menu: a list of levels, and the page of cells that shows it.
struct ChallengePage : ChallengeLevelList {
    Ref<ScrollView> Scroller;  ///< Its body is a grid.
    Ref<Text> WarningText;     ///< The badge on its tab.
    std::vector<Ref<ChallengeLevelCell>> Cells;
};

/// The rewards on the level-complete panel. Each row is its text's parent.
struct RewardRows {
    Ref<Object> Title;
    Ref<Text> Money;
    Ref<Text> Hint;
    Ref<Text> Helper;  ///< Hammers, or skips.
    Ref<Text> AutoClick;
    Ref<Text> DoubleGates;
    Ref<Object> DoubleIncomeButton;
    Ref<Object> AlreadyCollected;  ///< Stands in for all of these.
    Ref<Object> MoneySpawnPos;
};

/// What runs a challenge mode between the city and a level. It keeps the mode's two saved lists, fills the menu, prices
/// levels in city money, records how each one ends and pays its reward once.
class ChallengeLevelMenu : public Component {
public:
    static constexpr int Columns = 3;

    Ref<ChallengeEntry> Entry;
    ChallengePage Hard;
    ChallengePage Epic;
    Template LevelUIPrefab;         ///< A cell. They are made when the menu first opens.
    Template ModePrefab;            ///< Camera, panels and managers of a level. Made when the first one starts.
    RewardRows Rewards;             ///< Filled by ModePrefab.
    Ref<Object> UnavailableNotice;  ///< Comes up over the menu for a moment when a level cannot be read.

    ChallengePage& PageOf(bool epic) { return epic ? Epic : Hard; }
    ChallengeLevelData& RecordOf(LevelId id) { return PageOf(id.IsEpic).Records.at(id.Level - 1); }
    static int DrawnRoads();

    /// What the unlock levels of that list are compared with.
    virtual int ProgressFor(const ChallengeLevelList& /*list*/) const { return DrawnRoads(); }

    Decimal GetBaseRewardMoneyByLevel(int roadLevel) const;
    Decimal PriceOf(LevelId id);
    Decimal MoneyRewardOf(LevelId id) { return PriceOf(id) * 2; }

    virtual void SetLevelUIs();
    void CheckAllLevelsBuyButtons();
    void CheckAndSetIconWarning();
    void CheckAndSetIconWarningsInChallengeMenu();

    void UnlockLevelWithMoney(LevelId id) { Unlock(id, &ChallengeLevelData::UnlockedWithMoney); }
    void UnlockLevelWithRW(LevelId id) { Unlock(id, &ChallengeLevelData::UnlockedWithRW); }
    void UnlockAllChallengeLevels();  ///< For testers.

    /// When the level's asset cannot be read, the player stays in the menu and is told so, and nothing else changes.
    void StartChallenge(LevelId id);
    bool IsLevelRunning() const { return _mode && _mode->IsActive(); }
    void SelectedLevelCompleted();
    void SelectedLevelFailed();
    void CollectLevelEndRewards() { Collect(1); }
    void CollectLevelEndRewardsDouble() { Collect(2); }
    void ReturnMainGame();

    /// Tells the analytics of something that happened in the running level.
    void ReportEvent(std::string_view name) const;

    void Start() override;

protected:
    /// What the hub needs to know of the running level's asset.
    struct AssetSummary {
        ChallengeLevelModes Mode = ChallengeLevelModes::EASY;
        bool IsEpic = false;
        int Hints = 0;
        int Helpers = 0;
        float AutoClickSeconds = 0;
        float DoubleGatesSeconds = 0;
    };

    /// For a mode's constructor. A level costs one of `pricesPerRoad` shares of the road that unlocks it.
    void Define(std::string prefix, LevelFolder hard, LevelFolder epic, int pricesPerRoad);

    virtual void PrepareRecord(ChallengeLevelData& record, bool isNewList) = 0;

    /// Whether the level's asset can be read, asked before anything is changed for it.
    virtual bool CanLoad(LevelId id) const = 0;

    /// Builds the selected level; none when it cannot be loaded.
    virtual std::optional<AssetSummary> EnterLevel() = 0;
    virtual void DestroyLevel() = 0;
    virtual void GrantHelpers(const AssetSummary& /*asset*/, int /*times*/) {}

    ChallengeLevelData& Selected() { return RecordOf(_selected); }
    void SaveSelected() { PageOf(_selected.IsEpic).Save(); }
    void CloseMode();
    void TellUnavailable();

private:
    void CreateLevelUIs(ChallengePage& page);
    void MoveContentToLastPlayedLevel(const ChallengePage& page);
    void Unlock(LevelId id, bool ChallengeLevelData::*way);
    void ShowRewards(bool due);
    void Collect(int times);
    void EndLevel();
    void ReportLevel(bool epic, std::string_view what) const;

    std::string _prefix;  // Of its saved keys and its analytics events.
    int _pricesPerRoad = 1;
    Ref<Object> _mode;
    LevelId _selected;
    AssetSummary _asset;
    Decimal _currentRewardMoneyAmount;
};

}  // namespace tolltown
