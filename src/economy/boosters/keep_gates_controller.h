#pragma once

#include <string>
#include <vector>

#include "economy/city/city_data.h"
#include "engine/render/mesh_renderer.h"

namespace tolltown {

/// The extra toll gates that a city has won with videos, for good.
class KeepGatesController : public Manager<KeepGatesController> {
public:
    struct CityIDAndExtraGates {
        std::string CityID;
        std::vector<Ref<Object>> ExtraGatesParent;  ///< The children of each are gates, shown from the first on.
    };

    /// Saves count by the index into this. The big map's cities are its last entries, the first city last of all.
    std::vector<CityIDAndExtraGates> CityIDAndExtraGatesList;

    /// Shows the saved gates.
    void OnCityChanged();

    /// One more in the focused city.
    void AddExtraGate();

    /// For building the scene. AddCities lists, for each city, the objects in it that are named "ExtraGates".
    void AddCities(const std::vector<Ref<CityData>>& citiesToAdd);
    void ChangeExtraGatesMaterial(const Material& material);
    void DisableExtraGates();

private:
    int EntryOf(int cityNumber) const;
    void ChangeGatesActive(int entry, bool isAddedNow);
    std::vector<Ref<Object>> AllGates() const;
};

}  // namespace tolltown
