/*
 * Loads level files as traffic escapes or parking jams. ReadLevelFile picks the type from the path
 * and, failing that, from the content, while the two ReadLevelFileAs leave the choice to the
 * caller's template argument and ignore the folder. ShippedLevelFiles lists the paths folder by
 * folder, counting from 1 in each.
 */
#include "levels/challenges/any_level.h"

#include "challenges/authoring/level_editor.h"
#include "challenges/authoring/level_generator.h"
#include "levels/challenges/level_writer.h"

namespace tolltown {

namespace {

PJ_Level ReadParkingLevel(const Content& content) {
    if (!content.Has("RoadSplinesData"))
        content.Fail("a parking-jam level needs its RoadSplinesData, the road splines whose last is the ring road");
    return ReadLevel<PJ_Level>(content);
}

}  // namespace

AnyLevel ReadLevelFile(const std::filesystem::path& file) {
    const Content content = Content::FromText(ReadTextFile(file), file.string());
    const std::string path = file.generic_string();
    // This test comes first because "PJ_LevelScriptable/" also contains "LevelScriptable/", so the
    // other test would take a parking jam for a traffic escape. The generic form of the path has
    // forward slashes on every platform, as the folder names do.
    if (path.find(PJ_LevelScriptable) != std::string::npos) return ReadParkingLevel(content);
    if (path.find(LevelGenerator::OlderLevels) != std::string::npos) return ReadLevel<LevelData>(content);
    // Elsewhere a parking jam is told by its ring road.
    if (content.Has("RoadSplinesData")) return ReadLevel<PJ_Level>(content);
    return ReadLevel<LevelData>(content);
}

template <>
LevelData ReadLevelFileAs(const std::filesystem::path& file) {
    return ReadLevel<LevelData>(Content::FromText(ReadTextFile(file), file.string()));
}

template <>
PJ_Level ReadLevelFileAs(const std::filesystem::path& file) {
    return ReadParkingLevel(Content::FromText(ReadTextFile(file), file.string()));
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
