// Authoring: from a thin line mesh to a named chain of points, which PrinterThreadData then bakes into a path.
#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/scene/component.h"

namespace tolltown {

/// Reads a chain of points off a line mesh (a thin strip or tube) and puts them as objects under the mesh's own object.
class MeshDataReader {
public:
    std::vector<Vec3> CornerPointPoses;
    std::vector<Vec3> CornerPointNormals;
    std::vector<Vec3> CenterPointPoses;
    Ref<Object> pointsParent;  ///< The mesh's own object.
    bool isDebug = false;
    bool tryNew = true;
    Ref<Object> debugParent;     ///< Beside the points parent, while debugging.
    Ref<Object> triangleCenter;  ///< Beside the points parent, while the centres are worked out.

    /// Empties the lists and the points parent, then reads the mesh by its triangles (`tryNew`) or by its corners.
    void GenerateCenterPoint(MeshRenderer& meshFilter, bool debug, bool tryNew);
    void CreateCentersOfMeshFilter(MeshRenderer& meshFilter);
    /// One point between each two neighbouring triangle centres: the middle of a strip's quad.
    void CreateCentersOfMeshFilterNew();
    /// One point in the middle of each four corners.
    void CreateCentersOfMeshFilterOld(MeshRenderer& meshFilter);
    /// A point between each two; only after the corner reader.
    void SubDevideChild();
    void Clear();

private:
    void MakeDebugObject(const Mesh& mesh);
    Object& AddPoint(Vec3 position, Vec3 up);
    Object& Beside(const std::string& name);  // A fresh object next to the points parent.
};

/// Orders and names the points under a line object, read from its mesh or placed by hand, and offers the small
/// operations on a line's children that authoring needs.
class DressSortHelper : public Component {
public:
    static constexpr Color MarkColor{1, 0.92156863f, 0.015686275f, 1};  ///< Of the marks on the children.
    static constexpr float MarkRadius = 0.01f;

    bool isDebug = false;
    bool tryNew = true;  ///< The triangle-centre reader.
    bool isInLoop = false;
    bool autoLoadStartPoint = true;
    Ref<Object> startPoint;
    std::string firstObjectName = "-1";  ///< "-1" is the first child.
    Ref<MeshRenderer> mesh;              ///< The one on the same object, found again whenever the values are checked.
    std::optional<MeshDataReader> pointsGenerator;

    void OnCreate() override { OnValidate(); }
    void OnValidate();  ///< Whenever the authoring window changes a value.

    void CreatePointsFromMeshData();
    /// From the start point on, always the nearest of those that are left, named "Point_" and their place.
    void SortChild();
    void CreateLoop();  ///< A copy of the first point at the end, unless the last one is there already.
    void ReNameAllChild(const std::string& prefix);
    void ReNameAllChildWithSelfName();
    void RemoveLastObjectif(const std::string& name);
    void RemoveRendererComponents();
    void ReverseChildOrder();
    void CopyRotation();  ///< Each child takes the world rotation of its own first child.
    void AddMeshNormal();
    static Vec3 GetMeshNormal(const Mesh& mesh);
    void CopyOrderByChildNames(const Object& order);
    void SwapFirstTwoChild();
};

/// The nearest-neighbour order under `parent`, from `start`; each child is named "Point_" and its new place.
void SortByNearest(Object& parent, Object& start);

}  // namespace tolltown
