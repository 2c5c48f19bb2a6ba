#pragma once

#include "art/models/props.h"
#include "art/models/toy_builder.h"
#include "engine/platform/random.h"

namespace tolltown::Models {

/// What makes one variant of a prop differ from the others. Draw from Dice whether or not the form is the fine one, or
/// the two forms will not match.
struct Variant {
    int Number;
    RandomStream Dice;

    /// Consecutive variants get consecutive options.
    template <class T>
    T Of(std::initializer_list<T> options) const {
        return options.begin()[Number % options.size()];
    }
};

struct PropDesign {
    Prop Kind;
    void (*Draw)(ToyBuilder& toy, Variant variant);
};

std::span<const PropDesign> NatureDesigns();
std::span<const PropDesign> SettlementDesigns();

}  // namespace tolltown::Models
