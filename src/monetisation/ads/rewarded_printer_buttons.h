// The printer's videos.
#pragma once

#include "monetisation/ads/rewarded_video_button.h"

namespace tolltown {

class Printer_CarMenuUI;
class Upgrades;

class PrinterRewardedButton : public RewardedVideoButton {
public:
    PrinterRewardedButton() { IsPrinterRewarded = true; }
};

class RewardedMagicPill : public PrinterRewardedButton {
    void Grant() override;
};

class RewardedPrinterMenuUnlockCar : public PrinterRewardedButton {
public:
    Ref<Printer_CarMenuUI> Cell;

private:
    void Grant() override;
};

/// One level of a head upgrade without money.
class RewardedPrinterUpgrade : public PrinterRewardedButton {
public:
    Ref<Upgrades> Upgrade;

private:
    void Grant() override;
};

/// A timed boost. Refused, its panel shrinks to an icon, in place of the other offer's.
class RewardedPrinterOffers : public PrinterRewardedButton {
public:
    enum class PrinterOfferTypes { DOUBLEINCOME, AUTOCLICK };
    static constexpr int IncomeBoostSeconds = 45;

    PrinterOfferTypes OfferType = PrinterOfferTypes::DOUBLEINCOME;
    Ref<Object> OfferPanel;
    Ref<Object> AutoClickIcon;
    Ref<Object> DoubleIncomeIcon;

    Object& OwnIcon() const { return OfferType == PrinterOfferTypes::AUTOCLICK ? *AutoClickIcon : *DoubleIncomeIcon; }
    void OnRewardedDenied() override;

private:
    void Grant() override;
};

}  // namespace tolltown
