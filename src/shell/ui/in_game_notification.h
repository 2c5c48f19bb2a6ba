#pragma once

#include <string>

#include "engine/ui/graphics.h"

namespace tolltown {

/// The toast: a line of text that grows in, stays for a moment and shrinks away. A new one replaces the last.
class InGameNotification : public Manager<InGameNotification> {
public:
    Ref<Text> NotificationText;
    Ref<Object> Notification;

    void ActivateNotification(std::string text);
};

}  // namespace tolltown
