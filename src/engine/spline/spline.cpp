/*
 * Blends control points into a curve, measures it and places it in the world through the owning
 * object. The Curve constructor walks the curve in even steps of the percent and stores the
 * distance covered at each; DistanceAt, PercentAt, Project and Steps rely on those same steps,
 * while Evaluate uses the exact blend. Spline converts between world and local space around a
 * Curve and replaces the whole curve on an edit, so the stored distances match the points.
 */
#include "engine/spline/spline.h"

namespace tolltown {
namespace {

constexpr int StepsPerCurvedStretch = 10;

// Cubic bases: the columns give the weights of four neighbouring control points for t³, t², t and 1.
const Mat4 CatmullRomBasis = Mat4(-1, 3, -3, 1, 2, -5, 4, -1, -1, 0, 1, 0, 0, 2, 0, 0) / 2.0f;
// At t = 0 the weights are 1/6, 4/6 and 1/6, so this curve generally passes near its inner control
// points and not through them.
const Mat4 BSplineBasis = Mat4(-1, 3, -3, 1, 3, -6, 3, 0, -3, 0, 3, 0, 1, 4, 1, 0) / 6.0f;
// Gives the weights 0, 1 - t, t and 0: a straight blend of the two middle points.
const Mat4 LinearBasis = Mat4(0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 1, 0, 0, 1, 0, 0);

const Mat4& BasisOf(SplineKind kind) {
    return kind == SplineKind::Linear ? LinearBasis : kind == SplineKind::BSpline ? BSplineBasis : CatmullRomBasis;
}

std::vector<SplinePoint> AsPoints(const std::vector<Vec3>& positions) {
    std::vector<SplinePoint> points;
    for (Vec3 position : positions) points.push_back({position});
    return points;
}

}  // namespace

Curve::Curve(SplineKind kind, const std::vector<Vec3>& positions, bool closed)
    : Curve(kind, AsPoints(positions), closed) {}

Curve::Curve(SplineKind kind, std::vector<SplinePoint> points, bool closed)
    : _kind(kind), _points(std::move(points)), _closed(closed) {
    // Four points of an open curve make 3 stretches, so 30 steps if curved and 3 if linear. With
    // fewer than two points there are no steps, and the length stays 0.
    const int steps = StretchCount() * (kind == SplineKind::Linear ? 1 : StepsPerCurvedStretch);
    Vec3 previous = Blend(0);
    for (int step = 1; step <= steps; ++step) {
        const Vec3 position = Blend(static_cast<double>(step) / steps);
        _distances.push_back(_distances.back() + glm::distance(std::exchange(previous, position), position));
    }
}

const std::vector<SplinePoint>& Curve::Points() const {
    return _points;
}

int Curve::StretchCount() const {
    const int count = static_cast<int>(_points.size());
    return count < 2 ? 0 : _closed ? count : count - 1;
}

// Position and size. Beyond its ends an open curve goes straight on, which makes every kind end on its end points.
Vec4 Curve::Control(int index) const {
    const int count = static_cast<int>(_points.size());
    // Blend asks for indices from -1 to count + 1; adding the count first keeps the remainder from
    // being negative.
    if (_closed) index = (index + count) % count;
    // With the first points at x = 0 and 2, the one before them lies at -2. A B-spline then starts
    // at (-2 + 4 * 0 + 2) / 6 = 0, right on its first point.
    if (index < 0) return 2.0f * Control(0) - Control(1);
    if (index >= count) return 2.0f * Control(count - 1) - Control(count - 2);
    return {_points[index].Position, _points[index].Size};
}

Vec4 Curve::Blend(double percent, Vec3* slope) const {
    if (_points.size() < 2) return _points.empty() ? Vec4(0, 0, 0, 1) : Control(0);
    // Written so that a percent that is not a number counts as 0.
    const double place = (percent > 0 ? std::min(percent, 1.0) : 0) * StretchCount();
    // A percent of 0.5 over 3 stretches gives 1.5, so stretch 1 and t = 0.5. At percent 1 the
    // place is 3, and the cap makes it the end of stretch 2, where t = 1.
    const int stretch = std::min(static_cast<int>(place), StretchCount() - 1);
    const auto t = static_cast<float>(place - stretch);
    const Mat4 controls(Control(stretch - 1), Control(stretch), Control(stretch + 1), Control(stretch + 2));
    if (slope) *slope = controls * (BasisOf(_kind) * Vec4(3 * t * t, 2 * t, 1, 0));
    return controls * (BasisOf(_kind) * Vec4(t * t * t, t * t, t, 1));
}

double Curve::PercentOfPoint(int index) const {
    return StretchCount() == 0 ? 0 : std::clamp(static_cast<double>(index) / StretchCount(), 0.0, 1.0);
}

SplineSample Curve::Evaluate(double percent) const {
    Vec3 slope;
    const Vec4 place = Blend(percent, &slope);
    const Vec3 forward = Normalized(slope);
    return {std::clamp(percent, 0.0, 1.0), place, forward == Vec3{} ? AxisZ : forward, place.w};
}

SplineSample Curve::Project(Vec3 point) const {
    double best = 0;
    float bestDistance = Infinity;
    Vec3 from = Blend(0);
    for (int step = 1; step <= StepCount(); ++step) {
        const Vec3 to = Blend(static_cast<double>(step) / StepCount());
        const float squaredLength = glm::dot(to - from, to - from);
        const float share = squaredLength > 0 ? Clamp01(glm::dot(point - from, to - from) / squaredLength) : 0;
        const float distance = glm::distance(point, Lerp(from, to, share));
        if (distance < bestDistance) {
            bestDistance = distance;
            // The nearest place is sought on the straight piece of each step: halfway along step 4
            // of 30 gives 3.5 / 30. Evaluate then moves it from the straight piece onto the curve.
            best = (step - 1.0 + share) / StepCount();
        }
        from = to;
    }
    return Evaluate(best);
}

float Curve::Length() const {
    return _distances.back();
}

float Curve::DistanceAt(double percent) const {
    if (StepCount() == 0) return 0;
    const double place = std::clamp(percent, 0.0, 1.0) * StepCount();
    // At percent 1 the place equals the step count; the cap keeps step + 1 inside the table.
    const int step = std::min(static_cast<int>(place), StepCount() - 1);
    return Lerp(_distances[step], _distances[step + 1], static_cast<float>(place - step));
}

double Curve::PercentAt(float distance) const {
    if (distance <= 0) return 0;
    if (!(distance < Length())) return 1;
    // With distances 0, 2, 2 and 6, a distance of 3 gives step 2 and a share of 0.25, so 2.25 / 3
    // = 0.75. The entry after the step is strictly greater than the distance, so InverseLerp does
    // not get an empty range.
    const auto step = std::ranges::upper_bound(_distances, distance) - _distances.begin() - 1;
    return (static_cast<double>(step) + InverseLerp(_distances[step], _distances[step + 1], distance)) / StepCount();
}

Curve Curve::Reversed() const {
    return WithPoints({_points.rbegin(), _points.rend()});
}

std::vector<double> Curve::Steps() const {
    std::vector<double> percents{0};
    for (int step = 1; step <= StepCount(); ++step) percents.push_back(static_cast<double>(step) / StepCount());
    return percents;
}

void Spline::SetCurve(Curve local) {
    _curve = std::move(local);
    ++_version;
}

const Curve& Spline::LocalCurve() const {
    return _curve;
}

int Spline::PointCount() const {
    return static_cast<int>(_curve.Points().size());
}

Vec3 Spline::PointPosition(int index) const {
    return Owner().ToWorld(_curve.Points().at(index).Position);
}

void Spline::SetPointPositions(const std::vector<Vec3>& positions) {
    std::vector<SplinePoint> points = _curve.Points();
    // Points that remain keep their size, normal and paint; added ones get the defaults of
    // SplinePoint.
    points.resize(positions.size());
    for (std::size_t i = 0; i < points.size(); ++i) points[i].Position = Owner().ToLocal(positions[i]);
    SetCurve(_curve.WithPoints(std::move(points)));
}

std::vector<SplinePoint> Spline::WorldPoints() const {
    std::vector<SplinePoint> points = _curve.Points();
    const Quat turn = Owner().Rotation();
    for (SplinePoint& point : points) {
        point.Position = Owner().ToWorld(point.Position);
        // Directions are turned but not scaled, which lets SetWorldPoints undo this with the
        // inverse turn alone.
        point.Normal = turn * point.Normal;
        point.Tangent = turn * point.Tangent;
        point.Tangent2 = turn * point.Tangent2;
    }
    return points;
}

void Spline::SetWorldPoints(const std::vector<SplinePoint>& world) {
    std::vector<SplinePoint> points = world;
    const Quat back = glm::inverse(Owner().Rotation());
    for (SplinePoint& point : points) {
        point.Position = Owner().ToLocal(point.Position);
        point.Normal = back * point.Normal;
        point.Tangent = back * point.Tangent;
        point.Tangent2 = back * point.Tangent2;
    }
    SetCurve(_curve.WithPoints(std::move(points)));
}

double Spline::PercentOfPoint(int index) const {
    return _curve.PercentOfPoint(index);
}

SplineSample Spline::InWorld(SplineSample sample) const {
    sample.Position = Owner().ToWorld(sample.Position);
    // Scaled before it is turned, so that the direction still follows a curve stretched unevenly
    // along the object's own axes.
    sample.Forward = Normalized(Owner().Rotation() * (Owner().Scale() * sample.Forward));
    return sample;
}

SplineSample Spline::Evaluate(double percent) const {
    return InWorld(_curve.Evaluate(percent));
}

SplineSample Spline::Project(Vec3 point) const {
    return InWorld(_curve.Project(Owner().ToLocal(point)));
}

float Spline::Length() const {
    return _curve.Length() * std::abs(Owner().Scale().x);
}

}  // namespace tolltown
