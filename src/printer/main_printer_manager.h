#pragma once

#include "engine/scene/object.h"
#include "printer/print_job.h"

namespace tolltown {

class Printer_CarMenuUI;
class Text;

/// The printer mode. It swaps the city for the printer screen and back, pays the city's income while its traffic
/// stands still, announces models that can be unlocked, and sends a finished car into the traffic. The announcement
/// asks what the menu will ask for the model, and opens the menu pointing at it.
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
    Ref<Object> CarUnlock;  ///< Shown while the menu asks money for the model.
    Ref<Text> CarUnlockPrice;
    Ref<Object> CarUnlockByVideo;  ///< Shown while the menu asks a video for it.
    Ref<Object> CarBusy;           ///< Shown while another model's job keeps it from being printed.
    Event<int> ModelOffered;       ///< For the panel to show that model.

    void Init();
    void ShowPrinter(int carIndex);
    void HidePrinter();  ///< Refused while a finished car waits.
    void PrintCompleted();

    /// Offers the model that unlocks at exactly this many drawn roads, once, unless the menu still shows it locked.
    void CheckPrinterOffered();
    /// From the offer: opens the menu, and points at the offered model.
    void AcceptOffer();

    int SelectedCarIndex() const { return _selectedCarIndex; }
    int GetSecretLevel() const { return _secretLevel; }  ///< Half minutes spent on the printer screen.

    void Start() override;
    void Update() override;

private:
    void SwitchScreen(bool toPrinter);
    void ShowOfferedAsk();  // As the menu's cell would show it now: money may come or go while the offer is open.

    int _selectedCarIndex = 0;
    int _offeredCarIndex = PrintJob::NoModel;
    int _secretLevel = 0;
    float _timer = 0;
    float _secretLevelTimer = 0;
};

}  // namespace tolltown
