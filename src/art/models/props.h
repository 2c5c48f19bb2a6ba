// Scenery. A prop stands on y = 0, centred, with its front toward -z; a car is 3.5 long beside it.
#pragma once

#include "engine/render/mesh.h"

namespace tolltown::Models {

enum class Prop {
    Tree,
    BlossomTree,
    Pine,
    Poplar,
    Palm,
    Bush,
    Flowers,  ///< Flat enough for a road to cover.
    Rock,
    DesertRock,
    Cactus,
    DryBush,
    Dune,
    Mesa,
    Pond,
    Oasis,
    Crop,  ///< A square of CropSize; squares of one variant join into a field.
    HayBale,
    Sheep,
    House,  ///< In its garden, on a square of LotSize.
    Farm,
    Windmill,
    Adobe,
    WaterTower,
    SolarPanel,
    Shop,  ///< This and those after it fill a paved square of LotSize.
    Flats,
    Tower,
    CarPark,
    Garden,
    Fountain,
};

inline constexpr int PropVariants = 8;
inline constexpr float CropSize = 6.5f;
inline constexpr float LotSize = 9;

/// Built once. Any number will do for `variant`: they repeat after PropVariants.
MeshRef PropMesh(Prop prop, int variant = 0);

}  // namespace tolltown::Models
