// The race's pop-ups: the offer, the standings, the prize with its chest, and the race without a place.
#include "art/models/vehicles.h"
#include "scenes/monetisation/monetisation.h"
#include "scenes/race/race.h"
#include "scenes/world/vehicle_pools.h"
#include "shell/tuning/secret_settings.h"
#include "traffic/race/race_manager.h"
#include "traffic/race/race_overlay_panel.h"

namespace tolltown {
namespace {

using namespace RaceLook;

constexpr float RowHeight = 70;
constexpr float BarHeight = 16;
constexpr Vec2 PrizeCardSize{112, 128};
// Picks just the mesh that CarPicture shows, so a change here alters the picture in the offer and
// in the prize pop-up together.
constexpr int PrizeCarLevel = 4;

// Reads the target when a pop-up is built and puts the number into plain text, so a label made
// from it keeps the old number if RaceTargetRoad is tuned later. The offer and the standings both
// call it and so can't disagree.
std::string GoalText() {
    return fmt::format("先修好 <color=#F2545B>{} 条路</color> 的人获胜", Tuning::Whole("RaceTargetRoad"));
}

// Shared by the offer and the prize pop-up, so that the car promised and the car won look the
// same. The amount is fixed at ×1.
Kit::RewardStyle CarPicture() {
    return {.Shape = Models::VehicleMesh(ModelOf(CarTypes::CAR, PrizeCarLevel)), .Amount = "×1", .Tint = Theme::Blue};
}

/// One row of the standings, which carries its racer.
Racer& BuildRow(Object& list, const Entrant& entrant, int target) {
    const Color tint = entrant.IsPlayer() ? PlayerTint.Lighter(0.6f) : Theme::White;
    Object& row = Kit::Card(list, fmt::format("Racer{}", entrant.Id), Kit::Wide(RowHeight), tint);
    if (entrant.IsPlayer()) row.Get<Image>()->BorderColor = PlayerTint;
    // The racer is a component of its own row, so the reference returned from here is good just as
    // long as the row exists.
    auto& racer = row.Add<Racer>();
    racer.RacerID = entrant.Id;
    racer.RacerLevel = entrant.Level;
    // For the player this is Entrant's default of 1, since ReadRoster reads an interval only for
    // the others.
    racer.Interval = entrant.Interval;
    racer.RacerSliderOnMenuBar = row;

    Image& medal = Kit::Box(row, "Place", Kit::LeftSquare(40, 10), Theme::Blue, Kit::Round);
    medal.Shading = 0.2f;
    racer.RacerPlaceTextOnMenuBar = Kit::FaceLabel(medal.Owner(), "Number", Fill(), "1", 22, Theme::Blue);
    Kit::Icon(row, "Avatar", Kit::LeftSquare(40, 58), entrant.Avatar);
    // Positions give the centre of a frame, so the name and the bar below share a left edge at
    // 110: 180 − 140/2 for the name, 210 − 200/2 for the bar. Move or widen one and the other
    // needs new numbers.
    Kit::Label(row, "Name", At(Anchor::TopLeft, {180, -20}, {140, 26}), entrant.Name,
               {.Size = 19, .Align = Text::Align::Left});

    const auto bar = Kit::ProgressBar(row, "Bar", At(Anchor::BottomLeft, {210, 20}, {200, BarHeight}),
                                      entrant.IsPlayer() ? Theme::Orange : Theme::Green);
    auto& slider = bar.Root.Add<Slider>();
    slider.Filler = bar.Filler;  // At once, before the follower's first frame.
    // The slider moves this object as its handle. The mirroring is put on the icon inside it, so
    // the rect that the slider works with keeps its normal scale.
    Object& tractor = AddElement(bar.Root, "Tractor", At(Anchor::Left, {0, 4}, {30, 30}));
    Kit::Icon(tractor, "Icon", Fill(), "🚜").Owner().SetLocalScale({-1, 1, 1});  // Facing the finish.
    slider.Handle = tractor.Get<UiRect>();
    auto& follower = bar.Root.Add<RacerSlider>();
    follower.TractorSlider = slider;
    follower.FillImage = bar.Filler;

    // The box is 72 wide and split at its middle: the number is right-aligned and ends at 36, the
    // target is left-aligned from 37. The two meet at the slash however many digits the number
    // has.
    Object& count = AddElement(row, "Count", At(Anchor::Right, {-42, 0}, {72, 40}));
    // The roads counted before the slash. The racer's place is the other label, on the medal.
    racer.RacerPlaceText =
        Kit::Label(count, "Roads", Fill(0, 0, 36, 0), "0", {.Size = 26, .Align = Text::Align::Right});
    Kit::Label(count, "Of", Fill(37, 0, 0, 0), fmt::format("/{}", target),
               {.Size = Theme::SmallText, .Tint = Theme::Muted, .Align = Text::Align::Left});
    racer.Pulse = count;
    return racer;
}

}  // namespace

namespace RaceLook {

void BuildStandings(GameScene& scene, const std::vector<Entrant>& roster) {
    RaceManager& race = *RaceManager::Instance;
    const auto panel =
        Kit::Popup(scene.Popups, "RacePanel", {.Title = Title, .Size = {470, 600}, .Tint = Theme::Purple});
    // Closing the standings only hides them and tells the race nothing, unlike closing the offer
    // or the loss.
    panel.HideOnClose();
    race.RacePanel = panel;
    race.OfferTimerText = Kit::Pill(panel, "Timer", At(Anchor::Top, {0, -92}, {190, 36}), "⏰").Value;
    Kit::Label(panel, "Goal", At(Anchor::Top, {0, -134}, {420, 30}), GoalText());

    // Five rows of 70 with four gaps of 10 take 390 units, and the frame leaves 600 − 24 − 158 =
    // 418. Rows can grow to 75 before they no longer fit.
    Object& list = Kit::Column(panel, "Standings", Fill(20, 24, 20, 158), 10);
    const int target = Tuning::Whole("RaceTargetRoad");
    for (const Entrant& entrant : roster) {
        Racer& racer = BuildRow(list, entrant, target);
        // One racer for each entrant, in the order of the roster. BuildStrip later looks up
        // race.Racers.at(i) by the same index, so this has to run before it and must not skip or
        // reorder anyone.
        race.Racers.emplace_back(racer);
        // Set exactly once, because ReadRoster refuses a roster without exactly one player.
        if (entrant.IsPlayer()) race.RacerPlayer = racer;
    }
}

void BuildOffer(GameScene& scene, const std::vector<Entrant>& roster) {
    RaceManager& race = *RaceManager::Instance;
    const auto offer =
        Kit::Popup(scene.Popups, "RaceOffer", {.Title = Title, .Size = {470, 580}, .Tint = Theme::Purple});
    race.RaceOfferPanel = offer;
    // Closing the pop-up counts as an answer, so the race hears of it before the pop-up goes. The
    // handler captures the root object and not the local handle, which is gone once this function
    // returns.
    offer.OnClose(race, [&race, &offer = offer.Root] {
        race.OfferOverOrRejected();
        offer.Hide();
    });

    Kit::Label(offer, "Invitation", At(Anchor::Top, {0, -100}, {420, 60}),
               fmt::format("和四位对手来一场修路比赛！<br>{}", GoalText()), {.Size = 21, .Wraps = true});
    Object& field = Kit::Row(offer, "Racers", At(Anchor::Top, {0, -190}, {430, 86}), 6);
    // Five seats of 80 with four gaps of 6 need 424 of the row's 430 units, so there is no room
    // for wider seats.
    for (const Entrant& entrant : roster) {
        Object& seat = AddElement(field, "Seat", Sized(80, 86));
        Kit::Icon(seat, "Avatar", TopBand(52), entrant.Avatar);
        Kit::Label(seat, "Name", BottomBand(26), entrant.Name,
                   {.Size = 17, .Tint = entrant.IsPlayer() ? Theme::Orange : Theme::Muted});
    }

    Kit::Label(offer, "PrizeTitle", At(Anchor::Top, {0, -262}, {420, 30}), "🏆 冠军奖励", {.Size = 22});
    Object& prizes = Kit::Row(offer, "Prizes", At(Anchor::Top, {0, -346}, {430, 120}), 12);
    Kit::RewardCard(prizes, "Car", Sized(104, 118), CarPicture());
    Kit::RewardCard(prizes, "Money", Sized(104, 118), {.Icon = Icons::Money, .Amount = "现金"});
    // The 60 seconds are fixed text here, whereas the prize pop-up hands its amount label to the
    // race to fill.
    Kit::RewardCard(prizes, "DoubleGates", Sized(104, 118),
                    {.Icon = Icons::DoubleGates, .Amount = "60秒", .Tint = Theme::Orange});

    race.OfferTimerText2 = Kit::Pill(offer, "Timer", At(Anchor::Bottom, {0, 132}, {200, 38}), "⏰").Value;
    const auto accept = Kit::PushButton(offer, "AcceptRace", At(Anchor::Bottom, {0, 62}, {260, 68}), {"🚜", "参加比赛"});
    // Hides the root directly and does not go through the close handler, which would also call
    // OfferOverOrRejected for an offer just accepted.
    accept.OnClick(race, [&race, &offer = offer.Root] {
        race.OfferAccepted();
        race.StartRace();
        offer.Hide();
    });
}

void BuildPrize(GameScene& scene) {
    RaceManager& race = *RaceManager::Instance;
    // Without a close button, the claim button at the bottom is the way on, and it leads to the
    // chest. The order is this pop-up, then the overlay, then CollectPrize on a press of the
    // chest.
    const auto panel = Kit::Popup(
        scene.Popups, "RaceWon", {.Title = "🏆 比赛结束", .Size = {470, 560}, .Tint = Theme::Purple, .Closable = false});
    race.RaceWonPanel = panel;
    Image& banner = Kit::Box(panel, "Banner", At(Anchor::Top, {0, -128}, {410, 130}), Theme::Purple, Theme::CardRadius);
    banner.Shading = 0.2f;
    race.RaceWonPlaceText = Kit::OutlinedLabel(banner.Owner(), "Place", Fill(10), "", 34);
    race.RaceWonPlaceText->Wraps = true;

    Object& prizes = Kit::Row(panel, "Prizes", At(Anchor::Center, {0, -50}, {430, PrizeCardSize.y}), 12);
    const auto money =
        Kit::RewardCard(prizes, "MoneyReward", Sized(PrizeCardSize.x, PrizeCardSize.y), {.Icon = Icons::Money});
    // The race gets each card as an object, and the amount labels of the money and the gates
    // besides. The car needs no label, its ×1 being part of CarPicture.
    race.MoneyReward = money;
    race.RaceWonMoneyText = money.Amount;
    race.CarReward = Kit::RewardCard(prizes, "CarReward", Sized(PrizeCardSize.x, PrizeCardSize.y), CarPicture()).Root;
    const auto gates = Kit::RewardCard(prizes, "DoubleGatesReward", Sized(PrizeCardSize.x, PrizeCardSize.y),
                                       {.Icon = Icons::DoubleGates, .Tint = Theme::Orange});
    race.DoubleGatesReward = gates;
    race.RaceWonDoubleGatesText = gates.Amount;

    // The chest, over everything, with the city's screen out of the way.
    Object& overlay = AddElement(scene.Popups, "RaceOverlay");
    Kit::Backdrop(overlay, Theme::Backdrop.WithAlpha(0.88f));
    auto& moment = overlay.Add<RaceOverlayPanel>();
    moment.Canvases = scene.Hud;
    race.RaceOverlay = overlay;
    moment.CongratulationText = Kit::OutlinedLabel(overlay, "Congratulation", At(Anchor::Center, {0, 330}, {460, 70}),
                                                   "🎉 比赛结束 🎉", 44, Theme::Gold)
                                    .Owner();
    Text& place = Kit::OutlinedLabel(overlay, "PlayerPlace", At(Anchor::Center, {0, 210}, {460, 150}), "", 40);
    place.Wraps = true;
    moment.PlayerPlaceText = place;

    // One parent for all the stars, so that the overlay can handle them as a single object.
    Object& stars = AddElement(overlay, "StarParticles", At(Anchor::Center, {0, -20}, {420, 360}));
    for (Vec2 spot : {Vec2{-170, 120}, Vec2{170, 130}, Vec2{-150, -130}, Vec2{160, -110}, Vec2{0, 165}}) {
        Kit::Icon(stars, "Star", At(Anchor::Center, spot, {54, 54}), "✨").Owner().Add<Kit::Pulse>().Amount = 0.2f;
    }
    moment.StarParticles = stars;

    Object& chest = AddElement(overlay, "CollectChest", At(Anchor::Center, {0, -40}, {230, 210}));
    auto& prize = chest.Add<RaceChestPrize>();
    prize.RaceOverlayPanel = overlay;
    // The same Hud as the overlay was given above; the two should stay alike.
    prize.Canvases = scene.Hud;
    moment.ChestPrize = chest;
    moment.ChestPrizeParticles = Kit::Glow(chest, "Glow", Sized(380, 340)).Owner();
    // Added before the body and the lid, which are therefore painted over it. The prize reaches
    // from 12 to 112 above the chest's centre and the lid from 8 to 52, so only its upper part
    // looks out.
    prize.ChestPrizeImage = Kit::Icon(chest, "Prize", At(Anchor::Center, {0, 62}, {100, 100}), "💰");
    Kit::Box(chest, "Body", At(Anchor::Center, {0, -30}, {200, 110}), Color::Hex(0x9C5B2E), 14).Shading = 0.3f;
    Kit::Box(chest, "Lid", At(Anchor::Center, {0, 30}, {216, 44}), Color::Hex(0xB86E38), 16).Shading = 0.2f;
    Kit::Box(chest, "Band", At(Anchor::Center, {0, -10}, {34, 150}), Theme::Gold, 6);
    Kit::Box(chest, "Lock", At(Anchor::Center, {0, 0}, {46, 40}), Theme::Gold.Darker(0.15f), 10);
    chest.Add<Kit::Pulse>();
    moment.ChestButton = chest;
    // The whole chest takes the press, not just the lock.
    Kit::MakePressable(chest).OnClick(prize, &RaceChestPrize::CollectPrize);
    moment.RaceHasEndedText =
        Kit::OutlinedLabel(overlay, "TapTheChest", At(Anchor::Center, {0, -220}, {440, 50}), "点击宝箱，领取奖励", 28)
            .Owner();
    // Stays hidden until the claim button below shows it.
    overlay.Hide();

    const auto claim = Kit::PushButton(panel, "ClaimRacePrize", At(Anchor::Bottom, {0, 62}, {260, 68}), {"🎁", "领取"});
    // Nothing is paid out here: the press only swaps the pop-up for the overlay, and the prize
    // waits for the chest.
    claim.OnClick(race, [&panel = panel.Root, &overlay] {
        panel.Hide();
        overlay.Show();
    });
}

void BuildLoss(GameScene& scene) {
    RaceManager& race = *RaceManager::Instance;
    const auto panel =
        Kit::Popup(scene.Popups, "RaceLost", {.Title = "🏁 比赛结束", .Size = {440, 420}, .Tint = Theme::Grey});
    race.RaceLostPanel = panel;
    // One handler for the close button and for Continue, so that either way out tells the race
    // before the pop-up hides.
    const auto close = [&race, &panel = panel.Root] {
        race.RewardClaimedOrLostPageClosed();
        panel.Hide();
    };
    panel.OnClose(race, close);
    Kit::Icon(panel, "Face", At(Anchor::Top, {0, -140}, {100, 100}), "😢");
    Kit::Label(panel, "Text", At(Anchor::Top, {0, -236}, {380, 70}), "这一场没有拿到名次。<br>下一场比赛很快开始！",
               {.Size = 22, .Wraps = true});
    Kit::PushButton(panel, "Continue", At(Anchor::Bottom, {0, 62}, {240, 68}), {"👌", "知道了", Theme::Blue})
        .OnClick(race, close);
}

}  // namespace RaceLook
}  // namespace tolltown
