/*
 * Turns presses and drags into control state: the setters store and show a value first, then fire
 * Changed if it differs and notify is set.
 */
#include "engine/ui/controls.h"

#include "engine/scene/time.h"

namespace tolltown {

void Button::PointerPressed(Vec2 /*pixel*/) {
    _held = true;
    Pressed.Fire();
}

void Button::PointerReleased(bool clicked) {
    _held = false;
    _releasedAt = Time::UnscaledNow();
    (clicked ? Clicked : Cancelled).Fire();
}

float Button::Dip() const {
    constexpr float RiseSeconds = 0.12f;
    // Falls from 1 to 0 after the release: 0.03 s later it is 0.75.
    return _held ? 1 : 1 - Clamp01(static_cast<float>(Time::UnscaledNow() - _releasedAt) / RiseSeconds);
}

void Toggle::SetOn(bool on, bool notify) {
    bool changed = std::exchange(_on, on) != on;
    SetActive(Mark, on);
    if (changed && notify) Changed.Fire(on);
}

void Toggle::PointerReleased(bool clicked) {
    if (clicked) SetOn(!_on);
}

void Slider::SetValue(float value, bool notify) {
    // Rounds before clamping, so limits that are not whole still hold.
    value = std::max(Min, std::min(Max, WholeNumbers ? std::round(value) : value));
    bool changed = std::exchange(_value, value) != value;
    float share = InverseLerp(Min, Max, value);
    if (Filler) Filler->FillAmount = share;
    if (Handle) Handle->AnchorMin.x = Handle->AnchorMax.x = share;
    if (changed && notify) Changed.Fire(value);
}

void Slider::PointerDragged(Vec2 pixel) {
    // The handle's anchors are shares of its parent, so the pointer is measured against that same
    // rectangle.
    const auto* track = (Handle ? *Handle->Owner().Parent() : Owner()).Get<UiRect>();
    if (!track) return;
    Rect span = track->LocalRect();
    SetValue(Lerp(Min, Max, InverseLerp(span.Min.x, span.Max.x, track->ToLocal(pixel).x)));
}

}  // namespace tolltown
