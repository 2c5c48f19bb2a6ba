/*
 * Describes the demo as a Program and hands it to RunInWindow, whose result becomes the exit code
 * of the process.
 */
#include "engine/platform/command_line.h"
#include "scenes/demo/demo_scene.h"

int main(int argc, char** argv) {
    using namespace tolltown;
    const Program demo{
        .Name = "sdk-demo",
        .DataFolder = "tolltown-sdk-demo",
        .Title = "Tolltown SDK demo",
        .Description = "Tries out every feature of the publisher's SDK.",
        .BuildScene = BuildDemoScene,
    };
    return RunInWindow(demo, argc, argv);
}
