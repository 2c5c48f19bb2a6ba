#pragma once

#include "engine/core/decimal.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// The base of everything that is bought level by level, in the city and at the printer.
class Upgrades : public Component {
public:
    Decimal Price;  ///< Of the next level.
    int Level = 1;
    int BasePrice = 0;

    Ref<Object> RewardedButton;  ///< Offers the level for a video; optional.
    Ref<Text> PriceText;
    Ref<Text> LevelText;
    Ref<Object> MaxLevel;  ///< Shown when no more can be bought.

    virtual void CheckPrice() = 0;  ///< Sets the controls from the wallet.
    virtual void BuyUpgrade() = 0;
    virtual void SetPrice() = 0;
    virtual void UpdateLevelText() = 0;
    virtual void SaveUpgrade() = 0;
    virtual void LoadUpgrade() = 0;
    virtual void Upgrade() = 0;  ///< One level without payment.
};

}  // namespace tolltown
