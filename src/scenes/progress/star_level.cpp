/*
 * Builds the star level: the bar at the top of the screen, the level-up popup with its rewards,
 * and the pool of flying stars. LevelProgressionManager is the shared state, and each builder
 * stores the parts it makes in the manager's fields. BuildStarLevel loads the reward list and the
 * vehicle pictures before any of the interface is built. A tap on the bar opens the popup, which
 * is left through its video offer or its Claim button.
 */
#include "art/kit.h"
#include "engine/storage/content.h"
#include "monetisation/ads/rewarded_progress_buttons.h"
#include "scenes/progress/progress.h"
#include "shell/pool_manager.h"
#include "shell/switches/switches.h"

namespace tolltown {
namespace {

/// A star with a number on it.
Text& NumberedStar(Object& parent, const Frame& frame) {
    Kit::Icon(parent, "Star", frame, "⭐");
    // Everything scales with the height of the frame. For a star of 156 the number gets a box of
    // about 87, text of about 56, and sits 7.8 lower than the star's centre, since a smaller y is
    // further down.
    const float side = frame.Size.y;
    Frame inside = frame;
    inside.Size *= 0.56f;
    inside.Offset.y -= side * 0.05f;
    return Kit::FaceLabel(parent, "Level", inside, "1", side * 0.36f, Theme::Orange);
}

void BuildBar(GameScene& scene, LevelProgressionManager& stars) {
    Object& bar = AddElement(scene.TopBar, "StarLevel", At(Anchor::TopLeft, {80, -40}, {140, Kit::FingerHeight}));
    stars.LevelProgressionBar = bar;
    stars.Filler = Kit::ProgressBar(bar, "Experience", At(Anchor::Right, {-52, -2}, {104, 24}), Theme::Gold).Filler;
    stars.LevelText = NumberedStar(bar, Kit::LeftSquare(58));
    // The whole bar takes the tap, star and progress included, which gives a target of finger
    // height although the filler is only 24 high.
    Kit::MakePressable(bar).OnClick(stars, &LevelProgressionManager::OpenPopUp);
    ABLevelProgression::Instance->LevelProgressionCanvas = bar;
}

void BuildRewardCards(Object& popup, LevelProgressionManager& stars) {
    const Frame card = Sized(124, 132);
    Object& row = Kit::Row(popup, "Rewards", TopBand(132, 226));
    auto money = Kit::RewardCard(row, "Money", card, {.Icon = "💰"});
    stars.MoneyReward = money;
    stars.MoneyRewardText = money.Amount;
    auto vehicle = Kit::RewardCard(row, "Vehicle", card, {.Tint = Theme::Blue});
    stars.CarReward = vehicle;
    stars.CarRewardText = vehicle.Amount;
    auto state = Kit::RewardCard(row, "State", card, {.Icon = "🌎", .Tint = Theme::Green});
    stars.CityReward = state;
    stars.CityRewardText = state.Amount;
    // Only the state card starts hidden, while the cards for money and the vehicle are left as
    // built.
    state.Root.Hide();
}

void BuildPopup(GameScene& scene, LevelProgressionManager& stars) {
    auto popup = Kit::Popup(scene.Popups, "LevelUp",
                            {.Title = "星级提升！", .Size = {440, 552}, .Tint = Theme::Purple, .Closable = false});
    stars.PopUp = popup;
    Object& medal = AddElement(popup, "Medal", At(Anchor::Top, {0, -128}, {170, 170}));
    Kit::Glow(medal, "Glow", Fill(-8), Theme::Purple.Lighter(0.25f));
    stars.PopUpLevelText = NumberedStar(medal, Sized(156, 156));
    medal.Add<Kit::Pulse>();
    BuildRewardCards(popup, stars);

    auto video = Kit::VideoButton(popup, "Triple", At(Anchor::Bottom, {0, 134}, {290, 72}), "金币 x3");
    auto& offer = AddRewarded<RewardedLevelProgressionReward>(video, "星级奖励");
    // The captures are references to components and not to locals of this function, so they
    // outlive it. The plain reward is claimed first, and then the offer to triple it is told that
    // it was turned down.
    Kit::PushButton(popup, "Claim", At(Anchor::Bottom, {0, 54}, {200, Kit::FingerHeight}), {"🎁", "领取"})
        .OnClick(stars, [&] {
            stars.ClaimReward();
            offer.OnRewardedDenied();
        });
}

}  // namespace

void BuildStarLevel(GameScene& scene) {
    auto& stars = scene.AddManager<LevelProgressionManager>("LevelProgressionManager");
    const Content levels = Content::Load("star_levels.json")["givesVehicle"];
    // One flag per level, in the order of the file, says whether that level gives a vehicle.
    for (const Content& gives : levels.Items()) stars.LevelRewardsList.push_back({gives.Bool()});
    if (stars.LevelRewardsList.empty()) levels.Fail("expected at least one level");
    // Makes one flat list, with all cars by level, then all buses, then all trucks. Each item
    // carries its kind and level, so it can be found without knowing how long the families are.
    // Special cars are not in it.
    for (const VehicleFamily& family : MergingFamilies) {
        for (int level = 0; Models::Vehicle model : family.Levels)
            stars.CarTypeAndSpriteList.push_back({family.Kind, level++, Models::VehicleMesh(model)});
    }

    BuildBar(scene, stars);
    BuildPopup(scene, stars);
    stars.StarsParent = AddElement(scene.Hints, "FlyingStars");
    // The pool gets a recipe for a star. The icon fills its parent, so the frame of 38 by 38 is
    // what gives it a size.
    PoolManager::Instance->AddPool(LevelProgressionManager::StarPool, [](Object& star) {
        star.Add<UiRect>().SetFrame(Sized(38, 38));
        Kit::Icon(star, "Icon", Fill(), "⭐");
    });
}

}  // namespace tolltown
