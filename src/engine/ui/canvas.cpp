/*
 * Gives a canvas its rectangle in its own units and, for a screen canvas, fits its object over the
 * window.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/device.h"
#include "engine/ui/ui.h"

namespace tolltown {

void Canvas::OnAttach() {
    if (auto* rect = Owner().Get<UiRect>()) rect->_isCanvas = true;
}

Rect Canvas::LocalRect() const {
    if (Where == Space::Screen) {
        // A window 1080 pixels wide at a scale of 2 reaches from -270 to 270 units.
        Vec2 half = Device::ScreenSize() / Ui::ScreenScale() / 2.0f;
        return {-half, half};
    }
    const auto* rect = Owner().Get<UiRect>();
    return rect ? Rect{-rect->Pivot * rect->Size, (1.0f - rect->Pivot) * rect->Size} : Rect{};
}

void Canvas::Fit() {
    Object& owner = Owner();
    if (auto* rect = owner.Get<UiRect>()) rect->Place({}, LocalRect().Size());
    if (Where == Space::World) return;

    // The object takes the screen's place and scale, which puts the positions of its elements in pixels.
    Vec3 inherited = owner.Parent()->Scale();
    // A zero on one axis would make the division below infinite.
    if (inherited.x * inherited.y * inherited.z == 0) return;
    // Dividing by the parent's scale cancels it out.
    Vec3 scale = Ui::ScreenScale() / inherited;
    Vec3 centre(Device::ScreenSize() / 2.0f, 0);
    if (owner.LocalScale() != scale) owner.SetLocalScale(scale);
    if (owner.Position() != centre) owner.SetPosition(centre);
}

}  // namespace tolltown
