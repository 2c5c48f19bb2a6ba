// The pop-ups that the offers' clock opens, and the buttons over a rental car.

#include "art/models/road_furniture.h"
#include "art/models/vehicles.h"
#include "engine/render/mesh_builder.h"
#include "engine/ui/modal.h"
#include "monetisation/offers/offer_buttons.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "scenes/monetisation/monetisation.h"

namespace tolltown {
namespace {

// Shared by the glow and the picture, so that both stay centred on the same spot.
constexpr Frame PictureFrame{Anchor::Top, Anchor::Top, {0, -150}, {300, 200}};

// The text and picture in which one offer differs from another. The two button captions have
// defaults, so most offers give only the first four members; the offline one replaces both
// captions.
struct OfferLook {
    std::string Name;
    std::string Title;
    std::string Pitch;
    MeshRef Picture;
    std::string Accept = "免费领取";
    std::string Refuse = "不用了";
};

// What BuildOffer hands back for further wiring. It holds references to objects that live in the
// scene, so copying it copies no window.
template <class Rewarded>
struct OfferView {
    Object& PopUp;  ///< With the backdrop.
    Kit::PopupView View;
    Rewarded& Offer;
    Kit::ButtonView NoThanks;
};

/// A piece of road with a car on it, which drives through the given gates.
MeshRef TollScene(Models::Vehicle car, std::initializer_list<Models::GateLook> gates) {
    MeshBuilder scene;
    scene.BevelBox({0, -0.45f, 0}, {7.5f, 0.8f, 11}, 0.25f, Color::Hex(0x8FD16A));
    scene.Box({0, -0.02f, 0}, {3.8f, 0.1f, 11}, Color::Hex(0x4A5160));
    scene.Add(*Models::VehicleMesh(car), {.At = {0, 0, 3}});
    // Gates stand 3.5 apart, going away from the car at z = 3. std::exchange hands over the old z
    // while storing the next, so two gates land at 0 and -3.5. An empty list leaves just the road
    // and the car.
    float z = 0;
    for (Models::GateLook look : gates)
        scene.Add(*Models::TollGate(3.8f, look), {.At = {0, 0, std::exchange(z, z - 3.5f)}});
    return scene.Build();
}

// Two nested objects make one offer: the outer one carries the modal and the backdrop, the inner
// one is the window. Rewarded is the component placed on the video button, and it receives the
// refusal from the other button.
template <class Rewarded>
OfferView<Rewarded> BuildOffer(Object& window, const OfferLook& look) {
    Object& popUp = AddElement(window, look.Name);
    popUp.Add<Modal>();  // With its backdrop.
    Kit::Backdrop(popUp);
    // The backdrop of the outer object already dims the screen, so the window brings none of its
    // own.
    const auto view =
        Kit::Popup(popUp, "View", {.Title = look.Title, .Size = {430, 510}, .Tint = Theme::Teal, .Dims = false});
    // The window is shown once and for all, and the outer object is hidden instead. From here on
    // showing or hiding PopUp is enough to move window and backdrop together.
    view.Root.Show();
    popUp.Hide();
    Kit::Glow(view, "Glow", PictureFrame);
    // A null picture is allowed: the offline offer passes none and puts an icon in its place.
    if (look.Picture) Kit::Model(view, "Picture", PictureFrame, look.Picture);
    Kit::Label(view, "Pitch", TopBand(70, 258, 24), look.Pitch, {.Size = 22, .Wraps = true});

    auto& offer = AddRewarded<Rewarded>(
        Kit::VideoButton(view, "Watch", At(Anchor::Bottom, {0, 134}, {280, 70}), look.Accept), look.Title);
    const auto noThanks = Kit::PushButton(view, "NoThanks", At(Anchor::Bottom, {0, 52}, {210, Kit::FingerHeight}),
                                          {"👋", look.Refuse, Theme::Grey});
    // This reports the refusal but hides nothing. CloseOnAnyAnswer adds the hiding for the offers
    // that need it.
    noThanks.OnClick(offer, &RewardedVideoButton::OnRewardedDenied);
    return {popUp, view, offer, noThanks};
}

/// For the offers that leave no icon behind: the cross counts as a refusal, and every answer closes.
template <class Rewarded>
Object& CloseOnAnyAnswer(const OfferView<Rewarded>& view) {
    // The cross gets two handlers, the refusal and the hiding. The NoThanks button had its refusal
    // wired in BuildOffer, so only the hiding is added below, and a completed video closes the
    // window too.
    view.View.OnClose(view.Offer, &RewardedVideoButton::OnRewardedDenied);
    view.View.OnClose(view.PopUp, &Object::Hide);
    view.NoThanks.OnClick(view.PopUp, &Object::Hide);
    view.Offer.Completed.Subscribe(view.PopUp, &Object::Hide);
    return view.PopUp;
}

// Makes a hidden, pulsing icon in the left column. The mark in its corner shows that a video is
// behind it.
Object& BuildOfferIcon(GameScene& scene, std::string name, const Kit::ButtonStyle& style) {
    const auto icon = Kit::RoundButton(scene.LeftColumn, std::move(name), style);
    Kit::PlayMark(icon, "PlayMark", At(Anchor::TopRight, {-8, -8}, {28, 22}));
    icon.Root.Add<Kit::Pulse>();
    icon.Root.Hide();
    return icon;
}

// An offer that can also be taken up from an icon. It gets two components of the same Rewarded
// type, one on the window's video button and one on the icon, told apart by IsIcon. Both know the
// offer's own icon, but only the window's is given the other offer's icon.
template <class Rewarded>
OfferView<Rewarded> BuildBoostOffer(Object& window, const OfferLook& look, Object& ownIcon, Object& otherIcon) {
    const auto view = BuildOffer<Rewarded>(window, look);
    // The cross counts as closing here, not as a refusal as it does in CloseOnAnyAnswer.
    view.View.OnClose(view.Offer, &RewardedVideoButton::OnRewardedClosed);
    view.Offer.View = view.View;
    view.Offer.OtherIcon = otherIcon;
    auto& later = AddRewarded<Rewarded>(ownIcon, look.Title);
    later.IsIcon = true;
    later.OwnIcon = view.Offer.OwnIcon = ownIcon;
    return view;
}

// The multiplier goes both into the caption and into the component, so the promise and the payment
// come from one number: 3 gives a button reading ×3 and a Multiplier of 3.0.
Object& BuildOfflineOffer(Object& window, int multiplier) {
    const auto view = BuildOffer<RewardedOfflineEarnings>(
        window, {"OfflineEarnings", "离线收益", "欢迎回来！<br>你不在的时候，收费站也没闲着", nullptr,
                 fmt::format("领取 ×{}", multiplier), "直接领取"});
    Kit::Icon(view.View, "Picture", At(Anchor::Top, {0, -122}, {120, 120}), Icons::Money);
    // Starts empty; the offer keeps the label so that the amount can be written in later.
    view.Offer.MoneyAmountText = Kit::OutlinedLabel(view.View, "Amount", TopBand(56, 190), "", 44, Theme::Gold);
    view.Offer.Multiplier = static_cast<float>(multiplier);
    // Refusing here means taking the plain earnings, so money replaces the waving hand that
    // BuildOffer sets.
    view.NoThanks.Symbol.Set(Icons::Money);
    return CloseOnAnyAnswer(view);
}

/// Its position is the car's, and what it shows floats above that.
Object& BuildBubble(Object& layer, std::string name) {
    // With no size of its own, the bubble's centre is exactly the car's point, and its children
    // are offset from there.
    Object& bubble = AddElement(layer, std::move(name), Sized(0, 0));
    // The 16-unit square turned by 45 degrees is about 22.6 from corner to corner. Centred 24 up,
    // its lower tip ends some 12.7 above the car's point.
    Kit::Box(bubble, "Tail", At(Anchor::Center, {0, 24}, {16, 16}), Theme::White, 2)
        .Owner()
        .SetLocalRotation(Euler(0, 0, 45));
    bubble.Add<KeepsClear>();  // It follows the car past buildings, whose signs step aside.
    bubble.Hide();
    return bubble;
}

}  // namespace

void BuildOffers(GameScene& scene, const Content& settings) {
    using Models::GateLook;
    // The manager comes first because everything below is stored in it, to be opened by it later.
    auto& clock = scene.AddManager<RewardedAdsIntervalManager>("RewardedAdsIntervalManager");
    clock.Owner().Add<QuitTimeRecorder>();
    clock.AutoClickAndDoubleGatesInterval = settings["boostOfferSeconds"].Float(2);
    clock.KeepGateInterval = settings["extraGateOfferSeconds"].Float(2);
    Object& window = AddElement(scene.Popups, "OffersWindow");
    clock.OffersWindow = window;
    // Both icons are made before either boost window, since each window needs its own icon and the
    // other's.
    clock.AutoClickIcon = BuildOfferIcon(scene, "AutoClickIcon", {Icons::AutoClick, "自动点击", Theme::Orange});
    clock.DoubleGatesIcon = BuildOfferIcon(scene, "DoubleGatesIcon", {Icons::DoubleGates, "双倍收费", Theme::Orange});

    const auto autoClick = BuildBoostOffer<RewardedAutoClick>(
        window,
        {"AutoClickOffer", "自动点击", "不用动手，<br>车流全速行驶 <color=#F2545B>45 秒</color>",
         TollScene(Models::Cars.back(), {})},
        *clock.AutoClickIcon, *clock.DoubleGatesIcon);
    Kit::TapHand(autoClick.View, "Tapping", Anchor::Top, {50, -130});
    clock.AutoClickPopUp = autoClick.PopUp;
    clock.AutoClickPopUpView = autoClick.View;

    // The same two icons as for the first boost offer, in the opposite order: own icon first, then
    // the other.
    const auto doubleGates = BuildBoostOffer<RewardedDoubleGates>(
        window,
        {"DoubleGatesOffer", "双倍收费站", "每个收费站收两次费，<br>持续 <color=#F2545B>45 秒</color>",
         TollScene(Models::Cars[1], {GateLook::Second, GateLook::Ordinary})},
        *clock.DoubleGatesIcon, *clock.AutoClickIcon);
    clock.DoubleGatesPopUp = doubleGates.PopUp;
    clock.DoubleGatesPopUpView = doubleGates.View;

    clock.KeepGatePopUp = CloseOnAnyAnswer(BuildOffer<RewardedKeepGate>(
        window, {"ExtraGateOffer", "额外收费站", "为这座城市添一个收费站，<br><color=#F2545B>永久</color>有效",
                 TollScene(Models::Cars[2], {GateLook::Extra})}));
    clock.OfflineEarningPopUp = BuildOfflineOffer(window, settings["offlineMultiplier"].Int(1));
}

void BuildRentals(GameScene& scene, const Content& settings) {
    // The video button and the free one share this place in one bubble, so they are alternatives
    // and would overlap if shown together.
    const Frame above = At(Anchor::Center, {0, 58}, {156, Kit::FingerHeight});
    auto& rentals = scene.AddManager<SpecialCarsIntervalManager>("SpecialCarsIntervalManager");
    rentals.Frequency = settings["rentalOfferSeconds"].Float(1);
    rentals.RentTime = settings["rentalSeconds"].Float(1);
    // The wallet and the mission, the side columns and the upgrade buttons, with the buttons' own size. A side
    // column's countdown caption reaches 85 units in, and the bubble is 156 wide.
    rentals.TopMargin = 250;
    rentals.BottomMargin = 250;
    // Half the bubble, 78, beside a caption reaching 85 in makes 163, so 180 leaves 17 units to
    // spare.
    rentals.SideMargin = 180;
    Object& layer = AddElement(scene.Hud, "Rental");
    // The layer was added last; this moves it ahead of the HUD's other children in sibling order.
    layer.SetSiblingIndex(0);
    // One group over both bubbles, so they can be treated as a whole.
    rentals.Bubbles = layer.Add<CanvasGroup>();

    rentals.RewardedButton = BuildBubble(layer, "RentalOffer");
    AddRewarded<RewardedSpecialCar>(Kit::VideoButton(*rentals.RewardedButton, "Rent", above, "试驾"), "特殊车辆");
    const auto free = Kit::PushButton(*rentals.RewardedButton, "RentFree", above, {"🎁", "免费试驾", Theme::Purple});
    free.OnClick(rentals, &SpecialCarsIntervalManager::RentItFree);
    rentals.FreeText = free;

    rentals.KeepButton = BuildBubble(layer, "Rented");
    const auto keep = Kit::PushButton(*rentals.KeepButton, "KeepIt", above, {"🔑", "留下", Theme::Blue});
    // The component that opens the special cars is added to the button it serves, in the same
    // call.
    keep.OnClick(keep.Root.Add<SpecialCarsKeepIt>(), &SpecialCarsKeepIt::OpenSpecialCars);
    rentals.RentTimeFiller =
        Kit::ProgressBar(*rentals.KeepButton, "TimeLeft", At(Anchor::Center, {0, 102}, {110, 14})).Filler;
}

}  // namespace tolltown
