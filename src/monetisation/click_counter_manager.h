#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// Counts the taps that hurry the traffic, and after five and ten minutes of play reports how busy a tapper the player
/// is. Both counts survive restarts, so each report is made once.
class ClickCounterManager : public Manager<ClickCounterManager> {
public:
    int EventClickCount = 0;  ///< In this run.

    void AddClick();

    /// "MidClicker5Minutes"
    static std::string ReportName(int clicks, int minutes);

    void Start() override;
    void Update() override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override { OnAppFocus(false); }

private:
    void AnalyzeData(int minutes);

    float _timer = 0;
};

}  // namespace tolltown
