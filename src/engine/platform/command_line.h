// The options that every program with a scene takes.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/device.h"
#include "engine/scene/object.h"

namespace CLI {
class App;
}

namespace tolltown {

/// The folder of that name in $XDG_DATA_HOME.
std::filesystem::path DefaultDataFolder(const std::string& name);

void AddLaunchOptions(CLI::App& command, LaunchOptions& options, bool withFeatures);

/// The exit code, when the program should stop here: after --help, or after one line about a bad option.
std::optional<int> ParseArguments(CLI::App& command, int argc, char** argv);

struct Program {
    std::string Name;        ///< As it is typed, and as its usage and errors call it.
    std::string DataFolder;  ///< The name of its data folder in $XDG_DATA_HOME.
    std::string Title;
    std::string Description;
    bool HasFeatures = false;
    Template BuildScene;
};

/// The whole of main() for a program in a window.
int RunInWindow(const Program& program, int argc, char** argv);

}  // namespace tolltown
