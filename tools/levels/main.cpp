// levels: the designer's tools for the game's authored content.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/platform/command_line.h"
#include "levels/subcommands.h"

// Registers the subcommands on one parser and runs the one that the command line names.
int main(int argc, char** argv) {
    using namespace tolltown;
    CLI::App levels("Makes, checks and shows the game's levels; see docs/content.md.", "levels");
    // Exactly one subcommand must be given.
    levels.require_subcommand(1);
    AddCheckCommand(levels);
    AddEditCommand(levels);
    AddPrinterCommand(levels);
    AddGenerateCommand(levels);
    AddImportCommand(levels);
    AddMovesCommand(levels);
    AddShowCommand(levels);
    try {
        // Callbacks fail by throwing, so parsing stays inside the try. No value from
        // ParseArguments means success.
        return ParseArguments(levels, argc, argv).value_or(EXIT_SUCCESS);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "levels: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
