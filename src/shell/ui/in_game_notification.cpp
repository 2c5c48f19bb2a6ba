#include "shell/ui/in_game_notification.h"

namespace tolltown {

void InGameNotification::ActivateNotification(std::string text) {
    constexpr float ScaleSeconds = 1;
    constexpr float StaySeconds = 2;

    Ref<Object> panel = Notification;
    Tweens::Kill(panel);
    NotificationText->Set(std::move(text));
    panel->SetLocalScale(0).Show();
    Tweens::Scale(panel, 1, ScaleSeconds).Then([=] {
        Tweens::Scale(panel, 0, ScaleSeconds).Delayed(StaySeconds).Then([=] { panel->Hide(); });
    });
}

}  // namespace tolltown
