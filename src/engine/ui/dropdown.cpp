/*
 * Opens a list of options on a screen canvas of its own and turns a click on a row into a
 * selection. A click spawns the list, which holds a catcher for presses outside, a sheet near the
 * box and one row per option in a clipped scroll view. Rows keep the index they were built with,
 * so SetOptions() closes the list before it replaces the options.
 */
#include "engine/platform/device.h"
#include "engine/ui/ui.h"

namespace tolltown {
namespace {

constexpr int ListOrder = 1000;
constexpr float RowHeight = 44;
constexpr float LeastRowPixels = 44;  // A fingertip's height on the screen, on a small or low window too.
constexpr float ListPadding = 6;
constexpr float ListRadius = 12;
constexpr int MostRowsInView = 7;
constexpr Color ListColor = Colors::White;
constexpr Color ListBorder = Color::Hex(0xB9C2CC);
constexpr Color SelectedRow = Color::Hex(0xDCE9FF);

/// In units of the list's canvas.
float RowHeightNow() {
    // At a scale of 0.5 a row grows to 88 units; at 2 it stays at 44.
    return std::max(RowHeight, LeastRowPixels / Ui::ScreenScale());
}

/// Below the box, or as near to that as the screen allows.
Frame ListFrame(const Rect& boxPixels, int rows) {
    Rect box{boxPixels.Min / Ui::ScreenScale(), boxPixels.Max / Ui::ScreenScale()};
    float height = float(std::min(rows, MostRowsInView)) * RowHeightNow() + 2 * ListPadding;
    // Ten rows of 44 show as seven, 320 units high with the padding. Under a box whose bottom is
    // at 500 the centre is at 340; with the bottom at 200 it stops at 160, so the list rests on
    // the window's lower edge and overlaps the box.
    return At(Anchor::BottomLeft, {box.Center().x, std::max(box.Min.y, height) - height / 2}, {box.Size().x, height});
}

Image& AddSurface(Object& element, Color paint) {
    auto& image = element.Add<Image>();
    image.Paint = paint;
    image.CatchesPointer = true;
    return image;
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    CloseList();
    _options = std::move(options);
    // Fits the old selection to the new options without an event: 4 becomes 2 among three options,
    // and -1 becomes 0.
    Select(_selected, false);
}

void Dropdown::Select(int index, bool notify) {
    index = _options.empty() ? -1 : std::clamp(index, 0, static_cast<int>(_options.size()) - 1);
    bool changed = std::exchange(_selected, index) != index;
    // Set even when the index is unchanged, since its text may be new.
    if (Caption) Caption->Set(index < 0 ? "" : _options[index]);
    if (changed && notify) Changed.Fire(index);
}

void Dropdown::PointerReleased(bool clicked) {
    if (!clicked || _options.empty()) return;
    _list = Owner().Spawn("Options", [this](Object& list) { BuildList(list); });
}

void Dropdown::BuildList(Object& list) {
    list.Add<Canvas>(Canvas::Space::Screen, ListOrder);
    Object& outside = AddElement(list, "Outside");
    // Unseen, but it still catches the pointer.
    AddSurface(outside, Colors::Clear);
    outside.Add<Button>().OnClick(this, &Dropdown::CloseList);

    Rect box = Owner().Get<UiRect>()->ScreenRect();
    Object& sheet = AddElement(list, "Sheet", ListFrame(box, static_cast<int>(_options.size())));
    Image& paper = AddSurface(sheet, ListColor);
    paper.CornerRadius = ListRadius;
    paper.BorderWidth = 2;
    paper.BorderColor = ListBorder;

    Object& window = AddElement(sheet, "Window", Fill(ListPadding));
    window.Add<ClipRect>();
    Object& rows = AddElement(window, "Rows", TopBand(0));
    // With the pivot at the top, the rows grow downwards as the layout fits their height.
    rows.Get<UiRect>()->Pivot = Anchor::Top;
    auto& column = rows.Add<ColumnLayout>();
    column.Spacing = 0;
    column.FitsContent = true;
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) BuildOption(rows, i);

    auto& scroller = window.Add<ScrollView>();
    scroller.Body = rows.Get<UiRect>();
    // Needs the rows in place and a valid selection, which the check for empty options in
    // PointerReleased() ensures.
    scroller.Reveal(rows.Child(_selected));
}

void Dropdown::BuildOption(Object& rows, int index) {
    Object& row = AddElement(rows, fmt::format("Option{}", index + 1), TopBand(RowHeightNow()));
    AddSurface(row, index == _selected ? SelectedRow : Colors::Clear).CornerRadius = ListRadius - ListPadding;
    row.Add<Button>().OnClick(this, [this, index] {
        // Closes first, so handlers of Changed run with the list already let go.
        CloseList();
        Select(index);
    });
    auto& text = AddElement(row, "Text", Fill(ListPadding)).Add<Text>();
    text.Paint = Caption ? Caption->Paint : Colors::Black;
    text.Alignment = Text::Align::Left;
    text.Set(_options[index]);
}

void Dropdown::CloseList() {
    // Clears the reference before destroying, so a repeated call does nothing.
    if (Object* list = std::exchange(_list, nullptr)) list->Destroy();
}

}  // namespace tolltown
