#pragma once

#include "art/landscape/site.h"

namespace tolltown {

/// Fills a site with one kind of place: a hamlet, a wood, a city block.
using SiteLayout = void (*)(Site& site);

/// What a landscape is made of.
struct LandStyle {
    Color Ground;
    Color Patches;    ///< The ground drifts between its own colour and this one.
    bool Paved;       ///< Square slabs instead of uneven facets.
    SiteLayout Fill;  ///< Runs on each site after its layout, for the corners that roads left over.

    /// Dealt out like a deck of cards, so that each comes up as often as it is listed.
    std::vector<SiteLayout> Layouts;
};

const LandStyle& StyleOf(LandTheme theme);

}  // namespace tolltown
