/*
 * Converts between the world and the screen for one camera. HalfExtent holds the rule for how much
 * is shown, and projection, picking and pixel sizes all build on it, so they agree in any window
 * shape. The screen size is read afresh on each call.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/device.h"
#include "engine/render/frustum.h"

namespace tolltown {
namespace {

constexpr float NarrowestAspect = 9.0f / 16;
constexpr float LeastDepth = 1e-4f;

}  // namespace

Camera* Camera::Main() {
    auto rank = [](const Camera* camera) {
        // Compared from left to right: a tagged camera with Order 0 beats an untagged one with
        // Order 5, and the id settles ties.
        return std::tuple(camera->Owner().Tag == "MainCamera", camera->Order, camera->Owner().Id());
    };
    return Running().empty() ? nullptr : std::ranges::max(Running(), {}, rank);
}

Vec2 Camera::HalfExtent(float depth) const {
    const Vec2 screen = Device::ScreenSize();
    const float aspect = screen.x / screen.y;
    const float height = Orthographic ? OrthographicSize : depth * std::tan(glm::radians(FieldOfView / 2));
    // At 540 by 1200 the aspect is 0.45, so both extents grow by 1.25 and the width matches that
    // of a 9:16 window.
    return Vec2{aspect, 1} * height * std::max(1.0f, NarrowestAspect / aspect);
}

Mat4 Camera::View() const {
    // The conjugate undoes a unit rotation; points are moved first, then turned.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection(float near) const {
    const Vec2 half = HalfExtent(near);
    return Orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, near, Far)
                        : glm::perspective(2 * std::atan(half.y / near), half.x / half.y, near, Far);
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec2 offset = (pixel / Device::ScreenSize() * 2.0f - 1.0f) * HalfExtent(1);
    const Object& eye = Owner();
    // Orthographic rays are parallel and differ in origin; perspective rays share the eye.
    if (Orthographic) return {eye.Position() + eye.Rotation() * Vec3{offset, 0}, eye.Forward()};
    return {eye.Position(), eye.Rotation() * glm::normalize(Vec3{offset, 1})};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(Owner().Rotation()) * (point - Owner().Position());
    // Keeps the division below from meeting zero at the eye's own depth. A point behind the camera
    // comes out mirrored with a negative z, so callers must check z.
    const Vec2 half = HalfExtent(std::abs(seen.z) < LeastDepth ? LeastDepth : seen.z);
    return {(Vec2(seen) / half + 1.0f) * 0.5f * Device::ScreenSize(), seen.z};
}

bool Camera::CanSee(const Bounds& bounds) const {
    // Tests the view volume alone; the layers in Sees are not considered.
    return Frustum(Projection() * View()).Touches(bounds);
}

float Camera::PixelsPerUnit(float depth) const {
    return Device::ScreenSize().y / (2 * HalfExtent(std::max(depth, LeastDepth)).y);
}

}  // namespace tolltown
