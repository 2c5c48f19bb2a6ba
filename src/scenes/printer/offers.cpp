/*
 * Adds the rewarded offers to the printer's screen: a column with the shop button, two boost icons
 * and two timers, and a pill that floats before the camera. An icon or the pill opens a popup, and
 * the popup's video button carries the component that gives the reward. PrinterRewardedManager is
 * created first, because the pill's builder reaches it through Instance. The shop, money and speed
 * managers must already exist with their popups and timers in place, since their fields are read
 * while this is built.
 */
#include "art/kit.h"
#include "monetisation/ads/rewarded_printer_buttons.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "printer/economy/printer_money_manager.h"
#include "printer/screen/printer_offers.h"
#include "printer/screen/printer_readouts.h"
#include "scenes/monetisation/monetisation.h"
#include "scenes/printer/printer.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

using OfferType = RewardedPrinterOffers::PrinterOfferTypes;

struct OfferLook {
    std::string Icon;
    std::string Title;
    std::string Promise;
};

// Two members are references, so a copy of the view still reaches the same label and button. That
// is what lets the pill's click handler keep one by value.
struct OfferView {
    Kit::PopupView Popup;
    Text& Promise;
    Object& Watch;
};

// Makes the part that the boosts and the pill have in common. What closing does is left to the
// caller: a boost treats it as a refusal, while the pill's popup just hides.
OfferView OfferPopup(Object& canvas, std::string name, const OfferLook& look) {
    const Kit::PopupView popup = Kit::Popup(canvas, std::move(name), {look.Title, {400, 380}, Theme::Orange});
    Kit::Glow(popup, "Glow", At(Anchor::Top, {0, -135}, {190, 190}));
    Kit::Icon(popup, "Icon", At(Anchor::Top, {0, -135}, {116, 116}), look.Icon);
    return {popup, Kit::Label(popup, "Promise", TopBand(36, 218, 20), look.Promise, {Theme::LargeText}),
            Kit::VideoButton(popup, "Watch", At(Anchor::Bottom, {0, 64}, {240, 68}), "免费获得")};
}

RewardedPrinterOffers& BuildBoostOffer(Object& canvas, std::string name, OfferType type, const OfferLook& look) {
    const OfferView view = OfferPopup(canvas, std::move(name), look);
    auto& offer = AddRewarded<RewardedPrinterOffers>(view.Watch, look.Title);
    offer.OfferType = type;
    offer.OfferPanel = view.Popup;
    // Closing the popup takes the same path as a denied video, so what has to happen after a
    // refusal stays in one method.
    view.Popup.OnClose(offer, &RewardedVideoButton::OnRewardedDenied);
    return offer;
}

Object& BuildOfferIcon(Object& column, const RewardedPrinterOffers& offer, const OfferLook& look) {
    // The icon's name comes from the popup's, as in "PrinterAutoClick" and "PrinterAutoClickIcon",
    // so OfferPanel must be set before this call.
    const auto icon = Kit::RoundButton(column, offer.OfferPanel->Name + "Icon", {look.Icon, look.Title, Theme::Orange});
    icon.OnClick(offer.OfferPanel, &Object::Show);
    icon.Root.Hide();
    return icon;
}

PrinterCopierForBoosters::Timer BuildTimer(Object& column, std::string name, std::string icon) {
    Object& timer = Kit::Box(column, std::move(name), Sized(60, 60), Theme::Glass, Kit::Round).Owner();
    Image& filler = Kit::Box(timer, "Filler", Fill(4), Theme::Green, Kit::Round);
    filler.FillMethod = Image::FillKind::Radial;
    Kit::Icon(timer, "Icon", Fill(13), std::move(icon));
    // The values fill Timer by position: the object to show, the image that empties or fills, and
    // the text.
    return {timer, filler, Kit::OutlinedLabel(timer, "Seconds", BottomBand(26, -12), "", Theme::SmallText)};
}

