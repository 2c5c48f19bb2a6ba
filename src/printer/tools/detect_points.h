// Authoring: rows of rays across a car model, whose hits become marker spheres and then thread lines.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/object.h"

namespace tolltown {

/// The points of one row, as a plain record.
struct LineList {
    std::vector<Vec3> points;
};

/// Casts a grid of rays from its own place along its forward axis at a model, keeps every few hits of each row as
/// marker spheres under a row object, and turns the rows into thread lines. Rows run across x ("ChildX") or across y
/// ("ChildY"), `count` ÷ `density` units long and centred on the tool.
class DetectPoints : public Component {
public:
    Color _baseColor{0.7215686f, 0.05882353f, 0.03921569f, 1};  ///< Given to new thread lines.
    Color _shadowColor{0.375f, 0.03013392f, 0.02008928f, 1};
    LayerMask _layer = AllLayers;  ///< What the rays may hit.
    Ref<Object> _printedObject;    ///< The model: spheres face away from it.
    int count = 400;               ///< Rays per row.
    float density = 400;           ///< Rays per unit of length.
    int vectorFactor = 10;         ///< Every so many hits are kept.
    float sphereScale = 0.02f;
    float lineHeightIncrement = 0.015f;  ///< Between rows, from −1 up to 1 across the tool.
    bool _getReverse = true;             ///< Also from the far side, back along the forward axis.

    std::vector<Vec3> points, normalPoints, endPoints, normalEndPoints;  ///< Of the last row.
    std::vector<std::vector<Vec3>> lineList;                             ///< The kept hits of every row.
    std::vector<Ref<Object>> sphereList;

    void DetectXAxis();
    void DetectYAxis();
    std::vector<Vec3> SendRayForX(float rowOffset, bool unused = false);
    std::vector<Vec3> SendRayForY(float columnOffset);
    /// The first, every `factor`-th before the last, and the last; one element gives itself twice.
    static std::vector<Vec3> DecreaseDensity(const std::vector<Vec3>& list, int factor);
    void CreateSphere(float scale, Vec3 position, Vec3 normal, Object& parent);
    void DestroySpheres();
    /// Closes each row into a loop, by a sort helper that comes and goes.
    void AddSortScript();
    /// Bakes each row into a thread line in the tool's colours.
    void AddThreadScript();

private:
    static constexpr float RowReach = 1;

    std::vector<Vec3> SendRays(Vec3 start, Vec3 step, const char* rowName);
};

/// A sphere of unit size with no collider, which rays pass through: the authoring tools' marker.
Object& CreateMarkerSphere(Object& parent, const std::string& name, Color color = {1, 1, 1, 1});

}  // namespace tolltown
