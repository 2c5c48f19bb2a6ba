/*
 * Turns an image into triangles for the batch, in the image's own units. AddImage() picks a
 * sector, nine slices or a rounded rectangle, and ImageShape builds it. Rounded shapes are made of
 * concentric loops with equal numbers of points: the innermost is filled, and each is bridged to
 * the next, with the colour fading between them to smooth or blur the edge. PixelsPerUnit() tells
 * how wide a pixel is in those units, which sets the width of the fades and the number of corner
 * points.
 */
#include "engine/render/ui/shapes.h"
#include "engine/ui/ui.h"

namespace tolltown {
namespace {

using Index = UiBatch::Index;

constexpr float LipDarkening = 0.26f;

struct RoundedRect {
    Rect Area;
    float Radius;

    // The radius is at most half the shorter side: 8 in a 40 by 10 area becomes 5.
    RoundedRect(const Rect& area, float radius)
        : Area(area), Radius(std::max(0.0f, std::min({radius, area.Size().x / 2, area.Size().y / 2}))) {}

    // Negative units enlarge the shape, which is how the outer side of a faded edge is made.
    // Insetting stops at half the shorter side, so the area never turns inside out. A square
    // corner stays square either way.
    RoundedRect Inset(float units) const {
        units = std::min({units, Area.Size().x / 2, Area.Size().y / 2});
        return {{Area.Min + units, Area.Max - units}, Radius > 0 ? Radius - units : 0};
    }
};

/// Builds one image from closed loops of vertices, which all have the same number of points.
class ImageShape {
public:
    ImageShape(UiBatch& batch, const Image& image, const Ui::PlacedGraphic& placed)
        : _batch(batch), _image(image), _whole(placed.Area), _pixel(1 / PixelsPerUnit(placed)) {
        // Each of the chords that stand for a corner strays from its arc by radius * (pi / 4 / steps)^2 / 2 at most.
        constexpr float ChordStray = Pi * Pi / 32;
        constexpr float SharpStray = 0.16f;  // Pixels.
        constexpr float SoftStray = 0.8f;    // Pixels: a blurred edge hides more.
        constexpr int MostCornerSteps = 16;
        float radius = RoundedRect(_whole, std::max(image.CornerRadius, image.Softness)).Radius + image.Softness;
        float stray = image.Softness > 0 ? SoftStray : SharpStray;
        // The stray formula solved for the steps. A radius of 20 pixels needs 7 steps when sharp,
        // from a root of about 6.2, and 3 when soft. Without radius or softness there are none,
        // and each corner is a single point.
        _cornerSteps = std::min(MostCornerSteps, ToInt(std::ceil(std::sqrt(ChordStray * radius / _pixel / stray))));
    }

    void AddRounded() {
        RoundedRect shape = FilledPart();
        // AddSoft() cannot fade further inwards than the radius, so the radius is raised to half
        // the softness.
        if (_image.Softness > 0) return AddSoft(RoundedRect(shape.Area, std::max(shape.Radius, _image.Softness / 2)));
        // The face reaches to the middle of the border, so its own faded edge is hidden under it.
        RoundedRect face = shape.Inset(_image.BorderWidth / 2);
        if (_image.Lip > 0) {
            AddSolid(face, _image.Paint.Darker(LipDarkening), 0);
            // The face is drawn over the darker shape with its bottom edge raised, so the lip
            // shows below it. The constructor limits the radius again, as the face is now lower.
            face = {{face.Area.Min + Vec2{0, std::min(_image.Lip, face.Area.Size().y)}, face.Area.Max}, face.Radius};
        }
        if (_image.Paint.A > 0) AddSolid(face, _image.Paint, _image.Shading);
        if (_image.BorderWidth > 0) AddBorder(shape);
    }

    /// A slice of the ellipse in the rectangle.
    void AddSector() {
        constexpr float StepsPerTurn = 48;
        // A quarter takes 12 steps of 7.5 degrees. AddImage() rules out an empty fill, so there is
        // at least one step to divide by.
        int steps = ToInt(std::ceil(StepsPerTurn * _image.FillAmount));
        Index centre = AddPoint(_whole.Center(), _image.Paint, _image.Shading);
        for (int i = 0; i <= steps; ++i) {
            float angle = 2 * Pi * _image.FillAmount * float(i) / float(steps);
            Vec2 outward{std::sin(angle), std::cos(angle)};
            Vec2 edge = _whole.Center() + outward * _whole.Size() / 2.0f;
            Index inner = AddPoint(edge - outward * _pixel / 2.0f, _image.Paint, _image.Shading);
            Index outer = AddPoint(edge + outward * _pixel / 2.0f, Colors::Clear, 0);
            if (i == 0) continue;
            // Each step adds an inner and an outer point, so the previous ones are two indices
            // back. The first step has none to join.
            _batch.AddTriangle(centre, inner - 2, inner);
            _batch.AddTriangle(inner - 2, outer - 2, outer);
            _batch.AddTriangle(inner - 2, outer, inner);
        }
    }

