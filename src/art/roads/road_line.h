#pragma once

#include <vector>

#include "engine/core/math.h"

namespace tolltown {

/// The middle of a road, as evenly spaced points. A station is a distance along it, measured on the map.
class RoadLine {
public:
    struct Foot {
        float Station = 0;
        float Distance = Infinity;  ///< On the map, whatever the heights.
    };

    RoadLine() = default;

    /// Along a level outline, which is taken to be fine enough to need no smoothing.
    explicit RoadLine(const std::vector<Vec3>& outline);

    /// Straights between `corners`, joined by arcs of `radius` or of as much as fits.
    static RoadLine Rounded(const std::vector<Vec3>& corners, float radius);

    float Length() const { return _spacing * static_cast<float>(_points.size() - 1); }
    Vec3 At(float station, float toTheRight = 0) const;
    Vec3 Forward(float station) const;  ///< Level.
    Vec3 Right(float station) const { return glm::cross(AxisY, Forward(station)); }
    float TightestRadius() const;

    /// The nearest place on the line. Beyond `reach` it may give up and answer with an infinite distance.
    Foot Nearest(Vec3 point, float reach = Infinity) const;

    /// The station of every point.
    std::vector<float> Stations() const;

    /// Few stations, both ends among them, between which the line strays by no more than `tolerance` from straight.
    std::vector<float> Outline(float tolerance, float longestGap = Infinity) const;

    void SetHeights(auto heightAtStation) {
        for (std::size_t i = 0; i < _points.size(); ++i) _points[i].y = heightAtStation(StationOf(i));
    }

private:
    float StationOf(std::size_t index) const { return _spacing * static_cast<float>(index); }
    bool IsStraight(std::size_t from, std::size_t to, float tolerance) const;

    std::vector<Vec3> _points;
    float _spacing = 1;
    Bounds _extent;
};

inline Vec3 Level(Vec3 point) {
    return {point.x, 0, point.z};
}

}  // namespace tolltown
