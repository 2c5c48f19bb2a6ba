/*
 * Builds the printer's menu popup, its "new car" popup and the city button that opens the menu,
 * and leaves their live parts in MainPrinterManager. BuildPrinterMenu runs the steps in a fixed
 * order: the menu with one card for each printer model, then the offer, then the button, which
 * needs the menu panel already stored. Names, pictures and multipliers are written once from
 * PrinterModels(); texts and panels that change with the state are only created here and handed
 * over through fields. The manager must exist before the first call.
 */
#include "art/kit.h"
#include "monetisation/ads/rewarded_printer_buttons.h"
#include "printer/main_printer_manager.h"
#include "printer/screen/car_menu.h"
#include "printer/screen/printer_readouts.h"
#include "scenes/printer/printer.h"

namespace tolltown {
namespace {

// Two columns take 444 of the popup's 490 width, so a wider cell needs a wider popup as well.
constexpr Vec2 CellSize{222, 224};
constexpr auto BusyText = "正在打印其他车";
// The notices and buttons of a card share this one frame and lie on top of each other, so no more
// than one of them may be shown at a time.
const Frame ActionSlot = BottomBand(Kit::FingerHeight, 10, 12);

Object& Notice(Object& cell, std::string name) {
    return Kit::Box(cell, std::move(name), ActionSlot, Theme::Sand).Owner();
}

/// In the order of the states.
void BuildStatePanels(Object& card, Printer_CarMenuUI& cell) {
    Object& locked = Notice(card, "Locked");
    Kit::Icon(locked, "Icon", Kit::LeftSquare(28, 14), "🔒");
    Kit::Label(locked, "Text", Fill(46, 0, 52, 0), "需要道路", {.Tint = Theme::Muted});
    cell.UnlockLevelText = Kit::Label(locked, "Roads", At(Anchor::Right, {-34, 0}, {44, 34}), "", {Theme::LargeText});

    const Kit::ButtonView unlock = Kit::PushButton(card, "Unlock", ActionSlot, {"🔓", "$0"});
    unlock.OnClick(cell, &Printer_CarMenuUI::UnlockButtonClicked);
    cell.UnlockPriceText = unlock.Caption;

    const Kit::ButtonView video = Kit::VideoButton(card, "UnlockByVideo", ActionSlot, "解锁");
    // The reward holds its own card's cell, so a video watched on one card acts on that card's
    // car.
    AddRewarded<RewardedPrinterMenuUnlockCar>(video, "解锁打印车").Cell = cell;

    const Kit::ButtonView print = Kit::PushButton(card, "Print", ActionSlot, {"🖨️", "打印", Theme::Blue});
    const Kit::ButtonView resume = Kit::PushButton(card, "Resume", ActionSlot, {"⏳", "打印中", Theme::Purple});
    // Starting and resuming run the same method, so a change to PrintCar affects both buttons.
    print.OnClick(cell, &Printer_CarMenuUI::PrintCar);
    resume.OnClick(cell, &Printer_CarMenuUI::PrintCar);
    cell.Warning = Kit::Badge(resume);

    Object& busy = Notice(card, "Busy");
    Kit::Label(busy, "Text", Fill(8), BusyText, {.Tint = Theme::Muted});
    // The position is the meaning: locked is 0, unlock 1, video 2, print 3, resume 4 and busy 5. A
    // panel that is added or moved here needs the same change in the order of the states.
    cell.Panels = {locked, unlock, video, print, resume, busy};

    // On the right of whichever button is shown, clear of the caption, and hanging into the card's margin.
    Object& hand = Kit::TapHand(card, "OfferHand", Anchor::Bottom, {62, 40});
    hand.Get<Hint>()->Rank = std::numeric_limits<int>::max();  // The menu covers the city, whose hints wait behind it.
    hand.Hide();
    cell.OfferHand = hand;
}

// The id is an index into PrinterModels(), from 0, while the object's name counts from 1: id 0
// becomes "Model1". Holding the model by reference is fine, because the list is loaded once and
// stays as it is.
Printer_CarMenuUI& BuildCell(Object& grid, int id) {
    const PrinterModel& model = PrinterModels()[id];
    Object& card = Kit::Card(grid, fmt::format("Model{}", id + 1), Sized(CellSize.x, CellSize.y));
    auto& cell = card.Add<Printer_CarMenuUI>();
    cell.PrinterCarID = id;
    cell.UnlockLevel = model.UnlockLevel;
    cell.PriceMultiplier = model.PriceMultiplier;
    cell.IncomeMultiplier = model.Income;

    Kit::Glow(card, "Glow", At(Anchor::Top, {0, -94}, {170, 104}), Models::VehicleColor(model.Look).Lighter(0.5f));
    Kit::Model(card, "Picture", TopBand(116, 34, 16), Models::VehicleMesh(model.Look));
    Object& number =
        Kit::Box(card, "Number", At(Anchor::TopLeft, {24, -24}, {28, 28}), Theme::Purple, Kit::Round).Owner();
    cell.LevelText = Kit::Label(number, "Text", Fill(), "", {17, Theme::White});
    Kit::Label(card, "Name", At(Anchor::TopLeft, {84, -24}, {80, 28}), model.Name, {.Align = Text::Align::Left});
    Kit::Label(card, "Income", At(Anchor::TopRight, {-54, -24}, {86, 26}), fmt::format("💵x{}", model.Income),
               {17, Theme::Green.Darker(0.25f), Text::Align::Right});
    BuildStatePanels(card, cell);
    return cell;
}

// One popup serves whichever model is offered. What depends on the model is left blank here and
// filled in by the ModelOffered handler or through the manager's fields.
void BuildOffer(GameScene& scene, MainPrinterManager& mode) {
    const Kit::PopupView popup =
        Kit::Popup(scene.Popups, "PrinterOffer", {"🖨️ 新车可以打印了", {430, 560}, Theme::Purple});
    popup.HideOnClose();
    Kit::Glow(popup, "Glow", At(Anchor::Top, {0, -150}, {300, 210}));
    // There is no mesh yet; the picture gets its shape when a model is first offered.
    ModelView& picture = Kit::Model(popup, "Car", TopBand(190, 55, 50), nullptr, Kit::Turntable);
    Text& name = Kit::Label(popup, "Name", TopBand(36, 245, 20), "", {Theme::LargeText});
    mode.CarMultiplier = Kit::Pill(popup, "Multiplier", At(Anchor::Bottom, {-100, 240}, {150, 44}), "📈").Value;
    mode.CarIncome = Kit::Pill(popup, "Income", At(Anchor::Bottom, {84, 240}, {180, 44}), "💵").Value;

    // What the menu will ask before it prints the model: city money, or a video.
    const Frame ask = At(Anchor::Bottom, {0, 172}, {240, 48});
    // This pill and the video pill below use the same frame. The manager receives both roots so
    // that it can show the one that applies.
    const Kit::PillView unlock = Kit::Pill(popup, "Unlock", ask, "🔓");
    mode.CarUnlock = unlock.Root;
    mode.CarUnlockPrice = unlock.Value;
    mode.CarUnlockByVideo = Kit::Pill(popup, "UnlockByVideo", ask, "🎬", "免费解锁").Root;
    mode.CarBusy = Kit::Label(popup, "Busy", BottomBand(24, 118, 20), BusyText, {17, Theme::Muted}).Owner();

    Kit::PushButton(popup, "Accept", At(Anchor::Bottom, {0, 64}, {240, 68}), {"🖨️", "去打印", Theme::Blue})
        .OnClick(mode, &MainPrinterManager::AcceptOffer);
    // The handler outlives this function, yet capturing by reference works: picture and name are
    // references to components in the popup, not local values. The id is used as an index without
    // a check, so whoever raises the event must pass one from 0 to the last model.
    mode.ModelOffered.Subscribe(popup.Root, [&](int id) {
        picture.Shape = Models::VehicleMesh(PrinterModels()[id].Look);
        name.Set(PrinterModels()[id].Name + " · 每次过站收入");
    });
    mode.PrinterOfferPanel = popup;
}

void BuildCityButton(GameScene& scene, MainPrinterManager& mode) {
    const Kit::RoundButtonView icon =
        Kit::RoundButton(scene.RightColumn, "PrinterButton", {"🖨️", "打印机", Theme::Purple});
    auto& warning = scene.AddManager<PrinterButtonWarningChecker>("PrinterButtonWarningChecker");
    warning.WarningButton = icon.Badge;
    // One press has two handlers: the warning checker hears of it, and the menu opens.
    icon.OnClick(warning, &PrinterButtonWarningChecker::ClickButton);
    // The panel is read now, not at the time of the press, so PrinterMenuPanel must be set before
    // this function runs.
    icon.OnClick(mode.PrinterMenuPanel, &Object::Show);
    icon.Root.Hide();
    mode.PrinterMainGameIcon = icon;
}

}  // namespace

void BuildPrinterMenu(GameScene& scene) {
    MainPrinterManager& mode = *MainPrinterManager::Instance;
    const Kit::PopupView menu =
        Kit::Popup(scene.Popups, "PrinterMenu", {"🖨️ 汽车打印机", {490, 768}, Theme::Purple});
    menu.HideOnClose();
    Object& grid = Kit::Grid(menu, "Models", Fill(18, 18, 18, 56), 2, CellSize);
    // Cells are appended in the order of the models, so the index of a cell in MenuCells equals
    // its PrinterCarID as long as the list starts empty.
    for (int id = 0; id < std::ssize(PrinterModels()); ++id) mode.MenuCells.emplace_back(BuildCell(grid, id));
    mode.PrinterMenuPanel = menu;
    BuildOffer(scene, mode);
    BuildCityButton(scene, mode);
}

}  // namespace tolltown
