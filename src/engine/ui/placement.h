// Where the graphics of the canvases fall on the screen. The pointer and the painter both go by this.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"

namespace tolltown::Ui {

/// A graphic with all that it takes from the elements above it.
struct PlacedGraphic {
    Graphic* Source = nullptr;
    Rect Area;      ///< In its own units.
    Mat4 ToPixels;  ///< From those; divide by w.
    Rect Clip;      ///< Pixels.
    float Alpha = 1;
    bool Grey = false;
    bool Reachable = true;  ///< No group keeps the pointer from it.
};

/// Zooms and dips change the picture only.
enum class Purpose { Drawing, Pointing };

/// These append in drawing order.
void PlaceScreen(Purpose purpose, std::vector<PlacedGraphic>& placed);
void PlaceWorld(const Camera& camera, Purpose purpose, std::vector<PlacedGraphic>& placed);

/// The pixels that what is drawn at and below `object` covers: the graphics of a screen element, or the meshes of a
/// thing in the world as the topmost camera that sees it shows them. None when nothing of it is drawn.
std::optional<Rect> DrawnArea(const Object& object);

/// The cameras whose picture reaches the screen, in drawing order.
std::vector<const Camera*> VisibleCameras();

/// The rectangle that the children of `object` are anchored in.
Rect RectAround(const Object& object);

/// None for an element that is on no canvas, or on one that no camera looks at.
std::optional<Mat4> ToPixels(const Object& element);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
Vec2 Project(const Mat4& toPixels, Vec2 point);
Rect Project(const Mat4& toPixels, const Rect& area);
std::optional<Vec2> Unproject(const Mat4& toPixels, Vec2 pixel);  ///< None when the plane is seen edge on.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace tolltown::Ui
