// Everything that videos pay for outside the other features' own screens.
#pragma once

#include "art/kit.h"
#include "monetisation/rewards/reward.h"
#include "scenes/game_scene.h"

namespace tolltown {

/// After the economy and the world.
void BuildMonetisation(GameScene& scene);

/// Once every screen is built: tells the offers which of them to wait for.
void ListPanelsThatHoldOffers(GameScene& scene);

// Its parts
void BuildBoostTimers(GameScene& scene);
void BuildCouponCounter(GameScene& scene, bool active);
void BuildShop(GameScene& scene);
void BuildOffers(GameScene& scene, const Content& settings);
void BuildRentals(GameScene& scene, const Content& settings);
void BuildCalendar(GameScene& scene);
void RegisterCapabilityViews();

/// The entry to a host's sidebar guide. The game does not place it.
Object& BuildSidebarEntry(Object& canvas);

namespace Icons {
inline constexpr auto Money = "💰";
inline constexpr auto AutoClick = "👆";
inline constexpr auto DoubleGates = "🚧";
inline constexpr auto IncomeBoost = "📈";
inline constexpr auto Coupon = "🎟️";
}  // namespace Icons

/// A picture and an amount for each thing in `reward`; with `withMoney` the first is an empty one for money.
std::vector<Kit::RewardStyle> PicturesOf(const Reward& reward, bool withMoney);

/// A card for each of those pictures, to be placed by the layout of `parent`. Returns the money's text, if any.
Text* AddRewardCards(Object& parent, const Reward& reward, bool withMoney, Vec2 cardSize);

}  // namespace tolltown
