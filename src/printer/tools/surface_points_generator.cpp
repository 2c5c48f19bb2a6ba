/*
 * Shows the slices of a mesh as rings of spheres and keeps spheres and points in step.
 * CreatePoints slices the mesh and gives each group a parent with one sphere per marker; each
 * sphere carries a SphereData that reports its destruction back here, so its point leaves the
 * group. CreateThreadData then prepares each parent for LoadPath, which reads the remaining
 * spheres in ring order.
 */
#include "printer/tools/surface_points_generator.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "printer/tools/detect_points.h"
#include "printer/tools/path_tools.h"
#include "printer/tools/printer_thread_data.h"

namespace tolltown {
namespace {

Color FromHsv(float hue, float saturation, float value) {
    const auto channel = [&](float n) {
        // Each channel is the same curve, shifted round a hue circle of six parts. Hue 0 gives k =
        // 5, 3 and 1, so red keeps the full value while green and blue lose the saturated share.
        const float k = std::fmod(n + hue * 6, 6.0f);
        return value - value * saturation * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace

void SurfacePointsGenerator::CreatePoints() {
    const auto* filter = Owner().Get<MeshRenderer>();
    if (!filter || !filter->Shape) return Log::Warning("MeshFilter component not found on {}", Owner().Name);
    pointGroups = SurfaceTools::CreateSlicedGroups(*filter->Shape, sliceHeight, reduceThreshold);
    // SIZE_MAX lets the first group set the minimum; without groups both ends are 0 and the
    // message reads "0".
    std::size_t least = pointGroups.empty() ? 0 : SIZE_MAX, most = 0;
    for (SurfaceTools::PointGroup& group : pointGroups) {
        CreateSpheresForGroup(group, reduceThreshold);
        least = std::min(least, group.Markers.size());
        most = std::max(most, group.Markers.size());
    }
    Log::Info("CreatePoints: {} rings of {} points, each under a GroupParent of {}", pointGroups.size(),
              PathTools::CountRange(least, most), Owner().Path());
}

void SurfacePointsGenerator::CreateSpheresForGroup(SurfaceTools::PointGroup& group, float threshold) {
    // Spheres are made in the order of these markers, so one index serves both lists, as
    // DeleteSphere needs.
    SurfaceTools::PlaceMarkers(group, threshold);
    const Color color = FromHsv(_colors.Value(), _colors.Value(), _colors.Value());
    Object& parent = Owner().AddChild("GroupParent");
    group.spheres.clear();
    for (const SurfaceTools::PointGroup::Marker& marker : group.Markers) {
        Object& sphere = CreateMarkerSphere(parent, "Sphere", color);
        // Markers are in the mesh's own space, so the position takes the full transform and the
        // direction only the rotation.
        sphere.SetPosition(Owner().ToWorld(marker.Point.Position))
            .SetRotation(FromToRotation(AxisY, Normalized(Owner().Rotation() * marker.Point.LookDirection)))
            .SetLocalScale(sphereScale);
        auto& data = sphere.Add<SphereData>();
        data.groupParent = parent;
        data.surfacePointsGenerator = *this;
        data.positionIndex = static_cast<int>(marker.positionIndex);
        group.spheres.emplace_back(sphere);
    }
}

float SurfacePointsGenerator::CalculateAverageY(const std::vector<Vec3>& positions) {
    float sum = 0;
    for (Vec3 position : positions) sum += position.y;
    return positions.empty() ? 0 : sum / static_cast<float>(positions.size());
}

void SurfacePointsGenerator::DeleteSphere(const Object& sphere) {
    for (SurfaceTools::PointGroup& group : pointGroups) {
        const auto found = std::ranges::find(group.spheres, &sphere, [](const Ref<Object>& one) { return one.Get(); });
        // A sphere that is in no group is ignored, as happens while ResetData clears the scene.
        if (found != group.spheres.end()) return group.DeleteMarker(found - group.spheres.begin());
    }
}

void SurfacePointsGenerator::CreateThreadData() {
    int made = 0;
    for (Object& group : Owner().Children()) {
        // Parents that already have the component are skipped, so a second press adds nothing to
        // them and leaves their baked paths alone.
        if (!group.Get<PrinterThreadData>()) group.Add<PrinterThreadData>(), ++made;
    }
    Log::Info(
        "CreateThreadData: {} lines under {}, one for each GroupParent; select each and press LoadPath to bake it",
        made, Owner().Path());
}

void SurfacePointsGenerator::ResetData() {
    const int groups = Owner().ChildCount();
    // Cleared before the spheres go: each one calls DeleteSphere as it is destroyed, and with no
    // groups left that finds nothing to search or erase.
    pointGroups.clear();
    while (Owner().ChildCount() > 0) Owner().Child(Owner().ChildCount() - 1).DestroyAtOnce();
    Log::Info("ResetData: {} GroupParents taken away from {}", groups, Owner().Path());
}

void SphereData::OnDestroy() {
    if (surfacePointsGenerator) surfacePointsGenerator->DeleteSphere(Owner());
}

}  // namespace tolltown
