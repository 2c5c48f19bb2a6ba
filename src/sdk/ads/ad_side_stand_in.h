#pragma once

#include "engine/ui/graphics.h"

namespace tolltown {

/// Plays the phone's ad side on a desktop. A rewarded video is a placeholder that counts down while the game stands
/// still beneath it, and is answered exactly once, in a later frame. No other kind of ad is shown or answered.
///
/// Its object is the placeholder, and is hidden between videos.
class AdSideStandIn : public Manager<AdSideStandIn> {
public:
    static constexpr float VideoSeconds = 3;

    Ref<Text> Countdown;
    Ref<Image> Progress;

    void Receive(std::string_view method);
    void Skip() { Answer("Reward-onAdDismissed"); }

    void Update() override;

private:
    void ShowTimeLeft();
    void Answer(std::string_view event);

    float _secondsLeft = 0;
};

}  // namespace tolltown
