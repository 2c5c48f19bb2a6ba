/*
 * Holds stateless helpers for colours, numbers, curves and per-frame rotation. The list-returning
 * curves sample the single-point ones or a plain Lerp at even steps of t. The LookAt overloads and
 * FollowRotation all end in the one that takes a rotation, which turns the object part of the way
 * using the frame time. The helpers that take an axis check it before using it as an index.
 */
#include "shell/utility.h"

#include "engine/scene/time.h"
#include "engine/ui/ui_rect.h"

namespace tolltown::Utility {
namespace {

bool IsAxis(Axis axis) {
    return axis == Axis::X || axis == Axis::Y || axis == Axis::Z;
}

Vec3 Without(Vec3 vector, Axis axis) {
    if (IsAxis(axis)) vector[static_cast<int>(axis)] = 0;
    return vector;
}

// Reads the angle back from the object, so no spin state is kept elsewhere. At 350 degrees, 40
// degrees per second and a frame of 0.5 s it gives 370, which wraps to 10.
float SpunAngle(const Object& object, float speed, Axis axis) {
    return std::fmod(ToEuler(object.LocalRotation())[static_cast<int>(axis)] + Time::Delta() * speed, 360.0f);
}

std::vector<Vec3> Sample(int steps, const std::function<Vec3(float)>& curve) {
    std::vector<Vec3> points;
    // The divisor is at least 1, so zero steps yield the single point at t = 0 instead of dividing
    // by zero.
    for (int i = 0; i <= steps; ++i) points.push_back(curve(float(i) / float(std::max(steps, 1))));
    return points;
}

}  // namespace

Color CombineColors(std::span<const Color> colors) {
    Color sum = Colors::Clear;
    for (Color color : colors) sum = sum + color;
    return sum * (1 / float(colors.size()));
}

// Each step of intensity doubles the colour, so 2 multiplies it by 4. Alpha is set afterwards and
// ends at 1 whatever the intensity.
Color ConvertHDRColor(float intensity, Color color) {
    return (color * std::exp2(intensity)).WithAlpha(1);
}

// The ends of `oldRange` must differ, as their difference is the divisor. 15 from 0..10 to
// 100..200 gives 250.
float Remap(float value, Vec2 oldRange, Vec2 newRange) {
    return newRange.x + (value - oldRange.x) * (newRange.y - newRange.x) / (oldRange.y - oldRange.x);
}

float ConvertAngle(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

std::string AbbreviateNumber(float number) {
    static constexpr std::pair<float, const char*> Abbreviations[] = {{1e9f, "B"}, {1e6f, "M"}, {1e3f, "K"}};
    // Largest unit first, so the first match is the right one. The size is compared without its
    // sign: -2500 gives "-2.5K".
    for (auto [unit, suffix] : Abbreviations) {
        if (std::abs(number) >= unit) return fmt::format("{:.7g}{}", number / unit, suffix);
    }
    return fmt::format("{:.7g}", number);
}

Vec3 CalculateLinearCurve(float t, Vec3 start, Vec3 end) {
    return Lerp(start, end, t);
}

Vec3 CalculateBazierCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
    return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

Vec3 CalculateCubicCurve(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    return Lerp(CalculateBazierCurve(t, p0, p1, p2), CalculateBazierCurve(t, p1, p2, p3), t);
}

std::vector<Vec3> CalculateLinearCurve(Vec3 start, Vec3 end, int smoothPoints) {
    return Sample(smoothPoints, [&](float t) { return Lerp(start, end, t); });
}

std::vector<Vec3> CalculateBeziarCurve(Vec3 start, Vec3 end, int smoothPoints, float height) {
    // A control point, which the arc does not touch. With both ends at y = 0 and a height of 4,
    // the middle of the arc is at 2.
    Vec3 peak{0, end.y + height, (start.z + end.z) / 2};
    return Sample(smoothPoints, [&](float t) { return CalculateBazierCurve(t, start, peak, end); });
}

std::vector<Vec3> CalculateCubicBeziarCurve(Vec3 start, Vec3 end, int smoothPoints, float height) {
    float top = end.y + height;
    return Sample(smoothPoints, [&](float t) {
        return CalculateCubicCurve(t, start, {0, top, start.z}, {0, top, end.z}, end);
    });
}

// Covers a share of the angle that is left, so the turn slows down as it nears the target.
void LookAt(Object& object, Quat target, float speed) {
    object.SetRotation(Slerp(object.Rotation(), target, Time::Delta() * speed));
}

void LookAt(Object& object, Vec3 target, float speed, Axis axis) {
    LookAt(object, LookRotation(Without(target - object.Position(), axis)), speed);
}

void LookAt(Object& object, const Object& target, Vec3 offset, float speed, Axis axis) {
    constexpr float SamePlace = 1e-10f;
    Vec3 direction = Without(target.Position() - object.Position(), axis);
    // Without a direction there is nothing to look along, so the object keeps its rotation when
    // the two practically coincide. The offset is applied in the frame of the look direction.
    if (glm::dot(direction, direction) >= SamePlace) LookAt(object, LookRotation(direction) * Euler(offset), speed);
}

void FollowRotation(Object& object, const Object& target, Vec3 offset, float speed) {
    LookAt(object, target.Rotation() * Euler(offset), speed);
}

void ObjectRotator(Object& object, float speed, Axis axis) {
    if (!IsAxis(axis)) return;
    Vec3 angles = ToEuler(object.LocalRotation());
    angles[static_cast<int>(axis)] = SpunAngle(object, speed, axis);
    object.SetLocalRotation(Euler(angles));
}

// The two other angles are taken from `offset`, not from the object as in the overload without it.
void ObjectRotator(Object& object, float speed, Axis axis, Vec3 offset) {
    if (!IsAxis(axis)) return;
    if (axis == Axis::Z) offset.z = 0;
    offset[static_cast<int>(axis)] += SpunAngle(object, speed, axis);
    object.SetLocalRotation(Euler(offset));
}

void FollowAnchoredPosition(Object& edge, float fillAmount, const UiRect& bar, float endMargin, Axis axis) {
    if (axis != Axis::X && axis != Axis::Y) return;
    int along = static_cast<int>(axis);
    Vec3 position = Without(edge.LocalPosition(), Axis::Z);
    // Measured from local zero: a bar 200 long, filled to 0.25 with a margin of 5, puts the edge
    // at 45.
    position[along] = bar.LocalRect().Size()[along] * fillAmount - endMargin;
    edge.SetLocalPosition(position);
}

}  // namespace tolltown::Utility
