#include "art/kit.h"
#include "economy/states/map_button.h"
#include "economy/states/map_controls.h"
#include "economy/states/map_manager.h"
#include "economy/states/state_money_manager.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "monetisation/ads/rewarded_progress_buttons.h"
#include "scenes/progress/country.h"
#include "scenes/progress/progress.h"
#include "shell/layers.h"
#include "shell/switches/switches.h"
#include "shell/ui/ui_manager.h"
#include "traffic/speed_click_manager.h"

namespace tolltown {
namespace {

constexpr float Pitch = 64;
constexpr float CameraDistance = 400;
constexpr float HalfViewHeight = 96;  // Map units, once the camera has closed in.
constexpr float HalfViewOfCountry = 270;
constexpr Rect AimBounds{{-104, -22}, {112, 24}};
constexpr float SignScale = 2 * HalfViewHeight / Canvas::DesignSize.y;

constexpr Color OwnedGreen = Color::Hex(0x62CF5E);
constexpr Color ForSaleYellow = Color::Hex(0xFFDD75);
constexpr Color SceneryGrey = Color::Hex(0xDDDCD2);
constexpr Material Flat{.CastsShadow = false};

Quat CameraRotation() {
    return Euler(Pitch, 0, 0);
}

/// From a point toward the camera.
Vec3 Backward(float distance) {
    return CameraRotation() * -AxisZ * distance;
}

/// What the camera shows once it has closed in, for the window's shape.
struct ClosedInView {
    float Size = HalfViewHeight;  ///< The camera's orthographic size.
    Vec2 Half;                    ///< Half the width and height that it shows, in map units.
};

/// As at the design size; but a window that would show the map at fewer pixels to a unit, such as a narrow or a low
/// one, shows less of it at the design size's scale, so that the signs keep their look and stay clear of each other,
/// and the player drags further.
ClosedInView FitClosedIn(const Camera& camera) {
    constexpr float LeastPixelsPerUnit = 1 / SignScale;  // A pixel for each unit of a sign.
    const Vec2 screen = Device::ScreenSize();
    const float pixelsPerUnitAtSizeOne = camera.PixelsPerUnit(1) * camera.OrthographicSize;
    const float size = std::min(HalfViewHeight, pixelsPerUnitAtSizeOne / LeastPixelsPerUnit);
    const float halfHeight = screen.y * size / (2 * pixelsPerUnitAtSizeOne);
    return {size, {halfHeight * screen.x / screen.y, halfHeight}};
}

/// Opens on the whole country, and closes in on the played state. Holds the closed-in view, the reach of a drag and
/// its speed to the window, which may change meanwhile.
class MapFlyIn : public Component {
public:
    void OnEnable() override {
        Ref<Camera> camera = Owner().Get<Camera>();
        camera->OrthographicSize = HalfViewOfCountry;
        Fit(FitClosedIn(*camera));
        const Vec2 aim = PlayedAim(FitClosedIn(*camera));
        Owner().Get<MapCameraMovement>()->MoveTo(aim.x, aim.y);
        _closeness = 0;
        Tweens::Kill(this);
        Tweens::Value(this, 0, 1, 1.1f, [this](float closeness) { _closeness = closeness; })
            .Delayed(0.5f)
            .Eased(Ease::InOutCubic);
    }

    void Update() override {
        Camera& camera = *Owner().Get<Camera>();
        const ClosedInView view = FitClosedIn(camera);
        camera.OrthographicSize = glm::mix(HalfViewOfCountry, view.Size, _closeness);
        Fit(view);
    }

private:
    float _closeness = 0;

    /// Where the camera aims first. A view as tall as at the design size has room for nearly all of the country, and
    /// aims between the state and the country's middle; a lower one shows less of the country, and aims nearer the
    /// state, which it centres from three quarters of that height down.
    static Vec2 PlayedAim(const ClosedInView& view) {
        constexpr float NorthSouthShare = 0.25f;
        constexpr float CentredBelow = 0.75f;
        const float lowness = (1 - view.Half.y / HalfViewHeight) / (1 - CentredBelow);
        const float share = glm::mix(NorthSouthShare, 1.0f, std::clamp(lowness, 0.0f, 1.0f));
        const Vec3 played = MapManager::Instance->PlayedState().Owner().Position();
        return {played.x, played.z * share + Backward(CameraDistance).z};
    }

