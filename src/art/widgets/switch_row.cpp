/*
 * Builds a settings row from a card, an icon, a title and two pictures of a switch on the same
 * spot, and makes the card itself the button.
 */
#include "art/widgets/switch_row.h"

#include "art/widgets/panels.h"

namespace tolltown::Kit {
namespace {

Object& SwitchPicture(Object& row, bool on) {
    Frame frame = At(Anchor::Right, {-62, 0}, {92, 46});
    Object& track = Box(row, on ? "On" : "Off", frame, on ? Theme::Green : Theme::Grey, Round).Owner();
    float side = on ? 1 : -1;
    // Side mirrors knob and text. The knob ends 42 from the middle of a track that reaches 46, so
    // its gap of 4 matches the one above and below.
    Box(track, "Knob", At(Anchor::Center, {23 * side, 0}, {38, 38}), Theme::White, Round);
    Label(track, "Text", At(Anchor::Center, {-18 * side, 0}, {36, 36}), on ? "开" : "关", {.Tint = Theme::White});
    return track;
}

}  // namespace

SwitchView SwitchRow(Object& list, std::string name, std::string icon, std::string title) {
    Object& row = Card(list, std::move(name), Wide(78));
    Icon(row, "Icon", LeftSquare(44, 18), std::move(icon));
    // The switch covers 16 to 108 from the right edge, so the title stops 12 short of it.
    Label(row, "Title", Fill(76, 0, 120, 0), std::move(title), {.Size = 24, .Align = Text::Align::Left});
    return {MakePressable(row), SwitchPicture(row, true), SwitchPicture(row, false)};
}

}  // namespace tolltown::Kit
