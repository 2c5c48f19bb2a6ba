// The game under abuse: killed, fed damaged saves, and played by a monkey. Every run of it is a process of its own.
// Each check has a short form, and a full one in a suite whose name starts with Long.

#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "economy/wallet/money_manager.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_file.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/autoplay.h"
#include "playtest/commands.h"
#include "playtest/game_probe.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "scenes/game_scene.h"

namespace tolltown {
namespace {

using Save = PrefsFile::Values;
using Session = std::function<void(Player&)>;

/// A data folder, and runs of the game on it.
class Installation {
public:
    explicit Installation(std::uint64_t seed = 1)
        : _options{.DataFolder = _folder.Path(),
                   .Network = NetworkMode::On,
                   // Every feature of the game, but not the tester's keys and buttons, which may wipe the save.
                   .Features = {"parking-jam", seed % 2 ? "arrow-road" : "event-variant=1"},
                   .Seed = seed,
                   .FixedClock = ParseDateTime("2026-01-05T09:00:00")} {}

    const std::filesystem::path& Folder() const { return _folder.Path(); }
    Save Load() const { return PrefsFile(Folder()).Load(); }
    void MoveClock(std::chrono::days span) { *_options.FixedClock += span; }

    void Store(const Save& save) const {
        PrefsFile file(Folder());
        file.Wipe();
        file.Save(save, {});
    }

    /// Runs a script of tests/play/saves/, or nothing for an empty name.
    void Prepare(const std::string& script) {
        ASSERT_TRUE(Play([&](Player& player) {
            if (script.empty()) return;
            for (const ScriptLine& line : ReadScript(TESTS_FOLDER "/play/saves/" + script))
                ParseCommand(line.Source).Run(player);
        }));
    }

    /// The session fails by throwing. It also fails when it logs an error, crashes or hangs.
    pid_t Start(const Session& session) {
        constexpr unsigned PatienceSeconds = 900;
        ++_options.Seed;
        std::fflush(nullptr);
        if (const pid_t child = fork()) return child;
        alarm(PatienceSeconds);
        try {
            Player player(_options, BuildGameScene);
            session(player);
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
        }
        std::_Exit(Log::ErrorCount() > 0);
    }

