// This frame's pointer and keys. The mouse is the first finger; positions are pixels from the bottom left.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tolltown::Input {

/// A press and its release never fall into one frame.
bool PointerDown();  ///< Went down in this frame.
bool PointerHeld();  ///< Is down, the first frame included.
bool PointerUp();    ///< Was released in this frame.
Vec2 PointerPosition();
Vec2 PointerDelta();
float Wheel();

/// Keys go by the names on them: "A", "1", "F10", "Space", "Return", "Backspace", "Escape", "Left", "Left Ctrl". The
/// right mouse button, which no finger has, counts as the key "Mouse Right".
bool KeyDown(std::string_view key);
bool AnyKeyDown();
bool KeyHeld(std::string_view key);
const std::string& TypedText();  ///< UTF-8.

/// Something that the window, or a play script, reports.
struct Report {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };
    Kind What;
    Vec2 Position;  ///< For the wheel, y is its travel.
    std::string Text;
};

/// For the platform layer and the frame loop.
void Post(Report report);
void BeginFrame();
void Reset();

}  // namespace tolltown::Input
