/*
 * Makes an ordered chain of point objects out of a line mesh, and edits such chains. The result
 * lives in the scene tree: a point's sibling index is its place along the line, and its up axis
 * carries the surface normal. CreatePointsFromMeshData runs the whole path: the reader empties the
 * object and adds points, SortChild orders them by nearest neighbour, SubDevideChild fills in
 * middles after the corner reader, and the names are given last, when the order is final. The
 * other operations work on whatever children are there.
 */
#include "printer/tools/dress_sort_helper.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"

namespace tolltown {
namespace {

constexpr float FarthestNeighbour = 1000;  // A point farther off than this is never taken as the next one.
// The square of 0.00001 units, to be compared with a squared distance without taking a root.
constexpr float SamePlaceSquared = 1e-10f;

std::string PointName(int index) {
    return fmt::format("Point_{}", index);
}

// Sums of normals can be passed as they are, since the length is taken out here. The vector must
// not be zero, which has no direction to turn to.
Quat UpAlong(Vec3 direction) {
    return FromToRotation(AxisY, Normalized(direction));
}

// Relies on a child leaving its parent at once: if destruction were put off, the count would not
// fall and the loop would not end.
void DestroyAllChildren(Object& parent) {
    while (parent.ChildCount() > 0) parent.Child(parent.ChildCount() - 1).DestroyAtOnce();
}

// Takes over the name and placement alone; the first point's mesh, other components and children
// are not copied.
void CopyPointToEnd(Object& parent, const Object& first) {
    Object& copy = parent.AddChild(first.Name);
    copy.SetPosition(first.Position()).SetRotation(first.Rotation()).SetLocalScale(first.LocalScale());
}

}  // namespace

void SortByNearest(Object& parent, Object& start) {
    start.SetSiblingIndex(0);
    start.Name = PointName(0);
    // Children before b are settled. From places 0, 5, 1, 3 along a line, b = 1 brings 1 forward
    // and b = 2 brings 3, which gives 0, 1, 3, 5. The search covers all that are left, so the work
    // grows with the square of the count.
    for (int b = 1; b < parent.ChildCount(); ++b) {
        const Vec3 previous = parent.Child(b - 1).Position();
        // Stands if the rest are all 1000 or farther away: the child already at this place then
        // keeps it.
        int nearest = b;
        float best = FarthestNeighbour;
        for (int i = b; i < parent.ChildCount(); ++i) {
            const float distance = glm::distance(parent.Child(i).Position(), previous);
            if (distance < best) best = distance, nearest = i;
        }
        Object& next = parent.Child(nearest);
        next.SetSiblingIndex(b);
        next.Name = PointName(b);
    }
}

void MeshDataReader::GenerateCenterPoint(MeshRenderer& meshFilter, bool debug, bool useTriangles) {
    CornerPointPoses.clear();
    CornerPointNormals.clear();
    CenterPointPoses.clear();
    // Has to be set before Clear, which destroys the children of whatever object this refers to.
    pointsParent = meshFilter.Owner();
    isDebug = debug;
    tryNew = useTriangles;
    Clear();
    if (tryNew) {
        CreateCentersOfMeshFilter(meshFilter);
    } else {
        CreateCentersOfMeshFilterOld(meshFilter);
    }
}

void MeshDataReader::CreateCentersOfMeshFilter(MeshRenderer& meshFilter) {
    if (!meshFilter.Shape) return;
    MakeDebugObject(*meshFilter.Shape);
    Object& centers = Beside("TriangleCenter");
    triangleCenter = centers;
    const Mesh& shape = *meshFilter.Shape;
    const Object& parent = *pointsParent;
    for (std::size_t i = 0; i + 2 < shape.Indices.size(); i += 3) {
        Vec3 sum, normals;
        for (std::size_t corner = i; corner < i + 3; ++corner) {
            const Vertex& vertex = shape.Vertices.at(shape.Indices[corner]);
            sum += vertex.Position;
            normals += vertex.Normal;
        }
        // The normals are turned with the object, like the centre, so that a line keeps its look however it stands.
        centers.AddChild("Center")
            .SetPosition(parent.ToWorld(sum / 3.0f))
            .SetRotation(UpAlong(parent.Rotation() * normals));
    }
    CreateCentersOfMeshFilterNew();
}

void MeshDataReader::CreateCentersOfMeshFilterNew() {
    Object& centers = *triangleCenter;
    if (centers.ChildCount() > 0) SortByNearest(centers, centers.Child(0));
    // Sorting has put the two triangles of a quad side by side. In a unit square cut along its
    // diagonal their centres are (2/3, 1/3) and (1/3, 2/3), and the middle is (0.5, 0.5). With an
    // odd count the last centre gives no point.
    for (int i = 0; i + 1 < centers.ChildCount(); i += 2) {
        const Object &a = centers.Child(i), &b = centers.Child(i + 1);
        const Vec3 middle = (a.Position() + b.Position()) / 2.0f;
        CenterPointPoses.push_back(middle);
        AddPoint(middle, a.Up() + b.Up());
    }
    if (!isDebug) {
        centers.DestroyAtOnce();
        triangleCenter = {};
    }
}

void MeshDataReader::CreateCentersOfMeshFilterOld(MeshRenderer& meshFilter) {
    if (!meshFilter.Shape) return;
    const Mesh& shape = *meshFilter.Shape;
    MakeDebugObject(shape);
    const Object& parent = *pointsParent;
    for (const Vertex& vertex : shape.Vertices) {
        const Vec3 place = parent.ToWorld(vertex.Position);
        // A corner that several triangles share is read once. (Each is compared where it stands in the world.)
        if (std::ranges::find(CornerPointPoses, place) != CornerPointPoses.end()) continue;
        CornerPointPoses.push_back(place);
        CornerPointNormals.push_back(parent.Rotation() * vertex.Normal);
        if (isDebug) debugParent->AddChild("Corner").SetPosition(place);
    }
    constexpr std::size_t GroupSize = 4;
    // The groups follow the order of the mesh's distinct corners, so four in a row must belong
    // together for the middle to lie on the line. Ten corners give two points, and the last two
    // are left out.
    for (std::size_t first = 0; first + GroupSize <= CornerPointPoses.size(); first += GroupSize) {
        Vec3 sum;
        for (std::size_t i = first; i < first + GroupSize; ++i) sum += CornerPointPoses[i];
        CenterPointPoses.push_back(sum / static_cast<float>(GroupSize));
        AddPoint(CenterPointPoses.back(), CornerPointNormals[first]);
    }
}

void MeshDataReader::SubDevideChild() {
    if (tryNew || !pointsParent) return;
    Object& parent = *pointsParent;
    // The step is 2 because the new point moves the rest up by one: A B C becomes A m B C at index
    // 1, then A m B n C at index 3, so n points end as 2n − 1.
    for (int index = 1; index < parent.ChildCount(); index += 2) {
        const Object &before = parent.Child(index - 1), &after = parent.Child(index);
        const Vec3 middle = (before.Position() + after.Position()) / 2.0f;
        const Vec3 up = (before.Up() + after.Up()) / 2.0f;
        // The clamp keeps the insertion inside the list when the object has more children than the
        // list has entries.
        const auto at = CenterPointPoses.begin() + std::min<std::ptrdiff_t>(index, std::ssize(CenterPointPoses));
        CenterPointPoses.insert(at, middle);
        AddPoint(middle, up).SetSiblingIndex(index);
    }
}

void MeshDataReader::Clear() {
    CornerPointPoses.clear();
    CornerPointNormals.clear();
    CenterPointPoses.clear();
    if (pointsParent) DestroyAllChildren(*pointsParent);
}

void MeshDataReader::MakeDebugObject(const Mesh& mesh) {
    if (!isDebug) return;
    debugParent = Beside(pointsParent->Name + "__Debug..");
    Log::Warning("Count:{}", mesh.Vertices.size());
    Log::Warning("triangles:{}", mesh.Indices.size());
}

Object& MeshDataReader::AddPoint(Vec3 position, Vec3 up) {
    return pointsParent->AddChild("Point").SetPosition(position).SetRotation(UpAlong(up));
}

Object& MeshDataReader::Beside(const std::string& name) {
    Object& holder = pointsParent->Parent() ? *pointsParent->Parent() : *pointsParent;
    // An earlier helper of this name makes way, so that repeated runs do not pile up. The search
    // may come upon the points parent itself, which must survive.
    if (Object* old = holder.Find(name); old && old != pointsParent.Get()) old->DestroyAtOnce();
    return holder.AddChild(name);
}

void DressSortHelper::OnValidate() {
    mesh = Owner().Get<MeshRenderer>();
}

void DressSortHelper::CreatePointsFromMeshData() {
    OnValidate();
    if (!mesh) return;
    if (!pointsGenerator) pointsGenerator.emplace();
    pointsGenerator->GenerateCenterPoint(*mesh, isDebug, tryNew);
    // These two settings make the sort begin at the first point read and pass over a start point
    // chosen by hand. They stay set afterwards.
    autoLoadStartPoint = true;
    firstObjectName = "-1";
    SortChild();
    // Comes after the sort because it takes middles between neighbours in child order. A closing
    // copy made by SortChild is already there, so the stretch back to the start gets its middle
    // too.
    pointsGenerator->SubDevideChild();
    ReNameAllChild("Point_");
    // SortChild has closed the loop by now, so this finds the last point in place and adds none.
    if (isInLoop) CreateLoop();
    Log::Info("CreatePointsFromMeshData: {} points, Point_0 on, under {}{}", Owner().ChildCount(), Owner().Path(),
              isInLoop ? ", closed into a loop" : "");
}

void DressSortHelper::SortChild() {
    Object& line = Owner();
    Object* start = startPoint.Get();
    if (autoLoadStartPoint) {
        start =
            firstObjectName == "-1" ? (line.ChildCount() > 0 ? &line.Child(0) : nullptr) : line.Find(firstObjectName);
    }
    // The start must be a direct child of the line. Otherwise nothing is sorted, and no loop is
    // closed either.
    if (!start || start->Parent() != &line) return;
    SortByNearest(line, *start);
    if (isInLoop) CreateLoop();
}

void DressSortHelper::CreateLoop() {
    Object& line = Owner();
    if (line.ChildCount() == 0) return;
    const Object& first = line.Child(0);
    const Vec3 gap = line.Child(line.ChildCount() - 1).Position() - first.Position();
    // A repeated call adds nothing, and neither does a line of one point, whose gap to itself is
    // zero.
    if (glm::dot(gap, gap) >= SamePlaceSquared) CopyPointToEnd(line, first);
}

void DressSortHelper::ReNameAllChild(const std::string& prefix) {
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).Name = prefix + std::to_string(i);
}

