// One tile of a traffic-escape grid, as the level designer lays it out: what it is, and the models that show it.
#pragma once

#include <string>
#include <string_view>

#include "challenges/levels/named_enum.h"
#include "engine/scene/object.h"

namespace tolltown {

TOLLTOWN_NAMED_ENUM(TileTypes, Inside, Outside, Car, Obstacle, Exit)
TOLLTOWN_NAMED_ENUM(CarColors, Blue, Red, Purple, Orange)

/// What a tile is, and its code: "type,colour,locked", so a locked red car is "2,1,1". A grid is the codes of its tiles
/// joined by "/".
struct TileCode {
    using TileTypes = tolltown::TileTypes;
    using CarColors = tolltown::CarColors;

    TileTypes TileType{};
    CarColors CarColor{};
    bool HasLocked = false;

    std::string CreateCodeName() const;

    /// False, with nothing changed, for a code that is not three numbers in range.
    bool SetCodeName(std::string_view code);
};

/// A tile in the scene. Its models are its children; SetTile shows those of its type.
class Tiles : public Component, public TileCode {
public:
    Ref<Object> InsideTileModel;
    Ref<Object> OutsideTileModel;
    Ref<Object> ExitTileModel;
    Ref<Object> Cars;  ///< One child per car colour, in the order of CarColors.
    Ref<Object> Walls;
    Ref<Object> Obstacles;
    Ref<Object> Lock;

    /// Takes the code, then shows it. False, with nothing changed, for a malformed code.
    bool SetTileByCodeName(std::string_view code);

    void SetTile();
    void ClearForSet();  ///< Hides every model.
    void ClearTile();    ///< Back to an unlocked Inside tile.
};

/// The name of a cell of a grid as a sheet names it, by (column, row) from the top left: "A1", "B3", "AA12".
std::string NameOfCell(glm::ivec2 cell);

/// The code of a grid: its tiles' codes in child order, each followed by "/".
std::string GridCodeOf(const Object& grid);

}  // namespace tolltown
