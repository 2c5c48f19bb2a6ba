/*
 * Routes the pointer to one road at a time: a press selects, each held frame over that road moves
 * the drawing on, and a release deselects.
 */
#include "traffic/drawing/draw_road.h"

#include "economy/upgrades/intersection_upgrade.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "shell/layers.h"

namespace tolltown {

void DrawRoad::Update() {
    // Runs before the early return below, which would otherwise swallow the release. The selection
    // is cleared before the callback, so IsRoadSelected is already false inside it.
    if (_selectedRoad && !Input::PointerHeld()) std::exchange(_selectedRoad, nullptr)->OnRoadDeselected();
    if (!Input::PointerHeld() || !CityCamera->IsRunning() || IntersectionUpgrade::Instance->HasRoadDrawed) return;

    const Ray ray = CityCamera->ScreenToRay(Input::PointerPosition());
    const std::optional<Hit> hit = Physics::Raycast(ray, Infinity, MaskOf(Layers::DrawableRoad));
    DrawableRoad* road = hit ? hit->Shape->Owner().Get<DrawableRoad>() : nullptr;
    if (!road) return;

    if (Input::PointerDown()) {
        _selectedRoad = road;
        road->OnRoadSelected(hit->Point);
    }
    // Another road under the pointer is ignored until the selected one is released.
    if (road == _selectedRoad) road->OnMouseMovedOnRoad(hit->Point);
}

void DrawableRoadFollower::Start() {
    Object& model = Owner().Child(0);
    model.SetLocalPosition(model.LocalPosition() + AxisY);
    SplineFollower& follower = *Owner().Get<SplineFollower>();
    follower.EndReached.Subscribe(this, [&follower] { follower.SetPercent(0); });
}

}  // namespace tolltown
