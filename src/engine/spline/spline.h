#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

enum class SplineKind { Linear, BSpline, CatmullRom };

struct SplinePoint {
    Vec3 Position;
    float Size = 1;  ///< Scales a mesh along the spline here.
};

struct SplineSample {
    double Percent = 0;
    Vec3 Position;
    Vec3 Forward = AxisZ;
    float Size = 1;

    Quat Rotation() const { return LookRotation(Forward); }
};

/// A curve as a plain value. A percent runs from 0 to 1 and gives every stretch between two control points the same
/// share, however long it is.
class Curve {
public:
    Curve() = default;
    Curve(SplineKind kind, std::vector<SplinePoint> points, bool closed = false);
    Curve(SplineKind kind, const std::vector<Vec3>& positions, bool closed = false);

    const std::vector<SplinePoint>& Points() const;
    double PercentOfPoint(int index) const;
    SplineSample Evaluate(double percent) const;
    SplineSample Project(Vec3 point) const;  ///< The nearest place on the curve.
    float Length() const;
    float DistanceAt(double percent) const;
    double PercentAt(float distance) const;
    Curve Reversed() const;
};

/// A curve in the scene. Its points are kept in the object's local space; everything here speaks in world space.
class Spline : public Component {
public:
    void SetCurve(Curve local);
    const Curve& LocalCurve() const;

    int PointCount() const;
    Vec3 PointPosition(int index) const;
    void SetPointPositions(const std::vector<Vec3>& positions);
    double PercentOfPoint(int index) const;
    SplineSample Evaluate(double percent) const;
    SplineSample Project(Vec3 point) const;
    float Length() const;
};

}  // namespace tolltown
