#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tolltown {

/// Where every feature reports what the player did. Nothing is attached to it, so it records nothing.
class EventManager : public Manager<EventManager> {
public:
    void LogEvent(std::string_view /*name*/, std::string_view /*adName*/ = {}, std::string_view /*adReward*/ = {}) {}
};

}  // namespace tolltown
