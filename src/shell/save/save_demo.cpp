/*
 * Fills a sample record with two items and sends it through DataManager to a file and back.
 * Summary draws on both price maps and the item list, so the displayed line shows whether the
 * nested containers survived the trip.
 */
#include "shell/save/save_demo.h"

#include "engine/platform/input.h"
#include "shell/save/data_manager.h"
#include "shell/save/save_load_controller.h"
#include "shell/switches/features.h"

namespace tolltown::SaveDemo {
namespace {

std::string Summary(const GameData& data) {
    const PlayerData& player = data.Player;
    // front() and begin() below need at least one element each, so a record lacking one gives an
    // empty line.
    if (data.ItemPrices.empty() || player.PlayerItems.empty() || player.ItemPrices.empty()) return {};
    // Maps are sorted by key, so with the sample this is Katana, which sorts before Shield of
    // Fire.
    const auto& [name, price] = *data.ItemPrices.begin();
    return fmt::format("{} === {}{} --- {} --- {}{}", data.CurrentLevel, name, price, player.Health,
                       player.PlayerItems.front().Name, player.ItemPrices.begin()->second);
}

}  // namespace

void TestLogic::Start() {
    _gameData = {.CurrentLevel = 1,
                 .Player = {.Health = 100, .Speed = 10, .PlayerItems = {{"Katana", 25}, {"Shield of Fire", 10}}}};
    for (const ItemBase& item : _gameData.Player.PlayerItems) {
        // Prices the item in both maps at once, under the whole item for the player and under its
        // name for the record.
        _gameData.ItemPrices[item.Name] = _gameData.Player.ItemPrices[item] = static_cast<float>(item.Value);
    }
}

void TestLogic::Update() {
    if (DebugKeyDown("S")) {
        Log::Info("SAVE 1");
        DataManager::SaveData(_gameData, SaveLoadController::FileName);
    } else if (DebugKeyDown("L")) {
        Load();
    }
    if (!Input::PointerHeld()) return;
    DataManager::SaveData(_gameData, SaveLoadController::FileName);
    Load();
    TestText->Set(Summary(_gameData));
}

void TestLogic::Load() {
    try {
        // LoadData throws before anything is assigned, so a failed load leaves the record as it
        // was.
        _gameData = DataManager::LoadData<GameData>(SaveLoadController::FileName);
    } catch (const SaveError& error) {
        Log::Warning("{}", error.what());
    }
}

}  // namespace tolltown::SaveDemo
