// What the game's start reads of a challenge mode's assets: every level file of its two folders, and the lists of
// challenges.json that name which file each level plays and when it opens, checked against those folders. A mistake
// in any of them stops the start, naming the file and the entry. `levels check` reads them the same way.
#pragma once

#include "challenges/levels/level_files.h"
#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"

namespace tolltown {

inline constexpr std::string_view ChallengeSettingsFile = "challenges.json";

/// Where a mode keeps its levels, and its lists in challenges.json.
struct ChallengeLists {
    std::string_view Section;       ///< "trafficEscape" or "parkingJam".
    std::string_view HardPlayList;  ///< Which file each hard level plays.
    std::string_view EpicPlayList;  ///< The same list as the hard one where both kinds share it.
    LevelFolder Hard;
    LevelFolder Epic;
};

inline constexpr ChallengeLists TE_Lists{"trafficEscape", "levelResourcesPaths", "levelResourcesPaths", TE_HardLevels,
                                         TE_EpicLevels};
inline constexpr ChallengeLists PJ_Lists{"parkingJam", "hardLevelResourcesPaths", "epicLevelResourcesPaths",
                                         PJ_HardLevels, PJ_EpicLevels};

/// What the start has read of a mode, for its menu.
struct ChallengeAssets {
    LevelSlots HardSlots;
    LevelSlots EpicSlots;  ///< The hard ones where both kinds share a play list.
    std::vector<int> HardUnlockLevels;
    std::vector<int> EpicUnlockLevels;
};

/// One figure for each level of the folder, none negative and none below the one before it: a level without one stays
/// locked for ever, and the menu is laid out as if each level opened after those before it. Throws ContentError.
std::vector<int> ReadUnlockLevels(const Content& list, const LevelFolder& levels);

/// Reads the mode's level files, then its play lists, then its unlock lists, in that order. Throws ContentError.
template <Record Level>
ChallengeAssets ReadChallengeAssets(const ChallengeLists& lists) {
    const Content settings = Content::Load(ChallengeSettingsFile)[lists.Section];
    CheckLevels<Level>(lists.Hard);
    CheckLevels<Level>(lists.Epic);
    ChallengeAssets assets;
    const Content repeat = settings["repeatStartingLevel"];
    if (lists.HardPlayList == lists.EpicPlayList) {
        // One list for both kinds of level, so each slot that an epic level reaches names an epic file too.
        assets.HardSlots = LevelSlots::Read(settings[lists.HardPlayList], repeat, {lists.Hard, lists.Epic});
        assets.EpicSlots = assets.HardSlots;
    } else {
        assets.HardSlots = LevelSlots::Read(settings[lists.HardPlayList], repeat, {lists.Hard});
        assets.EpicSlots = LevelSlots::Read(settings[lists.EpicPlayList], repeat, {lists.Epic});
    }
    assets.HardUnlockLevels = ReadUnlockLevels(settings["hardUnlockLevels"], lists.Hard);
    assets.EpicUnlockLevels = ReadUnlockLevels(settings["epicUnlockLevels"], lists.Epic);
    return assets;
}

/// Both modes, as the game's start reads them: traffic escape first. Throws ContentError.
void CheckChallengeAssets();

}  // namespace tolltown
