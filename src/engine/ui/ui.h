// The UI as a whole.
#pragma once

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace tolltown::Ui {

/// The topmost graphic that catches the pointer at `pixel`, or none.
Graphic* HitTest(Vec2 pixel);
bool IsPointerOverUi();

/// Pixels per unit of a screen canvas.
float ScreenScale();

/// `pixel`, moved no less than these many units of a screen canvas in from the window's sides, bottom and top: for
/// something that follows a thing in the world but must stay clear of the bands along the window's edges.
Vec2 KeepWithin(Vec2 pixel, float sideUnits, float bottomUnits, float topUnits);

struct ShownGraphic {
    Graphic* Source;
    Rect Pixels;  ///< After clipping.
};

/// Every graphic of which something is on the screen, in drawing order.
std::vector<ShownGraphic> Shown();

/// Throws std::runtime_error, naming the font, when one is not installed.
void RequireFonts();

/// For the frame loop. Layout() runs after the late updates; call it sooner to measure what was just built.
void DispatchInput();
void Layout();
void Reset();

}  // namespace tolltown::Ui
