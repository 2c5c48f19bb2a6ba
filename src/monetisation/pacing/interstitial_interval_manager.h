#pragma once

#include <vector>

#include "engine/ui/graphics.h"

namespace tolltown {

/// Decides when an interstitial may be shown: a request passes once the interval since the last rewarded video is
/// over. The interval follows the time played, or how willingly the player watches videos.
class InterstitialIntervalManager : public Manager<InterstitialIntervalManager> {
public:
    /// One rewarded offer of this run, watched or refused, at a step of the play clock.
    struct AdWatchAndLevels {
        int Level = 0;
        bool Watched = false;
    };

    bool Active = false;
    int Variant = 0;                        ///< By time played: 1 or 2.
    int Variant2 = 0;                       ///< By videos watched: 1 to 3. When not 0 it decides instead.
    bool StopIntervalForChallenge = false;  ///< Set while a challenge runs; the pacing goes on regardless.
    std::vector<AdWatchAndLevels> AdWatchAndLevelsList;

    /// Optional read-outs for testers.
    Ref<Text> GameTimerText;
    Ref<Text> InterstitialIntervalText;
    Ref<Image> InterstitialImage;

    void ShowInterstitial();
    void ShowInterFromChallenges();  ///< Passes whatever the interval.
    void ResetInterval();
    void ChangeIntervalFrequence();
    int IntervalFrequence() const { return _intervalFrequence; }  ///< Seconds.

    /// The videos watched in the last `levels` steps of the play clock.
    int GetWatchedRVAmountLastXLevel(int levels) const;

    void StartInterstitial();
    void CloseInterstitial();

    void Update() override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override { OnAppFocus(false); }

private:
    int IntervalByTimePlayed() const;
    int IntervalByEngagement() const;
    void SaveGameTimer() const;

    float _gameTimer = 0;
    float _intervalTimer = 0;
    int _intervalFrequence = 120;
    bool _canShowAds = false;
    bool _forcedInterShowed = false;
};

}  // namespace tolltown
