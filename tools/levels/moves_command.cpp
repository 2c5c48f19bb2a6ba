// levels moves: gives levels one move for each car and a number more.

#include <CLI/CLI.hpp>

#include "levels/challenges/any_level.h"
#include "levels/challenges/finishing.h"
#include "levels/challenges/level_writer.h"
#include "levels/subcommands.h"

namespace tolltown {
namespace {

// Recounts the moves of existing level files and writes each back to its own path. The files are
// handled one at a time in the order given, so when one fails, those before it are already
// rewritten and those after it are untouched.
struct MovesOptions {
    std::vector<std::string> Files;
    int AddedMoves = 3;
};

void SetMoveCountOfLevels(const MovesOptions& options) {
    for (const std::string& file : options.Files) {
        AnyLevel level = ReadLevelFile(file);
        std::visit(
            [&](auto& chosen) {
                // The kinds of level differ in how they count: a PJ_Level holds the added moves
                // itself and must have them before SetMoveCount, while the other takes them as an
                // argument.
                if constexpr (std::is_same_v<std::decay_t<decltype(chosen)>, PJ_Level>) {
                    chosen.AddMoveCount = options.AddedMoves;
                    chosen.SetMoveCount();
                } else {
                    CalculateLevelDataCarCount(chosen, options.AddedMoves);
                }
                WriteTextFile(file, LevelToText(chosen));
                fmt::print("{}: {} moves\n", file, chosen.MoveCount);
            },
            level);
    }
}

}  // namespace

void AddMovesCommand(CLI::App& levels) {
    const auto options = std::make_shared<MovesOptions>();
    CLI::App& command = *levels.add_subcommand("moves", "Gives levels one move for each car, and some more");
    command.add_option("FILES", options->Files, "Level files")->required();
    command.add_option("--added-moves", options->AddedMoves, "Beyond one for each car")
        ->check(CLI::Range(0, 99))
        ->capture_default_str();
    command.callback([options] { SetMoveCountOfLevels(*options); });
}

}  // namespace tolltown
