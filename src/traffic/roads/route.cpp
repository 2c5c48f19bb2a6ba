#include "traffic/roads/route.h"

#include "traffic/vehicles/car_forward_collider.h"

namespace tolltown {

void Route::OnEnable() {
    Cars.clear();
    Cars.reserve(Capasity);
}

int Route::Load() const {
    int load = 0;
    for (const CarController* car : Cars) load += car && car->IsLarge() ? 2 : 1;
    return load;
}

bool Route::IsRouteAvailable(CarController& car) {
    if (!CheckForCapasity) return true;

    // Small cars would take every place that comes free, so a large vehicle pushes in at last.
    if (car.IsLarge() && car.HasWaitedTooMuch()) return true;
    if (Load() + (car.IsLarge() ? 1 : 0) >= Capasity) return false;

    Cars.emplace_back(car);
    car.ForwardCollider->IgnoreAllCollidedCars();
    return true;
}

}  // namespace tolltown
