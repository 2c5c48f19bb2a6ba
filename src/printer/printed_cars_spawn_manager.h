#pragma once

#include "engine/scene/object.h"

namespace tolltown {

class PrintedCarController;

/// Keeps every printed car that the player owns, and hands those that are ready to the traffic. A printed car leaves
/// its pool once and for all: off the road it is merely hidden.
class PrintedCarsSpawnManager : public Manager<PrintedCarsSpawnManager> {
public:
    Ref<Object> LastCreatedCar;

    /// The car of a collected job, hidden and ready. `carLevel` counts from 1; call it before raising the owned count.
    void CreateNewCar(int carLevel);

    bool IsAnyPrintedCarReadyToSpawn() const { return GetCar(); }
    Ref<Object> GetCar() const;  ///< The oldest that is ready, or none.

    void Start() override;
    void Update() override { FillFuels(); }

private:
    void CreateCars();
    Object& CreateCar(int level, int index);
    void FillFuels();

    std::vector<Ref<PrintedCarController>> _cars;  // Oldest first.
};

}  // namespace tolltown
