// The shop, the special offers' windows, and the older shop.

#include <set>

#include "economy/upgrades/intersection_upgrade.h"
#include "engine/ui/modal.h"
#include "monetisation/shop/iap_manager.h"
#include "monetisation/shop/iap_special_offers_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "scenes/monetisation/monetisation.h"

namespace tolltown {
namespace {

using OfferData = IAPSpecialOffersManager::SpecialOffersData;

// Once open it shows at ShopScale, so its own units are larger than the screen's. With its ribbon it fits a screen of
// 540 by 960.
constexpr Vec2 ShopSize{600, 1090};
// At this scale the panel takes 510 by 926.5 units, which leaves 33.5 of the 960 in height for the
// ribbon.
constexpr float ShopScale = 0.85f;
// Divided by the scale that is applied later, so that on the screen the button is FingerHeight
// high again.
constexpr float ButtonHeight = Kit::FingerHeight / ShopScale;
constexpr float CardMargin = 8;
constexpr float SetsTop = 56;
constexpr float RibbonDrop = 14;  // The ribbon lies lower on the panel than elsewhere, or it would leave the screen.
constexpr float SetSpacing = 6;
constexpr float ContentsRowHeight = 90;  // A reward card with room for its amount at the smallest size of text.
constexpr float ContentsSpacing = 4;
constexpr int MostCardsInARow = 5;
constexpr float MostCardWidth = 104;
constexpr Vec2 MicroCardSize{182, 172};
constexpr float MicroSpacing = 8;

// Registers an item of shop.json with the manager and ties it to its card. The reference outlives
// this call, as the buy button's handler keeps it, so Products has to leave its elements in place
// while it grows.
Product& AddProduct(const Content& entry, Object& card) {
    Product& product = SubIAPManager::Instance->Products.emplace_back(Product::Read(entry));
    product.Card = card;
    return product;
}

// Adds the button that buys the product through the manager. The handler refers to the registered
// product and not to a copy, so it sees later changes to it.
void AddBuyButton(Object& card, Product& product, const Frame& frame) {
    const auto buy = Kit::VideoButton(card, "Buy" + product.Name, frame, "免费");
    buy.OnClick(SubIAPManager::Instance, [&product] { SubIAPManager::Instance->Buy(product); });
    // Micro products keep the fixed caption; for the other kinds the manager can write into it.
    if (product.Kind != Product::Kinds::Micro) product.PriceText = buy.Caption;
}

/// A set's card: its title and its button side by side, and below them its contents, in two rows when they are many.
float BuildSet(Object& page, const Content& entry, Color tint) {
    constexpr float HeaderHeight = ButtonHeight;
    // The page is inset by 18 and the grid by 10 on either side, which leaves 600 - 36 - 20 = 544.
    // Change the insets below together with this line.
    const float width = ShopSize.x - 2 * 18 - 2 * 10;
    // The height is not known until the contents are counted, so the card starts at zero and gets
    // its real frame at the end.
    Object& card = Kit::Card(page, entry["name"].String(), Kit::Wide(0), tint.Lighter(0.8f));
    card.Get<Image>()->BorderColor = tint;
    Product& product = AddProduct(entry, card);
    const float headerMiddle = -(CardMargin + HeaderHeight / 2);
    Kit::Label(card, "Title", At(Anchor::TopLeft, {136, headerMiddle}, {240, 40}), entry["title"].String(),
               {.Size = Theme::LargeText, .Tint = tint.Darker(0.35f), .Align = Text::Align::Left});
    AddBuyButton(card, product, At(Anchor::TopRight, {-88, headerMiddle}, {160, HeaderHeight}));

    // The pictures are listed once just to be counted, with the same money condition as for the
    // cards below. If the two conditions differed, the grid would not match its cards.
    const int count = static_cast<int>(PicturesOf(product.Contents, product.MoneyAmount > 0).size());
    // Rounded up: 5 cards take one row and 7 take (7 + 4) / 5 = 2.
    const int rows = (count + MostCardsInARow - 1) / MostCardsInARow;
    // Spreads the cards evenly over the rows: 7 cards in 2 rows give 4 columns, so 4 and 3 instead
    // of 5 and 2. With no cards the inner max prevents a division by zero and the outer one still
    // gives one column.
    const int columns = std::max((count + rows - 1) / std::max(rows, 1), 1);
    // The last row has no gap after it, so two rows take 2 * 94 - 4 = 184. With no rows this is
    // -4, which cancels the gap under the header in the card's height.
    const float gridHeight = static_cast<float>(rows) * (ContentsRowHeight + ContentsSpacing) - ContentsSpacing;
    // Five columns would allow 544 / 5 - 4 = 104.8 each, just over the widest card, so a full row
    // still fits.
    const Vec2 cell{std::min(MostCardWidth, width / static_cast<float>(columns) - ContentsSpacing), ContentsRowHeight};
    Object& contents = Kit::Grid(card, "Contents", TopBand(gridHeight, CardMargin + HeaderHeight + 4, 10), columns,
                                 cell, ContentsSpacing);
    // Null when the set holds no money.
    product.MoneyText = AddRewardCards(contents, product.Contents, product.MoneyAmount > 0, cell);
    const float height = 2 * CardMargin + HeaderHeight + 4 + gridHeight;
    card.Get<UiRect>()->SetFrame(Kit::Wide(height));
    return height;
}

// Stacks the cards of one list and returns the page, whose height is the sum of theirs.
Object& BuildSets(Object& shop, std::string name, const Content& sets) {
    constexpr Color Tints[] = {Theme::Green, Theme::Blue, Theme::Purple};
    Object& page = Kit::Column(shop, std::move(name), TopBand(0, SetsTop, 18), SetSpacing);
    // Starts one gap below zero because each card adds a gap before itself, so three cards count
    // two gaps.
    float height = -SetSpacing;
    for (const Content& entry : sets.Items(1)) {
        // The tint is picked before the new card joins the page, so the count is that of the
        // earlier sets: the first is green and the fourth is green again.
        height += SetSpacing + BuildSet(page, entry, Tints[page.ChildCount() % std::size(Tints)]);
    }
    page.Get<UiRect>()->SetFrame(TopBand(height, SetsTop, 18));
    return page;
}

void BuildMicroProducts(Object& shop, const Content& products) {
    constexpr int Columns = 3;
    const int rows = (static_cast<int>(products.Items(1).size()) + Columns - 1) / Columns;
    const float height = static_cast<float>(rows) * (MicroCardSize.y + MicroSpacing) - MicroSpacing;
    // Three cards of 182 with two gaps of 8 take 562, which fits the 564 left between the insets
    // of 18.
    Object& grid = Kit::Grid(shop, "MicroProducts", BottomBand(height, 12, 18), Columns, MicroCardSize, MicroSpacing);
    for (const Content& entry : products.Items()) {
        Object& card = Kit::Card(grid, entry["name"].String(), Fill());
        Product& product = AddProduct(entry, card);
        // A micro product shows only the first thing that it contains. One with no contents has no
        // first picture, and at() throws.
        const Kit::RewardStyle picture = PicturesOf(product.Contents, false).at(0);
        // Only a product with a worth gets a money text, which is filled in later; the others have
        // just icon and amount.
        if (product.WorthAmount > 0) {
            // Beside what it gives, a tag of what the roads that it pays for would cost, inside the card so that it
            // reaches neither the card above nor the next one; its picture moves into the title to make room.
            Kit::Label(card, "Title", TopBand(30, CardMargin, 8), picture.Icon + " " + entry["title"].String(),
                       {.Size = 22});
            Kit::Label(card, "Amount", At(Anchor::Top, {-56, -61}, {46, 40}), picture.Amount,
                       {.Size = Theme::LargeText});
            // Laid out more tightly than a pill, so that its figure stays legible on a narrow window.
            Object& tag = Kit::Box(card, "Worth", At(Anchor::Top, {30, -61}, {108, 40}), Theme::Gold, 20).Owner();
            Kit::Icon(tag, "Icon", Kit::LeftSquare(28, 4), Icons::Money);
            product.MoneyText = Kit::FaceLabel(tag, "Value", Fill(34, 0, 4, 0), "", 25, Theme::Gold);
        } else {
            Kit::Label(card, "Title", TopBand(30, CardMargin, 8), entry["title"].String(), {.Size = 22});
            Kit::Icon(card, "Icon", At(Anchor::Top, {-40, -61}, {46, 46}), picture.Icon);
            Kit::Label(card, "Amount", At(Anchor::Top, {34, -61}, {96, 40}), picture.Amount,
                       {.Size = Theme::LargeText});
        }
        AddBuyButton(card, product, BottomBand(ButtonHeight, CardMargin, 10));
    }
}

void BuildShopPopUp(GameScene& scene, const Content& content) {
    SubIAPManager& shop = *SubIAPManager::Instance;
    // The backdrop is an object of its own, made before the window so that it precedes it among
    // the pop-ups. The manager holds both and has to show and hide them together.
    shop.NoAdsPopUpBG = Kit::Backdrop(scene.Popups).Owner();
    shop.NoAdsPopUpBG->Hide();
    const auto popup = Kit::Popup(scene.Popups, "Shop",
                                  {.Title = "🛒 商城", .Size = ShopSize, .Tint = Theme::Orange, .Dims = false});
    popup.Root.Add<RestingScale>().Scale = ShopScale;
    // Enlarged like the buy buttons, so that the cross is still finger-sized after scaling.
    popup.Close.Root.Get<UiRect>()->SetFrame(At(Anchor::TopRight, {-26, -24}, Vec2(ButtonHeight)));
    // The ribbon and its title are separate objects, so both are moved by the same drop to stay
    // aligned.
    for (Object* ribbon : {popup.Root.Find("Ribbon"), &popup.Title.Owner()}) {
        ribbon->SetLocalPosition(ribbon->LocalPosition() - AxisY * RibbonDrop);
    }
    popup.OnClose(shop, &SubIAPManager::CloseAndMovePopUp);
    shop.NoAdsPopUp = popup;
    // Possible only now, because it refers to the window's modal, which did not exist when the
    // backdrop was made.
    shop.NoAdsPopUpBG->Add<WaitsWith>().Windows = {*popup.Root.Get<Modal>()};
    // Both pages start at the same place in the window, so they are alternatives; the manager
    // holds both.
    shop.Flow1 = BuildSets(popup, "Flow1", content["setsFlow1"]);
    shop.Flow2 = BuildSets(popup, "Flow2", content["setsFlow2"]);
    BuildMicroProducts(popup, content["microProducts"]);

    const auto button = Kit::RoundButton(scene.LeftColumn, "ShopButton", {"🛒", "商城", Theme::Orange});
    button.OnClick(shop, &SubIAPManager::OpenNoAdsPopUp);
    button.Root.Hide();
    shop.NoAdsPopUpButton = button;
    // The button stays hidden until this event reaches the manager. IntersectionUpgrade must
    // therefore exist before the shop is built.
    IntersectionUpgrade::Instance->OnDrawCompleted.Subscribe(shop, &SubIAPManager::ShowNoAdsButton);
}

// Builds one limited offer: its window, its product and its icon in the left column. The result
// goes into the list of the offer's flow.
OfferData BuildSpecialOffer(GameScene& scene, const Content& entry) {
    constexpr Vec2 Cell{100, 104};
    IAPSpecialOffersManager& offers = *IAPSpecialOffersManager::Instance;
    const std::string name = entry["name"].String();
    const std::string icon = entry["icon"].String();
    // The contents are read ahead of the product, since the window's height depends on them and
    // the product needs the window as its card. Money is always counted, so there is at least one
    // item.
    const int items = static_cast<int>(PicturesOf(Reward::Read(entry["contents"]), true).size());
    // 5 items give (5 + 3) / 4 = 2 rows, hence a grid of 2 * 112 = 224 and a window 574 high.
    const int rows = (items + 3) / 4;  // four cards to a row, the last one maybe short
    const float gridHeight = static_cast<float>(rows) * (Cell.y + 8);

    const auto popup =
        Kit::Popup(scene.Popups, name, {entry["title"].String(), {480, 350 + gridHeight}, Theme::Purple, true, false});
    popup.OnClose(offers, &IAPSpecialOffersManager::CloseOfferWindow);
    Kit::Glow(popup, "Glow", At(Anchor::Top, {0, -116}, {230, 170}));
    Kit::Icon(popup, "Picture", At(Anchor::Top, {0, -112}, {110, 110}), icon);
    const auto timer = Kit::Pill(popup, "TimeLeft", At(Anchor::Top, {0, -200}, {180, 38}), "⏰", "", Theme::Red);
    Product& product = AddProduct(entry, popup);
    product.MoneyText = AddRewardCards(Kit::Grid(popup, "Contents", TopBand(gridHeight, 234), 4, Cell, 8),
                                       product.Contents, true, Cell);
    AddBuyButton(popup, product, At(Anchor::Bottom, {0, 62}, {250, 70}));

    // The icon goes into the column that BuildSpecialOffers stores in SubIAPManager, which must
    // happen before this call.
    const auto button =
        Kit::RoundButton(*SubIAPManager::Instance->SpecialOffers, name + "Icon", {icon, "限时", Theme::Purple});
    button.OnClick(offers, &IAPSpecialOffersManager::OpenOfferWindow);
    button.Root.Hide();
    // Filled by position, so the order must follow the members of SpecialOffersData. The last two
    // are the texts on the icon and in the window.
    return {popup, button, entry["hours"].Float(0.01f, 10'000), button.Caption, timer.Value};
}

void BuildSpecialOffers(GameScene& scene, const Content& content) {
    auto& offers = scene.AddManager<IAPSpecialOffersManager>("IAPSpecialOffersManager");
    Object& icons = Kit::Column(scene.LeftColumn, "SpecialOffers", Sized(64, 0));
    // The column is made with no height and grows with the icons that are shown in it.
    icons.Get<ColumnLayout>()->FitsContent = true;
    SubIAPManager::Instance->SpecialOffers = icons;
    offers.BG = Kit::Backdrop(scene.Popups).Owner();
    offers.BG->Hide();
    for (const Content& entry : content["specialOffersFlow1"].Items(1)) {
        offers.SpecialOffersFlow1.push_back(BuildSpecialOffer(scene, entry));
    }
    for (const Content& entry : content["specialOffersFlow2"].Items(1)) {
        offers.SpecialOffersFlow2.push_back(BuildSpecialOffer(scene, entry));
    }
    // Added after both flows are complete, so that the one shared backdrop knows the window of
    // every offer.
    auto& waits = offers.BG->Add<WaitsWith>();
    for (const auto* flow : {&offers.SpecialOffersFlow1, &offers.SpecialOffersFlow2}) {
        for (const OfferData& offer : *flow) waits.Windows.emplace_back(*offer.SpecialOffer->Get<Modal>());
    }
}

void BuildOlderShop(GameScene& scene) {
    IAPManager& shop = *IAPManager::Instance;
    const auto popup = Kit::Popup(scene.Popups, "OlderShop", {.Title = "🧪 测试礼包", .Size = {480, 300}});
    popup.OnClose(shop, &IAPManager::CloseAndMovePopUp);
    Object& packs = Kit::Row(popup, "Packs", Fill(20, 20, 20, 60));
    // Makes one pressable pack and returns its amount text. The first caller ignores that, so its
    // caption stays; the other two hand theirs to the manager to be rewritten.
    const auto addPack = [&](const char* name, const char* icon, void (IAPManager::*buy)()) -> Text& {
        const auto card = Kit::RewardCard(packs, name, Sized(136, 180), {.Icon = icon, .Amount = "去广告"});
        Kit::MakePressable(card).OnClick(shop, buy);
        return card.Amount;
    };
    addPack("BuySet1", "🚫", &IAPManager::BuySet1);
    shop.MoneyAmount1 = addPack("BuySet2", Icons::Money, &IAPManager::BuySet2);
    shop.MoneyAmount2 = addPack("BuySet3", "💎", &IAPManager::BuySet3);
    shop.NoAdsPopUp = popup;

    const auto button = Kit::RoundButton(scene.LeftColumn, "OlderShopButton", {"🧪", "测试"});
    button.OnClick(shop, &IAPManager::OpenNoAdsPopUp);
    shop.NoAdsPopUpButton = button;
}

/// An item's id stands for it in the store and keys its saved count of videos, and its name is its window's: two items
/// of one would share them.
void CheckItemsApart(const Content& content) {
    std::set<std::string> seen;
    for (const char* list : {"setsFlow1", "setsFlow2", "microProducts", "specialOffersFlow1", "specialOffersFlow2"}) {
        for (const Content& entry : content[list].Items()) {
            for (const std::string member : {"name", "id"}) {
                // The member's name is part of the key, so one item's name may equal another's id,
                // while two equal names or two equal ids are reported on the later entry. An item
                // without an id is passed over.
                if (entry.Has(member) && !seen.insert(member + " " + entry[member].String()).second)
                    entry[member].Fail(fmt::format("another item of the shop has this {}", member));
            }
        }
    }
}

}  // namespace

// The duplicates are looked for before any window is made. The shop's button goes into the left
// column ahead of the special offers, and the older shop's comes last.
void BuildShop(GameScene& scene) {
    const Content content = Content::Load("shop.json");
    CheckItemsApart(content);
    BuildShopPopUp(scene, content);
    BuildSpecialOffers(scene, content);
    BuildOlderShop(scene);

    // The right column must already hold this button. It is switched off here and handed to the
    // IAPManager, which can then switch it on.
    Button& mapButton = *scene.RightColumn.Find("BigMapButton")->Get<Button>();
    mapButton.Interactable = false;
    IAPManager::Instance->BigMapButton = mapButton;
}

}  // namespace tolltown