    /// A smaller view than at the design size may aim further out, and a larger one less far, so that a drag reaches
    /// the same part of the map; a drag across the screen carries the map with the finger.
    void Fit(const ClosedInView& view) {
        constexpr float TravelAtSpeedOne = 50;
        const Vec2 designHalf{HalfViewHeight * Canvas::DesignSize.x / Canvas::DesignSize.y, HalfViewHeight};
        const float groundPerView = 1 / std::sin(glm::radians(Pitch));
        const Vec2 slack = (designHalf - view.Half) * Vec2{1, groundPerView};
        const float offset = Backward(CameraDistance).z;
        auto& movement = *Owner().Get<MapCameraMovement>();
        std::tie(movement.MinX, movement.MaxX) = Reach(AimBounds.Min.x, AimBounds.Max.x, slack.x);
        std::tie(movement.MinZ, movement.MaxZ) = Reach(AimBounds.Min.y + offset, AimBounds.Max.y + offset, slack.y);
        movement.SideSpeed = 2 * view.Half.x / TravelAtSpeedOne;
        movement.ForwardSpeed = 2 * view.Half.y * groundPerView / TravelAtSpeedOne;
        const Vec3 aim = Owner().Position();
        movement.MoveTo(aim.x, aim.z);
    }

    /// Widened by `slack` on both sides; narrowed to its middle at the most.
    static std::pair<float, float> Reach(float min, float max, float slack) {
        if (max - min + 2 * slack <= 0) return {(min + max) / 2, (min + max) / 2};
        return {min - slack, max + slack};
    }
};

Camera& BuildCamera(Object& map) {
    const Vec3 offset = Backward(CameraDistance);
    Object& eye = map.AddChild("MapCamera", offset).SetLocalRotation(CameraRotation());
    auto& camera = eye.Add<Camera>();
    camera.Orthographic = true;
    camera.Near = CameraDistance / 2;
    camera.Far = CameraDistance * 1.5f;
    camera.Sees = MaskOf(Layers::Default);
    eye.Add<MapCameraMovement>();
    eye.Add<MapFlyIn>();
    return camera;
}

/// The object stands under the state's name.
Object& AddShape(Object& container, const StatePlan& plan, Color tint) {
    const Vec2 origin = plan.Shape.Label.value_or(Vec2{});
    Object& shape = container.AddChild(plan.StateName, {origin.x, 0, origin.y});
    shape.Add<MeshRenderer>(Atlas::Slab(plan.Shape, origin), Material{.Paint = tint});
    return shape;
}

Object& AddSign(Object& shape) {
    Object& sign = Kit::WorldCanvas(shape, "Sign", AxisY * Atlas::SlabHeight + Backward(20), {120, 70}, SignScale);
    // To the wallet and the words over the map, as the map is dragged under them.
    auto& canvas = *sign.Get<Canvas>();
    canvas.GivesWay = canvas.MayLeaveTheWindow = true;
    return sign;
}

void BuildPlates(States& state, const StatePlan& plan) {
    constexpr Vec2 Below{0, -13};
    // A state bought with videos has a finger-high button under its name, which would reach into the state below.
    const bool hasVideo = plan.Videos > 0;
    const Vec2 name{0, hasVideo ? 40.0f : 24.0f};
    Object& sign = AddSign(state.Owner());
    state.NameText = Kit::OutlinedLabel(sign, "Name", At(Anchor::Center, name, {124, 26}), plan.Title, 16);
    state.LockCanvas = Kit::Icon(sign, "Lock", At(Anchor::Center, {0, -8}, {24, 24}), "🔒").Owner();
    state.LevelText = Kit::OutlinedLabel(sign, "Level", At(Anchor::Center, {0, -32}, {120, 22}), "", Theme::SmallText);

    Kit::PillView price = Kit::Pill(sign, "Price", At(Anchor::Center, Below, {128, 32}), "💰");
    state.CanBoughtCanvas = price.Root.Get<Image>();
    state.PriceText = price.Value;
    state.CanBoughtActiveColor = Theme::Green.Darker(0.15f);
    state.CanBoughtDisableColor = Theme::Glass;

    state.IncomeCanvas = Kit::Pill(sign, "Enter", At(Anchor::Center, Below, {96, 36}), "📍", "进入", Theme::Blue);
    state.IncomeCanvas->Add<Kit::Pulse>();
    if (!hasVideo) return;

    auto video = Kit::VideoButton(sign, "Video", At(Anchor::Center, {0, -8}, {110, Kit::FingerHeight}), "0/0");
    AddRewarded<RewardedState>(video, "解锁" + plan.Title);
    state.RewardedButton = video;
    state.RewardedText = video.Caption;
}

States& BuildState(Object& container, const StatePlan& plan) {
    Object& shape = AddShape(container, plan, Atlas::LandColor(plan.Shape.Kind));
    shape.Add<MeshCollider>().Shape = shape.Get<MeshRenderer>()->Shape;
    auto& state = shape.Add<States>();
    state.StateName = plan.StateName;
    state.StateCost = plan.Cost;
    state.ActivateLevel = plan.Level;
    state.SelectedForStart = plan.IsStart;
    state.RewardedCountToBuy = plan.Videos;
    state.LockedColor = Atlas::LandColor(plan.Shape.Kind);
    state.CanBoughtColor = ForSaleYellow;
    state.UnlockedColor = OwnedGreen;
    state.HighlightColor = Theme::Orange.Lighter(0.2f);
    BuildPlates(state, plan);
    return state;
}

void BuildCountry(MapManager& manager) {
    const Country country = Country::Load();
    Object& container = manager.Map->AddChild("States");
    std::vector<Atlas::Region> regions;
    manager.Variants = country.Variants;
    for (const StatePlan& plan : country.Playable) {
        manager.DefaultTable.push_back(plan);
        manager.StatesList.emplace_back(BuildState(container, plan));
        regions.push_back(plan.Shape);
    }
    for (std::size_t i = 0; i < country.Playable.size(); ++i) {
        for (int other : country.Playable[i].Neighbours)
            manager.StatesList[i]->Neighbours.push_back(manager.StatesList[other]);
    }
    for (const StatePlan& plan : country.Scenery) {
        Object& shape = AddShape(container, plan, SceneryGrey);
        if (!plan.Title.empty()) Kit::Label(AddSign(shape), "Name", Fill(), plan.Title, {14, Theme::Muted});
        regions.push_back(plan.Shape);
    }

    static const MeshRef details = Atlas::Details(regions);
    static const MeshRef sea = Atlas::Sea(regions);
    manager.Map->AddChild("Details").Add<MeshRenderer>(details);
    manager.Map->AddChild("Sea").Add<MeshRenderer>(sea, Flat);
}

void BuildScreen(GameScene& scene, MapManager& manager) {
    Object& screen = *manager.MapCanvas;
    Kit::Ribbon(screen, At(Anchor::Top, {0, -48}, {230, 62}), "🌎 州地图");
    Kit::PillView total =
        Kit::Pill(screen, "StatesWallet", At(Anchor::Top, {0, -116}, {200, Kit::FingerHeight}), "💰", "$0");
    Kit::MakePressable(total).OnClick(manager, &MapManager::CollectMoneyFromStates);
    total.Root.Add<KeepsClear>();
    Kit::OutlinedLabel(screen, "WalletNote", TopBand(24, 152), "所有州的资金总和", Theme::SmallText)
        .Owner()
        .Add<KeepsClear>();
    scene.AddManager<StateMoneyManager>("StateMoneyManager").MoneyText = total.Value;
    manager.MoneyFlowAnimationParent = AddElement(screen, "Coins");
    manager.MoneyFlowAnimationTarget = total.Symbol.Owner();

    Kit::OutlinedLabel(screen, "Advice", BottomBand(30, 106), "拖动地图，解锁相邻的州", 22);
    Kit::PushButton(screen, "BackToState", At(Anchor::Bottom, {0, 62}, {230, 72}), {"🏙️", "返回城市", Theme::Blue})
        .OnClick(manager, &MapManager::OpenLastSelectedCity);

    // Single-city mode only; the big map's switch hides it.
    auto& tutorial = scene.AddManager<MapTutorialManager>("MapTutorialManager");
    auto hint = Kit::PushButton(screen, "SelectStateHint", At(Anchor::Bottom, {0, 180}, {260, Kit::FingerHeight}),
                                {"👆", "选择一个州"});
    hint.OnClick(tutorial, &MapTutorialManager::TutorialCompleted);
    tutorial.SelectStateTutorial = ABBigMap::Instance->MapTutorial = hint;
}

void BuildSingleCityButton(GameScene& scene) {
    auto view = Kit::RoundButton(scene.RightColumn, "SingleCityMapButton", {.Icon = "🌎", .Tint = Theme::Blue});
    view.Root.Hide();
    view.Control.Interactable = false;
    auto& button = view.Root.Add<MapButton>();
    button.RequireLevelText = view.Caption;
    button.LockCanvas = view.Caption.Owner();
    button.Warning = view.Badge;
    button.MapButtonTutorial = Kit::TapHand(view, "Hand");
    button.MapButtonTutorial->Hide();
    view.OnClick(button, [&button] {
        button.MapButtonTutorialCompleted();
        button.DisableWarningButton();
        MapManager::Instance->OpenMap();
    });
    ABBigMap::Instance->MapButton = view;
}

}  // namespace

void BuildStatesMap(GameScene& scene) {
    Object& root = *scene.World.Parent();
    auto& manager = scene.AddManager<MapManager>("MapManager");
    manager.CityView = {scene.Hud, scene.World};
    manager.Map = SpeedClickManager::Instance->States = root.AddChild("StatesMap");
    manager.MapCanvas = UIManager::Instance->StatesMapCanvas = Kit::ScreenCanvas(root, "MapCanvas", CanvasOrder::Mode);
    SetActive({manager.Map, manager.MapCanvas}, false);

    manager.MapCamera = BuildCamera(*manager.Map);
    BuildCountry(manager);
    BuildScreen(scene, manager);
    BuildSingleCityButton(scene);
}

}  // namespace tolltown
