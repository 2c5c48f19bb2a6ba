#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace tolltown {

/// One picture of one character.
struct GlyphKey {
    char32_t Code = 0;
    bool Emoji = false;
    int Pixels = 0;         ///< The font size; for an emoji, its width.
    int OutlineHalves = 0;  ///< Half pixels by which the shape is thickened.
    int ShiftThirds = 0;    ///< Thirds of a pixel by which it is moved to the right.

    // clang-tidy mistakes the literal 0 that a defaulted ordering is compared with for a null pointer.
    auto operator<=>(const GlyphKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

struct GlyphBitmap {
    glm::ivec2 Size;
    glm::ivec2 Corner;               ///< Its top left corner from the pen, y up. An emoji is simply centred.
    std::vector<std::uint8_t> Rgba;  ///< Premultiplied, the top row first.
};

/// The two installed fonts that all text is set in: a bold Chinese one, and colour emoji.
class Fonts {
public:
    static constexpr float EmojiWidth = 1.15f;    ///< In ems.
    static constexpr int LargestEmoji = 136;      ///< Pixels. The font has no more detail than this.
    static constexpr float MiddleHeight = 0.38f;  ///< Ems from the baseline to the middle of a character.

    /// Loads them at first use. Throws std::runtime_error, naming the font, when one is not installed.
    static Fonts& Shared();
    ~Fonts();

    /// Whether `code` is shown in colour. Digits, arrows and plain shapes are so only when `asked`.
    bool IsEmoji(char32_t code, bool asked) const;
    float Advance(char32_t code, bool emoji) const;  ///< In ems.
    GlyphBitmap Render(const GlyphKey& key);

private:
    struct Faces;

    Fonts();
    GlyphBitmap RenderLetter(const GlyphKey& key);
    GlyphBitmap RenderEmoji(const GlyphKey& key);

    std::unique_ptr<Faces> _faces;
};

}  // namespace tolltown
