/*
 * Plays one clip at a time by writing sampled keys into the local transforms of its targets. Bools
 * and triggers go through React, which looks for a matching switch and hands its clip to Play;
 * Update then advances the time, poses, and wraps or moves on to the next clip. Keys must be
 * sorted by time, as both the length and the sampling rely on it.
 */
#include "engine/render/animator.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"

namespace tolltown {
namespace {

float LengthOf(const AnimationClip& clip) {
    float length = 0;
    for (const AnimationTrack& track : clip.Tracks) {
        if (!track.Keys.empty()) length = std::max(length, track.Keys.back().Time);
    }
    return length;
}

Vec3 Sample(const std::vector<Keyframe>& keys, float time) {
    // Finds the first key later than `time`, so of two keys at the same time the second wins and
    // the span below is never zero. There must be at least one key. Before the first key and after
    // the last, their values hold.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::Time);
    if (next == keys.begin()) return next->Value;
    const Keyframe& last = *std::prev(next);
    if (next == keys.end()) return last.Value;
    return Lerp(last.Value, next->Value, Evaluate(next->Arrival, InverseLerp(last.Time, next->Time, time)));
}

}  // namespace

void Animator::AddClip(AnimationClip clip) {
    _clips.push_back(std::move(clip));
    // A running animator was enabled while it had no clips, so OnEnable started nothing and the
    // first clip starts here.
    if (_clips.size() == 1 && IsRunning()) Play(_clips.front().Name);
}

void Animator::When(std::string parameter, bool value, std::string clip) {
    _switches.push_back({std::move(parameter), value, std::move(clip)});
}

void Animator::SetBool(std::string_view parameter, bool value) {
    // A parameter never set counts as false, so setting it to false at first triggers no switch.
    if (GetBool(parameter) == value) return;
    _bools.insert_or_assign(std::string(parameter), value);
    React(parameter, value);
}

bool Animator::GetBool(std::string_view parameter) const {
    const auto found = _bools.find(parameter);
    return found != _bools.end() && found->second;
}

void Animator::SetTrigger(std::string_view parameter) {
    // Nothing is stored, so a trigger can fire again at once and is not replayed by OnEnable.
    React(parameter, true);
}

void Animator::React(std::string_view parameter, bool value) {
    for (const Switch& option : _switches) {
        // The switch added first wins.
        if (option.Parameter == parameter && option.Value == value) return Play(option.Clip);
    }
}

void Animator::Play(std::string_view clip) {
    const auto found = std::ranges::find(_clips, clip, &AnimationClip::Name);
    // An unknown name leaves the current clip playing.
    if (found == _clips.end()) return Log::Error("{} has no clip \"{}\"", Describe(), clip);
    _playing = found - _clips.begin();
    _time = 0;
    Pose();
}

void Animator::OnEnable() {
    if (_clips.empty()) return;
    Play(_clips.front().Name);
    // Bools that stayed true are applied again in order of name; if several match a switch, the
    // last one decides the clip.
    for (const auto& [parameter, value] : _bools) {
        if (value) React(parameter, true);
    }
}

void Animator::Update() {
    if (!_playing) return;
    const AnimationClip& clip = _clips[*_playing];
    const float length = LengthOf(clip);
    _time += Speed * (Unscaled ? Time::UnscaledDelta() : Time::Delta());
    // With a length of 1.5, a time of 1.6 becomes 0.1. A length of zero would make the modulo
    // undefined.
    if (clip.Loops && length > 0) _time = glm::mod(_time, length);
    // Poses before the end is tested, so that a clip which does not loop comes to rest on its last
    // keys.
    Pose();
    if (clip.Loops || _time < length) return;
    _playing.reset();
    if (!clip.Next.empty()) Play(clip.Next);
}

void Animator::Pose() const {
    for (const AnimationTrack& track : _clips[*_playing].Tracks) {
        if (!track.Target || track.Keys.empty()) continue;
        const Vec3 value = Sample(track.Keys, _time);
        switch (track.Drives) {
            case AnimationTrack::Property::Position: track.Target->SetLocalPosition(value); break;
            // Angles are blended as plain numbers before they become a rotation, so keys from 0 to
            // 360 make a full turn.
            case AnimationTrack::Property::Angles: track.Target->SetLocalRotation(Euler(value)); break;
            case AnimationTrack::Property::Scale: track.Target->SetLocalScale(value); break;
        }
    }
}

}  // namespace tolltown
