// From a text with marks to characters in their places.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace tolltown {

struct Typesetting {
    Vec2 Room;  ///< The text shrinks until it fits; Infinity is allowed.
    float FontSize = 20;
    float SmallestSize = 0;  ///< No letter, marked or not, is set smaller, unless the room is too small for it.
    Vec2 Alignment;          ///< The share of the spare room that goes to the left, and above.
    bool Wraps = false;
    bool ReadsMarks = true;

    bool operator==(const Typesetting&) const = default;
};

struct Letter {
    char32_t Code = 0;
    bool Emoji = false;
    float Size = 0;
    float Advance = 0;
    std::optional<Color> Tint;  ///< From a mark.
    std::size_t Byte = 0;       ///< Where it starts in a text without <br>.
    Vec2 Pen;                   ///< On the baseline, from the room's top left corner, y up.
};

struct TextBlock {
    std::vector<Letter> Letters;
    Vec2 Size;
    Letter End;  ///< Where one more letter would go.

    /// The thin bar before the letter at `byte`, and the byte whose bar is nearest to a point.
    Rect CaretAt(std::size_t byte) const;
    std::size_t ByteNear(Vec2 point) const;
};

TextBlock Typeset(std::string_view text, const Typesetting& setting);

/// A <br> becomes a line feed. What only looks like a mark stays.
std::string WithoutMarks(std::string_view text);

}  // namespace tolltown
