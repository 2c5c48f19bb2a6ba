// Placing objects, keeping points in or out of shapes, and the long-scale money text.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

class CapsuleCollider;

namespace Utilities {

/// `object` takes the world position, world rotation and local scale of `target`.
void CopyTransform(Object& object, const Object& target);
void Reset(Object& object);
void ResetLocal(Object& object);

/// The object's position with one component clamped. The object does not move.
Vec3 ClampXPosition(const Object& object, float lowerLimit, float upperLimit);
Vec3 ClampYPosition(const Object& object, float lowerLimit, float upperLimit);
Vec3 ClampZPosition(const Object& object, float lowerLimit, float upperLimit);

/// The point under the pointer, `depth` in front of the main camera.
Vec3 GetWorldMousePosition3D(float depth);

/// How often each number occurs.
std::map<int, int> FindRepeatedNumbers(const std::vector<int>& numbers);

/// Cylinders and capsules stand upright. A point on the very centre or axis has no way out and stays.
Vec3 ClampPositionInsideSphere(Vec3 point, Vec3 centre, float radius);
Vec3 ClampPositionOutsideSphere(Vec3 point, Vec3 centre, float radius);
Vec3 ClampPositionInsideCylinder(Vec3 point, Vec3 centre, float height, float radius);
Vec3 ClampPositionOutsideCylinder(Vec3 point, Vec3 centre, float height, float radius);
Vec3 ClampInsideCapsule(Vec3 point, const CapsuleCollider& capsule);
Vec3 ClampOutsideCapsule(Vec3 point, const CapsuleCollider& capsule);

/// 999.9 gives "999" and 1500 gives "1.50 K".
std::string FormatCash(double cashValue);

}  // namespace Utilities
}  // namespace tolltown
