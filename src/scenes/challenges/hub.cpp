// The icon, the offer and the level menu of a challenge mode.

#include "scenes/challenges/challenges.h"
#include "shell/switches/features.h"
#include "shell/ui/ui_animations.h"

namespace tolltown {
namespace {

// Used twice: as the frame BuildCell gives a cell and as the cell size BuildPage gives the grid,
// so the two must stay equal. The bands inside a cell are measured against this height too.
constexpr Vec2 CellSize{144, 186};

/// Gives a ModelView its mesh only once it is shown.
class LazyModel : public Component {
public:
    // Takes a plain function pointer, so a lambda with captures does not fit. The owner must
    // already carry a ModelView when this component is enabled.
    explicit LazyModel(MeshRef (*make)()) : _make(make) {}
    // Runs on each enable, so the mesh is asked for again whenever the owner is shown anew, not
    // just the first time.
    void OnEnable() override { Owner().Get<ModelView>()->Shape = _make(); }

private:
    MeshRef (*_make)();
};

// Returns the count's text, left empty here, for the cell to fill. Of the 44 units the icon takes
// the left 21 and the label starts at 22, which leaves 22 for the number.
Text& CellReward(Object& row, std::string name, std::string icon) {
    Object& reward = AddElement(row, std::move(name), Sized(44, 22));
    Kit::Icon(reward, "Icon", Kit::LeftSquare(21), std::move(icon));
    return Kit::Label(reward, "Count", Fill(22, 0, 0, 0), "", {.Size = 17});
}

// The rows hang on the cell's root and not on one of its looks, so they do not vanish when the
// look changes. RewardRows gives the cell one handle to hide money and helpers together.
void AddCellRewards(ChallengeLevelCell& cell) {
    // Between the header and the button at the foot, touching neither.
    Object& rows = Kit::Column(cell.Owner(), "Rewards", BottomBand(48, 77, 6), 0, Anchor::Center);
    // In a cell 186 high the header ends 58 from the top, 128 above the foot. These rows reach
    // from 77 to 125, which leaves 3 units under the header.
    cell.RewardRows = rows;
    cell.MoneyRewardText =
        Kit::Label(rows, "Money", Kit::Wide(26), "", {.Size = 21, .Tint = Theme::Green.Darker(0.25f)});
    Object& jokers = Kit::Row(rows, "Jokers", Kit::Wide(22), 4);
    cell.HammerCountText = CellReward(jokers, "Hammer", "🔨");
    cell.HintCountText = CellReward(jokers, "Hint", "💡");
}

// Dresses a cell whose component has just been added: every look is built up front, and the cell
// later picks one by its type. The prefix goes into the names of the video buttons, so with "PJ_"
// they become "PJ_LevelButton" and "PJ_UnlockLevel".
void BuildCell(ChallengeLevelCell& cell, const std::string& prefix) {
    using enum ChallengeLevelTypes;
    Object& root = cell.Owner();
    root.Add<UiRect>().SetFrame(Sized(CellSize.x, CellSize.y));
    auto& growth = root.Add<UIAnimations>();
    growth.OnEnableScale = true;
    growth.OnEnableScaleAnimationSpeed = 0.25f;

    Kit::Card(root, "Card", Fill());
    Image& header = Kit::Box(root, "Header", TopBand(52, 6, 6), Theme::Blue, 12);
    header.Shading = 0.12f;
    cell.LevelImage = header;
    cell.LevelText = Kit::OutlinedLabel(header.Owner(), "Number", Fill(), "", 34);

    // Makes the overlay for one level type and records it in Looks together with its tint, then
    // returns it so that the caller can add the content. An empty mark means no sign in the
    // corner. A type that is skipped here has no look to show.
    const auto look = [&](ChallengeLevelTypes type, std::string name, Color tint, std::string mark) -> Object& {
        Object& overlay = AddElement(root, std::move(name));
        if (!mark.empty()) Kit::Icon(overlay, "Sign", At(Anchor::TopRight, {-26, -32}, {26, 26}), std::move(mark));
        cell.Looks[type] = {tint, overlay};
        return overlay;
    };
    // Shared by the looks, so that the button and the picture keep their places when a cell
    // changes from one look to another.
    const Frame foot = BottomBand(Kit::FingerHeight, 8, 8);
    const Frame middle = At(Anchor::Center, {0, 8}, {42, 42});

    Object& locked = look(Locked, "Locked", Theme::Grey, "");
    Kit::Icon(locked, "Lock", middle, "🔒");
    Object& need = Kit::Box(locked, "Need", BottomBand(40, 10, 8), Theme::Sand, 12).Owner();
    cell.LockTitleText = Kit::Label(need, "Title", Fill(4, 0, 36, 0), "", {.Size = 17, .Tint = Theme::Muted});
    cell.LockText = Kit::Label(need, "Level", Fill(84, 0, 6, 0), "", {.Size = 23});

    Object& forSale = look(LockedWithMoney, "LockedWithMoney", Theme::Teal, "");
    Kit::Icon(forSale, "Lock", middle, "🔓");
    auto buy = Kit::PushButton(forSale, "Buy", foot, {.Icon = "💰", .Title = "$"});
    buy.OnClick(cell, &ChallengeLevelCell::UnlockWithMoney);
    cell.UnlockWithMoneyButton = buy;
    // The "$" above is a placeholder: the cell keeps the caption to write the price into it.
    cell.PriceText = buy.Caption;

    Object& completed = look(Completed, "Completed", Theme::Green, "");
    Kit::Icon(completed, "Cup", middle, "🏆");
    Kit::PushButton(completed, "Play", foot, {"🔄", "再玩", Theme::Grey})
        .OnClick(cell, &ChallengeLevelCell::StartChallenge);
    Kit::PushButton(look(Unlocked, "Unlocked", Theme::Blue, ""), "Play", foot, {"🚗", "开始", Theme::Blue})
        .OnClick(cell, &ChallengeLevelCell::StartChallenge);

    // The two video buttons get no OnClick here, unlike the play and buy buttons. Their presses
    // are handled by the rewarded component that AddChallengeVideo attaches.
    auto retry = Kit::VideoButton(look(Failed, "Failed", Theme::Red, "💔"), "PlayVideo", foot, "重试");
    AddChallengeVideo<RewardedLevelButton>(retry, prefix + "LevelButton");
    auto unlock = Kit::VideoButton(look(LockedWithRW, "LockedWithRW", Theme::Purple, "🔒"), "Unlock", foot, "解锁");
    AddChallengeVideo<RewardedUnlockButton>(unlock, prefix + "UnlockLevel");
    AddCellRewards(cell);
}

// Builds one page and stores in it the parts that the menu needs later. The list is returned
// because the tab bar, not the page, shows and hides it.
Object& BuildPage(Object& popup, Object& tab, ChallengePage& page) {
    auto list = Kit::ScrollGrid(popup, page.IsEpic ? "EpicLevels" : "HardLevels", Fill(14, 50, 14, 166),
                                ChallengeLevelMenu::Columns, CellSize);
    list.Items.Get<LayoutGroup>()->FitsContent = false;
    page.Scroller = list.Scroller;
    // The badge sits on the tab and not in the list, so a count can be read while the other page
    // is open.
    page.WarningText = Kit::Badge(tab).Count;
    return list;
}

// Fills in both entry and menu while building: the entry gets the popup and the wallet text, the
// menu its two pages, the notice and the way to make a cell.
Object& BuildMenu(Object& parent, ChallengeEntry& entry, ChallengeLevelMenu& menu, const HubStyle& style) {
    auto popup = Kit::Popup(parent, style.Prefix + "Menu",
                            {.Title = style.Icon + " " + style.Title, .Size = {500, 820}, .Tint = style.Tint});
    popup.OnClose(entry, &ChallengeEntry::CloseChallengeMenu);
    entry.ChallengeMenu = popup;
    entry.WalletText = Kit::Pill(popup, "Balance", At(Anchor::Top, {0, -66}, {180, 40}), "💰").Value;
    // Asked once, while the hub is being built. A later change of the answer neither adds nor
    // removes the button.
    if (DebugKeysAllowed()) {
        Kit::RoundButton(popup, "UnlockAll", {"🔓", "全部解锁", Theme::Grey},
                         At(Anchor::TopLeft, {56, -66}, Vec2(Kit::SideButtonSide)))
            .OnClick(menu, &ChallengeLevelMenu::UnlockAllChallengeLevels);
    }

    // The order of the captions fixes the indexes: 0 is hard and 1 is epic. The pages below and
    // the comparison with 1 in the Selected handler depend on it.
    Kit::TabBar& tabs = Kit::Tabs(popup, "Tabs", TopBand(Kit::FingerHeight, 96, 24), {"🔥 困难", "👑 史诗"});
    tabs.Pages = {BuildPage(popup, tabs.Tabs[0], menu.Hard), BuildPage(popup, tabs.Tabs[1], menu.Epic)};
    // The first page is chosen before info exists. The handler is subscribed further down, once
    // info has its menu and its texts.
    tabs.Select(0);

    auto& info = popup.Root.Add<ChallengeTabs>();
    info.Menu = menu;
    info.InfoText = Kit::Label(popup, "Info", BottomBand(30, 14, 20), "", {.Size = 18, .Tint = Theme::Muted});
    info.HardInfo = "修建更多道路，解锁新的关卡";
    info.EpicInfo = style.EpicInfo;
    // The lambda holds info by reference, so info must live as long as the subscription. Tab 1
    // passes true for epic, tab 0 passes false.
    tabs.Selected.Subscribe(info, [&info](int tab) { info.SelectTab(tab == 1); });

    Image& notice =
        Kit::Box(popup, "Unavailable", At(Anchor::Center, {0, 40}, {380, 96}), Theme::Ink.WithAlpha(0.9f), 24);
    notice.Owner().Add<Kit::PopIn>();
    Kit::Icon(notice.Owner(), "Icon", Kit::LeftSquare(44, 18), "⚠️");
    Kit::Label(notice.Owner(), "Text", Fill(72, 10, 18, 10), "这一关暂时打不开，<br>先玩别的关卡吧。",
               {.Size = 22, .Tint = Theme::White, .Wraps = true});
    // Starts hidden, and the menu keeps the handle to bring it up.
    notice.Owner().Hide();
    menu.UnavailableNotice = notice.Owner();

    // Copies AddCell and Prefix instead of capturing style. Cells are made long after this
    // function returns, when the style, a temporary in the caller, is gone and a reference to it
    // would dangle.
    menu.LevelUIPrefab = [add = style.AddCell, prefix = style.Prefix](Object& cell) { BuildCell(add(cell), prefix); };
    return popup;
}

// Returns the play button unwired, as BuildIcon does with the icon, because the handler belongs to
// the mode's own manager class, which this shared code does not know.
Kit::Pressable BuildOffer(Object& parent, ChallengeEntry& entry, const HubStyle& style) {
    auto popup = Kit::Popup(parent, style.Prefix + "Offer",
                            {.Title = style.Icon + " " + style.Title, .Size = {440, 520}, .Tint = style.Tint});
    popup.OnClose(entry, &ChallengeEntry::ClickOnChallengeOfferClose);
    entry.ChallengeOffer = popup;

    Kit::Glow(popup, "Glow", At(Anchor::Top, {0, -190}, {320, 260}));
    // Created with no mesh. The LazyModel added to the same object supplies it, so a diorama is
    // not built for an offer that is never opened.
    ModelView& picture = Kit::Model(popup, "Diorama", At(Anchor::Top, {0, -190}, {400, 290}), nullptr);
    picture.Yaw = 24;
    picture.Pitch = 48;
    picture.Owner().Add<LazyModel>(style.Diorama);
    Kit::Label(popup, "Pitch", BottomBand(70, 112, 30), style.Pitch, {.Size = 22, .Wraps = true});
    return Kit::PushButton(popup, "Play", At(Anchor::Bottom, {0, 64}, {260, 70}), {"🏁", "去挑战", Theme::Blue});
}

Kit::Pressable BuildIcon(Object& column, ChallengeEntry& entry, const HubStyle& style) {
    auto icon = Kit::RoundButton(column, style.Prefix + "Icon", {style.Icon, style.Title, style.Tint});
    // Reaches 18 units beyond the button on each side. It becomes the first sibling so that it
    // glows behind the icon and not over it.
    Object& highlight = Kit::Glow(icon, "Highlight", Fill(-18)).Owner();
    highlight.Add<Kit::Pulse>().Amount = 0.25f;
    highlight.SetSiblingIndex(0);
    highlight.Hide();
    // Both the icon and its highlight start hidden, and the entry keeps the handles to reveal
    // them.
    icon.Root.Hide();
    entry.ChallengeIcon = icon;
    entry.IconWarningText = icon.BadgeText;
    entry.IconHighlight = highlight;
    return icon;
}

}  // namespace

HubView BuildHub(GameScene& scene, ChallengeEntry& entry, ChallengeLevelMenu& menu, const HubStyle& style) {
    Object& hub = AddElement(scene.Popups, style.Prefix + "Hub");
    hub.SetSiblingIndex(0);  // What opens by itself lies on top.
    menu.Entry = entry;
    entry.GameplaySettingsButton = scene.TopBar.Find("SettingsButton");
    // While these are disabled the city's HUD and camera are off, and so are the offer and the
    // menu, which are children of the hub. The camera is found by name, so renaming it in the
    // world breaks this line.
    entry.ObjectsToDisable = {scene.Hud, hub, scene.World.Find("MainCamera")};
    // A braced list is evaluated from left to right, so the menu is added to the hub after the
    // offer and lies above it.
    return {BuildIcon(scene.RightColumn, entry, style), BuildOffer(hub, entry, style),
            BuildMenu(hub, entry, menu, style)};
}

}  // namespace tolltown
