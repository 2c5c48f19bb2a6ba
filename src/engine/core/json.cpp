#include "engine/core/json.h"

namespace tolltown {

std::optional<Json> ParseJson(std::string_view text) {
    // Copying and printing a document recurse, so depth must be bounded where text comes from outside.
    constexpr int MaxDepth = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > MaxDepth;
        return !tooDeep;
    };
    Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
    if (tooDeep || json.is_discarded()) return std::nullopt;
    return json;
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tolltown
