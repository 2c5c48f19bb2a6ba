/*
 * Builds the daily sign-in screen from calendar.json: seven day tiles, a progress bar with gifts
 * along it, and the celebration in which a gift opens. The builders read prizes into the calendar
 * manager and give it references to the widgets and the handlers for presses. They reach that
 * manager through its Instance, so BuildCalendar adds it before calling them. The celebration's
 * overlay must also be set before the gifts are built, because each gift puts its own reveal into
 * it. The calendar itself starts later, from a delayed call that first asks whether the feature is
 * on.
 */
#include "monetisation/calendar/reward_calender_manager.h"
#include "scenes/monetisation/monetisation.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

using Calendar = RewardCalenderManager;

constexpr float SetUpDelay = 2.7f;  // After the state has loaded and the splash has gone, before the shop starts.
constexpr Vec2 TileSize{146, 134};
constexpr float TileGap = 10;
// Shared by the progress bar and the gifts' tracks, so that both span the same stretch of the
// screen.
constexpr float BarWidth = 400;
constexpr float GiftSide = 54;

/// A clear button over its parent, reaching `margin` units past its edges.
Button& AddHotSpot(Object& parent, std::string name, float margin = 0) {
    // Fill takes an inset, so the margin is negated to reach outwards.
    return Kit::MakePressable(Kit::Box(parent, std::move(name), Fill(-margin), Colors::Clear).Owner()).Control;
}

Object& AddTick(Object& parent, float size) {
    return Kit::Icon(parent, "Tick", Sized(size, size), "✅").Owner();
}

/// Three tiles to a row; the seventh has the last row to itself.
Frame TileFrame(int day) {
    const bool last = day == Calendar::DayCount - 1;
    // A cell is a tile plus its gap, 156 by 144. Day 0 gives column -1, row 0 and lands at (-156,
    // -284); day 4 gives column 0, row 1 and lands at (0, -428). Day 6 is centred at (0, -572) and
    // is 458 wide, the width of three tiles and two gaps.
    const Vec2 cell = Vec2(last ? 0 : day % 3 - 1, -(day / 3)) * (TileSize + TileGap);
    return At(Anchor::Top, cell + Vec2(0, -284), {last ? 3 * TileSize.x + 2 * TileGap : TileSize.x, TileSize.y});
}

// `index` counts from 0, the names and titles from 1. Call it in the order of the days: each call
// appends one row to every week's list, so a row's place in the list is its day.
void BuildDay(Object& screen, int index, const Content& weeks) {
    Calendar& calendar = *Calendar::Instance;
    Calendar::Day& day = calendar.Days[index];
    Object& card = Kit::Card(screen, fmt::format("Day{}", index + 1), TileFrame(index));
    auto& tile = card.Add<DailyReward>();
    day.Tile = tile;
    Image& highlight = Kit::Box(card, "HighLight", Fill(), Theme::Gold.Lighter(0.55f));
    highlight.BorderWidth = 4;
    highlight.BorderColor = Theme::Gold;
    tile.HighLight = highlight.Owner();
    // The claimable tile is the plain claim: it says so, beside the doubled claim's button below.
    tile.ClaimHint =
        Kit::Pill(highlight.Owner(), "Tap", At(Anchor::TopRight, {-30, 4}, {76, 30}), "👆", "领取", Theme::Green).Root;
    Kit::Label(card, "Title", TopBand(30, 4), fmt::format("第 {} 天", index + 1), {.Size = 18});

    const std::vector<Content> entries = weeks.Items();
    // The loop below takes one entry for each week by index, so the count is checked first.
    if (entries.size() != Calendar::WeekCount) weeks.Fail("expected a reward for each of the four weeks");
    for (int week = 0; week < Calendar::WeekCount; ++week) {
        // A reference into the day's stored prize, so that the MoneyText set below stays with the
        // calendar.
        Calendar::Prize& prize = day.ByWeek[week] = Calendar::Prize::Read(entries[week]);
        Object& row = Kit::Row(card, fmt::format("Week{}", week + 1), BottomBand(90, 10), 8);
        prize.MoneyText = AddRewardCards(row, prize.Contents, prize.Roads > 0, {102, 90});
        // The four rows of a card lie in the same band, one over another. Grouping them by week
        // lets a whole week be switched across all the tiles.
        calendar.WeekRewards[week].emplace_back(row);
    }
    tile.RewardCollectedPanel = Kit::Box(card, "Collected", Fill(), Theme::Cream.WithAlpha(0.6f)).Owner();
    AddTick(*tile.RewardCollectedPanel, 52);
    // Added last, so that it lies over the highlight, the rewards and the collected panel and
    // takes the press anywhere on the tile.
    tile.ClaimRewardButton = AddHotSpot(card, "Claim").OnClick(tile, &DailyReward::CollectReward);
}

