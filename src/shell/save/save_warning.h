// Tells the player, who never reads the log, when progress stops being saved, and when it is saved again.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tolltown {

/// Watches the preferences store and raises a toast at each change between saving and not saving, such as when the
/// disk fills up and when room is made on it again. The words fit the cause, and name the folder where it lies there.
class SaveWarning : public Component {
public:
    static constexpr const char* NotSavedText = "进度暂时无法保存，请清理存储空间";
    /// With the folder.
    static constexpr const char* NoAccessText = "进度无法保存，无权写入文件夹<br>{}";
    static constexpr const char* NoFolderText = "进度无法保存，文件夹不可用<br>{}";
    static constexpr const char* SavedAgainText = "进度已恢复保存";

    static std::string NotSaved();

    void Update() override;

private:
    bool _failing = false;
};

}  // namespace tolltown
