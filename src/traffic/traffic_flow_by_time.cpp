#include "traffic/traffic_flow_by_time.h"

#include "economy/wallet/gain_per_sec_manager.h"
#include "engine/storage/prefs.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {

void TrafficFlowByTime::Start() {
    // A guess, so that the first reading does not show a city that is still filling up.
    const int level = Prefs::GetInt("IntersectionUpgradeLevel", 1);
    PassedCarCount = level >= 1 && level <= 3 ? level + 3 : 8;
    if (CarPassPerMinute) CarPassPerMinute->Set("每分钟0辆车");
}

void TrafficFlowByTime::Update() {
    // While a challenge level holds the city asleep, nothing passes: the measure waits, rather than take the stillness
    // for the city's income.
    if (TrafficManager::Instance->ChallengeActive) return;
    const float step = TempoDelta();
    _timeToDisplay -= step;
    if (_timeToDisplay <= 0) ShowFlow();
    _timeToSample -= step;
    if (_timeToSample <= 0) SampleIncome();
}

void TrafficFlowByTime::CountPassing() {
    ++PassedCarCount;
    ++_totalPassed;
}

void TrafficFlowByTime::ShowFlow() {
    constexpr int DisplaysPerMinute = 10;
    int perMinute = std::max(PassedCarCount, 1) * DisplaysPerMinute;
    if (perMinute > 1000) perMinute -= perMinute % 100;
    if (CarPassPerMinute) CarPassPerMinute->Set(fmt::format("{}+ Cars Per Min", perMinute));
    PassedCarCount = 0;
    _timeToDisplay = DisplaySeconds;
}

void TrafficFlowByTime::SampleIncome() {
    _timeToSample = SampleSeconds;
    _sampledSeconds = std::min(_sampledSeconds + SampleSeconds, RingLength * SampleSeconds);
    _samples[_nextSample] = TotalIncome.ToDouble();
    _nextSample = (_nextSample + 1) % RingLength;
    TotalIncome = 0;

    Decimal sum;
    for (double sample : _samples) sum += Decimal(sample);
    GainPerSecManager::Instance->SetFromTrafficFlow(sum / _sampledSeconds);
}

void TrafficFlowByTime::OnMapButtonClicked() {
    _samples = {};
    _nextSample = 0;
    TotalIncome = 0;
    PassedCarCount = 0;
}

}  // namespace tolltown
