// A thread line of a car model while it is authored.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "printer/line/thread_path.h"

namespace tolltown {

/// One thread line in the authoring scene. Its points start as the line object's children (from the mesh reader or a
/// row of markers); LoadPath bakes them into `path`, which the other operations shift, trim or show again. The printer
/// reads the baked paths from the threads file that the authoring window writes.
class PrinterThreadData : public Component {
public:
    /// Where the bone and the muscle printing areas stand from the line's own place.
    static constexpr Vec3 MUSCLE_ADDITION_VECTOR{-35, 0, 0};
    static constexpr Vec3 BONE_AREA_ADDITION_VECTOR{-60.799f, 0.144f, -1.663f};

    Color printingColor;  ///< While a pass is being drawn.
    Color printingShadowColor;
    Color color;  ///< Of a finished pass.
    Color shadowColor;
    ThreadPathData path;

    /// One point for each child, at its world position, looking along its up axis; the children go at once. Without
    /// children the path stays as it is.
    void LoadPath();
    /// A child "Point_" and its index at each point, its up axis along the point's look direction.
    void DebugPath();
    void ChangeLastElement();  ///< The last point a hair to the left, so that a closed loop keeps its end.
    void DeleteDuplication();  ///< Keeps the first point at each position.
    void AddBonePositionVector() { AddVector(BONE_AREA_ADDITION_VECTOR); }
    void DeleteBonePositionVector() { DeleteVector(BONE_AREA_ADDITION_VECTOR); }
    void AddMusclePositionVector() { AddVector(MUSCLE_ADDITION_VECTOR); }
    void DeleteMusclePositionVector() { DeleteVector(MUSCLE_ADDITION_VECTOR); }
    void AddVector(Vec3 shift);
    void DeleteVector(Vec3 shift) { AddVector(-shift); }
    void LogLength() const;
    void DeleteSmallLength(float threshold);  ///< Destroys the whole line object when its path is shorter.
    void DeletePoint(int index);              ///< Logs "Index out of range!" for one that is not there.
    void ChangeZeroAndOne();                  ///< Swaps the first two points.
};

}  // namespace tolltown
