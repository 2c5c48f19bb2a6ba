/*
 * Sets up the sale of each city but the first: a sign over the site, the terms from the JSON file
 * and the taps that act on them. BuildBuyAreas pairs entries with the world's cities by order
 * alone, then checks each ID against the ones that saves use. BuildPlates hangs the canvases on
 * the finished CityBuyArea and hands their parts back through its fields. The tutorial hand comes
 * last because it attaches to a price button built in the loop.
 */
#include "art/kit.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "engine/storage/content.h"
#include "monetisation/ads/rewarded_progress_buttons.h"
#include "scenes/progress/progress.h"
#include "scenes/world/world.h"

namespace tolltown {
namespace {

void BuildPlates(CityBuyArea& area, const std::string& title) {
    Object& sign = Kit::WorldCanvas(area.Owner(), "Sign", AxisY * 6.0f, {176, 136});
    sign.Get<Canvas>()->GivesWay = true;
    Object& plate = Kit::Panel(sign, "Plate", Fill());
    Kit::Label(plate, "Name", TopBand(34, 10, 10), title, {.Size = 22});
    const Frame lower = BottomBand(Kit::FingerHeight, 14, 14);

    Kit::PillView lock = Kit::Pill(plate, "Lock", BottomBand(40, 26, 4), "🔒");
    // While the city is locked, a tap on its plate says at which road level it opens.
    Kit::MakePressable(plate).OnClick(area, &CityBuyArea::SayWhyLocked);
    area.LockedPlate = plate.Get<Graphic>();
    area.LockCanvas = lock;
    area.LockLevelText = lock.Value;

    auto buy = Kit::PushButton(plate, "BuyCity", lower, {"💰", "$"});
    buy.OnClick(area, &CityBuyArea::BuyButtonClick);
    area.PriceCanvas = buy;
    area.BuyButton = buy;
    area.PriceText = buy.Caption;

    auto video = Kit::VideoButton(sign, "Video", At(Anchor::Bottom, {0, -38}, {136, Kit::FingerHeight}), "0/0");
    AddRewarded<RewardedBigMapCity>(video, "城市解锁");
    area.RewardedCanvas = video;
    area.AdAmountsText = video.Caption;
    // All three start hidden. The lock and the price share the lower part of the plate and would
    // overlap if both were seen.
    SetActive({area.LockCanvas, area.PriceCanvas, area.RewardedCanvas}, false);
}

}  // namespace

void BuildBuyAreas() {
    const std::vector<CitySite>& sites = WorldMap::Instance->Cities;
    const Content file = Content::Load("cities/buy_areas.json");
    const std::vector<Content> entries = file.Items();
    // With four cities the file must hold three entries. The equality also keeps `sites[city]` in
    // range throughout the loop.
    if (entries.size() + 1 != sites.size()) file.Fail("expected an entry for each city but the first");

    for (int city = 1; const Content& entry : entries) {
        entry.Only({"id", "title", "videos", "variants"});
        auto& area = sites[city].BuyArea->Add<CityBuyArea>();
        area.City = sites[city].City;
        // CityIndex ends up one above the site's index, so sites[1] gets 2. From here `city`
        // already points at the next site, and `city - 2` is this entry's place in SavedIds, 0 for
        // the first.
        area.CityIndex = ++city;
        area.BuyAreaID = entry["id"].String();
        const auto& known = CityBuyArea::SavedIds;
        if (city - 2 >= std::ssize(known) || area.BuyAreaID != known[city - 2]) {
            entry["id"].Fail(city - 2 < std::ssize(known)
                                 ? fmt::format("expected \"{}\", by which saves know this city", known[city - 2])
                                 : fmt::format("saves know only {} cities after the first", known.size()));
        }
        area.AdAmount = entry["videos"].Int(1, MostVideos);
        for (const Content& terms : entry["variants"].Items(1)) {
            terms.Only({"price", "roadLevel"});
            area.TermsByVariant.push_back({terms["price"].Amount(0, MostPrice), terms["roadLevel"].Int(0)});
        }
        BuildPlates(area, entry["title"].String());
    }

    Object& hand =
        Kit::TapHand(*sites[1].BuyArea->Get<CityBuyArea>()->PriceCanvas, "BuyCityHand", Anchor::Right, {-20, 0});
    hand.Hide();
    BigMapCamController::Instance->BuyCityTutorial = hand;
}

}  // namespace tolltown
