#include "shell/save/save_warning.h"

#include "engine/storage/prefs.h"
#include "shell/ui/in_game_notification.h"

namespace tolltown {

void SaveWarning::Update() {
    const bool failing = Prefs::IsFailingToSave();
    if (failing == _failing) return;
    _failing = failing;
    InGameNotification::Instance->ActivateNotification(failing ? NotSavedText : SavedAgainText);
}

}  // namespace tolltown
