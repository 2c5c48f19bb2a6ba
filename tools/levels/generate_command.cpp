// levels generate: writes the challenge levels that ship with the game.

#include <CLI/CLI.hpp>

#include "levels/challenges/generators.h"
#include "levels/challenges/level_writer.h"
#include "levels/subcommands.h"

namespace tolltown {
namespace {

// Makes each level of a challenge mode in memory and writes it as text below the assets folder.
// The callback turns the mode's name into two level folders and a generator, and Generate runs
// through the hard levels and then the epic ones. Numbers start at 1, and the generator's flag is
// false for hard and true for epic.
template <class Level>
void Generate(const std::filesystem::path& assets, LevelFolder hard, LevelFolder epic, Level (*make)(bool, int)) {
    for (int number = 1; number <= HardLevelCount; ++number)
        WriteTextFile(assets / hard.FileOf(number), LevelToText(make(false, number)));
    for (int number = 1; number <= EpicLevelCount; ++number)
        WriteTextFile(assets / epic.FileOf(number), LevelToText(make(true, number)));
}

}  // namespace

void AddGenerateCommand(CLI::App& levels) {
    struct Options {
        std::string Mode;
        std::string Assets;
    };
    // Parsing fills these after this function has returned, so the callback shares their
    // ownership.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *levels.add_subcommand("generate", "Writes all levels of a challenge mode afresh");
    command.add_option("MODE", options->Mode, "Which mode")->required()->check(CLI::IsMember({"escape", "parking"}));
    command.add_option("ASSETS", options->Assets, "The assets folder to write into")->required();
    command.callback([options] {
        if (options->Mode == "escape") Generate(options->Assets, TE_HardLevels, TE_EpicLevels, GenerateEscapeLevel);
        if (options->Mode == "parking") Generate(options->Assets, PJ_HardLevels, PJ_EpicLevels, GenerateParkingLevel);
    });
}

}  // namespace tolltown
