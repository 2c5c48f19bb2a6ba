/*
 * Finds the letter and emoji fonts through fontconfig and turns single characters into RGBA
 * bitmaps with FreeType. The constructor opens both faces or throws, so the other methods can
 * count on having them. IsEmoji() picks the face for a character, Advance() measures it without
 * regard to size, and Render() draws it along one of two paths: letters from outlines at the
 * wanted size, emoji by shrinking a stored colour bitmap. The letter face is shared and keeps its
 * last pixel size, so RenderLetter() sets the size before each load.
 */
#include "engine/ui/fonts.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

namespace tolltown {
namespace {

constexpr int UnitsPerPixel = 64;  // FreeType's fixed point.

// A unique_ptr skips its deleter on null, so a handle from a failed call needs no special care.
template <class T, auto Free>
using Handle = std::unique_ptr<T, decltype([](T* handle) { Free(handle); })>;

// Pattern is what fontconfig searches for; the other two only serve the error message.
struct FontName {
    const char* Pattern;
    const char* Family;
    const char* Package;
};

constexpr FontName LetterFont{"Noto Sans CJK SC:style=Bold", "Noto Sans CJK SC", "fonts-noto-cjk"};
constexpr FontName EmojiFont{"Noto Color Emoji", "Noto Color Emoji", "fonts-noto-color-emoji"};

/// Lists instead of matching: a match would quietly hand over some other font.
FT_Face OpenFace(FT_Library library, FcConfig* config, const FontName& name) {
    Handle<FcPattern, FcPatternDestroy> pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.Pattern)));
    Handle<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    Handle<FcFontSet, FcFontSetDestroy> found(FcFontList(config, pattern.get(), wanted.get()));
    for (int i = 0; found && i < found->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        // One font file can hold several faces, and the index tells FreeType which to open. It
        // stays 0 when the pattern has none.
        FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
        if (FcPatternGetString(found->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
            FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0) {
            return face;
        }
    }
    throw std::runtime_error(fmt::format("the font {} is not installed (package {})", name.Family, name.Package));
}

GlyphBitmap WhiteWithCoverage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap bitmap{{source.width, source.rows}, {glyph.left, glyph.top}};
    for (unsigned y = 0; y < source.rows; ++y) {
        for (unsigned x = 0; x < source.width; ++x) {
            // Lifts the half-covered pixels, or light strokes on a dark ground would look starved.
            int coverage = source.buffer[y * source.pitch + x];
            // The same value in all four channels is white with premultiplied alpha. A coverage of
            // 128 becomes 159, while 0 and 255 stay as they are, so the sum fits a byte.
            bitmap.Rgba.insert(bitmap.Rgba.end(), 4, std::uint8_t(coverage + coverage * (255 - coverage) / 512));
        }
    }
    return bitmap;
}

/// The mean of the BGRA pixels under `area`, each weighed by how much of it lies there.
Vec4 Average(const FT_Bitmap& source, const Rect& area) {
    Vec4 sum;
    for (auto y = unsigned(area.Min.y); y < source.rows && float(y) < area.Max.y; ++y) {
        for (auto x = unsigned(area.Min.x); x < source.width && float(x) < area.Max.x; ++x) {
            // For an area from 0 to 2.5 across, pixels 0 and 1 count fully and pixel 2 by half.
            Vec2 covered = glm::min(Vec2(x + 1, y + 1), area.Max) - glm::max(Vec2(x, y), area.Min);
            const unsigned char* pixel = source.buffer + y * source.pitch + x * 4;
            sum += Vec4(pixel[2], pixel[1], pixel[0], pixel[3]) * (covered.x * covered.y);
        }
    }
    // Divides by the whole area, so a part that hangs over the bitmap's edge counts as
    // transparent. FreeType's BGRA is premultiplied, which lets colour and alpha be averaged
    // alike.
    return sum / (area.Size().x * area.Size().y);
}

}  // namespace

struct Fonts::Faces {
    FT_Library Library = nullptr;  // Owns the two faces.
    FT_Face Letters = nullptr;
    FT_Face Emoji = nullptr;

    // Also runs when the constructor of Fonts throws over a missing font, because _faces is
    // complete by then.
    ~Faces() { FT_Done_FreeType(Library); }
};

Fonts& Fonts::Shared() {
    static Fonts fonts;
    return fonts;
}

