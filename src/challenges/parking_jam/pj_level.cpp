/*
 * Turns a level's authored enums into angles, directions and collider sizes, and checks that a
 * level has its minimum content.
 */
#include "challenges/parking_jam/pj_level.h"

namespace tolltown {

float YawOf(PJ_LookDirections direction) {
    // Indexed in the enum's order, Up, Down, Right, Left, which the table in FacingOf shares:
    // Right gives 90 here and +x there. A value outside the enum makes at() throw.
    constexpr std::array<float, 4> Yaws{0, 180, 90, -90};
    return Yaws.at(static_cast<std::size_t>(direction));
}

Vec3 FacingOf(PJ_LookDirections direction) {
    constexpr std::array<Vec3, 4> Facings{AxisZ, -AxisZ, AxisX, -AxisX};
    return Facings.at(static_cast<std::size_t>(direction));
}

void PJ_Level::Validate(const Content& content) const {
    // The empty test must come first, because RingRoad() takes back() of this list.
    if (RoadSplinesData.empty() || std::ssize(RingRoad().Positions) < RingRoadPoints)
        content.Fail(fmt::format("the last road is the ring road, and needs {} or more points", RingRoadPoints));
    if (CarsData.empty()) content.Fail("a level needs a car");
}

namespace PJ_Board {

int CellsOf(PJ_CarTypes type) {
    using enum PJ_CarTypes;
    return type == Vz31_Yellow || type == WXL_Car5 || type == WXL_Car6 ? 3 : 2;
}

Vec3 CarSize(PJ_CarTypes type) {
    constexpr float Clearance = 0.3f;  // Between cars parked nose to tail.
    // A three-cell car is 1.8 * 3 - 0.3 = 5.1 long and 1.6 wide.
    return {Cell - 0.2f, ColliderHeight, Cell * static_cast<float>(CellsOf(type)) - Clearance};
}

Vec3 ObstacleSize(PJ_ObstacleTypes type) {
    using enum PJ_ObstacleTypes;
    switch (type) {
        case Barrier: return {Cell - 0.2f, ColliderHeight, 0.7f};
        case MoveableBarrier: return {Cell - 0.3f, ColliderHeight, Cell - 0.3f};
        default: return {1.1f, ColliderHeight, 1.1f};
    }
}

}  // namespace PJ_Board
}  // namespace tolltown
