#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The parking-jam mode.
class PJ_Manager : public Manager<PJ_Manager> {
public:
    bool PJ_Active = false;

    void ShowOfferFirstTime() {}
    void CheckAndSetIconWarningInChallangeMenu() {}
};

}  // namespace tolltown
