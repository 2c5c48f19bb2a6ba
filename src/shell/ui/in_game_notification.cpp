/*
 * Plays a toast at once, or parks its text while something holds it back. LateUpdate looks at the
 * hold each frame: it takes down a toast that is up and parks its text, or plays the parked one
 * once the hold ends.
 */
#include "shell/ui/in_game_notification.h"

#include <algorithm>

namespace tolltown {

bool InGameNotification::IsHeld() const {
    const bool entering = std::ranges::any_of(Entrances, [](const Ref<Object>& entrance) {
        return entrance && entrance->IsActiveInScene() && Tweens::IsTweening(entrance);
    });
    // A shown answer panel lifts both kinds of hold, entrances included.
    return (entering || IsAnyShown(HeldBy)) && !IsAnyShown(Answers);
}

void InGameNotification::ActivateNotification(std::string text) {
    if (!IsHeld()) return Play(std::move(text));
    _waiting = std::move(text);  // The newest replaces the last, as it would on the screen.
}

void InGameNotification::LateUpdate() {
    if (IsHeld()) {
        if (!Notification || !Notification->IsActive()) return;
        Tweens::Kill(Notification);
        Notification->Hide();
        _waiting = std::exchange(_shown, {});
    } else if (_waiting) {
        // Empties the waiting text as it is taken, or the toast would start again every frame.
        Play(*std::exchange(_waiting, std::nullopt));
    }
}

void InGameNotification::Play(std::string text) {
    constexpr float ScaleSeconds = 1;
    constexpr float StaySeconds = 2;

    Ref<Object> panel = Notification;
    // The previous toast's tweens would otherwise shrink and hide the new one.
    Tweens::Kill(panel);
    _shown = text;
    NotificationText->Set(std::move(text));
    panel->SetLocalScale(0).Show();
    Tweens::Scale(panel, 1, ScaleSeconds).Then([=] {
        Tweens::Scale(panel, 0, ScaleSeconds).Delayed(StaySeconds).Then([=] { panel->Hide(); });
    });
}

}  // namespace tolltown
