// Authoring: short sagging thread lines strung between two guide splines, and the splines' point counts.
#pragma once

#include "engine/scene/component.h"
#include "engine/spline/spline.h"

namespace tolltown {

/// Strings a three-point thread line from each point of the right guide to the same point of the left one, sagging in
/// the middle, as the floor's ribs do; and adds or removes points of a spline.
class SplinePathCreator : public Component {
public:
    Ref<Spline> _left;
    Ref<Spline> _right;  ///< Needs at least as many points as the left one.

    void CreateSplineObject();
    Object& CreateParent();  ///< A new empty object beside the guides.
    void CreateChild(Object& parent);
    static void IncreasePointDensity(Spline& spline, int numberToAdd);
    static SplinePoint LerpSplinePoint(const SplinePoint& a, const SplinePoint& b, float t);
    static void DecreasePointDensity(Spline& spline, int numberToRemove);
    static void LogSplinePointCount(const Spline& spline);
};

}  // namespace tolltown
