/*
 * Sorts buttons into kinds by parts of their object names and by which named children are showing.
 * The kinds can overlap, so one button may answer to several of them.
 */
#include "playtest/button_kinds.h"

namespace tolltown::ButtonKinds {
namespace {

// The parent itself counts as well as anything below it. An inactive object ends the search of its
// branch, so a hidden badge or finger is not found.
bool Shows(const Object& parent, std::string_view name) {
    if (!parent.IsActiveInScene()) return false;
    return parent.Name == name ||
           std::ranges::any_of(parent.Children(), [&](const Object& child) { return Shows(child, name); });
}

// Matches a word anywhere in the name, with case: CloseButton counts for Close, closeButton does
// not.
bool IsNamedLike(const Button& button, std::initializer_list<std::string_view> words) {
    const std::string& name = button.Owner().Name;
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

}  // namespace

bool IsVideo(const Button& button) {
    return button.Owner().Find("Mark") && Shows(button.Owner(), "Mark");
}

bool IsOfferedVideo(const Button& button) {
    return IsVideo(button) && !button.Owner().Name.starts_with("Buy");
}

bool IsClaim(const Button& button) {
    return IsNamedLike(button, {"Claim", "Collect", "Accept"});
}

bool IsWayOut(const Button& button) {
    return IsNamedLike(button, {"Close", "Back", "Exit", "Leave", "Later", "NoThanks", "Continue"});
}

bool IsPointedAt(const Button& button) {
    return Shows(button.Owner(), "Finger");
}

bool IsForSaleInWorld(const Button& button) {
    const auto* canvas = button.Owner().GetInParents<Canvas>();
    return canvas && canvas->Where == Canvas::Space::World && !IsVideo(button);
}

bool IsChanceOnTheRoad(const Button& button) {
    return IsNamedLike(button, {"MoneyTruckButton", "MiniGame"});
}

bool IsMapButton(const Button& button) {
    return button.Owner().Name == "BigMapButton";
}

bool IsNewsOnTheMap(const Button& button) {
    return IsMapButton(button) && Shows(button.Owner(), "Badge");
}

}  // namespace tolltown::ButtonKinds
