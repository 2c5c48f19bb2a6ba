#include "art/widgets/upgrade_button.h"

namespace tolltown::Kit {
namespace {

const Frame PriceSlot = BottomBand(30, Theme::ButtonEdge + 5, 7);
constexpr float SlotRadius = 11;
constexpr float LevelHeight = 24;  // Room for the level at the smallest size of text on a narrow window.
constexpr float VideoLift = 68;  // From the top of the button to the middle of its video button, clear of the star bar.

/// A hidden plate over the price, which says what pays for the upgrade instead.
Object& Marker(Object& button, std::string name, Color tint, std::string icon) {
    Image& plate = Box(button, std::move(name), PriceSlot, tint, SlotRadius);
    plate.BorderWidth = 2;
    Object& marker = plate.Owner();
    Icon(marker, "Icon", LeftSquare(24, 16), std::move(icon));
    FaceLabel(marker, "Caption", Fill(42, 0, 10, 0), "免费", 18, tint);
    marker.Hide();
    return marker;
}

BarView StarBar(Object& button) {
    BarView bar = ProgressBar(button, "StarBar", {Anchor::TopLeft, Anchor::TopRight, {-4, 13}, {-24, 14}}, Theme::Gold);
    Icon(bar, "Star", At(Anchor::Right, {2, 1}, {25, 25}), "⭐");
    return bar;
}

}  // namespace

UpgradeButtonView UpgradeButton(Object& parent, std::string name, const ButtonStyle& style, const Frame& frame) {
    Object& root = AddElement(parent, std::move(name), frame);
    ButtonFace(root, style.Tint, 18);
    Icon(root, "Icon", TopBand(44, 6), style.Icon);
    Text& title = FaceLabel(root, "Title", TopBand(24, 50, 6), style.Title, 19, style.Tint);
    Text& level = FaceLabel(root, "Level", TopBand(LevelHeight, 73, 6), "", 14, style.Tint);
    Box(root, "PricePlate", PriceSlot, Theme::Ink.WithAlpha(0.45f), SlotRadius);
    Text& price = Label(root, "Price", BottomBand(30, Theme::ButtonEdge + 5, 12), "", {Theme::BodyText, Theme::White});
    // Above the star bar, and saying what it pays for.
    Object& video = VideoButton(root, "Video", At(Anchor::Top, {0, VideoLift}, {124, FingerHeight}), "免费<br>升级");
    video.Hide();
    Object& ticket = Marker(root, "Ticket", Theme::Purple, "🎫");
    Object& coupon = Marker(root, "Coupon", Theme::Teal, "🎟️");
    return {MakePressable(root), title, price, level, video, ticket, coupon, StarBar(root)};
}

}  // namespace tolltown::Kit
