// The game under abuse: killed, fed damaged saves, and played by a monkey. Every run of it is a process of its own.
// Each check has a short form, and a full one in a suite whose name starts with Long.

#include <csignal>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "economy/wallet/money_manager.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs_file.h"
#include "engine/storage/temporary_folder.h"
#include "monetisation/new_date_time.h"
#include "playtest/autoplay.h"
#include "playtest/commands.h"
#include "playtest/game_probe.h"
#include "playtest/monkey.h"
#include "playtest/script.h"
#include "printer/line/level_progress_data.h"
#include "printer/line/printer_manager.h"
#include "scenes/game_scene.h"
#include "traffic/vehicles/printed_car_controller.h"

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
    /// Reads the save as a start does, which also makes a save that reads whole the last good start.
    Save Load() const {
        PrefsFile file(Folder());
        PrefsFile::Loaded loaded = file.Load();
        if (loaded.FromStore && loaded.Unreadable.empty() && !loaded.Values.empty()) file.WriteBackup(loaded.Values);
        return loaded.Values;
    }
    void MoveClock(std::chrono::seconds span) { *_options.FixedClock += span; }
    DateTime ClockAtStart() const { return *_options.FixedClock; }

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

    /// Obeys the lines of a play script, and no quit follows: the process is killed just after the last one.
    bool DiesAfter(std::initializer_list<std::string_view> lines, const Session& last = {}) {
        const pid_t child = Start([&](Player& player) {
            Obey(player, lines);
            if (last) last(player);
            std::raise(SIGKILL);
        });
        return testing::KilledBySignal(SIGKILL)(Await(child));
    }

    /// Obeys them, and quits as usual.
    bool Plays(std::initializer_list<std::string_view> lines) {
        return Play([&](Player& player) { Obey(player, lines); });
    }

    /// With the includes from tests/play/.
    static void Obey(Player& player, std::initializer_list<std::string_view> lines) {
        for (std::string_view source : lines) {
            for (const ScriptLine& line : Expand({"", std::string(source)}, TESTS_FOLDER "/play"))
                ParseCommand(line.Source).Run(player);
        }
    }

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
    // Those are given back, and paid, at the next start.
    if (killed.contains("BuildingTicketsOwed") || killed.contains("RewardCalenderOwedGrants")) return;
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
        if (knowingly) ExpectNothingMissing(PrefsFile(testament).Load().Values, after);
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

// Kills at the moments when a quit or a focus loss would have saved something. Nothing may wait for those.

constexpr std::string_view Offered = "until 11 text OfflineEarnings/View/Amount \"$1.5M\"";

TEST(LongKillMoments, OfflineEarningsArePaidOnceForTheTimeAway) {
    using std::chrono::hours, std::chrono::minutes;
    Installation game;
    ASSERT_TRUE(game.Plays({"include saves/after_tutorial.play", "pref BigMapCityGainPerSecMaxString \"100000\"",
                            "include saves/start.play", "tap 270,560", "wait 2"}));
    game.MoveClock(hours(2));
    // Killed while they are offered, the earnings wait for the next start, without the time played meanwhile.
    ASSERT_TRUE(game.DiesAfter({"include saves/start.play", "tap 270,560", Offered, "wait 30"}));
    game.MoveClock(minutes(1));
    ASSERT_TRUE(game.DiesAfter({"include saves/start.play", "tap 270,560", Offered, "tap OfflineEarnings/View/NoThanks",
                                "wait 60", "expect pref BigMapMoneyString > 1500000"}));
    // Five minutes after the kill, and seven after they were paid, nothing is owed.
    game.MoveClock(minutes(6));
    EXPECT_TRUE(game.Plays({"include saves/start.play", "tap 270,560", "wait 15", "expect hidden OfflineEarnings",
                            "expect pref BigMapMoneyString < 1600000"}));
}

/// A player just past the tutorial, whose calendar has day `day` (from 1) waiting.
void WaitForDay(Installation& game, int day) {
    game.Prepare("after_tutorial.play");
    Save save = game.Load();
    for (const char* key : {"RewardCalenderTotalLoginDays", "RewardCalenderLoopedLoginDays"}) save[key] = day - 1;
    save["RewardCalenderDailyRewardCollected"] = 1;
    save["RewardCalenderDayOverTime"] = R"({"Second":0,"Minute":0,"Hour":8,"Day":5,"Month":1,"Year":2026})";
    save["RewardCalenderRewardMissedTime"] = R"({"Second":0,"Minute":0,"Hour":8,"Day":6,"Month":1,"Year":2026})";
    game.Store(save);
}

