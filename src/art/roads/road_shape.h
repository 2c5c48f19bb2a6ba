// The form of a city's roads, from which both their meshes and their lanes are made.
#pragma once

#include <optional>

#include "art/roads/road_line.h"

namespace tolltown {

inline constexpr float LaneWidth = 3.2f;
inline constexpr float ShoulderWidth = 0.3f;
inline constexpr float KerbWidth = 0.45f;
inline constexpr float AsphaltHeight = 0.08f;  ///< Above a road's line.
inline constexpr float DeckHeight = 4;         ///< Of a bridge above the road that it spans.
inline constexpr float SameLevel = 0.5f;       ///< Roads that differ in height by less than this meet.

struct RoadShape {
    RoadLine Line;
    int Lanes = 1;
    bool TwoWay = false;  ///< Two lanes, of which the left runs against the line.
    bool IsRing = false;
    bool HasFountain = false;  ///< In the middle of a ring.
    int Stage = 0;             ///< It is there once this many of its city's roads have been drawn.

    float HalfWidth() const { return static_cast<float>(Lanes) * LaneWidth / 2 + ShoulderWidth; }
    float HalfWidthWithKerb() const { return HalfWidth() + KerbWidth; }

    /// To the right of the line; lane 0 is the rightmost.
    float LaneOffset(int lane) const {
        return (static_cast<float>(Lanes - 1) / 2 - static_cast<float>(lane)) * LaneWidth;
    }
    bool RunsBackward(int lane) const { return TwoWay && lane == 1; }

    /// The road's height at `point`, when that is on the asphalt or within `margin` of it.
    std::optional<float> HeightAt(Vec3 point, float margin = 0) const {
        const float reach = HalfWidth() + margin;
        const RoadLine::Foot foot = Line.Nearest(point, reach);
        return foot.Distance <= reach ? std::optional(Line.At(foot.Station).y) : std::nullopt;
    }

    /// The same question, for a point on the road's own level.
    bool Carries(Vec3 point, float margin = 0) const {
        const std::optional<float> height = HeightAt(point, margin);
        return height && std::abs(*height - point.y) < SameLevel;
    }
};

/// Where two roads cross on one level.
struct RoadCrossing {
    struct Arm {
        int Road;  ///< Its index among the city's roads.
        float Station;
    };

    Arm Newer;
    Arm Older;
};

}  // namespace tolltown
