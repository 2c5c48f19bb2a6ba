#pragma once

#include <string>

#include "engine/ui/graphics.h"
#include "monetisation/rewards/reward.h"

namespace tolltown {

/// Something that the shop sells for videos.
struct Product {
    enum class Kinds { Set, Micro, SpecialOffer };

    std::string Name;  ///< "Flow2SetA"
    Kinds Kind = Kinds::Set;
    std::string AndroidID;  ///< Empty for a micro product, whose one video is not counted.
    int AdAmount = 1;       ///< Videos per pack.
    std::string Placement;
    std::string RewardLabel;  ///< "{0}" stands for the money.
    int MoneyAmount = 0;      ///< Which of the shop's amounts it holds, from 1; 0 for none.
    int WorthAmount = 0;  ///< Which of them its card shows as what the pack is worth, without paying it; 0 for none.
    Reward Contents;
    bool EndsSpecialOffers = false;

    Ref<Text> PriceText;  ///< The videos watched toward the next pack: "1/3".
    Ref<Text> MoneyText;  ///< The money that it holds, or else what it is worth.
    Ref<Object> Card;     ///< Where its coins and coupons fly from.

    static Product Read(const Content& content);

    std::string WatchedKey() const { return "ad_watched_count" + AndroidID; }
    int Progress() const;
};

}  // namespace tolltown