Fonts::Fonts() : _faces(std::make_unique<Faces>()) {
    if (FT_Init_FreeType(&_faces->Library) != 0) throw std::runtime_error("FreeType could not be started");
    Handle<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    _faces->Letters = OpenFace(_faces->Library, config.get(), LetterFont);
    _faces->Emoji = OpenFace(_faces->Library, config.get(), EmojiFont);
    // Picks the first of the font's fixed bitmap sizes; RenderEmoji() scales from there.
    FT_Select_Size(_faces->Emoji, 0);
}

// Defined here, where Faces is complete, as the unique_ptr must be able to delete it.
Fonts::~Fonts() = default;

bool Fonts::IsEmoji(char32_t code, bool asked) const {
    constexpr char32_t FirstSymbol = 0x2000, FirstPictograph = 0x2300, FirstShape = 0x25A0, LastShape = 0x25FF;
    // Keeps digits and the # sign as letters even when an emoji is asked for, though emoji fonts
    // may have glyphs for them.
    if (code < FirstSymbol || FT_Get_Char_Index(_faces->Emoji, code) == 0) return false;
    bool plain = code < FirstPictograph || (code >= FirstShape && code <= LastShape);
    // U+2122, the trademark sign, is plain: it becomes an emoji only if asked for or if the letter
    // font lacks it. U+1F600 becomes one unasked.
    return asked || !plain || FT_Get_Char_Index(_faces->Letters, code) == 0;
}

float Fonts::Advance(char32_t code, bool emoji) const {
    if (emoji) return EmojiWidth;
    FT_Fixed advance = 0;
    FT_Get_Advance(_faces->Letters, FT_Get_Char_Index(_faces->Letters, code), FT_LOAD_NO_SCALE, &advance);
    // Font units over units per em give a share of the font size: 600 of 1000 is 0.6. If the
    // lookup fails, the advance stays 0.
    return float(advance) / float(_faces->Letters->units_per_EM);
}

GlyphBitmap Fonts::Render(const GlyphKey& key) {
    return key.Emoji ? RenderEmoji(key) : RenderLetter(key);
}

GlyphBitmap Fonts::RenderLetter(const GlyphKey& key) {
    FT_Face face = _faces->Letters;
    FT_Glyph glyph = nullptr;
    FT_Set_Pixel_Sizes(face, 0, key.Pixels);
    // Embedded bitmaps are refused because the shift and the stroker below need an outline.
    if (FT_Load_Char(face, key.Code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return {};
    // One third of a pixel is 21 of FreeType's 64 units.
    FT_Outline_Translate(&face->glyph->outline, key.ShiftThirds * UnitsPerPixel / 3, 0);
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};

    if (FT_Stroker stroker = nullptr; key.OutlineHalves > 0 && FT_Stroker_New(_faces->Library, &stroker) == 0) {
        // The radius is in 64ths of a pixel: 3 halves make 96, or 1.5 pixels.
        FT_Stroker_Set(stroker, key.OutlineHalves * UnitsPerPixel / 2, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border is a filled shape that covers the letter's own area too, not a hollow
        // ring. The call replaces the glyph with it.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
        FT_Stroker_Done(stroker);
    }
    bool rendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Takes ownership only now, since the calls above may swap the pointer. After a failed
    // rendering it still frees the outline glyph.
    Handle<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
    return rendered ? WhiteWithCoverage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphBitmap{};
}

GlyphBitmap Fonts::RenderEmoji(const GlyphKey& key) {
    if (FT_Load_Char(_faces->Emoji, key.Code, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& source = _faces->Emoji->glyph->bitmap;
    if (source.pixel_mode != FT_PIXEL_MODE_BGRA) return {};

    // Source pixels per target pixel. A 136 by 128 bitmap drawn 40 wide gives 3.4 and 38 rows; the
    // last row reaches to 129.2, past the source, and so fades slightly.
    float step = float(source.width) / float(key.Pixels);
    GlyphBitmap bitmap{.Size = {key.Pixels, std::ceil(float(source.rows) / step)}};
    for (int y = 0; y < bitmap.Size.y; ++y) {
        for (int x = 0; x < bitmap.Size.x; ++x) {
            Vec4 mean = Average(source, {Vec2(x, y) * step, Vec2(x + 1, y + 1) * step});
            for (int channel = 0; channel < 4; ++channel)
                bitmap.Rgba.push_back(std::uint8_t(std::lround(mean[channel])));
        }
    }
    return bitmap;
}

}  // namespace tolltown
