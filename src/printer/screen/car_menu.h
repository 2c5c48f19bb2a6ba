#pragma once

#include "engine/core/decimal.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// One model's cell in the printer menu. Drawn roads make it available, city money or a video unlocks it, and then it
/// starts print jobs. It works out its state whenever it is shown, and saves each change.
class Printer_CarMenuUI : public Component {
public:
    enum class PrinterCarMenuStates { LOCKED, LOCKEDWITHMONEY, LOCKEDREWARDED, UNLOCKED, PRINTING, OTHERCARPRINTING };

    int PrinterCarID = 0;
    int UnlockLevel = 0;  ///< Drawn roads.
    int PriceMultiplier = 1;
    int IncomeMultiplier = 1;

    std::array<Ref<Object>, 6> Panels;  ///< One for each state, in their order.
    Ref<Object> Warning;                ///< Its finished car waits.
    Ref<Object> OfferHand;              ///< Starts hidden.
    Ref<Text> UnlockPriceText;
    Ref<Text> UnlockLevelText;
    Ref<Text> LevelText;

    void UnlockButtonClicked();
    void RewardedWatched();  ///< Unlocks for nothing.
    void PrintCar();         ///< Starts this model's job, or returns to it.

    /// What the cell shows now, or would show if the menu were opened now.
    PrinterCarMenuStates State() const;
    Decimal UnlockPrice() const;
    /// Points the hand at what this model takes next, for as long as the menu stays open and there is something to
    /// press: the unlock, and then the print.
    void PointOut();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string SaveKey() const;
    PrinterCarMenuStates SavedState() const;
    PrinterCarMenuStates DueState(bool owned) const;
    void SetPrice();
    void Refresh();
    void ChangeMenuState(PrinterCarMenuStates state);

    Decimal _price;
    bool _pointedOut = false;
};

}  // namespace tolltown
