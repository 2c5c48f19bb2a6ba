// The read-outs on the left of the city screen.

#include "economy/boosters/double_gates_controller.h"
#include "monetisation/shop/coupon_ticket_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "scenes/monetisation/monetisation.h"
#include "shell/pool_manager.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

// BuildTimer's result: Root is the object that a manager is given to show or hide, Look gathers
// the faces, ring and text that change with the boost.
struct TimerView {
    Object& Root;
    BoostTimerLook Look;
};

/// A ring that runs down around the boost's icon.
TimerView BuildTimer(GameScene& scene, std::string name, const char* icon) {
    // The column stacks this 56 by 52 slot, while the dial, the glow and the seconds reach past
    // it. The seconds hang 14 units below the slot, within the column's spacing of 18.
    Object& root = AddElement(scene.LeftColumn, std::move(name), Sized(56, 52));
    const Frame dial = Sized(54, 54);
    // Children are added from back to front: the plate of 42 covers the middle of the 54 wide
    // filler and leaves a ring 6 units thick.
    Object& gold = Kit::Glow(root, "Gold", Sized(78, 78)).Owner();
    Kit::Box(gold, "Disc", dial, Theme::Orange.Darker(0.35f), Kit::Round);
    Object& plain = Kit::Box(root, "Plain", dial, Theme::Glass, Kit::Round).Owner();
    Image& filler = Kit::Box(root, "Filler", dial, Theme::Teal.Lighter(0.4f), Kit::Round);
    filler.FillMethod = Image::FillKind::Radial;
    Kit::Box(root, "Plate", Sized(42, 42), Theme::Cream, Kit::Round);
    Kit::Icon(root, "Icon", Sized(28, 28), icon);
    Text& seconds = Kit::OutlinedLabel(root, "Seconds", BottomBand(26, -14), "", 18, filler.Paint);
    gold.Hide();
    root.Hide();
    return {root, {{plain}, gold, filler, seconds, filler.Paint, Theme::Gold}};
}

}  // namespace

void BuildBoostTimers(GameScene& scene) {
    // The managers' instances are dereferenced without a check, so they must exist before this
    // runs.
    SubIAPManager& boosts = *SubIAPManager::Instance;

    const TimerView autoClick = BuildTimer(scene, "AutoClickTimer", Icons::AutoClick);
    // Two managers are given parts of one timer: the look goes here, and the root, text and ring
    // go to the click manager.
    boosts.AutoClickLook = autoClick.Look;
    SpeedClickManager& tempo = *SpeedClickManager::Instance;
    tempo.AutoClickTimerCanvas = autoClick.Root;
    tempo.AutoClickTimerText = autoClick.Look.TimerText;
    tempo.AutoClickFiller = autoClick.Look.Filler;

    const TimerView doubleGates = BuildTimer(scene, "DoubleGatesTimer", Icons::DoubleGates);
    boosts.DoubleGatesLook = doubleGates.Look;
    DoubleGatesController& gates = *DoubleGatesController::Instance;
    gates.DoubleGatesTimerCanvas = doubleGates.Root;
    gates.DoubleGatesTimerText = doubleGates.Look.TimerText;
    gates.DoubleGatesFiller = doubleGates.Look.Filler;

    const TimerView income = BuildTimer(scene, "IncomeTimer", Icons::IncomeBoost);
    // This look is not handed on as the other two are, so its gold face is set here, once.
    income.Look.SetGold(true);
    boosts.IncomeBoost = income.Root;
    boosts.IncomeTimerText = income.Look.TimerText;
    boosts.IncomeFiller = income.Look.Filler;
}

// The pill, the manager and the icon pool are built whatever `active` says; the flag is only
// passed on.
void BuildCouponCounter(GameScene& scene, bool active) {
    const auto pill = Kit::Pill(scene.LeftColumn, "Coupons", Sized(72, 30), Icons::Coupon, "0");
    pill.Root.Hide();
    auto& coupons = scene.AddManager<CouponTicketManager>("CouponTicketManager");
    coupons.CouponTicketManagerActive = active;
    coupons.CouponTicketCanvas = pill;
    coupons.CouponTicketImageTarget = pill.Symbol.Owner();
    coupons.CouponTicketAmountText = pill.Value;
    // The hints canvas lies over the popups and never catches the pointer, so flying coupons block
    // no press.
    coupons.IconLayer = AddElement(scene.Hints, "FlyingCoupons");
    PoolManager::Instance->AddPool(CouponTicketManager::IconPool, [](Object& icon) {
        icon.Add<UiRect>().SetFrame(Sized(44, 44));
        Kit::Icon(icon, "Icon", Fill(), Icons::Coupon);
    });
}

}  // namespace tolltown
