/*
 * Parses hex colour text strictly, checking its length before its digits.
 */
#include "engine/core/color.h"

#include <charconv>

namespace tolltown {

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t value = 0;
    // Parsing stops at the first character that is no hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end()) return std::nullopt;
    return hasAlpha ? Hex(value >> 8, static_cast<float>(value & 255) / 255) : Hex(value);
}

}  // namespace tolltown
