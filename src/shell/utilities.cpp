/*
 * Computes positions, counts and text for its callers; only the three functions that set a
 * transform change the object they are given. The clamps return a point and leave any moving to
 * the caller. They build on one another: a capsule is reduced to a sphere or a cylinder, and a
 * cylinder to a sphere at the point's own height.
 */
#include "shell/utilities.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"

namespace tolltown::Utilities {
namespace {

Vec3 ClampAlong(const Object& object, int axis, float lowerLimit, float upperLimit) {
    Vec3 position = object.Position();
    position[axis] = position[axis] < lowerLimit ? lowerLimit : std::min(position[axis], upperLimit);
    return position;
}

// One helper serves both directions: the caller passes the inside pair or the outside pair of
// clamps, and this only picks the shape that applies at the point's height.
Vec3 ClampToCapsule(Vec3 point, const CapsuleCollider& capsule, Vec3 (*toSphere)(Vec3, Vec3, float),
                    Vec3 (*toCylinder)(Vec3, Vec3, float, float)) {
    Vec3 centre = capsule.Owner().Position();
    float height = capsule.Height * capsule.Owner().LocalScale().y;
    float radius = capsule.Radius * capsule.Owner().LocalScale().x;
    // Each round end takes one radius off the half height. With height 4 and radius 1 the straight
    // part reaches 1 from the centre, so a point 0.5 up meets the cylinder and one 1.5 up meets a
    // sphere centred 1 up.
    float halfStraight = height / 2 - radius;
    float above = point.y - centre.y;

    if (halfStraight <= 0) return toSphere(point, centre, radius);
    if (std::abs(above) < halfStraight) return toCylinder(point, centre, height, radius);
    return toSphere(point, centre + AxisY * (above > 0 ? halfStraight : -halfStraight), radius);
}

}  // namespace

void CopyTransform(Object& object, const Object& target) {
    object.SetPosition(target.Position()).SetRotation(target.Rotation()).SetLocalScale(target.LocalScale());
}

// Position and rotation are reset in the world, but the scale only relative to the parent.
void Reset(Object& object) {
    object.SetPosition({}).SetRotation(NoRotation).SetLocalScale(1);
}

void ResetLocal(Object& object) {
    object.SetLocalPosition({}).SetLocalRotation(NoRotation).SetLocalScale(1);
}

Vec3 ClampXPosition(const Object& object, float lowerLimit, float upperLimit) {
    return ClampAlong(object, 0, lowerLimit, upperLimit);
}

Vec3 ClampYPosition(const Object& object, float lowerLimit, float upperLimit) {
    return ClampAlong(object, 1, lowerLimit, upperLimit);
}

Vec3 ClampZPosition(const Object& object, float lowerLimit, float upperLimit) {
    return ClampAlong(object, 2, lowerLimit, upperLimit);
}

Vec3 GetWorldMousePosition3D(float depth) {
    Ref<Camera> camera = Camera::Main();
    Ray ray = camera->ScreenToRay(Input::PointerPosition());
    Vec3 forward = camera->Owner().Forward();
    // Depth is measured along the camera's forward axis, not along the slanted ray, and the ray
    // may start in front of the camera. For depth 10, a start at 1 and a dot product of 0.9, the
    // ray is followed for 9 / 0.9 = 10.
    float startDepth = glm::dot(ray.Origin - camera->Owner().Position(), forward);
    return ray.At((depth - startDepth) / glm::dot(ray.Direction, forward));
}

// Numbers that occur once are kept too: 3, 3, 5 gives 3 → 2 and 5 → 1.
std::map<int, int> FindRepeatedNumbers(const std::vector<int>& numbers) {
    std::map<int, int> counts;
    for (int number : numbers) ++counts[number];
    return counts;
}

Vec3 ClampPositionInsideSphere(Vec3 point, Vec3 centre, float radius) {
    return glm::distance(point, centre) > radius ? centre + Normalized(point - centre) * radius : point;
}

Vec3 ClampPositionOutsideSphere(Vec3 point, Vec3 centre, float radius) {
    return glm::distance(point, centre) < radius ? centre + Normalized(point - centre) * radius : point;
}

Vec3 ClampPositionInsideCylinder(Vec3 point, Vec3 centre, float height, float radius) {
    point.y = std::max(centre.y - height / 2, std::min(point.y, centre.y + height / 2));
    return ClampPositionInsideSphere(point, {centre.x, point.y, centre.z}, radius);
}

Vec3 ClampPositionOutsideCylinder(Vec3 point, Vec3 centre, float height, float radius) {
    // A point level with an end or beyond it is already outside. Any other is pushed out sideways
    // only, even when an end is nearer.
    if (std::abs(point.y - centre.y) >= height / 2) return point;
    return ClampPositionOutsideSphere(point, {centre.x, point.y, centre.z}, radius);
}

Vec3 ClampInsideCapsule(Vec3 point, const CapsuleCollider& capsule) {
    return ClampToCapsule(point, capsule, ClampPositionInsideSphere, ClampPositionInsideCylinder);
}

Vec3 ClampOutsideCapsule(Vec3 point, const CapsuleCollider& capsule) {
    return ClampToCapsule(point, capsule, ClampPositionOutsideSphere, ClampPositionOutsideCylinder);
}

std::string FormatCash(double cashValue) {
    static constexpr std::array Suffixes{"",    "K",    "M",    "B",    "T",    "Qa",   "Qi",   "Sx",
                                         "Sp",  "Oc",   "No",   "Dc",   "Ud",   "Dd",   "Td",   "Qad",
                                         "Qid", "Sxd",  "Spd",  "Ocd",  "Nod",  "Vg",   "Uvg",  "Dvg",
                                         "Tvg", "Qavg", "Qivg", "Sxvg", "Spvg", "Ocvg", "Novg", "Tg"};
    if (cashValue < 1000) return FormatFixed(std::trunc(cashValue), 0);
    std::size_t group = 0;
    // Stops at the last suffix, so larger amounts keep a long number in front of it. 2500000 is
    // divided twice and gives "2.50 M".
    for (; cashValue >= 1000 && group + 1 < Suffixes.size(); ++group) cashValue /= 1000;
    return fmt::format("{} {}", FormatFixed(cashValue, 2), Suffixes[group]);
}

}  // namespace tolltown::Utilities
