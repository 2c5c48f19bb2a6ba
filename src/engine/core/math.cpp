/*
 * Vector, rotation and box helpers on top of GLM, together with number conversions that stay in
 * range. Vectors too short to have a direction become zero in Normalized, and the rotation
 * builders test for exactly that zero and fall back to a fixed answer. The stepping functions
 * return the target itself once it is within reach, so repeated calls arrive exactly.
 */
#include "engine/core/math.h"

#include <cstdint>

namespace tolltown {
namespace {

constexpr float Negligible = 1e-12f;       // A squared length.
constexpr float SameRotation = 0.999999f;  // A dot product of two rotations.

// Brings angles from -180 to 180 into the range from 0: -90 becomes 270. Tiny negative noise
// becomes 0 instead of jumping to almost 360.
float WrapDegrees(float degrees) {
    constexpr float Noise = 1e-4f;
    return degrees < -Noise ? degrees + 360 : std::max(degrees, 0.0f);
}

Vec3 AnyPerpendicular(Vec3 unit) {
    // A cross product with a nearly parallel axis would be close to zero, so steep vectors use the
    // Z axis instead of Y.
    return Normalized(glm::cross(std::abs(unit.y) < 0.9f ? AxisY : AxisZ * -unit.y, unit));
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    // The ends may be in falling order: from 10 to 0, the value 2.5 gives 0.75.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Converting a double outside the int range is undefined, so it is clamped first; not-a-number
    // would pass through the clamp and is handled apart.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b) {
    // A double holds the sum of two ints exactly, so only the clamp in ToInt can change it.
    return ToInt(static_cast<double>(a) + b);
}

Vec3 Normalized(Vec3 vector) {
    const float squared = glm::dot(vector, vector);
    return squared > Negligible ? vector / std::sqrt(squared) : Vec3{};
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    return distance <= maxDistance || distance == 0 ? to : Lerp(from, to, maxDistance / distance);
}

float AngleBetween(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays accurate near 0 and 180 degrees, and the vectors need not
    // have unit length.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost turn acts first: roll about Z, then pitch about X, then yaw about Y. ToEuler
    // relies on this order.
    return glm::angleAxis(radians.y, AxisY) * glm::angleAxis(radians.x, AxisX) * glm::angleAxis(radians.z, AxisZ);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * AxisX;
    const Vec3 up = rotation * AxisY;
    const Vec3 forward = rotation * AxisZ;
    const float level = std::hypot(forward.x, forward.z);
    Vec3 radians{std::atan2(-forward.y, level), std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)};
    // Looking straight up or down, yaw and roll are one turn.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-right.z, right.x), 0};
    const Vec3 degrees = glm::degrees(radians);
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // The cross product vanishes when forward is parallel to up, and then any sideways direction
    // will do.
    if (right == Vec3{}) right = AnyPerpendicular(forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vec3{} || to == Vec3{}) return NoRotation;
    const float cosine = glm::dot(from, to);
    // For opposite directions the quaternion below shrinks to zero and cannot be normalized, so
    // this makes a half turn about any perpendicular axis.
    if (cosine < -SameRotation) return glm::angleAxis(Pi, AnyPerpendicular(from));
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

float AngleBetween(Quat a, Quat b) {
    // A quaternion and its negative are the same rotation, so the sign of the product is dropped.
    const float cosine = std::abs(glm::dot(a, b));
    // Rounding can lift the cosine above 1, where acos gives not-a-number. The threshold also
    // makes angles under about 0.16 degrees count as 0, so RotateTowards finishes such a step at
    // once.
    return cosine > SameRotation ? 0 : glm::degrees(2 * std::acos(cosine));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has no meaningful centre or size to transform, so it stays empty.
    if (Empty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace tolltown
