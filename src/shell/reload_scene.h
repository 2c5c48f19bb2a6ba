#pragma once

#include <vector>

#include "economy/city/city_data.h"

namespace tolltown {

/// The hidden panel's two ways to start over.
class ReloadScene : public Component {
public:
    std::vector<Ref<CityData>> BigMapCities;  ///< Whose vehicle limits survive a reload.

    /// Wipes the player's progress and builds the scene anew. The tuning values, the setting sets and the balance
    /// tables stay.
    void Reload();

    /// Wipes everything.
    void ResetGameAndQuit();

    void Start() override;

private:
    void StartGameAfterWhile();
};

}  // namespace tolltown
