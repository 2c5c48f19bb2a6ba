/*
 * Finds what lies under the pointer and turns the pointer's state in each frame into presses,
 * drags, clicks and scrolling. One press at a time is kept in a file-wide variable: BeginPress
 * gives it to a control, ContinuePress may hand it on to a scroll list, and Release ends it with
 * or without a click. Hit tests and the list of shown graphics start from the same placed
 * graphics. DispatchInput gives the edited text field its keys before the pointer, because a press
 * elsewhere ends the editing.
 */
#include "engine/ui/ui.h"

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/ui/fonts.h"
#include "engine/ui/modal.h"
#include "engine/ui/placement.h"

namespace tolltown::Ui {
namespace {

constexpr float DragThreshold = 10;  // Canvas units.
constexpr float UnitsPerWheelNotch = 60;

/// The press that is under way.
struct Press {
    Ref<Control> Holder;
    Vec2 Start;
    bool Moved = false;
};

Press press;

std::vector<PlacedGraphic> PlaceAll() {
    std::vector<PlacedGraphic> placed;
    // World canvases come first and screen canvases last, so that whatever is later in the list
    // lies on top.
    for (const Camera* camera : VisibleCameras()) PlaceWorld(*camera, Purpose::Pointing, placed);
    PlaceScreen(Purpose::Pointing, placed);
    return placed;
}

bool ShowsSomething(const Graphic& graphic) {
    // Something that catches the pointer counts even when its paint is fully transparent.
    if (graphic.CatchesPointer) return true;
    if (const auto* text = dynamic_cast<const Text*>(&graphic); text && text->Get().empty()) return false;
    if (const auto* model = dynamic_cast<const ModelView*>(&graphic); model && !model->Shape) return false;
    if (const auto* image = dynamic_cast<const Image*>(&graphic); image && image->BorderWidth > 0) return true;
    return graphic.Paint.A > 0;
}

/// The nearest running control of that kind from `object` up.
template <class T>
T* Nearest(const Object* object) {
    for (; object; object = object->Parent()) {
        if (T* found = object->Get<T>(); found && found->IsRunning()) return found;
        // The canvas's own object is still searched, but nothing above it.
        if (object->Get<Canvas>()) break;
    }
    return nullptr;
}

template <class T>
T* ControlAt(Vec2 pixel) {
    Graphic* hit = HitTest(pixel);
    return hit ? Nearest<T>(&hit->Owner()) : nullptr;
}

void Grab(Control* control, Vec2 pixel) {
    press.Holder = control && control->Interactable ? control : nullptr;
    if (press.Holder) control->PointerPressed(pixel);
}

void Release(bool clicked) {
    // The holder is cleared before it is told, so that code run by its release finds no press
    // under way.
    Control* holder = std::exchange(press.Holder, nullptr);
    if (!holder) return;
    Modal::SetPlayerActing(clicked);  // What a click opens was asked for.
    holder->PointerReleased(clicked);
    Modal::SetPlayerActing(false);
}

void BeginPress(Vec2 pixel) {
    // A press that never saw its end is let go without a click before the new one starts.
    Release(false);
    auto* control = ControlAt<Control>(pixel);
    // A window that has only just come was not what this press was aimed at.
    if (const Modal* window = control ? Modal::Around(control->Owner()) : nullptr; window && window->IsFresh()) {
        control = nullptr;
    }
    if (TextField* field = TextField::Editing(); field && field != control) field->EndEditing();
    // Also empties the holder and clears Moved; Grab sets the holder again below.
    press = {.Start = pixel};
    // A grey button takes no click, but the list around it must still scroll.
    if (control && !control->Interactable) {
        if (auto* button = dynamic_cast<Button*>(control)) button->Refused.Fire();
        control = Nearest<ScrollView>(&control->Owner());
    }
    Grab(control, pixel);
}

void ContinuePress(Vec2 pixel) {
    // The threshold is in canvas units: at a screen scale of 1.5 the pointer must travel more than
    // 15 pixels.
    if (!press.Moved && glm::distance(pixel, press.Start) > DragThreshold * ScreenScale()) {
        press.Moved = true;
        auto* list = Nearest<ScrollView>(&press.Holder->Owner());
        if (list && list->CanScroll() && !press.Holder->KeepsDrags()) {
            // The first control is let go without a click, then the list is pressed at the
            // original start, so that the way already travelled belongs to its drag. Since Moved
            // is set by now, this is tried once per press.
            Release(false);
            Grab(list, press.Start);
        }
    }
    // The holder can be empty here, as Grab refuses a list that is not interactable.
    if (press.Holder) press.Holder->PointerDragged(pixel);
}

bool IsClick(Vec2 pixel) {
    if (ControlAt<Control>(pixel) == press.Holder) return true;
    // A control that slid out from under a still pointer was clicked; one that got covered was not.
    const auto* rect = press.Holder->Owner().Get<UiRect>();
    return !press.Moved && rect && !rect->ScreenRect().Contains(pixel);
}

void DispatchPointer() {
    Modal::Arbitrate();
    Vec2 pixel = Input::PointerPosition();
    // A control that was stopped or greyed out while held loses the press without a click, before
    // the pointer's state is looked at.
    if (press.Holder && !(press.Holder->IsRunning() && press.Holder->Interactable)) Release(false);
    if (Input::PointerDown()) {
        BeginPress(pixel);
    } else if (press.Holder && Input::PointerHeld()) {
        ContinuePress(pixel);
    } else if (press.Holder) {
        Release(IsClick(pixel));
    }
    if (Input::Wheel() != 0) {
        auto* list = ControlAt<ScrollView>(pixel);
        if (list && list->Interactable) list->ScrollBy(-Input::Wheel() * UnitsPerWheelNotch);
    }
}

}  // namespace

Graphic* HitTest(Vec2 pixel) {
    std::vector<PlacedGraphic> all = PlaceAll();
    // Walks from the top down, so the first match is the one the player sees.
    for (const PlacedGraphic& placed : all | std::views::reverse) {
        if (!placed.Source->CatchesPointer || !placed.Reachable || !placed.Clip.Contains(pixel)) continue;
        // The test is made in the graphic's own plane, so a turned graphic is hit by its real
        // shape and not by the upright box around it.
        std::optional<Vec2> point = Unproject(placed.ToPixels, pixel);
        if (point && placed.Area.Contains(*point)) return placed.Source;
    }
    return nullptr;
}

bool IsPointerOverUi() {
    return HitTest(Input::PointerPosition()) != nullptr;
}

float ScreenScale() {
    // The smaller ratio lets the whole design fit: 2000 by 750 pixels for a design of 1000 by 500
    // give 2 and 1.5, so the scale is 1.5. The lower bound keeps it above zero for a window
    // without size.
    Vec2 fit = glm::max(Device::ScreenSize(), 1.0f) / Canvas::DesignSize;
    return std::min(fit.x, fit.y);
}

Vec2 KeepWithin(Vec2 pixel, float sideUnits, float bottomUnits, float topUnits) {
    const Vec2 screen = Device::ScreenSize();
    const float scale = ScreenScale();
    const Vec2 lowest(sideUnits * scale, bottomUnits * scale);
    // Clamping needs an upper limit that is not below the lower one. In a window too small for the
    // bands, the side and bottom distances win.
    const Vec2 highest = glm::max(lowest, screen - Vec2(sideUnits, topUnits) * scale);
    return glm::clamp(pixel, lowest, highest);
}

std::vector<ShownGraphic> Shown() {
    std::vector<ShownGraphic> shown;
    for (const PlacedGraphic& placed : PlaceAll()) {
        Rect pixels = Intersection(placed.Clip, Project(placed.ToPixels, placed.Area));
        if (pixels.Size().x > 0 && pixels.Size().y > 0 && ShowsSomething(*placed.Source)) {
            shown.push_back({placed.Source, pixels});
        }
    }
    return shown;
}

void RequireFonts() {
    Fonts::Shared();
}

void DispatchInput() {
    if (TextField* field = TextField::Editing()) field->TakeKeys();
    DispatchPointer();
}

void Layout() {
    for (Canvas* canvas : Canvas::Running()) {
        canvas->Fit();
        LayOutChildren(canvas->Owner());
    }
}

void Reset() {
    // The holder is dropped without hearing PointerReleased.
    press = {};
    Modal::Reset();
}

}  // namespace tolltown::Ui