    void AddSliced() {
        Rect area = FilledPart().Area;
        Vec2 border = glm::min(Vec2(_image.SliceBorder), area.Size() / 2.0f);
        // The share is taken from the uncut border, in texels of the source. With a border of 16,
        // a 64 texel picture is cut at 0.25 and 0.75, and an area 100 wide at 16 and 84, so the
        // corners keep their size while the middle stretches.
        Vec2 share = _image.SliceBorder / Vec2(_image.Source->Width, _image.Source->Height);
        std::array<Vec2, 4> cuts{area.Min, area.Min + border, area.Max - border, area.Max};
        std::array<Vec2, 4> uv{Vec2{0, 1}, {share.x, 1 - share.y}, {1 - share.x, share.y}, {1, 0}};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                _batch.AddQuad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, _image.Paint,
                               {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
            }
        }
    }

private:
    Index LoopLength() const { return 4 * (_cornerSteps + 1); }

    RoundedRect FilledPart() const {
        RoundedRect whole(_whole, _image.CornerRadius);
        if (_image.FillAmount >= 1) return whole;
        int along = _image.FillMethod == Image::FillKind::Vertical ? 1 : 0;
        Rect part = _whole;
        part.Max[along] = Lerp(part.Min[along], part.Max[along], _image.FillAmount);
        // A part shorter than its round ends also narrows, to stay inside the whole.
        float narrowing = std::max(0.0f, whole.Radius - part.Size()[along] / 2);
        part.Min[1 - along] += narrowing;
        part.Max[1 - along] -= narrowing;
        return {part, whole.Radius};
    }

    Index AddPoint(Vec2 point, Color color, float shading) {
        // Measured over the whole image and not the filled part, so a growing fill uncovers the
        // picture instead of stretching it. The shading is full at the bottom and none at the top.
        Vec2 share = (point - _whole.Min) / _whole.Size();
        Vec2 uv = _image.Source ? Vec2{share.x, 1 - share.y} : GlyphAtlas::WhiteUv;
        return _batch.AddVertex(point, color.Darker(shading * (1 - share.y)), uv);
    }

    /// Clockwise, from the right end of the top edge.
    Index AddLoop(const RoundedRect& shape, Color color, float shading = 0) {
        Rect centres{shape.Area.Min + shape.Radius, shape.Area.Max - shape.Radius};
        Index last = 0;
        float quarters = 0;
        for (Vec2 centre : {centres.Max, {centres.Max.x, centres.Min.y}, centres.Min, {centres.Min.x, centres.Max.y}}) {
            for (int step = 0; step <= _cornerSteps; ++step) {
                // With no steps the divisor would be 0, hence the 1.
                float angle = Pi / 2 * (quarters + float(step) / float(std::max(_cornerSteps, 1)));
                last = AddPoint(centre + Vec2{std::sin(angle), std::cos(angle)} * shape.Radius, color, shading);
            }
            ++quarters;
        }
        // The index of the loop's first point, which holds because its points are added in one go.
        // With 2 steps a loop has 12 points, so a last index of 20 means a first of 9.
        return last + 1 - LoopLength();
    }

    /// In level strips, which a software rasteriser fills much faster than a fan.
    Index FillLoop(Index loop) {
        // The loop starts and ends along the top edge, so going forwards on the right and
        // backwards on the left pairs points of equal height. Four points give two triangles.
        for (Index right = loop, left = loop + LoopLength() - 1; right + 1 < left; ++right, --left) {
            _batch.AddTriangle(left, right, right + 1);
            _batch.AddTriangle(left, right + 1, left - 1);
        }
        return loop;
    }