/// The pill drifts along a path in front of the camera, and so across the screen however that turns.
void BuildMagicPill(GameScene& scene, Object& canvas) {
    constexpr float Depth = 60;
    constexpr float SecondsOnScreen = 20;
    // The track is a child of the printer's camera and lies 60 units along its Z axis, so it moves
    // and turns with the camera.
    Object& track = PrinterMoneyManager::Instance->PrinterCamera->Owner().AddChild("PillPath", AxisZ * Depth);
    auto& path = track.Add<Spline>();
    // A Catmull-Rom curve passes through its points. This one runs from x 13 to x -13, rises from
    // -4 to 6, dips to 4 in the middle and mirrors itself on the way down.
    const std::vector<Vec3> bends{{13, -4, 0}, {9, 1, 0}, {5, 6, 0}, {0, 4, 0}, {-5, 6, 0}, {-9, 1, 0}, {-13, -4, 0}};
    path.SetCurve(Curve(SplineKind::CatmullRom, bends));

    auto& pill = scene.AddManager<PrinterMagicPill>("PrinterMagicPill");
    pill.Follower = track.AddChild("PillFollower").Add<SplineFollower>();
    pill.Follower->Path = path;
    // Deriving the speed from the length keeps one pass at 20 seconds however the bends are
    // changed: a path of 40 units would be followed at 2 units a second. The curve has to be set
    // before its length is asked for.
    pill.Follower->Speed = path.Length() / SecondsOnScreen;
    // ClockFiller and MoneyText are still unset at this point, so HideMagicPill must not depend on
    // them unless this call moves below the drawing of the pill.
    pill.HideMagicPill();

    Object& face = Kit::WorldCanvas(pill.Follower->Owner(), "Canvas", {}, {80, 80});
    Object& button = AddElement(face, "MagicPill");
    Kit::Glow(button, "Glow", Fill(-22));
    Kit::Box(button, "Dial", Fill(), Theme::Glass, Kit::Round).CatchesPointer = true;
    pill.ClockFiller = Kit::Box(button, "Clock", Fill(), Theme::Gold, Kit::Round);
    pill.ClockFiller->FillMethod = Image::FillKind::Radial;
    // The face is inset by 7 and covers the middle of the gold disc, so the radial fill is seen as
    // a ring 7 wide. It must be added after the clock to lie over it.
    Kit::Box(button, "Face", Fill(7), Theme::Cream, Kit::Round);
    Kit::Icon(button, "Icon", Fill(17), "💊");
    pill.MoneyText = Kit::OutlinedLabel(button, "Amount", BottomBand(26, -20, -10), "", Theme::BodyText, Theme::Gold);

    const OfferView view = OfferPopup(canvas, "MagicPillOffer", {"💊", "神奇胶囊", ""});
    view.Popup.HideOnClose();
    AddRewarded<RewardedMagicPill>(view.Watch, "神奇胶囊").Completed.Subscribe(view.Popup.Root, &Object::Hide);
    // The view is local and is therefore copied into the handler; the pill belongs to the scene
    // and is held by reference. The promise is written at each press, so it repeats the amount
    // that the pill shows at that moment.
    Kit::MakePressable(button).OnClick(pill, [view, &pill] {
        view.Promise.Set("打印金币 +" + pill.MoneyText->Get());
        view.Popup.Root.Show();
    });
    PrinterRewardedManager::Instance->MagicPillPanel = view.Popup;
}

}  // namespace

void BuildPrinterOffers(GameScene& scene, Object& canvas) {
    const OfferLook tapping{Icons::AutoClick, "自动点击", "自动加速打印"};
    // The promised seconds come from the constant of the offer class, so a change to it reaches
    // this text too.
    const OfferLook doubling{Icons::IncomeBoost, "双倍收入",
                             fmt::format("收入翻倍 {} 秒", RewardedPrinterOffers::IncomeBoostSeconds)};
    Object& column = Kit::Column(canvas, "Boosts", At(Anchor::TopLeft, {42, -260}, {84, 300}), 18);

    auto& offers = scene.AddManager<PrinterRewardedManager>("PrinterRewardedManager");
    SubIAPManager& boosts = *SubIAPManager::Instance;
    Kit::RoundButton(column, "PrinterShop", {"🛒", "商城", Theme::Orange})
        .OnClick(boosts, &SubIAPManager::OpenNoAdsPopUp);
    offers.ShopPanels = {boosts.NoAdsPopUp, IAPManager::Instance->NoAdsPopUp};

    auto& autoClick = BuildBoostOffer(canvas, "PrinterAutoClick", OfferType::AUTOCLICK, tapping);
    auto& doubleIncome = BuildBoostOffer(canvas, "PrinterDoubleIncome", OfferType::DOUBLEINCOME, doubling);
    // Each offer receives both icons, not just its own. The order of these two lines also puts the
    // tapping icon before the income icon in the column.
    autoClick.AutoClickIcon = doubleIncome.AutoClickIcon = BuildOfferIcon(column, autoClick, tapping);
    autoClick.DoubleIncomeIcon = doubleIncome.DoubleIncomeIcon = BuildOfferIcon(column, doubleIncome, doubling);
    offers.AutoClickOfferPanel = autoClick.OfferPanel;
    offers.DoubleIncomeOfferPanel = doubleIncome.OfferPanel;
    BuildMagicPill(scene, canvas);

    const SpeedClickManager& tempo = *SpeedClickManager::Instance;
    // Each pair holds a timer of the city and its copy in this column. Braced lists are evaluated
    // from left to right, so the tapping timer is added before the income timer, and both come
    // after the icons.
    column.Add<PrinterCopierForBoosters>().Mirrors = {
        {{tempo.AutoClickTimerCanvas, tempo.AutoClickFiller, tempo.AutoClickTimerText},
         BuildTimer(column, "PrinterAutoClickTimer", tapping.Icon)},
        {{boosts.IncomeBoost, boosts.IncomeFiller, boosts.IncomeTimerText},
         BuildTimer(column, "PrinterIncomeTimer", doubling.Icon)},
    };
}

}  // namespace tolltown
