// The printer's authoring tools as they work on the objects of a scene.

#include "engine/physics/collider.h"
#include "engine/render/mesh_builder.h"
#include "engine/spline/spline.h"
#include "printer/tools/detect_points.h"
#include "printer/tools/dress_sort_helper.h"
#include "printer/tools/printer_thread_data.h"
#include "printer/tools/spline_path_creator.h"
#include "printer/tools/surface_points_generator.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using PrinterSceneTools = EngineTest;

// Children are named by their index in the list, not by their place: {0, 3, 1, 2} puts p1 at x 3.
// A reordering therefore shows both in Names and in Xs.
Object& LineWithChildrenAt(Object& root, const std::vector<float>& xs) {
    Object& line = root.AddChild("Line");
    for (std::size_t i = 0; i < xs.size(); ++i) line.AddChild(fmt::format("p{}", i), AxisX * xs[i]);
    return line;
}

std::vector<std::string> Names(const Object& parent) {
    std::vector<std::string> names;
    for (const Object& child : parent.Children()) names.push_back(child.Name);
    return names;
}

std::vector<float> Xs(const Object& parent) {
    std::vector<float> xs;
    for (const Object& child : parent.Children()) xs.push_back(child.Position().x);
    return xs;
}

/// Pieces of a flat strip along x, one quad of two triangles for each unit from each start, in a shuffled order.
MeshRef Strip(const std::vector<float>& starts) {
    MeshBuilder strip;
    for (float x : starts) strip.Quad({x, 0, 0}, {x, 0, 1}, {x + 1, 0, 1}, {x + 1, 0, 0}, Colors::White);
    return strip.Build();
}

TEST_F(PrinterSceneTools, TheSortHelperOrdersNamesAndClosesALine) {
    Object& root = Spawn([](Object&) {});
    Object& line = LineWithChildrenAt(root, {0, 3, 1, 2});
    auto& sort = line.Add<DressSortHelper>();
    sort.SortChild();
    // Starting from x 0, the nearest remaining child comes next, giving 1, 2 and 3. The children
    // are then renamed by their new order, so the p names are gone.
    EXPECT_THAT(Xs(line), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Names(line), ElementsAre("Point_0", "Point_1", "Point_2", "Point_3"));

    sort.CreateLoop();
    // Closing appends a fifth child in the place of the first, rather than moving one.
    EXPECT_THAT(Xs(line), ElementsAre(0, 1, 2, 3, 0));
    sort.CreateLoop();  // Closed already.
    EXPECT_EQ(line.ChildCount(), 5);

    // The name is one that the first sort gave, and belongs to the child at x 3. Without that sort
    // the line would still hold p0 to p3, and no child would match.
    sort.firstObjectName = "Point_3";  // A start by name, and the farthest-neighbour rule.
    sort.SortChild();
    EXPECT_EQ(line.Child(0).Position().x, 3);

    sort.autoLoadStartPoint = false;  // And without any start: nothing.
    sort.SortChild();
    EXPECT_EQ(line.Child(0).Position().x, 3);
}

