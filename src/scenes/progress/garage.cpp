#include "art/kit.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/boosters/money_truck_canvas.h"
#include "economy/city/upgrade_manager.h"
#include "economy/garage/car_panel_tabs.h"
#include "economy/upgrades/road_merge.h"
#include "engine/storage/content.h"
#include "monetisation/ads/rewarded_progress_buttons.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "scenes/progress/progress.h"

namespace tolltown {
namespace {

constexpr float RowHeight = 112;
constexpr float TextLeft = 140;
/// Pixels round the hand at the garage that a bubble keeps out of.
constexpr float HandReach = 10;
/// Pixels more that a bubble must have gone on before the hand comes back: as the hand taps, the edges of what is drawn
/// of it move by up to about 24 pixels, and it should not blink with each tap.
constexpr float HandReturn = 32;

void BuildOwnedPart(Object& card, CarDatas& row) {
    Object& part = AddElement(card, "Unlocked");
    row.UnlockPanel = part;
    const auto line = [](float y, float left) { return Fill(left, y, 130, RowHeight - y - 26); };
    row.GainText =
        Kit::Label(part, "Gain", line(38, TextLeft), "", {18, Theme::Green.Darker(0.25f), Text::Align::Left});
    Kit::Label(part, "Owned", line(12, TextLeft), "拥有", {17, Theme::Muted, Text::Align::Left});
    row.CarCount = Kit::Label(part, "Count", line(12, TextLeft + 42), "", {19, Theme::Ink, Text::Align::Left});

    auto video = Kit::VideoButton(part, "Video", At(Anchor::Right, {-68, 8}, {112, Kit::FingerHeight}), "+1");
    video.Root.Add<RewardedCarPanel>();
    row.WatchedAdText = Kit::Label(part, "Watched", At(Anchor::Right, {-68, -38}, {100, 24}), "", {16, Theme::Muted});
}

void BuildRow(Object& list, const VehicleFamily& family, int level, const Content& entry) {
    Object& card = Kit::Card(list, VehiclePoolKey(family.Kind, level) + "Row", Kit::Wide(RowHeight));
    auto& row = card.Add<CarDatas>();
    row.CarType = family.Kind;
    row.CarLevel = level;
    row.AdAmount = entry.Or("videos", 1, 1);
    row.CarPanel = CarPanelTabs::Instance->Owner();

    const Models::Vehicle model = family.Levels[level];
    const Color stage = Lerp(Models::VehicleColor(model), Theme::Sand, 0.8f);
    Object& well = Kit::Box(card, "Well", At(Anchor::Left, {68, 0}, {120, 88}), stage, 12).Owner();
    row.CarImage = Kit::Model(well, "Picture", Fill(2), Models::VehicleMesh(model));
    Kit::Label(card, "Name", Fill(TextLeft, 64, 130, 10), entry["title"].String(), {22, Theme::Ink, Text::Align::Left});

    BuildOwnedPart(card, row);
    row.LockPanel = AddElement(card, "Locked");
    Kit::Label(*row.LockPanel, "Text", Fill(TextLeft, 22, 110, 48),
               level == 0 ? "添加汽车时随机获得" : "合并3辆上一级解锁", {17, Theme::Muted, Text::Align::Left});
    Kit::Icon(*row.LockPanel, "Icon", At(Anchor::Right, {-68, 0}, {42, 42}), "🔒");
}

void BuildTab(CarPanelTabs& tabs, Object& strip, const VehicleFamily& family, const Content& entry) {
    const int index = static_cast<int>(tabs.Scrolls.size());
    auto tab = Kit::PushButton(strip, fmt::format("Tab{}", index + 1), Fill(),
                               {entry["icon"].String(), entry["title"].String(), Theme::Blue});
    tab.OnClick(tabs, [&tabs, index] { tabs.ClickOnTabs(index); });
    tabs.TabImages.emplace_back(tab.Face);
    if (family.Kind == CarTypes::SPECIAL) tabs.TabsWithSpecial.emplace_back(tab.Root);

    Kit::ListView list = Kit::ScrollList(tabs.Owner(), fmt::format("List{}", index + 1), Fill(16, 20, 16, 124), 8);
    tabs.Scrolls.emplace_back(list.Root);
    const std::vector<Content> rows = entry["rows"].Items();
    if (rows.size() != family.Levels.size()) entry["rows"].Fail("expected one row per level");
    for (int level = 0; const Content& row : rows) BuildRow(list.Items, family, level++, row);
}

/// The bubbles that follow vehicles past the hand offer something for a while only, and the garage can wait: the hand
/// is not seen while it would lie on one of them.
void GiveWayToPassingBubbles(Object& hand) {
    hand.Get<Hint>()->GivesWay = [hand = Ref<Object>(hand), givingWay = false]() mutable {
        if (!hand || !CityBubblesMayShow()) return givingWay = false;
        std::vector<Ref<Object>> bubbles;
        if (const MoneyTruckCanvasUI* truck = MoneyTruckCanvasUI::Instance) bubbles.push_back(truck->Panel);
        if (const SpecialCarsIntervalManager* rentals = SpecialCarsIntervalManager::Instance)
            bubbles.insert(bubbles.end(), {rentals->RewardedButton, rentals->KeepButton});
        return givingWay = LiesOnAny(*hand, bubbles, givingWay ? HandReach + HandReturn : HandReach);
    };
}

void BuildGarageButton(GameScene& scene, CarPanelTabs& tabs) {
    auto button = Kit::RoundButton(scene.RightColumn, "MyCarsButton", {"🚘", "车库", Theme::Teal});
    Object& finger = Kit::TapHand(button, "GarageHand", Anchor::Center, {-16, 8});
    finger.SetLocalRotation(Euler(0, 0, -75));  // From the left, away from the screen's edge and off the caption.
    Kit::PressesItsButton(finger);              // A tap on the hand, where it lies over the city, opens the garage.
    GiveWayToPassingBubbles(finger);
    finger.Hide();
    button.OnClick(tabs, &CarPanelTabs::Open);  // Which takes the hand away.
    UpgradeManager::Instance->MyCarsButton = button;
    CarMergeUpgrade::Instance->CarWindowFinger = finger;
}

}  // namespace

void BuildGarage(GameScene& scene) {
    auto popup = Kit::Popup(scene.Popups, "Garage", {.Title = "我的车库", .Size = {490, 700}, .Tint = Theme::Teal});
    popup.HideOnClose();
    auto& tabs = popup.Root.Add<CarPanelTabs>();
    tabs.TabSelectedColor = Theme::Blue;
    tabs.TabUnselectedColor = Theme::Grey.Lighter(0.25f);

    const Content file = Content::Load("garage.json");
    Object& strip = Kit::Row(popup, "Tabs", TopBand(Kit::FingerHeight, 52, 20), 6);
    for (const VehicleFamily& family : MergingFamilies)
        BuildTab(tabs, strip, family, file[RoadMerge::KindName(family.Kind)]);
    BuildTab(tabs, strip, {CarTypes::SPECIAL, Models::SpecialCars}, file["SPECIAL"]);
    tabs.ClickOnTabs(0);
    BuildGarageButton(scene, tabs);
}

}  // namespace tolltown
