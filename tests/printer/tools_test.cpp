/*
 * Checks the path and surface tools directly on lists of points and on meshes, without placing
 * objects in a scene. Paths are built from x values and compared by x again, so one expected list
 * covers the length, order and spacing of a result. Meshes are built by hand, small enough for the
 * expected points to be worked out on paper.
 */
#include "engine/render/mesh_builder.h"
#include "printer/tools/path_tools.h"
#include "printer/tools/surface_tools.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using namespace PathTools;
using namespace SurfaceTools;
using PrinterTools = EngineTest;

/// Each point looks the way of its own x, so that a test sees when the two come apart.
ThreadPathData AlongX(const std::vector<float>& xs) {
    ThreadPathData path;
    for (float x : xs) path.push_back({AxisX * x, {x, 1, 0}});
    return path;
}

void ExpectXs(const ThreadPathData& path, const std::vector<float>& expected) {
    std::vector<float> xs;
    for (const ThreadPoint& point : path) xs.push_back(point.Position.x);
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatNear(1e-3f), expected));
}

TEST_F(PrinterTools, PathsAreSortedThinnedAndResampled) {
    ExpectXs(SortByNearest(AlongX({0, 3, 1, 2})), {0, 1, 2, 3});
    // The second argument is the index of the start, here the point at x 3, from which the nearest
    // neighbours run downwards.
    ExpectXs(SortByNearest(AlongX({0, 3, 1, 2}), 1), {3, 2, 1, 0});
    // Two points go into each gap whatever its length, so the spacing is 1 between 0 and 3 but 2
    // between 3 and 9.
    ExpectXs(IncreasePointDensity(AlongX({0, 3, 9}), 2), {0, 1, 2, 3, 5, 7, 9});
    // Every ⌈L ÷ (L − n)⌉-th point; the slots that the step does not reach hold the last point.
    ExpectXs(DecreasePointDensity(AlongX({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), 3), {0, 2, 4, 6, 8, 9, 9});
    ExpectXs(DecreasePointDensity(AlongX({0, 1, 2, 3}), 2), {0, 2});
    // Asking for more than the path holds still leaves its first point, and a negative number
    // changes nothing.
    ExpectXs(DecreasePointDensity(AlongX({0, 1, 9}), 50), {0});
    ExpectXs(DecreasePointDensity(AlongX({0, 1, 9}), -1), {0, 1, 9});
    // Here the number is a step: indices 0, 3 and 6 are kept and the last point is added. A single
    // point is thus both first and last, and comes out twice.
    ExpectXs(DecreaseDensity(AlongX({0, 1, 2, 3, 4, 5, 6, 7}), 3), {0, 3, 6, 7});
    ExpectXs(DecreaseDensity(AlongX({5}), 10), {5, 5});
}

TEST_F(PrinterTools, ALoopSurvivesTheRemovalOfDuplicates) {
    ThreadPathData path = AlongX({0, 1, 1, 2});
    CreateLoop(path);
    CreateLoop(path);
    ChangeLastElement(path);
    DeleteDuplication(path);
    ExpectXs(path, {0, 1, 2, 0});
    // A direction of 2 shows that the removal took position and direction together; had the
    // directions stayed behind, this one would be 1.
    EXPECT_EQ(path[2].LookDirection.x, 2);

    for (int index : {-1, 4, 1}) DeletePoint(path, index);
    ExpectXs(path, {0, 2, 0});
}

TEST_F(PrinterTools, AStripGivesItsMiddleLine) {
    MeshBuilder strip;
    for (float x : {0.0f, 4.0f, 2.0f}) strip.Quad({x, 0, 0}, {x, 0, 1}, {x + 1, 0, 1}, {x + 1, 0, 0}, Colors::White);
    const MeshRef mesh = strip.Build();
    ExpectXs(CentersOfTriangles(*mesh), {0.5f, 2.5f, 4.5f});
    ExpectXs(CentersOfCorners(*mesh), {0.5f, 1.5f, 2.5f, 3.5f, 4.5f});
}

TEST_F(PrinterTools, RowsOfRaysTraceBothSidesAndSkipMisses) {
    const MeshRef box = MeshBuilder().Box({}, {0.5f, 0.5f, 2}, Colors::Red).Build();
    const auto rows = RayRows{.Center = {0, 0, -5}, .LineHeightIncrement = 0.2f}.DetectXAxis(*box);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_FLOAT_EQ(rows[0].front().Position.z, -1);
    EXPECT_FLOAT_EQ(rows[0].back().Position.z, 1);
    EXPECT_EQ(rows[0].front().Trim, Colors::Red);
}

TEST_F(PrinterTools, DeletingAMarkerTakesItsOwnPoint) {
    Mesh mesh;
    for (Vec3 place : {Vec3{0, 0, 0}, {0, 0, 0}, {0.1f, 0.02f, 0}, {1, 0.05f, 0}, {2, 0.09f, 0}, {3, 0.15f, 0}}) {
        mesh.Vertices.push_back({place, AxisY, {}});
    }
    std::vector<PointGroup> groups = CreateSlicedGroups(mesh, 0.1f, 0.5f);
    ASSERT_EQ(groups.size(), 2);
    // The point at 0.1 has no marker of its own, so marker 1 belongs to x 1, which is point 2.
    // Once that is deleted, marker 1 stands for x 2.
    ExpectXs(groups[0].Points, {0, 0.1f, 1, 2});
    groups[0].DeleteMarker(1);
    ExpectXs(groups[0].Points, {0, 0.1f, 2});
    groups[0].DeleteMarker(1);
    ExpectXs(groups[0].Points, {0, 0.1f});
}

}  // namespace
}  // namespace tolltown
