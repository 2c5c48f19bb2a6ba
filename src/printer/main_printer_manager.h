#pragma once

#include "engine/scene/object.h"

namespace tolltown {

class Printer_CarMenuUI;
class Text;

/// The printer mode. It swaps the city for the printer screen and back, pays the city's income while its traffic
/// stands still, announces models that can be unlocked, and sends a finished car into the traffic.
class MainPrinterManager : public Manager<MainPrinterManager> {
public:
    bool AB_CarPrinterActive = false;  ///< The feature is on.
    bool PrinterActive = false;        ///< Its screen is shown.

    std::vector<Ref<Object>> PrinterViews;  ///< The canvas and the camera of each screen.
    std::vector<Ref<Object>> CityViews;
    Ref<Object> PrinterMainGameIcon;
    Ref<Object> PrinterMenuPanel;
    std::vector<Ref<Printer_CarMenuUI>> MenuCells;

    Ref<Object> PrinterOfferPanel;
    Ref<Text> CarIncome;
    Ref<Text> CarMultiplier;
    Event<int> ModelOffered;  ///< For the panel to show that model.

    void Init();
    void ShowPrinter(int carIndex);
    void HidePrinter();  ///< Refused while a finished car waits.
    void PrintCompleted();

    /// Offers the model that unlocks at exactly this many drawn roads, once.
    void CheckPrinterOffered();

    int SelectedCarIndex() const { return _selectedCarIndex; }
    int GetSecretLevel() const { return _secretLevel; }  ///< Half minutes spent on the printer screen.

    void Update() override;

private:
    void SwitchScreen(bool toPrinter);

    int _selectedCarIndex = 0;
    int _secretLevel = 0;
    float _timer = 0;
    float _secretLevelTimer = 0;
};

}  // namespace tolltown
