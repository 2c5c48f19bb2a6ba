/*
 * Reads a program's command line into its launch options and runs it in a window. The option
 * callbacks report a bad value by throwing CLI11's validation error, which ParseArguments() turns
 * into one line on stderr and an exit code. RunInWindow() parses first, so help and bad options
 * end the program before a log, save or window is opened.
 */
#include "engine/platform/command_line.h"

#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/core/text.h"
#include "engine/platform/window.h"
#include "engine/storage/content.h"
#include "engine/ui/ui.h"

namespace tolltown {
namespace {

// Differs from EXIT_FAILURE, which stands for a failure after the options were accepted.
constexpr int BadUsage = 2;

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int Least = 200;
    constexpr int Most = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    const glm::ivec2 size(ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0));
    // Text that is no number became 0 and fails the range. A lone "800" would pass as 800 by 800,
    // so the count of sides is checked too.
    if (sides.size() != 2 || size != glm::clamp(size, Least, Most)) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Least, Most));
    }
    return size;
}

NetworkMode ParseNetwork(const std::string& text) {
    if (text == "auto") return NetworkMode::Auto;
    if (text == "on") return NetworkMode::On;
    if (text == "off") return NetworkMode::Off;
    throw CLI::ValidationError("--network", "expected auto, on or off");
}

std::string ParseServices(std::string address) {
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        throw CLI::ValidationError("--services", "expected an address that starts with http:// or https://");
    }
    while (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace

std::filesystem::path DefaultDataFolder(const std::string& name) {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative or empty value is passed over in favour of HOME.
    if (data && *data == '/') return std::filesystem::path(data) / name;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("HOME is not set; name a folder for the save with --data-dir");
    return std::filesystem::path(home) / ".local" / "share" / name;
}

void AddLaunchOptions(CLI::App& command, LaunchOptions& options, bool withFeatures) {
    // The callbacks run during parsing and write through references, so `options` has to outlive
    // the parse.
    const auto add = [&](const char* name, const char* value, const char* help, auto apply) {
        command.add_option_function<std::string>(name, apply, help)->type_name(value);
    };
    add("--data-dir", "DIR", "Where the save and the log are kept", [&](auto& text) { options.DataFolder = text; });
    add("--size", "WxH", "The window's size in pixels", [&](auto& text) { options.Size = ParseSize(text); });
    add("--network", "auto|on|off", "Whether the network counts as reachable",
        [&](auto& text) { options.Network = ParseNetwork(text); });
    add("--services", "URL", "One server for all of the publisher's web services",
        [&](auto& text) { options.Services = ParseServices(text); });
    command.add_flag("--verbose", options.Verbose, "Copy the whole log to stderr");
    // Without features, --assets and --feature are not registered, and using them is a usage
    // error.
    if (!withFeatures) return;
    add("--assets", "DIR", "The assets folder to read in place of the shipped one, such as a copy being edited",
        [](auto& text) {
            if (!std::filesystem::is_directory(text)) throw CLI::ValidationError("--assets", "there is no such folder");
            // Takes effect during parsing rather than through `options`. The absolute path keeps
            // its meaning if the working directory changes.
            Content::UseFolder(std::filesystem::absolute(text));
        });
    command
        .add_option(
            "--feature", options.Features,
            "Turn on parking-jam, road-events, arrow-road, event-variant=N, race-variant=N or debug-keys; repeatable")
        ->type_name("NAME")
        ->allow_extra_args(false);
}

std::optional<int> ParseArguments(CLI::App& command, int argc, char** argv) {
    try {
        command.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), error.what());
        return BadUsage;
    }
}

int RunInWindow(const Program& program, int argc, char** argv) {
    LaunchOptions options{.Seed = std::random_device()()};
    CLI::App command(program.Description, program.Name);
    AddLaunchOptions(command, options, program.HasFeatures);
    if (const std::optional<int> exitCode = ParseArguments(command, argc, argv)) return *exitCode;

    try {
        if (options.DataFolder.empty()) options.DataFolder = DefaultDataFolder(program.DataFolder);
        Ui::RequireFonts();
        // Passes a copy, since the window still needs the size from `options`. The app is made
        // before the window and so outlives it: the window closes first, then the app's destructor
        // writes the save, also when an exception ends the run.
        App app(options);
        Window window(program.Title, options.Size, Window::Kind::OnScreen);
        app.Open(program.BuildScene);
        window.Run(app);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program.Name, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tolltown
