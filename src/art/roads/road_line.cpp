/*
 * Resamples an outline into evenly spaced points and answers questions about places along it. Even
 * spacing is what the rest builds on: a station becomes an index by one division, and the search
 * for the nearest place can leap over points. Corners are first turned into arcs, then go through
 * the same resampling. Heights can be set later without disturbing the stations, since these were
 * measured when the line was made. The queries need a line built from an outline, not a default
 * one.
 */
#include "art/roads/road_line.h"

namespace tolltown {
namespace {

constexpr float UsualSpacing = 0.75f;
constexpr float DegreesPerArcStep = 3;

float MapDistanceSquared(const Vec3& a, const Vec3& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
}

// Goes round a centre that lies to the right of `heading` for a right turn and to the left
// otherwise. The headings must differ, or there would be no steps to divide by. A turn of 10
// degrees takes 4 steps of 2.5.
void AddArc(std::vector<Vec3>& outline, Vec3 start, Vec3 heading, Vec3 endHeading, float radius) {
    const float side = glm::cross(heading, endHeading).y > 0 ? 1 : -1;
    const float degrees = AngleBetween(heading, endHeading);
    const Vec3 center = start + glm::cross(AxisY, heading) * side * radius;
    const int steps = ToInt(std::ceil(degrees / DegreesPerArcStep));
    for (int step = 0; step <= steps; ++step) {
        const float turn = side * degrees * static_cast<float>(step) / static_cast<float>(steps);
        outline.push_back(center + Euler(0, turn, 0) * (start - center));
    }
}

}  // namespace

RoadLine::RoadLine(const std::vector<Vec3>& outline) {
    std::vector<float> reached{0};
    for (std::size_t i = 1; i < outline.size(); ++i) {
        reached.push_back(reached.back() + glm::distance(outline[i - 1], outline[i]));
    }
    // The spacing is stretched to fit a whole number of gaps: a length of 10 gives 13 gaps of
    // about 0.77. At least two gaps leave a point between the ends even on a very short line.
    const int gaps = std::max(ToInt(reached.back() / UsualSpacing), 2);
    _spacing = reached.back() / static_cast<float>(gaps);

    std::size_t end = 1;
    for (int i = 0; i <= gaps; ++i) {
        // Stations only grow, so `end` never has to go back. It stops at the last point, even if
        // rounding puts the last station slightly beyond it.
        const float station = StationOf(i);
        while (end + 1 < outline.size() && reached[end] < station) ++end;
        _points.push_back(Lerp(outline[end - 1], outline[end], InverseLerp(reached[end - 1], reached[end], station)));
        _extent.Include(_points.back());
    }
}

RoadLine RoadLine::Rounded(const std::vector<Vec3>& corners, float radius) {
    const auto leg = [&](std::size_t from) { return corners[from + 1] - corners[from]; };

    // How much of each of its two straights a corner needs for an arc of radius 1.
    std::vector<float> need(corners.size(), 0);
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // A right angle needs tan(45) = 1, so an arc of radius 10 uses up 10 of each straight.
        need[i] = std::tan(glm::radians(AngleBetween(leg(i - 1), leg(i))) / 2);
    }

    std::vector<Vec3> outline{corners.front()};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        // A bend of about half a degree or less is dropped, point and all. This also keeps the
        // divisions below away from zero.
        if (need[i] < 0.005f) continue;
        // Neighbouring corners share a straight in proportion to their needs: two right angles 10
        // apart get a radius of 5 at most. The ends need nothing, so the first and last corner may
        // use the whole straight up to them.
        const float fits = std::min(
            {radius, glm::length(leg(i - 1)) / (need[i - 1] + need[i]), glm::length(leg(i)) / (need[i] + need[i + 1])});
        const Vec3 heading = Normalized(leg(i - 1));
        AddArc(outline, corners[i] - heading * need[i] * fits, heading, Normalized(leg(i)), fits);
    }
    outline.push_back(corners.back());
    return RoadLine(outline);
}

