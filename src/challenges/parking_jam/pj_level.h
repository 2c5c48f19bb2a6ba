// A parking-jam level, as it is authored: a square car park seen from above, ringed by the road that its cars leave by.
#pragma once

#include "challenges/levels/level_files.h"

namespace tolltown {

inline constexpr LevelFolder PJ_HardLevels{"PJ_LevelScriptable/HardLevels/"};
inline constexpr LevelFolder PJ_EpicLevels{"PJ_LevelScriptable/EpicLevels/"};

TOLLTOWN_NAMED_ENUM(PJ_ThemeTypes, Theme0, Theme1, Theme2, Theme3, Theme4, Theme5)
TOLLTOWN_NAMED_ENUM(PJ_LookDirections, Up, Down, Right, Left)
TOLLTOWN_NAMED_ENUM(PJ_CarTypes, DriftBlue, DriftYellow, DriftOrange, DriftGray, DirftRed, DriftGreen, Gz1_Green,
                    Gz1_Blue, Vz31_Yellow, WXL_Car1, WXL_Car2, WXL_Car3, WXL_Car4, WXL_Car5, WXL_Car6)
TOLLTOWN_NAMED_ENUM(PJ_ObstacleTypes, Huni, Barrier, TrashBin1, TrashBin2, FireHydrant, MoveableBarrier, FlowerPot)
TOLLTOWN_NAMED_ENUM(PJ_EnvironmentTypes, ExitSystem, RoadAdder, Build_1_H, Build_2_K, Build_3_B1, Build_4_BANK,
                    Build_5_A, Build_6_F, Build_7_M, Build_8_N, Build_9_X, Tree_1, Tree_2, FlowerPot, Bench, BigTrash,
                    MailBox, TrashCan, TavrinBusStop, THEME_0_Bank, THEME_0_Building_K, THEME_0_Building_S,
                    THEME_0_PalmTree, THEME_1_Bank, THEME_1_Building_K, THEME_1_Building_S, THEME_2_Bank,
                    THEME_2_Building_K, THEME_2_Building_S, THEME_3_Bank, THEME_3_Building_K, THEME_3_Building_S,
                    THEME_4_Bank, THEME_4_Building_K, THEME_4_Building_S, THEME_5_Bank, THEME_5_Building_Z,
                    THEME_5_GasStation, THEME_6_DesertPlant, THEME_6_Ribs, THEME_6_Village, THEME_6_PalmTree,
                    THEME_6_Pyramid, Theme_0_Ground, Theme_1_Ground, Theme_2_Ground, Theme_3_Ground, Theme_4_Ground,
                    Theme_0_ParkGround, Theme_1_ParkGround, Theme_2_ParkGround, ParkLine, THEME_3_Z, THEME_2_Z,
                    THEME_6_Rock, Theme_6_Tree2, Theme_6_SmallGrass, Theme_6_ParkGround, GrassGround, Chicken, Cow,
                    Grass, theme0_right_0, theme0_left_0, theme0_front_0, theme0_back_0, theme1_right_0, theme1_left_0,
                    theme1_front_0, theme1_back_0)

/// The yaw of something that looks that way: Up faces +z.
float YawOf(PJ_LookDirections direction);

/// The world direction that it faces.
Vec3 FacingOf(PJ_LookDirections direction);

struct PJ_LevelCarData {
    PJ_CarTypes CarType{};
    PJ_LookDirections LookDirection{};
    Vec3 Position;
    Vec3 Scale{1};

    void Fields(auto&& field) {
        field("CarType", CarType);
        field("LookDirection", LookDirection);
        field("Position", Position);
        field("Scale", Scale);
    }
};

struct PJ_LevelEnvironmentData {
    PJ_EnvironmentTypes Type{};
    Vec3 Position;
    Vec3 Rotation;  ///< Euler angles, in degrees.
    Vec3 Scale;

    void Fields(auto&& field) {
        field("Type", Type);
        field("Position", Position);
        field("Rotation", Rotation);
        field("Scale", Scale);
    }
};

struct PJ_LevelObstaclesData {
    PJ_ObstacleTypes Type{};
    PJ_LookDirections LookDirection{};
    Vec3 Position;
    Vec3 Rotation;
    Vec3 Scale;

