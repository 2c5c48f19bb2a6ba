#include "levels/challenges/any_level.h"

#include "levels/challenges/level_writer.h"

namespace tolltown {

AnyLevel ReadLevelFile(const std::filesystem::path& file) {
    const Content content = Content::FromText(ReadTextFile(file), file.string());
    return ReadLevel<LevelData>(content);
}

std::vector<std::filesystem::path> ShippedLevelFiles() {
    std::vector<std::filesystem::path> files;
    for (const LevelFolder& folder : {TE_HardLevels, TE_EpicLevels}) {
        for (int number = 1, count = folder.Count(); number <= count; ++number)
            files.push_back(Content::Folder() / folder.FileOf(number));
    }
    return files;
}

}  // namespace tolltown
