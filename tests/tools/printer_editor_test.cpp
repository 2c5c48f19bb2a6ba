// The printer editor: the threads file read into its scene and written back.

#include "levels/edit/printer_editor.h"

#include <fstream>

#include "engine/render/mesh_renderer.h"
#include "engine/storage/content.h"
#include "levels/edit/editor_window.h"
#include "levels/thread_checks.h"
#include "printer/tools/printer_thread_data.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

// Each test gets its own copy of the threads file in Folder, so Save can write without touching
// the content folder.
class PrinterEditorTest : public EngineTest {
protected:
    PrinterEditorTest() {
        // copy_file creates no missing folders, so the target folder has to exist before the copy.
        std::filesystem::create_directories(Folder.Path() / "printer");
        std::filesystem::copy_file(Content::Folder() / ThreadsFile, Folder.Path() / ThreadsFile);
        const EditorEntry& printer = *std::ranges::find(EditorKinds(), "printer", &EditorEntry::Kind);
        // The lambda captures the entry by value although printer is a reference, so it holds its
        // own copy whenever Launch runs it.
        Launch([this, printer](Object& root) { BuildEditorWindow(root, printer, {"1", Folder.Path()}); });
        Step();
    }

    // istreambuf_iterator reads the characters as they are, spaces and line ends included, so
    // comparing two results catches a change in layout too. A file that cannot be opened reads as
    // an empty string.
    static std::string Text(const std::filesystem::path& file) {
        std::ifstream stream(file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    EditorKind& Editor() const { return EditorWindow::Instance->Kind(); }
};

TEST_F(PrinterEditorTest, ALoadedModelIsSavedAsItWasAndAPieceWithoutLinesIsRefused) {
    EXPECT_EQ(Editor().Title(), "打印机 · 泡泡车");
    const std::string shipped = Text(Folder.Path() / ThreadsFile);
    Editor().Save();
    EXPECT_EQ(Text(Folder.Path() / ThreadsFile), shipped);

    Object& nose = *Scene::Root().Find("Scene/PrintArea/Pieces/Nose");
    // Every length is below Infinity, so this empties each line of the nose. Objects without
    // thread data are passed over.
    nose.Walk([](Object& object) {
        if (auto* line = object.Get<PrinterThreadData>()) line->DeleteSmallLength(Infinity);
    });
    Step();
    // The refusal has to come before the file is opened for writing, or the comparison below would
    // find it cut short.
    EXPECT_THROW(Editor().Save(), std::runtime_error);
    EXPECT_EQ(Text(Folder.Path() / ThreadsFile), shipped) << "nothing written";
}

TEST_F(PrinterEditorTest, TheSortHelperCopiesTheOrderOfTheObjectNamedInItsTransformArgument) {
    Object& wheel = *Scene::Root().Find("Scene/PrintArea/Pieces/FrontLeftWheel");
    Object& order = wheel.AddChild("Order");
    for (const char* name : {"Point_2", "Point_0", "Point_1"}) order.AddChild(name);
    // The new points are the only children this line may have, because the last check lists
    // exactly three names.
    Object& line = wheel.Child(0);
    for (const char* name : {"Point_0", "Point_1", "Point_2"}) line.AddChild(name);
    // The panels stay in a local for the whole test, since sort refers into this vector.
    const std::vector<ToolPanel> panels = Editor().Panels();
    const ToolPanel& sort = *std::ranges::find(panels, "DressSortHelper", &ToolPanel::Title);
    Component& tool = *sort.Find(line);
    // The path starts at PrintArea, below Scene, whereas the lookups from the root begin with
    // Scene.
    std::ranges::find(sort.Fields, "· transform", &ToolField::Label)
        ->Set(tool, std::string("PrintArea/Pieces/FrontLeftWheel/Order"));
    std::ranges::find(sort.Operations, "CopyOrderByChildNames", &ToolOperation::Title)->Run(tool);
    std::vector<std::string> names;
    for (const Object& point : line.Children()) names.push_back(point.Name);
    EXPECT_THAT(names, testing::ElementsAre("Point_2", "Point_0", "Point_1"));
}

TEST_F(PrinterEditorTest, ABakedRingJoinsItsPieceAsTheFileHoldsItAndIsDrawnAsThinAsTheOthers) {
    Object& floor = *Scene::Root().Find("Scene/PrintArea/Pieces/Floor");
    Object& surface = *floor.Find("SurfacePoints");
    const std::vector<ToolPanel> panels = Editor().Panels();
    // Runs a panel's operation on the component that the panel finds on the object, then calls
    // AfterEdit. Neither lookup is checked, so both titles must match exactly.
    const auto run = [&](const char* title, const char* operation, Object& object) {
        const ToolPanel& panel = *std::ranges::find(panels, title, &ToolPanel::Title);
        std::ranges::find(panel.Operations, operation, &ToolOperation::Title)->Run(*panel.Find(object));
        Editor().AfterEdit();
    };
    // The order matters: the points come first, the thread data is made next, and only then can
    // GroupParent be found under SurfacePoints. LoadPath at last moves that same object under
    // Floor and renames it.
    run("SurfacePointsGenerator", "CreatePoints", surface);
    run("SurfacePointsGenerator", "CreateThreadData", surface);
    Object& ring = *surface.Find("GroupParent");
    run("PrinterThreadData", "LoadPath", ring);
    Step();

    EXPECT_EQ(ring.Parent(), &floor);
    EXPECT_EQ(ring.Name, "Line_14");
    const std::vector<ThreadPiece> pieces = dynamic_cast<PrinterEditor&>(Editor()).Pieces();
    // Counted from Line_0, Line_14 is the fifteenth name, which agrees with the 15 lines of the
    // piece.
    EXPECT_EQ(std::ranges::find(pieces, "Floor", &ThreadPiece::Name)->Lines.size(), 15u);
    const Bounds drawn = ring.Get<MeshRenderer>()->WorldBounds();
    const Bounds shipped = floor.Child(0).Get<MeshRenderer>()->WorldBounds();
    // The ring's strip stands on edge round the car, a shipped floor line's lies flat: each is a strip's width thick.
    EXPECT_LT(drawn.Size().y, 1.0f);
    EXPECT_LT(shipped.Size().y, 1.0f);
}

TEST(ThreadChecksTest, ALineOffTheCarIsRefusedAndAJumpAcrossItIsWarnedOf) {
    const auto piece = [](std::vector<Vec3> points) {
        ThreadPathData line;
        for (Vec3 point : points) line.push_back({point});
        return std::vector<ThreadPiece>{{"Floor", {line, line}}};
    };
    std::vector<Vec3> row;  // Across the nose, then straight to the tail's other side and across it.
    // Steps of 0.5 from -8 to 8 give 33 points, numbered 0 to 32. The jump from point 32 at (8, 5,
    // 17) to (-8, 5, -17) is the root of 16² + 34² = 1412, about 37.6.
    for (float x = -8; x <= 8; x += 0.5f) row.push_back({x, 5, 17});
    for (float x = -8; x <= 8; x += 0.5f) row.push_back({x, 5, -17});
    EXPECT_THAT(CheckThreadLines(piece(row)),
                testing::ElementsAre(testing::HasSubstr("Floor line 0: a jump of 37.6 through the car from point 32"),
                                     testing::HasSubstr("Floor line 1: a jump")));
    std::vector<Vec3> round = row;  // Back the other way: round the car, along its sides.
    // Reversing from point 33 makes the second row start at x = 8. The long step now runs 34 along
    // the side instead of across the car, and draws no warning although it is nearly as long.
    std::reverse(round.begin() + 33, round.end());
    for (Vec3& point : round) point.x = std::clamp(point.x, -8.0f, 8.0f);
    EXPECT_THAT(CheckThreadLines(piece(round)), testing::IsEmpty());
    std::vector<Vec3> zigzag;  // Every step through the car, corner to corner, so no step stands out from the others.
    // Each step measures the root of 15.5² + 36² = 1536.25, about 39.2. A check that only compared
    // a step with the rest of its line would let this pass. One warning per line is expected, at
    // its first jump.
    for (int i = 0; i < 44; ++i) zigzag.push_back(i % 2 ? Vec3{-7.75f, 2.24f, 17.2f} : Vec3{7.75f, 2.24f, -18.8f});
    EXPECT_THAT(CheckThreadLines(piece(zigzag)),
                testing::ElementsAre(testing::HasSubstr("Floor line 0: a jump of 39.2 through the car from point 0"),
                                     testing::HasSubstr("Floor line 1: a jump")));
    EXPECT_THAT(CheckThreadLines(ReadThreadPieces(Content::Load(ThreadsFile))), testing::IsEmpty())
        << "the shipped lines";

    EXPECT_THAT(
        [&] {
            // A point this far out, at x = 104, throws instead of adding a warning, and the
            // message names the line, the point's index and its place.
            CheckThreadLines(piece({{1, 5, 3}, {104, 2.4f, -11}}));
        },
        testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Floor line 0: point 1 at (104, 2.4, -11)")));
}

TEST_F(PrinterEditorTest, AnUnknownModelIsRefusedWithTheModelsToChooseFrom) {
    const EditorEntry& printer = *std::ranges::find(EditorKinds(), "printer", &EditorEntry::Kind);
    // One number without a model, one negative number and one text that is no number must all end
    // in the same kind of refusal.
    for (const char* asset : {"99", "-1", "卡车"}) {
        try {
            printer.Make({asset, Folder.Path()});
            // Reached only when Make returns, which means that the model was accepted.
            ADD_FAILURE() << asset;
        } catch (const std::runtime_error& refusal) {
            EXPECT_THAT(refusal.what(), testing::HasSubstr("0 出租车")) << asset;
        }
    }
}

}  // namespace
}  // namespace tolltown
