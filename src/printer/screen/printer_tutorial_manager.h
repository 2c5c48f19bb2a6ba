#pragma once

#include "engine/scene/object.h"

namespace tolltown {

class PrinterHeadUpgrade;

/// The five hints of a first visit, one after the other. Until the last is done they start over with the app, and
/// those already followed pass at once.
class PrinterTutorialManager : public Component {
public:
    static constexpr auto OverKey = "PrinterTutorialOver";

    Ref<Object> AddPrinterTutorialPanel;
    Ref<Object> ClickToSpeedUpTutorialPanel;
    Ref<Object> SpeedTutorialPanel;
    Ref<Object> IncomeTutorialPanel;
    Ref<Object> MergePrinterTutorialPanel;

    void Start() override;

private:
    Routine<> Teach();
    static Routine<> TeachUpgrade(Ref<PrinterHeadUpgrade> upgrade, Ref<Object> hint);
    Routine<> TeachTapping();
};

}  // namespace tolltown