TEST_F(PrinterSceneTools, TheSortHelpersSmallOperationsRearrangeTheChildren) {
    struct Case {
        const char* name;
        // The root is passed too, for the case that needs a second object beside the line.
        std::function<void(DressSortHelper&, Object& root)> operation;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases{
        {"reverse", [](DressSortHelper& sort, Object&) { sort.ReverseChildOrder(); }, {"p2", "p1", "p0"}},
        {"swap", [](DressSortHelper& sort, Object&) { sort.SwapFirstTwoChild(); }, {"p1", "p0", "p2"}},
        {"rename", [](DressSortHelper& sort, Object&) { sort.ReNameAllChild("T"); }, {"T0", "T1", "T2"}},
        {"self name",
         [](DressSortHelper& sort, Object&) { sort.ReNameAllChildWithSelfName(); },
         {"Line_0", "Line_1", "Line_2"}},
        {"remove last of that name",
         [](DressSortHelper& sort, Object&) { sort.RemoveLastObjectif("p2"); },
         {"p0", "p1"}},
        {"keep last of another name",
         [](DressSortHelper& sort, Object&) { sort.RemoveLastObjectif("p0"); },
         {"p0", "p1", "p2"}},
        {"order of another",
         [](DressSortHelper& sort, Object& root) {
             // The model order hangs under the root, not under the line, so it does not count
             // among the children that the test reads back. It is matched by name alone, as its
             // children are given no positions.
             Object& order = root.AddChild("Order");
             for (const char* name : {"p2", "p0", "p1"}) order.AddChild(name);
             sort.CopyOrderByChildNames(order);
         },
         {"p2", "p0", "p1"}},
    };
    // Each case gets a fresh root and the line p0, p1, p2, so no case sees the order or names left
    // by the one before.
    for (const Case& test : cases) {
        Object& root = Spawn([](Object&) {});
        Object& line = LineWithChildrenAt(root, {0, 1, 2});
        test.operation(line.Add<DressSortHelper>(), root);
        EXPECT_THAT(Names(line), ElementsAreArray(test.names)) << test.name;
    }
    EXPECT_THAT(LogText(), testing::HasSubstr("Reverse child..."));
}

TEST_F(PrinterSceneTools, TheMeshReaderPlacesPointsAlongAStripsMiddle) {
    for (const bool triangles : {true, false}) {
        Object& root = Spawn([](Object&) {});
        // The line stands at x 10 while its mesh starts at x 0, so the expected values show that
        // points are moved from mesh space to the object's place: a quad from 0 to 1 has its
        // middle at 10.5.
        Object& line = root.AddChild("Line", {10, 0, 0});
        line.Add<MeshRenderer>(Strip({0, 4, 2}));
        // A child from before must be gone afterwards: Xs compares the complete list, so a
        // leftover would add a value to it.
        line.AddChild("Stale");
        auto& sort = line.Add<DressSortHelper>();
        sort.tryNew = triangles;
        sort.CreatePointsFromMeshData();
        // By triangles a point for each quad; by corners one for each four corners, then one between each two.
        const std::vector<float> expected =
            triangles ? std::vector<float>{10.5f, 12.5f, 14.5f} : std::vector<float>{10.5f, 11.5f, 12.5f, 13.5f, 14.5f};
        EXPECT_THAT(Xs(line), testing::Pointwise(testing::FloatNear(1e-4f), expected)) << triangles;
        EXPECT_EQ(line.Child(1).Name, "Point_1");
        EXPECT_EQ(root.Find("TriangleCenter"), nullptr) << "made only while reading";
    }
}

TEST_F(PrinterSceneTools, BakingAPathTakesTheChildrenAndTheEditsChangeIt) {
    Object& root = Spawn([](Object&) {});
    // The doubled 1 gives DeleteDuplication something to remove. It is also why the path has five
    // points at first and four later.
    Object& line = LineWithChildrenAt(root, {0, 1, 1, 2, 3});
    auto& data = line.Add<PrinterThreadData>();
    data.LoadPath();
    EXPECT_EQ(data.path.size(), 5);
    EXPECT_EQ(line.ChildCount(), 0);
    EXPECT_EQ(data.path[0].LookDirection, AxisY);

    // Traced by x: 0, 1, 1, 2, 3 loses its double and becomes 0, 1, 2, 3; the swap makes it 1, 0,
    // 2, 3; the two bone steps cancel out; adding 1 gives 2, 1, 3, 4. The checks allow a small
    // error, since adding and subtracting floats may not return exactly to the start.
    data.DeleteDuplication();
    data.ChangeZeroAndOne();
    data.AddBonePositionVector();
    data.DeleteBonePositionVector();
    data.AddVector({1, 0, 0});
    ASSERT_EQ(data.path.size(), 4);
    EXPECT_NEAR(data.path[0].Position.x, 2, 1e-4f);
    EXPECT_NEAR(data.path[1].Position.x, 1, 1e-4f);

    // Both indices lie just outside the valid range of 0 to 3, one on each side. They leave the
    // path as it is and write to the log instead of throwing.
    data.DeletePoint(-1);
    data.DeletePoint(4);
    EXPECT_EQ(data.path.size(), 4);
    EXPECT_THAT(LogText(), testing::HasSubstr("Index out of range!"));

    data.DebugPath();
    EXPECT_THAT(Names(line), ElementsAre("Point_0", "Point_1", "Point_2", "Point_3"));

    // The reference tells whether the object still exists. A limit of 1 spares this path, and a
    // limit of 100 destroys the object that holds it, so line and data must not be used after the
    // second call. A step follows each call, so that a destruction put off until the frame runs
    // would also be seen.
    const Ref<Object> kept = line;
    data.DeleteSmallLength(1);
    Step();
    EXPECT_TRUE(kept);
    data.DeleteSmallLength(100);
    Step();
    EXPECT_FALSE(kept);
}

TEST_F(PrinterSceneTools, RowsOfRaysBecomeMarkerSpheresAndThenLines) {
    Object& root = Spawn([](Object& made) {
        made.AddChild("Wall").Add<BoxCollider>().Size = {10, 0.5f, 1};
        made.AddChild("Tool", {0, 0, -5});
    });
    Step();
    auto& tool = root.Find("Tool")->Add<DetectPoints>();
    const std::vector<Vec3> row = tool.SendRayForX(0);
    // 400 rays from −0.5 up to just under 0.5, from both sides; every tenth kept, and the last.
    ASSERT_EQ(tool.points.size(), 800);
    // The step is 1/400, so the last ray of a side is at −0.5 + 399 × 0.0025 = 0.4975. The wall is
    // 1 deep around z 0, so the near side is hit at z −0.5 and the far side, whose points come
    // second, at 0.5.
    EXPECT_FLOAT_EQ(tool.points.front().x, -0.5f);
    EXPECT_FLOAT_EQ(tool.points[399].x, 0.4975f);
    EXPECT_FLOAT_EQ(tool.points.front().z, -0.5f);
    EXPECT_FLOAT_EQ(tool.points.back().z, 0.5f);
    // Of 800 points, indices 0, 10, ... 790 make 80, and index 799 is added as the end, which
    // makes 81.
    EXPECT_EQ(row.size(), 81);
    EXPECT_EQ(root.Find("Tool/ChildX")->ChildCount(), 81);

    // The wall is 0.5 high around y 0 and reaches up to 0.25, so a row at height 2 passes over it.
    EXPECT_TRUE(tool.SendRayForX(2).empty()) << "a row that misses makes nothing";
    tool.count = 1;  // A single hit is a row of two points in one place.
    tool._getReverse = false;
    EXPECT_EQ(tool.SendRayForX(0).size(), 2);
    // Child 0 is still the first row. That the new row is child 1 also shows that the row that
    // missed left no empty object behind.
    EXPECT_EQ(root.Find("Tool")->Child(1).ChildCount(), 2);
    // The extra row goes at once, not at the next step, because the count is checked a few lines
    // below without a step between. The scripts that follow then have just the 81-point row to
    // work on.
    root.Find("Tool")->Child(1).DestroyAtOnce();
    tool.count = 400;
    tool._getReverse = true;
    EXPECT_EQ(root.Find("Tool")->ChildCount(), 1);

    // The sort comes before the bake, which consumes the markers. It closes the row with a copy of
    // its first point, hence 81 + 1 = 82 points in the baked path.
    tool.AddSortScript();
    tool.AddThreadScript();
    EXPECT_EQ(root.Find("Tool")->ChildCount(), 0) << "the baked row joins the tool's piece";
    ASSERT_NE(root.Find("Line_0"), nullptr);
    const auto* line = root.Find("Line_0")->Get<PrinterThreadData>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->path.size(), 82) << "closed into a loop";
    EXPECT_EQ(line->color, tool._baseColor);
    // Baking shifts the points by the sum of both vectors, so the expected x is the first hit at
    // −0.5 plus that shift.
    const Vec3 area = PrinterThreadData::BONE_AREA_ADDITION_VECTOR + PrinterThreadData::MUSCLE_ADDITION_VECTOR;
    EXPECT_NEAR(line->path.front().Position.x, -0.5f + area.x, 1e-3f);

    tool.SendRayForX(0);
    tool.DestroySpheres();
    EXPECT_TRUE(tool.sphereList.empty());
    // The tool was empty after the bake, so the new row is child 0. Its spheres go, while the row
    // object itself stays.
    EXPECT_EQ(root.Find("Tool")->Child(0).ChildCount(), 0);
}

