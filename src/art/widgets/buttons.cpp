/*
 * Assembles buttons from the basic shapes and texts. An empty root gets a shadow and a coloured
 * face first, then the icon, mark or caption on top, and is made pressable last. Children added
 * later lie over earlier ones, so the order of the calls is the order of the layers. Icon and
 * caption sizes come from the root's height at that time, so the root needs its final frame from
 * the start.
 */
#include "art/widgets/buttons.h"

namespace tolltown::Kit {
namespace {

constexpr float SidePadding = 10;

/// The side of the icon in a button of that height.
float IconSide(const Object& button) {
    // Proportional only between the limits: a height of 60 gives 32.4, while 40 gives 22 and 80
    // gives 40.
    return std::clamp(HeightOf(button) * 0.54f, 22.0f, 40.0f);
}

ButtonView BuildButton(Object& parent, std::string name, const Frame& frame, const ButtonStyle& style, bool withMark) {
    Object& root = AddElement(parent, std::move(name), frame);
    Image& face = ButtonFace(root, style.Tint);
    float side = IconSide(root);
    // Half the lower edge, which centres things on the part of the face above it.
    Vec2 lift{0, Theme::ButtonEdge / 2};
    Frame iconFrame = At(Anchor::Left, lift + Vec2{SidePadding + side / 2, 0}, Vec2(side));
    // A lone icon moves to the middle only if the button is less than twice as wide as high: at 60
    // by 60 it is centred, at 200 by 60 it stays left.
    bool iconAlone = style.Title.empty() && !withMark;
    Text& symbol = Icon(
        root, "Icon", iconAlone && frame.Size.x < 2 * HeightOf(root) ? At(Anchor::Center, lift, Vec2(side)) : iconFrame,
        style.Icon);
    if (withMark) PlayMark(root, "Mark", At(Anchor::Left, iconFrame.Offset + Vec2{2, 0}, {side, side * 0.78f}));

    // With a height of 60 and an icon, the caption starts at 10 + 32.4 + 3 = 45.4; with neither
    // icon nor mark it starts at 10. This is not worked out again if an icon is set later.
    float left = SidePadding + (style.Icon.empty() && !withMark ? 0 : side + 3);
    float size = std::clamp(HeightOf(root) * 0.38f, 18.0f, Theme::LargeText);
    Text& caption =
        FaceLabel(root, "Caption", Fill(left, Theme::ButtonEdge + 2, SidePadding, 2), style.Title, size, style.Tint);
    return {MakePressable(root), face, caption, symbol};
}

}  // namespace

// Pointer hits need a graphic on the element itself. One that is there is reused; a bare root gets
// a clear image, so its whole frame reacts. Each call adds another Button, so call it once per
// element.
Pressable MakePressable(Object& element) {
    auto* graphic = element.Get<Graphic>();
    if (!graphic) {
        graphic = &element.Add<Image>();
        graphic->Paint = Colors::Clear;
    }
    graphic->CatchesPointer = true;
    return {{element}, element.Add<Button>()};
}

Image& ButtonFace(Object& button, Color tint, float radius) {
    DropShadow(button, radius, 6);
    Image& face = Box(button, "Face", Fill(), tint, radius);
    face.Lip = Theme::ButtonEdge;
    face.Shading = 0.07f;
    if (radius < Round) {
        // Shrinking by 4 and moving down by 2 leaves a gap of 4 at the top and none at the bottom.
        // The sides also get 4 each, and the radius is 4 smaller to run parallel to the face's
        // corners.
        Frame upperHalf{{0, 0.56f}, Anchor::TopRight, {0, -2}, {-8, -4}};
        Box(face.Owner(), "Gloss", upperHalf, Theme::White.WithAlpha(0.15f), radius - 4);
    }
    return face;
}

Text& FaceLabel(Object& parent, std::string name, const Frame& frame, std::string text, float size, Color surface) {
    Text& label = OutlinedLabel(parent, std::move(name), frame, std::move(text), size);
    // The alpha is set to 1 so that a translucent surface still gets a solid outline.
    label.OutlineColor = Lerp(surface.Darker(0.4f), Theme::Ink, 0.35f).WithAlpha(1);
    label.OutlineWidth *= 0.85f;
    return label;
}

ButtonView PushButton(Object& parent, std::string name, const Frame& frame, const ButtonStyle& style) {
    return BuildButton(parent, std::move(name), frame, style, false);
}

ButtonView VideoButton(Object& parent, std::string name, const Frame& frame, std::string title) {
    return BuildButton(parent, std::move(name), frame, {.Title = std::move(title), .Tint = Theme::Orange}, true);
}

Pressable CloseButton(Object& parent, std::string name, const Frame& frame) {
    Object& root = AddElement(parent, std::move(name), frame);
    Image& face = ButtonFace(root, Theme::Red, Round);
    face.BorderWidth = 3;
    for (float degrees : {45.0f, -45.0f}) {
        const Frame stroke{{0.25f, 0.4375f}, {0.75f, 0.5625f}, {0, 1.5f}, {}};  // Follows a cross that is resized.
        Box(root, "Stroke", stroke, Theme::White, Round).Owner().SetLocalRotation(Euler(0, 0, degrees));
    }
    return MakePressable(root);
}

RoundButtonView RoundButton(Object& parent, std::string name, const ButtonStyle& style, const Frame& frame) {
    Object& root = AddElement(parent, std::move(name), frame);
    Image& face = ButtonFace(root, style.Tint, Round);
    face.Lip = Theme::ButtonEdge / 2;
    // The bottom inset is 3 larger than the top one, as high as the lip, so the plate is centred
    // above it.
    Box(root, "Plate", Fill(5, 6.5f, 5, 3.5f), Theme::Cream, Round);  // An emoji of any colour shows on it.
    float lift = style.Title.empty() ? 1.5f : 3;
    Text& symbol = Icon(root, "Icon", At(Anchor::Center, {0, lift}, Vec2(HeightOf(root) * 0.6f)), style.Icon);
    // Tall and wide enough for four letters at the smallest size on a narrow window.
    Text& caption = OutlinedLabel(root, "Caption", BottomBand(24, -10, -12), style.Title, Theme::SmallText);
    BadgeView badge = Badge(root);
    // Hidden until the caller has something to show.
    badge.Root.Hide();
    // Both reach past the round face, so a column at the window's edge keeps them in sight.
    caption.Owner().Add<Overhang>();
    badge.Root.Add<Overhang>();
    return {{MakePressable(root), face, caption, symbol}, badge, badge.Count};
}

BadgeView Badge(Object& parent, std::string name, std::string text) {
    // The centre sits 7 inside the corner and half the side is 14, so the dot sticks out by 7 on
    // both sides.
    Image& dot = Box(parent, std::move(name), At(Anchor::TopRight, {-7, -7}, {28, 28}), Theme::Red, Round);
    dot.BorderWidth = 2;
    return {{dot.Owner()}, Label(dot.Owner(), "Count", Fill(1), std::move(text), {Theme::SmallText, Theme::White})};
}

Object& PlayMark(Object& parent, std::string name, const Frame& frame, Color tint) {
    Object& screen = Box(parent, std::move(name), frame, Theme::White, 6).Owner();
    // The inset of 2 on the left alone moves the triangle's centre 1 to the right.
    Label(screen, "Triangle", Fill(2, 0, 0, 0), "▶", {HeightOf(screen) * 0.6f, tint.Darker(0.08f)})
        .Owner()
        .Add<Ornament>();
    return screen;
}

}  // namespace tolltown::Kit
