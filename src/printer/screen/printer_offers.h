// What the printer screen offers for a video, and when.
#pragma once

#include "engine/core/decimal.h"
#include "engine/spline/spline_follower.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// A bonus that drifts across the screen. A video pays it into the printer's wallet; at the end of its path it is gone.
class PrinterMagicPill : public Manager<PrinterMagicPill> {
public:
    Ref<SplineFollower> Follower;  ///< Its object is the pill, and starts hidden.
    Ref<Text> MoneyText;
    Ref<Image> ClockFiller;

    void ReleaseMagicPill();
    void CollectMoney();
    void HideMagicPill() { Follower->Owner().Hide(); }

    void Start() override;
    void Update() override;

private:
    Decimal _moneyAmount;
};

/// Times the pill, and the offers of auto click and double income in turn. Only time on the printer screen with no
/// panel open counts; a long stay in the city brings the pill at once.
class PrinterRewardedManager : public Manager<PrinterRewardedManager> {
public:
    float OfferTime = 100;  ///< Seconds.
    float MagicPillOfferTime = 70;
    float MagicPillOfflineOfferTime = 120;

    Ref<Object> AutoClickOfferPanel;
    Ref<Object> DoubleIncomeOfferPanel;
    Ref<Object> MagicPillPanel;
    std::vector<Ref<Object>> ShopPanels;

    bool AnyPanelActive() const;

    /// Takes away what is on offer, and starts the timers again.
    void CarCollected();

    void Start() override;
    void Update() override;

private:
    void CountOnPrinterScreen();
    void CountInCity();
    void ClosePanels();

    float _offerTimer = 0;
    float _magicPillTimer = 0;
    float _magicPillOfflineTimer = 0;
    bool _autoClickShowed = false;
    bool _hasPrinterActivatedOnce = false;
};

}  // namespace tolltown
