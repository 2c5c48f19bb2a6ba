// Enumerations whose values are written by name in level files.
#pragma once

#include <string>
#include <vector>

#include "engine/core/text.h"

/// Declares `enum class Name`, counting from 0, and `NamesOf(Name)`.
#define TOLLTOWN_NAMED_ENUM(Name, ...)                                                  \
    enum class Name { __VA_ARGS__ };                                                    \
    inline const std::vector<std::string>& NamesOf(Name) {                              \
        static const std::vector names = Split(ReplaceAll(#__VA_ARGS__, " ", ""), ','); \
        return names;                                                                   \
    }

namespace tolltown {

template <class Enum>
concept NamedEnum = requires(Enum value) {
    NamesOf(value);
};

template <NamedEnum Enum>
const std::string& NameOf(Enum value) {
    return NamesOf(value).at(static_cast<std::size_t>(value));
}

template <NamedEnum Enum>
int CountOf() {
    return static_cast<int>(NamesOf(Enum{}).size());
}

}  // namespace tolltown
