// What the inspector shows of the printer's authoring tools.

#include "levels/edit/parking_editor.h"  // The transform panel, which every editor shares.
#include "levels/edit/printer_editor.h"
#include "levels/edit/selection.h"
#include "printer/tools/detect_points.h"
#include "printer/tools/dress_sort_helper.h"
#include "printer/tools/printer_thread_data.h"
#include "printer/tools/spline_path_creator.h"
#include "printer/tools/surface_points_generator.h"

namespace tolltown {
namespace {

/// The value that the operations with an argument take: a name, a shift, a threshold, an index or a count.
struct Arguments {
    // ReNameAllChild and RemoveLastObjectif both read this one value, so a name typed for the
    // first is still there when the second runs.
    std::string Name = "Point_";
    std::string Transform;  ///< The path of an object in the scene, such as "PrintArea/Pieces/Nose/Line_0".
    // Feeds AddVector and DeleteVector alike, so pressing one and then the other hands both the
    // same vector without typing it again.
    Vec3 Shift;
    float Threshold = 1;
    int Index = 0;
    // IncreasePointDensity and DecreasePointDensity share this number, and each gives it to both
    // guides.
    int Count = 1;
};

// One instance serves all the panels: it is made on the first call and lives until the program
// ends. The values therefore belong to the inspector and not to the inspected object, and stay as
// typed when another line or tool is selected. The reference lets the setters write into it.
Arguments& Given() {
    static Arguments arguments;
    return arguments;
}

// Adds the input rows for the arguments that a panel's operations read from Given(). The flags are
// positional (name, shift, threshold, index, count), so a call must keep that order: false, true,
// true, true, false shows the vector, threshold and index rows. The getters and setters ignore the
// tool they are handed, which is there only to fit the panel's signature. The rows land where the
// call stands, between the tool's own fields and its operations.
template <class T>
void ArgumentFields(PanelOf<T>& panel, bool name, bool shift, bool threshold, bool index, bool count) {
    if (name) {
        // The panel's type depends on T, so the word "template" is needed: without it the compiler
        // would read the "<" after Value as a comparison.
        panel.template Value<std::string>(
            "· name", [](T&) { return Given().Name; }, [](T&, std::string value) { Given().Name = value; });
    }
    if (shift) {
        panel.template Value<Vec3>(
            "· vector", [](T&) { return Given().Shift; }, [](T&, Vec3 value) { Given().Shift = value; });
    }
    if (threshold) {
        panel.template Value<float>(
            "· threshold", [](T&) { return Given().Threshold; }, [](T&, float value) { Given().Threshold = value; });
    }
    if (index) {
        panel.template Value<int>(
            "· index", [](T&) { return Given().Index; }, [](T&, int value) { Given().Index = value; });
    }
    if (count) {
        panel.template Value<int>(
            "· count", [](T&) { return Given().Count; }, [](T&, int value) { Given().Count = value; });
    }
}

ToolPanel SortPanel() {
    PanelOf<DressSortHelper> panel("DressSortHelper");
    panel.Field("isDebug", &DressSortHelper::isDebug)
        .Field("tryNew", &DressSortHelper::tryNew)
        .Field("isInLoop", &DressSortHelper::isInLoop)
        .Field("autoLoadStartPoint", &DressSortHelper::autoLoadStartPoint)
        .Field("firstObjectName", &DressSortHelper::firstObjectName)
        .Field("startPoint", &DressSortHelper::startPoint)
        .Field("mesh", &DressSortHelper::mesh)
        .AfterSet(&DressSortHelper::OnValidate);
    // Only the name row.
    ArgumentFields(panel, true, false, false, false, false);
    // The path is kept as text and looked up only when CopyOrderByChildNames runs, so the object
    // may be created or renamed after the path was typed. It has its own row here because no other
    // panel takes a path.
    panel.Value<std::string>(
        "· transform", [](DressSortHelper&) { return Given().Transform; },
        [](DressSortHelper&, std::string path) { Given().Transform = path; });
    // Operations without an argument are bound as plain member pointers. Those with one are
    // wrapped in a lambda that reads Given() when it runs; reading it here instead would freeze
    // the value from the time the panel was built.
    panel.Operation("CreatePointsFromMeshData", &DressSortHelper::CreatePointsFromMeshData)
        .Operation("SortChild", &DressSortHelper::SortChild)
        .Operation("CreateLoop", &DressSortHelper::CreateLoop)
        .Operation("ReNameAllChild", [](DressSortHelper& tool) { tool.ReNameAllChild(Given().Name); })
        .Operation("ReNameAllChildWithSelfName", &DressSortHelper::ReNameAllChildWithSelfName)
        .Operation("RemoveLastObjectif", [](DressSortHelper& tool) { tool.RemoveLastObjectif(Given().Name); })
        .Operation("RemoveRendererComponents", &DressSortHelper::RemoveRendererComponents)
        .Operation("ReverseChildOrder", &DressSortHelper::ReverseChildOrder)
        .Operation("CopyRotation", &DressSortHelper::CopyRotation)
        .Operation("AddMeshNormal", &DressSortHelper::AddMeshNormal)
        .Operation("CopyOrderByChildNames",
                   [](DressSortHelper& tool) {
                       // The search starts at the scene that the selection works on. A scene that
                       // is not set and a path that matches nothing both leave the order null and
                       // end in the same warning, before the tool has changed anything.
                       const Object* scene = Selection::Instance->Scene.Get();
                       const Object* order = scene ? scene->Find(Given().Transform) : nullptr;
                       if (!order) return Log::Warning("· transform: no object \"{}\" in the scene", Given().Transform);
                       tool.CopyOrderByChildNames(*order);
                   })
        .Operation("SwapFirstTwoChild", &DressSortHelper::SwapFirstTwoChild);
    // PanelOf knows the tool's type while the rows are added; returning it as a ToolPanel drops
    // that type, which lets panels of unlike tools stand in one vector.
    return panel;
}

// The "path" and "length" rows have a getter and no setter, so they only report. Both are worked
// out from the line's current points at each read, so an operation that adds or removes points
// shows in them without further upkeep.
ToolPanel LinePanel() {
    PanelOf<PrinterThreadData> panel("PrinterThreadData");
    panel.Field("color", &PrinterThreadData::color)
        .Field("shadowColor", &PrinterThreadData::shadowColor)
        .Value<int>("path", [](PrinterThreadData& line) { return static_cast<int>(line.path.size()); })
        .Value<float>("length", [](PrinterThreadData& line) { return CalculateTotalLength(line.path); });
    // The vector goes to AddVector and DeleteVector, the threshold to DeleteSmallLength and the
    // index to DeletePoint.
    ArgumentFields(panel, false, true, true, true, false);
    panel.Operation("LoadPath", &PrinterThreadData::LoadPath)
        .Operation("DebugPath", &PrinterThreadData::DebugPath)
        .Operation("ChangeLastElement", &PrinterThreadData::ChangeLastElement)
        .Operation("DeleteDuplication", &PrinterThreadData::DeleteDuplication)
        .Operation("AddBonePositionVector", &PrinterThreadData::AddBonePositionVector)
        .Operation("DeleteBonePositionVector", &PrinterThreadData::DeleteBonePositionVector)
        .Operation("AddMusclePositionVector", &PrinterThreadData::AddMusclePositionVector)
        .Operation("DeleteMusclePositionVector", &PrinterThreadData::DeleteMusclePositionVector)
        .Operation("LogLength", [](PrinterThreadData& line) { line.LogLength(); })
        .Operation("AddVector", [](PrinterThreadData& line) { line.AddVector(Given().Shift); })
        .Operation("DeleteVector", [](PrinterThreadData& line) { line.DeleteVector(Given().Shift); })
        .Operation("DeleteSmallLength", [](PrinterThreadData& line) { line.DeleteSmallLength(Given().Threshold); })
        .Operation("DeletePoint", [](PrinterThreadData& line) { line.DeletePoint(Given().Index); })
        .Operation("ChangeZeroAndOne", &PrinterThreadData::ChangeZeroAndOne);
    return panel;
}

// No argument rows here: these operations take nothing from Given() and work from the tool's own
// fields. The two lists appear as their sizes only.
ToolPanel RaysPanel() {
    PanelOf<DetectPoints> panel("DetectPoints");
    panel.Field("_baseColor", &DetectPoints::_baseColor)
        .Field("_shadowColor", &DetectPoints::_shadowColor)
        .Field("_printedObject", &DetectPoints::_printedObject)
        .Field("count", &DetectPoints::count)
        .Field("density", &DetectPoints::density)
        .Field("vectorFactor", &DetectPoints::vectorFactor)
        .Field("sphereScale", &DetectPoints::sphereScale)
        .Field("lineHeightIncrement", &DetectPoints::lineHeightIncrement)
        .Field("_getReverse", &DetectPoints::_getReverse)
        .Value<int>("lineList", [](DetectPoints& tool) { return static_cast<int>(tool.lineList.size()); })
        .Value<int>("sphereList", [](DetectPoints& tool) { return static_cast<int>(tool.sphereList.size()); })
        .Operation("DetectXAxis", &DetectPoints::DetectXAxis)
        .Operation("DetectYAxis", &DetectPoints::DetectYAxis)
        .Operation("DestroySpheres", &DetectPoints::DestroySpheres)
        .Operation("AddSortScript", &DetectPoints::AddSortScript)
        .Operation("AddThreadScript", &DetectPoints::AddThreadScript);
    return panel;
}

// "pointGroups" counts the groups, not the points in them: three groups of ten points show as 3.
ToolPanel SurfacePanel() {
    PanelOf<SurfacePointsGenerator> panel("SurfacePointsGenerator");
    panel.Field("reduceThreshold", &SurfacePointsGenerator::reduceThreshold)
        .Field("sliceHeight", &SurfacePointsGenerator::sliceHeight)
        .Field("sphereScale", &SurfacePointsGenerator::sphereScale)
        .Value<int>("pointGroups",
                    [](SurfacePointsGenerator& tool) { return static_cast<int>(tool.pointGroups.size()); })
        .Operation("CreatePoints", &SurfacePointsGenerator::CreatePoints)
        .Operation("CreateThreadData", &SurfacePointsGenerator::CreateThreadData)
        .Operation("ResetData", &SurfacePointsGenerator::ResetData);
    return panel;
}

ToolPanel SplinesPanel() {
    PanelOf<SplinePathCreator> panel("SplinePathCreator");
    panel.Field("_left", &SplinePathCreator::_left).Field("_right", &SplinePathCreator::_right);
    ArgumentFields(panel, false, false, false, false, true);
    // Turns a change of one spline into an operation on the tool that applies it to both guides.
    // The inner lambda outlives this function, so it captures the name and the function pointer by
    // value; the name must be a string literal or otherwise live as long as the panel.
    const auto both = [](const char* name, void (*change)(Spline&, int)) {
        return [name, change](SplinePathCreator& tool) {
            std::vector<std::string> counts;
            // Left before right, which is also their order in the message. A guide that is not set
            // is skipped, and the other is still changed.
            for (Spline* guide : {tool._left.Get(), tool._right.Get()}) {
                if (!guide) continue;
                change(*guide, Given().Count);
                // Counted after the change, so the message shows the result: guides named L and R
                // with 8 points each give "L 8 points and R 8 points".
                counts.push_back(fmt::format("{} {} points", guide->Owner().Name, guide->PointCount()));
            }
            Log::Info("{}: the guides of {} have {}; CreateSplineObject strings a line between each two", name,
                      tool.Owner().Path(), fmt::join(counts, " and "));
        };
    };
    panel.Operation("CreateSplineObject", &SplinePathCreator::CreateSplineObject)
        .Operation("IncreasePointDensity", both("IncreasePointDensity", &SplinePathCreator::IncreasePointDensity))
        .Operation("DecreasePointDensity", both("DecreasePointDensity", &SplinePathCreator::DecreasePointDensity))
        .Operation("LogSplinePointCount", [](SplinePathCreator& tool) {
            if (tool._left) SplinePathCreator::LogSplinePointCount(*tool._left);
        });
    return panel;
}

}  // namespace

// The order here is the order in the inspector. Each call builds the panels anew, yet typed
// arguments survive, since they live in Given() and not in a panel.
std::vector<ToolPanel> PrinterPanels() {
    // A line is baked far more often than it is read again, so its own panel comes first.
    return {LinePanel(), SortPanel(), RaysPanel(), SurfacePanel(), SplinesPanel(), TransformPanel()};
}

std::vector<ToolPanel> PrinterEditor::Panels() {
    return PrinterPanels();
}

}  // namespace tolltown
