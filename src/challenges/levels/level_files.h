// Where the level assets of both challenge modes lie, and how they are read.
//
// A level is a record with a Fields() list. In its file a member that is absent has its default, an enumeration stands
// by name, and a point on the ground may be written [x, z].
#pragma once

#include <optional>
#include <set>

#include "challenges/levels/named_enum.h"
#include "engine/core/log.h"
#include "engine/storage/content.h"

namespace tolltown {

TOLLTOWN_NAMED_ENUM(ChallengeLevelModes, EASY, NORMAL, HARD, EPIC)

/// What a level of either challenge mode pays and costs, apart from its own jokers or boosters.
struct ChallengeLevelTerms {
    float LevelEndAutoClickReward = 0;  ///< Seconds. This and the next are shown, but nothing grants them.
    float LevelEndDoubleGatesReward = 0;
    bool LevelEndMoneyReward = false;  ///< Money is paid either way.
    bool IsEpic = false;
    float PriceMultiplierByGainPerSec = 0;
    float RewardMoneyMultiplierByGainPerSec = 0;
    ChallengeLevelModes Mode{};

    void TermFields(auto&& field) {
        field("LevelEndAutoClickReward", LevelEndAutoClickReward);
        field("LevelEndDoubleGatesReward", LevelEndDoubleGatesReward);
        field("LevelEndMoneyReward", LevelEndMoneyReward);
        field("IsEpic", IsEpic);
        field("PriceMultiplierByGainPerSec", PriceMultiplierByGainPerSec);
        field("RewardMoneyMultiplierByGainPerSec", RewardMoneyMultiplierByGainPerSec);
        field("Mode", Mode);
    }
};

/// A folder under assets/ that holds Level-1.json, Level-2.json and so on.
struct LevelFolder {
    std::string_view Path;

    int Count() const;  ///< Of the game's own assets.
    int CountIn(const std::filesystem::path& assets) const;
    /// The number that a new level takes: the one after the highest "Level-N.json" of the folder, which no file holds.
    int NextNumberIn(const std::filesystem::path& assets) const;
    std::string FileOf(int number) const;
    std::string FileOf(std::string_view suffix) const;  ///< "Level-" and the suffix.
};

/// Which asset a level number plays: the slots name their assets by the suffix after "Level-", in play order. Numbers
/// beyond the last slot cycle through those from RepeatStartingLevel on.
struct LevelSlots {
    std::vector<std::string> LevelResourcesPaths;
    int RepeatStartingLevel = 0;  ///< A slot, so it counts from 0.

    /// From a content list of suffixes, each of which must name a file of every one of the folders, for as many slots
    /// as that folder has files. Throws ContentError.
    static LevelSlots Read(const Content& paths, const Content& repeatStartingLevel,
                           const std::vector<LevelFolder>& folders);

    int Count() const { return static_cast<int>(LevelResourcesPaths.size()); }

    /// None when there is nothing to repeat.
    std::optional<int> SlotOf(int levelNumber) const;
};

void ReadValue(const Content& content, bool& value);
void ReadValue(const Content& content, int& value);
void ReadValue(const Content& content, float& value);
void ReadValue(const Content& content, Vec3& value);
void ReadValue(const Content& content, Color& value);

template <NamedEnum Enum>
void ReadValue(const Content& content, Enum& value) {
    const std::vector<std::string>& names = NamesOf(value);
    const auto found = std::ranges::find(names, content.String());
    if (found == names.end()) content.Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    value = static_cast<Enum>(found - names.begin());
}

template <class T>
void ReadValue(const Content& content, std::vector<T>& list) {
    for (const Content& item : content.Items()) ReadValue(item, list.emplace_back());
}

/// Throws ContentError. A record may add rules of its own in `Validate(const Content&)`.
template <Record T>
void ReadValue(const Content& content, T& record) {
    std::set<std::string> known;
    record.Fields([&](const char* name, auto& field) {
        known.insert(name);
        if (content.Has(name)) ReadValue(content[name], field);
    });
    for (const auto& [name, member] : content.Members()) {
        if (!known.contains(name)) member.Fail("there is no such member");
    }
    if constexpr (requires { record.Validate(content); }) record.Validate(content);
}

template <Record Level>
Level ReadLevel(const Content& content) {
    Level level;
    ReadValue(content, level);
    return level;
}

/// A level as the game plays it: read, and refused for what its record's `CheckPlayable(const Content&)` tells
/// without playing it. Throws ContentError.
template <Record Level>
Level ReadPlayableLevel(const Content& content) {
    Level level = ReadLevel<Level>(content);
    if constexpr (requires { level.CheckPlayable(content); }) level.CheckPlayable(content);
    return level;
}

/// Reads every level of the folder, whose numbers run from 1 without a gap, so that a mistake in any of them stops the
/// start rather than the level. Throws ContentError.
template <Record Level>
void CheckLevels(const LevelFolder& folder) {
    const int count = folder.Count();
    for (int number = 1; number <= count; ++number) {
        const std::string file = folder.FileOf(number);
        if (!Content::Exists(file)) {
            throw ContentError(
                fmt::format("{}: there is no such file, though {} holds {} levels", file, folder.Path, count));
        }
        ReadPlayableLevel<Level>(Content::Load(file));
    }
}

/// The asset in that file of the folder, or, for none, the file "Level-" and the number. None, with a warning, when
/// the file is missing or faulty.
template <Record Level>
std::optional<Level> LoadLevel(const LevelFolder& folder, std::optional<std::string> file) {
    try {
        if (!file) throw ContentError(fmt::format("{}: no levels to repeat", folder.Path));
        return ReadPlayableLevel<Level>(Content::Load(*file));
    } catch (const ContentError& error) {
        Log::Warning("level bulunamadi ! {}", error.what());
        return std::nullopt;
    }
}

/// The asset numbered so in its folder, as the lists of levels count them.
template <Record Level>
std::optional<Level> LoadLevel(const LevelFolder& folder, int number) {
    return LoadLevel<Level>(folder, folder.FileOf(number));
}

/// The asset that the slot names in the folder; none when there is no slot.
template <Record Level>
std::optional<Level> LoadLevel(const LevelFolder& folder, const LevelSlots& slots, std::optional<int> slot) {
    return LoadLevel<Level>(folder,
                            slot ? std::optional(folder.FileOf(slots.LevelResourcesPaths.at(*slot))) : std::nullopt);
}

}  // namespace tolltown
