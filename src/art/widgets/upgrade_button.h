#pragma once

#include "art/widgets/panels.h"

namespace tolltown::Kit {

/// Each part is a child of the same name.
struct UpgradeButtonView : Pressable {
    Text& Title;
    Text& Price;
    Text& Level;

    /// These start hidden. The video is a button of its own above the star bar; the other two cover the price.
    Object& Video;
    Object& Ticket;
    Object& Coupon;

    BarView StarBar;  ///< Above the button; hide its Root where there are no stars to earn.
};

inline constexpr Vec2 UpgradeButtonSize{124, 136};  ///< Four fit across the screen, 8 apart.

UpgradeButtonView UpgradeButton(Object& parent, std::string name, const ButtonStyle& style,
                                const Frame& frame = Sized(UpgradeButtonSize.x, UpgradeButtonSize.y));

}  // namespace tolltown::Kit
