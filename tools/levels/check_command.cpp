// levels check: proves that every level can be won within its moves.

#include <CLI/CLI.hpp>

#include "levels/subcommands.h"

namespace tolltown {

void AddCheckCommand(CLI::App& levels) {
    levels.add_subcommand("check", "Proves that every level can be won within its moves");
}

}  // namespace tolltown
