#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

struct Sound {
    static constexpr int SampleRate = 22050;
    std::vector<std::int16_t> Samples;  ///< Mono.
};

using SoundRef = std::shared_ptr<const Sound>;

/// Plays a sound while its object is active. Without a sound device it is silent and otherwise the same.
class AudioSource : public Listed<AudioSource> {
public:
    SoundRef Clip;
    bool Loops = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float volume);
    void OnDisable() override;

private:
    SoundRef _playing;
    double _endsAt = 0;
    float _volume = 1;
    int _channel = -1;
};

namespace Audio {

/// Reads the bytes of an MP3 or WAV file; none for anything else.
SoundRef Decode(std::string_view bytes);

/// Silences everything, without stopping it.
void SetMuted(bool muted);

/// For the window.
void OpenDevice();
void CloseDevice();
void SetPaused(bool paused);

}  // namespace Audio
}  // namespace tolltown