void DressSortHelper::ReNameAllChildWithSelfName() {
    ReNameAllChild(Owner().Name + "_");
}

void DressSortHelper::RemoveLastObjectif(const std::string& name) {
    Object& line = Owner();
    if (line.ChildCount() > 0 && line.Child(line.ChildCount() - 1).Name == name) {
        line.Child(line.ChildCount() - 1).DestroyAtOnce();
    }
}

void DressSortHelper::RemoveRendererComponents() {
    for (Object& child : Owner().Children()) {
        if (auto* renderer = child.Get<MeshRenderer>()) renderer->Destroy();
        if (auto* collider = child.Get<MeshCollider>()) collider->Destroy();
    }
}

void DressSortHelper::ReverseChildOrder() {
    Object& line = Owner();
    const int count = line.ChildCount();
    for (int i = 0; i < count; ++i) {
        // The front child goes to the last place not yet settled: A B C becomes B C A, then C B A,
        // and the final pass changes nothing.
        line.Child(0).SetSiblingIndex(count - 1 - i);
        Log::Warning("Reverse child...");
    }
}

void DressSortHelper::CopyRotation() {
    for (Object& child : Owner().Children()) {
        // After AddMeshNormal that first child holds the normal's rotation, which the point takes
        // over here. The child turns along with its point, so a second call can turn both further.
        if (child.ChildCount() > 0) child.SetRotation(child.Child(0).Rotation());
    }
}

