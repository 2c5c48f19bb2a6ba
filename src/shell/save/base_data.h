#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tolltown {

/// The base of a saved record that may gain fields between versions. `Self` lists PreviousFieldNames among its Fields.
template <class Self>
struct BaseData {
    std::vector<std::string> PreviousFieldNames;  ///< What the record had at its last check.

    std::vector<std::string> GetFieldInfos() {
        std::vector<std::string> names;
        static_cast<Self*>(this)->Fields([&](const char* name, auto&) { names.emplace_back(name); });
        return names;
    }

    /// Gives each field that is new since the last check its value in a fresh record; at the first check, each
    /// optional field that is empty. Records inside this one are checked first.
    void CheckNewFields() {
        const std::vector<std::string> known = PreviousFieldNames;
        static_cast<Self*>(this)->Fields([&](std::string_view name, auto& field) {
            CheckInside(field);
            if (known.empty() ? IsEmpty(field) : std::ranges::find(known, name) == known.end()) Refill(name, field);
        });
        PreviousFieldNames = GetFieldInfos();
    }

private:
    static void CheckInside(auto& field) {
        if constexpr (requires { field.CheckNewFields(); }) {
            field.CheckNewFields();
        } else if constexpr (requires { field.value().CheckNewFields(); }) {
            if (field) field->CheckNewFields();
        }
    }

    static bool IsEmpty(const auto& field) {
        if constexpr (requires { field.has_value(); }) return !field.has_value();
        return false;
    }

    template <class Field>
    static void Refill(std::string_view name, Field& field) {
        Self fresh{};
        fresh.Fields([&]<class Other>(std::string_view otherName, Other& other) {
            if constexpr (std::is_same_v<Field, Other>) {
                if (otherName == name) field = other;
            }
        });
    }
};

}  // namespace tolltown
