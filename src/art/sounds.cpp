/*
 * Synthesises a piece of music into one buffer of samples when it is first asked for, and keeps
 * the result for later calls. The song is walked bar by bar, and each note becomes a base tone and
 * one overtone. Both are added to what the track already holds, so overlapping notes sum up. The
 * sums are cut to 16-bit samples only at the end.
 */
#include "art/sounds.h"

#include <array>
#include <complex>

namespace tolltown {
namespace {

constexpr float BeatSeconds = 60.0f / 88;
constexpr int BeatsPerBar = 4;
constexpr int Rest = -1;

// Pitches are in semitones, with middle C at 60.
struct Bar {
    int Bass;
    std::array<int, 3> Chord;
    std::array<int, 8> Tune;  // In eighths.
};

constexpr std::array<Bar, 8> Song{{
    {48, {60, 64, 67}, {76, Rest, 79, Rest, 81, 79, 76, Rest}},
    {45, {60, 64, 69}, {72, Rest, Rest, 74, 76, Rest, Rest, Rest}},
    {41, {60, 65, 69}, {81, Rest, 79, Rest, 77, 76, 72, Rest}},
    {43, {59, 62, 67}, {74, Rest, Rest, Rest, Rest, Rest, 67, Rest}},
    {48, {60, 64, 67}, {76, Rest, 79, Rest, 84, Rest, 81, 79}},
    {45, {60, 64, 69}, {81, Rest, Rest, 79, 76, Rest, 72, Rest}},
    {41, {60, 65, 69}, {69, Rest, 72, Rest, 77, Rest, 76, 74}},
    {43, {59, 62, 67}, {74, Rest, Rest, 71, 72, Rest, Rest, Rest}},
}};

struct Instrument {
    float Loudness;
    float RingSeconds;  // Until a note has faded to a third.
    float Brightness;   // Of the overtone, which fades faster.
    int Overtone;
};

constexpr Instrument Marimba{0.20f, 0.32f, 0.30f, 4};
constexpr Instrument Keys{0.065f, 0.45f, 0.25f, 2};
constexpr Instrument Bass{0.20f, 0.55f, 0.35f, 2};

// A fading sine is a point that spirals inward, which costs one multiplication a sample. What rings past the end of
// the track wraps around to its start.
void AddPartial(std::vector<float>& track, float beat, float hertz, float loudness, float ringSeconds) {
    constexpr float AttackSamples = 0.006f * Sound::SampleRate;
    constexpr float Silent = 2e-4f;
    const float ringSamples = ringSeconds * Sound::SampleRate;
    const auto turn = std::polar(std::exp(-1 / ringSamples), 2 * Pi * hertz / Sound::SampleRate);
    // Solves for the moment the tone has faded to Silent. For a marimba note 0.20 / 0.0002 is
    // 1000, whose natural logarithm is 6.9, so it lasts 6.9 * 0.32 = 2.2 seconds.
    const int length = ToInt(ringSamples * std::log(loudness / Silent));
    auto at = static_cast<std::size_t>(beat * BeatSeconds * Sound::SampleRate);
    // Starts on the real axis, so the first imaginary part is zero and the note sets in without a
    // click.
    std::complex<float> point = loudness;
    for (int sample = 0; sample < length; ++sample, point *= turn) {
        if (++at >= track.size()) at = 0;
        track[at] += point.imag() * std::min(static_cast<float>(sample) / AttackSamples, 1.0f);
    }
}

void AddNote(std::vector<float>& track, const Instrument& voice, float beat, int pitch) {
    if (pitch == Rest) return;
    // Twelve semitones double the frequency: middle C gives 440 * 2^(-9/12) = 261.6 Hz.
    const float hertz = 440 * std::exp2(static_cast<float>(pitch - 69) / 12);
    AddPartial(track, beat, hertz, voice.Loudness, voice.RingSeconds);
    AddPartial(track, beat, hertz * float(voice.Overtone), voice.Loudness * voice.Brightness, voice.RingSeconds / 4);
}

SoundRef Compose() {
    std::vector<float> track(ToInt(Song.size() * BeatsPerBar * BeatSeconds * Sound::SampleRate));
    float beat = 0;
    for (const Bar& bar : Song) {
        // Bass and chords count from the start of the bar, so they must come before the tune,
        // which moves `beat`.
        AddNote(track, Bass, beat, bar.Bass);
        AddNote(track, Bass, beat + 2.5f, bar.Bass + 7);
        for (int pitch : bar.Chord) {
            for (float offBeat : {1.0f, 3.0f}) AddNote(track, Keys, beat + offBeat, pitch);
        }
        // The half beat is added before AddNote skips a rest, so eight entries, rests included,
        // bring `beat` exactly to the next bar.
        for (int pitch : bar.Tune) AddNote(track, Marimba, std::exchange(beat, beat + 0.5f), pitch);
    }
    auto sound = std::make_shared<Sound>();
    // Notes that sound together can exceed 1, which would overflow 16 bits without the clamp.
    for (float level : track)
        sound->Samples.push_back(static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * INT16_MAX));
    return sound;
}

}  // namespace

SoundRef MusicLoop() {
    static const SoundRef loop = Compose();
    return loop;
}

}  // namespace tolltown
