/*
 * Keeps a tile's type, car colour and lock, turns them into a short text code and back, and shows
 * the models that match. SetTile first hides everything through ClearForSet, then shows what the
 * type needs, so changed fields are not seen until it runs.
 */
#include "challenges/authoring/tiles.h"

namespace tolltown {
namespace {

constexpr int Letters = 26;

}  // namespace

std::string NameOfCell(glm::ivec2 cell) {
    std::string column;
    // Counts columns as spreadsheets do, last letter first: 0 is A, 25 is Z, and 26 gives A, then
    // 26 / 26 - 1 = 0 gives another A, so AA. The -1 also ends the loop after the first letter.
    for (int x = cell.x; x >= 0; x = x / Letters - 1) column.insert(0, 1, static_cast<char>('A' + x % Letters));
    return column + std::to_string(cell.y + 1);
}

std::string TileCode::CreateCodeName() const {
    return fmt::format("{},{},{}", int(TileType), int(CarColor), int(HasLocked));
}

bool TileCode::SetCodeName(std::string_view code) {
    const std::vector<std::string> parts = Split(code, ',');
    if (parts.size() != 3) return false;
    // Text that is not a number becomes -1, which the range check below rejects. The fields are
    // set after all checks, so a bad code leaves the tile unchanged.
    const int type = ParseInt(parts[0]).value_or(-1), color = ParseInt(parts[1]).value_or(-1);
    const std::optional<int> lock = ParseInt(parts[2]);
    if (type < 0 || type >= CountOf<TileTypes>() || color < 0 || color >= CountOf<CarColors>() || !lock) return false;
    TileType = TileTypes(type);
    CarColor = CarColors(color);
    HasLocked = *lock != 0;
    return true;
}

bool Tiles::SetTileByCodeName(std::string_view code) {
    if (!SetCodeName(code)) return false;
    SetTile();
    return true;
}

void Tiles::ClearForSet() {
    SetActive(OutsideTileModel.Get(), false);
    SetActive(InsideTileModel.Get(), false);
    SetActive(ExitTileModel.Get(), false);
    if (Cars) {
        Cars->Hide();
        // The cars are hidden one by one as well as their holder; otherwise showing the holder
        // again would bring back the colour shown before.
        for (Object& car : Cars->Children()) car.Hide();
    }
    SetActive(Lock.Get(), false);
    SetActive(Obstacles.Get(), false);
    if (Walls) {
        for (Object& wall : Walls->Children()) wall.Hide();
    }
}

void Tiles::SetTile() {
    ClearForSet();
    switch (TileType) {
        case TileTypes::Inside: return SetActive(InsideTileModel.Get(), true);
        case TileTypes::Outside: return SetActive(OutsideTileModel.Get(), true);
        case TileTypes::Car:
            SetActive(InsideTileModel.Get(), true);
            if (Cars) {
                Cars->Show();
                // A colour beyond the models present shows no car, but the floor and the lock
                // still follow the tile.
                if (int(CarColor) < Cars->ChildCount()) Cars->Child(int(CarColor)).Show();
            }
            return SetActive(Lock.Get(), HasLocked);
        case TileTypes::Obstacle: SetActive(InsideTileModel.Get(), true); return SetActive(Obstacles.Get(), true);
        case TileTypes::Exit: return SetActive(ExitTileModel.Get(), true);
    }
}

void Tiles::ClearTile() {
    *static_cast<TileCode*>(this) = {};
    // The inside model is shown directly, whatever type the reset code holds.
    ClearForSet();
    SetActive(InsideTileModel.Get(), true);
}

std::string GridCodeOf(const Object& grid) {
    std::string code;
    // Codes follow the order of the grid's children, and children without Tiles are passed over.
    for (const Object& child : grid.Children()) {
        if (const Tiles* tile = child.Get<Tiles>()) code += tile->CreateCodeName() + "/";
    }
    return code;
}

}  // namespace tolltown
