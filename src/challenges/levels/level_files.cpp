/*
 * Finds level files by folder and number, and maps an endless run of level numbers onto a finite
 * list of slots. LevelSlots::Read checks the slots against the folders' files, and SlotOf then
 * picks the slot for a number. The ReadValue overloads convert single members for the record
 * reader in the header.
 */
#include "challenges/levels/level_files.h"

namespace tolltown {

int LevelFolder::Count() const {
    return CountIn(Content::Folder());
}

int LevelFolder::CountIn(const std::filesystem::path& assets) const {
    // With an error code, a folder that cannot be opened gives an end iterator instead of an
    // exception, so the count is 0.
    std::error_code absent;
    const std::filesystem::directory_iterator files(assets / Path, absent);
    return static_cast<int>(
        std::count_if(begin(files), end(files), [](const auto& file) { return file.path().extension() == ".json"; }));
}

int LevelFolder::NextNumberIn(const std::filesystem::path& assets) const {
    std::error_code absent;
    int highest = 0;
    for (const auto& file : std::filesystem::directory_iterator(assets / Path, absent)) {
        const std::string name = file.path().filename().string();
        // The prefix check also keeps the substr below within the stem.
        if (!name.starts_with("Level-") || file.path().extension() != ".json") continue;
        const std::optional<int> number =
            ParseInt(file.path().stem().string().substr(std::string_view("Level-").size()));
        if (number) highest = std::max(highest, *number);
    }
    // Gaps are not filled: Level-3.json and Level-7.json give 8. An empty or absent folder gives
    // 1.
    return highest + 1;
}

std::string LevelFolder::FileOf(int number) const {
    return FileOf(std::to_string(number));
}

std::string LevelFolder::FileOf(std::string_view suffix) const {
    return fmt::format("{}Level-{}.json", Path, suffix);
}

LevelSlots LevelSlots::Read(const Content& paths, const Content& repeatStartingLevel,
                            const std::vector<LevelFolder>& folders) {
    LevelSlots slots;
    const std::vector<Content> entries = paths.Items();
    if (entries.empty()) paths.Fail("expected at least one level");
    for (int slot = 0; slot < std::ssize(entries); ++slot) {
        const std::string suffix = entries[slot].String();
        for (const LevelFolder& folder : folders) {
            // A folder answers only for as many slots as it has files: one with 10 files is
            // checked for slots 0 to 9.
            if (slot < folder.Count() && !Content::Exists(folder.FileOf(suffix)))
                entries[slot].Fail(fmt::format("there is no {}", folder.FileOf(suffix)));
        }
        slots.LevelResourcesPaths.push_back(suffix);
    }
    slots.RepeatStartingLevel = repeatStartingLevel.Int(0, slots.Count() - 1);
    return slots;
}

std::optional<int> LevelSlots::SlotOf(int levelNumber) const {
    if (levelNumber < 1) return std::nullopt;
    if (levelNumber <= Count()) return levelNumber - 1;
    // Keeps the divisor below above 0. An empty list ends here too.
    if (RepeatStartingLevel < 0 || RepeatStartingLevel >= Count()) return std::nullopt;
    // With 10 slots and RepeatStartingLevel 4, level 11 plays slot 4, level 16 slot 9, and level
    // 17 slot 4 again.
    return RepeatStartingLevel + (levelNumber - Count() - 1) % (Count() - RepeatStartingLevel);
}

void ReadValue(const Content& content, bool& value) {
    value = content.Bool();
}

void ReadValue(const Content& content, int& value) {
    value = content.Int(0);
}

void ReadValue(const Content& content, float& value) {
    value = content.Float(0);
}

void ReadValue(const Content& content, Vec3& value) {
    const std::vector<float> numbers = content.Floats();
    // Two numbers are x and z, with height 0: [3, 5] becomes (3, 0, 5).
    value = numbers.size() == 2 ? Vec3{numbers[0], 0, numbers[1]} : content.Point3();
}

void ReadValue(const Content& content, Color& value) {
    value = content.Colour();
}

}  // namespace tolltown
