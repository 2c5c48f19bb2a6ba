#include "art/kit.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hint.h"
#include "engine/ui/modal.h"
#include "monetisation/pacing/special_cars_interval_manager.h"
#include "scenes/shell/shell.h"
#include "shell/save/save_warning.h"
#include "shell/sdk_manager.h"
#include "shell/ui/in_game_notification.h"
#include "shell/wifi_checker.h"
#include "traffic/encounters/road_encounters_manager.h"

namespace tolltown {
namespace {

void BuildToast(GameScene& scene) {
    // Narrow enough to pass between the columns of round buttons at the sides, on any window.
    constexpr float ToastWidth = 300;
    Object& toast =
        Kit::Box(scene.Hints, "Toast", At(Anchor::Center, {0, 190}, {ToastWidth, 76}), Theme::Ink.WithAlpha(0.9f), 24)
            .Owner();
    toast.Add<RestingScale>();  // It pops in from small.
    toast.Add<KeepsClear>();    // Signs in the world step aside rather than show through it.
    Kit::Icon(toast, "Icon", Kit::LeftSquare(40, 16), "💡");
    auto& notification = scene.AddManager<InGameNotification>("InGameNotification");
    notification.NotificationText =
        Kit::Label(toast, "Text", Fill(62, 8, 18, 8), "", {.Size = 22, .Tint = Theme::White, .Wraps = true});
    notification.Notification = toast;
    notification.Owner().Add<SaveWarning>();
    toast.Hide();
}

void BuildNoNetworkScreen(GameScene& scene) {
    Object& canvas = Kit::ScreenCanvas(*scene.Popups.Parent(), "NoWifiCanvas", CanvasOrder::System);
    canvas.Hide();
    auto popup = Kit::Popup(canvas, "NoNetwork",
                            {.Title = "没有网络", .Size = {400, 340}, .Tint = Theme::Red, .Closable = false});
    popup.Root.Show();
    popup.Root.Get<Modal>()->Queues = false;
    Kit::Icon(popup, "Icon", TopBand(116, 60), "📡").Owner().Add<Kit::Pulse>();
    Kit::Label(popup, "Headline", TopBand(40, 196, 24), "游戏已暂停", {.Size = Theme::LargeText});
    Kit::Label(popup, "Advice", TopBand(60, 240, 24), "请检查网络连接。<br>连上后游戏会自动继续。",
               {.Tint = Theme::Muted});
    scene.AddManager<WifiChecker>("WifiChecker").NoWifiCanvas = canvas;
}

/// The order of the screen canvas that the object lies on; none for one in the world.
std::optional<int> ScreenOrderOf(const Object& object) {
    const Canvas* canvas = object.GetInParents<Canvas>();
    if (!canvas || canvas->Where != Canvas::Space::Screen) return std::nullopt;
    return canvas->Order;
}

}  // namespace

void ListScreensThatHoldToasts(GameScene& scene) {
    // What lies between the city's screen and the toast: the pop-ups, and the panels of the modes' screens, some of
    // which stand on a canvas that is always shown. The tuning panel lies above them and below the toast, which gives
    // its answers.
    InGameNotification& toast = *InGameNotification::Instance;
    scene.Managers.Parent()->Walk([&](Object& object) {
        const std::optional<int> order = ScreenOrderOf(object);
        if (!order || *order < CanvasOrder::Mode || *order >= CanvasOrder::Hints) return;
        const bool isScreen = *order == CanvasOrder::Mode && object.Parent() && object.Parent()->Get<Canvas>();
        if (object.Name == "Backdrop" && *order > CanvasOrder::Popups) {
            toast.Answers.emplace_back(object);
        } else if (isScreen || object.Name == "Backdrop") {
            toast.HeldBy.emplace_back(object);
        }
    });
    // A road that waits to be drawn: the toast would lie over its course.
    toast.HeldBy.emplace_back(IntersectionUpgrade::Instance->WaitingForDrawRoad);
}

void HoldToastsOnScreen(Object& canvas) {
    for (int i = 0; i < canvas.ChildCount(); ++i) InGameNotification::Instance->HeldBy.emplace_back(canvas.Child(i));
}

Object& BuildTapHint(GameScene& scene, std::string name) {
    Object& hint = AddElement(scene.Hud, std::move(name), At(Anchor::Bottom, {0, 290}, {260, 140}));
    // It keeps quiet while a finger is down, drawing a road perhaps.
    hint.Add<Hint>().RestsUnderFinger = true;
    Kit::TapHand(hint, "Hand", Anchor::Top, {0, -10});
    Object& text = Kit::OutlinedLabel(hint, "Text", BottomBand(32), "点击屏幕，汽车加速！", 22).Owner();
    text.Add<Kit::Pulse>();
    text.Add<KeepsClear>();  // The tolls' amounts rise behind it and would tangle with its letters.
    return hint;
}

void GiveWayToOtherPrompts(Object& tapHint) {
    tapHint.Get<Hint>()->GivesWay = [] {
        if (!Modal::PlayerRests()) return true;
        if (const RoadEncountersManager* events = RoadEncountersManager::Instance; events && events->ProblemActive) {
            return true;
        }
        const SpecialCarsIntervalManager* rentals = SpecialCarsIntervalManager::Instance;
        return rentals && CityBubblesMayShow() &&
               IsAnyShown(std::vector<Ref<Object>>{rentals->RewardedButton, rentals->KeepButton});
    };
}

void BuildNotices(GameScene& scene) {
    BuildToast(scene);
    SDKManager::Instance->CrossPromoTapTutorial = BuildTapHint(scene, "FirstTapHint");
    GiveWayToOtherPrompts(*SDKManager::Instance->CrossPromoTapTutorial);
    BuildNoNetworkScreen(scene);
}

}  // namespace tolltown
