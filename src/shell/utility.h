// Curves, colours, short numbers, and rotations that follow a target.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace tolltown {

class UiRect;

namespace Utility {

enum class Axis { X, Y, Z };

/// The mean of a list that is not empty.
Color CombineColors(std::span<const Color> colors);
Color ConvertHDRColor(float intensity, Color color);
float Remap(float value, Vec2 oldRange, Vec2 newRange);  ///< Does not clamp.
float ConvertAngle(float degrees);                       ///< 190 gives -170.
std::string AbbreviateNumber(float number);              ///< 1500 gives "1.5K".

Vec3 CalculateLinearCurve(float t, Vec3 start, Vec3 end);
Vec3 CalculateBazierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2);
Vec3 CalculateCubicCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);

/// These give `smoothPoints` + 1 points. The arcs bend toward the plane x = 0, `height` above their end.
std::vector<Vec3> CalculateLinearCurve(Vec3 start, Vec3 end, int smoothPoints);
std::vector<Vec3> CalculateBeziarCurve(Vec3 start, Vec3 end, int smoothPoints, float height);
std::vector<Vec3> CalculateCubicBeziarCurve(Vec3 start, Vec3 end, int smoothPoints, float height);

/// These turn the object by one frame's share; call them each frame. `axis` is left out of the direction.
void LookAt(Object& object, Vec3 target, float speed, Axis axis);
void LookAt(Object& object, Quat target, float speed);
void LookAt(Object& object, const Object& target, Vec3 offset, float speed, Axis axis);
void FollowRotation(Object& object, const Object& target, Vec3 offset, float speed);

/// Spins the object about one local axis, in degrees per second.
void ObjectRotator(Object& object, float speed, Axis axis);
void ObjectRotator(Object& object, float speed, Axis axis, Vec3 offset);

/// Keeps `edge` at the end of the filled part of `bar`.
void FollowAnchoredPosition(Object& edge, float fillAmount, const UiRect& bar, float endMargin, Axis axis);

}  // namespace Utility
}  // namespace tolltown
