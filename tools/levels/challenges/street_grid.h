#pragma once

#include <string_view>

#include "challenges/traffic_escape/level_data.h"

namespace tolltown {

/// The streets of a traffic-escape level, the places where a car can wait, and the road that each arrow stands for.
///
/// A car turns at the next crossing and keeps to the right. A U is two turns the same way, round the block; but to the
/// left on a street of two lanes it is a turn into the other lane.
class StreetGrid {
public:
    struct Plan {
        /// A letter for each street, from the left or from the bottom: D has two lanes and S one. A small letter ends
        /// at the outermost crossings.
        std::string_view Columns;
        std::string_view Rows;
        glm::ivec2 CarsPerBlock{1, 1};  ///< In one lane, across and up.
        int CarsBeyond = 1;             ///< Above the top crossing, and below the bottom one.
    };

    /// A place and a way to travel, on one street.
    struct Course {
        Vec2 At;
        int Axis = 0;
        int Street = 0;
        float Sign = 1;
    };

    explicit StreetGrid(const Plan& plan);

    Vec2 HalfSize() const { return _halfSize; }  ///< Around all waiting cars.
    std::vector<SplineData> Streets() const;

    /// A place in a single lane is listed twice, once facing each way.
    std::vector<Course> Starts() const;

    /// Its corners, out to `reach`; empty when the streets do not allow it.
    std::vector<Vec2> RoadOf(Course start, TE_Directions arrow, Vec2 reach) const;

private:
    struct Line {
        float Offset = 0;
        bool IsDual = false;
        bool IsOpen = false;

        float HalfWidth() const { return TE_Board::LaneWidth * (IsDual ? 1 : 0.5f); }
    };

    const Line& LineOf(const Course& course) const { return _lines[course.Axis][course.Street]; }
    void KeepRight(Course& course) const;
    std::optional<int> NextCrossing(const Course& course) const;
    bool Turn(Course& course, float toRight) const;

    std::array<std::vector<Line>, 2> _lines;   // By the axis that they run along.
    std::array<std::vector<float>, 2> _stops;  // Where cars wait along that axis.
    Vec2 _halfSize;
};

}  // namespace tolltown
