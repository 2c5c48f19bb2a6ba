// The level template's saved record. The city game keeps its progress in the preferences store and holds none.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "shell/save/base_data.h"

namespace tolltown {

struct Vector3DataType : Vec3 {
    Vector3DataType(Vec3 vector = {}) : Vec3(vector) {}

    void Fields(auto&& field) {
        field("X", x);
        field("Y", y);
        field("Z", z);
    }
};

struct QuaternionDataType {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 0;

    void Fields(auto&& field) {
        field("X", X);
        field("Y", Y);
        field("Z", Z);
        field("W", W);
    }
};

/// How the two camera rigs are set up.
struct CameraSetUp {
    float FreeCameraCameraMoveFactor = 0;
    float FreeCameraMoveFactor = 0;
    Vector3DataType FreeCameraPositionOffset;
    Vector3DataType FreeCameraAngles;
    float FreeCameraSpeed = 0;
    Vector3DataType TargetCameraPosOffset;
    Vector3DataType TargetCameraLookOffset;
    float TargetCameraFollowSpeed = 0;
    float TargetCameraLookSpeed = 0;

    void Fields(auto&& field) {
        field("FreeCameraCameraMoveFactor", FreeCameraCameraMoveFactor);
        field("FreeCameraMoveFactor", FreeCameraMoveFactor);
        field("FreeCameraPositionOffset", FreeCameraPositionOffset);
        field("FreeCameraAngles", FreeCameraAngles);
        field("FreeCameraSpeed", FreeCameraSpeed);
        field("TargetCameraPosOffset", TargetCameraPosOffset);
        field("TargetCameraLookOffset", TargetCameraLookOffset);
        field("TargetCameraFollowSpeed", TargetCameraFollowSpeed);
        field("TargetCameraLookSpeed", TargetCameraLookSpeed);
    }
};

struct SettingsData : CameraSetUp {
    bool Sounds = true;
    bool Vibration = true;
    float CameraMoveMin = 10;  ///< The free camera's pan speed, zoomed in and zoomed out.
    float CameraMoveMax = 50;
    CameraSetUp Default;  ///< What a reset returns to.

    explicit SettingsData(const CameraSetUp& cameras = {}) : CameraSetUp(cameras), Default(cameras) {}

    void Fields(auto&& field) {
        field("Sounds", Sounds);
        field("Vibration", Vibration);
        field("CameraMoveMin", CameraMoveMin);
        field("CameraMoveMax", CameraMoveMax);
        CameraSetUp::Fields(field);
        field("Default", Default);
    }
};

struct PlayerData {
    static constexpr float DefaultSpeed = 3.5f;

    int Money = 10000;
    Vector3DataType PlayerPosition;
    QuaternionDataType PlayerRotation;
    float PlayerSpeed = DefaultSpeed;

    void Fields(auto&& field) {
        field("Money", Money);
        field("PlayerPosition", PlayerPosition);
        field("PlayerRotation", PlayerRotation);
        field("PlayerSpeed", PlayerSpeed);
    }
};

struct GameData : BaseData<GameData> {
    static constexpr std::string_view RecordName = "GameData";

    SettingsData Settings{CameraSetUp{}};
    PlayerData Player;
    int LevelNumber = 0;
    int VeinFixLevel = 0;
    int FakeLevelNumber = 1;
    float FingerOffset = 0;

    GameData() = default;
    explicit GameData(const CameraSetUp& cameras);

    /// Rounds to two decimals, halves to even, and also stores the value in the preferences.
    void SetFingerOffsetValue(float value);
    void OnSceneReset() { VeinFixLevel = 0; }

    void Fields(auto&& field) {
        field("PreviousFieldNames", PreviousFieldNames);
        field("Settings", Settings);
        field("Player", Player);
        field("LevelNumber", LevelNumber);
        field("VeinFixLevel", VeinFixLevel);
        field("FakeLevelNumber", FakeLevelNumber);
        field("FingerOffset", FingerOffset);
    }
};

namespace GlobalVariables {

/// The held record. While there is none, whoever would read or write a part of it skips that.
inline std::optional<tolltown::GameData> GameData;
inline int StartingLevelFromSettingsPanel = 0;

}  // namespace GlobalVariables
}  // namespace tolltown
