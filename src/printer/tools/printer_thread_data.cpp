/*
 * Converts a thread line between child objects, which can be moved by hand, and the baked `path`,
 * and passes most edits of that path on to PathTools. LoadPath consumes the children and DebugPath
 * creates them again, so a baked line can be shown, adjusted and baked once more.
 */
#include "printer/tools/printer_thread_data.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "printer/tools/path_tools.h"

namespace tolltown {

void PrinterThreadData::LoadPath() {
    // Pressed again, it would bake nothing over the path that it baked.
    if (Owner().ChildCount() == 0)
        return Log::Info("LoadPath: {} has no points to bake; its path keeps {} points", Owner().Path(), path.size());
    path.clear();
    // Only position and up axis are read, so every point gets the default Trim, even where
    // DebugPath made the children from coloured points.
    for (Object& child : Owner().Children()) path.push_back({child.Position(), child.Up()});
    while (Owner().ChildCount() > 0) Owner().Child(0).DestroyAtOnce();
    Log::Info("LoadPath: {} points baked into the path of {}", path.size(), Owner().Path());
}

void PrinterThreadData::DebugPath() {
    for (std::size_t i = 0; i < path.size(); ++i) {
        // LoadPath reads all children, so these should be the only ones when the line is baked
        // again.
        Object& point = Owner().AddChild(fmt::format("Point_{}", i));
        point.SetPosition(path[i].Position).SetRotation(FromToRotation(AxisY, path[i].LookDirection));
    }
}

void PrinterThreadData::ChangeLastElement() {
    PathTools::ChangeLastElement(path);
}

void PrinterThreadData::DeleteDuplication() {
    PathTools::DeleteDuplication(path);
}

void PrinterThreadData::AddVector(Vec3 shift) {
    PathTools::AddVector(path, shift);
}

void PrinterThreadData::LogLength() const {
    Log::Info("{}", CalculateTotalLength(path));
}

void PrinterThreadData::DeleteSmallLength(float threshold) {
    if (CalculateTotalLength(path) < threshold) Owner().Destroy();
}

void PrinterThreadData::DeletePoint(int index) {
    path = PathTools::RemoveElement(std::move(path), index);
}

void PrinterThreadData::ChangeZeroAndOne() {
    if (path.size() >= 2) std::swap(path[0], path[1]);
}

}  // namespace tolltown