/// The box that opens on the celebration, with what flies out of it. Everything is placed from the screen's middle.
Object& BuildReveal(Object& overlay, Calendar::Prize& prize, RewardCalenderBarReward& view, const std::string& name) {
    constexpr Vec2 CardSize{112, 128};
    // A node without a size, so whatever is put under it is placed from its centre.
    const auto place = [](Object& parent, Vec2 offset) -> Object& {
        return AddElement(parent, "Place", At(Anchor::Center, offset, {}));
    };
    Object& panel = AddElement(overlay, name);
    auto& reveal = panel.Add<BarRewardsInGameCanvas>();
    Kit::OutlinedLabel(panel, "Title", At(Anchor::Center, {0, 300}, {440, 70}), "🎉 签到大礼 🎉", 44, Theme::Gold);

    reveal.GiftBoxBottom = place(panel, {0, -110});
    view.GiftInOverlayCanvas = reveal.GiftBoxBottom;
    Kit::Glow(*reveal.GiftBoxBottom, "Glow", Sized(340, 300));
    Kit::Box(*reveal.GiftBoxBottom, "Box", Sized(150, 120), Theme::Red, 12).Shading = 0.25f;
    Kit::Box(*reveal.GiftBoxBottom, "Ribbon", Sized(28, 120), Theme::Gold, 0);
    Object& lid = place(panel, {});
    Kit::Box(lid, "Lid", At(Anchor::Center, {0, 68}, {174, 40}), Theme::Red.Lighter(0.15f), 10);
    Kit::Box(lid, "Ribbon", At(Anchor::Center, {0, 68}, {32, 40}), Theme::Gold, 0);
    Kit::Icon(lid, "Bow", At(Anchor::Center, {0, 108}, {70, 70}), "🎀");
    reveal.GiftBoxTop = lid.Add<CanvasGroup>();
    // Draws nothing; it only holds a position and a tilt for the lid's movement to refer to.
    reveal.GiftBoxTopReferance = place(panel, {150, 120}).SetLocalRotation(Euler(0, 0, -40));
    reveal.GiftBoxesRewardsPathMid = place(panel, {0, 30});

    const std::vector<Kit::RewardStyle> pictures = PicturesOf(prize.Contents, true);
    // Centres the row of cards. A step is 112 + 12 = 124 units, so three cards get the spots -124,
    // 0 and 124, and a single card gets 0.
    Vec2 spot{-(CardSize.x + 12) * static_cast<float>(pictures.size() - 1) / 2, 140};
    for (const Kit::RewardStyle& picture : pictures) {
        // The glow is made before its card so that it lies behind it. It stands at the card's spot
        // in the row, while the card itself starts in the middle of the panel.
        Object& wave = Kit::Glow(panel, "Wave", At(Anchor::Center, spot, CardSize * 1.6f)).Owner();
        const auto card = Kit::RewardCard(panel, "Reward", Sized(CardSize.x, CardSize.y), picture);
        // Fills MoneyText only while it is unset, so a later card does not replace the amount of
        // an earlier one.
        if (!prize.MoneyText) prize.MoneyText = card.Amount;
        reveal.GiftBoxesRewards.push_back({card, wave, wave});
        view.Rewards.emplace_back(card);
        spot.x += CardSize.x + 12;
    }
    const auto onward = Kit::PushButton(panel, "Collect", At(Anchor::Center, {0, -280}, {240, 68}), {"👌", "收下"});
    // The overlay must already carry its DailyRewardOverlayCanvas when this is called.
    onward.OnClick(overlay.Get<DailyRewardOverlayCanvas>(), &DailyRewardOverlayCanvas::ClosePanel);
    reveal.ContinueButton = onward;
    panel.Hide();
    return panel;
}

/// A gift rides on a slider of its own along the bar, which puts it at its day.
void BuildGift(Object& screen, Object& flightTarget, const Content& entry) {
    Calendar& calendar = *Calendar::Instance;
    // Bounded by the bar's maximum, as a gift beyond it would have no place on the track.
    const int day = entry["day"].Int(1, calendar.RewardBarMaxValue);
    Object& track =
        AddElement(screen, fmt::format("Gift{}Slider", day), At(Anchor::Top, {0, -136}, {BarWidth, GiftSide}));
    auto& slider = track.Add<Slider>();
    // The slider serves only to place the box, which is its handle; the player must not drag it.
    slider.Interactable = false;
    slider.Max = static_cast<float>(calendar.RewardBarMaxValue);
    Object& box = AddElement(track, fmt::format("Gift{}", day), Sized(GiftSide, GiftSide));
    slider.Handle = box.Get<UiRect>();
    auto& view = box.Add<RewardCalenderBarReward>();
    view.RewardSlider = slider;
    // Keep this a reference: BuildReveal writes the amount's text into the prize that the calendar
    // holds.
    Calendar::Gift& gift = calendar.BarRewards.emplace_back(Calendar::Gift{view, Calendar::Prize::Read(entry)});
    Kit::Icon(box, "Icon", Fill(2), "🎁");
    view.RewardDay = day;
    view.DayText =
        Kit::Label(box, "Day", BottomBand(24, -25, -10), fmt::format("{}天", day), {.Size = 16, .Tint = Theme::Muted})
            .Owner();
    view.Tick = AddTick(box, 32);
    // A finger's height, although the box is smaller.
    view.CollectButton = AddHotSpot(box, "Claim", (Kit::FingerHeight - GiftSide) / 2)
                             .OnClick(view, &RewardCalenderBarReward::CollectReward);
    // The tick and the hot spot both start off, so a gift takes no press until its button is
    // switched on.
    SetActive({view.Tick, view.CollectButton->Owner()}, false);
    view.TargetRefPos = flightTarget;
    // The reveal takes its name from the box: the gift of day 7 gets "Gift7Reveal".
    view.PanelInOverlayCanvas = BuildReveal(*calendar.DailyRewardOverlay, gift.Contents, view, box.Name + "Reveal");
}

