/*
 * Assembles the monetisation features and turns rewards into picture cards for them.
 * BuildMonetisation adds the managers first, because the builders it then calls reach them through
 * their Instance pointers. AddRewardCards draws what PicturesOf lists, so the two agree on order
 * and number. ListPanelsThatHoldOffers walks the finished object tree, so it has to run after the
 * screens are built.
 */
#include "scenes/monetisation/monetisation.h"

#include "economy/big_map/big_map_cam_controller.h"
#include "economy/states/map_manager.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "monetisation/ads/ad_manager.h"
#include "monetisation/capabilities/capability_views.h"
#include "monetisation/click_counter_manager.h"
#include "monetisation/pacing/interstitial_interval_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/iap_special_offers_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "scenes/world/vehicle_pools.h"

namespace tolltown {

std::vector<Kit::RewardStyle> PicturesOf(const Reward& reward, bool withMoney) {
    std::vector<Kit::RewardStyle> pictures;
    if (withMoney) pictures.push_back({.Icon = Icons::Money});
    // An amount of zero or less leaves no picture, while 3 road tickets give one captioned 🎫3. The
    // format string is typed for int& because the amount is passed to fmt as an lvalue.
    const auto add = [&](int amount, const char* icon, fmt::format_string<int&> text, Color tint) {
        if (amount > 0) pictures.push_back({.Icon = icon, .Amount = fmt::format(text, amount), .Tint = tint});
    };
    add(reward.AutoClickSeconds, Icons::AutoClick, "{}秒", Theme::Orange);
    add(reward.DoubleGatesSeconds, Icons::DoubleGates, "{}秒", Theme::Orange);
    add(reward.IncomeSeconds, Icons::IncomeBoost, "{}秒", Theme::Orange);
    add(reward.RoadTickets, "🛣️", "🎫{}", Theme::Purple);
    add(reward.AddCarTickets, "🚗", "🎫{}", Theme::Purple);
    add(reward.MergeTickets, "🔀", "🎫{}", Theme::Purple);
    add(reward.IncomeTickets, "💵", "🎫{}", Theme::Purple);
    add(reward.BuildingTickets, "🏢", "🎫{}", Theme::Purple);
    add(reward.Coupons, Icons::Coupon, "×{}", Theme::Teal);
    // Vehicles have no icon, so the mesh for their kind and level is the picture.
    for (const Reward::Vehicles& vehicles : reward.Fleet) {
        pictures.push_back({.Shape = Models::VehicleMesh(ModelOf(vehicles.Kind, vehicles.Level)),
                            .Amount = fmt::format("×{}", vehicles.Count),
                            .Tint = Theme::Blue});
    }
    return pictures;
}

Text* AddRewardCards(Object& parent, const Reward& reward, bool withMoney, Vec2 cardSize) {
    Text* money = nullptr;
    for (const Kit::RewardStyle& picture : PicturesOf(reward, withMoney)) {
        // True for the first picture only: once its text is stored, money is no longer null.
        // Without withMoney every card is an Item and the result stays null.
        const bool isMoney = withMoney && !money;
        const auto card = Kit::RewardCard(parent, isMoney ? "Money" : "Item", Sized(cardSize.x, cardSize.y), picture);
        if (isMoney) money = &card.Amount;
    }
    return money;
}

void BuildMonetisation(GameScene& scene) {
    const Content settings = Content::Load("offers.json");
    scene.AddManager<AdManager>("AdManager");
    scene.AddManager<InterstitialIntervalManager>("InterstitialIntervalManager");
    scene.AddManager<ClickCounterManager>("ClickCounterManager");
    scene.AddManager<IAPManager>("IAPManager");
    // MapManager must already exist here, since its map is copied over at once.
    scene.AddManager<SubIAPManager>("SubIAPManager").Map = MapManager::Instance->Map;

    // In the order of their icons down the left side.
    BuildCouponCounter(scene, settings["coupons"].Bool());
    BuildShop(scene);
    BuildOffers(scene, settings);
    BuildBoostTimers(scene);
    BuildRentals(scene, settings);
    BuildCalendar(scene);

    RegisterCapabilityViews();
    auto& capabilities = scene.AddManager<CapabilityButton>("CapabilityButton");
    // Either event opens the same platform view, as a routine run by the button's own component.
    for (Event<>* due :
         {&IntersectionUpgrade::Instance->SideBarOfferDue, &IntersectionUpgrade::Instance->AddDesktopOfferDue}) {
        due->Subscribe(capabilities, [&capabilities] { capabilities.StartRoutine(capabilities.ShowPlatformView()); });
    }
}

void ListPanelsThatHoldOffers(GameScene& scene) {
    std::vector<Ref<Object>>& modals = RewardedAdsIntervalManager::Instance->OtherPanels;
    scene.Managers.Parent()->Walk([&](Object& object) {
        // Found by name, so a modal's backdrop called anything else would not hold the offers
        // back.
        if (object.Name == "Backdrop") modals.emplace_back(object);
    });
    // This list is replaced as a whole, whereas the one above is added to.
    IAPSpecialOffersManager::Instance->OtherPanels = {MapManager::Instance->Map,
                                                      BigMapCamController::Instance->BuyCityTutorial};
}

}  // namespace tolltown
