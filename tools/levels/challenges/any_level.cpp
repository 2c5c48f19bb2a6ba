#include "levels/challenges/any_level.h"

#include "levels/challenges/level_writer.h"

namespace tolltown {

AnyLevel ReadLevelFile(const std::filesystem::path& file) {
    const Content content = Content::FromText(ReadTextFile(file), file.string());
    // A parking jam is told by its ring road.
    if (content.Has("RoadSplinesData")) return ReadLevel<PJ_Level>(content);
    return ReadLevel<LevelData>(content);
}

std::vector<std::filesystem::path> ShippedLevelFiles() {
    std::vector<std::filesystem::path> files;
    for (const LevelFolder& folder : {TE_HardLevels, TE_EpicLevels, PJ_HardLevels, PJ_EpicLevels}) {
        for (int number = 1, count = folder.Count(); number <= count; ++number)
            files.push_back(Content::Folder() / folder.FileOf(number));
    }
    return files;
}

}  // namespace tolltown
