/*
 * Checks a script, then feeds it line by line to an app process that is replaced at each restart.
 * Lines are parsed here to find errors and restarts; the text itself goes to the process, which
 * does the work.
 */
#include "playtest/play.h"

#include <iostream>

#include "playtest/app_process.h"
#include "playtest/commands.h"
#include "playtest/script.h"

namespace tolltown {
namespace {

Command Parse(const ScriptLine& line) {
    try {
        return ParseCommand(line.Source);
    } catch (const ScriptError& error) {
        throw ScriptError(fmt::format("{}: {}", line.Place, error.what()));
    }
}

/// A script in progress, across its restarts.
class Playthrough {
public:
    Playthrough(const LaunchOptions& options, Template scene)
        : _scene(std::move(scene)), _app(std::in_place, options, _scene) {}

    void Obey(const ScriptLine& line) {
        const Command command = Parse(line);
        try {
            _app->Obey(line.Source);
            // The process obeys the line first, and only then is it replaced.
            if (command.RestartAfter) Restart(*command.RestartAfter);
        } catch (const LineFailure& failure) {
            throw LineFailure(fmt::format("{}: {}: {}", line.Place, line.Source, failure.what()));
        }
    }

    void Finish() { _app->Quit(); }

private:
    void Restart(double seconds) {
        // The next run starts from the options that the old one hands back, with the clock moved
        // on, 1.5 s being 1500 ms, and another seed.
        LaunchOptions options = _app->Quit();
        *options.FixedClock += std::chrono::milliseconds(std::llround(seconds * 1000));
        ++options.Seed;
        _app.emplace(options, _scene);
    }

    // Declared before `_app`, whose construction already uses it.
    Template _scene;
    std::optional<AppProcess> _app;
};

}  // namespace

void Play(const std::string& script, const LaunchOptions& options, const Template& scene) {
    const std::vector<ScriptLine> lines = script == "-" ? std::vector<ScriptLine>{} : ReadScript(script);
    // A typing error in the last line is found before the scene starts. Lines from stdin are
    // checked only as they arrive.
    for (const ScriptLine& line : lines) Parse(line);

    Playthrough playthrough(options, scene);
    for (const ScriptLine& line : lines) playthrough.Obey(line);
    int number = 0;
    for (std::string source; script == "-" && std::getline(std::cin, source);) {
        for (const ScriptLine& line : Expand({fmt::format("stdin:{}", ++number), source}, ".")) playthrough.Obey(line);
    }
    playthrough.Finish();
}

}  // namespace tolltown
