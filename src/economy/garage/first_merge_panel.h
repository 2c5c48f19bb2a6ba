#pragma once

#include "economy/upgrades/car_merge_upgrade.h"

namespace tolltown {

/// Announces a vehicle that has been made for the first time.
class FirstMergePanel : public Manager<FirstMergePanel> {
public:
    void CarMergedForFirstTime(int /*level*/, CarTypes /*kind*/) {
        CarMergeUpgrade::Instance->FirsTimeMergedPanelClosed();
    }
};

}  // namespace tolltown
