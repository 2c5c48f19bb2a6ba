#include "levels/challenges/finishing.h"

namespace tolltown {

void CalculateLevelDataCarCount(LevelData& level, int addedMoveCount) {
    level.LevelCarCount = static_cast<int>(std::ranges::count(level.SplinePointList, true, &SplineData::IsRoad));
    level.MoveCount = level.LevelCarCount + addedMoveCount;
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
    const float farEdge = distance * slope / (sine - slope * cosine);
    return {glm::round(Vec3{0, sine, -cosine} * distance * 10.0f) / 10.0f,
            glm::ceil(Vec2{(distance + farEdge * cosine) * slope * Aspect, farEdge} + CarRoom)};
}

ChallengeLevelModes ModeOf(int number) {
    using enum ChallengeLevelModes;
    return number <= 6 ? EASY : number <= 16 ? NORMAL : HARD;
}

}  // namespace tolltown
