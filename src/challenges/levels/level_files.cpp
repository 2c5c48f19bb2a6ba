#include "challenges/levels/level_files.h"

namespace tolltown {

int LevelFolder::Count() const {
    std::error_code absent;
    const std::filesystem::directory_iterator files(Content::Folder() / Path, absent);
    return static_cast<int>(
        std::count_if(begin(files), end(files), [](const auto& file) { return file.path().extension() == ".json"; }));
}

std::string LevelFolder::FileOf(int number) const {
    return fmt::format("{}Level-{}.json", Path, number);
}

LevelSlots LevelSlots::Read(const LevelFolder& folder, const Content& repeatStartingLevel) {
    const int count = folder.Count();
    if (count == 0) repeatStartingLevel.Fail(fmt::format("there are no levels in {} to repeat", folder.Path));
    return {count, repeatStartingLevel.Int(0, count - 1)};
}

std::optional<int> LevelSlots::SlotOf(int levelNumber) const {
    if (levelNumber < 1) return std::nullopt;
    if (levelNumber <= Count) return levelNumber - 1;
    if (RepeatStartingLevel < 0 || RepeatStartingLevel >= Count) return std::nullopt;
    return RepeatStartingLevel + (levelNumber - Count - 1) % (Count - RepeatStartingLevel);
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
    value = numbers.size() == 2 ? Vec3{numbers[0], 0, numbers[1]} : content.Point3();
}

void ReadValue(const Content& content, Color& value) {
    value = content.Colour();
}

}  // namespace tolltown
