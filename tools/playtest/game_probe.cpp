#include "playtest/game_probe.h"

#include "traffic/traffic_flow_by_time.h"
#include "traffic/traffic_manager.h"

namespace tolltown::GameProbe {
namespace {

float longestStandstill = 0;  // In tempo-seconds.

auto Driving() {
    return TrafficManager::Instance->Cars |
           std::views::filter([](const CarController* car) { return !car->CarReached; });
}

}  // namespace

void Observe() {
    if (!TrafficManager::Instance) return;
    for (const CarController* car : Driving()) {
        if (!car->WaitingForProblem) longestStandstill = std::max(longestStandstill, car->StopTime());
    }
}

Json Figures() {
    const bool inGame = TrafficManager::Instance;
    return {{"vehicles", inGame ? std::ranges::distance(Driving()) : 0},
            {"tolls", inGame ? TrafficFlowByTime::Instance->TotalPassedCarCount() : 0},
            {"longest_standstill", std::round(double{longestStandstill} * 10) / 10}};
}

}  // namespace tolltown::GameProbe
