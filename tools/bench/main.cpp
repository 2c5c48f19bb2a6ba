// What a frame of the real game costs without drawing, at 60, 250 and 1,000 vehicles. The vehicles drive at the fast
// tempo in copies of the finished first city, so the traffic is equally dense at every size. Then the same for
// the printer screen at its busiest. Then whole frames, drawn at 540x960 as a screenshot is, in the city, the printer,
// a challenge level and the map view; the launch to the first picture; and the longest frame of a change of state.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "art/models/printer_machine.h"
#include "economy/city/upgrade_manager.h"
#include "economy/saved_keys.h"
#include "engine/core/json.h"
#include "engine/platform/app.h"
#include "engine/storage/temporary_folder.h"
#include "playtest/commands.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "printer/line/printer_manager.h"
#include "printer/main_printer_manager.h"
#include "scenes/world/city_builder.h"
#include "scenes/world/world_plan.h"
#include "traffic/spawning/car_spawner.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_manager.h"
#include "traffic/vehicles/car_controller.h"

namespace {

std::int64_t allocations = 0;

}  // namespace

// Not inlined, or GCC takes the pair for a mismatch of new and free.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace tolltown {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr int VehiclesPerCity = 63;
constexpr int StartUpFrames = 3 * 60;
constexpr int WarmUpFrames = 120 * 60;
constexpr int MeasuredFrames = 60 * 60;
constexpr float CitySpacing = 400;

void PrepareSave(const CityPlan& city) {
    std::string drawn;
    for (int id = 1; id <= city.DrawableRoadCount(); ++id) drawn += fmt::format("{}/", id);
    Prefs::SetString(SavedKeys::CompletedRoads, drawn);
    Prefs::SetFlag(SavedKeys::TutorialCompleted, true);
    Prefs::SetFlag("FirstTimeInBigMap", true);
    Prefs::SetInt("IntersectionUpgradeLevel", city.DrawableRoadCount() + 1);
    Prefs::SetInt("CityAddedCarAmount", VehiclesPerCity);
}

void BuildScene(Object& root, const CityPlan& city, int vehicles) {
    BuildGameScene(root);
    for (int copy = 1; copy * VehiclesPerCity < vehicles; ++copy) {
        CitySite site;
        const Vec3 origin = -AxisX * CitySpacing * static_cast<float>(copy);
        BuildCity(UpgradeManager::Instance->BigMapCityData->AddChild("Copy", origin), city, site);
        CarSpawner::Instance->BigMapCities.push_back(site.City);
    }
}

void StartTraffic(App& app, const Template& scene, int vehicles, int warmUpFrames) {
    app.Open(scene);
    for (int frame = 0; frame < StartUpFrames; ++frame) app.Step(FrameSeconds);
    UpgradeManager::Instance->CarAmountsByLevel.assign(5, vehicles / 5);
    SpeedClickManager::Instance->TestAutoClickButton();
    for (int frame = 0; frame < warmUpFrames; ++frame) app.Step(FrameSeconds);
}

void GameFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    const CityPlan& city = WorldPlan::Get().Cities.front();
    const int vehicles = static_cast<int>(state.range(0));
    App app({.DataFolder = folder.Path(), .Network = NetworkMode::On});
    PrepareSave(city);
    const Template scene = [&](Object& root) { BuildScene(root, city, vehicles); };
    StartTraffic(app, scene, vehicles, WarmUpFrames);

    // The traffic step is called from here, so that its allocations can be told from the rest of the frame's.
    TrafficManager& traffic = *TrafficManager::Instance;
    traffic.SetEnabled(false);
    std::int64_t inTrafficStep = 0;
    std::int64_t driving = 0;
    std::int64_t heldByEvents = 0;  // A road event that blocks a road jams it, which costs more than free traffic.
    for ([[maybe_unused]] auto frame : state) {
        app.Step(FrameSeconds);
        const std::int64_t before = allocations;
        traffic.Update();
        inTrafficStep += allocations - before;
        for (int count : traffic.ActiveVehicleCounts) driving += count;
        heldByEvents +=
            std::ranges::count_if(traffic.Cars, [](const CarController* car) { return car->WaitingForProblem; });
    }
    state.counters["vehicles"] = {static_cast<double>(driving), benchmark::Counter::kAvgIterations};
    state.counters["held_by_events"] = {static_cast<double>(heldByEvents), benchmark::Counter::kAvgIterations};
    state.counters["traffic_allocations"] = static_cast<double>(inTrafficStep);
}

