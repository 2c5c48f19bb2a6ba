/*
 * Turns names of levels into files and writes levels, none of which reaches the disk before its
 * text has been read back and solved. Overwriting a level is that check and one write. A new level
 * also needs an unlock figure and a place in the play list, which are worked out in memory, with
 * every refusal made, before the first write. The level file is then written ahead of the
 * settings, and removed again if that or the settings fail and it was not there before. The
 * templates are instantiated at the end for the two kinds of level.
 */
#include "levels/edit/level_asset.h"

#include "challenges/parking_jam/pj_level.h"
#include "challenges/traffic_escape/level_data.h"
#include "levels/challenges/level_writer.h"
#include "levels/challenges/solver.h"

namespace tolltown {

// "epic:3" gives the epic level 3. "hard:0", "easy:3", "hard" and "hard:1:2" all throw, the last
// two because the number is only parsed when there are exactly two parts.
LevelAsset LevelAsset::Parse(std::string_view text) {
    if (text == "new") return {};
    const std::vector<std::string> parts = Split(text, ':');
    const std::optional<int> number = parts.size() == 2 ? ParseInt(parts[1]) : std::nullopt;
    if (!number || *number < 1 || (parts[0] != "hard" && parts[0] != "epic"))
        throw std::runtime_error(fmt::format("\"{}\": expected hard:N, epic:N or new", text));
    return {false, parts[0] == "epic", *number};
}

// The reverse of Parse, so a name can be stored and parsed again.
std::string LevelAsset::Name() const {
    return IsNew ? "new" : fmt::format("{}:{}", Epic ? "epic" : "hard", Number);
}

// IsNew is not looked at, so a new level must have been given its Number before its file is asked
// for.
std::string LevelAsset::FileIn(const LevelFolder& hard, const LevelFolder& epic) const {
    return (Epic ? epic : hard).FileOf(Number);
}

namespace {

constexpr std::string_view SettingsFile = ChallengeSettingsFile;
constexpr int StepDistance = 3;  // Levels back to the step that the next one repeats.

// As this never returns, the code after a call can use what was checked, such as an optional,
// without an else.
[[noreturn]] void Refuse(std::string_view why) {
    throw std::runtime_error(fmt::format("{}: {}", SettingsFile, why));
}

/// The level's text once it has been read back as the game would and proved winnable.
template <class Level>
std::string CheckedLevelText(const std::filesystem::path& file, const Level& level) {
    std::string text = LevelToText(level);
    try {
        // The text is read from memory; `file` only lends its name. The solution itself is not
        // kept, since only a refusal, which arrives as an exception, matters here.
        Solve(ReadLevel<Level>(Content::FromText(text, file.filename().string())));
    } catch (const std::exception& refusal) {
        throw std::runtime_error(refusal.what());
    }
    return text;
}

/// challenges.json as it is to be written, and what it was given; no text when it was given nothing.
struct Entries {
    std::string Text;
    std::vector<std::string> Given;
};

/// The new level's entries, in lists that are to reach its number.
Entries GiveEntries(const std::filesystem::path& assets, const ChallengeLists& lists, const LevelAsset& target) {
    // Changes only the parsed copy of the settings and writes nothing, so a refusal at any point
    // leaves the disk as it was.
    std::string text;
    try {
        text = ReadTextFile(assets / SettingsFile);
    } catch (const std::runtime_error&) {
        Refuse("cannot be read, and a new level needs its unlock figure and its place in the play list there");
    }
    std::optional<Json> settings = ParseJson(text);
    if (!settings || !settings->is_object())
        Refuse("expected a JSON object, to which a new level adds its unlock figure and its place in the play list");
    const std::string sectionName(lists.Section);
    const auto section = settings->find(sectionName);
    if (section == settings->end() || !section->is_object())
        Refuse(fmt::format("{}: expected an object with the mode's lists", sectionName));
    const auto listOf = [&](const std::string& name, bool figures) -> Json& {
        const auto list = section->find(name);
        // An empty list passes, since all_of holds for no items; its length is judged further
        // down. The lists must be well formed because their items are later converted without
        // another check.
        const bool sound =
            list != section->end() && list->is_array() && std::ranges::all_of(*list, [&](const Json& item) {
                return figures ? item.is_number_integer() : item.is_string();
            });
        if (!sound)
            Refuse(fmt::format("{}.{}: expected a list of {}", sectionName, name,
                               figures ? "whole numbers" : "the names of level files"));
        return *list;
    };
    const std::string unlockName = target.Epic ? "epicUnlockLevels" : "hardUnlockLevels";
    const std::string playName(target.Epic ? lists.EpicPlayList : lists.HardPlayList);
    Json& unlock = listOf(unlockName, true);
    Json& play = listOf(playName, false);

    const int levels = target.Number;
    const LevelFolder& folder = target.Epic ? lists.Epic : lists.Hard;
    // Both lists are measured before either grows. For level 12 a list of 10 is refused, one of 11
    // gets an entry, and one of 12 or more is left as it is.
    for (const auto& [name, list] : {std::pair{unlockName, &unlock}, std::pair{playName, &play}}) {
        // One entry more would leave the list short of the new level, and the game would not start on the folder.
        if (std::ssize(*list) < levels - 1)
            Refuse(
                fmt::format("{}.{}: has {} entries, too few for a new level {} of {}: the levels before it need "
                            "theirs first",
                            sectionName, name, list->size(), levels, folder.Path));
    }
    Entries entries;
    // After the check above, a list that is still too short lacks exactly one entry, so a single
    // push_back is enough.
    if (std::ssize(unlock) < levels) {
        const int figure = NextUnlockFigure(unlock.get<std::vector<int>>());
        unlock.push_back(figure);
        entries.Given.push_back(fmt::format("{} to {}.{}", figure, sectionName, unlockName));
    }
    // Traffic escape's one list serves both kinds, so an epic level finds its place there while the hard ones are more.
    if (std::ssize(play) < levels) {
        // The play list holds names of level files, so level 12 is added as the text "12" and not
        // as a number.
        play.push_back(std::to_string(target.Number));
        entries.Given.push_back(fmt::format("\"{}\" to {}.{}", target.Number, sectionName, playName));
    }
    if (!entries.Given.empty()) entries.Text = SettingsToText(*settings);
    return entries;
}

/// Through a file beside it, so that a failed write leaves the one that was there.
void WriteSettings(const std::filesystem::path& file, std::string_view text) {
    // The temporary file stands in the same folder, and so on the same file system, where the
    // rename can replace the old settings without copying.
    const std::filesystem::path writing = file.string() + ".saving";
    try {
        WriteTextFile(writing, text);
        std::filesystem::rename(writing, file);
    } catch (const std::exception&) {
        // With an error code, remove does not throw, so a failed clean-up cannot take the place of
        // the message below.
        std::error_code ignored;
        std::filesystem::remove(writing, ignored);
        Refuse("cannot be written, so the new level is not saved either");
    }
}

}  // namespace

// Carries on a rhythm of three steps. For {5, 10, 20, 25, 30} the steps are 5, 10, 5, 5; the one
// three places before the new step is 20 - 10 = 10, so the result is 40.
int NextUnlockFigure(const std::vector<int>& figures) {
    const int count = static_cast<int>(figures.size());
    if (count == 0) return 0;
    int step = 0;
    // Reaching back to index count - 4 needs at least four figures. Two or three repeat their last
    // step, so {4, 9} gives 14, and a single figure is repeated.
    if (count > StepDistance) {
        step = figures[count - StepDistance] - figures[count - StepDistance - 1];
    } else if (count > 1) {
        step = figures[count - 1] - figures[count - 2];
    }
    // A falling step counts as 0, so the new figure is never below the last: {10, 8} gives 8.
    return figures.back() + std::max(step, 0);
}

template <class Level>
void WriteCheckedLevel(const std::filesystem::path& file, const Level& level) {
    // The checked text is complete before WriteTextFile is called, so a refused level leaves the
    // old file untouched.
    WriteTextFile(file, CheckedLevelText(file, level));
}

template <class Level>
std::string WriteNewLevel(const std::filesystem::path& assets, const ChallengeLists& lists, const LevelAsset& target,
                          const Level& level) {
    const std::filesystem::path file = assets / target.FileIn(lists.Hard, lists.Epic);
    const std::string text = CheckedLevelText(file, level);
    const Entries entries = GiveEntries(assets, lists, target);
    // Has to be asked before the write, after which the file would always be there.
    const bool existed = std::filesystem::exists(file);
    try {
        WriteTextFile(file, text);
        if (!entries.Given.empty()) WriteSettings(assets / SettingsFile, entries.Text);
    } catch (const std::exception&) {
        std::error_code ignored;
        if (!existed) std::filesystem::remove(file, ignored);  // No level without its entries.
        throw;
    }
    // An empty result tells the caller that the settings already had room for the level and were
    // not written.
    if (entries.Given.empty()) return {};
    return fmt::format("{}: added {}", SettingsFile, fmt::join(entries.Given, " and "));
}

// The template bodies are in this file, so another type of level needs its own lines here, or its
// callers will not link.
template void WriteCheckedLevel(const std::filesystem::path& file, const LevelData& level);
template void WriteCheckedLevel(const std::filesystem::path& file, const PJ_Level& level);
template std::string WriteNewLevel(const std::filesystem::path& assets, const ChallengeLists& lists,
                                   const LevelAsset& target, const LevelData& level);
template std::string WriteNewLevel(const std::filesystem::path& assets, const ChallengeLists& lists,
                                   const LevelAsset& target, const PJ_Level& level);

}  // namespace tolltown
