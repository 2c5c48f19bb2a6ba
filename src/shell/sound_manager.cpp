/*
 * Plays the looping music through one audio source that is made on first use, and pulses the
 * device only while canVibrate is set.
 */
#include "shell/sound_manager.h"

#include "engine/platform/device.h"
#include "engine/storage/prefs.h"

namespace tolltown {

bool SoundManager::IsSoundActive() {
    // A player who has never chosen counts as having sound on.
    return Prefs::GetFlag(SoundActiveKey, true);
}

void SoundManager::PlayBGM() {
    if (!IsSoundActive() || !BGM) return;
    if (!_music) _music = Owner().Add<AudioSource>();
    _music->Clip = BGM;
    _music->Loops = true;
    _music->Play();
}

void SoundManager::StopBGM() {
    if (_music) _music->Stop();
}

void VibrationManager::VibrateMedium(std::string_view) {
    constexpr float Strength = 0.5f;
    constexpr float PulseSeconds = 0.04f;
    if (canVibrate) Device::Rumble(Strength, PulseSeconds);
}

}  // namespace tolltown
