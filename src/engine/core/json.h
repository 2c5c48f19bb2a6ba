// JSON, and plain records stored as JSON.
//
// A record lists its fields once, and is written and read from that list:
//
//     struct Lap {
//         int Number = 0;
//         std::vector<float> Times;
//         void Fields(auto&& field) { field("Number", Number); field("Times", Times); }
//     };
//
// Fields may be numbers, truth values, enumerations, texts, records, and vectors and optionals of these.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolltown {

using Json = nlohmann::ordered_json;

/// None when the text is not JSON, or is nested deeper than any honest document.
std::optional<Json> ParseJson(std::string_view text);

/// Compact text. Bytes that are not UTF-8 are replaced.
std::string ToText(const Json& json);

template <class T>
concept Record = requires(T record) {
    record.Fields([](const char*, auto&) {});
};

template <class T>
Json ToJson(const T& value) {
    if constexpr (Record<T>) {
        Json object = Json::object();
        const_cast<T&>(value).Fields([&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    } else if constexpr (requires { value.has_value(); }) {
        return value ? ToJson(*value) : Json();
    } else if constexpr (requires { typename T::allocator_type; } && !std::is_same_v<T, std::string>) {
        Json array = Json::array();
        for (const auto& item : value) array.push_back(ToJson<typename T::value_type>(item));
        return array;
    } else {
        return value;
    }
}

/// Fills `value` from `json`; absent and null members keep their values. False when something has the wrong type.
template <class T>
bool FromJson(const Json& json, T& value) {
    if constexpr (Record<T>) {
        bool sound = json.is_object();
        value.Fields([&](const char* name, auto& field) {
            if (sound && json.contains(name) && !json[name].is_null()) sound = FromJson(json[name], field);
        });
        return sound;
    } else if constexpr (requires { value.has_value(); }) {
        return FromJson(json, value.emplace());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.is_string() && (json.get_to(value), true);
    } else if constexpr (std::is_same_v<T, bool>) {
        return json.is_boolean() && (json.get_to(value), true);
    } else if constexpr (std::is_floating_point_v<T>) {
        return json.is_number() && (json.get_to(value), true);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        return FromJson(json, number) && (value = static_cast<T>(number), true);
    } else if constexpr (std::is_integral_v<T>) {
        return json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>()) && (json.get_to(value), true);
    } else {
        if (!json.is_array()) return false;
        value.clear();
        for (const Json& element : json) {
            typename T::value_type item{};
            if (!FromJson(element, item)) return false;
            value.push_back(std::move(item));
        }
        return true;
    }
}

template <class T>
std::string RecordToText(const T& record) {
    return ToText(ToJson(record));
}

/// None for a text that is not such a record.
template <class T>
std::optional<T> ParseRecord(std::string_view text) {
    T record{};
    std::optional<Json> json = ParseJson(text);
    if (!json || !FromJson(*json, record)) return std::nullopt;
    return record;
}

}  // namespace tolltown
