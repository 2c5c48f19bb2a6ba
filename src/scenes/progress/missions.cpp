/*
 * Builds the mission card under the top of the screen and gives the first city its missions.
 * MissionManager receives the card's parts still empty, along with three places that mark the
 * card's way in. The panel stays put and carries those places, while the card inside it is what
 * moves and grows. The shops are collected during the build, so the buildings must already stand.
 */
#include "art/kit.h"
#include "economy/progress/city_missions.h"
#include "economy/progress/mission_manager.h"
#include "engine/storage/content.h"
#include "scenes/progress/progress.h"
#include "scenes/world/world.h"
#include "shell/tuning/secret_settings.h"
#include "shell/ui/in_game_notification.h"

namespace tolltown {
namespace {

constexpr Vec2 CardSize{320, 58};

void BuildCard(Object& card, MissionManager& missions) {
    Kit::DropShadow(card, Theme::CardRadius, 6);
    Kit::Box(card, "Surface", Fill(), Theme::Cream).Lip = 3;
    Kit::Box(card, "Well", Kit::LeftSquare(44, 7), Theme::Sand, 12);
    missions.MissionImage = Kit::Icon(card, "Icon", Kit::LeftSquare(34, 12), "");
    missions.MissionText = Kit::Label(card, "Text", Fill(60, 29, 60, 4), "", {.Size = 17, .Align = Text::Align::Left});

    Kit::BarView bar = Kit::ProgressBar(card, "Progress", Fill(58, 9, 60, 31));
    missions.MissionFiller = bar.Filler;
    missions.MissionFillerText = bar.Caption;

    const Frame reward = At(Anchor::Right, {-30, 2}, {44, 44});
    Kit::Icon(card, "Star", reward, "⭐");
    missions.MissionXPRewardText =
        Kit::FaceLabel(card, "Reward", At(Anchor::Right, {-30, 0}, {30, 26}), "", 16, Theme::Orange);
    // The band is 32 high and starts 36 above the card's top edge, which leaves a gap of 4 between
    // title and card.
    missions.MissionCompleteTitle =
        Kit::OutlinedLabel(card, "Title", TopBand(32, -36), "完成任务，赢取星星！", 22, Theme::Gold).Owner();
}

// Adds an empty object that only marks a position and a scale. Y points up, so `below` is negated:
// 220 puts the mark at -220.
Object& Place(Object& panel, std::string name, float below, float scale) {
    return panel.AddChild(std::move(name), {0, -below, 0}).SetLocalScale(scale);
}

}  // namespace

void BuildMissions(GameScene& scene) {
    auto& missions = scene.AddManager<MissionManager>("MissionManager");
    Object& panel = AddElement(scene.Hud, "Mission", At(Anchor::Top, {0, -122}, CardSize));
    panel.Add<KeepsClear>();
    panel.Hide();
    missions.MissionPanel = panel;
    Object& card = AddElement(panel, "Card");
    card.Add<RestingScale>();  // It grows in, and settles at its own size.
    BuildCard(card, missions);
    InGameNotification::Instance->Entrances.emplace_back(card);  // It enters through the toast's place.
    // The marks belong to the panel and not to the card, otherwise they would move along with it.
    // Their scales fall from 1.35 through 1.12 to 1, the card's own size.
    missions.MissionFirstShowTransform = Place(panel, "FirstShow", 220, 1.35f);
    missions.MissionShowTransform = Place(panel, "Show", 50, 1.12f);
    missions.MissionNormalTransform = Place(panel, "Normal", 0, 1);

    CityData& city = *WorldMap::Instance->Cities.front().City;
    // GetAllInChildren runs here once, so shops added under Buildings later are not in the list
    // passed on.
    city.Owner().Add<CityMissions>(ReadMissions(Content::Load("missions.json")),
                                   city.Buildings->GetAllInChildren<Shops>());
}

}  // namespace tolltown
