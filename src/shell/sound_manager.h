// The music, the haptics, and the player's saved choice for each.
#pragma once

#include <string_view>

#include "engine/audio/audio.h"

namespace tolltown {

class SoundManager : public Manager<SoundManager> {
public:
    static constexpr auto SoundActiveKey = "SetSoundActive";

    SoundRef BGM;

    static bool IsSoundActive();

    /// Starts the music from its beginning, unless the player has switched it off.
    void PlayBGM();
    void StopBGM();

private:
    Ref<AudioSource> _music;
};

struct VibrationManager {
    static constexpr auto HapticsActiveKey = "SetHapticsActive";
    static inline bool canVibrate = false;

    /// `caller` says who asks.
    static void VibrateMedium(std::string_view caller);
    static void MuteVibration() { canVibrate = false; }
    static void UnmuteVibration() { canVibrate = true; }
};

}  // namespace tolltown
