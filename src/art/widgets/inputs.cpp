/*
 * Builds the controls that hold a value and wires their child elements to the component that
 * drives them. SliderBar and CheckBox put the component on a clear area that fills the whole
 * frame, so a press beside the visible parts still counts, while Choice and InputBox put it on the
 * bordered box itself. The functions return the component, and its Owner() gives the element.
 */
#include "art/widgets/inputs.h"

#include "art/widgets/panels.h"

namespace tolltown::Kit {
namespace {

constexpr TextStyle Entry{.Size = 18, .Align = Text::Align::Left};

Object& HitArea(Object& parent, std::string name, const Frame& frame) {
    Image& area = Box(parent, std::move(name), frame, Colors::Clear);
    area.CatchesPointer = true;
    return area.Owner();
}

// Card puts its Image on the object it returns, which is why the result of Get can be used without
// a check.
Object& EntryBox(Object& parent, std::string name, const Frame& frame) {
    Object& box = Card(parent, std::move(name), frame);
    auto& image = *box.Get<Image>();
    image.CornerRadius = 10;
    image.BorderColor = Theme::Grey.Lighter(0.4f);
    image.CatchesPointer = true;
    return box;
}

}  // namespace

Slider& SliderBar(Object& parent, std::string name, const Frame& frame, float min, float max) {
    constexpr float HandleSide = 30;
    Object& root = HitArea(parent, std::move(name), frame);
    // The track is narrower than the root by one handle. In a frame 200 wide it is 170, so a
    // handle centred on either end stops flush with the frame.
    Object& track =
        Box(root, "Track", {Anchor::Left, Anchor::Right, {}, {-HandleSide, 12}}, Theme::Sand.Darker(0.06f), Round)
            .Owner();
    auto& slider = root.Add<Slider>();
    slider.Min = min;
    slider.Max = max;
    slider.Filler = Box(track, "Filler", Fill(), Theme::Blue, Round);
    Image& handle = Box(track, "Handle", Sized(HandleSide, HandleSide), Theme::White, Round);
    handle.BorderWidth = 4;
    handle.BorderColor = Theme::Blue;
    slider.Handle = handle.Owner().Get<UiRect>();
    // Comes after the range, so that a slider from 5 to 10 starts at 5 and not at a value outside
    // it.
    slider.SetValue(min, false);
    return slider;
}

Toggle& CheckBox(Object& parent, std::string name, const Frame& frame, std::string title, bool on) {
    Object& root = HitArea(parent, std::move(name), frame);
    Object& box = EntryBox(root, "Box", LeftSquare(32, 2));
    // The box ends 34 from the left, 2 of inset and 32 of side, which leaves a gap of 10 before
    // the title.
    Label(root, "Title", Fill(44, 0, 0, 0), std::move(title), Entry);
    auto& toggle = root.Add<Toggle>();
    toggle.Mark = Box(box, "Mark", Fill(), Theme::Green, 10).Owner();
    // The tick is a child of the mark, so it shows and hides with it.
    Label(*toggle.Mark, "Tick", Fill(), "✓", {Theme::LargeText, Theme::White});
    toggle.SetOn(on, false);
    return toggle;
}

Dropdown& Choice(Object& parent, std::string name, const Frame& frame, std::vector<std::string> options) {
    Object& box = EntryBox(parent, std::move(name), frame);
    Label(box, "Arrow", At(Anchor::Right, {-20, 0}, {20, 20}), "▼", {14, Theme::Muted}).Owner().Add<Ornament>();
    auto& dropdown = box.Add<Dropdown>();
    // The arrow covers 10 to 30 from the right edge, so a caption that stops at 36 never runs into
    // it.
    dropdown.Caption = Label(box, "Caption", Fill(12, 2, 36, 2), "", Entry);
    dropdown.SetOptions(std::move(options));
    return dropdown;
}

TextField& InputBox(Object& parent, std::string name, const Frame& frame, std::string placeholder, bool multiline) {
    Object& box = EntryBox(parent, std::move(name), frame);
    // Both texts share one frame and style, so typed text appears just where the placeholder
    // stood. Text of several lines wraps from the top with a margin of 10; a single line gets 2.
    auto addText = [&](std::string child, std::string text, Color tint) -> Text& {
        float margin = multiline ? 10 : 2;
        Text& label = Label(box, std::move(child), Fill(12, margin, 12, margin), std::move(text), Entry);
        label.Paint = tint;
        label.Wraps = label.AlignTop = multiline;
        return label;
    };
    auto& field = box.Add<TextField>();
    field.Multiline = multiline;
    field.Placeholder = addText("Placeholder", std::move(placeholder), Theme::Grey).Owner();
    field.Display = addText("Text", "", Theme::Ink);
    return field;
}

}  // namespace tolltown::Kit
