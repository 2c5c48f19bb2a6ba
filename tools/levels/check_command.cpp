// levels check: proves that challenge levels can be won within their moves, and that a threads file can be printed.

#include <CLI/CLI.hpp>

#include "challenges/authoring/editor_spline_creator.h"
#include "challenges/hub/challenge_assets.h"
#include "levels/challenges/any_level.h"
#include "levels/challenges/level_writer.h"
#include "levels/challenges/solver.h"
#include "levels/subcommands.h"
#include "levels/thread_checks.h"
#include "printer/line/thread_path.h"

namespace tolltown {
namespace {

struct CheckOptions {
    std::vector<std::string> Files;
    std::string Assets;
    bool ShowsMoves = false;
};

/// A car by the name that the authoring window gives it; a parking-jam car by its place among the cars.
std::string Describe(const Solution::Move& move, const std::vector<int>& carNames) {
    const Vec3 way = move.Direction;
    const int name = move.Car - 1 < std::ssize(carNames) ? carNames[move.Car - 1] : move.Car;
    return fmt::format("Car{}{}", name,
                       way.x > 0.5f    ? "→"
                       : way.x < -0.5f ? "←"
                       : way.z > 0.5f  ? "↑"
                       : way.z < -0.5f ? "↓"
                                       : "");
}

/// The start's checks of a level, then the proof that it can be won.
std::string Verdict(const std::filesystem::path& file, bool withMoves) {
    const Content content = Content::FromText(ReadTextFile(file), file.string());
    return std::visit(
        [&](const auto& level) {
            if constexpr (requires { level.CheckPlayable(content); }) level.CheckPlayable(content);
            const Solution solution = Solve(level);
            std::vector<int> carNames;
            if constexpr (std::is_same_v<std::decay_t<decltype(level)>, LevelData>) {
                const std::vector<int> identities = EditorSplineCreator::IdentitiesOf(level.SplinePointList);
                for (std::size_t i = 0; i < identities.size(); ++i) {
                    if (level.SplinePointList[i].IsRoad) carNames.push_back(identities[i]);
                }
            }
            std::string verdict = fmt::format("{} cars, {} moves, {} rounds deep", solution.Moves.size(),
                                              level.MoveCount, solution.Rounds);
            for (const Solution::Move& move : solution.Moves)
                verdict += withMoves ? " " + Describe(move, carNames) : "";
            return verdict;
        },
        ReadLevelFile(file));
}

/// A printer's threads file reads as the printer reads it, and draws the car: its lines keep to the car.
std::string ThreadsVerdict(const std::filesystem::path& file) {
    const std::vector<ThreadPiece> pieces = ReadThreadPieces(Content::FromText(ReadTextFile(file), file.string()));
    for (const std::string& warning : CheckThreadLines(pieces))
        fmt::print(stderr, "{}: warning: {}\n", file.string(), warning);
    std::size_t lines = 0;
    for (const ThreadPiece& piece : pieces) lines += piece.Lines.size();
    return fmt::format("{} pieces, {} thread lines", pieces.size(), lines);
}

void Check(const CheckOptions& options) {
    if (!options.Assets.empty()) {
        if (!std::filesystem::is_directory(options.Assets))
            throw std::runtime_error(fmt::format("--assets {}: there is no such folder", options.Assets));
        Content::UseFolder(std::filesystem::absolute(options.Assets));
    }
    std::vector<std::filesystem::path> files(options.Files.begin(), options.Files.end());
    int faulty = 0;
    if (files.empty()) {
        // The folders and challenges.json as the game's start reads them, which is also the one way to see a gap.
        try {
            CheckChallengeAssets();
        } catch (const ContentError& fault) {
            ++faulty;
            fmt::print(stderr, "FAILED: {}\n", fault.what());
        }
        files = ShippedLevelFiles();
    }
    for (const std::filesystem::path& file : files) {
        const std::string name = ReplaceAll(file.string(), (Content::Folder() / "").string(), "");
        try {
            const bool isThreads = file.filename() == std::filesystem::path(ThreadsFile).filename();
            fmt::print("{}: {}\n", name, isThreads ? ThreadsVerdict(file) : Verdict(file, options.ShowsMoves));
        } catch (const std::runtime_error& fault) {
            ++faulty;
            fmt::print(stderr, "{}: FAILED: {}\n", name, fault.what());
        }
    }
    if (faulty > 0)
        throw std::runtime_error(fmt::format("{} faults in {} levels and their lists", faulty, files.size()));
}

}  // namespace

void AddCheckCommand(CLI::App& levels) {
    const auto options = std::make_shared<CheckOptions>();
    CLI::App& command = *levels.add_subcommand(
        "check",
        "Proves that challenge levels can be won within their moves, and reads a threads file as the printer does");
    command.add_option("FILES", options->Files, "Level files; by default all of the assets folder");
    command
        .add_option("--assets", options->Assets,
                    "The assets folder whose levels and challenges.json are checked when no file is given")
        ->type_name("DIR");
    command.add_flag("--moves", options->ShowsMoves, "Also prints a solution");
    command.callback([options] { Check(*options); });
}

}  // namespace tolltown
