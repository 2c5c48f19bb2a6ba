#pragma once

#include "art/widgets/buttons.h"

namespace tolltown::Kit {

/// Both pictures start shown; the rule that owns the switch shows one of them.
struct SwitchView : Pressable {
    Object& On;
    Object& Off;
};

/// A row of a settings list, which is pressed as a whole.
SwitchView SwitchRow(Object& list, std::string name, std::string icon, std::string title);

}  // namespace tolltown::Kit
