#include "scenes/race/race.h"

#include <set>

#include "engine/storage/content.h"
#include "traffic/race/race_manager.h"

namespace tolltown {
namespace {

using namespace RaceLook;

constexpr int RosterSize = Racer::LastPlace;  // The place texts go from 1st to 5th.
constexpr Vec2 StripSize{84, 186};
constexpr float StripRowHeight = 25;  // Its avatar at the smallest size of text on a narrow window.
constexpr float PlaceRoom = 14;       // Units between the caption above the race button and its place.

/// The racers in the order that breaks ties.
std::vector<Entrant> ReadRoster() {
    const Content content = Content::Load("race.json")["racers"];
    const std::vector<Content> entries = content.Items();
    if (entries.size() != RosterSize) content.Fail(fmt::format("expected {} racers", RosterSize));
    std::vector<Entrant> roster;
    std::set<int> ids;
    for (const Content& entry : entries) {
        Entrant& entrant = roster.emplace_back(Entrant{
            .Id = entry["id"].Int(0),
            .Level = entry["level"].OneOf<RacerLevels>({"Low", "Mid", "High", "Player"}),
            .Name = entry["name"].String(),
            .Avatar = entry["avatar"].String(),
        });
        if (!ids.insert(entrant.Id).second) entry["id"].Fail("another racer has this id");
        if (!entrant.IsPlayer()) entrant.Interval = entry["interval"].Float(1);
    }
    const auto players = std::ranges::count_if(roster, &Entrant::IsPlayer);
    if (players != 1) content.Fail("exactly one racer must be the player");
    return roster;
}

/// The round button on the right, below the other places to go, with the time left across its foot and the player's
/// place on top.
void BuildButton(GameScene& scene) {
    RaceManager& race = *RaceManager::Instance;
    Object& menu = Kit::Column(scene.RightColumn, "Variant1Panel", Sized(64, 0), 0);
    menu.Get<ColumnLayout>()->FitsContent = true;
    race.Variant1Panel = menu;
    // Room above for the place, which would otherwise read as a part of the caption of the button above, on a narrow
    // window as good as touch it.
    AddElement(menu, "Room", Sized(64, PlaceRoom));

    const auto button = Kit::RoundButton(menu, "RaceButton", {.Icon = "🏁", .Title = "", .Tint = Theme::Purple});
    button.OnClick(race, &RaceManager::TimerUpdate);
    button.OnClick(race, &RaceManager::ActivatePanel);
    race.RaceButton = button;
    race.OfferTimerTextMenuButton = button.Caption;
    race.RaceButtonWarning = button.Badge;
    // Inside the button's top, clear of the caption of the button above.
    const auto place = Kit::Pill(button, "Place", At(Anchor::Top, {0, -16}, {60, 28}), "", "", Theme::Gold);
    place.Value.FontSize = Theme::SmallText;
    race.PlayerPlaceTextMenuButton = place.Value;
    button.Root.Hide();
}

/// The bars over the city, in the slider look. A press opens the standings.
void BuildStrip(GameScene& scene, const std::vector<Entrant>& roster) {
    RaceManager& race = *RaceManager::Instance;
    Object& menu = Kit::Column(scene.RightColumn, "Variant2Panel", Sized(StripSize.x, 0), 0);
    menu.Get<ColumnLayout>()->FitsContent = true;
    race.Variant2Panel = menu;

    Image& strip = Kit::Box(menu, "RacePanel2", Sized(StripSize.x, StripSize.y), Theme::Glass, Theme::CardRadius);
    Kit::MakePressable(strip.Owner()).OnClick(race, &RaceManager::ActivatePanel);
    race.RacePanel2 = strip.Owner();
    race.RacePanel2VisibilityObjects.emplace_back(strip);
    race.OfferTimerTextSlider =
        Kit::Label(strip.Owner(), "Timer", TopBand(26, 2, 2), "", {.Size = Theme::SmallText, .Tint = Theme::White});
    Object& rows = Kit::Column(strip.Owner(), "Bars", Fill(4, 6, 6, 30), 6);
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const Entrant& entrant = roster[i];
        Object& row = AddElement(rows, fmt::format("Bar{}", entrant.Id), Kit::Wide(StripRowHeight));
        Kit::Icon(row, "Avatar", Kit::LeftSquare(StripRowHeight), entrant.Avatar);
        const auto bar = Kit::ProgressBar(row, "Track", Fill(StripRowHeight + 4, 4, 0, 4),
                                          entrant.IsPlayer() ? PlayerTint : Theme::Green);
        auto& slider = bar.Root.Add<Slider>();
        slider.Filler = bar.Filler;
        race.Racers.at(i)->RacerPanel2Slider = slider;
    }
    strip.Owner().Hide();
    menu.Hide();  // As authored; the slider variant shows it.
}

}  // namespace

void BuildRace(GameScene& scene) {
    const std::vector<Entrant> roster = ReadRoster();
    BuildButton(scene);
    BuildStandings(scene, roster);
    BuildStrip(scene, roster);
    BuildOffer(scene, roster);
    BuildPrize(scene);
    BuildLoss(scene);
}

}  // namespace tolltown
