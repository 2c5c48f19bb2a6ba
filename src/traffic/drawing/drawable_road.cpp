/*
 * Runs a drawable road from offer to release. Update offers it when its level is bought and no
 * drawing has used up that purchase. DrawRoad then selects it, feeds it pointer positions and
 * releases it, and the release either completes the road or restores the offer. The surface and
 * the truck share one drawn share, from 0 to 1. In big-map mode the city's data decides which road
 * may set the camera.
 */
#include "traffic/drawing/drawable_road.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/city_data.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "shell/instance_id_keeper.h"
#include "shell/switches/switches.h"
#include "traffic/drawing/completed_roads.h"
#include "traffic/drawing/draw_road.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr float WaitingTruckAlpha = 0.5f;
constexpr float CameraDelay = 0.15f;
constexpr float CameraSeconds = 0.5f;

void MoveSingleCityCamera(const Object& anchor) {
    Object& camera = DrawRoad::Instance->CityCamera->Owner();
    // Ends a move still under way, so that two tweens do not pull at the same camera.
    Tweens::Kill(camera);
    Tweens::Move(camera, anchor.Position(), CameraSeconds);
}

}  // namespace

int DrawableRoad::Id() const {
    return Owner().Get<InstanceIDKeeper>()->InstanceID;
}

// More than a query: it also stores the road's place in the saved list, which TakeCityCamera
// compares later. Place 0 means either first in the list or not listed.
bool DrawableRoad::HaveICompleted() {
    const std::optional<int> index = CompletedRoads::IndexOf(Id());
    _indexInDrawList = index.value_or(0);
    return index.has_value();
}

void DrawableRoad::OnEnable() {
    MyCityData = Owner().GetInParents<CityData>();
    SetTruckWorking(false);
    // Starts from the state that is not offered; Update makes the offer once it finds the road
    // due.
    SetOffered(false);
    _hasCompleted = HaveICompleted();
    if (!_hasCompleted) return;

    OpenToTraffic();
    // In big-map mode having a DrawCam is enough; in single-city mode SetCamAfter decides.
    if (IsBigMapMode() ? DrawCam != nullptr : SetCamAfter) After(CameraDelay, [this] { MoveCameraForIntersection(); });
    Owner().Hide();
}

bool DrawableRoad::IsDue() const {
    const IntersectionUpgrade& roads = *IntersectionUpgrade::Instance;
    // The flag is set when a road is completed, which withdraws the offer from all roads at once.
    if (roads.HasRoadDrawed) return false;
    const int level =
        IsBigMapMode() ? roads.GetDrawUpgradeLevelByCityName(MyCityData->CityID) : roads.GetDrawUpgradeLevel();
    return level >= MinDrawUpgradeLevel;
}

void DrawableRoad::Update() {
    // While a road is being drawn the others are hidden though they may still be due; without this
    // return they would offer themselves again.
    if (DrawRoad::Instance->IsRoadSelected()) return;
    const bool due = IsDue();
    if (due != _offered) {
        SetOffered(due);
    } else if (due && DrawCam && IsBigMapMode() && MyCityData->LastSettedCameraForDraw != DrawCam) {
        MoveCameraForDraw();  // A layout that was shown again has put its own anchor there.
    }
}

void DrawableRoad::SetOffered(bool offered) {
    _offered = offered;
    SetActive(Preview, offered);
    SetActive(DrawStartEnd, offered);
    Surface->Owner().SetActive(offered);
    Truck->Owner().SetActive(offered);
    Owner().Get<MeshCollider>()->SetEnabled(offered);
    // Only needed during a drawing, so OnRoadSelected switches it on.
    Owner().Get<BoxCollider>()->SetEnabled(false);
    ChangeSplineMeshClip(offered ? SplineStartAmount : 0);
    if (offered) MoveCameraForDraw();
}

void DrawableRoad::SetOthersShown(bool shown) {
    for (Object* other : ObjectsToHide) {
        DrawableRoad* road = other->Get<DrawableRoad>();
        if (!road) {
            other->SetActive(shown);
        } else if (!road->HasCompleted()) {
            road->SetOffered(shown);
        }
    }
}

void DrawableRoad::SetTruckWorking(bool working) {
    Truck->Follow = working;
    for (MeshRenderer* part : Truck->Owner().GetAllInChildren<MeshRenderer>()) {
        part->Look.Paint.A = working ? 1 : WaitingTruckAlpha;
    }
}

void DrawableRoad::ChangeSplineMeshClip(double share) {
    Surface->SetClip(0, share);
    Truck->SetPercent(share);
}

void DrawableRoad::OnRoadSelected(Vec3 point) {
    const int last = Course->PointCount() - 1;
    // Taken by its far end, the course is flipped, so the rest of the drawing code can count from
    // point 0 either way. A touch 9 from the first point and 2 from the last reverses it.
    _reversed = CanReversed && DistanceToPoint(0, point) > DistanceToPoint(last, point);
    if (_reversed) Course->SetCurve(Course->LocalCurve().Reversed());
    SetOthersShown(false);
    _currentSplinePoint = 0;
    Owner().Get<BoxCollider>()->SetEnabled(true);
    SetTruckWorking(true);
    // Stops the map from moving with the drag; OnRoadDeselected allows it again.
    if (IsBigMapMode()) BigMapCamController::Instance->CanMove = false;
}

