// What a player can see and reach on the screen. Pixels count from the bottom left, as the pointer's do.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/ui/ui.h"

namespace tolltown::Screen {

/// The active objects whose name, or the tail of whose path, is `target`.
std::vector<Object*> Find(std::string_view target);

/// Whether the target lies in a window that opened by itself and is still waiting its turn, or has only just come.
bool IsWindowComing(std::string_view target);

/// Whether something at or below `object` is drawn on the screen.
bool IsShown(const Object& object);
Object* FindShown(std::string_view target);

/// Where the camera that draws `object` puts `point`; none when that is off the screen.
std::optional<Vec2> Project(const Object& object, Vec3 point);

/// A pixel at which a press reaches `object`; none when it is hidden, off the screen or covered.
std::optional<Vec2> Reach(const Object& object);

/// The same for a target of a script, which may also be "X,Y". Throws LineFailure, saying what is in the way.
Vec2 Aim(std::string_view target);

/// The enabled buttons on the screen, covered or not, in drawing order.
std::vector<Button*> ShownButtons();

/// Those of them that a press would reach now.
std::vector<Button*> ReachableButtons();

/// One line for each control on the screen that is lower than Kit::SmallestButtonPixels, and for each text with a
/// letter under Text::SmallestPixels. Drawn sizes count, except below an element that declares its RestingScale, which
/// is judged as it rests.
std::vector<std::string> Undersized();

/// What is drawn at and below the active objects that `target` names, in pixels: a text by its letters, a thing in the
/// world by the rectangle around the drawn corners of its meshes, anything else by its rectangle. With `clipped`, as
/// the window cuts it; otherwise whole, so that it may reach past the window.
std::vector<Rect> DrawnRects(std::string_view target, bool clipped = true);

/// For things in the world that are pressed through their colliders, such as a switch board: a line for each of those
/// that `target` names and the screen shows whose collider is narrower or lower on the screen than
/// Kit::SmallestButtonPixels, and for each that a press on some of its drawn points would miss.
std::vector<std::string> HardToPress(std::string_view target);

/// The texts at and below the active objects that `target` names.
std::vector<std::string> Texts(std::string_view target);

/// Everything that the UI shows.
Json Describe();

}  // namespace tolltown::Screen
