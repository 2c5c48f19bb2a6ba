// The screens for hosts with a desktop, favourites or a sidebar. The game shows none of them.

#include "monetisation/capabilities/capability_views.h"

#include "engine/scene/scene.h"
#include "scenes/monetisation/monetisation.h"

namespace tolltown {
namespace {

// Shared by buttons and labels that stand in for one another at the foot of a popup.
const Frame ButtonFrame = At(Anchor::Bottom, {0, 62}, {220, 64});

// The parts that a template still needs after the common filling, to add to the popup or to move
// its button.
struct CapabilityScreen {
    Kit::PopupView Popup;
    Kit::ButtonView Go;
};

// Added to the popup's height when the guide is shown, so that the guide gets room of its own
// above the button.
constexpr float MenuGuideHeight = 70;

/// The host's menu in small, for the hand to press: its "•••" button, then the entry that adds the game.
void AddMenuGuide(CapabilityView& view, Object& popup) {
    constexpr Vec2 EntrySize{150, 44};
    // With 40 units left free at each side, the band is 380 wide in a popup of 460. The entries
    // take 0 to 150 and 230 to 380, and the arrow stands in the gap between them.
    Object& guide = AddElement(popup, "MenuGuide", TopBand(MenuGuideHeight - 10, 274, 40));
    // `cursor` and `hand` are results: each call fills two fields of the view, so that the steps
    // can be pointed at separately.
    const auto entry = [&](const char* name, float x, const char* text, Ref<Object>& cursor, Ref<Object>& hand) {
        Object& pill =
            Kit::Box(guide, name, At(Anchor::Left, {x + EntrySize.x / 2, 4}, EntrySize), Theme::Ink, 22).Owner();
        Kit::Label(pill, "Text", Fill(4), text, {.Size = 20, .Tint = Colors::White});
        // The ring reaches 5 units past the pill, so its corner radius is the pill's 22 plus 5.
        Image& ring = Kit::Box(pill, "Cursor", Fill(-5), Colors::Clear, 27);
        ring.BorderWidth = 4;
        ring.BorderColor = Theme::Gold;
        cursor = ring.Owner();
        hand = Kit::Icon(pill, "Hand", At(Anchor::BottomRight, {-14, -16}, {40, 40}), "👆").Owner();
    };
    entry("Menu", 0, "• • •", view.MenuCursor, view.MenuHand);
    Kit::Icon(guide, "Then", At(Anchor::Center, {0, 4}, {30, 30}), "➡️");
    entry("Add", 230, "➕ 添加", view.AddCursor, view.AddHand);
}

// The template stays hidden until its view knows its type.
CapabilityScreen FillCapabilityView(CapabilityView& view, bool menuGuide) {
    // 420 units without the guide, 490 with it.
    const float height = 420 + (menuGuide ? MenuGuideHeight : 0);
    const auto popup = Kit::Popup(Kit::ScreenCanvas(view.Owner(), "Canvas", CanvasOrder::Popups), "Capability",
                                  {.Title = "🎁 每日福利", .Size = {460, height}});
    // The popup is switched on and the view's owner off, so that showing the owner alone brings up
    // the whole screen.
    popup.Root.Show();
    popup.OnClose(view, &CapabilityView::Close);
    view.Owner().Hide();
    // Each row pairs a type with two pictures, one for the step and one for the booster. The two
    // icons for them are built blank below.
    view.Data = {{CapabilityType::AddFavorite, "⭐", Icons::AutoClick},
                 {CapabilityType::AddDesktop, "📲", Icons::IncomeBoost},
                 {CapabilityType::DySidebar, "📑", Icons::IncomeBoost},
                 {CapabilityType::DyAddDesktop, "📲", Icons::AutoClick}};
    view.Bg = Kit::Icon(popup, "Step", At(Anchor::Top, {-110, -140}, {110, 110}), "");
    Kit::Icon(popup, "Gives", At(Anchor::Top, {0, -140}, {44, 44}), "➡️");
    view.Booster = Kit::Icon(popup, "Booster", At(Anchor::Top, {110, -140}, {110, 110}), "");
    // The two tips share one band, so only one of them can be read at a time.
    view.ClaimTips = Kit::Label(popup, "Once", TopBand(36, 230), "完成后可领取一次奖励").Owner();
    view.DailyClaimTips = Kit::Label(popup, "Daily", TopBand(36, 230), "完成后每天都可领取奖励").Owner();
    view.RewardClaimedImage = Kit::Label(popup, "Claimed", ButtonFrame, "✅ 已领取", {.Size = Theme::LargeText}).Owner();

    const auto go = Kit::PushButton(popup, "Go", ButtonFrame, {"👉", "前往", Theme::Blue});
    go.OnClick(view, &CapabilityView::GoButtonClick);
    view.GoButton = go;
    if (menuGuide) AddMenuGuide(view, popup);
    return {popup, go};
}

// Serves the views whose single button is both the way to go and the claim; View is the component
// to add.
template <class View>
void OneButtonTemplate(Object& root) {
    auto& view = root.Add<View>();
    // The sidebar is reached from the game itself, the desktop through the host's menu.
    const Kit::ButtonView go = FillCapabilityView(view, !std::is_same_v<View, SideBarPlatformCapabilityView>).Go;
    view.GOButtonImage = go.Caption.Owner();
    // Lies on the same button as the caption above, so the view must show one of the two and hide
    // the other.
    view.ClaimButtonImage =
        Kit::FaceLabel(go, "ClaimCaption", Fill(60, 6, 20, 0), "领取", Theme::LargeText, Theme::Blue).Owner();
}

void TwoButtonTemplate(Object& root) {
    auto& view = root.Add<WxPlatformCapabilityView>();
    const CapabilityScreen screen = FillCapabilityView(view, true);
    // Moves the common button from the middle to the left to make room for the claim. The two span
    // -203 to -7 and 7 to 203, which leaves 14 units between them.
    screen.Go.Root.Get<UiRect>()->SetFrame(At(Anchor::Bottom, {-105, 62}, {196, 64}));
    const auto claim = Kit::PushButton(screen.Popup, "Claim", At(Anchor::Bottom, {105, 62}, {196, 64}), {"🎁", "领取"});
    claim.OnClick(view, &WxPlatformCapabilityView::ClaimReward);
    view.ClaimButton = claim;
    view.Lock = Kit::Icon(claim, "Lock", At(Anchor::TopRight, {-6, -6}, {30, 30}), "🔒").Owner();
    // Placed 50 units above the popup's top edge, outside its card.
    view.Arrow = Kit::Icon(screen.Popup, "Arrow", At(Anchor::TopRight, {-70, 50}, {48, 48}), "⬆️").Owner();
}

}  // namespace

// Only files the builders under their names. A name here must match the one by which the view is
// asked for.
void RegisterCapabilityViews() {
    Scene::RegisterTemplate("DyPlatformCapabilityView", OneButtonTemplate<DyPlatformCapabilityView>);
    Scene::RegisterTemplate("SidebarPlatformCapabilityView", OneButtonTemplate<SideBarPlatformCapabilityView>);
    Scene::RegisterTemplate("WxPlatformCapabilityView", TwoButtonTemplate);
}

Object& BuildSidebarEntry(Object& canvas) {
    return canvas.Spawn("SidebarEntry", [](Object& root) {
        // The root fills the canvas and needs its rectangle before the button and the popup are
        // laid out in it.
        root.Add<UiRect>().SetFrame(Fill());
        auto& entry = root.Add<DYManager>();
        const auto button = Kit::RoundButton(root, "DYLateralEntryBtn", {"📑", "侧边栏", Theme::Blue});
        button.OnClick(entry, &DYManager::OnDYLateralEntryClick);
        // It has no closing button of its own, so the player leaves through the buttons at its
        // foot.
        const auto popup =
            Kit::Popup(root, "SidebarGuide", {.Title = "📑 侧边栏", .Size = {420, 380}, .Closable = false});
        auto& guide = popup.Root.Add<SidebarGuide>();
        // Closing the guide hides the popup and keeps it, so the entry's references to it stay
        // good for the next opening.
        guide.onClose.Subscribe(popup.Root, &Object::Hide);
        guide.GotoSidebar = true;
        guide.GameIcon = DecodePicture(Content::ReadBytes("sdk/town.jpg"));
        guide.GameIconImage = Kit::Box(popup, "GameIcon", At(Anchor::Top, {0, -130}, {160, 120}), Colors::White);
        guide.GameNameText = Kit::Label(popup, "GameName", TopBand(40, 204), "", {.Size = Theme::LargeText});
        // Both buttons are built in the same frame and handed to the guide, which has to show just
        // one of them.
        const auto go = Kit::PushButton(popup, "GotoSidebar", ButtonFrame, {"👉", "去侧边栏", Theme::Blue});
        const auto gotIt = Kit::PushButton(popup, "GotIt", ButtonFrame, {"👌", "知道了"});
        go.OnClick(guide, &SidebarGuide::NavigateToSidebar);
        gotIt.OnClick(guide, &SidebarGuide::Close);
        guide.GotoSidebarButton = go;
        guide.GotItButton = gotIt;
        entry.DY = button;
        entry.DYLateralEntryView = popup;
        entry.Guide = guide;
    });
}

}  // namespace tolltown
