/*
 * Keeps the count of extra gates won per city in the saves and shows that many of the gates built
 * into the scene. AddCities fills the list while the scene is built, and its order matters,
 * because an entry's index is part of the save key. AddExtraGate raises the count and
 * OnCityChanged shows it again; both go through ChangeGatesActive.
 */
#include "economy/boosters/keep_gates_controller.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/boosters/double_gates_controller.h"
#include "economy/city/upgrade_manager.h"
#include "engine/platform/random.h"
#include "engine/storage/prefs.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

std::string AmountKey(int entry) {
    // The mode's prefix keeps the big map's counts apart from those of the single cities.
    return fmt::format("{}City{}ExtraGateAmount", IsBigMapMode() ? UpgradeManager::Instance->ModePrefix() : "", entry);
}

}  // namespace

int KeepGatesController::EntryOf(int cityNumber) const {
    // The big map counts from the end: in a list of 10, city 0 is entry 9 and city 1 is entry 8.
    return IsBigMapMode() ? static_cast<int>(CityIDAndExtraGatesList.size()) - 1 - cityNumber : cityNumber;
}

void KeepGatesController::OnCityChanged() {
    if (!IsBigMapMode()) return ChangeGatesActive(UpgradeManager::Instance->FocusedCity()->Number(), false);
    for (const CityData* city : BigMapCamController::Instance->Cities)
        ChangeGatesActive(EntryOf(city->Number()), false);
}

void KeepGatesController::AddExtraGate() {
    const int entry = EntryOf(UpgradeManager::Instance->FocusedCity()->Number());
    Prefs::AddInt(AmountKey(entry), 1);
    ChangeGatesActive(entry, true);
}

void KeepGatesController::ChangeGatesActive(int entry, bool isAddedNow) {
    const int amount = Prefs::GetInt(AmountKey(entry));
    // Nothing won means nothing is touched, so the gates have to be hidden beforehand, as
    // DisableExtraGates does.
    if (amount <= 0) return;
    for (const Object* parent : CityIDAndExtraGatesList.at(entry).ExtraGatesParent) {
        const int gates = parent->ChildCount();
        if (gates == 0) return;
        // With 2 won and 4 built, children 0 and 1 show.
        for (int i = 0; i < gates; ++i) parent->Child(i).SetActive(i < amount);
        // The newest gate is the last one shown. The count can pass the number built, and then a
        // gate that already stands pulses instead.
        if (isAddedNow) PulseGate(parent->Child(amount > gates ? Random.Range(0, gates - 1) : amount - 1));
    }
}

void KeepGatesController::AddCities(const std::vector<Ref<CityData>>& citiesToAdd) {
    for (const CityData* city : citiesToAdd) {
        // This reference holds only until the next emplace_back, which may move the list's
        // storage.
        CityIDAndExtraGates& entry = CityIDAndExtraGatesList.emplace_back();
        entry.CityID = city->CityID;
        city->Owner().Walk([&](Object& object) {
            if (object.Name == "ExtraGates") entry.ExtraGatesParent.emplace_back(object);
        });
    }
}

std::vector<Ref<Object>> KeepGatesController::AllGates() const {
    std::vector<Ref<Object>> gates;
    for (const CityIDAndExtraGates& entry : CityIDAndExtraGatesList) {
        for (const Object* parent : entry.ExtraGatesParent) {
            for (Object& gate : parent->Children()) gates.emplace_back(gate);
        }
    }
    return gates;
}

void KeepGatesController::ChangeExtraGatesMaterial(const Material& material) {
    for (const Object* gate : AllGates()) gate->GetInChildren<MeshRenderer>()->Look = material;
}

void KeepGatesController::DisableExtraGates() {
    SetActive(AllGates(), false);
}

}  // namespace tolltown