    void Fields(auto&& field) {
        field("Type", Type);
        field("LookDirection", LookDirection);
        field("Position", Position);
        field("Rotation", Rotation);
        field("Scale", Scale);
    }
};

/// A road. Its heights are not read: roads lie at RoadHeight.
struct PJ_LevelSplineData {
    std::vector<Vec3> Positions;
    int ChannelZeroMeshCount = 10;  ///< How often its dashes repeat.

    void Fields(auto&& field) {
        field("Positions", Positions);
        field("ChannelZeroMeshCount", ChannelZeroMeshCount);
    }
};

/// A footpath, along which one pedestrian walks to and fro.
struct PJ_PedestrianSplineData {
    std::vector<Vec3> Positions;

    void Fields(auto&& field) { field("Positions", Positions); }

    void Validate(const Content& content) const {
        if (Positions.size() < 2) content.Fail("a footpath needs two or more points");
    }
};

struct PJ_Level : ChallengeLevelTerms {
    /// The ring road has points at least up to these: its corners and the middles of its sides.
    static constexpr int RingRoadPoints = 13;

    PJ_ThemeTypes ThemeType{};
    int MoveCount = 0;
    Vec3 CameraPosition;
    Vec3 CameraRotation{90, 0, 0};
    float CameraFieldOfView = 60;
    std::vector<PJ_LevelCarData> CarsData;
    std::vector<PJ_LevelEnvironmentData> EnvironmentsData;
    std::vector<PJ_LevelObstaclesData> ObstaclesData;
    std::vector<PJ_LevelSplineData> RoadSplinesData;  ///< The last is the ring road.
    std::vector<PJ_PedestrianSplineData> PedestrianSplinesData;
    int LevelEndHintBoosterReward = 0;  ///< These four are shown; collecting pays money only.
    int LevelEndSkipLevelBoosterReward = 0;
    int AddMoveCount = 0;  ///< Beyond one for each car.

    /// One move for each car, and AddMoveCount more.
    void SetMoveCount() { MoveCount = static_cast<int>(CarsData.size()) + AddMoveCount; }

    const PJ_LevelSplineData& RingRoad() const { return RoadSplinesData.back(); }

    void Fields(auto&& field) {
        field("ThemeType", ThemeType);
        field("MoveCount", MoveCount);
        field("CameraPosition", CameraPosition);
        field("CameraRotation", CameraRotation);
        field("CameraFieldOfView", CameraFieldOfView);
        field("CarsData", CarsData);
        field("EnvironmentsData", EnvironmentsData);
        field("ObstaclesData", ObstaclesData);
        field("RoadSplinesData", RoadSplinesData);
        field("PedestrianSplinesData", PedestrianSplinesData);
        field("LevelEndHintBoosterReward", LevelEndHintBoosterReward);
        field("LevelEndSkipLevelBoosterReward", LevelEndSkipLevelBoosterReward);
        TermFields(field);
        field("AddMoveCount", AddMoveCount);
    }

    void Validate(const Content& content) const;
};

/// The measures that levels are authored against, and that the game's colliders share with the level tools.
namespace PJ_Board {
inline constexpr float Cell = 1.8f;            ///< A car is one cell wide and two or three long.
inline constexpr float RoadHeight = 0.2f;      ///< Of road points.
inline constexpr float FootHeight = 0.5f;      ///< Of footpath points.
inline constexpr float RoadWidth = 2.6f;       ///< Of the ring road.
inline constexpr float RoadInset = 2.5f;       ///< From the car park's edge to the ring road's middle.
inline constexpr float FootpathInset = 0.55f;  ///< From the car park's edge to a footpath.
inline constexpr float ColliderHeight = 1.4f;

/// How many cells a car of that model takes along its length.
int CellsOf(PJ_CarTypes type);

/// The size of a car's collider, and of the model drawn over it.
Vec3 CarSize(PJ_CarTypes type);
Vec3 ObstacleSize(PJ_ObstacleTypes type);
inline constexpr Vec3 PedestrianSize{0.7f, 1.6f, 0.7f};
}  // namespace PJ_Board

}  // namespace tolltown
