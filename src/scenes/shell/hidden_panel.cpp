// The tester's panel, on F10: every tuning value, sets of them, the balance tables, and ways to start over.
#include "art/kit.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/states/map_manager.h"
#include "engine/platform/input.h"
#include "scenes/shell/shell.h"
#include "shell/reload_scene.h"
#include "shell/tuning/save_settings_system.h"
#include "shell/tuning/table_inputs.h"
#include "shell/ui/ask_twice.h"
#include "shell/ui/in_game_notification.h"

namespace tolltown {
namespace {

using Cities = std::vector<Ref<CityData>>;

constexpr Kit::TextStyle Heading{.Size = 17, .Align = Text::Align::Left};
// Shared by the four pages, which take turns in the same place. The 114 at the top keeps them
// below the title and the tabs.
const Frame PageFrame = Fill(16, 22, 16, 114);

// Sits on the canvas and not on the panel it toggles, so that it goes on listening while the panel
// is hidden and F10 can bring it back.
class PanelKey : public Component {
public:
    Ref<Object> Panel;

    void Update() override {
        // Asks the panel for its state instead of keeping a flag. After the panel was closed with
        // its own button, the next F10 opens it at the first press.
        if (Input::KeyDown("F10")) Panel->SetActive(!Panel->IsActive());
    }
};

void Say(std::string text) {
    InGameNotification::Instance->ActivateNotification(std::move(text));
}

// The action runs at the first press. Those that wipe progress go through AddErasingAction
// instead.
void AddAction(Object& parent, std::string name, const Frame& frame, const Kit::ButtonStyle& style, Action action) {
    Kit::PushButton(parent, std::move(name), frame, style).OnClick(parent, std::move(action));
}

// Fills a bare row on request: BuildValuesPage hands this function to SecretSettings as the
// prefab. The name and the value stay blank, since the setting is not known here.
void BuildValueRow(Object& row) {
    row.Add<UiRect>().SetFrame(Kit::Wide(80));
    // The slider ends 146 from the right edge, clear of the input box, whose far side is at 74 +
    // 128/2 = 138.
    Kit::SliderBar(Kit::Card(row, "Card", Fill(0, 3, 0, 3)), "Slider", Fill(8, 2, 146, 32));
    Kit::Label(row, "Value", At(Anchor::TopRight, {-64, -20}, {100, 24}), "", {17, Theme::Blue, Text::Align::Right});
    Kit::Label(row, "Name", Fill(14, 48, 120, 8), "", Heading);
    Kit::InputBox(row, "Input", At(Anchor::BottomRight, {-74, 28}, {128, 36})).TypesOver = true;
}

Object& BuildValuesPage(Object& panel) {
    Kit::ListView list = Kit::ScrollList(panel, "Values", PageFrame, 0);
    // Only the parent and the builder of the rows are handed over; no row is made here.
    // SecretSettings must already exist.
    SecretSettings::Instance->SettingsParent = list.Items;
    SecretSettings::Instance->SettingPrefab = BuildValueRow;
    return list;
}

void BuildSlot(Object& page, SaveSettingsSystem& sets, int slot) {
    Object& row = Kit::Card(page, fmt::format("Slot{}", slot), Kit::Wide(64));
    Kit::Label(row, "Name", Fill(18, 0, 300, 0), fmt::format("方案 {}", slot), {.Align = Text::Align::Left});
    // The slot is captured by value because it comes from the caller's loop, which is long over
    // when the button is pressed.
    AddAction(row, "Save", At(Anchor::Right, {-200, 0}, {120, 48}), {"💾", "保存"}, [&sets, slot] {
        sets.SaveSettings(slot);
        Say(fmt::format("已保存到方案 {}", slot));
    });
    // A false from LoadSettings is reported as an empty set.
    AddAction(row, "Load", At(Anchor::Right, {-70, 0}, {120, 48}), {"📂", "读取", Theme::Blue},
              [&sets, slot] { Say(sets.LoadSettings(slot) ? "已读取方案" : "这个方案是空的"); });
}

void BuildClipboardRow(Object& page, const std::string& name, const std::string& what, Action copy,
                       std::function<bool()> paste) {
    // Both actions are moved into the buttons' handlers, as they have to outlive this call.
    // Copying is always reported as done, while paste returns whether the clipboard held usable
    // values, and the notice depends on it.
    Object& row = Kit::Row(page, name, Kit::Wide(Kit::FingerHeight));
    AddAction(row, "Copy", Fill(), {"📄", "复制" + what, Theme::Teal}, [copy = std::move(copy)] {
        copy();
        Say("已复制到剪贴板");
    });
    AddAction(row, "Paste", Fill(), {"📋", "粘贴" + what, Theme::Teal},
              [paste = std::move(paste)] { Say(paste() ? "已从剪贴板读取" : "剪贴板里没有可用的数值"); });
}

Object& BuildSetsPage(Object& panel, const Cities& cities) {
    Object& page = Kit::Column(panel, "Sets", PageFrame, 10);
    auto& sets = page.Add<SaveSettingsSystem>();
    sets.BigMapCities = cities;
    // Slots count from 1 up to and including SlotCount. The same number names the row, shows in
    // its caption and goes to the save and load calls, so nothing has to be shifted.
    for (int slot = 1; slot <= SaveSettingsSystem::SlotCount; ++slot) BuildSlot(page, sets, slot);
    BuildClipboardRow(
        page, "LiveValues", "当前值", [&sets] { sets.CopySettingsToClipboard(); },
        [&sets] { return sets.LoadClipboardSettings(); });
    // The defaults go through SecretSettings itself, the live values above through the component
    // on this page.
    BuildClipboardRow(
        page, "DefaultValues", "默认值", [] { SecretSettings::Instance->CopyListAsJSON(); },
        [] { return SecretSettings::Instance->PasteListAsJSON(); });
    return page;
}

// Leaves the field unconnected: each caller subscribes to EditingEnded in its own way.
TextField& AddTableField(Object& page, std::string name, std::string title, float height) {
    Kit::Label(page, "Heading", Kit::Wide(28), std::move(title), Heading);
    TextField& field = Kit::InputBox(page, std::move(name), Kit::Wide(height), "", true);
    field.Multiline = false;  // It wraps, but Return ends the editing.
    return field;
}

// Editor has to offer an InputField and an InputSettingOver method. The text that comes with the
// event is dropped, so the editor must take it from InputField, which is set before the
// subscription.
template <class Editor>
Editor& AddTable(Object& page, std::string name, std::string title, float height) {
    TextField& field = AddTableField(page, std::move(name), std::move(title), height);
    auto& editor = field.Owner().Add<Editor>();
    editor.InputField = field;
    field.EditingEnded.Subscribe(editor, [&editor](const std::string&) { editor.InputSettingOver(); });
    return editor;
}

Object& BuildTablesPage(Object& panel, const Cities& cities) {
    Object& page = Kit::Column(panel, "Tables", PageFrame, 4);
    AddTable<SettingsBigMapShopDatas>(page, "BuildingTable", "🏢 建筑表", 152);
    TextField& states = AddTableField(page, "StatesTable", "🌎 州价格表", 52);
    // No editor component here: the event goes straight to the function of MapManager, text
    // included.
    states.EditingEnded.Subscribe(states, MapManager::BigMapStatesDatasChangeOver);
    // The number starts at 1 and rises at the end of each turn, after the name and the caption
    // have used it, so the first city gets CarLimits1.
    for (int number = 1; const auto& city : cities) {
        auto& editor = AddTable<SettingsCityMaxCar>(page, fmt::format("CarLimits{}", number),
                                                    fmt::format("🚗 城市 {} 的车辆上限（等级,数量/…）", number), 62);
        editor.City = city;
        // The notice says that the old limits were kept, so the editor may raise Refused only when
        // it has changed nothing.
        editor.Refused.Subscribe(editor, [] { Say("格式不对，保留了原来的上限"); });
        ++number;
    }
    return page;
}

/// A button whose action cannot be undone: the first press asks, in its caption, and the second acts.
void AddErasingAction(Object& parent, std::string name, const Frame& frame, const Kit::ButtonStyle& style,
                      std::string question, Action action) {
    auto button = Kit::PushButton(parent, std::move(name), frame, style);
    auto& asks = button.Control.Owner().Add<AskTwice>();
    asks.Caption = button.Caption;
    asks.Icon = button.Symbol;
    asks.Question = std::move(question);
    asks.Confirmed = std::move(action);
    // The button presses AskTwice and never the action itself, which runs only through Confirmed.
    // The caption and the icon are handed over so that the question can take their place.
    button.OnClick(asks, &AskTwice::Press);
}

Object& BuildResetPage(Object& panel, ReloadScene& reload) {
    Object& page = Kit::Column(panel, "Reset", PageFrame);
    auto card = [&](std::string effect) -> Object& {
        Object& offer = Kit::Card(page, "Offer", Kit::Wide(132));
        Kit::Label(offer, "Effect", TopBand(32, 14, 16), std::move(effect), {.Size = 18});
        return offer;
    };
    // Centred 46 above the card's foot and 58 high, the button covers 17 to 75 of the card's 132
    // units and leaves the top to the text.
    const Frame buttonFrame = At(Anchor::Bottom, {0, 46}, {250, 58});
    // The one reset that doesn't ask again; as the card and the notice tell, it takes effect at
    // the next start.
    AddAction(card("下次启动时，所有数值回到默认值"), "Defaults", buttonFrame, {"↩️", "恢复默认值", Theme::Blue},
              [] {
                  SecretSettings::Instance->ResetToDefaultSettings();
                  Say("下次启动时生效");
              });
    // From here on the captions promise more each time: this one keeps the values, sets and
    // tables, the next clears those too, and the last also quits.
    AddErasingAction(card("清除进度，保留数值、方案和表格"), "Reload", buttonFrame, {"🔄", "重新开始", Theme::Purple},
                     "再按一次：清除进度", [&reload] { reload.Reload(); });
    AddErasingAction(card("清除进度和所有调整，从头开始"), "ResetGame", buttonFrame,
                     {"🗑️", "全部清除", Theme::Red}, "再按一次：全部清除",
                     [] { SecretSettings::Instance->ResetGame(); });
    AddErasingAction(card("清除进度和所有调整，然后退出游戏"), "ResetAndQuit", buttonFrame,
                     {"🚪", "清除并退出", Theme::Red}, "再按一次：清除并退出", [&reload] { reload.ResetGameAndQuit(); });
    return page;
}

}  // namespace

void BuildHiddenPanel(GameScene& scene) {
    // The controller must exist with its cities filled in by now. The tables page goes through
    // them once, so a city added later would get no field.
    const Cities& cities = BigMapCamController::Instance->Cities;
    auto& reload = scene.AddManager<ReloadScene>("ReloadScene");
    reload.BigMapCities = cities;

    Object& canvas = Kit::ScreenCanvas(*scene.Popups.Parent(), "HiddenCanvas", CanvasOrder::Hints - 1);
    auto panel = Kit::Popup(canvas, "HiddenPanel", {.Title = "数值调试", .Size = {500, 800}, .Tint = Theme::Purple});
    panel.HideOnClose();
    canvas.Add<PanelKey>().Panel = panel;

    auto& tabs =
        Kit::Tabs(panel, "Tabs", TopBand(Kit::FingerHeight, 40, 20), {"🎚️ 数值", "💾 方案", "📝 表格", "🔄 重置"});
    // In the order of the captions above, because a tab finds its page by position.
    tabs.Pages = {BuildValuesPage(panel), BuildSetsPage(panel, cities), BuildTablesPage(panel, cities),
                  BuildResetPage(panel, reload)};
    // Only after the pages are set, as it has to show the first of them.
    tabs.Select(0);
}

}  // namespace tolltown
