#pragma once

#include "monetisation/ads/rewarded_video_button.h"
#include "shell/sdk_manager.h"
#include "traffic/encounters/road_encounters_manager.h"

namespace tolltown {

/// On a road event's marker: a watched video ends the event, and the waiting vehicles drive on.
class RewardedRoadEncounters : public RewardedVideoButton {
protected:
    void Grant() override {
        SDKManager::Instance->SendHazardEvent("Hazard_Fixed", "RV");
        RoadEncountersManager::Instance->FinishProblem();
    }
};

}  // namespace tolltown
