/*
 * Composes surfaces, pop-ups, lists and read-outs from basic elements and returns views that refer
 * to the parts a rule changes later. Children are added from back to front, so the order of calls
 * in a builder decides what covers what. ScrollList and ScrollGrid differ in how they lay out
 * their items and share BuildList for the clipping and scrolling. The views hold plain references,
 * so they must not be used after their elements are destroyed.
 */
#include "art/widgets/panels.h"

#include "art/widgets/motion.h"
#include "engine/ui/modal.h"

namespace tolltown::Kit {
namespace {

constexpr float ListPadding = 4;  // Room for the shadows of the rows.

// Expects items to carry a UiRect and a LayoutGroup already, as it uses both unchecked.
ListView BuildList(Object& window, Object& items) {
    // Pinned at the top, so the content grows downwards as rows are added.
    items.Get<UiRect>()->Pivot = Anchor::Top;
    auto& group = *items.Get<LayoutGroup>();
    group.FitsContent = true;
    group.Padding = ListPadding;

    // A clear image over the whole window, so that a drag which starts in a gap between rows still
    // lands on the list.
    auto& catcher = window.Add<Image>();
    catcher.Paint = Colors::Clear;
    catcher.CatchesPointer = true;
    window.Add<ClipRect>();
    auto& scroller = window.Add<ScrollView>();
    scroller.Body = items.Get<UiRect>();
    return {{window}, items, scroller};
}

void AddSurface(Object& panel, Color tint) {
    DropShadow(panel, Theme::PanelRadius, 16);
    Image& surface = Box(panel, "Surface", Fill(), tint, Theme::PanelRadius);
    surface.CatchesPointer = true;
    surface.Lip = Theme::ButtonEdge;
    // Keeps the surface out of any layout given to the panel, which would otherwise line it up
    // with the contents.
    surface.Owner().Get<UiRect>()->IgnoresLayout = true;
}

}  // namespace

Object& Panel(Object& parent, std::string name, const Frame& frame, Color tint) {
    Object& panel = AddElement(parent, std::move(name), frame);
    AddSurface(panel, tint);
    return panel;
}

Object& Card(Object& parent, std::string name, const Frame& frame, Color tint) {
    Image& card = Box(parent, std::move(name), frame, tint);
    card.BorderWidth = 2;
    card.BorderColor = tint == Theme::White ? Theme::Sand.Darker(0.04f) : tint.Darker(0.14f);
    return card.Owner();
}

Image& Backdrop(Object& parent, Color tint) {
    constexpr float BeyondAnyWindow = 12000;
    // A fixed size, since Fill() would cover no more than the parent.
    Image& backdrop = Box(parent, "Backdrop", Sized(BeyondAnyWindow, BeyondAnyWindow), tint, 0);
    backdrop.CatchesPointer = true;
    backdrop.Owner().Get<UiRect>()->IgnoresLayout = true;
    return backdrop;
}

Text& Ribbon(Object& parent, const Frame& frame, std::string title, Color tint) {
    Object& ribbon = AddElement(parent, "Ribbon", frame);
    ButtonFace(ribbon, tint, 20);
    // The title is added to the ribbon's parent, not to the ribbon, so its frame is worked out
    // from the same one: 14 in at each side, and raised by half the edge to sit in the middle of
    // the face above it.
    Frame inside = frame;
    inside.Size -= Vec2{28, Theme::ButtonEdge + 4};
    inside.Offset.y += Theme::ButtonEdge / 2;
    return FaceLabel(parent, "Title", inside, std::move(title), Theme::TitleText, tint);
}

void PopupView::HideOnClose() const {
    // Captures the element and not the view, because the PopupView may be gone by the time of the
    // press.
    OnClose(Root, [&root = Root] { root.Hide(); });
}

PopupView Popup(Object& parent, std::string name, const PopupStyle& style) {
    Object& root = AddElement(parent, std::move(name), Sized(style.Size.x, style.Size.y));
    // Hidden before the components are added, so that PopIn first runs when the window is shown.
    root.Hide();
    root.Add<Modal>();
    root.Add<PopIn>();
    if (style.Dims) Backdrop(root);
    AddSurface(root, Theme::Cream);
    // Leaves 60 free at each side for the close button in the corner: a window 440 wide gets a
    // ribbon of 320, and from 460 up it stays at 340.
    Text& title =
        Ribbon(root, At(Anchor::Top, {0, -4}, {std::min(style.Size.x - 120, 340.0f), 66}), style.Title, style.Tint);
    // Made even for a window that cannot be closed, and then switched off, so that the view's
    // Close always refers to a real button.
    Pressable close = CloseButton(root);
    close.Root.SetActive(style.Closable);
    return {{root}, title, close};
}

BarView ProgressBar(Object& parent, std::string name, const Frame& frame, Color tint) {
    Object& track = Box(parent, std::move(name), frame, Theme::Glass, Round).Owner();
    Image& filler = Box(track, "Filler", Fill(HeightOf(track) < 20 ? 2 : 3), tint.Lighter(0.12f), Round);
    filler.Shading = 0.18f;
    filler.FillAmount = 0;
    // A bar 14 high would give 8.68, which is raised to 14. The caption reaches 8 beyond the track
    // above and below, so it has 30 units of height there.
    float size = std::clamp(HeightOf(track) * 0.62f, 14.0f, Theme::BodyText);
    return {{track}, filler, OutlinedLabel(track, "Caption", Fill(6, -8, 6, -8), "", size)};
}

PillView Pill(Object& parent, std::string name, const Frame& frame, std::string icon, std::string text, Color tint) {
    Object& pill = Box(parent, std::move(name), frame, tint, Round).Owner();
    float height = HeightOf(pill);
    // Must be read before icon is moved from below. In a pill 40 high the text starts at 40 with
    // an icon, and at about 13 without one.
    float left = icon.empty() ? height / 3 : height;
    Text& symbol = Icon(pill, "Icon", LeftSquare(height * 0.82f, height * 0.12f), std::move(icon));
    float size = std::max(14.0f, height * 0.56f);
    Frame room = Fill(left, 0, height / 3, 0);
    Text& value = tint == Theme::Glass ? Label(pill, "Value", room, std::move(text), {size, Theme::White})
                                       : FaceLabel(pill, "Value", room, std::move(text), size, tint);
    return {{pill}, value, symbol};
}

RewardView RewardCard(Object& parent, std::string name, const Frame& frame, const RewardStyle& style) {
    Object& card = Card(parent, std::move(name), frame, style.Tint.Lighter(0.72f));
    // Card took its border from the pale tint; this sets the full one.
    card.Get<Image>()->BorderColor = style.Tint;
    Frame picture{{0.12f, 0.32f}, {0.88f, 0.92f}};
    // Symbol and preview are both made whichever is used, so both references in the view are
    // valid.
    Text& symbol = Icon(card, "Icon", picture, style.Shape ? "" : style.Icon);
    ModelView& preview = Model(card, "Preview", {{0.06f, 0.3f}, {0.94f, 0.94f}}, style.Shape);
    // A card 90 high gets text of 17.1; lower ones stay at 17.
    float size = std::clamp(HeightOf(card) * 0.19f, 17.0f, Theme::LargeText);
    // Tall enough, on a card of 90, for the smallest size of text on a narrow window.
    Text& amount = Label(card, "Amount", {{0.02f, 0.02f}, {0.98f, 0.34f}}, style.Amount, {size});
    return {{card}, amount, symbol, preview};
}

ListView ScrollList(Object& parent, std::string name, const Frame& frame, float spacing) {
    Object& window = AddElement(parent, std::move(name), frame);
    // Items starts with no height and grows with its rows, as BuildList makes it fit its content.
    return BuildList(window, Column(window, "Items", TopBand(0), spacing));
}

ListView ScrollGrid(Object& parent, std::string name, const Frame& frame, int columns, Vec2 cellSize, float spacing) {
    Object& window = AddElement(parent, std::move(name), frame);
    return BuildList(window, Grid(window, "Items", TopBand(0), columns, cellSize, spacing));
}

// Does not fire Selected, which is left to the press. Pages may be fewer than tabs, and an index
// outside the range lights no tab and hides the pages.
void TabBar::Select(int index) {
    for (int i = 0; i < std::ssize(Tabs); ++i)
        Tabs[i].Face.Paint = i == index ? Theme::Blue : Theme::Grey.Lighter(0.25f);
    for (int i = 0; i < std::ssize(Pages); ++i) SetActive(Pages[i], i == index);
}

TabBar& Tabs(Object& parent, std::string name, const Frame& frame, const std::vector<std::string>& titles) {
    Object& row = Row(parent, std::move(name), frame, 6);
    auto& bar = row.Add<TabBar>();
    for (int i = 0; i < std::ssize(titles); ++i) {
        bar.Tabs.push_back(
            PushButton(row, fmt::format("Tab{}", i + 1), Fill(), {.Title = titles[i], .Tint = Theme::Blue}));
        // Selects before it fires, so a listener finds the new page already shown. Nothing checks
        // for the tab that is lit, so pressing it again fires again. The index counts from 0:
        // "Tab1" sends 0.
        bar.Tabs.back().OnClick(bar, [&bar, i] {
            bar.Select(i);
            bar.Selected.Fire(i);
        });
    }
    // Pages is still empty here, so this just lights the first tab.
    bar.Select(0);
    return bar;
}

}  // namespace tolltown::Kit
