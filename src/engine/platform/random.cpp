#include "engine/platform/random.h"

namespace tolltown {

// The standard library's distributions differ from one implementation to the next, so both the generator (SplitMix64)
// and the ranges are spelled out.
std::uint64_t RandomStream::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return mixed ^ mixed >> 31;
}

float RandomStream::Value() {
    constexpr int Bits = std::numeric_limits<float>::digits;
    return static_cast<float>(Next() >> (64 - Bits)) / (1 << Bits);
}

float RandomStream::Range(float from, float to) {
    return Lerp(from, to, Value());
}

int RandomStream::Range(int from, int toExclusive) {
    if (toExclusive <= from) return from;
    const auto span = static_cast<std::uint64_t>(std::int64_t{toExclusive} - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

Vec3 RandomStream::InsideSphere() {
    for (;;) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

}  // namespace tolltown
