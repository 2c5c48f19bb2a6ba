/*
 * Builds interface elements as children of a given parent. Most functions add an element with a
 * name and a frame, give it one component, set that up and return the component or its object.
 * Outlined text and icons start from a plain label, and glows and shadows from a box. Sizes taken
 * from an element's height are read once, while it is built, and do not follow a later resize.
 */
#include "art/widgets/basics.h"

namespace tolltown::Kit {
namespace {

// Returns the component, not its object, so that Grid can still set what only a grid has.
template <class Group>
Group& AddGroup(Object& parent, std::string name, const Frame& frame, float spacing, Vec2 gather) {
    auto& group = AddElement(parent, std::move(name), frame).Add<Group>();
    group.Spacing = spacing;
    group.Alignment = gather;
    return group;
}

}  // namespace

Object& ScreenCanvas(Object& parent, std::string name, int order) {
    Object& canvas = parent.AddChild(std::move(name));
    canvas.Add<UiRect>();
    canvas.Add<Canvas>(Canvas::Space::Screen, order).Fit();
    return canvas;
}

Object& WorldCanvas(Object& parent, std::string name, Vec3 localPosition, Vec2 size, float worldUnitsPerUnit) {
    Object& object = parent.AddChild(std::move(name), localPosition);
    object.Add<UiRect>().Size = size;
    auto& canvas = object.Add<Canvas>(Canvas::Space::World);
    canvas.FacesCamera = true;
    // Exactly zero means a fixed size on the screen, and the scale is then left alone. Otherwise
    // the value becomes the local scale: a canvas 200 wide at 0.01 spans 2 units of its parent.
    canvas.KeepsScreenSize = worldUnitsPerUnit == 0;
    if (!canvas.KeepsScreenSize) object.SetLocalScale(worldUnitsPerUnit);
    canvas.Fit();
    return object;
}

Text& Label(Object& parent, std::string name, const Frame& frame, std::string text, const TextStyle& style) {
    auto& label = AddElement(parent, std::move(name), frame).Add<Text>();
    label.FontSize = style.Size;
    label.Paint = style.Tint;
    label.Alignment = style.Align;
    label.Wraps = style.Wraps;
    label.Set(std::move(text));
    return label;
}

Text& OutlinedLabel(Object& parent, std::string name, const Frame& frame, std::string text, float size, Color tint,
                    Text::Align align) {
    Text& label = Label(parent, std::move(name), frame, std::move(text), {size, tint, align});
    label.OutlineWidth = 0.7f + size / 14;
    label.OutlineColor = Theme::Ink;
    return label;
}

Text& Icon(Object& parent, std::string name, const Frame& frame, std::string emoji) {
    // Wider than the whole canvas of 540, so it is the frame that limits the emoji and not the
    // font size.
    constexpr float LargerThanAnyFrame = 600;
    return Label(parent, std::move(name), frame, std::move(emoji), {LargerThanAnyFrame, Theme::White});
}

Image& Box(Object& parent, std::string name, const Frame& frame, Color tint, float radius) {
    auto& image = AddElement(parent, std::move(name), frame).Add<Image>();
    image.Paint = tint;
    image.CornerRadius = radius;
    return image;
}

Image& Glow(Object& parent, std::string name, const Frame& frame, Color tint) {
    Image& glow = Box(parent, std::move(name), frame, tint.WithAlpha(tint.A * 0.6f), Round);
    // Needs the element in place, as its height sets the blur: a glow 100 high gets a softness of
    // 45.
    glow.Softness = 0.45f * HeightOf(glow.Owner());
    return glow;
}

Image& DropShadow(Object& parent, float radius, float spread) {
    // Shifted downward: with a spread of 8 it reaches 4 below the parent and starts 2.7 under its
    // top edge.
    Image& shadow = Box(parent, "Shadow", Fill(0, -spread / 2, 0, spread / 3), Theme::Shadow, radius);
    shadow.Softness = spread;
    // Otherwise a parent that is a row or column would give the shadow a place among its children.
    shadow.Owner().Get<UiRect>()->IgnoresLayout = true;
    return shadow;
}

ModelView& Model(Object& parent, std::string name, const Frame& frame, MeshRef shape, float spinSpeed) {
    auto& view = AddElement(parent, std::move(name), frame).Add<ModelView>();
    view.Shape = std::move(shape);
    view.SpinSpeed = spinSpeed;
    return view;
}

Object& Row(Object& parent, std::string name, const Frame& frame, float spacing, Vec2 gather) {
    return AddGroup<RowLayout>(parent, std::move(name), frame, spacing, gather).Owner();
}

Object& Column(Object& parent, std::string name, const Frame& frame, float spacing, Vec2 gather) {
    return AddGroup<ColumnLayout>(parent, std::move(name), frame, spacing, gather).Owner();
}

Object& Grid(Object& parent, std::string name, const Frame& frame, int columns, Vec2 cellSize, float spacing) {
    auto& grid = AddGroup<GridLayout>(parent, std::move(name), frame, spacing, Anchor::Top);
    grid.Columns = columns;
    grid.CellSize = cellSize;
    return grid.Owner();
}

// The size is added to the span between the anchors, so a width of 0 means exactly the parent's
// width.
Frame Wide(float height) {
    return {Anchor::Left, Anchor::Right, {}, {0, height}};
}

// The offset places the centre: a side of 40 from 10 has its centre at 30 and covers 10 to 50.
Frame LeftSquare(float side, float fromLeft) {
    return At(Anchor::Left, {fromLeft + side / 2, 0}, Vec2(side));
}

// The element must have a UiRect, as the pointer is used unchecked.
float HeightOf(const Object& element) {
    return element.Get<UiRect>()->LocalRect().Size().y;
}

}  // namespace tolltown::Kit