/// Twelve heads on the last third of a car, while the first city's traffic waits behind the screen.
void PrinterFrame(benchmark::State& state) {
    constexpr int PrintedPieces = 13;
    const TemporaryFolder folder;
    App app({.DataFolder = folder.Path(), .Network = NetworkMode::On});
    PrepareSave(WorldPlan::Get().Cities.front());
    LevelProgressData job;
    std::fill_n(job.hThreadCount.begin(), PrintedPieces, std::numeric_limits<int>::max());
    job.purchasedPrintersData.assign(Models::PrinterSlots, SavedHead{}.ToText());
    Prefs::SetString(PrinterManager::SaveKey, RecordToText(job));
    StartTraffic(app, BuildGameScene, VehiclesPerCity, MeasuredFrames / 2);

    MainPrinterManager::Instance->ShowPrinter(0);
    for ([[maybe_unused]] auto frame : state) app.Step(FrameSeconds);
    const PrinterManager& line = *PrinterManager::Instance;
    state.counters["heads"] = static_cast<double>(std::ranges::count_if(line.AllPrinters, &PrinterHead::IsBought));
    state.counters["printed"] = line.GetPercentage();
}

using Stopwatch = std::chrono::steady_clock;

double SecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

/// Plays the lines of one of the play scripts' prepared saves.
void Play(Player& player, const std::string& save) {
    for (const ScriptLine& line : ReadScript(std::filesystem::path(SAVES_FOLDER) / save))
        ParseCommand(line.Source).Run(player);
}

LaunchOptions InFolder(const TemporaryFolder& folder) {
    return {.DataFolder = folder.Path(), .Network = NetworkMode::On};
}

void DrawnFrame(benchmark::State& state, const std::string& save) {
    const TemporaryFolder folder;
    Player player(InFolder(folder), BuildGameScene);
    if (save == "measure_printer.play") {
        // Twelve heads on the last third of the car, as in PrinterFrame.
        LevelProgressData job;
        std::fill_n(job.hThreadCount.begin(), 13, std::numeric_limits<int>::max());
        job.purchasedPrintersData.assign(Models::PrinterSlots, SavedHead{}.ToText());
        Prefs::SetString(PrinterManager::SaveKey, RecordToText(job));
    }
    Play(player, save);
    FrameStats picture;
    for ([[maybe_unused]] auto frame : state) {
        player.Step();
        picture = player.Draw();
    }
    state.counters["draw_calls"] = picture.DrawCalls;
    state.counters["triangles"] = picture.Triangles;
}

/// From nothing to the first picture of the game, the window included.
void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        const TemporaryFolder folder;
        const Stopwatch::time_point start = Stopwatch::now();
        Player player(InFolder(folder), BuildGameScene);
        player.Begin();
        player.Draw();
        state.SetIterationTime(SecondsSince(start));
    }
}

/// The longest frame while the last video of Kansas is watched and the player moves there.
void StateChange(benchmark::State& state) {
    constexpr int FramesToArrive = 6 * 60;
    for ([[maybe_unused]] auto run : state) {
        const TemporaryFolder folder;
        Player player(InFolder(folder), BuildGameScene);
        Play(player, "measure_state_change.play");
        ParseCommand("tap Kansas").Run(player);
        double longest = 0;
        for (int frame = 0; frame < FramesToArrive; ++frame) {
            const Stopwatch::time_point start = Stopwatch::now();
            player.Step();
            longest = std::max(longest, SecondsSince(start));
        }
        if (UpgradeManager::Instance->SelectedBigMapCityIndex == 0) state.SkipWithError("the player did not move");
        state.SetIterationTime(longest);
    }
}

BENCHMARK(GameFrame)->Arg(60)->Arg(250)->Arg(1000)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(PrinterFrame)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

constexpr int DrawnFrames = 300;
BENCHMARK_CAPTURE(DrawnFrame, City, std::string("measure_city.play"))
    ->Iterations(DrawnFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Printer, std::string("measure_printer.play"))
    ->Iterations(DrawnFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, Challenge, std::string("measure_challenge.play"))
    ->Iterations(DrawnFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawnFrame, MapView, std::string("measure_map_view.play"))
    ->Iterations(DrawnFrames)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Launch)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(StateChange)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolltown

BENCHMARK_MAIN();
