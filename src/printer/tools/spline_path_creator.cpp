/*
 * Strings short lines between two guide splines and changes how densely a spline is dotted. For
 * the lines, both guides are read as world points, turned into thread paths and paired by index in
 * CreatePathsBetween; each result becomes a child object with its own PrinterThreadData. The
 * density functions read a spline's points, build a new list and write it back whole.
 */
#include "printer/tools/spline_path_creator.h"

#include "engine/core/log.h"
#include "printer/tools/path_tools.h"
#include "printer/tools/printer_thread_data.h"

namespace tolltown {

void SplinePathCreator::CreateSplineObject() {
    CreateChild(CreateParent());
}

Object& SplinePathCreator::CreateParent() {
    return Owner().AddChild("SplinePaths");
}

void SplinePathCreator::CreateChild(Object& parent) {
    if (!_left || !_right) return Log::Warning("SplinePathCreator needs both guide splines");
    const std::vector<SplinePoint> left = _left->WorldPoints(), right = _right->WorldPoints();
    // CreatePathsBetween stops at the shorter guide, so without this check the left points beyond
    // it would get no line and no message. Surplus right points are ignored: 3 left and 5 right
    // make 3 lines.
    if (right.size() < left.size()) {
        return Log::Warning("the right guide has {} points, fewer than the left one's {}", right.size(), left.size());
    }
    const auto guide = [](const std::vector<SplinePoint>& points) {
        ThreadPathData path;
        // A point added between two others has no normal of its own; its line looks up there.
        for (const SplinePoint& point : points)
            path.push_back({point.Position, point.Normal == Vec3{} ? AxisY : point.Normal});
        return path;
    };
    const std::vector<ThreadPathData> lines = PathTools::CreatePathsBetween(guide(left), guide(right));
    for (std::size_t k = 0; k < lines.size(); ++k) {
        parent.AddChild(fmt::format("child_{}", k)).Add<PrinterThreadData>().path = lines[k];
    }
    Log::Info("CreateSplineObject: {} lines of {} points from Right to Left, child_0 to child_{} under {}",
              lines.size(), lines.empty() ? 0 : lines.front().size(), lines.size() - 1, parent.Path());
}

void SplinePathCreator::IncreasePointDensity(Spline& spline, int numberToAdd) {
    const std::vector<SplinePoint> old = spline.WorldPoints();
    std::vector<SplinePoint> dense;
    for (std::size_t i = 0; i < old.size(); ++i) {
        dense.push_back(old[i]);
        for (int j = 1; j <= numberToAdd && i + 1 < old.size(); ++j) {
            // Old points stay where they are and the new ones divide each stretch evenly: 4 points
            // with 2 added per stretch become 10, the new ones at 1/3 and 2/3.
            dense.push_back(LerpSplinePoint(old[i], old[i + 1], static_cast<float>(j) / (numberToAdd + 1)));
        }
    }
    spline.SetWorldPoints(dense);
}

SplinePoint SplinePathCreator::LerpSplinePoint(const SplinePoint& a, const SplinePoint& b, float t) {
    // Even at 0 or 1 the result is no copy of an end, as size, normal, second tangent and type are
    // cleared. CreateChild relies on the zero normal to recognise an added point.
    t = Clamp01(t);
    return {.Position = Lerp(a.Position, b.Position, t),
            .Size = 0,
            .Normal = {},
            .Paint = a.Paint * (1 - t) + b.Paint * t,
            .Tangent = Lerp(a.Tangent, b.Tangent, t),
            .Tangent2 = {},
            .Type = 0};
}

void SplinePathCreator::DecreasePointDensity(Spline& spline, int numberToRemove) {
    // Removing 4 of 10 points leaves 6 slots and a step of 2, which keeps indices 0, 2, 4, 6, 8
    // and 9.
    spline.SetWorldPoints(PathTools::DecreasePointDensity(spline.WorldPoints(), numberToRemove));
}

void SplinePathCreator::LogSplinePointCount(const Spline& spline) {
    Log::Info("{}", spline.PointCount());
}

}  // namespace tolltown