TEST(LongKillMoments, ACalendarClaimIsPaidWhole) {
    {
        // A doubled claim, killed between its halves.
        Installation game;
        WaitForDay(game, 2);
        ASSERT_TRUE(game.DiesAfter({"until 3 shown Calendar", "tap Doubled", "include saves/watch_video.play",
                                    "expect pref FreeIncomeTicketAmount 2"}));
        EXPECT_TRUE(game.Plays({"wait 5", "expect pref FreeIncomeTicketAmount 4"}));
        EXPECT_TRUE(game.Plays({"wait 5", "expect pref FreeIncomeTicketAmount 4", "expect hidden Calendar"}));
    }
    {
        // The seventh day claimed by its tile, and killed before its gift is collected.
        Installation game;
        WaitForDay(game, 7);
        ASSERT_TRUE(game.DiesAfter({"until 3 shown Calendar", "tap Day7/Claim", "wait 0.2"}));
        EXPECT_TRUE(game.Plays({"wait 5", "expect pref FreeIncomeTicketAmount 5",
                                "expect pref BigMapCarMergeUpgradeMergedCars \"3/6/0/0/1\""}));
        EXPECT_TRUE(game.Plays({"wait 5", "expect pref FreeIncomeTicketAmount 5", "expect hidden Calendar"}));
    }
}

TEST(LongKillMoments, AMissionKeepsItsProgress) {
    Installation game;
    game.Prepare("after_tutorial.play");
    ASSERT_TRUE(game.DiesAfter({"include saves/start.play", "until 9 text Mission/Card/Text \"添加3辆汽车\"",
                                "tap AddCarButton", "tap AddCarButton", "expect text Mission/Card/Progress \"2/3\"",
                                "wait 0.2"}));
    const Save killed = game.Load();
    const auto progress = std::ranges::find_if(killed, [](const auto& entry) {
        const auto* value = std::get_if<float>(&entry.second);
        return entry.first.ends_with("MissionCurrentValue") && value && *value > 0;
    });
    ASSERT_NE(progress, killed.end());
    EXPECT_EQ(std::get<float>(progress->second), 2);
}

double SecondsIn(const Save& save, const std::string& key) {
    const auto* value = save.contains(key) ? std::get_if<float>(&save.at(key)) : nullptr;
    return value ? *value : -1;
}

TEST(LongKillMoments, WhatAQuitWouldSaveIsKeptEverySecond) {
    Installation game;
    // A printed car refuels while the printer prints.
    game.Prepare("printing.play");
    Save save = game.Load();
    save["BigMapCarMergeUpgradeMergedPrinterCars"] = "1/0/0/0/0/0";
    save["PrintedCar0Level0"] = R"({"Speed":8,"Fuel":0,"Income":2,"WaitTimer":0,"PrintedCarState":3})";
    save["ClickCounterManagerTimer"] = 100.0f;
    save["PrinterManagerCar1Data"] = R"({"purchasedPrintersData":["3,1","3,1"]})";
    game.Store(save);
    const auto lines = game.Folder() / "lines";
    constexpr float Played = 12;
    ASSERT_TRUE(
        game.DiesAfter({"include saves/start.play", "include saves/at_printer.play", "wait 12"}, [&](Player& player) {
            std::ofstream(lines) << PrinterManager::Instance->Progress.GetTotalIndexCount();
            player.Wait(1.1f);
        }));
    const Save killed = game.Load();
    int printed = 0;
    std::ifstream(lines) >> printed;
    const auto record = ParseRecord<LevelProgressData>(std::get<std::string>(killed.at("PrinterManagerCar1Data")));
    ASSERT_TRUE(record);
    EXPECT_GE(record->GetTotalIndexCount(), printed);
    EXPECT_GT(printed, 0);
    const auto car = ParseRecord<PrintedCarDatas>(std::get<std::string>(killed.at("PrintedCar0Level0")));
    ASSERT_TRUE(car);
    EXPECT_GT(car->WaitTimer, Played - 4);
    EXPECT_GT(SecondsIn(killed, "ClickCounterManagerTimer"), 100 + Played - 2);
    EXPECT_GT(SecondsIn(killed, "GameTimerForInterstitialInterval"), Played - 4);
    for (const char* key : {"ApplicationQuitTime", "LastFocusedTime"}) {
        const auto left = ParseRecord<NewDateTime>(std::get<std::string>(killed.at(key)));
        ASSERT_TRUE(left && left->GetDateTime()) << key;
        EXPECT_GT(SecondsBetween(game.ClockAtStart(), *left->GetDateTime()), Played - 2) << key;
    }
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
