/*
 * Reads a shop product from the content and works out how far the player is toward its next pack.
 */
#include "monetisation/shop/product.h"

#include "engine/storage/prefs.h"

namespace tolltown {

Product Product::Read(const Content& content) {
    Product product{.Name = content["name"].String(),
                    .Kind = content["kind"].OneOf<Kinds>({"set", "micro", "specialOffer"}),
                    .Placement = content["placement"].String(),
                    .RewardLabel = content.Or("rewardLabel", ""),
                    .MoneyAmount = content.Has("money") ? content["money"].Int(1, 4) : 0,
                    .WorthAmount = content.Has("worth") ? content["worth"].Int(1, 4) : 0,
                    .Contents = Reward::Read(content["contents"]),
                    .EndsSpecialOffers = content.Or("endsSpecialOffers", false)};
    // A micro product needs neither id nor videos and keeps the defaults, an empty id and one
    // video.
    if (product.Kind == Kinds::Micro) return product;
    product.AndroidID = content["id"].String();
    product.AdAmount = content["videos"].Int(1, 100);
    return product;
}

int Product::Progress() const {
    // The saved count is a running total: 7 videos at 3 per pack give 1. Read lets no AdAmount
    // below 1 through, so the division holds.
    return std::max(Prefs::GetInt(WatchedKey()), 0) % AdAmount;
}

}  // namespace tolltown
