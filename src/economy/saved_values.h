// Which saved values the game can have reached: one table of key families and what each must hold.
#pragma once

#include <string_view>

#include "engine/storage/prefs.h"

namespace tolltown::SavedValues {

/// False for a value of a checked family that does not read as the game writes it, or lies beyond what play can reach.
/// Keys of no family pass. Needs the tuning, since the prices bound the upgrade levels.
bool Reads(std::string_view key, const Prefs::Value& value);

/// Mends the loaded save by Reads(); see Prefs::Mend.
void MendLoadedSave();

}  // namespace tolltown::SavedValues
