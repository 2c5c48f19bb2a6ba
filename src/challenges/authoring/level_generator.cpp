/*
 * Builds the tile grid on which traffic-escape paths are drawn and reads it back as a code.
 * SetLevelData loads a level and passes on to GenerateLevel, which replaces the grid;
 * OverrideLevel and TileAt then work on that grid.
 */
#include "challenges/authoring/level_generator.h"

#include <fstream>

namespace tolltown {
void LevelGenerator::OnAttach() {
    // Instance is still the older generator at this point, so its grid and itself are removed
    // before the base class's OnAttach runs.
    if (Instance && Instance.Get() != this) {
        if (Instance->CreatedLevel) Instance->CreatedLevel->Destroy();
        Instance->Destroy();
    }
    Manager::OnAttach();
}

void LevelGenerator::SetLevelData(const std::string& index) {
    const std::filesystem::path file = Assets / fmt::format("{}Level-{}.json", OlderLevels, index);
    try {
        std::ifstream stream(file);
        if (!stream) throw ContentError(fmt::format("{}: level bulunamadi !", file.string()));
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        // The assignment happens after reading has succeeded, so a throw leaves the level held
        // before.
        LevelData = ReadLevel<struct LevelData>(Content::FromText(text, file.string()));
    } catch (const ContentError& error) {
        Log::Warning("{}", error.what());
        return;
    }
    GenerateLevel();
}

void LevelGenerator::GenerateLevel() {
    if (!LevelData) return;
    if (CreatedLevel) {
        // At once: the grid's name and place are taken by the new one in this frame.
        CreatedLevel->Hide();
        CreatedLevel->Destroy();
    }
    Object& grid = Owner().AddChild("CreatedLevel");
    grid.SetLocalPosition({});
    CreatedLevel = grid;
    for (int y = 0; y < GridSize.y; ++y) {
        for (int x = 0; x < GridSize.x; ++x) {
            // Centres the grid: with 6 by 8 tiles, column 0 lies 2.5 tiles left of the origin and
            // row 0 lies 3.5 tiles up along z, as y is negated below.
            const Vec2 offset = (Vec2(x, y) - Vec2(GridSize - 1) / 2.0f) * TileSize;
            grid.Spawn(NameOfCell({x, y}), [&](Object& tile) {
                tile.SetLocalPosition({offset.x, 0, -offset.y});
                auto& tiles = tile.Add<Tiles>();
                // The template runs before SetTile, which shows and hides the models that the
                // template supplies.
                if (SampleTile) SampleTile(tiles);
                tiles.SetTile();
            });
        }
    }
}

std::string LevelGenerator::OverrideLevel() {
    if (!CreatedLevel) return {};
    GridCode = GridCodeOf(*CreatedLevel);
    // GridCodeOf ends each tile with "/", so the last one is dropped.
    if (!GridCode.empty()) GridCode.pop_back();
    NewLevelNumber = LevelFolder{OlderLevels}.NextNumberIn(Assets);
    Log::Info("{}", GridCode);
    return GridCode;
}

Tiles* LevelGenerator::TileAt(glm::ivec2 cell) const {
    if (!CreatedLevel || glm::any(glm::lessThan(cell, glm::ivec2(0))) ||
        glm::any(glm::greaterThanEqual(cell, GridSize)))
        return nullptr;
    Object* tile = CreatedLevel->Find(NameOfCell(cell));
    return tile ? tile->Get<Tiles>() : nullptr;
}

}  // namespace tolltown
