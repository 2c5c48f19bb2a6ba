#include "playtest/game_probe.h"

namespace tolltown::GameProbe {

void Observe() {}

Json Figures() {
    return {{"vehicles", 0}, {"tolls", 0}, {"longest_standstill", 0}};
}

}  // namespace tolltown::GameProbe
