#pragma once

#include "challenges/hub/challenge_level_cell.h"
#include "challenges/levels/level_files.h"

namespace tolltown {

/// The level menu of the traffic-escape mode. Hard levels open with the roads drawn, epic ones with the hard levels
/// completed, and each is then bought. Their rewards include jokers.
class Challenge_TE_Manager : public Manager<Challenge_TE_Manager, ChallengeLevelMenu> {
public:
    Challenge_TE_Manager();

    LevelSlots Slots;  ///< For both kinds of level. The scene fills them.

    int ProgressFor(const ChallengeLevelList& list) const override;
    void SetLevelUIs() override;

    /// Builds the running level afresh. Its record is untouched.
    void RestartLevel();

    /// Has the mode offered again after five idle minutes, while a level is waiting to be tried.
    void Update() override;

private:
    void PrepareRecord(ChallengeLevelData& record, bool isNewList) override;
    bool CanLoad(LevelId id) const override;
    std::optional<AssetSummary> EnterLevel() override;
    void DestroyLevel() override;
    void GrantHelpers(const AssetSummary& asset, int times) override;

    float _challengeLastClickTimer = 0;
};

class Challenge_TE_LevelUI : public ChallengeLevelCell {
    std::string LockTitle(const ChallengeLevelData& record) const override {
        return record.IsEpic ? "挑战完成" : ChallengeLevelCell::LockTitle(record);
    }
};

/// Gives each level the next of the grounds, in turn.
class Challenge_TE_Ground_Theme : public Component {
public:
    std::vector<Template> Grounds;

    void OnEnable() override;
};

}  // namespace tolltown
