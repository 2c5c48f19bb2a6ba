#pragma once

#include <map>

#include "engine/render/ui/gl_objects.h"
#include "engine/ui/fonts.h"

namespace tolltown {

/// One texture with every glyph in use, each rendered at the very size at which it is shown. A corner of it is white,
/// so that plain shapes can be drawn in the same call.
class GlyphAtlas {
public:
    static constexpr int Side = 2048;
    static constexpr Vec2 WhiteUv{2.0f / Side};

    struct Entry {
        Rect Pixels;  ///< From the pen; for an emoji, from its top left corner.
        Rect Uv;
    };

    GlyphAtlas();

    GLuint Texture() const { return _texture.Id(); }

    /// An empty entry when there is no room left.
    const Entry& Find(const GlyphKey& key);
    bool IsFull() const { return _full; }
    void Clear();

private:
    Entry Store(const GlyphBitmap& bitmap);

    UiTexture _texture{glm::ivec2(Side)};
    std::map<GlyphKey, Entry> _entries;
    glm::ivec2 _cursor;  // Glyphs fill shelves, from left to right.
    int _shelfHeight = 0;
    bool _full = false;
};

}  // namespace tolltown
