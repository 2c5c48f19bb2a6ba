/*
 * Loads, extends and saves the records of one list of levels, and answers from them what the
 * player has completed, can play or cannot reach yet. Load comes first, since the counts read
 * Records; the questions about reach compare the caller's progress with UnlockLevels.
 */
#include "challenges/levels/challenge_level_data.h"

#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr int FreeLevelRoadCount = 4;

std::optional<ChallengeLevelDatasSerializable> ReadStored(const std::string& key) {
    if (!Prefs::Has(key)) return std::nullopt;
    const std::string text = Prefs::GetString(key);
    auto stored = ParseRecord<ChallengeLevelDatasSerializable>(text);
    if (!stored) {
        Log::Warning("{} cannot be read; it is kept as {}_backup and made anew", key, key);
        // The text is copied before Load saves a new list over the same key. A later unreadable
        // list replaces an earlier backup.
        Prefs::SetString(key + "_backup", text);
    }
    return stored;
}

}  // namespace

void ChallengeLevelList::Load(const Prepare& prepare) {
    const auto stored = ReadStored(Key);
    Records = stored ? stored->Levels : std::vector<ChallengeLevelData>{};
    const std::size_t known = Records.size();
    // The list grows but never shrinks: 12 stored records with 10 assets stay 12, so no progress
    // is lost.
    Records.resize(std::max<std::size_t>(known, Assets.Count()));

    for (std::size_t i = 0; i < Records.size(); ++i) {
        // Records are looked up by these two, so what a save says of them is not trusted.
        Records[i].Level = static_cast<int>(i) + 1;
        Records[i].IsEpic = IsEpic;
        // Only fresh records are prepared; stored ones keep what they hold.
        if (i >= known) prepare(Records[i], !stored);
    }
    // The first level of a new list that is not epic starts out as if already bought.
    if (!stored && !IsEpic && !Records.empty()) {
        Records.front().UnlockedWithMoney = true;
        Records.front().UnlockWithMoneyRoadLevel = FreeLevelRoadCount;
    }
    if (!stored || Records.size() > known) Save();
}

void ChallengeLevelList::Save() const {
    Prefs::SetString(Key, RecordToText(ChallengeLevelDatasSerializable{.Levels = Records}));
}

std::optional<int> ChallengeLevelList::UnlockLevelOf(int level) const {
    // Levels count from 1, and a level below that makes at() throw. With 5 entries, level 5 reads
    // the entry at index 4 and level 6 has none.
    return level <= std::ssize(UnlockLevels) ? std::optional(UnlockLevels.at(level - 1)) : std::nullopt;
}

bool ChallengeLevelList::IsReached(int level, int progress) const {
    const std::optional<int> needed = UnlockLevelOf(level);
    return needed && progress >= *needed;
}

int ChallengeLevelList::CompletedCount() const {
    return static_cast<int>(std::ranges::count_if(Records, &ChallengeLevelData::IsCompleted));
}

int ChallengeLevelList::OpenCount(int progress) const {
    return static_cast<int>(std::ranges::count_if(
        Records, [&](const auto& record) { return !record.IsCompleted() && IsReached(record.Level, progress); }));
}

bool ChallengeLevelList::HasLockedLevel(int progress) const {
    // A level without an entry in UnlockLevels counts as locked here, whatever the progress.
    return std::ranges::any_of(Records, [&](const auto& record) { return !IsReached(record.Level, progress); });
}

}  // namespace tolltown
