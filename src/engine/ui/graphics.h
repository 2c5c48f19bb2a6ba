// The things that a UI element can show in its rectangle.
#pragma once

#include <string>

#include "engine/render/mesh.h"
#include "engine/render/picture.h"
#include "engine/tween/tween.h"
#include "engine/ui/typesetting.h"
#include "engine/ui/ui_rect.h"

namespace tolltown {

class Graphic : public Component, public Tintable {
public:
    Color Paint;
    bool CatchesPointer = false;  ///< Takes presses, and keeps them from what is behind.

    Color Tint() const override { return Paint; }
    void SetTint(Color color) override { Paint = color; }
};

/// A rounded rectangle in one colour, or a picture.
class Image : public Graphic {
public:
    enum class FillKind { Horizontal, Vertical, Radial };

    float CornerRadius = 0;  ///< Half of the shorter side, or more, gives a pill or a circle.
    float BorderWidth = 0;
    Color BorderColor;
    float Softness = 0;  ///< Blurs the edge over this many units, for shadows and glows.
    float Shading = 0;   ///< How much darker the bottom is than the top.
    float Lip = 0;       ///< The height of a darker lower edge.
    PictureRef Source;
    float SliceBorder = 0;                       ///< Pixels at the picture's edges that do not stretch.
    FillKind FillMethod = FillKind::Horizontal;  ///< From the left, the bottom, or clockwise from the top.
    float FillAmount = 1;
};

/// Bold text with colour emoji, and the marks <br>, <size=N>, <size=N%> and <color=#RRGGBB>. It shrinks to fit its
/// rectangle before it would clip.
///
/// No letter is set smaller than `SmallestPixels` on the screen while its rectangle has room: on a small window, or on
/// a world canvas that is seen from afar, the canvas units shrink, and the letters grow in units to make up for it.
/// Only the rectangle's own size, too small for the text at that floor, brings it below.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };

    static inline float SmallestPixels = 14;

    float FontSize = 20;
    Align Alignment = Align::Center;
    bool AlignTop = false;
    bool Wraps = false;
    bool ReadsMarks = true;
    float OutlineWidth = 0;
    Color OutlineColor = Colors::Black;
    std::optional<std::size_t> Caret;  ///< Blinks before this byte of the text.

    const std::string& Get() const { return _text; }
    void Set(std::string text);
    std::string Plain() const;   ///< Without its marks.
    Vec2 PreferredSize() const;  ///< Unshrunk; wrapped at the rectangle's width when it wraps.

    /// The characters in their places, from the top left corner of a rectangle of that size.
    const TextBlock& Typeset(Vec2 room) const;

    /// What the letters and their outline cover of a rectangle of that size, from its top left corner with y up; the
    /// whole rectangle when nothing is written.
    Rect Ink(Vec2 room) const;

    /// Zero where the text is on no canvas that is seen. Pop-ins and dips aside: at the scale at which it rests.
    float UnitsPerScreenPixel() const;

private:
    Typesetting SettingFor(Vec2 room) const;

    std::string _text;
    mutable TextBlock _block;
    mutable std::optional<Typesetting> _blockSetting;  // None while the block is out of date.
};

/// Marks a text that is looked at as a picture, such as the triangle of a play mark or a sparkle, and not read: it is
/// exempt from the least size of letters that a check of the screen asks for.
class Ornament : public Component {};

/// A lit 3D model, fitted into the rectangle.
class ModelView : public Graphic {
public:
    MeshRef Shape;
    float Yaw = 145;      ///< Degrees that the model is turned.
    float Pitch = 22;     ///< Degrees from which it is seen.
    float SpinSpeed = 0;  ///< Degrees per second.
};

}  // namespace tolltown
