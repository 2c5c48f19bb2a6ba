/*
 * Finds a vehicle's design in the car or heavy table and draws it into a cached mesh; a vehicle in
 * neither table throws.
 */
#include "art/models/vehicles.h"

#include <stdexcept>

#include "art/models/vehicles/parts.h"

namespace tolltown::Models {
namespace {

const VehicleDesign& DesignOf(Vehicle model) {
    for (const auto designs : {CarDesigns(), HeavyDesigns()}) {
        const auto found = std::ranges::find(designs, model, &VehicleDesign::Model);
        if (found != designs.end()) return *found;
    }
    throw std::invalid_argument("A vehicle has no design");
}

}  // namespace

MeshRef VehicleMesh(Vehicle model) {
    return VehicleMesh(model, VehicleColor(model));
}

MeshRef VehicleMesh(Vehicle model, Color body) {
    // The colour is part of the key, so each body colour gets its own mesh.
    return Cached(std::pair(model, ToRgba(body)), [&](ToyBuilder& toy) { DesignOf(model).Draw(toy, body); });
}

Color VehicleColor(Vehicle model) {
    return DesignOf(model).Body;
}

}  // namespace tolltown::Models
