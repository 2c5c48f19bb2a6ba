/*
 * Builds a level record from camera settings and the stored finger offset, and writes changes of
 * that offset to both.
 */
#include "shell/save/game_data.h"

#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr auto FingerOffsetKey = "FingerOffset";

}  // namespace

GameData::GameData(const CameraSetUp& cameras) : Settings(cameras), FingerOffset(Prefs::GetFloat(FingerOffsetKey)) {
    // No field names are known yet, so this alters no value here and just records the present
    // list.
    CheckNewFields();
}

void GameData::SetFingerOffsetValue(float value) {
    // For example, 0.126 becomes 12.6, then 13, then 0.13.
    FingerOffset = std::nearbyint(value * 100) / 100;
    Prefs::SetFloat(FingerOffsetKey, FingerOffset);
}

}  // namespace tolltown
