/*
 * Scrolls `Body` within the owner's rectangle. The offset is read back from the body's position,
 * and each change passes through SetOffset, which clamps it. Dragging also builds up a speed,
 * which LateUpdate lets run out after release; ScrollTo and ScrollBy stop it.
 */
#include "engine/scene/time.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "engine/ui/placement.h"

namespace tolltown {
namespace {

constexpr float Friction = 5;      // Per second.
constexpr float RestingSpeed = 8;  // Units per second.

}  // namespace

float ScrollView::Share() const {
    return CanScroll() ? Clamp01(Offset() / Travel()) : 0;
}

void ScrollView::ScrollTo(float share) {
    // Travel depends on the sizes, so the layout has to be current first.
    LayOutChildren(Owner());
    _speed = 0;
    SetOffset(share * Travel());
}

void ScrollView::Reveal(const Object& element) {
    LayOutChildren(Owner());
    Mat4 toWindow(1);
    for (const Object* step = &element; step && step != &Owner(); step = step->Parent()) {
        if (const auto* rect = step->Get<UiRect>()) toWindow = rect->ToParent() * toWindow;
    }
    Rect window = Ui::RectAround(Owner());
    Rect shown = Ui::Project(toWindow, Ui::RectAround(element));
    // The first term is positive where the element starts before the window, the second negative
    // where it ends beyond it; one fully in view gives 0.
    ScrollBy(Along(glm::max(window.Min - shown.Min, 0.0f) + glm::min(window.Max - shown.Max, 0.0f)));
}

void ScrollView::ScrollBy(float units) {
    _speed = 0;
    SetOffset(Offset() + units);
}

void ScrollView::PointerPressed(Vec2 pixel) {
    _held = true;
    _speed = 0;
    _grip = Along(Owner().Get<UiRect>()->ToLocal(pixel));
}

void ScrollView::PointerDragged(Vec2 pixel) {
    float grip = Along(Owner().Get<UiRect>()->ToLocal(pixel));
    // Measured in the owner's rectangle, which stays put while the body moves.
    float step = grip - std::exchange(_grip, grip);
    SetOffset(Offset() + step);
    // Averaging with the last speed evens out jerky frames; a frame without time would divide by
    // zero.
    if (Time::UnscaledDelta() > 0) _speed = Lerp(_speed, step / Time::UnscaledDelta(), 0.5f);
}

void ScrollView::PointerReleased(bool /*clicked*/) {
    _held = false;
}

void ScrollView::LateUpdate() {
    if (_held) return;
    // The exponential makes the decay independent of the frame rate: after 0.2 seconds about 37%
    // is left.
    _speed = std::abs(_speed) > RestingSpeed ? _speed * std::exp(-Friction * Time::UnscaledDelta()) : 0;
    SetOffset(Offset() + _speed * Time::UnscaledDelta());  // Also pulls a list that has shrunk back into view.
}

float ScrollView::Travel() const {
    if (!Body) return 0;
    Vec2 surplus = Body->LocalRect().Size() - Ui::RectAround(Owner()).Size();
    return std::max(0.0f, Horizontal ? surplus.x : surplus.y);
}

float ScrollView::Offset() const {
    return Body ? Along(Body->Owner().LocalPosition()) : 0;
}

void ScrollView::SetOffset(float offset) {
    offset = std::clamp(offset, 0.0f, Travel());
    // Without a body both offsets are 0, so it is not touched.
    if (offset != Offset()) Body->Owner().SetLocalPosition(Horizontal ? -offset * AxisX : offset * AxisY);
}

}  // namespace tolltown
