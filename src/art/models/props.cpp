/*
 * Looks a prop up by kind in the nature and settlement tables and has the design found there draw
 * one of the prop's variants.
 */
#include "art/models/props.h"

#include <stdexcept>

#include "art/models/props/designs.h"

namespace tolltown::Models {

MeshRef PropMesh(Prop prop, int variant) {
    const int number = std::abs(variant % PropVariants);
    return Cached(std::pair(prop, number), [&](ToyBuilder& toy) {
        for (const auto designs : {NatureDesigns(), SettlementDesigns()}) {
            const auto found = std::ranges::find(designs, prop, &PropDesign::Kind);
            // Props and variants do not share a seed: Pine is 2, so its variant 3 gets 2 * 8 + 3 =
            // 19.
            if (found != designs.end())
                return found->Draw(toy, {number, RandomStream(int(prop) * PropVariants + number)});
        }
        throw std::invalid_argument("A prop has no design");
    });
}

}  // namespace tolltown::Models
