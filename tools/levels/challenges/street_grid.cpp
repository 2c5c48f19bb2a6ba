/*
 * Lays out a town of crossing streets from two strings of letters, and works out where cars can
 * wait and where each arrow leads them. The constructor fixes the streets and stops, which the
 * other methods only read. _lines is indexed by the axis that a street runs along, so the
 * crossings met on the way are in _lines[1 - axis]. RoadOf moves a Course from lane to lane
 * through Turn and KeepRight and collects its corners. Both axes need at least one street.
 */
#include "levels/challenges/street_grid.h"

#include "art/models/puzzles/town.h"

namespace tolltown {
namespace {

constexpr float CarPitch = 3.9f;
constexpr float CrossingMargin = 0.35f;
constexpr float Horizon = 90;

/// The sign, on the other axis, of the right-hand side of travel along `axis`.
float RightOf(int axis, float sign) {
    // Travel up (axis 1, sign 1) has its right at +x, but travel to +x has it at -y, hence the
    // flipped sign.
    return axis == 1 ? sign : -sign;
}

}  // namespace

StreetGrid::StreetGrid(const Plan& plan) {
    for (int axis : {0, 1}) {
        std::vector<Line>& crossings = _lines[1 - axis];
        float run = 0;
        // Each block has a margin at both ends. With two cars, the stops lie 2.3 and 6.2 past its
        // start, and run grows by 8.5.
        const auto addStops = [&](int count) {
            for (int i = 0; i < count; ++i) _stops[axis].push_back(run + CrossingMargin + CarPitch * (float(i) + 0.5f));
            run += CarPitch * static_cast<float>(count) + 2 * CrossingMargin;
        };
        const int beyond = axis == 0 ? 1 : plan.CarsBeyond;
        for (char letter : axis == 0 ? plan.Columns : plan.Rows) {
            addStops(crossings.empty() ? beyond : plan.CarsPerBlock[axis]);
            Line& line = crossings.emplace_back(Line{0, letter == 'D' || letter == 'd', letter < 'a'});
            line.Offset = run + line.HalfWidth();
            run += 2 * line.HalfWidth();
        }
        addStops(beyond);
        // Only now is the full length known; shifting by half of it centres the town on the
        // origin.
        for (Line& line : crossings) line.Offset -= run / 2;
        for (float& stop : _stops[axis]) stop -= run / 2;
    }
    // Starts() reads the lines and stops of both axes, so this has to wait for the end of the
    // loop.
    for (const Course& start : Starts()) _halfSize = glm::max(_halfSize, glm::abs(start.At) + CarPitch / 2);
}

std::vector<SplineData> StreetGrid::Streets() const {
    std::vector<SplineData> streets;
    for (int axis : {0, 1}) {
        const Line &first = _lines[1 - axis].front(), &last = _lines[1 - axis].back();
        for (const Line& line : _lines[axis]) {
            const auto at = [&](float run) {
                return axis == 0 ? Vec3{run, 0, line.Offset} : Vec3{line.Offset, 0, run};
            };
            const float from = line.IsOpen ? -Horizon : first.Offset - first.HalfWidth() + Models::Street::Overhang;
            const float to = line.IsOpen ? Horizon : last.Offset + last.HalfWidth() - Models::Street::Overhang;
            streets.push_back({.SplinePoint = {at(from), at(to)}, .IsDual = line.IsDual});
        }
    }
    return streets;
}

std::vector<StreetGrid::Course> StreetGrid::Starts() const {
    std::vector<Course> starts;
    for (int axis : {0, 1}) {
        const std::vector<Line>& crossings = _lines[1 - axis];
        for (int street = 0; street < std::ssize(_lines[axis]); ++street) {
            for (float stop : _stops[axis]) {
                const bool isOutside = stop < crossings.front().Offset || stop > crossings.back().Offset;
                if (isOutside && !_lines[axis][street].IsOpen) continue;
                // Vec2(stop) fills both coordinates; KeepRight then replaces the one across the
                // street.
                for (float sign : {1.0f, -1.0f}) KeepRight(starts.emplace_back(Course{Vec2(stop), axis, street, sign}));
            }
        }
    }
    return starts;
}

void StreetGrid::KeepRight(Course& course) const {
    const Line& line = LineOf(course);
    const float lane = line.IsDual ? RightOf(course.Axis, course.Sign) * TE_Board::LaneWidth / 2 : 0;
    course.At[1 - course.Axis] = line.Offset + lane;
}

std::optional<int> StreetGrid::NextCrossing(const Course& course) const {
    const std::vector<Line>& crossings = _lines[1 - course.Axis];
    const int count = static_cast<int>(crossings.size());
    for (int i = 0; i < count; ++i) {
        const int index = course.Sign > 0 ? i : count - 1 - i;
        // A crossing counts only when its centre is more than its half width ahead. Just after a
        // turn the car is within that distance of the street it left, so that street is not found
        // again.
        if ((crossings[index].Offset - course.At[course.Axis]) * course.Sign > crossings[index].HalfWidth())
            return index;
    }
    return std::nullopt;
}

bool StreetGrid::Turn(Course& course, float toRight) const {
    const std::optional<int> crossing = NextCrossing(course);
    if (!crossing) return false;
    // RightOf still sees the old course, as the braces are evaluated before the assignment. Going
    // up and turning left gives 1 * -1, which is travel to -x.
    course = {course.At, 1 - course.Axis, *crossing, RightOf(course.Axis, course.Sign) * toRight};
    KeepRight(course);
    return true;
}

std::vector<Vec2> StreetGrid::RoadOf(Course course, TE_Directions arrow, Vec2 reach) const {
    using enum TE_Directions;
    std::vector<Vec2> road{course.At};
    if (arrow == backward) {
        course.Sign = -course.Sign;
    } else if (arrow == leftU && LineOf(course).IsDual) {
        const std::optional<int> crossing = NextCrossing(course);
        if (!crossing) return {};
        course.At[course.Axis] = _lines[1 - course.Axis][*crossing].Offset;
        road.push_back(course.At);
        course.Sign = -course.Sign;
        KeepRight(course);
        road.push_back(course.At);
    } else if (arrow != forward) {
        for (int turns = arrow == left || arrow == right ? 1 : 2; turns > 0; --turns) {
            if (!Turn(course, arrow == right || arrow == rightU ? 1 : -1)) return {};
            road.push_back(course.At);
        }
    }
    // The last street decides: when it is closed there is no way out of town, even if every turn
    // was possible.
    if (!LineOf(course).IsOpen) return {};
    course.At[course.Axis] = course.Sign * reach[course.Axis];
    road.push_back(course.At);
    return road;
}

}  // namespace tolltown
