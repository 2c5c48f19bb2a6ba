// Small displays of the printer screen and of its button in the city.
#pragma once

#include "engine/ui/graphics.h"

namespace tolltown {

/// The progress bar of the job.
class PrinterCompletePercentage : public Component {
public:
    Ref<Image> CompleteFiller;
    Ref<Text> Caption;

    void Update() override;
};

/// Mirrors the city's boost timers, which are hidden with the city's screen.
class PrinterCopierForBoosters : public Component {
public:
    struct Timer {
        Ref<Object> Root;
        Ref<Image> Filler;
        Ref<Text> Seconds;
    };

    struct Mirror {
        Timer City;
        Timer Printer;
    };

    std::vector<Mirror> Mirrors;

    void Update() override;
};

/// Now and then draws the eye to the printer's button, once there is something to print.
class PrinterButtonWarningChecker : public Component {
public:
    Ref<Object> WarningButton;
    float WarningTime = 90;  ///< Seconds between two pulses.

    void ClickButton();
    void Update() override;

private:
    float _timer = 0;
};

}  // namespace tolltown
