/*
 * Sets the scene for a city layout when it is enabled: roads, then camera, then buildings. In
 * big-map mode the camera target is handed to CityData and BigMapCamController, otherwise the main
 * camera is tweened there directly.
 */
#include "traffic/roads/road_loader.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/city/city_data.h"
#include "engine/tween/tween.h"
#include "shell/switches/switches.h"

namespace tolltown {

void RoadLoader::OnEnable() {
    if (IsBigMapMode()) SetActive(SpawnerRoads, true);
    AimCamera();
    PlaceShops();
}

void RoadLoader::AimCamera() {
    if (IsBigMapMode()) {
        CityData& city = *Owner().GetInParents<CityData>();
        // Stored before the controller is called, so that the new target is in place by then.
        city.LastSettedCamera = city.LastSettedCameraForDraw = TargetCameraTransform;
        BigMapCamController::Instance->SetCameraAfterIntersectionChange();
    } else {
        Tweens::Move(MainCameraTransform, TargetCameraTransform->Position(), 1);
        Tweens::Rotate(MainCameraTransform, TargetCameraTransform->Rotation(), 1);
    }
}

void RoadLoader::PlaceShops() {
    constexpr float Seconds = 0.5f;
    for (std::size_t i = 0; i < std::min(ShopsTransforms.size(), LevelShopsTransforms.size()); ++i) {
        Object& shop = *ShopsTransforms[i];
        Tweens::Kill(shop);
        Tweens::Move(shop, LevelShopsTransforms[i]->Position(), Seconds);
        Tweens::Scale(shop, LevelShopsTransforms[i]->LocalScale(), Seconds);
        // HideShops wins if both flags are set; with neither, the shop keeps its current state.
        if (HideShops || ShowShops) shop.SetActive(!HideShops);
    }
}

void RoadLoader::LoadSplines() {
    // Starts from the last clip value, so a call after full growth shows no new growth.
    Tweens::Value(this, _splineClipVal, 1, 1, [this](float share) { ChangeSplineClip(share); }).Eased(Ease::Linear);
}

void RoadLoader::ChangeSplineClip(float share) {
    _splineClipVal = share;
    for (SplineMesh* surface : SplineMeshes) surface->SetChannelClip(0, surface->Channels().at(0).ClipFrom, share);
}

}  // namespace tolltown
