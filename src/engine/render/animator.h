#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/tween/ease.h"

namespace tolltown {

struct Keyframe {
    float Time = 0;
    Vec3 Value;
    Ease Arrival = Ease::InOutSine;
};

struct AnimationTrack {
    enum class Property { Position, Angles, Scale };

    Ref<Object> Target;
    Property Drives = Property::Position;  ///< In local space.
    std::vector<Keyframe> Keys;
};

struct AnimationClip {
    std::string Name;
    std::vector<AnimationTrack> Tracks;
    bool Loops = true;
    std::string Next;  ///< The clip that follows one that does not loop.
};

/// Plays small keyframed clips, one at a time. The first clip starts whenever the object is enabled; parameters,
/// which rules set without knowing the clips, switch to others.
class Animator : public Component {
public:
    float Speed = 1;
    bool Unscaled = false;

    void AddClip(AnimationClip clip);

    /// Plays `clip` when `parameter` takes `value`; a trigger counts as true.
    void When(std::string parameter, bool value, std::string clip);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetTrigger(std::string_view parameter);
    void Play(std::string_view clip);

    void OnEnable() override;
    void Update() override;

private:
    struct Switch {
        std::string Parameter;
        bool Value;
        std::string Clip;
    };

    void React(std::string_view parameter, bool value);
    void Pose() const;

    std::vector<AnimationClip> _clips;
    std::vector<Switch> _switches;
    std::map<std::string, bool, std::less<>> _bools;
    std::optional<std::size_t> _playing;
    float _time = 0;
};

}  // namespace tolltown
