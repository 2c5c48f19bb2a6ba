// The car printer: its machine, its screen, its menu and its cars.
#pragma once

#include "art/models/vehicles.h"
#include "scenes/game_scene.h"

namespace tolltown {

/// After the world, and after the boost timers that the printer screen mirrors.
void BuildPrinter(GameScene& scene);

/// An entry of assets/printer/models.json.
struct PrinterModel {
    std::string Name;
    Models::Vehicle Look;
    int UnlockLevel = 0;
    int PriceMultiplier = 1;
    int Income = 1;  ///< Times the toll of the plainest car.
    float Speed = 0;
    Color Glow;  ///< Of a thread that is being laid.
};

const std::vector<PrinterModel>& PrinterModels();

/// The parts of BuildPrinter.
void BuildPrinterMachine(GameScene& scene, Object& place);
Object& BuildPrinterScreen(GameScene& scene, Object& place);  ///< Returns its canvas.
void BuildPrinterOffers(GameScene& scene, Object& canvas);
void BuildPrinterMenu(GameScene& scene);

}  // namespace tolltown
