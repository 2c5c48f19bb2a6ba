/*
 * Plays sounds through SDL_mixer and uses it to decode sound files. Play claims a free mixer
 * channel and enters itself in the channels table, which from then on decides whether a source may
 * still touch that channel. Timing comes from the clock and the sample count, so IsPlaying needs
 * no device. Decoding needs an open mixer, so without a device Audio::Decode opens a silent one
 * for the length of the call.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/scene/time.h"

namespace tolltown {
namespace {

constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 16;

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

struct Channel {
    Ref<AudioSource> Source;
    SoundRef Samples;  // The mixer reads them in place.
    Chunk Playing{nullptr, Mix_FreeChunk};
};

bool deviceOpen = false;
bool allMuted = false;
std::array<Channel, ChannelCount> channels;

/// Sound systems without a device explain themselves on stderr at length.
class QuietStderr {
public:
    QuietStderr() : _original(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY);
        dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~QuietStderr() {
        dup2(_original, STDERR_FILENO);
        close(_original);
    }

private:
    int _original;
};

bool OpenMixer() {
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows the device no changes, so the mixer works in 16-bit mono at
    // Sound::SampleRate, the form that Play hands over and Decode reads back.
    if (Mix_OpenAudioDevice(Sound::SampleRate, AUDIO_S16SYS, 1, BufferSamples, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void CloseMixer() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The mixer decodes only while it is open, if need be on a device that plays nothing.
bool OpenSilentMixer() {
    // The override also beats the environment variable; the reset below lets a later OpenDevice
    // choose a real driver.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = OpenMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened;
}

// A source keeps its channel number after its sound has ended, and another source may have taken
// the channel since. Checking the table keeps Stop and SetVolume off that other sound.
bool HoldsChannel(const AudioSource& source, int channel) {
    return deviceOpen && channel >= 0 && channels[channel].Source == &source;
}

}  // namespace

void AudioSource::Play() {
    Stop();
    if (!Clip || !IsRunning()) return;
    _playing = Clip;
    // 44100 samples at 22050 a second end 2 seconds from now.
    _endsAt = Loops ? Infinity : Time::UnscaledNow() + static_cast<double>(Clip->Samples.size()) / Sound::SampleRate;
    _channel = deviceOpen ? Mix_GroupAvailable(-1) : -1;
    // With no device or no free channel the source still counts as playing until _endsAt.
    if (_channel < 0) return;

    auto* bytes = reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(Clip->Samples.data()));
    const auto size = static_cast<Uint32>(Clip->Samples.size() * sizeof(std::int16_t));
    channels[_channel] = {this, Clip, {Mix_QuickLoad_RAW(bytes, size), Mix_FreeChunk}};
    // A mixer channel keeps the volume of its last user, so this must come before the sound
    // starts.
    SetVolume(_volume);
    Mix_PlayChannel(_channel, channels[_channel].Playing.get(), Loops ? -1 : 0);
}

void AudioSource::Stop() {
    _playing = nullptr;
    if (!HoldsChannel(*this, _channel)) return;
    // Halt first: clearing the entry can free the samples that the mixer is reading.
    Mix_HaltChannel(_channel);
    channels[_channel] = {};
}

bool AudioSource::IsPlaying() const {
    return _playing && Time::UnscaledNow() < _endsAt;
}

void AudioSource::SetVolume(float volume) {
    _volume = Clamp01(volume);
    if (HoldsChannel(*this, _channel)) Mix_Volume(_channel, ToInt(_volume * MIX_MAX_VOLUME));
}

void AudioSource::OnDisable() {
    Listed::OnDisable();
    Stop();
}

SoundRef Audio::Decode(std::string_view bytes) {
    if (bytes.empty() || (!deviceOpen && !OpenSilentMixer())) return nullptr;
    std::shared_ptr<Sound> sound;
    // The chunk lives only as long as this if statement, so it is freed before CloseMixer runs.
    if (const Chunk chunk{Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), ToInt(bytes.size())), 1), Mix_FreeChunk}) {
        const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        sound = std::make_shared<Sound>();
        sound->Samples.assign(samples, samples + chunk->alen / sizeof(std::int16_t));
    }
    if (!deviceOpen) CloseMixer();
    return sound;
}

void Audio::SetMuted(bool muted) {
    // Remembered even without a device, for OpenDevice to apply.
    allMuted = muted;
    if (deviceOpen) Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

void Audio::OpenDevice() {
    deviceOpen = OpenMixer();
    if (!deviceOpen) return Log::Info("[Audio] Playing without sound: {}", SDL_GetError());
    Mix_AllocateChannels(ChannelCount);
    SetMuted(allMuted);
}

void Audio::CloseDevice() {
    // Clearing the flag first makes a second call harmless and stops sources from reaching for
    // their channels afterwards.
    if (!std::exchange(deviceOpen, false)) return;
    Mix_HaltChannel(-1);
    channels = {};
    CloseMixer();
}

void Audio::SetPaused(bool paused) {
    if (deviceOpen) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace tolltown