    static int Await(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    bool Play(const Session& session) { return Await(Start(session)) == 0; }

private:
    TemporaryFolder _folder;
    LaunchOptions _options;
};

void Require(bool condition, const char* complaint) {
    if (!condition) throw LineFailure(complaint);
}

/// The player finds the way back to the city, and it earns.
void PlayUntilATollIsPaid(Player& player) {
    player.Wait(3.5f);
    const auto tolls = [] { return GameProbe::Figures()["tolls"].get<std::int64_t>(); };
    const std::int64_t before = tolls();
    // One sensible player throughout, who remembers what it pressed: a monkey may have left it deep in a challenge.
    Autoplay(player, 180, [&] { return tolls() != before; });
    Require(tolls() != before, "no toll is paid");
    Require(MoneyManager::Instance->GetMoneyAmount() >= 0, "the wallet is negative");
}

bool EndsWithAny(std::string_view key, std::initializer_list<std::string_view> endings) {
    return std::ranges::any_of(endings, [&](std::string_view ending) { return key.ends_with(ending); });
}

/// What a player has bought for good, as numbers that play never lowers.
std::map<std::string, std::int64_t> LastingProgress(const Save& save) {
    std::map<std::string, std::int64_t> progress;
    for (const auto& [key, value] : save) {
        const auto* text = std::get_if<std::string>(&value);
        const auto* number = std::get_if<int>(&value);
        if (text && key == "CompletedDrawSplinesIDs") progress[key] = std::ranges::count(*text, '/');
        if (text && EndsWithAny(key, {"MergedCars", "MergedBuses", "MergedTrucks", "SpecialCars", "PrinterCars"})) {
            // A merge turns three into one, so each level weighs three of the one below.
            std::int64_t weight = 1;
            for (const std::string& count : Split(*text, '/'))
                progress[key] += ParseInt(count).value_or(0) * std::exchange(weight, weight * 3);
        }
        const bool restarts =
            EndsWithAny(key, {"PrinterLevel", "SecterLevel", "IncomeLevel"});  // With each job or purchase.
        if (number && !restarts && EndsWithAny(key, {"Level", "CityBought", "Unlocked"})) progress[key] = *number;
    }
    return progress;
}

std::string Losses(const Save& before, const Save& after, std::string_view except = {}) {
    std::map<std::string, std::int64_t> now = LastingProgress(after);
    std::string losses;
    for (const auto& [key, value] : LastingProgress(before)) {
        if (key != except && now[key] < value) losses += fmt::format("{} fell from {} to {}; ", key, value, now[key]);
    }
    return losses;
}

const std::array<std::string, 3> Stages{"", "road_level_8.play", "late_game.play"};

void PlayWildly(Player& player, float seconds) {
    player.Begin();
    player.Whim.Chance(0.5f) ? Autoplay(player, seconds) : Monkey(player, seconds);
}

/// Dies at the end of a frame, after writing down what a normal quit would have saved.
void DieKnowingly(Player& player, const std::filesystem::path& testament) {
    PlayWildly(player, player.Whim.Range(1.0f, 40.0f));
    Scene::Broadcast([](Component& component) { component.OnAppQuit(); });
    std::filesystem::create_directories(testament);
    PrefsFile file(testament);
    file.Wipe();
    file.Save(Prefs::All(), {});
    std::raise(SIGKILL);
}

void ExpectNothingMissing(const Save& settled, const Save& killed) {
    if (killed.contains("BuildingTicketsOwed")) return;  // Those are given back at the next start.
    EXPECT_EQ(Losses(settled, killed), "");
    for (const auto& [key, value] : settled) {
        if (!EndsWithAny(key, {"MoneyString", "PrinterMoney", "TicketAmount", "RewardTime"})) continue;
        EXPECT_TRUE(killed.contains(key) && killed.at(key) == value) << key;
    }
}

void SurviveKills(int seed, int kills) {
    Installation game(seed * 1000);
    game.Prepare(Stages[seed % Stages.size()]);
    RandomStream moments(seed);
    for (int kill = 0; kill < kills; ++kill) {
        const Save before = game.Load();
        const bool knowingly = kill % 2 == 0;
        const auto testament = game.Folder() / "testament";
        const pid_t child = game.Start([&](Player& player) {
            if (knowingly) DieKnowingly(player, testament);
            for (;;) PlayWildly(player, 5);
        });
        if (!knowingly) {
            std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(0, 1'500'000)));
            ::kill(child, SIGKILL);
        }
        ASSERT_TRUE(testing::KilledBySignal(SIGKILL)(Installation::Await(child))) << "run " << kill;
        const Save after = game.Load();
        EXPECT_EQ(Losses(before, after), "") << "run " << kill;
        if (knowingly) ExpectNothingMissing(PrefsFile(testament).Load(), after);
    }
    EXPECT_TRUE(game.Play(PlayUntilATollIsPaid));
}

/// A late save that has been played enough to hold the keys of every feature.
Save LateSave() {
    Installation game;
    game.Prepare("late_game.play");
    EXPECT_TRUE(game.Play([](Player& player) {
        for (const ScriptLine& line : ReadScript(TESTS_FOLDER "/play/saves/touch_everything.play"))
            ParseCommand(line.Source).Run(player);
    }));
    Save save = game.Load();
    std::erase_if(save,
                  [](const auto& entry) { return entry.first.starts_with("MQ.") && !entry.first.ends_with("Idx"); });
    return save;
}

std::map<std::string, std::optional<Prefs::Value>> DamagesTo(const Prefs::Value& value) {
    using Limits = std::numeric_limits<int>;
    if (std::holds_alternative<std::string>(value)) {
        return {{"absent", std::nullopt},
                {"empty", ""},
                {"garbage", "{\"x\":[/,\xFF"},
                {"negative", "-7/-7"},
                {"minus", "-7"},
                {"huge", std::string(40, '9')},
                {"large", "2147483647/2147483647"},
                {"mistyped", 7}};
    }
    const bool whole = std::holds_alternative<int>(value);
    return {{"absent", std::nullopt},
            {"empty", ""},
            {"garbage", "{\"x\":[/,\xFF"},
            {"negative", whole ? Prefs::Value(Limits::min()) : -1e30f},
            {"huge", whole ? Prefs::Value(Limits::max()) : 1e30f},
            {"mistyped", whole ? Prefs::Value(7.5f) : 7}};
}

/// Tries every `stride`-th of all pairs of a key and a damage, from the `first`.
void SurviveDamagedKeys(int first, int stride) {
    const Save late = LateSave();
    int number = 0;
    for (const auto& [key, value] : late) {
        for (const auto& [name, damage] : DamagesTo(value)) {
            if (number++ % stride != first) continue;
            Save damaged = late;
            damaged.erase(key);
            if (damage) damaged[key] = *damage;
            Installation game;
            game.Store(damaged);
            EXPECT_TRUE(game.Play(PlayUntilATollIsPaid)) << key << " " << name;
            EXPECT_EQ(Losses(late, game.Load(), key), "") << key << " " << name;
        }
    }
    testing::Test::RecordProperty("keys", static_cast<int>(late.size()));
}

void SurviveMonkey(int seed, int seconds) {
    Installation game(seed);
    game.Prepare(Stages[seed % Stages.size()]);
    EXPECT_TRUE(game.Play([=](Player& player) {
        player.Begin();
        for (int second = 0; second < seconds; ++second) {
            Monkey(player, 1);
            Require(MoneyManager::Instance->GetMoneyAmount() >= 0, "the wallet is negative");
        }
        PlayUntilATollIsPaid(player);
    })) << "seed "
        << seed << " from " << (Stages[seed % Stages.size()].empty() ? "a fresh save" : Stages[seed % Stages.size()]);
}

TEST(Robustness, KillsLoseNothing) {
    SurviveKills(1, 4);
}

TEST(Robustness, DamagedKeysCostOnlyThemselves) {
    SurviveDamagedKeys(0, 199);
}

TEST(Robustness, AMonkeyBreaksNothing) {
    for (int seed = 0; seed < 3; ++seed) SurviveMonkey(seed, 30);
}

TEST(Robustness, ATruncatedStoreAndAClockThatJumpsAYearKeepTheProgress) {
    Installation game;
    game.Prepare("late_game.play");
    const Save before = game.Load();
    const auto store = game.Folder() / "preferences.db";
    std::filesystem::resize_file(store, std::filesystem::file_size(store) / 2);
    for (int days : {0, 365, -730}) {
        game.MoveClock(std::chrono::days(days));
        EXPECT_TRUE(game.Play(PlayUntilATollIsPaid)) << days;
    }
    EXPECT_EQ(Losses(before, game.Load()), "");
}

// In shards, so that they run side by side.
class LongKills : public testing::TestWithParam<int> {};
class LongDamagedKeys : public testing::TestWithParam<int> {};
class LongMonkey : public testing::TestWithParam<int> {};

constexpr int KeyShards = 16;

TEST_P(LongKills, TwentyLoseNothing) {
    SurviveKills(GetParam(), 20);
}

TEST_P(LongDamagedKeys, CostOnlyThemselves) {
    SurviveDamagedKeys(GetParam(), KeyShards);
}

TEST_P(LongMonkey, BreaksNothingInTenMinutes) {
    SurviveMonkey(GetParam(), 600);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongKills, testing::Range(0, 10));
INSTANTIATE_TEST_SUITE_P(Shards, LongDamagedKeys, testing::Range(0, KeyShards));
INSTANTIATE_TEST_SUITE_P(Seeds, LongMonkey, testing::Range(0, 100));

}  // namespace
}  // namespace tolltown
