#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/math.h"

namespace tolltown {

/// A stream of random numbers that is the same on every machine for one seed. Scenery and effects keep streams of
/// their own, so that how the game looks never changes how it plays.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    float Value();                         ///< From 0 up to 1.
    float Range(float from, float to);     ///< From `from` up to `to`.
    int Range(int from, int toExclusive);  ///< `from` when the range is empty.
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideSphere();

    /// One element of a list that is not empty.
    decltype(auto) Pick(auto&& list) { return list[Range(0, static_cast<int>(std::size(list)))]; }

    void Shuffle(auto& list) {
        for (int i = static_cast<int>(std::size(list)); i > 1; --i) std::swap(list[i - 1], list[Range(0, i)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

/// The stream that the game's rules draw from. The app seeds it.
inline RandomStream Random;

}  // namespace tolltown