TEST_F(PrinterSceneTools, SurfacePointsComeInSlicesAndDeletingASphereDeletesItsPoint) {
    Mesh mesh;
    // Two vertices share one place and count as one point. The heights 0, 0.05 and 0.1 fall into
    // the first slice and 0.15 into the second, hence two groups, the first with three points.
    for (Vec3 place : {Vec3{0, 0, 0}, {0, 0, 0}, {1, 0.05f, 0}, {2, 0.1f, 0}, {3, 0.15f, 0}}) {
        mesh.Vertices.push_back({place, AxisY, {}});
    }
    Object& root = Spawn([&](Object& made) { made.Add<MeshRenderer>(std::make_shared<const Mesh>(mesh)); });
    auto& generator = root.Add<SurfacePointsGenerator>();
    generator.CreatePoints();
    ASSERT_EQ(generator.pointGroups.size(), 2);
    EXPECT_EQ(generator.pointGroups[0].Points.size(), 3);
    EXPECT_EQ(root.ChildCount(), 2);
    EXPECT_THAT(Names(root), ElementsAre("GroupParent", "GroupParent"));
    // The third marker belongs to the vertex at height 0.1 but stands at (0 + 0.05 + 0.1) ÷ 3 =
    // 0.05.
    EXPECT_FLOAT_EQ(root.Child(0).Child(2).Position().y, 0.05f) << "at the slice's average height";

    // Destroying the marker of the point at x 1 reaches the group's data by the end of the step.
    // The point at x 2 then moves down to index 1.
    root.Child(0).Child(1).Destroy();
    Step();
    EXPECT_EQ(generator.pointGroups[0].Points.size(), 2);
    EXPECT_EQ(generator.pointGroups[0].Points[1].Position.x, 2);

    generator.CreateThreadData();
    EXPECT_NE(root.Child(0).Get<PrinterThreadData>(), nullptr);
    generator.ResetData();
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_TRUE(generator.pointGroups.empty());

    Spawn([](Object&) {}).Add<SurfacePointsGenerator>().CreatePoints();
    EXPECT_THAT(LogText(), testing::HasSubstr("MeshFilter component not found on Test"));
}

