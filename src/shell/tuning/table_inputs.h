// The hidden panel's editors of balance tables. Each shows its table when it is enabled.
#pragma once

#include <string>

#include "economy/city/city_data.h"
#include "engine/ui/controls.h"

namespace tolltown {

/// Gives `city` new vehicle limits, unless `table` is anything but pairs of level and count such as "1,5/2,0".
bool StoreCarLimits(CityData& city, const std::string& table);

/// Edits the big map's building table. Its reader skips what it cannot use.
class SettingsBigMapShopDatas : public Manager<SettingsBigMapShopDatas> {
public:
    static constexpr auto TableKey = "BigMapShopDatas";

    Ref<TextField> InputField;

    /// What a tester has typed, or else the built-in table.
    static std::string Table();

    void InputSettingOver();
    void OnEnable() override;
};

class SettingsCityMaxCar : public Component {
public:
    Ref<CityData> City;
    Ref<TextField> InputField;
    Event<> Refused;  ///< The typed table was malformed, and the old one is back in the field.

    void InputSettingOver();
    void OnEnable() override;
};

}  // namespace tolltown
