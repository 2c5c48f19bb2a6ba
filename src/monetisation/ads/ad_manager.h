#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace tolltown {

/// The one door through which the game shows ads.
class AdManager : public Manager<AdManager> {
public:
    /// Plays a video with the music stopped. `callback` may be empty; it hears once whether the video was watched.
    void ShowRewardedVideo(const std::function<void(bool watched)>& callback, const std::string& label,
                           const std::string& rewardLabel);

    /// Feed ads: type 1 is the second feed, anything else the first.
    void ShowMessageFlow(int type);
    void CloseMessageFlow(int type);
    void ShowFullScreen();

    /// Where the pacing asks for an interstitial. None is shown.
    void ShowInterstitial() {}
};

}  // namespace tolltown
