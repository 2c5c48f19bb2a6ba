/*
 * Builds the ground mesh of a plan and then fills the land with props, site by site. One random
 * stream, seeded by the plan, runs through the ground, the deck of layouts and the sites in turn,
 * so an added or removed draw changes what comes after it. Sites write their props into one shared
 * ChunkGrid, and their footprints are copied out before each site goes.
 */
#include "art/landscape.h"

#include "art/landscape/layouts.h"

namespace tolltown {
namespace {

constexpr float GroundLevel = -0.12f;
constexpr float FacetSize = Site::Size / 2;
constexpr int SitesPerBlock = 2;  // Along each side. Sites are laid out block by block.

glm::ivec2 CellsOver(const Rect& ground, float cellSize) {
    return glm::max(glm::ivec2(glm::ceil(ground.Size() / cellSize)), 1);
}

/// From 0 to 1, changing slowly across the land.
float Drift(Vec3 point) {
    return 0.5f + 0.25f * (std::sin(point.x * 0.043f + std::sin(point.z * 0.031f) * 2) + std::sin(point.z * 0.052f));
}

MeshRef BuildGround(const Rect& ground, const LandStyle& style, RandomStream& dice) {
    constexpr float Unevenness = 0.3f;
    constexpr float Mottling = 0.22f;
    const glm::ivec2 cells = CellsOver(ground, FacetSize);
    std::vector<Vec3> corners;
    for (int z = 0; z <= cells.y; ++z) {
        for (int x = 0; x <= cells.x; ++x) {
            Vec2 cell(x, z);
            const bool inner = x > 0 && z > 0 && x < cells.x && z < cells.y;
            // Corners on the rim stay put, so that the ground keeps its straight outline.
            if (inner && !style.Paved) cell += Vec2(dice.InsideSphere()) * Unevenness;
            // The last row and column are cut to fit: a side of 100 takes 7 cells of 15, and the
            // seventh is only 10 wide.
            const Vec2 point = glm::min(ground.Min + cell * FacetSize, ground.Max);
            corners.emplace_back(point.x, GroundLevel, point.y);
        }
    }

    MeshBuilder builder;
    auto shadeAt = [&](Vec3 point) {
        return Lerp(style.Ground, style.Patches, Drift(point) + dice.Range(-Mottling, Mottling));
    };
    for (int z = 0; z < cells.y; ++z) {
        for (int x = 0; x < cells.x; ++x) {
            // Corners are stored in rows of cells.x + 1. With 7 cells across, the cell at x = 2, z
            // = 1 has near = 10 and far = 18.
            const std::size_t near = z * (cells.x + 1) + x, far = near + cells.x + 1;
            const Vec3 a = corners[near], b = corners[far], c = corners[far + 1], d = corners[near + 1];
            if (style.Paved) {
                builder.Quad(a, b, c, d, (x + z) % 2 ? style.Ground : style.Patches);
            } else {
                builder.Triangle(a, b, c, shadeAt(b));
                builder.Triangle(a, c, d, shadeAt(d));
            }
        }
    }
    return builder.Build();
}

}  // namespace

Color GroundColor(LandTheme theme) {
    return StyleOf(theme).Ground;
}

Landscape BuildLandscape(const LandscapePlan& plan) {
    const LandStyle& style = StyleOf(plan.Theme);
    RandomStream dice(plan.Seed);
    Landscape land{.Ground = BuildGround(plan.Ground, style, dice)};

    std::vector<SiteLayout> deck;
    ChunkGrid props(Site::Size);
    auto layOut = [&](glm::ivec2 cell) {
        // Shuffles a fresh copy only once every layout has been dealt, which leaves the style's
        // own list untouched.
        if (deck.empty()) dice.Shuffle(deck = style.Layouts);
        Site site(plan, plan.Ground.Min + (Vec2(cell) + 0.5f) * Site::Size, dice, props);
        deck.back()(site);
        deck.pop_back();
        style.Fill(site);
        land.Footprints.insert(land.Footprints.end(), site.Footprints().begin(), site.Footprints().end());
    };

    // Going by blocks keeps the cards of one deck close together instead of in a long row. Blocks
    // may overrun the ground: 100 by 70 gives 2 by 2 blocks, or 16 sites over 120 by 120. Site
    // refuses props beyond the edge.
    const glm::ivec2 blocks = CellsOver(plan.Ground, Site::Size * SitesPerBlock);
    for (int i = 0; i < blocks.x * blocks.y; ++i) {
        const glm::ivec2 first = glm::ivec2{i % blocks.x, i / blocks.x} * SitesPerBlock;
        for (int j = 0; j < SitesPerBlock * SitesPerBlock; ++j) {
            layOut(first + glm::ivec2{j % SitesPerBlock, j / SitesPerBlock});
        }
    }
    land.Props = props.Build();
    return land;
}

}  // namespace tolltown
