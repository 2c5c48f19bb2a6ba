#pragma once

#include <array>

#include "engine/core/decimal.h"
#include "engine/ui/graphics.h"

namespace tolltown {

/// Measures the traffic in tempo time: vehicles per minute for the display, and the income per second from which
/// rewards and offers are derived.
class TrafficFlowByTime : public Manager<TrafficFlowByTime> {
public:
    Ref<Text> CarPassPerMinute;
    int PassedCarCount = 0;  ///< Through a toll, since the display last changed.
    Decimal TotalIncome;     ///< From tolls and buildings, since the last sample.

    /// Counts a vehicle through a toll.
    void CountPassing();
    std::int64_t TotalPassedCarCount() const { return _totalPassed; }  ///< Since the scene started.

    /// Forgets what was measured, so that one state's income does not become the next one's.
    void OnMapButtonClicked();

    void Start() override;
    void Update() override;

private:
    static constexpr float DisplaySeconds = 6;
    static constexpr int SampleSeconds = 2;
    static constexpr int RingLength = 10;

    void ShowFlow();
    void SampleIncome();

    float _timeToDisplay = DisplaySeconds;
    float _timeToSample = 4.5f;
    std::array<double, RingLength> _samples{};
    std::int64_t _totalPassed = 0;
    int _nextSample = 0;
    int _sampledSeconds = 0;  // That the ring covers so far.
};

}  // namespace tolltown
