/*
 * Turns hits on a model's surface into rows of marker spheres, and those rows into thread lines.
 * DetectXAxis or DetectYAxis steps across the tool and leaves each row to SendRays, which casts,
 * thins the hits and builds a row object under the tool. AddSortScript and AddThreadScript then
 * work on the tool's children, not on the stored lists. Rows are to be closed first: baking moves
 * them out of the tool, where AddSortScript no longer finds them.
 */
#include "printer/tools/detect_points.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "printer/tools/dress_sort_helper.h"
#include "printer/tools/path_tools.h"
#include "printer/tools/printer_thread_data.h"

namespace tolltown {

Object& CreateMarkerSphere(Object& parent, const std::string& name, Color color) {
    static const MeshRef sphere = MeshBuilder().Sphere({}, 0.5f, Colors::White, 12).Build();
    Object& marker = parent.AddChild(name);
    marker.Add<MeshRenderer>(sphere, Material{.Paint = color, .CastsShadow = false});
    return marker;
}

void DetectPoints::DetectXAxis() {
    // The list starts afresh, but row objects of an earlier run stay under the tool and would be
    // closed and baked along with the new ones.
    lineList.clear();
    // The increment must be above zero, or the loop never ends. The default 0.015 tries 134 rows
    // over the 2 units.
    for (float y = -RowReach; y < RowReach; y += lineHeightIncrement) {
        if (std::vector<Vec3> row = SendRayForX(y); !row.empty()) lineList.push_back(std::move(row));
    }
    Log::Info("DetectXAxis: {} rows of marker spheres, each a ChildX under {}", lineList.size(), Owner().Path());
}

void DetectPoints::DetectYAxis() {
    lineList.clear();
    for (float x = -RowReach; x < RowReach; x += lineHeightIncrement) {
        if (std::vector<Vec3> row = SendRayForY(x); !row.empty()) lineList.push_back(std::move(row));
    }
    Log::Info("DetectYAxis: {} rows of marker spheres, each a ChildY under {}", lineList.size(), Owner().Path());
}

std::vector<Vec3> DetectPoints::SendRayForX(float rowOffset, bool /*unused*/) {
    const Vec3 origin = Owner().Position();
    // Half a row before the tool: 400 rays at 400 per unit start 0.5 to its left and go on in
    // steps of 0.0025.
    return SendRays({origin.x - static_cast<float>(count) * 0.5f / density, origin.y + rowOffset, origin.z},
                    AxisX / density, "ChildX");
}

std::vector<Vec3> DetectPoints::SendRayForY(float columnOffset) {
    const Vec3 origin = Owner().Position();
    return SendRays({origin.x + columnOffset, origin.y - static_cast<float>(count) * 0.5f / density, origin.z},
                    AxisY / density, "ChildY");
}

std::vector<Vec3> DetectPoints::SendRays(Vec3 start, Vec3 step, const char* rowName) {
    points.clear();
    normalPoints.clear();
    endPoints.clear();
    normalEndPoints.clear();
    const Vec3 forward = Owner().Forward();
    const auto cast = [&](Vec3 from, Vec3 direction, bool back) {
        for (int k = 0; k < count; ++k) {
            const int i = back ? count - 1 - k : k;
            // A miss leaves no gap in the lists, so the hits on either side of a hole become
            // neighbours.
            if (auto hit = Physics::Raycast({from + step * static_cast<float>(i), direction}, Infinity, _layer)) {
                points.push_back(hit->Point);
                normalPoints.push_back(hit->Normal);
            }
        }
    };
    cast(start, forward, false);
    // The far side's hits come back the other way, so that a row runs round the model, across one side and back across
    // the other, and closes where it began: taken in the same order, the row would cross the model twice.
    if (_getReverse) cast({start.x, start.y, -start.z}, -forward, true);
    endPoints = DecreaseDensity(points, vectorFactor);
    // Both lists grew together and are thinned by the same factor, so one index still gives a hit
    // and its own normal.
    normalEndPoints = DecreaseDensity(normalPoints, vectorFactor);
    if (endPoints.empty()) return endPoints;
    Object& row = Owner().AddChild(rowName);
    for (std::size_t k = 0; k < endPoints.size(); ++k) CreateSphere(sphereScale, endPoints[k], normalEndPoints[k], row);
    return endPoints;
}

std::vector<Vec3> DetectPoints::DecreaseDensity(const std::vector<Vec3>& list, int factor) {
    if (list.empty() || factor <= 0) return list;
    std::vector<Vec3> kept{list.front()};
    // The last element is left to the line after the loop: with factor 10, 25 hits keep 0, 10, 20
    // and 24, and 21 hits keep 0, 10 and 20, with none twice.
    for (std::size_t i = factor; i + 1 < list.size(); i += factor) kept.push_back(list[i]);
    kept.push_back(list.back());
    return kept;
}

void DetectPoints::CreateSphere(float scale, Vec3 position, Vec3 /*normal*/, Object& parent) {
    Object& sphere = CreateMarkerSphere(parent, "Sphere");
    sphere.SetPosition(position).SetLocalScale(sphere.LocalScale() * scale);
    // A sphere right at the model's position has no direction to face, and keeps its rotation.
    if (_printedObject && position != _printedObject->Position()) {
        sphere.SetRotation(LookRotation(position - _printedObject->Position()));
    }
    sphereList.emplace_back(sphere);
}

void DetectPoints::DestroySpheres() {
    for (auto sphere = sphereList.rbegin(); sphere != sphereList.rend(); ++sphere) {
        if (*sphere) (*sphere)->DestroyAtOnce();
    }
    sphereList.clear();
}

void DetectPoints::AddSortScript() {
    int rows = 0;
    for (Object& row : Owner().Children()) {
        auto& sort = row.Add<DressSortHelper>();
        sort.isInLoop = true;
        // No sorting comes first, as the hits already run in order round the model. A row that is
        // closed already stays as it is.
        sort.CreateLoop();
        sort.Destroy();
        ++rows;
    }
    Log::Info("AddSortScript: {} rows under {} closed into loops", rows, Owner().Path());
}

void DetectPoints::AddThreadScript() {
    Object* piece = Owner().Parent();
    if (!piece) return;
    // The baked rows join the piece's lines, named as the file will number them, so that the tree shows what it holds.
    int lines = 0;
    piece->Walk([&](Object& object) {
        const auto* line = object.Get<PrinterThreadData>();
        lines += line && line->path.size() >= 2;
    });
    const int first = lines;
    std::size_t least = SIZE_MAX, most = 0;
    // Gathered first, because SetParent below takes rows out of the child list while they are
    // being worked through.
    std::vector<Object*> rows;
    for (Object& row : Owner().Children()) rows.push_back(&row);
    for (Object* row : rows) {
        auto& line = row->Add<PrinterThreadData>();
        line.color = _baseColor;
        line.shadowColor = _shadowColor;
        line.LoadPath();
        line.ChangeLastElement();
        line.DeleteDuplication();
        line.AddBonePositionVector();
        line.AddMusclePositionVector();
        // A row too short for a line stays under the tool and uses up no number, in keeping with
        // the count above.
        if (line.path.size() < 2) continue;
        least = std::min(least, line.path.size());
        most = std::max(most, line.path.size());
        row->Name = fmt::format("Line_{}", lines++);
        row->SetParent(*piece);
    }
    // Returning here also keeps `least` from being reported while it still holds SIZE_MAX.
    if (lines == first) return Log::Info("AddThreadScript: no rows under {} to bake", Owner().Path());
    Log::Info("AddThreadScript: {} rows baked into {} as Line_{} to Line_{}, of {} points", lines - first,
              piece->Path(), first, lines - 1, PathTools::CountRange(least, most));
}

}  // namespace tolltown
