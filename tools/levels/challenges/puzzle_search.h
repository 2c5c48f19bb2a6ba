// Finds arrangements of cars that can be cleared, but only in a well-hidden order. Both modes are this same puzzle: a
// piece covers some places, and may leave once all the places along one of its ways are empty.
#pragma once

#include <bitset>
#include <span>
#include <vector>

#include "engine/platform/random.h"

namespace tolltown {

using Places = std::bitset<192>;

struct PuzzlePiece {
    Places Body;
    std::vector<Places> Ways;
    int Kind = 0;  ///< An index into PuzzleWish::KindShares.
};

struct PuzzleWish {
    int Pieces = 0;
    int Depth = 0;                  ///< Rounds, when in each round everything that can leave does.
    std::vector<float> KindShares;  ///< How common each kind should be. One with a share of 0 is not used.
};

/// The indices of the chosen candidates, rising. Throws std::runtime_error when so many pieces find no room.
std::vector<int> SearchPuzzle(std::span<const PuzzlePiece> candidates, const PuzzleWish& wish, RandomStream& dice);

}  // namespace tolltown
