#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_mesh.h"
#include "traffic/roads/route_node.h"

namespace tolltown {

/// A road that the player completes by dragging along it.
///
/// It is hidden until its level is bought; then it is offered, with a green preview, markers and a truck. While it is
/// drawn its surface grows behind the finger. Released too early it springs back, the way it was offered; otherwise it
/// is saved as completed, switches its city to the next layout, which holds the lasting surface, and hides itself.
///
/// Its object also carries an InstanceIDKeeper, a MeshCollider to grab it by, and a BoxCollider that keeps a stray
/// finger on it.
class DrawableRoad : public Component {
public:
    Ref<CityData> MyCityData;
    int MinDrawUpgradeLevel = 1;

    // Drawing

    Ref<Spline> Course;  ///< Its control points are the steps of the drawing.
    Ref<SplineMesh> Surface;
    Ref<Object> Preview;
    Ref<Object> DrawStartEnd;
    Ref<SplineFollower> Truck;
    std::vector<Ref<Object>> ObjectsToHide;  ///< While this road is drawn.
    double AutoCompleteAmount = 0.3f;        ///< The share that must be exceeded.
    double SplineStartAmount = 0.3f;         ///< The share that is shown while it is offered.
    bool CanReversed = true;                 ///< It is drawn smoothly and from either end, not point by point.
    Ref<Object> DrawCam;

    // What completing it changes

    Ref<Object> ActivateIntersection;  ///< The layout that it brings.
    std::vector<Ref<Object>> DisableOnIntersectionChanges;
    Ref<Object> RoutesParent;            ///< Bought vehicles no longer drop onto the nodes under this.
    Ref<RouteNode> LaneChangeRouteNode;  ///< The fork that it opens.
    Ref<MeshRenderer> LaneChangeSpline;
    Ref<Object> MoneyCollector;
    Ref<Object> IntersectionCam;
    bool SetCamAfter = false;         ///< In single-city mode, it aims the camera again when found completed.
    bool ShouldResetTraffic = false;  ///< In single-city mode, all vehicles start anew.
    bool CleanMyCityCars = false;     ///< In big-map mode, all vehicles become unstoppable.

    /// Whether the save lists this road.
    bool HaveICompleted();
    bool HasCompleted() const { return _hasCompleted; }

    /// For DrawRoad; the points are in the world.
    void OnRoadSelected(Vec3 point);
    void OnMouseMovedOnRoad(Vec3 point);
    void OnRoadDeselected();

    void OnEnable() override;
    void Update() override;

private:
    int Id() const;
    bool IsDue() const;
    void SetOffered(bool offered);
    void SetOthersShown(bool shown);
    void SetTruckWorking(bool working);
    void ChangeSplineMeshClip(double share);
    float DistanceToPoint(int index, Vec3 from) const;
    double FollowSmoothly(Vec3 point);
    double FollowPointByPoint(Vec3 point);
    bool TakeCityCamera();
    void MoveCameraForDraw();
    void MoveCameraForIntersection();

    // In drawable_road_completion.cpp
    void CompleteSpline();
    void AdvanceBigMap();
    void SaveCompletion();
    void SwitchLayout();
    void OpenToTraffic();
    void AnnounceCompletion();

    int _currentSplinePoint = 1;  // Starts the segment in which the drawn part ends.
    int _indexInDrawList = 0;
    bool _reversed = false;  // Drawn from its end marker this time.
    bool _hasCompleted = false;
    bool _offered = false;
};

}  // namespace tolltown
