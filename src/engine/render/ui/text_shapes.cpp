/*
 * Turns a typeset text into quads of a batch, each showing one glyph from the atlas. AddText walks
 * the letters twice, first for the outlines and then for the faces, so that no outline covers a
 * neighbour's face, and adds the caret last, on top. TextShape works out once per text how units
 * map to pixels. Each letter is then either snapped to whole pixels or, when the text is turned,
 * scaled or too large, placed freely and stretched.
 */
#include "engine/render/ui/shapes.h"
#include "engine/scene/time.h"

namespace tolltown {
namespace {

constexpr int LargestLetter = 256;  // Pixels; larger ones are stretched.
constexpr char32_t LastNarrowLetter = 0x7F;

class TextShape {
public:
    TextShape(UiBatch& batch, GlyphAtlas& atlas, const Ui::PlacedGraphic& placed)
        : _batch(batch),
          _atlas(atlas),
          _corner(placed.Area.Min.x, placed.Area.Max.y),
          _scale(RenderingScale(PixelsPerUnit(placed))),
          _origin(Ui::Project(placed.ToPixels, Vec2{})) {
        constexpr float Slack = 1e-3f;
        // The point (1, 1) must land one scale away from the origin on both axes, which rules out
        // turned, mirrored or otherwise scaled text. With a scale of 2 and an origin of (10, 5) it
        // has to come within 0.001 of (12, 7).
        _onPixels = glm::distance(Ui::Project(placed.ToPixels, Vec2(1)) - _origin, Vec2(_scale)) < Slack;
    }

    /// `outline` thickens the letter by that many units.
    void AddLetter(const Letter& letter, Color color, float outline = 0) {
        float wanted = letter.Size * _scale;
        GlyphKey key{letter.Code, false, std::clamp(ToInt(wanted + 0.5f), 1, LargestLetter),
                     ToInt(outline * _scale * 2 + 0.5f)};
        Vec2 pen = _corner + letter.Pen;
        // The glyph has a whole number of pixels, so it is stretched to the exact size: a letter
        // wanted at 400 pixels is rendered at 256, and each of those covers Size / 256 units.
        if (!_onPixels || wanted > LargestLetter) return AddGlyph(key, pen, letter.Size / float(key.Pixels), color);

        // Narrow letters would be spaced unevenly on whole pixels.
        Vec2 pixel = _origin + pen * _scale;
        if (letter.Code <= LastNarrowLetter) {
            // The lost fraction of a pixel goes into the glyph itself: at x = 10.7 the shift is 2
            // thirds and the quad starts at 10. The rounding below then changes only y.
            key.ShiftThirds = ToInt(glm::fract(pixel.x) * 3);
            pixel.x = std::floor(pixel.x);
        }
        AddGlyph(key, (glm::round(pixel) - _origin) / _scale, 1 / _scale, color);
    }

    void AddEmoji(const Letter& letter, float alpha) {
        float wanted = letter.Advance * _scale;
        GlyphKey key{letter.Code, true, std::clamp(ToInt(wanted + 0.5f), 1, Fonts::LargestEmoji)};
        bool sharp = _onPixels && wanted <= Fonts::LargestEmoji;
        float unitsPerPixel = sharp ? 1 / _scale : letter.Advance / float(key.Pixels);
        Vec2 centre = _corner + letter.Pen + Vec2{letter.Advance / 2, letter.Size * Fonts::MiddleHeight};
        // The glyph's own centre is taken off, so that the picture sits in the middle of its
        // advance wherever its pixels lie around the pen.
        Vec2 pen = centre - _atlas.Find(key).Pixels.Center() * unitsPerPixel;
        if (sharp) pen = (glm::round(_origin + pen * _scale) - _origin) / _scale;
        AddGlyph(key, pen, unitsPerPixel, Colors::White.WithAlpha(alpha));
    }

    void AddCaret(const Rect& caret, Color color) {
        _batch.AddQuad({_corner + caret.Min, _corner + caret.Max}, color, {GlyphAtlas::WhiteUv, GlyphAtlas::WhiteUv});
    }

private:
    void AddGlyph(const GlyphKey& key, Vec2 pen, float unitsPerPixel, Color color) {
        const GlyphAtlas::Entry& glyph = _atlas.Find(key);
        if (glyph.Pixels.Size().x == 0) return;
        _batch.AddQuad({pen + glyph.Pixels.Min * unitsPerPixel, pen + glyph.Pixels.Max * unitsPerPixel}, color,
                       glyph.Uv);
    }

    UiBatch& _batch;
    GlyphAtlas& _atlas;
    Vec2 _corner;
    float _scale;    // Pixels per unit at which glyphs are rendered.
    Vec2 _origin;    // The pixel of the text's own origin.
    bool _onPixels;  // Upright and at that very scale, so that glyphs can be copied pixel for pixel.
};

}  // namespace

void AddText(UiBatch& batch, GlyphAtlas& atlas, const Text& text, const Ui::PlacedGraphic& placed) {
    constexpr float ThickestOutline = 0.16f;  // Ems; text that has shrunk gets a thinner one.
    const TextBlock& block = text.Typeset(placed.Area.Size());
    TextShape shape(batch, atlas, placed);
    // White with the text's alpha, so that multiplying by it fades a colour without changing its
    // hue.
    Color faded = Colors::White.WithAlpha(text.Paint.A);

    for (const Letter& letter : block.Letters) {
        if (text.OutlineWidth <= 0 || letter.Emoji || letter.Code <= ' ') continue;
        // A letter of size 10 gets an outline of at most 1.6 units.
        shape.AddLetter(letter, text.OutlineColor * faded, std::min(text.OutlineWidth, letter.Size * ThickestOutline));
    }
    for (const Letter& letter : block.Letters) {
        if (letter.Emoji) {
            shape.AddEmoji(letter, text.Paint.A);
        } else if (letter.Code > ' ') {
            // A tint still has to be faded, while Paint already carries the text's alpha.
            shape.AddLetter(letter, letter.Tint ? *letter.Tint * faded : text.Paint);
        }
    }
    constexpr double CaretDuty = 0.6;  // Of each second.
    if (text.Caret && glm::fract(Time::UnscaledNow()) < CaretDuty)
        shape.AddCaret(block.CaretAt(*text.Caret), text.Paint);
}

}  // namespace tolltown
