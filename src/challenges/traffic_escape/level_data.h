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

    /// The car roads, one for each car.
    int RoadCount() const { return static_cast<int>(std::ranges::count(SplinePointList, true, &SplineData::IsRoad)); }

    /// Throws ContentError for what the start and `levels check` can tell without playing the level: that it has no
    /// car, counts other cars than its roads, or gives fewer moves than cars. Whether each car can get out within the
    /// moves takes the sweeps of `levels check`.
    void CheckPlayable(const Content& content) const {
        const auto at = [&](std::string_view member) { return content.Has(member) ? content[member] : content; };
        const int roads = RoadCount();
        if (roads == 0) at("SplinePointList").Fail("expected the road of one car or more");
        if (LevelCarCount != roads)
            at("LevelCarCount").Fail(fmt::format("expected {}, the number of its car roads", roads));
        if (MoveCount < roads)
            at("MoveCount").Fail(fmt::format("expected {} or more, since each car needs a move", roads));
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
