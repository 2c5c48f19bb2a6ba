/*
 * Reads buildings.json and puts a building on each plot: its rules, a model for each level, signs
 * in the world and a box for collisions. Lists are matched by position, city by city and plot by
 * plot, so the order in the file decides what stands where. BuildBuildings checks the variant
 * tables and the counts as it goes and fails on the entry at fault. The tables are joined into
 * strings and shared by the shops, and SignFader then decides for each building's signs whether
 * they show and take presses.
 */
#include "art/models/buildings.h"

#include <set>

#include "art/kit.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/buildings/shop_click_controller.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "economy/wallet/money_text.h"
#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/storage/content.h"
#include "monetisation/ads/rewarded_progress_buttons.h"
#include "scenes/progress/progress.h"
#include "scenes/world/world.h"

namespace tolltown {
namespace {

constexpr float TapHeight = 8;
constexpr Vec2 ButtonSize{150, Kit::FingerHeight};  // Wide enough for a price at the smallest size of text.
constexpr Color BoostPurple = Color::Hex(0xE36BFF);

/// Keeps a building's signs out of the way: faint while a road is drawn, and gone when its city is not the one in view.
class SignFader : public Component {
public:
    // The city whose signs these are. It is compared with the camera's last selected city, so it
    // must be set once the component is added.
    Ref<CityData> City;

