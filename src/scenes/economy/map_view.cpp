/*
 * Builds the map's buttons, drag hint and city signs, and stores them in BigMapMapButton and
 * BigMapCamController, which own the handlers for them. The parts that should not show at first
 * are built and hidden at once. ListHintsInTurn is a separate, later step: it reads the hints back
 * from those two components and from other managers and queues them, so it must run after all of
 * them have been stored.
 */
#include "art/kit.h"
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/big_map/big_map_map_button.h"
#include "economy/big_map/city_signs.h"
#include "economy/states/map_manager.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "scenes/economy/economy.h"
#include "shell/sdk_manager.h"
#include "shell/switches/switches.h"
#include "shell/ui/hints_in_turn.h"
#include "traffic/encounters/arrow_road.h"
#include "traffic/speed_click_manager.h"
#include "traffic/traffic_flow_by_time.h"

namespace tolltown {
namespace {

// Returns its argument, so an object can be built, hidden and stored in one expression.
Object& Hidden(Object& object) {
    object.Hide();
    return object;
}

void BuildMapButton(GameScene& scene, BigMapMapButton& map) {
    auto button = Kit::RoundButton(scene.RightColumn, "BigMapButton", {"🗺️", "地图", Theme::Blue});
    // Moves the button to the front of the column, whatever was added there before.
    button.Root.SetSiblingIndex(0);
    button.OnClick(map, &BigMapMapButton::MapButtonClick);
    map.MapButtonWarning = button.Badge;
    map.MapButtonTutorialHand = Hidden(Kit::TapHand(button, "MapButtonHand", Anchor::Center, {-20, 12}));
    Kit::PressesItsButton(*map.MapButtonTutorialHand);
    // Level from the left: away from the screen's edge, with the hand clear of the caption below the button.
    map.MapButtonTutorialHand->SetLocalRotation(Euler(0, 0, -90));
    ABBigMap::Instance->BigMapMapButton = button;
}

void BuildStatesButton(GameScene& scene, BigMapMapButton& map) {
    auto button = Kit::PushButton(scene.Hud, "StatesMapButton", At(Anchor::Bottom, {0, 62}, {230, 72}),
                                  {"🌎", "州地图", Theme::Blue});
    // Hidden from the start, together with the lock label and the hand, which are its children.
    button.Root.Hide();
    button.OnClick(map, [&map] {
        map.StopBigMapStatesMapButtonClickTutorial();
        // What was measured here must not become the next state's record.
        GainPerSecManager::Instance->OnMapButtonClicked();
        TrafficFlowByTime::Instance->OnMapButtonClicked();
        // Comes last, so that both recorders have been told before the map opens.
        MapManager::Instance->OpenMap();
    });
    button.Control.Refused.Subscribe(map, &BigMapMapButton::SayWhyStatesMapIsLocked);
    map.BigMapStatesMapButton = button;
    // The negative offset lifts the label out of the button: it spans from 32 to 4 above the
    // button's top edge.
    map.BigMapStatesMapButtonRequiredRoadLevelText = Kit::OutlinedLabel(button, "Lock", TopBand(28, -32), "");
    map.BigMapStatesMapButtonClickTutorial = Hidden(Kit::TapHand(button, "StatesMapHand", Anchor::Right, {-36, 10}));
    Kit::PressesItsButton(*map.BigMapStatesMapButtonClickTutorial);
}

void BuildDragControls(GameScene& scene, BigMapCamController& camera) {
    // Has the same frame as the states button, so the two must not be shown at the same time.
    auto back = Kit::PushButton(scene.Hud, "BackToCityButton", At(Anchor::Bottom, {0, 62}, {230, 72}),
                                {"🏙️", "返回城市", Theme::Blue});
    back.OnClick(camera, &BigMapCamController::BackToCityButtonClick);
    camera.BackToCityButton = Hidden(back);

    // Parent of both the hand and the text, so that one Show or Hide covers the whole hint.
    Object& hint = AddElement(scene.Hud, "SlideScreenTutorial");
    Kit::DragHand(hint, "Hand", {-220, 0}, Anchor::Center, {110, 0});
    Object& pill =
        Kit::Pill(hint, "Text", At(Anchor::Center, {0, 80}, {380, 52}), "↔️", "拖动屏幕，看看别的城市").Root;
    pill.Add<Kit::Pulse>();
    pill.Add<KeepsClear>();  // The signs of the buildings below it step aside.
    camera.SlideScreenTutorial = Hidden(hint);
}

void BuildCitySigns(CityData& city) {
    constexpr Vec3 AboveCity{0, 12, 0};

    // BigMapCityPlayHere goes on this parent and not on the sign, because the sign starts hidden
    // while the parent stays active.
    Object& playHere = city.Owner().AddChild("PlayHere");
    Object& sign = Hidden(Kit::WorldCanvas(playHere, "PlayHereSign", AboveCity, {124, 42}));
    sign.Get<Canvas>()->GivesWay = true;
    Kit::Pill(sign, "Text", Fill(), "📍", "进入", Theme::Blue).Root.Add<Kit::Pulse>();
    playHere.Add<BigMapCityPlayHere>();

    Object& earnings = Kit::WorldCanvas(city.Owner(), "CityGain", AboveCity, {160, 40});
    earnings.Get<Canvas>()->GivesWay = true;
    // Centred 36 above the canvas's middle, so the amount spans 16 to 56 above it.
    Object& start = AddElement(earnings, "Start", At(Anchor::Center, {0, 36}, {160, 40}));
    auto& gain = earnings.Add<BigMapCityGain>();
    gain.City = city;
    gain.MoneyText = Kit::OutlinedLabel(start, "Amount", Fill(), "", Theme::LargeText, Theme::Gold);
}

}  // namespace

void BuildMapView(GameScene& scene) {
    // The managers are used without a check, so BigMapMapButton, BigMapCamController and
    // TrafficFlowByTime must exist by now. BuildEconomy adds the first of them.
    BigMapMapButton& map = *BigMapMapButton::Instance;
    BigMapCamController& camera = *BigMapCamController::Instance;

    map.MapViewCanvas = Hidden(AddElement(scene.Hud, "MapView"));
    // ListHintsInTurn looks this label up by the name "Advice", so the two must change together.
    Kit::OutlinedLabel(*map.MapViewCanvas, "Advice", BottomBand(34, 140), "点击一座城市进入", Theme::LargeText);
    TrafficFlowByTime::Instance->CarPassPerMinute =
        Kit::Pill(*map.MapViewCanvas, "Flow", At(Anchor::Bottom, {0, 200}, {264, 34}), "🚗").Value;
    BuildMapButton(scene, map);
    BuildStatesButton(scene, map);
    BuildDragControls(scene, camera);
    // Goes through the list once: a city added to it later gets no signs.
    for (CityData* city : camera.Cities) BuildCitySigns(*city);
}

void ListHintsInTurn(GameScene& scene) {
    const BigMapMapButton& map = *BigMapMapButton::Instance;
    const BigMapCamController& camera = *BigMapCamController::Instance;
    auto& hints = scene.AddManager<HintsInTurn>("HintsInTurn");
    // The arrow road's switch first: its road event runs out.
    const ArrowRoadTutorialManager* arrowRoad = ArrowRoadTutorialManager::Instance;
    // The arrow road is the one optional hint: without its manager or panel it is left out. The
    // hints below are dereferenced unchecked, so they must all be set.
    if (arrowRoad && arrowRoad->Panel) hints.Queue(*arrowRoad->Panel);
    // While a city to buy or the map of states is pointed at, the cities take no tap, so the advice to tap one waits.
    for (const Ref<Object>& hint :
         {camera.BuyCityTutorial, camera.SlideScreenTutorial, map.BigMapStatesMapButtonClickTutorial,
          Ref<Object>(map.MapViewCanvas->Find("Advice")), map.MapButtonTutorialHand})
        hints.Queue(*hint);
    // The calls to tap anywhere ask for nothing in particular.
    for (const Ref<Object>& hint :
         {SDKManager::Instance->CrossPromoTapTutorial, SpeedClickManager::Instance->TapTutorial})
        hints.QueueBehindAll(*hint);
}

}  // namespace tolltown
