/*
 * Builds the printer's playing screen and the separate canvas that announces a finished print. The
 * screen holds the wallet, the progress bar, the way back to the city and a row of four head
 * upgrades with their tutorial hints. Each part is drawn with the kit and its live texts, images
 * and buttons are then stored in the manager or component that updates them. PrinterMoneyManager,
 * PrinterManager, MainPrinterManager, UIManager and PoolManager must exist beforehand. The
 * returned canvas is hidden, and the offers are added to it later.
 */
#include "art/kit.h"
#include "monetisation/ads/rewarded_printer_buttons.h"
#include "printer/economy/head_upgrades.h"
#include "printer/economy/printer_money_manager.h"
#include "printer/line/printer_manager.h"
#include "printer/main_printer_manager.h"
#include "printer/screen/printer_readouts.h"
#include "printer/screen/printer_tutorial_manager.h"
#include "scenes/printer/printer.h"
#include "shell/pool_manager.h"
#include "shell/ui/ui_manager.h"

namespace tolltown {
namespace {

void BuildWallet(Object& canvas) {
    auto& wallet = *PrinterMoneyManager::Instance;
    wallet.MoneySpawnedHolder = AddElement(canvas, "Earnings");
    Kit::PillView pill = Kit::Pill(canvas, "PrinterWallet", At(Anchor::Top, {0, -34}, {176, 46}), "🪙", "0");
    wallet.MoneyText = pill.Value;
    wallet.MoneyIcon = pill.Symbol.Owner();
    wallet.MoneyPanel = pill;
    // The builder makes one floating label for the pool. It gives the object a UiRect with a size
    // first, because the text inside fills its parent.
    PoolManager::Instance->AddPool(PrinterMoneyManager::FloatingTextPool, [](Object& label) {
        label.Add<UiRect>().SetFrame(Sized(90, 28));
        Kit::OutlinedLabel(label, "Amount", Fill(), "", Theme::BodyText, Theme::Gold);
    });
}

void BuildProgressBar(Object& canvas) {
    Kit::BarView bar = Kit::ProgressBar(canvas, "PrintProgress", At(Anchor::Top, {0, -82}, {290, 28}));
    Kit::Icon(bar, "Goal", At(Anchor::Right, {4, 4}, {40, 40}), "🚗");
    // The component sits on the bar's root, so it shares the life of the filler and caption that
    // it refers to.
    auto& progress = bar.Root.Add<PrinterCompletePercentage>();
    progress.CompleteFiller = bar.Filler;
    progress.Caption = bar.Caption;
}

/// A hand on the button, and a line of advice above the row.
Object& BuildHint(Object& button, std::string advice) {
    // The hint is a child of the button, so it moves with it and disappears when the button is
    // hidden. It starts hidden and is stored in the tutorial manager.
    Object& hint = AddElement(button, "Hint");
    Kit::TapHand(hint, "Hand");
    Kit::OutlinedLabel(hint, "Advice", At(Anchor::Top, {0, 26}, {132, 28}), std::move(advice));
    hint.Hide();
    return hint;
}

/// The rule lives among the managers, and the button in a slot of its own, which stays when the button hides.
template <class Upgrade>
Upgrade& BuildUpgrade(GameScene& scene, Object& row, const std::string& name, const Kit::ButtonStyle& style) {
    // One name gives three: "AddHead" makes "AddHeadSlot", "AddHeadButton" and "AddHeadRules". The
    // slot has the full size of a button, so the row keeps its spacing when the button inside is
    // hidden.
    Object& slot = AddElement(row, name + "Slot", Sized(Kit::UpgradeButtonSize.x, Kit::UpgradeButtonSize.y));
    Kit::UpgradeButtonView view = Kit::UpgradeButton(slot, name + "Button", style, Fill());
    view.StarBar.Root.Hide();
    // Offsets from the top are negative where something hangs below the edge. This one is +38,
    // which lifts the middle of the video button above the upgrade button.
    view.Video.Get<UiRect>()->SetFrame(At(Anchor::Top, {0, 38}, {112, Kit::FingerHeight}));

    // Upgrade must be derived from PrinterHeadUpgrade, since the click below is bound to a method
    // of that class.
    auto& upgrade = scene.AddManager<Upgrade>(name + "Rules");
    upgrade.BuyButton = view.Control;
    upgrade.PriceText = view.Price;
    upgrade.LevelText = view.Level;
    upgrade.RewardedButton = view.Video;
    upgrade.MaxLevel =
        Kit::Label(view, "Max", BottomBand(30, Theme::ButtonEdge + 5), "已满", {18, Theme::White}).Owner();
    // The video and the purchase both point at the same rule object, so there is one level to
    // raise whichever way the player pays.
    AddRewarded<RewardedPrinterUpgrade>(view.Video, style.Title).Upgrade = upgrade;
    view.OnClick(upgrade, &PrinterHeadUpgrade::BuyUpgrade);
    return upgrade;
}

void BuildEmptyMergeSlot(Object& slot) {
    Image& ghost = Kit::Box(slot, "NoHeadsToMerge", Fill(2), Theme::Ink.WithAlpha(0.45f), 18);
    Kit::Icon(ghost.Owner(), "Icon", TopBand(36, 18), "🔀").Paint.A = 0.6f;
    // The whole width of the slot, so that the longer line keeps the least size of text on a narrow window.
    Kit::Label(ghost.Owner(), "Text", BottomBand(60, 12), "3个同级喷头<br>可以合并", {17, Theme::White});
    // The button was put into the slot earlier, so the ghost would otherwise cover it. As the
    // first child it lies behind and comes into view when the merge button hides.
    ghost.Owner().SetSiblingIndex(0);
}

void BuildUpgradesAndHints(GameScene& scene, Object& canvas) {
    Object& row = Kit::Row(canvas, "HeadUpgrades", BottomBand(Kit::UpgradeButtonSize.y, 14), 8, Anchor::Bottom);
    // The order of these calls is the order of the buttons in the row.
    auto& add = BuildUpgrade<AddPrinterHead>(scene, row, "AddHead", {"🖊️", "添加喷头"});
    auto& merge = BuildUpgrade<MergePrinterHeadUpgrade>(scene, row, "MergeHeads", {"🔀", "合并喷头"});
    auto& speed = BuildUpgrade<SpeedPrinterHeadUpgrade>(scene, row, "HeadSpeed", {"⚡", "打印速度"});
    auto& income = BuildUpgrade<IncomPrinterHeadUpgrade>(scene, row, "HeadIncome", {"🪙", "打印收入"});
    // The panel is the button itself and not its slot. Hiding it leaves the slot in place, with
    // the message built on the next line.
    merge.Panel = merge.BuyButton->Owner();
    BuildEmptyMergeSlot(*merge.Panel->Parent());

    auto& tutorial = scene.AddManager<PrinterTutorialManager>("PrinterTutorialManager");
    tutorial.AddPrinterTutorialPanel = BuildHint(add.BuyButton->Owner(), "开始打印！");
    tutorial.SpeedTutorialPanel = BuildHint(speed.BuyButton->Owner(), "打印得更快");
    tutorial.IncomeTutorialPanel = BuildHint(income.BuyButton->Owner(), "赚得更多");
    tutorial.MergePrinterTutorialPanel = BuildHint(merge.BuyButton->Owner(), "合成大喷头");

    // This advice hangs on the canvas and not on a button, because it is about tapping the screen
    // as a whole.
    Object& tapping = AddElement(canvas, "TapToPrintFaster", At(Anchor::Bottom, {0, 250}, {300, 48}));
    Kit::Pill(tapping, "Advice", Fill(), "⚡", "点击屏幕，加速打印");
    Kit::TapHand(tapping, "Hand", Anchor::Top, {110, 80});
    tapping.Hide();
    tutorial.ClickToSpeedUpTutorialPanel = tapping;
}

void BuildFinishedCanvas(Object& place) {
    // The canvas hangs on the printer's place, beside the playing canvas, so it can still be shown
    // while that one is hidden.
    Object& panel = AddElement(Kit::ScreenCanvas(place, "PrintFinishedCanvas", CanvasOrder::Mode), "PrintFinished");
    Kit::Ribbon(panel, At(Anchor::Top, {0, -80}, {340, 68}), "🎉 打印完成！", Theme::Purple);
    Object& card = Kit::Panel(panel, "Card", At(Anchor::Bottom, {0, 125}, {420, 190}));
    Text& name = Kit::Label(card, "Name", TopBand(38, 16, 20), "", {Theme::TitleText});
    Text& income = Kit::Label(card, "Income", TopBand(28, 58, 20), "", {.Tint = Theme::Green.Darker(0.25f)});
    const Kit::ButtonView collect =
        Kit::PushButton(card, "Collect", At(Anchor::Bottom, {0, 54}, {260, 68}), {"🚗", "开上路"});
    panel.Hide();

    PrinterManager& line = *PrinterManager::Instance;
    // Collecting has two sides, each with its own handler: the line puts its finished state away,
    // and the mode is told that the print is complete.
    collect.OnClick(line, &PrinterManager::FinishedCanvasCompleteButtonPressed);
    collect.OnClick(MainPrinterManager::Instance, &MainPrinterManager::PrintCompleted);
    // The selected car is read when the print finishes, not when the screen is built. With at(),
    // an index outside the list throws instead of reading past its end. The handler just fills in
    // the texts; it does not show the panel.
    line.PrinterFinished.Subscribe(panel, [&] {
        const PrinterModel& model = PrinterModels().at(MainPrinterManager::Instance->SelectedCarIndex());
        name.Set(model.Name);
        income.Set(fmt::format("每次过收费站，收入 x{}", model.Income));
    });
    // The line and the UI manager refer to the same panel, so a replacement has to be given to
    // both.
    line.FinishedCanvas = UIManager::Instance->PrinterCompleteCanvas = panel;
}

}  // namespace

Object& BuildPrinterScreen(GameScene& scene, Object& place) {
    MainPrinterManager& mode = *MainPrinterManager::Instance;
    Object& canvas = Kit::ScreenCanvas(place, "PrinterCanvas", CanvasOrder::Mode);
    BuildWallet(canvas);
    BuildProgressBar(canvas);
    Kit::PushButton(canvas, "Back", At(Anchor::TopLeft, {64, -42}, {112, Kit::FingerHeight}),
                    {"🏙️", "返回", Theme::Blue})
        .OnClick(mode, &MainPrinterManager::HidePrinter);
    BuildUpgradesAndHints(scene, canvas);
    BuildFinishedCanvas(place);
    // Hiding comes after the children are built, and they stay out of view with their canvas until
    // it is shown.
    canvas.Hide();

    // The list is appended to and not replaced, so views that were added earlier stay in it.
    mode.PrinterViews.emplace_back(canvas);
    PrinterManager::Instance->PrinterGamePlayCanvas = UIManager::Instance->PrinterCanvas = canvas;
    return canvas;
}

}  // namespace tolltown