    void LateUpdate() override {
        constexpr float Faint = 0.3f;
        const BigMapCamController& camera = *BigMapCamController::Instance;
        const bool inView = camera.LastSelectedCity == City && !camera.MapViewActive && !camera.IsBackButtonShown();
        const bool drawing = !IntersectionUpgrade::Instance->HasRoadDrawed;
        // The CanvasGroup must be on the same object, which is why BuildBuilding adds it before
        // this component.
        auto& group = *Owner().Get<CanvasGroup>();
        // Being out of view wins over drawing: a sign of another city has alpha 0 even while a
        // road is drawn, one in view has 0.3 then, and 1 otherwise.
        group.Alpha = !inView ? 0 : drawing ? Faint : 1;
        // Faint signs let presses through, so they do not get in the way of the finger that draws
        // the road.
        group.CatchesPointer = inView && !drawing;
    }
};

Frame ButtonAt(float y) {
    return At(Anchor::Center, {0, y}, ButtonSize);
}

Kit::ButtonView BuyButton(Object& parent, std::string name, float y, const Kit::ButtonStyle& style) {
    auto button = Kit::PushButton(parent, std::move(name), ButtonAt(y), style);
    button.Root.Add<BuildingsUpgradeButton>();
    return button;
}

// The mark is made with BuyButton, so it carries BuildingsUpgradeButton like the paid buttons do.
// It starts hidden because it shares its place with the video offer.
Object& TicketMark(Object& parent, std::string name, float y, std::string icon) {
    Object& mark = BuyButton(parent, std::move(name), y, {std::move(icon), "免费", Theme::Purple});
    mark.Add<Kit::Pulse>();
    mark.Hide();
    return mark;
}

Kit::ButtonView VideoOffer(Object& parent, float y, std::string title, std::string placement) {
    auto video = Kit::VideoButton(parent, "Video", ButtonAt(y), std::move(title));
    AddRewarded<RewardedShops>(video, std::move(placement));
    return video;
}

/// On the empty plot: what will stand there, and its lock or its price.
void BuildPlotSigns(Object& signs, Shops& shop, const std::string& title) {
    // The lock and the first offer are both centred on the plot, so they are alternatives and not
    // meant to show together.
    shop.LockCanvas = AddElement(signs, "Lock");
    Kit::OutlinedLabel(*shop.LockCanvas, "Name", At(Anchor::Center, {0, 14}, {110, 24}), "🔒" + title, 16);
    shop.LockText = Kit::Pill(*shop.LockCanvas, "Level", At(Anchor::Center, {0, -12}, {140, 26}), "").Value;

    // The video, the ticket and the coupon share this height, above the price button at -16.
    // Moving one means moving the others.
    constexpr float Above = 76;
    Object& offer = AddElement(signs, "FirstBuy");
    Kit::OutlinedLabel(offer, "Name", At(Anchor::Center, {0, 30}, {110, 24}), title, 17);
    auto buy = BuyButton(offer, "Buy", -16, {"🏗️", "$"});
    shop.FirstBuyCanvas = offer;
    shop.FirstBuyButton = buy;
    shop.FirstBuyPriceText = buy.Caption;
    shop.RewardedButton = VideoOffer(offer, Above, "免费", "建筑解锁");
    shop.TicketOnGround = TicketMark(offer, "Ticket", Above, "🎫");
    shop.CouponTicketOnGround = TicketMark(offer, "Coupon", Above, "🎟️");
}

/// In front of the building, so that they leave it in view.
void BuildOwnedSigns(Object& signs, Shops& shop) {
    // The price, the video and both tickets of an upgrade stand on the same spot, so what is shown
    // there has to be chosen by hiding the others.
    constexpr float Front = -72;
    Object& cash = AddElement(signs, "Cash");
    shop.CashCanvas = cash;
    shop.CashFiller = Kit::ProgressBar(cash, "Timer", At(Anchor::Center, {0, -33}, {56, 10}), Theme::Gold).Filler;
    // The return type must be written out: without it the lambda would return the text by value
    // and not the component itself. The scale sits on the outer element, while the text inside is
    // what starts hidden.
    const auto floating = [&](std::string name, float y, Color tint) -> Text& {
        Object& start = AddElement(cash, std::move(name), At(Anchor::Center, {0, y}, {130, 30}));
        start.Add<RestingScale>();  // It pops in from small.
        Text& text = Kit::OutlinedLabel(start, "Amount", Fill(), "", 22, tint);
        text.Owner().Hide();
        return text;
    };
    shop.IncomeText = floating("Income", 20, {0.58f, 1, 0.65f});
    shop.IncomeTextIncomeBoost = floating("BoostIncome", 0, BoostPurple);

    Object& offer = AddElement(signs, "Upgrade");
    auto buy = BuyButton(offer, "Buy", Front, {"⬆️", "$"});
    shop.UpgradeCanvas = offer;
    shop.UpgradeButton = buy;
    shop.UpgradePriceText = buy.Caption;
    shop.RewardedUpgradeButton = VideoOffer(offer, Front, "升级", "建筑升级");
    shop.Ticket = TicketMark(offer, "Ticket", Front, "🎫");
    shop.CouponTicket = TicketMark(offer, "Coupon", Front, "🎟️");
}

void BuildModels(Object& plot, Shops& shop, Models::Building kind) {
    // The models of all levels are made at once under one parent, named from "Level1", so the
    // child at index 0 is level 1. Choosing which of them to show is not done here.
    shop.Models = plot.AddChild("Models");
    for (int level = 1; level <= Models::BuildingLevels; ++level)
        shop.Models->AddChild(fmt::format("Level{}", level)).Add<MeshRenderer>(Models::BuildingMesh(kind, level));

    const ParticleStyle confetti{.Palette = {Theme::Gold, Theme::White, Theme::Green, Theme::Red, Theme::Blue},
                                 .Burst = 60,
                                 .Life = {0.9f, 1.4f},
                                 .Speed = {14, 26},
                                 .Size = {0.7f, 1.2f},
                                 .Spread = 40,
                                 .Radius = 4,
                                 .Gravity = 24};
    shop.BuildParticle = plot.AddChild("BuildParticle", AxisY * 2.0f).Add<ParticleSystem>(confetti);
}

Shops& BuildBuilding(Object& plot, CityData& city, const Content& entry) {
    entry.Only({"name", "title", "grander", "nudge"});
    auto& shop = plot.Add<Shops>();
    shop.City = city;
    shop.ShopName = entry["name"].String();
    shop.GranderName = entry.Or("grander", "");
    // A building that will become a grander one takes its set of models from the grander name,
    // while ShopName keeps the plain one. With name A and grander B, the models are those of B.
    const auto kind = Models::FindBuilding(shop.GranderName.empty() ? shop.ShopName : shop.GranderName);
    // This must come before kind is dereferenced, as reading an empty optional is undefined. The
    // code relies on Fail not returning, here and in the checks below.
    if (!kind) entry.Fail("no building has that name");
    BuildModels(plot, shop, *kind);

    Object& signs = Kit::WorldCanvas(plot, "Signs", {}, ButtonSize);
    signs.Get<Canvas>()->Order = 1;  // Placed before the tolls' rising amounts, which keep off it.
    signs.Get<Canvas>()->GivesWay = true;
    signs.Get<Canvas>()->TakesPresses = true;  // Its buttons keep off the toll booths.
    signs.Add<CanvasGroup>();
    signs.Add<SignFader>().City = city;
    BuildPlotSigns(signs, shop, entry["title"].String());
    BuildOwnedSigns(signs, shop);
    // A nudge of (10, 20) moves the lock and the first offer to (10, 20) but the upgrade signs
    // only to (10, 0), so they keep their distance in front. The cash signs stay put. The canvases
    // must have been built by this point.
    if (entry.Has("nudge")) {
        const Vec2 nudge = entry["nudge"].Point2();
        for (Object* sign : {shop.LockCanvas, shop.FirstBuyCanvas}) sign->SetLocalPosition({nudge, 0});
        shop.UpgradeCanvas->SetLocalPosition({nudge.x, 0, 0});
    }

    plot.Name = shop.ShopName + city.CityID;
    plot.Layer = Layers::Building;
    auto& body = plot.Add<BoxCollider>();
    body.Size = {Models::PlotSize, TapHeight, Models::PlotSize};
    // Half the height lifts the box onto the ground, so it reaches from 0 to 8 and not from -4 to
    // 4.
    body.Center.y = TapHeight / 2;
    return shop;
}

std::string ReadTable(const Content& rows) {
    std::string table;
    // Rows are joined with a slash and none at the start: "a,1,2,0" and "b,3,4,1" become
    // "a,1,2,0/b,3,4,1".
    for (const Content& row : rows.Items(1)) table += (table.empty() ? "" : "/") + row.String();
    return table;
}

/// A table of the big map: rows of "name,price,income,road level", each of a building that stands on some plot. A row
/// of any other name would be passed over, and the building that was meant would keep the defaults.
void CheckVariant(const Content& rows, const std::set<std::string>& buildings) {
    // An amount that could not be parsed arrives as an empty optional and is refused before its
    // value is read. Both limits are allowed: 0 passes, and so does MostPrice.
    const auto isAmount = [](const std::optional<Decimal>& amount) {
        return amount && *amount >= 0 && *amount <= MostPrice;
    };
    for (const Content& row : rows.Items(1)) {
        const std::vector<std::string> fields = Split(row.String(), ',');
        // The count is checked first because the lines below index fields 0 to 3.
        if (fields.size() != 4) row.Fail("expected \"name,price,income,road level\"");
        if (!buildings.contains(fields[0])) row.Fail(fmt::format("no building of \"cities\" is called {}", fields[0]));
        const std::optional<int> roadLevel = ParseInt(fields[3]);
        // The road level is tested for presence before its value. A row such as "x,100,5,0" passes
        // if x is a known name, while a last field of -1 fails.
        if (!isAmount(ParseAmount(fields[1])) || !isAmount(ParseAmount(fields[2])) || !roadLevel || *roadLevel < 0) {
            row.Fail(fmt::format("expected a price and an income from 0 to {}, and a road level from 0",
                                 MostPrice.ToString()));
        }
    }
}

/// The names that the tables may give rows for: of each building on a plot, and of the grander one that it becomes.
std::set<std::string> NamesOfBuildings(const Content& cities) {
    // Being a set, it keeps a name once even if that building stands on several plots.
    std::set<std::string> names;
    for (const Content& city : cities.Items()) {
        for (const Content& entry : city.Items()) {
            names.insert(entry["name"].String());
            if (entry.Has("grander")) names.insert(entry["grander"].String());
        }
    }
    return names;
}

}  // namespace

void BuildBuildings(GameScene& scene) {
    scene.AddManager<ShopClickController>("ShopClickController");

    const Content file = Content::Load("buildings.json");
    file.Only({"cities", "singleCity", "variants"});
    // The names are gathered first, because each variant is checked against them.
    const std::set<std::string> buildings = NamesOfBuildings(file["cities"]);
    // The shops share this one object through the pointer, so the strings are not copied for each
    // building. It is filled completely before the first shop receives it.
    const auto tables = std::make_shared<BuildingTables>();
    tables->SingleCity = ReadTable(file["singleCity"]);
    for (const Content& rows : file["variants"].Items(1)) {
        CheckVariant(rows, buildings);
        tables->BigMapVariants.push_back(ReadTable(rows));
    }

    const std::vector<CitySite>& sites = WorldMap::Instance->Cities;
    const std::vector<Content> cities = file["cities"].Items();
    // The loop below indexes both lists with the same number, so a city too many or too few has to
    // stop here. The plots of each city are checked in the same way.
    if (cities.size() != sites.size()) file["cities"].Fail("expected one list per city");
    for (std::size_t city = 0; city < sites.size(); ++city) {
        const std::vector<Content> entries = cities[city].Items();
        if (entries.size() != sites[city].Plots.size()) cities[city].Fail("expected one building per plot");
        // Tables is assigned after BuildBuilding returns, so nothing in that function may read it.
        // The index i joins entry i of the file to plot i of the city.
        for (std::size_t i = 0; i < entries.size(); ++i)
            BuildBuilding(*sites[city].Plots[i], *sites[city].City, entries[i]).Tables = tables;
    }
}

}  // namespace tolltown
