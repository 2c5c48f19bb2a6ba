#include "playtest/game_probe.h"

#include "economy/upgrades/intersection_upgrade.h"
#include "engine/audio/audio.h"
#include "traffic/traffic_flow_by_time.h"
#include "traffic/traffic_manager.h"

namespace tolltown::GameProbe {
namespace {

float longestStandstill = 0;  // In tempo-seconds.

/// The longest time for which a count has stayed the same.
struct Lull {
    void Observe(std::int64_t count, double now) {
        if (std::exchange(Count, count) != count) Since = now;
        Longest = std::max(Longest, now - Since);
    }

    std::int64_t Count = 0;
    double Since = 0;
    double Longest = 0;
};

Lull tolls;
Lull roadLevel;
Json pace = Json::object();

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
    if (!TrafficManager::Instance) return;
    const int level = IntersectionUpgrade::Instance->GetLevelBigMap();
    if (level > roadLevel.Count) pace.emplace(std::to_string(level), std::lround(now));
    roadLevel.Observe(level, now);
    tolls.Observe(TrafficFlowByTime::Instance->TotalPassedCarCount(), now);
    for (const CarController* car : Driving()) {
        if (!car->WaitingForProblem) longestStandstill = std::max(longestStandstill, car->StopTime());
    }
}

Json Figures() {
    const bool inGame = TrafficManager::Instance;
    const auto waitsForEvent = [](const CarController* car) { return car->WaitingForProblem; };
    const auto sentRound = [](const CarController* car) { return car->ArrowRoadWithoutProblemSelected; };
    return {{"vehicles", inGame ? std::ranges::distance(Driving()) : 0},
            {"held_by_event", inGame ? std::ranges::count_if(Driving(), waitsForEvent) : 0},
            {"sent_round_event", inGame ? std::ranges::count_if(Driving(), sentRound) : 0},
            {"tolls", inGame ? TrafficFlowByTime::Instance->TotalPassedCarCount() : 0},
            {"longest_standstill", std::round(double{longestStandstill} * 10) / 10},
            {"longest_toll_gap", std::round(tolls.Longest)},
            {"road_level", roadLevel.Count},
            {"longest_road_wait", std::round(roadLevel.Longest)},
            {"music", std::ranges::count_if(AudioSource::Running(), IsMusic)}};
}

Json Pace() {
    return pace;
}

}  // namespace tolltown::GameProbe
