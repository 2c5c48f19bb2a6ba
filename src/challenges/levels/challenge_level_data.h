// The player's saved progress in the levels of both challenge modes.
#pragma once

#include <functional>

#include "challenges/levels/level_files.h"

namespace tolltown {

enum class ChallengeTypes { TrafficEscape, ParkingJam };

/// What a level is to the player. It follows from its record and its requirement, and is never stored.
enum class ChallengeLevelTypes { Locked, Failed, Completed, Unlocked, LockedWithMoney, LockedWithRW };

struct ChallengeLevelData {
    ChallengeTypes ChallengeType = ChallengeTypes::TrafficEscape;
    int Level = 0;            ///< Its place in its list, from 1.
    bool LevelEnded = false;  ///< Won, lost or left at least once.
    bool Failed = false;
    bool RewardCollected = false;
    bool IsEpic = false;
    bool UnlockedWithMoney = false;
    bool UnlockedWithRW = false;
    int Booster1Count = 0;  ///< Hints among its rewards.
    int Booster2Count = 0;  ///< Hammers.
    float PriceMultiplierByGainPerSec = 0;
    float RewardMoneyMultiplierByGainPerSec = 0;
    int UnlockWithMoneyRoadLevel = 0;  ///< The roads drawn when it was bought.

    bool IsCompleted() const { return LevelEnded && !Failed; }

    void Fields(auto&& field) {
        field("ChallengeType", ChallengeType);
        field("Level", Level);
        field("LevelEnded", LevelEnded);
        field("Failed", Failed);
        field("RewardCollected", RewardCollected);
        field("IsEpic", IsEpic);
        field("UnlockedWithMoney", UnlockedWithMoney);
        field("UnlockedWithRW", UnlockedWithRW);
        field("Booster1Count", Booster1Count);
        field("Booster2Count", Booster2Count);
        field("PriceMultiplierByGainPerSec", PriceMultiplierByGainPerSec);
        field("RewardMoneyMultiplierByGainPerSec", RewardMoneyMultiplierByGainPerSec);
        field("UnlockWithMoneyRoadLevel", UnlockWithMoneyRoadLevel);
    }
};

/// What is stored under a list's key. Epic records, too, go into the first array, under a key of their own.
struct ChallengeLevelDatasSerializable {
    std::vector<ChallengeLevelData> Levels;
    std::vector<ChallengeLevelData> AlwaysEmpty;

    void Fields(auto&& field) {
        field("_challengeLevelDatasSerializable", Levels);
        field("_challengeEpicLevelDatasSerializable", AlwaysEmpty);
    }
};

/// The hard or the epic levels of one mode: their records, their assets and what unlocks each.
struct ChallengeLevelList {
    /// Fills in what a mode adds to a fresh record. `isNewList` is false when it is appended to a stored list.
    using Prepare = std::function<void(ChallengeLevelData& record, bool isNewList)>;

    std::string Key;
    LevelFolder Assets;
    bool IsEpic = false;
    std::vector<int> UnlockLevels;  ///< By record. A level without an entry stays locked.
    std::vector<ChallengeLevelData> Records;

    /// Reads the list, and adds a record for each asset that has none. An unreadable list moves to Key + "_backup".
    void Load(const Prepare& prepare);
    void Save() const;

    std::optional<int> UnlockLevelOf(int level) const;
    bool IsReached(int level, int progress) const;
    int CompletedCount() const;
    int OpenCount(int progress) const;  ///< Reached, but not completed.
    bool HasLockedLevel(int progress) const;
};

}  // namespace tolltown