void BuildButtons(const Kit::PopupView& screen) {
    Calendar& calendar = *Calendar::Instance;
    // All three buttons share this frame, so two shown together would cover each other.
    const Frame frame = At(Anchor::Bottom, {0, 58}, {280, 70});
    // Used by both the popup's own closing and the continue button. It outlives this function,
    // which is fine because it refers to the manager and not to a local object.
    const auto close = [&calendar] { calendar.ClosePanel(/*callShop=*/false); };
    screen.OnClose(calendar, close);

    calendar.Claim2xPanel = Kit::VideoButton(screen, "Doubled", frame, "双倍领取");
    AddRewarded<RewardedCalenderClaim>(*calendar.Claim2xPanel, "每日签到");
    const auto claim = Kit::PushButton(screen, "ClaimOnce", frame, {"🎁", "领取"});
    claim.OnClick(calendar, &Calendar::CollectDailyReward);
    calendar.ClaimButton = claim;
    const auto onward = Kit::PushButton(screen, "Continue", frame, {"👌", "继续", Theme::Blue});
    onward.OnClick(calendar, close);
    calendar.ContinueButton = onward;
}

}  // namespace

void BuildCalendar(GameScene& scene) {
    const Content content = Content::Load("calendar.json");
    auto& calendar = scene.AddManager<Calendar>("RewardCalenderManager");
    calendar.Claim2XActive = content["doubledClaim"].Bool();

    const auto screen =
        Kit::Popup(scene.Popups, "Calendar", {.Title = "📅 每日签到", .Size = {500, 770}, .Tint = Theme::Green});
    calendar.RewardCalenderCanvas = screen;
    calendar.TotalLoginDayText = Kit::Label(screen, "Total", At(Anchor::TopLeft, {120, -72}, {180, 36}), "",
                                            {.Size = 24, .Align = Text::Align::Left});
    const auto timeLeft = Kit::Pill(screen, "TimeLeft", At(Anchor::TopRight, {-146, -72}, {256, 36}), "⏰");
    calendar.RemainingTimeText = timeLeft.Value;
    // When it reads "COLLECT REWARD", it does: a press claims the day as its tile does.
    AddHotSpot(timeLeft.Root, "Claim", (Kit::FingerHeight - 36) / 2).OnClick(calendar, &Calendar::CollectDailyReward);
    calendar.RewardBar = Kit::ProgressBar(screen, "Bar", At(Anchor::Top, {0, -140}, {BarWidth, 22})).Filler;

    const std::vector<Content> days = content["days"].Items();
    // The loop indexes the list by day, so the count is checked before it.
    if (days.size() != Calendar::DayCount) content["days"].Fail("expected seven days");
    for (int day = 0; day < Calendar::DayCount; ++day) BuildDay(screen, day, days[day]);
    BuildButtons(screen);

    // Added to the popups after the calendar's screen, so the celebration lies over it.
    Object& overlay = AddElement(scene.Popups, "CalendarGift");
    auto& celebration = overlay.Add<DailyRewardOverlayCanvas>();
    celebration.MainCanvas = screen;
    Kit::Backdrop(overlay, Theme::Backdrop.WithAlpha(0.85f));
    celebration.Particles = AddElement(overlay, "Particles", At(Anchor::Center, {0, 140}, {}));
    celebration.Particles->Add<Kit::Confetti>();
    overlay.Hide();
    calendar.DailyRewardOverlay = overlay;
    // An empty node that marks where a gift flies to and, by its scale of 3, how large it is
    // there.
    Object& flightTarget = AddElement(screen, "GiftTarget", At(Anchor::Center, {0, -90}, {})).SetLocalScale(3);
    for (const Content& entry : content["gifts"].Items()) BuildGift(screen, flightTarget, entry);

    // The switch is read when the delay ends, not while the scene is built, so a value that
    // arrives in between still counts.
    calendar.After(SetUpDelay, [&calendar] {
        if (ABRewardCalendar::Instance->RewardCalendarActive) calendar.Init();
    });
}

}  // namespace tolltown
