#pragma once

#include "engine/core/color.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"

namespace tolltown {

/// The light in which a camera sees the world.
struct Lighting {
    Vec3 SunDirection{0.45f, -0.8f, 0.4f};  ///< The way the light travels.
    Color Sun = Color::Hex(0xFFF1D6);
    Color Ambient = Color::Hex(0xB4C6E8);
    bool Shadows = true;
};

/// Draws the world from its object's place, looking along its forward axis. Running cameras draw in rising Order; one
/// that clears the screen hides all before it, which are then skipped.
class Camera : public Listed<Camera> {
public:
    /// The running camera tagged "MainCamera", or else the one that draws last; none when no camera runs.
    static Camera* Main();

    float FieldOfView = 40;  ///< Vertical, in degrees. In a window narrower than 9:16 it widens to show as much across.
    bool Orthographic = false;
    float OrthographicSize = 10;  ///< Half of the height that it shows.
    float Near = 1;
    float Far = 1000;
    int Order = 0;
    bool ClearsScreen = true;
    Color Background = Color::Hex(0xBFE3F5);
    LayerMask Sees = AllLayers;
    Lighting Light;

    Mat4 View() const;
    Mat4 Projection() const { return Projection(Near); }
    Mat4 Projection(float near) const;
    Ray ScreenToRay(Vec2 pixel) const;

    /// The pixel, and in z the depth in front of the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    bool CanSee(const Bounds& bounds) const;

    /// How many pixels long one unit looks, `depth` in front of the camera.
    float PixelsPerUnit(float depth) const;

private:
    Vec2 HalfExtent(float depth) const;  // Of the rectangle that it shows at that depth.
};

}  // namespace tolltown