    // Joins points of equal number, the last ones with the first. It returns the outer loop, so
    // that calls can be chained outwards.
    Index Bridge(Index inner, Index outer) {
        for (Index i = 0; i < LoopLength(); ++i) {
            Index next = (i + 1) % LoopLength();
            _batch.AddTriangle(inner + i, outer + i, outer + next);
            _batch.AddTriangle(inner + i, outer + next, inner + next);
        }
        return outer;
    }

    // The edge fades over one pixel, half of it inside the shape and half outside.
    void AddSolid(const RoundedRect& shape, Color color, float shading) {
        Index inner = FillLoop(AddLoop(shape.Inset(_pixel / 2), color, shading));
        Bridge(inner, AddLoop(shape.Inset(-_pixel / 2), Colors::Clear));
    }

    void AddBorder(const RoundedRect& shape) {
        // A border thinner than a pixel is drawn one pixel wide. One of 3 pixels has loops at
        // insets 3.5, 2.5, 0.5 and -0.5: a fade, the full colour, and a fade.
        float width = std::max(_image.BorderWidth, _pixel);
        Index loop = AddLoop(shape.Inset(width + _pixel / 2), Colors::Clear);
        loop = Bridge(loop, AddLoop(shape.Inset(width - _pixel / 2), _image.BorderColor));
        loop = Bridge(loop, AddLoop(shape.Inset(_pixel / 2), _image.BorderColor));
        Bridge(loop, AddLoop(shape.Inset(-_pixel / 2), Colors::Clear));
    }

    void AddSoft(const RoundedRect& shape) {
        // The alpha falls off along a smooth step, drawn in straight pieces that are too short to show their joints.
        constexpr float BandPixels = 3;
        constexpr int MostBands = 6;
        float half = std::min(_image.Softness / 2, shape.Radius);
        // A softness of 12 pixels gives 4 bands, with loops at insets 6, 3, 0, -3 and -6 pixels.
        // Half of the alpha is left at the shape's own edge.
        int bands = std::clamp(ToInt(std::ceil(2 * half / _pixel / BandPixels)), 1, MostBands);
        Index loop = FillLoop(AddLoop(shape.Inset(half), _image.Paint));
        for (int band = 1; band <= bands; ++band) {
            float share = float(band) / float(bands);
            Color color = _image.Paint.WithAlpha(_image.Paint.A * (1 - glm::smoothstep(0.0f, 1.0f, share)));
            loop = Bridge(loop, AddLoop(shape.Inset(Lerp(half, -half, share)), color));
        }
    }

    UiBatch& _batch;
    const Image& _image;
    Rect _whole;
    float _pixel;  // In the image's units.
    int _cornerSteps = 0;
};

}  // namespace

float PixelsPerUnit(const Ui::PlacedGraphic& placed) {
    Vec2 centre = Ui::Project(placed.ToPixels, placed.Area.Center());
    auto reach = [&](Vec2 step) {
        return glm::distance(Ui::Project(placed.ToPixels, placed.Area.Center() + step), centre);
    };
    // Measured at the centre, where it stands for the whole graphic even in perspective. The
    // larger axis wins, so a stretched graphic is not rendered too coarsely.
    return std::max(reach({1, 0}), reach({0, 1}));
}

float RenderingScale(float pixelsPerUnit) {
    constexpr float StepsPerDoubling = 2;
    constexpr float Tolerance = 0.4f;  // Of a step: how far a picture may be enlarged.
    // At 1.1 times the screen scale this is ceil(0.275 - 0.4) = 0, the screen scale itself. At 1.5
    // times it is ceil(1.17 - 0.4) = 1, a scale 1.41 times as large. Enlargement stays within
    // 2^0.2, about 1.15.
    float steps = std::ceil(std::log2(pixelsPerUnit / Ui::ScreenScale()) * StepsPerDoubling - Tolerance);
    return Ui::ScreenScale() * std::exp2(steps / StepsPerDoubling);
}

void AddImage(UiBatch& batch, const Image& image, const Ui::PlacedGraphic& placed) {
    // Written this way round, the test also turns away NaN.
    if (!(image.FillAmount > 0)) return;
    ImageShape shape(batch, image, placed);
    // A full radial fill is no sector and falls through to the other shapes.
    if (image.FillMethod == Image::FillKind::Radial && image.FillAmount < 1) {
        shape.AddSector();
    } else if (image.Source && image.SliceBorder > 0) {
        shape.AddSliced();
    } else {
        shape.AddRounded();
    }
}

}  // namespace tolltown
