// Tells the player, who never reads the log, when progress stops being saved, and when it is saved again.
#pragma once

#include "engine/scene/component.h"

namespace tolltown {

/// Watches the preferences store and raises a toast at each change between saving and not saving, such as when the
/// disk fills up and when room is made on it again.
class SaveWarning : public Component {
public:
    static constexpr const char* NotSavedText = "进度暂时无法保存，请清理存储空间";
    static constexpr const char* SavedAgainText = "进度已恢复保存";

    void Update() override;

private:
    bool _failing = false;
};

}  // namespace tolltown
