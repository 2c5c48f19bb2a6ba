#pragma once

#include "engine/core/decimal.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// The income per second, and the highest that the played state or city has reached. That record is the yardstick of
/// many rewards and prices.
class GainPerSecManager : public Manager<GainPerSecManager> {
public:
    Ref<Text> GainPerSecText;
    Decimal GainPerSec;  ///< Per second of tempo time, as last reported.
    int ShopIncome = 0;  ///< Counted by buildings since the last report.

    /// The flow measure's report.
    void SetFromTrafficFlow(const Decimal& totalIncome);
    Decimal GetCityGainPerSecMax();

    /// An estimate from the owned cars, to show until a newly opened state or city has its first report.
    void SetForStart();
    void OnMapButtonClicked() { ShopIncome = 0; }

    void Start() override;

private:
    void UpdateText();
    void CheckDecimalConvert();
};

}  // namespace tolltown
