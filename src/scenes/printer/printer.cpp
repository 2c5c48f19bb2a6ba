/*
 * Loads the printer's models and assembles the whole printer: managers, vehicle pools, machine,
 * screen, offers and menu. A model's position in the JSON list is its identity: the same index
 * picks the mesh, the pool key and the menu card. BuildPrinter creates the managers first, because
 * the builders that follow reach them through Instance.
 */
#include "scenes/printer/printer.h"

#include "art/kit.h"
#include "engine/storage/content.h"
#include "printer/main_printer_manager.h"
#include "printer/print_job.h"
#include "printer/printed_cars_spawn_manager.h"
#include "scenes/world/vehicle_pools.h"
#include "shell/pool_manager.h"
#include "traffic/vehicles/printed_car_controller.h"

namespace tolltown {
namespace {

// LoadModels pairs the looks with the JSON entries by index. This holds the looks to ModelCount
// when compiling, and the size check there holds the file to it when loading.
static_assert(Models::PrintedCars.size() == PrintJob::ModelCount);

std::vector<PrinterModel> LoadModels() {
    const Content file = Content::Load("printer/models.json");
    if (file.Items().size() != PrintJob::ModelCount) file.Fail(fmt::format("expected {} models", PrintJob::ModelCount));
    std::vector<PrinterModel> models;
    for (const Content& entry : file.Items()) {
        // Nothing has been pushed for this entry yet, so the size of the list is the entry's own
        // index. The bound for the unlock level grows with it, which keeps levels strictly rising:
        // after a model at level 5, the next must be at 6 or later.
        models.push_back({.Name = entry["name"].String(),
                          .Look = Models::PrintedCars[models.size()],
                          .UnlockLevel = entry["unlockLevel"].Int(models.empty() ? 1 : models.back().UnlockLevel + 1),
                          .PriceMultiplier = entry["priceMultiplier"].Int(1),
                          .Income = entry["income"].Int(1),
                          .Speed = entry["speed"].Float(1, 30),
                          .Glow = entry["glow"].Colour()});
    }
    return models;
}

void BuildPrintedCar(Object& object, int level) {
    const PrinterModel& model = PrinterModels()[level];
    BuildVehicle(object, CarTypes::PRINTER, level, model.Look);
    auto& car = object.Add<PrintedCarController>();
    // The tank starts full, at the limit of the component just added. The cast is needed because
    // braces do not allow a narrowing from int to float.
    car.Data = {.Speed = model.Speed, .Fuel = car.MaxFuelAmount, .Income = static_cast<float>(model.Income)};

    // No burst, a fixed rate and an endless duration make a steady trail instead of a single puff.
    const ParticleStyle sparkles{.Palette = {Theme::Gold, Theme::White, Models::VehicleColor(model.Look)},
                                 .Burst = 0,
                                 .Rate = 14,
                                 .Duration = Infinity,
                                 .Speed = {1, 2},
                                 .Size = {0.35f, 0.6f},
                                 .Gravity = 0};
    car.Particle = object.AddChild("Sparkles", {0, 0.6f, -2}).Add<ParticleSystem>(sparkles);

    Object& gauge = Kit::WorldCanvas(object, "Fuel", AxisY * 3.2f, {26, 6}, 0.1f);
    car.FuelSliderBG = Kit::Box(gauge, "Track", Fill(), Colors::Black, Kit::Round);
    car.FuelSliderFiller = Kit::Box(gauge, "Filler", Fill(1), Theme::Teal, Kit::Round);
}

}  // namespace

const std::vector<PrinterModel>& PrinterModels() {
    // The file is read at the first call and kept for the rest of the run, so references to its
    // entries stay valid.
    static const std::vector<PrinterModel> models = LoadModels();
    return models;
}

void BuildPrinter(GameScene& scene) {
    scene.AddManager<MainPrinterManager>("MainPrinterManager").CityViews = {scene.Hud, scene.World.Find("MainCamera")};
    scene.AddManager<PrintedCarsSpawnManager>("PrintedCarsSpawnManager");
    for (int level = 0; level < PrintJob::ModelCount; ++level) {
        // The level is captured by value, because the pool keeps the builder after the loop
        // variable is gone.
        PoolManager::Instance->AddPool(VehiclePoolKey(CarTypes::PRINTER, level),
                                       [level](Object& object) { BuildPrintedCar(object, level); });
    }

    Object& place = scene.World.Parent()->AddChild("Printer");
    BuildPrinterMachine(scene, place);
    // The screen is built first, as its canvas is the argument that the offers are placed on.
    BuildPrinterOffers(scene, BuildPrinterScreen(scene, place));
    BuildPrinterMenu(scene);
}

}  // namespace tolltown
