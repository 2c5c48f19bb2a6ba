/*
 * Renders glyphs on first request and packs them into the texture in shelves, remembering where
 * each one went. Once a glyph does not fit, new ones get empty entries, which are remembered too,
 * until Clear() starts over.
 */
#include "engine/render/ui/glyph_atlas.h"

#include <utility>

namespace tolltown {

GlyphAtlas::GlyphAtlas() {
    Clear();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const GlyphKey& key) {
    auto [entry, isNew] = _entries.try_emplace(key);
    if (isNew) entry->second = Store(Fonts::Shared().Render(key));
    return entry->second;
}

void GlyphAtlas::Clear() {
    constexpr int WhiteSide = 3;
    _entries.clear();
    _cursor = {};
    _shelfHeight = 0;
    _full = false;
    // Stored first, the white square covers texels 1 to 3 inside its margin. WhiteUv points
    // between texels 1 and 2, so smooth sampling mixes nothing but white.
    Store({.Size = glm::ivec2(WhiteSide), .Rgba = std::vector<std::uint8_t>(WhiteSide * WhiteSide * 4, 255)});
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    if (bitmap.Rgba.empty()) return {};

    // A clear margin keeps the neighbours out of a glyph that is drawn scaled or turned.
    glm::ivec2 size = bitmap.Size + 2;
    // A glyph too wide for the rest of the shelf starts a new one above the tallest glyph so far.
    if (_cursor.x + size.x > Side) _cursor = {0, _cursor.y + std::exchange(_shelfHeight, 0)};
    _full |= _cursor.y + size.y > Side;
    if (_full) return {};

    std::vector<std::uint8_t> padded(std::size_t(size.x) * size.y * 4);
    for (int y = 0; y < bitmap.Size.y; ++y) {
        std::copy_n(&bitmap.Rgba[y * bitmap.Size.x * 4], bitmap.Size.x * 4, &padded[((y + 1) * size.x + 1) * 4]);
    }
    glBindTexture(GL_TEXTURE_2D, Texture());
    glTexSubImage2D(GL_TEXTURE_2D, 0, _cursor.x, _cursor.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());

    // The bitmap's top row comes first, so the bottom of the entry takes the larger v.
    Vec2 bottomLeft(bitmap.Corner.x - 1, bitmap.Corner.y + 1 - size.y);
    Entry entry{{bottomLeft, bottomLeft + Vec2(size)},
                {Vec2(_cursor.x, _cursor.y + size.y) / float(Side), Vec2(_cursor.x + size.x, _cursor.y) / float(Side)}};
    _cursor.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    return entry;
}

}  // namespace tolltown
