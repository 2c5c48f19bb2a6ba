// A small demonstration of saving records with lists and maps in them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/graphics.h"

namespace tolltown::SaveDemo {

struct ItemBase {
    std::string Name;
    int Value = 0;

    // clang-tidy mistakes the literal 0 that a defaulted ordering is compared with for a null pointer.
    auto operator<=>(const ItemBase&) const = default;  // NOLINT(modernize-use-nullptr)
    void Fields(auto&& field) {
        field("Name", Name);
        field("Value", Value);
    }
};

struct PlayerData {
    int Health = 0;
    float Speed = 0;
    std::vector<ItemBase> PlayerItems;
    std::map<ItemBase, float> ItemPrices;

    void Fields(auto&& field) {
        field("Health", Health);
        field("Speed", Speed);
        field("PlayerItems", PlayerItems);
        field("ItemPrices", ItemPrices);
    }
};

struct GameData {
    static constexpr std::string_view RecordName = "SaveDemo.GameData";

    int CurrentLevel = 0;
    PlayerData Player;
    std::map<std::string, float> ItemPrices;

    void Fields(auto&& field) {
        field("CurrentLevel", CurrentLevel);
        field("PlayerData", Player);
        field("ItemPrices", ItemPrices);
    }
};

/// The debug key S saves a sample record and L loads it; a held pointer does both and shows what came back.
class TestLogic : public Component {
public:
    Ref<Text> TestText;

    void Start() override;
    void Update() override;

private:
    void Load();

    GameData _gameData;
};

}  // namespace tolltown::SaveDemo
