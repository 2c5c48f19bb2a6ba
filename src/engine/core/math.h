// Vectors, rotations and simple shapes. Space is left-handed with y up and z forward; angles are in degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace tolltown {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr Vec3 AxisX{1, 0, 0};  ///< Right.
inline constexpr Vec3 AxisY{0, 1, 0};  ///< Up.
inline constexpr Vec3 AxisZ{0, 0, 1};  ///< Forward.
inline constexpr Quat NoRotation{1, 0, 0, 0};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value a share `t` of the way from `from` to `to`; `t` is not clamped.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The share of the way from `from` to `to` at which `value` lies, within 0 to 1.
float InverseLerp(float from, float to, float value);

/// Truncates toward zero. Saturates where a plain cast would be undefined; not-a-number gives 0.
int ToInt(double value);

/// Adds without overflow, for counters that come from a save.
int SaturatingAdd(int a, int b);

/// The unit vector along `vector`, or zero when it has no length.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);
float AngleBetween(Vec3 a, Vec3 b);

/// The rotation about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3{x, y, z});
}

/// The angles that Euler() turns into `rotation`, each from 0 up to 360.
Vec3 ToEuler(Quat rotation);

/// The rotation whose forward axis is `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = AxisY);
Quat FromToRotation(Vec3 from, Vec3 to);
float AngleBetween(Quat a, Quat b);
Quat Slerp(Quat from, Quat to, float t);  ///< `t` is clamped to 0 to 1.
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

struct Ray {
    Vec3 Origin;
    Vec3 Direction = AxisZ;  ///< Unit length.

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

struct Rect {
    Vec2 Min;
    Vec2 Max;

    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
};

/// A box along the axes. It starts empty and grows around what it is told to include.
struct Bounds {
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    bool Empty() const { return Min.x > Max.x; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    void Include(Vec3 point) {
        Min = glm::min(Min, point);
        Max = glm::max(Max, point);
    }
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace tolltown
