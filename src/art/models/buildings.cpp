/*
 * Finds a building's design by name or by kind, and builds the meshes for bought and empty plots.
 * Both lookups search the same three design tables, so a row added to one of them is found without
 * a change here. A building mesh is a paved slab with the design's own Draw run on top of it. Both
 * mesh functions go through Cached, which gets the kind and level as the key for a building.
 */
#include "art/models/buildings.h"

#include <stdexcept>

#include "art/models/buildings/parts.h"

namespace tolltown::Models {
namespace {

constexpr float PlinthHeight = 0.3f;

const BuildingDesign* FindDesign(const auto& value, auto BuildingDesign::*field) {
    for (const auto designs : {LodgingDesigns(), LeisureDesigns(), ServiceDesigns()}) {
        const auto found = std::ranges::find(designs, value, field);
        // The spans view arrays that last as long as the program, so this pointer stays valid
        // after the local span is gone.
        if (found != designs.end()) return &*found;
    }
    return nullptr;
}

}  // namespace

std::optional<Building> FindBuilding(std::string_view name) {
    const BuildingDesign* design = FindDesign(name, &BuildingDesign::Name);
    return design ? std::optional(design->Kind) : std::nullopt;
}

MeshRef BuildingMesh(Building kind, int level) {
    const BuildingDesign* design = FindDesign(kind, &BuildingDesign::Kind);
    if (!design || level < 1 || level > BuildingLevels) throw std::invalid_argument("There is no such building");
    return Cached(std::pair(kind, level), [&](ToyBuilder& toy) {
        toy.Block({}, {PlotSize, PlinthHeight, PlotSize}, Paint::Paving);
        // Designs draw from y 0, and this lift puts their zero on top of the slab.
        toy.Within({.At = AxisY * PlinthHeight}, [&] { design->Draw(toy, level); });
    });
}

MeshRef EmptyPlot() {
    return Cached([](ToyBuilder& toy) {
        constexpr float Side = PlotSize - 0.4f;
        constexpr float Height = 0.1f;
        constexpr float Border = Side / 2 - 1;
        toy.Block({}, {Side, Height, Side}, Paint::Paving);
        toy.Tile(AxisY * (Height + ToyBuilder::Skin), Vec2(Side - 0.8f), Color::Hex(0xDDBB88));
        const float y = Height + 2 * ToyBuilder::Skin;
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            toy.Within({.Turn = {0, yaw, 0}}, [&] {
                // The dashes sit at x -4.6 to 4.6 in steps of 2.3 and the last ends at 5.3, short
                // of the corner at 5.8, so the four turned sides don't cross.
                for (int dash = -2; dash <= 2; ++dash)
                    toy.Tile({2.3f * float(dash), y, Border}, {1.4f, 0.3f}, Paint::White);
                toy.Tile({0, y, 1.1f}, {1.1f, 2.2f}, Paint::Cream);
            });
        }
    });
}

}  // namespace tolltown::Models