// Stations off either end give the end itself. Forward calls this without an offset, which is what
// keeps the two from calling each other forever.
Vec3 RoadLine::At(float station, float toTheRight) const {
    const float place = std::clamp(station, 0.0f, Length()) / _spacing;
    // At the very end `place` equals the last index; stepping back one keeps `index + 1` valid,
    // and the interpolation then reaches 1.
    const std::size_t index = std::min(static_cast<std::size_t>(place), _points.size() - 2);
    const Vec3 middle = Lerp(_points[index], _points[index + 1], place - static_cast<float>(index));
    return toTheRight == 0 ? middle : middle + Right(station) * toTheRight;
}

Vec3 RoadLine::Forward(float station) const {
    station = std::clamp(station, 0.0f, Length());
    // Looks one spacing each way, which smooths the direction across points. At an end the clamp
    // in At leaves the one-sided half.
    return Normalized(Level(At(station + _spacing) - At(station - _spacing)));
}

float RoadLine::TightestRadius() const {
    float sharpest = 0;
    for (std::size_t i = 1; i + 1 < _points.size(); ++i) {
        const float turn = AngleBetween(Level(_points[i] - _points[i - 1]), Level(_points[i + 1] - _points[i]));
        sharpest = std::max(sharpest, glm::radians(turn));
    }
    // Radius is arc length over angle: points 0.75 apart that turn by 0.075 radians lie on a
    // radius of 10.
    return sharpest > 0 ? _spacing / sharpest : Infinity;
}

RoadLine::Foot RoadLine::Nearest(Vec3 point, float reach) const {
    // Heights are ignored here, so the extent taken in the constructor still holds after
    // SetHeights.
    if (MapDistanceSquared(point, glm::clamp(point, _extent.Min, _extent.Max)) > reach * reach) return {};

    // The points are evenly spaced, so from a far one it is safe to skip some.
    std::size_t best = 0;
    float least = Infinity;
    for (std::size_t i = 0; i < _points.size();) {
        const float distance = std::sqrt(MapDistanceSquared(point, _points[i]));
        if (distance < least) {
            least = distance;
            best = i;
        }
        // A step along the line brings the point nearer by at most one spacing. At distance 10
        // with a best of 4 and a spacing of 0.75, the next 8 points cannot beat it, so the search
        // moves on by 9.
        i += 1 + static_cast<std::size_t>((distance - std::min({least, reach, distance})) / _spacing);
    }
    // The line may pass closer between two points than at either, hence the extra spacing before
    // giving up.
    if (least > reach + _spacing) return {};

    const float along = glm::dot(Level(point - _points[best]), Forward(StationOf(best)));
    const float station = std::clamp(StationOf(best) + std::clamp(along, -_spacing, _spacing), 0.0f, Length());
    return {station, std::sqrt(MapDistanceSquared(point, At(station)))};
}

std::vector<float> RoadLine::Stations() const {
    std::vector<float> stations;
    for (std::size_t i = 0; i < _points.size(); ++i) stations.push_back(StationOf(i));
    return stations;
}

bool RoadLine::IsStraight(std::size_t from, std::size_t to, float tolerance) const {
    const Vec3 chord = Normalized(_points[to] - _points[from]);
    for (std::size_t i = from + 1; i < to; ++i) {
        // The chord has unit length, so this is the distance from it. Heights count, so a hump
        // breaks a straight as a bend does.
        if (glm::length(glm::cross(_points[i] - _points[from], chord)) > tolerance) return false;
    }
    return true;
}

std::vector<float> RoadLine::Outline(float tolerance, float longestGap) const {
    std::vector<float> stations{0};
    std::size_t from = 0;
    for (std::size_t to = 2; to < _points.size(); ++to) {
        // Each stretch grows until it fails, then ends one point earlier. With points 0.75 apart
        // and a longest gap of 1.6, stretches have two gaps at most. A single gap is accepted
        // untested.
        if (StationOf(to - from) <= longestGap && IsStraight(from, to, tolerance)) continue;
        from = to - 1;
        stations.push_back(StationOf(from));
    }
    stations.push_back(Length());
    return stations;
}

}  // namespace tolltown
