// Components that show an ad for as long as their panel is open.
#pragma once

#include "monetisation/ads/ad_manager.h"

namespace tolltown {

class FullScreenPanel : public Component {
public:
    void OnEnable() override { AdManager::Instance->ShowFullScreen(); }
};

class MessageFlowPanel : public Component {
public:
    int Type = 0;  ///< 1 for the second feed.

    void OnEnable() override { AdManager::Instance->ShowMessageFlow(Type); }
    void OnDisable() override { AdManager::Instance->CloseMessageFlow(Type); }
};

}  // namespace tolltown
