#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/graphics.h"

namespace tolltown {

/// The toast: a line of text that grows in, stays for a moment and shrinks away. A new one replaces the last.
///
/// A toast never lies over a pop-up that the player is answering, nor over a screen of its own such as the printer: one
/// that comes meanwhile waits until they have all closed, and one that is up when they open goes and comes back in full
/// after them, so that no announcement is lost. It waits in the same way while an entrance, such as the mission card's,
/// moves through the middle of the screen.
class InGameNotification : public Manager<InGameNotification> {
public:
    Ref<Text> NotificationText;
    Ref<Object> Notification;
    std::vector<Ref<Object>> HeldBy;     ///< The pop-ups and screens that hold it back while any of them shows.
    std::vector<Ref<Object>> Answers;    ///< Panels over those, whose answers it gives at once while one shows.
    std::vector<Ref<Object>> Entrances;  ///< What holds it back while it is shown and moving.

    void ActivateNotification(std::string text);

    /// After the updates, so that a pop-up or an entrance that one of them began holds it back in the same frame.
    void LateUpdate() override;

private:
    bool IsHeld() const;
    void Play(std::string text);

    std::optional<std::string> _waiting;
    std::string _shown;  // The text of the toast that is up, to come back if a pop-up opens over it.
};

}  // namespace tolltown
