/*
 * Works out an element's rectangle from its anchors, pivot and size, and converts between its
 * plane and screen pixels. The frame helpers describe a place, SetFrame takes it over and places
 * the element at once, and Place stores the resulting origin and size.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"

namespace tolltown {

Frame At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset, size};
}

Frame Sized(float width, float height) {
    return At(Anchor::Center, {}, {width, height});
}

Frame Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Frame Fill(float left, float bottom, float right, float top) {
    // The offset moves the centre by half the difference of the margins, and the size takes away
    // their sum. In a parent 100 wide, left 10 and right 30 give -10 and -40: the element runs
    // from 10 to 70.
    return {Anchor::BottomLeft, Anchor::TopRight, Vec2{left - right, bottom - top} / 2.0f,
            -Vec2{left + right, bottom + top}};
}

Frame TopBand(float height, float fromTop, float sideMargin) {
    // The offset is that of the centre: a height of 40 at 10 from the top gives -30, so the band
    // covers 10 to 50 below the edge.
    return {Anchor::TopLeft, Anchor::TopRight, {0, -fromTop - height / 2}, {-2 * sideMargin, height}};
}

Frame BottomBand(float height, float fromBottom, float sideMargin) {
    return {Anchor::BottomLeft, Anchor::BottomRight, {0, fromBottom + height / 2}, {-2 * sideMargin, height}};
}

void UiRect::OnAttach() {
    _group = Owner().Get<LayoutGroup>();
    _isCanvas = Owner().Get<Canvas>() != nullptr;
}

void UiRect::SetFrame(const Frame& frame) {
    AnchorMin = frame.AnchorMin;
    AnchorMax = frame.AnchorMax;
    Size = frame.Size;
    // A frame places the centre but the object's position is that of its pivot, so Pivot must be
    // set before this call. A pivot at the left edge of a width of 100 shifts it by -50.
    _frameOffset = frame.Offset + (Pivot - Anchor::Center) * Size;
    Owner().SetLocalPosition(Vec3(_frameOffset, 0));

    // Placed at once, so that an element has a position before it was ever shown.
    Rect parent = Owner().Parent() && !_isCanvas ? Ui::RectAround(*Owner().Parent()) : Rect{};
    PlaceByAnchors(parent, SizeIn(parent.Size()));
}

Rect UiRect::LocalRect() const {
    return {-Pivot * _size, (1.0f - Pivot) * _size};
}

Rect UiRect::ScreenRect() const {
    std::optional<Mat4> toPixels = Ui::ToPixels(Owner());
    return toPixels ? Ui::Project(*toPixels, LocalRect()) : Rect{};
}

Vec2 UiRect::ToLocal(Vec2 pixel) const {
    std::optional<Mat4> toPixels = Ui::ToPixels(Owner());
    return toPixels ? Ui::Unproject(*toPixels, pixel).value_or(Vec2{}) : Vec2{};
}

Mat4 UiRect::ToParent() const {
    return Ui::Compose(Vec3(_origin, 0) + Owner().LocalPosition(), Owner().LocalRotation(), Owner().LocalScale());
}

void UiRect::Place(Vec2 origin, Vec2 size) {
    // Margins wider than the parent would otherwise give a negative size.
    _size = glm::max(size, 0.0f);
    // The size is already stored by now, so a change of size alone is not lost.
    if (origin == _origin) return;
    _origin = origin;
    Owner().SetOrigin(Vec3(origin, 0));
}

void UiRect::PlaceByAnchors(const Rect& parent, Vec2 size, Vec2 shift) {
    Place(parent.Min + parent.Size() * glm::mix(AnchorMin, AnchorMax, Pivot) + shift, size);
}

Object& AddElement(Object& parent, std::string name, const Frame& frame) {
    Object& element = parent.AddChild(std::move(name));
    // The element must already be a child here, as SetFrame measures against its parent.
    element.Add<UiRect>().SetFrame(frame);
    return element;
}

}  // namespace tolltown
