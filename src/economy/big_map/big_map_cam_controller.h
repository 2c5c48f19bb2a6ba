#pragma once

#include <vector>

#include "economy/city/city_data.h"
#include "engine/scene/layer_mask.h"
#include "engine/tween/tween.h"
#include "shell/layers.h"

namespace tolltown {

/// The big map's camera, on the camera's own object. It rests on an anchor of the focused city, which is the city under
/// its centre. A drag zooms out and travels, and on release the camera flies to the city below. While a bought road
/// waits, it holds that city's drawing anchor instead.
class BigMapCamController : public Manager<BigMapCamController> {
public:
    // Authored. The drag view looks along +x, so dragging up and down changes x.

    float SideSpeed = 1;
    float ForwardSpeed = 1;
    float MinX = -Infinity;
    float MaxX = Infinity;
    float MinZ = -Infinity;
    float MaxZ = Infinity;
    bool CheckCity = true;                                     ///< Whether the focus follows the camera.
    LayerMask CitySelectAreaLayer = MaskOf(Layers::CityArea);  ///< Colliders on a child of each city's object.
    std::vector<Ref<CityData>> Cities;                         ///< The state's first city comes first.
    Ref<Object> MapViewCamera;                                 ///< The map view's anchor.

    Ref<Object> BuyCityTutorial;
    Ref<Object> SlideScreenTutorial;
    Ref<Object> BackToCityButton;

    // State

    Ref<CityData> LastSelectedCity;         ///< The focused city. Set it to the first city when the map is built.
    Ref<CityData> LastSelectedCityForMove;  ///< Where the next flight goes; none over empty land.
    bool CanMove = false;                   ///< Focusing and dragging run only while this is set.
    bool MapViewActive = false;
    bool MoveViewActive = false;  ///< A drag is moving the camera.

    bool IsBuyCityTutorialShown() const { return BuyCityTutorial && BuyCityTutorial->IsActive(); }
    bool IsSlideTutorialShown() const { return SlideScreenTutorial && SlideScreenTutorial->IsActive(); }
    bool IsBackButtonShown() const { return BackToCityButton && BackToCityButton->IsActive(); }

    /// The city whose select area `ray` meets first, or none.
    CityData* CityAlong(const Ray& ray) const;

    /// Focuses the city under the camera's centre, even while the camera is held.
    void CheckFocusedCity();
    void Focus(CityData& city);

    /// Flights: to the next city's anchor, to the map view, to a city that has a road left to draw, and home.
    void SetCameraAfterIntersectionChange();
    void SetCameraForMapView();
    void SetCameraForDrawRoad();
    void BackToCityButtonClick();

    /// After a state change: goes to the city that was focused last.
    void ChangeCity();

    /// Shows the upgrades, unless a road waits; then the camera goes to that.
    void ActivateUpgradesPanel();
    void DisableUpgradesPanel();

    /// Shows the hint to drag the map, once in the game.
    void ActivateSlideTutorial();

    void ActivateMovementAfterSettings();
    void DisableMovementForSettings();

    void Update() override;

private:
    Object* NextAnchor() const;
    Tween FlyTo(const Object& anchor, float seconds, float delay = 0);
    void FlyToNextCity(float seconds, float delay = 0);
    void ArriveAtCity();
    void MoveDrag();
    void EndDrag();
    void ZoomOutForTravel();

    Vec2 _oldMousePos;
    bool _releaseOnArrival = false;
    bool _mouseDown = false;
    bool _thresholdOver = false;
    bool _zoomingOutForTravelOnMap = false;
};

/// Whether the bubbles that follow the city's vehicles, such as a rental's, may show: not while a road waits to be
/// drawn, whose markers they would cover, nor in the map view, where they would lie over the cities' signs, nor while a
/// road event holds up the traffic: its fix is the one prompt that matters then.
bool CityBubblesMayShow();

}  // namespace tolltown
