/*
 * Describes the game as a Program, with HasFeatures switched on, and lets RunInWindow run it and
 * supply the process's exit code.
 */
#include "engine/platform/command_line.h"
#include "scenes/game_scene.h"

int main(int argc, char** argv) {
    using namespace tolltown;
    const Program game{
        .Name = "tolltown",
        .DataFolder = "tolltown",
        .Title = "Tolltown",
        .Description = "An idle city-traffic game: draw roads, collect tolls, grow.",
        .HasFeatures = true,
        .BuildScene = BuildGameScene,
    };
    return RunInWindow(game, argc, argv);
}