void DressSortHelper::AddMeshNormal() {
    // Square with the world while the normals are turned, as if taken out of its parent; then back in line with it.
    Object& line = Owner();
    line.SetRotation(NoRotation);
    for (Object& child : line.Children()) {
        // A child that already has children gets no new one; its first child is turned instead,
        // whatever its name.
        if (child.ChildCount() == 0) child.AddChild("MeshNormal");
        const auto* childMesh = child.Get<MeshRenderer>();
        if (childMesh && childMesh->Shape) child.Child(0).SetRotation(UpAlong(GetMeshNormal(*childMesh->Shape)));
    }
    line.SetLocalRotation(NoRotation);
}

Vec3 DressSortHelper::GetMeshNormal(const Mesh& mesh) {
    // One vertex speaks for the whole mesh, which suits flat pieces. A mesh without vertices gives
    // the Y axis, which UpAlong turns into no rotation.
    return mesh.Vertices.empty() ? AxisY : mesh.Vertices.front().Normal;
}

void DressSortHelper::CopyOrderByChildNames(const Object& order) {
    for (const Object& model : order.Children()) {
        if (Object* own = Owner().Find(model.Name); own && own->Parent() == &Owner()) {
            // Going through the model from front to back fills the places in rising order, so a
            // later move does not disturb the ones already settled when all names are found. Names
            // missing here are skipped.
            own->SetSiblingIndex(model.SiblingIndex());
        }
    }
}

void DressSortHelper::SwapFirstTwoChild() {
    // The names stay with their objects, but a sort with "-1" as its first name now starts from
    // the other point.
    if (Owner().ChildCount() >= 2) Owner().Child(1).SetSiblingIndex(0);
}

}  // namespace tolltown
