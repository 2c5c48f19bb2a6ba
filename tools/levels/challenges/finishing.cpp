/*
 * Holds the geometry and labels that generated and imported levels share. Paths run in the xz
 * plane with y up, and the camera looks from the -z side towards the origin.
 */
#include "levels/challenges/finishing.h"

namespace tolltown {
namespace {

constexpr float Horizon = 90;

}  // namespace

TE_Directions ArrowOf(const std::vector<Vec3>& points) {
    using enum TE_Directions;
    int toRight = 0;
    for (std::size_t i = 2; i < points.size(); ++i) {
        // The y of the cross product is positive for a right turn: from +z to +x it is above 0 and
        // counts 1. Two right turns give rightU, a right and a left cancel out to forward, and
        // nearly straight joints don't count.
        const float bend = glm::cross(points[i - 1] - points[i - 2], points[i] - points[i - 1]).y;
        if (std::abs(bend) > 0.01f) toRight += bend > 0 ? 1 : -1;
    }
    return std::array{leftU, left, forward, right, rightU}[std::clamp(toRight, -2, 2) + 2];
}

void RunOnThroughExits(SplineData& path, bool firstIsExit, bool lastIsExit, float reach) {
    std::vector<Vec3>& points = path.SplinePoint;
    if (points.size() < 2) return;
    if (firstIsExit) points[0] += Normalized(points[0] - points[1]) * Horizon;
    if (lastIsExit) points.back() += Normalized(points.back() - points.rbegin()[1]) * (path.IsRoad ? reach : Horizon);
}

Framing Framing::Of(Vec2 halfSize, float pitch, float fieldOfView) {
    constexpr float Aspect = 9.0f / 16;
    constexpr Vec2 UsableShare{0.96f, 0.72f};  // Of the screen.
    constexpr float CarRoom = 4;

    // The near edge of the board looks largest, so it decides.
    const float slope = std::tan(glm::radians(fieldOfView / 2));
    const float sine = std::sin(glm::radians(pitch)), cosine = std::cos(glm::radians(pitch));
    const float nearDepth =
        std::max(halfSize.x / (slope * Aspect * UsableShare.x), halfSize.y * sine / (slope * UsableShare.y));
    const float distance = nearDepth + halfSize.y * cosine;
    // This is where the upper edge of the screen meets the ground, so the pitch must exceed half
    // the field of view. With both at 45 degrees it lies as far out as the camera's distance.
    const float farEdge = distance * slope / (sine - slope * cosine);
    return {glm::round(Vec3{0, sine, -cosine} * distance * 10.0f) / 10.0f,
            glm::ceil(Vec2{(distance + farEdge * cosine) * slope * Aspect, farEdge} + CarRoom)};
}

ChallengeLevelModes ModeOf(int number) {
    using enum ChallengeLevelModes;
    return number <= 6 ? EASY : number <= 16 ? NORMAL : HARD;
}

}  // namespace tolltown
