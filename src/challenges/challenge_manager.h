#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The way into the challenge modes.
class ChallengeManager : public Manager<ChallengeManager> {
public:
    bool TE_Active = false;

    void Initialize() {}
    void ShowOffer() {}
};

}  // namespace tolltown
