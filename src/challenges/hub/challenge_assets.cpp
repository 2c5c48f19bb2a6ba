/*
 * Checks a mode's unlock figures against its level folder as it reads them, and runs the asset
 * check for both modes.
 */
#include "challenges/hub/challenge_assets.h"

namespace tolltown {

std::vector<int> ReadUnlockLevels(const Content& list, const LevelFolder& levels) {
    const std::vector<Content> figures = list.Items();
    if (std::ssize(figures) != levels.Count())
        list.Fail(fmt::format("expected a figure for each of the {} levels of {}", levels.Count(), levels.Path));
    std::vector<int> unlockLevels;
    for (const Content& figure : figures) {
        // The first figure is held against 0. So 1, 3, 3 passes, while 1, 3, 2 fails at the 2.
        const int least = unlockLevels.empty() ? 0 : unlockLevels.back();
        unlockLevels.push_back(figure.Int(0));
        if (unlockLevels.back() < least)
            figure.Fail(fmt::format("expected no less than the figure before it, {}", least));
    }
    return unlockLevels;
}

void CheckChallengeAssets() {
    ReadChallengeAssets<LevelData>(TE_Lists);
    ReadChallengeAssets<PJ_Level>(PJ_Lists);
}

}  // namespace tolltown
