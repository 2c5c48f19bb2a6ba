/*
 * Places the money truck's bubble on the screen and keeps it over the truck. The component on the
 * truck decides in each LateUpdate whether the bubble follows, waits out of sight, or the truck
 * leaves the road; the reward and the time come from MoneyTruckController.
 */
#include "economy/boosters/money_truck_canvas.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/boosters/money_truck_controller.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace tolltown {

void MoneyTruckCanvasUI::ActivateMoneyTruckUI() {
    MoveOutOfSight();  // Until a truck has started.
    Panel->Show();
}

void MoneyTruckCanvasUI::MoveOutOfSight() {
    // The panel is moved, not hidden, so Follow can bring it back by its position alone.
    Panel->SetLocalPosition({0, 10000, 0});
}

void MoneyTruckCanvasUI::Follow(CarController& truck) {
    const MoneyTruckController& visit = *MoneyTruckController::Instance;
    Truck = truck;
    // Clear of the side columns and of the bands at the top and the bottom, as the rentals' bubble is.
    constexpr float SideMargin = 168, BottomMargin = 250, TopMargin = 250;  // Past the columns' captions.
    const Vec2 pixel(Camera::Main()->WorldToScreen(truck.Owner().Position()));
    Panel->SetPosition({Ui::KeepWithin(pixel, SideMargin, BottomMargin, TopMargin), 0});
    MoneyText->Set(visit.GetGainText());
    TimerText->Set(FormatFixed(visit.GetTimer(), 0));
    // With 12 of 30 seconds left the ring is filled to 0.4.
    Filler->FillAmount = visit.GetTimer() / visit.MoneyTruckAppearTimer;
}

void MoneyTruckCanvas::LateUpdate() {
    const MoneyTruckController& visit = *MoneyTruckController::Instance;
    auto& truck = *Owner().Get<CarController>();
    Particles->SetActive(visit.GetMoneyTruckClickable());
    if (!visit.GetMoneyTruckClickable() || !CityBubblesMayShow()) return MoneyTruckCanvasUI::Instance->MoveOutOfSight();
    // The visit has ended, by time or by payment, so the truck is treated as having arrived.
    if (!visit.MoneyTruckActive) return truck.CarReachedToNode();
    MoneyTruckCanvasUI::Instance->Follow(truck);
}

void MoneyTruckCanvas::OnDisable() {
    // When the scene is torn down the bubble or its panel may go before the truck, so both are
    // checked.
    if (MoneyTruckCanvasUI* bubble = MoneyTruckCanvasUI::Instance; bubble && bubble->Panel) bubble->MoveOutOfSight();
}

}  // namespace tolltown
