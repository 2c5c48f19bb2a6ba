// The road-building race: its entry on the city's screen, its panels and its racers.
#pragma once

#include "art/kit.h"
#include "scenes/game_scene.h"
#include "traffic/race/racer.h"

namespace tolltown {

/// After the printer and the challenges, so that its entry comes last on the right.
void BuildRace(GameScene& scene);

namespace RaceLook {

/// A racer of the roster, as assets/race.json gives it.
struct Entrant {
    int Id = 0;
    RacerLevels Level = RacerLevels::Low;
    float Interval = 1;  ///< Seconds, for a computer racer.
    std::string Name;
    std::string Avatar;

    bool IsPlayer() const { return Level == RacerLevels::Player; }
};

inline constexpr auto Title = "🏁 筑路比赛";
inline constexpr Color PlayerTint = Theme::Gold;

// Its parts

/// Also gives the race its racers, one on each row.
void BuildStandings(GameScene& scene, const std::vector<Entrant>& roster);
void BuildOffer(GameScene& scene, const std::vector<Entrant>& roster);
void BuildPrize(GameScene& scene);
void BuildLoss(GameScene& scene);

}  // namespace RaceLook
}  // namespace tolltown
