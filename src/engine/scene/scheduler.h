// Runs routines and delayed calls. Components are its front; nothing else needs this header but the frame loop.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tolltown::Scheduler {

enum class Kind { Routine, Call };

void Start(Component* owner, Routine<> routine, std::string_view name);

/// An `interval` above 0 repeats the call.
void Call(Component& owner, Wait wait, float interval, Action action, std::string_view name);

/// An empty name stands for all.
void Cancel(const Component& owner, Kind kind, std::string_view name);
bool IsPending(const Component& owner, Kind kind, std::string_view name);

/// Runs what is due, the longest overdue first.
void Advance();
void Clear();

}  // namespace tolltown::Scheduler
