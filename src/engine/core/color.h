/*
 * A small value type for colours, usable in constant expressions, whose operations return a new
 * colour and leave their operands alone.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolltown {

/// A colour as it appears on the screen, each channel from 0 to 1, with straight alpha. White by default.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    // Each shift and mask takes one byte, and bits above the lowest 24 are ignored: 0xFF8000 gives
    // R 1, G 128/255 and B 0.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    // Moves the channels towards black by a share of their value and keeps alpha: 0.8 with a share
    // of 0.25 becomes 0.6.
    constexpr Color Darker(float share) const { return {R * (1 - share), G * (1 - share), B * (1 - share), A}; }
    // Moves the channels towards white by a share of what is left: 0.8 with a share of 0.25
    // becomes 0.85.
    constexpr Color Lighter(float share) const {
        return {R + (1 - R) * share, G + (1 - G) * share, B + (1 - B) * share, A};
    }

    // The operators include alpha and do not clamp, so White + White has 2 in all four.
    constexpr Color operator+(Color o) const { return {R + o.R, G + o.G, B + o.B, A + o.A}; }
    constexpr Color operator-(Color o) const { return {R - o.R, G - o.G, B - o.B, A - o.A}; }
    constexpr Color operator*(Color o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color operator*(float f) const { return {R * f, G * f, B * f, A * f}; }
    constexpr bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace tolltown
