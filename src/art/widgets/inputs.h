// Controls that hold a value. 44 is a good height for each.
#pragma once

#include <vector>

#include "art/widgets/basics.h"

namespace tolltown::Kit {

Slider& SliderBar(Object& parent, std::string name, const Frame& frame, float min = 0, float max = 1);

/// A box to tick, with its title to the right.
Toggle& CheckBox(Object& parent, std::string name, const Frame& frame, std::string title, bool on = false);

/// While it is open, its choices are the objects "Option1", "Option2" and so on.
Dropdown& Choice(Object& parent, std::string name, const Frame& frame, std::vector<std::string> options);

/// What is typed shows in the child "Text".
TextField& InputBox(Object& parent, std::string name, const Frame& frame, std::string placeholder = {},
                    bool multiline = false);

}  // namespace tolltown::Kit
