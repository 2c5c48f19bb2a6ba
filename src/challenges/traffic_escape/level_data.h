// A traffic-escape level, as it is authored.
#pragma once

#include "challenges/levels/level_files.h"

namespace tolltown {

inline constexpr LevelFolder TE_HardLevels{"LevelScriptable/HardLevels/"};
inline constexpr LevelFolder TE_EpicLevels{"LevelScriptable/EpicLevels/"};

TOLLTOWN_NAMED_ENUM(TE_CarTypes, KestroYellow, KestroGreen, KestroRed, KestroOrange, KestroBlue)

/// The arrow on a car. A `backward` car reverses down its road.
TOLLTOWN_NAMED_ENUM(TE_Directions, forward, backward, left, right, leftU, rightU)

/// A path: the road of one car, which waits on its first point, or a street that is only to be seen.
struct SplineData {
    TE_CarTypes CarType{};  ///< The level's LevelCarType holds.
    int Number = 0;
    TE_Directions Direction{};
    std::vector<Vec3> SplinePoint;  ///< Corners, in driving order.
    Color MyColor;                  ///< Of its tiles, in the path drawer.
    bool IsRoad = false;            ///< A car's road.
    bool IsDual = false;            ///< A street of two lanes.

    void Fields(auto&& field) {
        field("CarType", CarType);
        field("Number", Number);
        field("Direction", Direction);
        field("SplinePoint", SplinePoint);
        field("MyColor", MyColor);
        field("IsRoad", IsRoad);
        field("IsDual", IsDual);
    }

    void Validate(const Content& content) const {
        if (SplinePoint.size() < 2 || std::ranges::adjacent_find(SplinePoint) != SplinePoint.end())
            content.Fail("expected two or more points, each apart from the one before it");
    }
};

struct LevelData : ChallengeLevelTerms {
    Vec3 CameraPosition;
    Vec3 LevelRotation;
    int LevelCarCount = 0;
    int MoveCount = 0;
    int LevelEndHammerJokerReward = 0;
    int LevelEndHintJokerReward = 0;
    TE_CarTypes LevelCarType{};
    std::vector<SplineData> SplinePointList;

    void Fields(auto&& field) {
        field("CameraPosition", CameraPosition);
        field("LevelRotation", LevelRotation);
        field("LevelCarCount", LevelCarCount);
        field("MoveCount", MoveCount);
        field("LevelEndHammerJokerReward", LevelEndHammerJokerReward);
        field("LevelEndHintJokerReward", LevelEndHintJokerReward);
        TermFields(field);
        field("LevelCarType", LevelCarType);
        field("SplinePointList", SplinePointList);
    }
};

/// The measures that levels are authored against.
namespace TE_Board {
inline constexpr float LaneWidth = 2.6f;
inline constexpr Vec3 CarSize{1.9f, 1.6f, 3.3f};
inline constexpr float CameraPitch = 71;
inline constexpr float FieldOfView = 30;
}  // namespace TE_Board

}  // namespace tolltown
