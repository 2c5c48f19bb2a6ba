// Writes a level in the form that ReadLevel reads: without its defaults, and with one line for each entry of a list.
#pragma once

#include <filesystem>

#include "challenges/levels/level_files.h"

namespace tolltown {

std::string WriteValue(bool value);
std::string WriteValue(int value);
std::string WriteValue(float value);
std::string WriteValue(Vec3 value);
std::string WriteValue(Color value);

template <Record T>
std::string WriteValue(const T& record, std::string_view separator = ", ");

template <NamedEnum Enum>
std::string WriteValue(Enum value) {
    return fmt::format("\"{}\"", NameOf(value));
}

template <class T>
std::string WriteValue(const std::vector<T>& list) {
    std::vector<std::string> items;
    for (const T& item : list) items.push_back(WriteValue(item));
    if (!Record<T> || list.empty()) return fmt::format("[{}]", fmt::join(items, ", "));
    return fmt::format("[\n  {}]", fmt::join(items, ",\n  "));
}

template <Record T>
std::string WriteValue(const T& record, std::string_view separator) {
    const auto membersOf = [](T copy) {
        std::vector<std::string> members;
        copy.Fields([&](const char* name, const auto& field) {
            members.push_back(fmt::format("\"{}\": {}", name, WriteValue(field)));
        });
        return members;
    };
    const std::vector<std::string> defaults = membersOf({});
    std::vector<std::string> members = membersOf(record);
    std::erase_if(members, [&](const std::string& member) { return std::ranges::count(defaults, member) > 0; });
    return fmt::format("{{{}}}", fmt::join(members, separator));
}

template <Record Level>
std::string LevelToText(const Level& level) {
    return WriteValue(level, ",\n ") + "\n";
}

/// A settings document in the layout of the shipped ones: two spaces for each level of an object, and a list of plain
/// values on one line; members keep their order.
std::string SettingsToText(const Json& settings);

/// These throw std::runtime_error.
std::string ReadTextFile(const std::filesystem::path& file);
void WriteTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace tolltown
