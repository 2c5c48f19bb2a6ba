// playtest: runs the real scene from a play script, as fast as it can.

#include <CLI/CLI.hpp>

#include "engine/platform/command_line.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/local_services.h"
#include "playtest/play.h"
#include "playtest/script.h"
#include "scenes/demo/demo_scene.h"
#include "scenes/game_scene.h"

namespace tolltown {
namespace {

// Also the exit code for any other exception that is not a ScriptError, such as services that do
// not start.
constexpr int LineFailed = 1;
constexpr int Unreadable = 2;

/// The command line, after the options that its script asks for.
std::vector<std::string> Arguments(int argc, char** argv) {
    // The script's options go in right after the program name, ahead of what the user typed. For
    // options that take the last value, the user therefore wins: with `--seed 1` in the script,
    // `--seed 2 a.play` becomes `--seed 1 --seed 2 a.play`, and the seed is 2.
    std::vector<std::string> arguments(argv, argv + argc);
    for (int i = 1; i < argc; ++i) {
        if (!std::string_view(argv[i]).ends_with(".play")) continue;
        const std::vector<std::string> own = OptionsOfScript(argv[i]);
        arguments.insert(arguments.begin() + 1, own.begin(), own.end());
    }
    return arguments;
}

int Main(int argc, char** argv) {
    LaunchOptions options{.Network = NetworkMode::On};
    std::string script;
    std::string app = "game";
    std::string clock = "2026-01-05T09:00:00";
    bool localServices = false;

    CLI::App command("Runs the real scene from a play script; see docs/play-scripts.md.", "playtest");
    command.add_option("SCRIPT", script, "The script, or - to obey stdin line by line")->required();
    command.add_option("--app", app, "Which app to run")->check(CLI::IsMember({"game", "demo"}));
    command.add_option("--seed", options.Seed, "Seeds the game's random numbers")->take_last();
    command.add_option("--clock", clock, "The wall clock at the start")->capture_default_str()->take_last();
    command.add_flag("--local-services", localServices, "Run sdk-services, and point the app at it");
    AddLaunchOptions(command, options, /*withFeatures=*/true);

    std::vector<std::string> arguments = Arguments(argc, argv);
    // These point into the strings of `arguments`, which must not change or go away while they are
    // parsed.
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    if (const auto exitCode = ParseArguments(command, int(pointers.size()), pointers.data())) return *exitCode;

    options.FixedClock = ParseDateTime(clock);
    // A restart moves this clock on without checking that it is set.
    if (!options.FixedClock) throw ScriptError("--clock: expected a time such as 2026-01-05T09:00:00");
    // Both optionals stand outside the ifs so that they last until Play returns. They are
    // destroyed in reverse order, so the services stop before the temporary folder they keep their
    // data in goes. The folder must also be chosen before the services start.
    std::optional<TemporaryFolder> folder;
    if (options.DataFolder.empty()) options.DataFolder = folder.emplace().Path();
    std::optional<LocalServices> services;
    if (localServices) options.Services = services.emplace(options.DataFolder).Address();
    Play(script, options, app == "demo" ? BuildDemoScene : BuildGameScene);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tolltown

int main(int argc, char** argv) {
    using namespace tolltown;
    try {
        return Main(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playtest: {}\n", failure.what());
        return dynamic_cast<const ScriptError*>(&failure) ? Unreadable : LineFailed;
    }
}
