/*
 * Drags the map camera with the pointer inside its bounds, and ends the hint to pick a state.
 */
#include "economy/states/map_controls.h"

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"

namespace tolltown {
namespace {

constexpr auto TutorialKey = "MapTutorialCompleted";
constexpr float DragThreshold = 2;  // Pixels.
constexpr float TravelPerScreen = 50;

}  // namespace

void MapCameraMovement::MoveTo(float x, float z) {
    Owner().SetPosition({std::clamp(x, MinX, MaxX), Owner().Position().y, std::clamp(z, MinZ, MaxZ)});
}

void MapCameraMovement::Update() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerDown()) _startMousePos = _oldMousePos = pointer;
    _dragging = Input::PointerDown() || (_dragging && Input::PointerHeld());
    // _oldMousePos stays put until the pointer is more than 2 pixels from the start, so a tap does
    // not shift the map and the first move includes that short travel.
    if (!_dragging || glm::distance(pointer, _startMousePos) <= DragThreshold) return;

    // The camera moves against the pointer: half a screen width to the right takes x down by 25 at
    // a SideSpeed of 1.
    const Vec2 travel = (std::exchange(_oldMousePos, pointer) - pointer) / Device::ScreenSize() * TravelPerScreen;
    const Vec3 position = Owner().Position();
    MoveTo(position.x + travel.x * SideSpeed, position.z + travel.y * ForwardSpeed);
}

void MapTutorialManager::TutorialCompleted() {
    SetActive(SelectStateTutorial, false);
    CanSelectState = CanCollectMoney = true;
    Prefs::SetFlag(TutorialKey, true);
}

}  // namespace tolltown
