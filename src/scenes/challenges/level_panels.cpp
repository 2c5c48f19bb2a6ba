// What the levels of both modes show alike.

#include "engine/render/mesh_renderer.h"
#include "engine/ui/modal.h"
#include "scenes/challenges/challenges.h"
#include "scenes/shell/shell.h"
#include "shell/layers.h"
#include "shell/ui/ui_animations.h"

namespace tolltown {
namespace {

// About 1414 units from the origin on the ground plane, far more than the 400 the board's camera
// can see, so the board and what stands around the origin keep apart.
constexpr Vec3 BoardPlace{1000, 0, 1000};
constexpr Vec2 WideButton{300, 68};
constexpr float RefillRise = 10;  // Units above the middle of a helper's button, away from its caption.

// Returns just the amount's text, which is what RewardRows stores for each kind of reward. The
// money card asks for more width than the default, as its numbers run longer.
Text& RewardRow(Object& row, std::string name, std::string icon, Color tint, float width = 92) {
    return Kit::RewardCard(row, std::move(name), Sized(width, 112), {.Icon = std::move(icon), .Tint = tint}).Amount;
}

void AddRays(Object& parent, Vec2 offset) {
    Object& rays = AddElement(parent, "Rays", At(Anchor::Top, offset, {180, 180}));
    // Each bar passes through the middle and shows at both ends, so half a turn is enough: 0, 30,
    // 60, 90, 120 and 150 degrees give six bars that look like twelve rays.
    for (int degrees = 0; degrees < 180; degrees += 30) {
        Image& ray = Kit::Box(rays, "Ray", Sized(22, 176), Theme::Gold.WithAlpha(0.3f), Kit::Round);
        ray.Owner().SetLocalRotation(Euler(0, 0, static_cast<float>(degrees)));
    }
    // The animation is on the parent, so the bars turn together and keep their angles to each
    // other.
    auto& spin = rays.Add<UIAnimations>();
    spin.Rotation = true;
    spin.RotationAnimationSpeed = 25;
}

}  // namespace

// Builds the bar and hands back its parts. The texts start empty, and the caller must wire the
// settings button and pass the texts on to whatever updates them.
LevelBarView LevelBar(Object& panel) {
    Object& plate = Kit::Panel(panel, "Moves", At(Anchor::Top, {0, -56}, {124, 88}));
    Kit::Label(plate, "Title", TopBand(24, 6), "剩余步数", {.Size = 16, .Tint = Theme::Muted});
    Text& moves = Kit::Label(plate, "Count", BottomBand(50, 10), "", {.Size = 42});
    Text& level = Kit::Pill(panel, "Level", At(Anchor::TopLeft, {76, -36}, {124, 42}), "").Value;
    Text& mode = Kit::Pill(panel, "Mode", At(Anchor::TopLeft, {76, -76}, {104, 28}), "", "", Theme::Purple).Value;
    auto settings = Kit::RoundButton(panel, "LevelSettings", {.Icon = "⚙️", .Tint = Theme::Blue},
                                     At(Anchor::TopRight, {-44, -44}, {Kit::SideButtonSide, Kit::SideButtonSide}));
    return {level, mode, moves, settings};
}

// Call it before HelperButton on the same panel: later siblings are drawn on top, so a tray added
// afterwards would cover the buttons. It reaches from 10 to 122 above the bottom edge, and the
// buttons from 26 to 114.
void HelperTray(Object& panel, float width) {
    Kit::Box(panel, "Tray", At(Anchor::Bottom, {0, 66}, {width, 112}), Theme::Ink.WithAlpha(0.55f), Theme::PanelRadius);
}

// The side is a factor, not a distance: -1 puts the middle of the button 72 units left of the
// panel's middle, 1 the same distance to the right, and 0 in the centre. With 88 units of width,
// the buttons at -1 and 1 leave a gap of 56.
HelperView HelperButton(Object& panel, std::string name, float side, const Kit::ButtonStyle& style) {
    Object& holder = AddElement(panel, std::move(name), At(Anchor::Bottom, {side * 72, 70}, {88, 88}));
    auto use = Kit::RoundButton(holder, "Use", style, Fill());
    use.Caption.FontSize = 18;
    Kit::BadgeView count = Kit::Badge(holder, "Amount");
    count.Root.Get<Image>()->Paint = Theme::Green.Darker(0.1f);
    count.Root.SetLocalScale(1.25f);
    // Across the face of the empty helper's button, clear of its caption below and under the top of the tray, so
    // that what covers the tray, such as the hammer's bar, covers it whole.
    auto refill =
        Kit::VideoButton(holder, "Refill", At(Anchor::Center, {0, RefillRise}, {88, Kit::FingerHeight}), "+1");
    return {{holder}, use, count, refill};
}

// The texts and objects that the reward code fills go into rows, and the buttons the mode must
// wire come back in the view. There is no close button, so the player leaves through the buttons
// at the foot.
CompleteView CompletePanel(Object& canvas, RewardRows& rows, std::string helperIcon) {
    auto popup = Kit::Popup(canvas, "LevelComplete",
                            {.Title = "挑战成功", .Size = {440, 580}, .Tint = Theme::Green, .Closable = false});
    AddRays(popup, {0, -132});
    Kit::Icon(popup, "Cup", At(Anchor::Top, {0, -132}, {116, 116}), "🏆");
    rows.Title = Kit::Label(popup, "RewardsTitle", TopBand(30, 224), "获得奖励", {.Tint = Theme::Muted}).Owner();
    // Lies over the same stretch as the reward cards, 270 to 390 from the top against 260 to 372.
    // Both are visible as built, so whoever fills the rows must hide one of them.
    rows.AlreadyCollected =
        Kit::Label(popup, "AlreadyCollected", TopBand(120, 270), "干得漂亮！<br>本关的奖励已经领过了", {.Size = 24})
            .Owner();

    Object& row = Kit::Row(popup, "Rewards", TopBand(112, 260, 16), 10);
    rows.Money = RewardRow(row, "Money", "💰", Theme::Gold, 124);
    rows.Helper = RewardRow(row, "Helper", std::move(helperIcon), Theme::Red);
    rows.Hint = RewardRow(row, "Hint", "💡", Theme::Blue);
    rows.AutoClick = RewardRow(row, "AutoClick", "👆", Theme::Purple);
    rows.DoubleGates = RewardRow(row, "DoubleGates", "🚧", Theme::Teal);
    // The whole row, not the money card, marks where the flying money starts.
    rows.MoneySpawnPos = row;

    auto twice = Kit::VideoButton(popup, "Double", At(Anchor::Bottom, {0, 146}, WideButton), "双倍奖励");
    // The button is handed out twice: here for the reward code, and in the returned view so that
    // the mode can attach its video to it.
    rows.DoubleIncomeButton = twice;
    return {{popup}, Kit::PushButton(popup, "Collect", At(Anchor::Bottom, {0, 64}, WideButton), {"👍", "继续"}), twice};
}

// Titles made by this function share one place, so a panel may hold several of them, one for each
// reason of failing, but should show one at a time. The mode adds its own reasons beside the one
// FailPanel makes.
Object& FailTitle(Object& panel, std::string name, std::string icon, std::string text) {
    Object& title = AddElement(panel, std::move(name), TopBand(170, 52));
    Kit::Glow(title, "Glow", At(Anchor::Top, {0, -62}, {170, 150}), Theme::Red.Lighter(0.4f));
    Kit::Icon(title, "Icon", At(Anchor::Top, {0, -62}, {104, 104}), std::move(icon));
    Kit::Label(title, "Text", BottomBand(40), std::move(text), {.Size = Theme::TitleText});
    return title;
}

// The number goes into the caption and nowhere else. Pass the constant that the reward itself
// grants, or the button promises something different: 5 reads "再走 5 步".
FailView FailPanel(Object& canvas, int addedMoves) {
    auto popup = Kit::Popup(canvas, "LevelFail",
                            {.Title = "挑战失败", .Size = {420, 500}, .Tint = Theme::Red, .Closable = false});
    Object& choices = Kit::Column(popup, "Choices", BottomBand(240, 24), 14, Anchor::Center);
    const Frame wide = Sized(WideButton.x, WideButton.y);
    // The members are evaluated in the order written, which is also the order of the buttons in
    // the column: more moves, retry, then leaving. Reordering the fields of FailView would reorder
    // the panel.
    return {{popup},
            FailTitle(popup, "OutOfMoves", "😵", "步数用完了"),
            Kit::VideoButton(choices, "AddMoves", wide, fmt::format("再走 {} 步", addedMoves)),
            Kit::VideoButton(choices, "Retry", wide, "重新开始"),
            Kit::PushButton(choices, "NoThanks", Sized(220, Kit::FingerHeight), {"🏠", "不了，谢谢", Theme::Grey})};
}

void KeepTheCityWaiting(Object& mode, Object& canvas) {
    HoldToastsOnScreen(canvas);
    // The level itself never waits: it is only ever opened by the player, and it covers the city whole.
    mode.Add<Modal>().Queues = false;
}

// Must run before anything is placed on the board, since it moves the mode and sets the layer that
// callers then copy to their own meshes.
Camera& AddBoardCamera(Object& mode) {
    mode.SetPosition(BoardPlace).Layer = Layers::Challenge;
    auto& camera = mode.AddChild("BoardCamera").Add<Camera>();
    camera.Order = 10;
    camera.Near = 10;
    camera.Far = 400;
    // A piece on a layer outside this mask is not drawn by this camera, so new kinds of pieces
    // need one of these layers or an addition here.
    camera.Sees = MaskOf(Layers::Challenge, Layers::ChallengeCar, Layers::ChallengeObstacle, Layers::ChallengeTrigger);
    return camera;
}

// Returns the object and not the renderer, so that the caller can go on to set its scale and
// layer.
Object& AddFlatMesh(Object& parent, std::string name, MeshRef shape) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(shape), Material{.CastsShadow = false}).Owner();
}

void AddLot(Object& parent, const Models::TownLot& lot) {
    parent.AddChild("Lot", lot.Place.At).SetLocalScale(lot.Place.Scale).Add<MeshRenderer>(lot.Shape);
}

// The place is relative to the parent. Nothing here plays the burst: callers keep the system and
// may change its Style, as the exit arms do to turn the sparks into confetti.
ParticleSystem& AddCrashSparks(Object& parent, Vec3 at) {
    return parent.AddChild("Sparks", at)
        .Add<ParticleSystem>(ParticleStyle{
            .Palette = {Theme::Gold, Theme::White, Theme::Orange},
            .Burst = 22,
            .Life = {0.3f, 0.55f},
            .Speed = {6, 12},
            .Size = {0.3f, 0.6f},
            .Spread = 80,
            .Gravity = 22,
        });
}

}  // namespace tolltown
