#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/city/city_data.h"
#include "engine/ui/controls.h"

namespace tolltown {

/// The place on the big map where a further city is for sale: locked until a road level, then sold for money, or for
/// videos while the money is short. Once its city is bought it shows that and hides itself.
class CityBuyArea : public Component {
public:
    struct Terms {
        Decimal Price;
        int RoadLevel = 0;
    };

    /// The ids by which saves know the cities after the first, in their order: another id would lose what was bought.
    static constexpr std::array<std::string_view, 3> SavedIds{"SecondCity", "ThirdCity", "FourthCity"};

    Ref<CityData> City;
    std::string BuyAreaID;  ///< The prefix of its saved keys; the map's reset gives it per state.
    int CityIndex = 2;      ///< The city's place in the state, counted from 1.
    int AdAmount = 1;
    std::vector<Terms> TermsByVariant;  ///< From variant 1 on. Any other takes its price from the tuning.

    Ref<Object> PriceCanvas;
    Ref<Button> BuyButton;
    Ref<Text> PriceText;
    Ref<Object> LockCanvas;
    Ref<Text> LockLevelText;
    Ref<Graphic> LockedPlate;  ///< Takes a tap while the city is locked, and only then; optional.
    Ref<Object> RewardedCanvas;
    Ref<Text> AdAmountsText;

    bool Unlocked() const;

    /// Refused without the money, below the road level, and once the city is bought.
    void BuyButtonClick();
    /// A tap on the locked city's plate: the toast says at which road level the city opens.
    void SayWhyLocked();
    void AdWatched();

    void OnCreate() override;
    void OnEnable() override;

private:
    bool IsSecondCity() const { return CityIndex == 2; }
    bool IsForSale() const;
    void ShowVideoProgress();
    void CheckPrice();
    void AnnounceAffordable();
    void CompletePurchase();
    void ActivateCity();

    Terms _terms;
    bool _cityBought = false;
};

}  // namespace tolltown
