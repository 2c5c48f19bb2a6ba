// How the traffic-escape mode teaches itself: a hand on the first two levels, then a pop-up for each joker.
#pragma once

#include "challenges/traffic_escape/level_data.h"
#include "engine/scene/object.h"

namespace tolltown {

class TE_CarController;
class TE_JokerBase;

/// Points at a car that can leave, and lets no other be tapped. It is over for good once a later level is started.
class TE_TutorialManager : public Manager<TE_TutorialManager> {
public:
    Ref<Object> Hand;
    Ref<Object> RefusalNote;  ///< Says which car to tap, when another was tapped; optional.
    bool Tutorial = false;
    Ref<TE_CarController> ClickableCar;

    void SetHandTutorialBool(const LevelData& level);

    /// Marks the next car, a moment later.
    void HandTutorialStart();

    /// Another car than the marked one was tapped: the note says which to tap, and the hand pulses.
    void CarRefused();

    void LateUpdate() override;
};

/// Introduces each joker once, and gives one for free.
class TE_JokerTutorialManager : public Manager<TE_JokerTutorialManager> {
public:
    struct Introduction {
        Ref<TE_JokerBase> Joker;
        int FromLevel = 0;
        Ref<Object> Popup;
        Ref<Object> Picture;  ///< On the pop-up.
        Ref<Object> Flyer;    ///< Its twin, which flies from there to the joker's button.
    };

    std::vector<Introduction> Introductions;  ///< In the order in which they are due.

    void TryShowFirstJokerInfos();
    void Claim(std::size_t index);
};

}  // namespace tolltown
