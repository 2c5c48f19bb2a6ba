#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace tolltown {

enum class SplineKind { Linear, BSpline, CatmullRom };

struct SplinePoint {
    Vec3 Position;
    float Size = 1;  ///< Scales a mesh along the spline here.

    // What the authoring tools carry along with a point; the curve itself reads only the two above.
    Vec3 Normal = AxisY;
    Color Paint;
    Vec3 Tangent;
    Vec3 Tangent2;
    int Type = 0;  ///< 0 for a smooth point, 1 for a broken one.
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
    bool IsClosed() const { return _closed; }
    Curve WithPoints(std::vector<SplinePoint> points) const { return {_kind, std::move(points), _closed}; }
    double PercentOfPoint(int index) const;
    SplineSample Evaluate(double percent) const;
    SplineSample Project(Vec3 point) const;  ///< The nearest place on the curve.
    float Length() const;
    float DistanceAt(double percent) const;
    double PercentAt(float distance) const;
    Curve Reversed() const;

    /// The percents at which straight pieces follow the curve closely, from 0 to 1.
    std::vector<double> Steps() const;

private:
    int StretchCount() const;
    int StepCount() const { return static_cast<int>(_distances.size()) - 1; }
    Vec4 Control(int index) const;
    Vec4 Blend(double percent, Vec3* slope = nullptr) const;

    SplineKind _kind = SplineKind::Linear;
    std::vector<SplinePoint> _points;
    bool _closed = false;
    std::vector<float> _distances{0};  // From the start, at even steps of the percent.
};

/// A curve in the scene. Its points are kept in the object's local space; everything here speaks in world space.
class Spline : public Component {
public:
    void SetCurve(Curve local);
    const Curve& LocalCurve() const;

    int PointCount() const;
    Vec3 PointPosition(int index) const;
    void SetPointPositions(const std::vector<Vec3>& positions);
    std::vector<SplinePoint> WorldPoints() const;  ///< With their normals and tangents turned into the world, too.
    void SetWorldPoints(const std::vector<SplinePoint>& points);
    double PercentOfPoint(int index) const;
    SplineSample Evaluate(double percent) const;
    SplineSample Project(Vec3 point) const;
    float Length() const;

    /// Changes whenever the curve does.
    int Version() const { return _version; }

private:
    SplineSample InWorld(SplineSample sample) const;

    Curve _curve;
    int _version = 0;
};

}  // namespace tolltown