TEST_F(PrinterSceneTools, SplinePathsSagBetweenTheGuidesAndSplinesChangeTheirPointCounts) {
    Object& root = Spawn([](Object& made) {
        made.AddChild("Left").Add<Spline>().SetCurve({SplineKind::Linear, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}});
        made.AddChild("Right").Add<Spline>().SetCurve({SplineKind::Linear, {{4, 0, 0}, {4, 0, 1}, {4, 0, 2}}});
    });
    auto& creator = root.Add<SplinePathCreator>();
    creator._left = *root.Find("Left")->Get<Spline>();
    creator._right = *root.Find("Right")->Get<Spline>();
    creator.CreateSplineObject();
    const Object& paths = *root.Find("SplinePaths");
    EXPECT_THAT(Names(paths), ElementsAre("child_0", "child_1", "child_2"));
    // Rib 1 joins the second points of both guides, from the right one at x 4 to the left one at x
    // 0. Its ends lie at z 0.9 rather than the guides' 1, and its middle sags along z by another
    // 0.175, to 0.725.
    const ThreadPathData& rib = paths.Child(1).Get<PrinterThreadData>()->path;
    ASSERT_EQ(rib.size(), 3);
    EXPECT_FLOAT_EQ(rib[0].Position.x, 4);
    EXPECT_FLOAT_EQ(rib[0].Position.z, 0.9f);
    EXPECT_FLOAT_EQ(rib[1].Position.z, 0.9f - 0.175f);
    EXPECT_FLOAT_EQ(rib[2].Position.x, 0);

    Spline& left = *creator._left;
    // Two new points go into each of the two segments: 3 + 2 × 2 = 7, spaced 1/3 apart. The spline
    // is changed in place.
    SplinePathCreator::IncreasePointDensity(left, 2);
    ASSERT_EQ(left.PointCount(), 7);
    EXPECT_NEAR(left.PointPosition(1).z, 1.0f / 3, 1e-5f);
    EXPECT_NEAR(left.PointPosition(5).z, 5.0f / 3, 1e-5f);
    // Taking 3 from 7 leaves 4. The new point 1 is the old point 2, at z 2/3, so the points are
    // thinned along the curve and not cut off its end.
    SplinePathCreator::DecreasePointDensity(left, 3);
    EXPECT_EQ(left.PointCount(), 4);
    EXPECT_NEAR(left.PointPosition(1).z, 2.0f / 3, 1e-5f);

    const SplinePoint a{.Position = {0, 0, 0}, .Paint = Colors::Black},
        b{.Position = {2, 0, 0}, .Paint = Colors::White};
    const SplinePoint middle = SplinePathCreator::LerpSplinePoint(a, b, 7);
    EXPECT_EQ(middle.Position.x, 2) << "t is clamped";
    EXPECT_EQ(middle.Size, 0);
}

}  // namespace
}  // namespace tolltown
