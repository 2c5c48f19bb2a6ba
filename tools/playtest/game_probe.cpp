/*
 * Keeps tallies at namespace scope and turns them into JSON on request. `Observe` feeds them from
 * the live windows, managers and cars; `Figures` mixes them with counts taken from the scene at
 * that moment, and `Pace` hands back the road-level times. Nothing here resets a tally, so they
 * last as long as the process, even when the app inside it is opened anew.
 */
#include "playtest/game_probe.h"

#include "economy/boosters/money_truck_controller.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/audio/audio.h"
#include "engine/ui/modal.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "traffic/traffic_flow_by_time.h"
#include "traffic/traffic_manager.h"

namespace tolltown::GameProbe {
namespace {

float longestStandstill = 0;  // In tempo-seconds.

/// The longest time for which a count has stayed the same.
struct Lull {
    void Observe(std::int64_t count, double now) {
        // Since starts at 0, so the time before the first change counts as a lull too. A count
        // that changes at 5 and next at 12 leaves Longest just short of 7, as last raised on the
        // frame before the change.
        if (std::exchange(Count, count) != count) Since = now;
        Longest = std::max(Longest, now - Since);
    }

    std::int64_t Count = 0;
    double Since = 0;
    double Longest = 0;
};

Lull tolls;
Lull roadLevel;

/// How long the windows that opened by themselves waited for their turn, those that still wait included.
struct WindowWaits {
    void Observe() {
        std::vector<Ref<Modal>> waiting;
        for (Modal* window : Modal::Running()) {
            const Object* around = window->Owner().Parent();
            // A window inside another modal is left out, as are those that do not queue or that
            // the player opened.
            if (!window->Queues || !window->OpenedByItself() || (around && Modal::Around(*around))) continue;
            if (window->Waiting()) {
                waiting.emplace_back(window);
                Longest = std::max(Longest, window->SecondsWaiting());

            } else if (std::ranges::find(Waiting, Ref<Modal>(window)) != Waiting.end()) {
                ++Seen;
            }
        }
        // Replaced only after the loop, which needs last frame's list to tell who has stopped
        // waiting. A window that is gone before its turn drops out uncounted.
        Waiting = std::move(waiting);
    }

    std::vector<Ref<Modal>> Waiting;
    double Longest = 0;
    int Seen = 0;  ///< That came on the screen after waiting.
};

WindowWaits windowWaits;

/// How many times something has turned up, counted as it goes from absent to present.
struct Arrivals {
    void Observe(bool present) {
        // Absent, present, present, absent, present makes 2.
        if (present && !std::exchange(Present, present)) ++Count;
        Present = present;
    }

    bool Present = false;
    int Count = 0;
};

Arrivals moneyTrucks;
Arrivals rentals;
Json pace = Json::object();

// A lazy view of the live car list, so callers must first check that there is a TrafficManager.
auto Driving() {
    return TrafficManager::Instance->Cars |
           std::views::filter([](const CarController* car) { return !car->CarReached; });
}

/// Effects play once; only music loops.
bool IsMusic(const AudioSource* source) {
    return source->Loops && source->IsPlaying();
}

}  // namespace

void Observe(double now) {
    windowWaits.Observe();
    if (!TrafficManager::Instance) return;
    const int level = IntersectionUpgrade::Instance->GetLevelBigMap();
    // Must come before roadLevel takes the new level. A jump from 1 to 3 at 41.6 s records only
    // "3": 42.
    if (level > roadLevel.Count) pace.emplace(std::to_string(level), std::lround(now));
    roadLevel.Observe(level, now);
    tolls.Observe(TrafficFlowByTime::Instance->TotalPassedCarCount(), now);
    moneyTrucks.Observe(MoneyTruckController::Instance && MoneyTruckController::Instance->MoneyTruckActive);
    const SpecialCarsIntervalManager* rental = SpecialCarsIntervalManager::Instance;
    rentals.Observe(rental && rental->RewardedButton && rental->RewardedButton->IsActiveInScene());
    for (const CarController* car : Driving()) {
        if (!car->WaitingForProblem) longestStandstill = std::max(longestStandstill, car->StopTime());
    }
}

Json Figures() {
    const bool inGame = TrafficManager::Instance;
    const auto waitsForEvent = [](const CarController* car) { return car->WaitingForProblem; };
    const auto sentRound = [](const CarController* car) { return car->ArrowRoadWithoutProblemSelected; };
    // Without traffic the live counts are 0, while the tallies keep their values. Widening to
    // double before rounding keeps 12.34 a short 12.3 in the JSON.
    return {{"vehicles", inGame ? std::ranges::distance(Driving()) : 0},
            {"held_by_event", inGame ? std::ranges::count_if(Driving(), waitsForEvent) : 0},
            {"sent_round_event", inGame ? std::ranges::count_if(Driving(), sentRound) : 0},
            {"tolls", inGame ? TrafficFlowByTime::Instance->TotalPassedCarCount() : 0},
            {"longest_standstill", std::round(double{longestStandstill} * 10) / 10},
            {"longest_toll_gap", std::round(tolls.Longest)},
            {"road_level", roadLevel.Count},
            {"longest_road_wait", std::round(roadLevel.Longest)},
            {"music", std::ranges::count_if(AudioSource::Running(), IsMusic)},
            {"longest_window_wait", std::round(windowWaits.Longest * 10) / 10},
            {"windows_that_waited", windowWaits.Seen},
            {"money_trucks", moneyTrucks.Count},
            {"rentals_offered", rentals.Count}};
}

Json Pace() {
    return pace;
}

}  // namespace tolltown::GameProbe
