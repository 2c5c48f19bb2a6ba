/*
 * Reads states.json into a Country and rejects a map that could not be played through. ReadState
 * takes what playable states and scenery have in common, and ReadPlayable adds the terms of sale
 * and the neighbours. The checks on the start and on reachability need the complete list, so Load
 * runs them at the end.
 */
#include "scenes/progress/country.h"

#include <set>

#include "engine/storage/content.h"
#include "scenes/progress/progress.h"

namespace tolltown {
namespace {

StatePlan ReadState(const Content& entry) {
    StatePlan state;
    state.StateName = entry["name"].String();
    state.Title = entry.Or("title", "");
    state.Shape.Kind = entry["land"].OneOf<Atlas::Land>({"Fields", "Forest", "Mountains", "Desert", "Coast"});
    // A label is required only with a title. Without one Shape.Label stays unset, and the map
    // stands the shape at the origin.
    if (!state.Title.empty()) state.Shape.Label = Atlas::Project(entry["label"].Point2());
    for (const Content& outline : entry["outlines"].Items()) {
        std::vector<Vec2> degrees;
        for (const Content& point : outline.Items()) degrees.push_back(point.Point2());
        if (degrees.size() < 3) outline.Fail("expected at least three points");
        state.Shape.Outlines.push_back(Atlas::Project(degrees));
    }
    return state;
}

StatePlan ReadPlayable(const Content& entry, const std::vector<Content>& all) {
    entry.Only({"name", "title", "land", "label", "outlines", "cost", "level", "videos", "start", "neighbours"});
    StatePlan state = ReadState(entry);
    if (state.Title.empty()) entry.Fail("a playable state needs a title");
    state.Cost = entry["cost"].Amount(0, MostPrice);
    state.Level = entry["level"].Int(0);
    state.Videos = entry.Or("videos", 0, 0, MostVideos);
    state.IsStart = entry.Or("start", false);
    for (const Content& name : entry["neighbours"].Items()) {
        // Searches the raw entries, so a state may name a neighbour that comes later in the file.
        // The position found also serves as the index in Country::Playable, because Load appends
        // one state per entry in the same order.
        const auto found = std::ranges::find(all, name.String(), [](const Content& c) { return c["name"].String(); });
        if (found == all.end()) name.Fail("no playable state has that name");
        state.Neighbours.push_back(static_cast<int>(found - all.begin()));
    }
    return state;
}

// Spreads outward from the start. A state counts as reached once one of the neighbours it lists
// itself is reached, so links work in one direction. As many rounds as states are enough, since a
// round that adds nothing ends the spread: if 0 lists 1, 1 lists 2 and 2 is the start, the rounds
// add 2, then 1, then 0.
bool CanAllBeReached(const std::vector<StatePlan>& states) {
    std::set<int> reached;
    const auto isReached = [&](int index) { return reached.contains(index); };
    for (std::size_t round = 0; round < states.size(); ++round) {
        for (int i = 0; i < std::ssize(states); ++i) {
            if (states[i].IsStart || std::ranges::any_of(states[i].Neighbours, isReached)) reached.insert(i);
        }
    }
    return reached.size() == states.size();
}

}  // namespace

Country Country::Load() {
    const Content file = Content::Load("states.json");
    file.Only({"playable", "scenery", "variants"});
    const std::vector<Content> playable = file["playable"].Items();
    Country country;
    for (const Content& entry : playable) country.Playable.push_back(ReadPlayable(entry, playable));
    for (const Content& entry : file["scenery"].Items()) {
        entry.Only({"name", "title", "land", "label", "outlines"});
        country.Scenery.push_back(ReadState(entry));
    }
    for (const Content& entry : file["variants"].Items(1)) {
        entry.Only({"cheapest", "step"});
        country.Variants.push_back({entry["cheapest"].Amount(0, MostPrice), entry["step"].Amount(0, MostPrice)});
    }

    // The count goes first because an empty list would pass the check on reach, with zero of zero
    // states reached.
    if (std::ranges::count_if(country.Playable, &StatePlan::IsStart) != 1) file["playable"].Fail("expected one start");
    if (!CanAllBeReached(country.Playable)) file["playable"].Fail("a state cannot be reached through its neighbours");
    return country;
}

}  // namespace tolltown
