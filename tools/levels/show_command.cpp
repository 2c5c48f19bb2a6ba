// levels show: a picture of a challenge level, as the game draws it.

#include <CLI/CLI.hpp>

#include "challenges/parking_jam/pj_flow.h"
#include "challenges/parking_jam/pj_manager.h"
#include "challenges/traffic_escape/challenge_te_manager.h"
#include "challenges/traffic_escape/te_level.h"
#include "engine/storage/temporary_folder.h"
#include "engine/ui/canvas.h"
#include "levels/challenges/any_level.h"
#include "levels/subcommands.h"
#include "playtest/player.h"
#include "scenes/game_scene.h"

namespace tolltown {
namespace {

/// Enters the mode by its first level, and puts the given one in that level's place.
void UploadLevel(const LevelData& level) {
    Challenge_TE_Manager::Instance->StartChallenge({.Level = 1});
    TE_LevelCreator::Instance->CreateLevelWithLevelData(level);
}

void UploadLevel(const PJ_Level& level) {
    PJ_LevelMenuManager::Instance->StartChallenge({.Level = 1});
    // The controller keeps its own copy, and the creator builds from that copy and not from the
    // argument, so both work on the same level.
    PJ_LevelController::Instance->CurrentLevelData = level;
    PJ_LevelCreator::Instance->CreateLevelWithLevelData(*PJ_LevelController::Instance->CurrentLevelData);
}

// The level is read first, so a bad file fails before the game starts.
void Show(const std::string& file, const std::string& picture) {
    const AnyLevel level = ReadLevelFile(file);
    // Declared before the player, so that the folder outlives the game that keeps its data there.
    const TemporaryFolder folder;
    Player player({.DataFolder = folder.Path(), .Network = NetworkMode::On}, BuildGameScene);
    player.Begin();
    // The level's type picks the overload. This must follow Begin, as the managers' instances
    // belong to the running scene.
    std::visit([](const auto& chosen) { UploadLevel(chosen); }, level);
    player.Wait(1);
    // The canvases are hidden to leave only the level in the picture. The loop walks a copy, since
    // hiding one may change the running list.
    for (Canvas* canvas : std::vector(Canvas::Running())) canvas->Owner().Hide();
    player.Screenshot(picture);
}

}  // namespace

void AddShowCommand(CLI::App& levels) {
    const auto files = std::make_shared<std::pair<std::string, std::string>>();
    CLI::App& command = *levels.add_subcommand("show", "Draws a challenge level");
    command.add_option("LEVEL", files->first, "The level file")->required();
    command.add_option("PNG", files->second, "The picture to write")->required();
    command.callback([files] { Show(files->first, files->second); });
}

}  // namespace tolltown
