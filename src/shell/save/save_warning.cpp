/*
 * Polls the preferences store on each update once the splash is over, and posts a notification
 * when saving begins or ceases to fail. The words are chosen from the cause at that moment.
 */
#include "shell/save/save_warning.h"

#include "engine/storage/prefs.h"
#include "shell/splash_screen.h"
#include "shell/ui/in_game_notification.h"

namespace tolltown {

std::string SaveWarning::NotSaved() {
    const std::string folder = Prefs::Folder().string();
    switch (Prefs::WhyFailingToSave()) {
        case Prefs::Trouble::NoAccess: return fmt::format(fmt::runtime(NoAccessText), folder);
        case Prefs::Trouble::NoFolder: return fmt::format(fmt::runtime(NoFolderText), folder);
        case Prefs::Trouble::NoRoom: break;
    }
    return NotSavedText;
}

void SaveWarning::Update() {
    if (!FakeSplashScreen::HasSplashCompleted) return;  // It would say so unseen, under the splash.
    const bool failing = Prefs::IsFailingToSave();
    // _failing starts out false, so a store that works from the beginning raises nothing, and a
    // lasting failure is announced once.
    if (failing == _failing) return;
    _failing = failing;
    InGameNotification::Instance->ActivateNotification(failing ? NotSaved() : SavedAgainText);
}

}  // namespace tolltown