void DrawableRoad::OnMouseMovedOnRoad(Vec3 point) {
    // Smooth following can pass 1 when the pointer goes beyond the last control point.
    ChangeSplineMeshClip(std::min(CanReversed ? FollowSmoothly(point) : FollowPointByPoint(point), 1.0));
}

// An index off either end counts as infinitely far, so callers can ask for neighbours without
// checking bounds, and such a neighbour does not win a comparison.
float DrawableRoad::DistanceToPoint(int index, Vec3 from) const {
    return index >= 0 && index < Course->PointCount() ? glm::distance(Course->PointPosition(index), from) : Infinity;
}

// Both ways of following move by at most one control point a call.
double DrawableRoad::FollowSmoothly(Vec3 point) {
    int& current = _currentSplinePoint;
    const Vec3 here = Course->PointPosition(current);
    float segment = DistanceToPoint(current + 1, here);
    // Step back when the pointer is nearer to the previous point than the current point is; step
    // forward when it is further from the current point than the segment is long. At the last
    // point the segment is infinite, so there is no step forward.
    if (DistanceToPoint(current - 1, point) < DistanceToPoint(current - 1, here)) {
        segment = DistanceToPoint(--current, here);
    } else if (DistanceToPoint(current, point) > segment) {
        ++current;
        if (current + 1 < Course->PointCount()) segment = DistanceToPoint(current + 1, Course->PointPosition(current));
    }
    const double fraction = DistanceToPoint(current, point) / segment;
    // Each segment counts for an equal share. With 5 points, being halfway along a segment adds
    // 0.5 / 4 = 0.125 to the share of its starting point.
    return Course->PercentOfPoint(current) + fraction / (Course->PointCount() - 1);
}

double DrawableRoad::FollowPointByPoint(Vec3 point) {
    const int current = _currentSplinePoint;
    // On a tie the lower index wins, as it comes first.
    _currentSplinePoint = std::ranges::min({current - 1, current, current + 1}, {},
                                           [&](int index) { return DistanceToPoint(index, point); });
    return Course->PercentOfPoint(_currentSplinePoint);
}

void DrawableRoad::OnRoadDeselected() {
    const SplineChannel& drawn = Surface->Channels().at(0);
    // The drawn share must exceed the limit: with 0.3, letting go at 0.45 completes the road and
    // at 0.2 springs it back.
    if (drawn.ClipTo - drawn.ClipFrom > AutoCompleteAmount) {
        ChangeSplineMeshClip(1);
        Truck->Owner().Hide();
        CompleteSpline();
    } else {
        // Offered again as before, so that its hint runs along the arrows from the start marker.
        if (std::exchange(_reversed, false)) Course->SetCurve(Course->LocalCurve().Reversed());
        SetOthersShown(true);
        ChangeSplineMeshClip(SplineStartAmount);
        SetTruckWorking(false);
    }
    Owner().Get<BoxCollider>()->SetEnabled(false);
    SpeedClickManager::Instance->SetToSlowSpeed();
    if (IsBigMapMode()) BigMapCamController::Instance->CanMove = true;
}

// When all of a city's completed roads come back at once, the one drawn last decides the view.
bool DrawableRoad::TakeCityCamera() {
    // With 4 as the latest, a road at 3 is refused and one at 6 takes over. Place 0 is let through
    // regardless, which covers a road being offered or just drawn, as it was not in the list when
    // enabled.
    int& latest = MyCityData->LastDrawedRoadIndexInDrawList;
    if (_indexInDrawList != 0 && _indexInDrawList <= latest) return false;
    latest = _indexInDrawList;
    return true;
}

void DrawableRoad::MoveCameraForDraw() {
    if (!IsBigMapMode()) {
        if (DrawCam) MoveSingleCityCamera(*DrawCam);
    } else if (!DrawCam) {
        // Without an anchor of its own, the road is drawn from the city's present view.
        MyCityData->LastSettedCameraForDraw = MyCityData->LastSettedCamera;
    } else if (TakeCityCamera()) {
        MyCityData->LastSettedCameraForDraw = DrawCam;
        BigMapCamController::Instance->SetCameraAfterIntersectionChange();
    }
}

void DrawableRoad::MoveCameraForIntersection() {
    // A road that has no DrawCam leaves the view alone after completion too, even if it has an
    // IntersectionCam.
    if (!DrawCam) return;
    if (!IsBigMapMode()) {
        if (IntersectionCam) MoveSingleCityCamera(*IntersectionCam);
    } else if (TakeCityCamera()) {
        MyCityData->LastSettedCamera = IntersectionCam;
        BigMapCamController::Instance->SetCameraAfterIntersectionChange();
    }
}

}  // namespace tolltown
