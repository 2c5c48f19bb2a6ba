#include "playtest/autoplay.h"

#include <map>

#include "art/widgets/buttons.h"
#include "economy/big_map/city_buy_area.h"
#include "economy/buildings/shops.h"
#include "economy/city/upgrade_manager.h"
#include "economy/states/map_manager.h"
#include "economy/states/state_money_manager.h"
#include "economy/states/states.h"
#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/modal.h"
#include "playtest/button_kinds.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "traffic/drawing/drawable_road.h"
#include "traffic/encounters/fix_it/fix_it_game.h"

namespace tolltown {
namespace {

using namespace ButtonKinds;

constexpr float ThinkingSeconds = 0.4f;
constexpr double LongestDetour = 60;

// How long the player leaves a button alone after pressing it, so that no screen can hold them for ever.
constexpr double RestAfterWayOut = 2;
constexpr double RestAfterHint = 3;
constexpr double RestAfterClaim = 5;
constexpr double RestAfterOffer = 60;

/// Between two roads, the player puts at most this share of the next road's price into cars, merges and income: they
/// pay back, but not so much that the road should wait for ever.
constexpr double ShareOfRoadPrice = 0.25;

/// A window that is about to come, as soon as the finger has rested. One behind another window, or behind a level,
/// comes only once that is closed.
bool IsWindowWaiting() {
    return std::ranges::any_of(Modal::Running(), &Modal::ComesOnceTheFingerRests);
}

/// A window that has only just come takes no press yet; a player reads it first.
bool IsWindowFresh() {
    return std::ranges::any_of(Modal::Running(), &Modal::IsFresh);
}

/// A pixel of open land; none while a pop-up covers the city.
std::optional<Vec2> OpenLand() {
    for (Vec2 share : {Vec2{0.5f, 0.42f}, Vec2{0.3f, 0.6f}, Vec2{0.7f, 0.3f}}) {
        if (Vec2 pixel = share * Device::ScreenSize(); !Ui::HitTest(pixel)) return pixel;
    }
    return std::nullopt;
}

bool IsStateComplete() {
    return IntersectionUpgrade::Instance->MaxLevel->IsActive();
}

bool IsAffordable(const Shops* building) {
    return building->IsRunning() && building->UpgradeButton->Interactable &&
           (building->FirstBuyCanvas->IsActive() || building->UpgradeCanvas->IsActive());
}

class SensiblePlayer {
public:
    explicit SensiblePlayer(Player& player) : _player(player) {}

    /// One look at the screen, and at most one deed.
    void Act() {
        if (SecondsBetween(_lastInCity, Clock::Now()) > LongestDetour) throw LineFailure(WhatIsInTheWay());
        if (Screen::FindShown("VideoSkip") || IsWindowFresh()) return;
        _buttons = Screen::ShownButtons();
        const std::optional<Vec2> land = OpenLand();
        if (land && IsWindowWaiting()) return;  // The window that is about to come is read first.
        if (!land) return AnswerPopup();
        if (MapManager::Instance->IsOpen()) return VisitStatesMap();
        if (Screen::FindShown("FixItScreen")) return PlayFixItGame();
        if (Screen::FindShown("MapView")) return VisitMapView();
        if (DrawRoad()) return;
        if (!IsCityInPlay()) return Leave();

        _lastInCity = Clock::Now();
        if (Screen::FindShown("SlideScreenTutorial")) return Slide(*land);
        if (Press(IsPointedAt, RestAfterHint) || Press(IsClaim, RestAfterClaim) ||
            Press(IsChanceOnTheRoad, RestAfterClaim) || Press(IsForSaleInWorld, RestAfterClaim) || BuyUpgrade() ||
            OpenMapView()) {
            return;
        }
        _player.Tap(*land);
        _player.Wait(ThinkingSeconds);  // The cars hurry for a second after a tap.
    }

private:
    /// Presses the topmost button of that kind that is within reach and has had its rest.
    bool Press(const std::function<bool(const Button&)>& isWanted, double rest) {
        for (const Button* button : _buttons | std::views::reverse) {
            if (!isWanted(*button)) continue;
            DateTime& pressedAt = _pressedAt[button->Owner().Path()];
            if (SecondsBetween(pressedAt, Clock::Now()) < rest) continue;
            const std::optional<Vec2> pixel = Screen::Reach(button->Owner());
            if (!pixel) continue;
            pressedAt = Clock::Now();
            _player.Tap(*pixel);
            return true;
        }
        return false;
    }

    bool Press(std::string_view name, double rest) {
        return Press([&](const Button& button) { return button.Owner().Name == name; }, rest);
    }

    bool Tap(const Object& object) {
        const std::optional<Vec2> pixel = Screen::Reach(object);
        if (pixel) _player.Tap(*pixel);
        return pixel.has_value();
    }

    static bool IsCityInPlay() { return !Screen::Find("GamePlayCanvas").empty(); }

    static std::string WhatIsInTheWay() {
        std::string message = "the way back to the city is blocked; within reach:";
        for (const Button* button : Screen::ReachableButtons()) message += " " + button->Owner().Path();
        return message;
    }

    // Away from the city

    void AnswerPopup() {
        if (!Press(IsOfferedVideo, RestAfterOffer) && !Press(IsClaim, RestAfterClaim)) Leave();
    }

    void Leave() {
        // A level's pause holds both, and its "Close" would only go back into the level.
        if (Press("Leave", RestAfterWayOut) || Press(IsWayOut, RestAfterWayOut) ||
            SecondsBetween(_lastInCity, Clock::Now()) < LongestDetour / 4)
            return;
        Press([](const Button& button) { return !IsVideo(button); }, RestAfterClaim);
    }

    /// Does as the hand shows.
    /// A little way past the fingertip, along the finger: on the piece that the hand points at from beside it.
    static Vec2 PointedAt(const Object& hand) {
        constexpr float IntoThePiece = Kit::SmallestButtonPixels / 2;  // To the middle of the least piece.
        const Object* finger = hand.Find("Finger");
        const Vec2 along = finger ? glm::normalize(Vec2(finger->Rotation() * AxisY)) : Vec2{};
        return Vec2(hand.Position()) + along * (FixItGame::HintGapPixels + IntoThePiece);
    }

    void PlayFixItGame() {
        if (const Object* hand = Screen::FindShown("TapHint")) _player.Tap(PointedAt(*hand));
        if (const Object* hand = Screen::FindShown("DragHint")) {
            const Vec2 from = PointedAt(*hand);
            const float height = Device::ScreenSize().y;
            _player.Drag(from, {from.x, height * (from.y < height / 2 ? 0.78f : 0.22f)}, 2 * ThinkingSeconds);
        }
    }

    // The maps

    /// A city other than the one in view in which a building can be paid for.
    const CityData* CityWithErrand() {
        if (_buildings.empty() || !_buildings.front()) {
            const auto all = Scene::Root().GetAllInChildren<Shops>();
            _buildings.assign(all.begin(), all.end());
        }
        const CityData* here = UpgradeManager::Instance->FocusedCity();
        const auto found = std::ranges::find_if(
            _buildings, [&](const Shops* building) { return building->City != here && IsAffordable(building); });
        return found == _buildings.end() ? nullptr : (*found)->City.Get();
    }

    /// The map tells of a city for sale only once, but the player remembers that it is there to be bought.
    bool IsCityAffordable() {
        if (_buyAreas.empty() || !_buyAreas.front()) {
            const auto all = Scene::Root().GetAllInChildren<CityBuyArea>();
            _buyAreas.assign(all.begin(), all.end());
        }
        return std::ranges::any_of(_buyAreas, [](const CityBuyArea* area) {
            return area->IsRunning() && area->PriceCanvas->IsActive() && area->BuyButton->Interactable;
        });
    }

    bool OpenMapView() {
        const bool hasReason = IsStateComplete() || CityWithErrand() || IsCityAffordable();
        return Press(hasReason ? IsMapButton : IsNewsOnTheMap, RestAfterOffer);
    }

    void VisitMapView() {
        constexpr float FlightSeconds = 1;
        _player.Wait(FlightSeconds);
        _buttons = Screen::ShownButtons();
        if (Press("BuyCity", RestAfterClaim) || Press(IsPointedAt, RestAfterOffer)) return;
        if (IsStateComplete() && Press("StatesMapButton", RestAfterOffer)) return;

        const CityData* errand = CityWithErrand();
        const CityData& city = errand ? *errand : *UpgradeManager::Instance->FocusedCity();
        for (const Object* sign : Screen::Find("PlayHereSign")) {
            if (sign->IsInside(city.Owner()) && Tap(*sign)) return;
        }
    }

    void VisitStatesMap() {
        constexpr float ZoomSeconds = 2;
        _player.Wait(ZoomSeconds);
        _buttons = Screen::ShownButtons();
        if (Press("SelectStateHint", RestAfterHint)) return;
        if (!IsStateComplete() || !BuyState()) Leave();
    }

    bool BuyState() {
        return std::ranges::any_of(MapManager::Instance->StatesList, [&](const States* state) {
            return state->CanBoughtCanvas->Owner().IsActiveInScene() &&
                   StateMoneyManager::Instance->HasEnoughMoney(state->StateCost) && Tap(state->Owner());
        });
    }

    // In the city

    void Slide(Vec2 from) { _player.Drag(from, from - Vec2{Device::ScreenSize().x / 5, 0}, ThinkingSeconds); }

    bool DrawRoad() {
        if (IntersectionUpgrade::Instance->HasRoadDrawed) return false;
        bool waiting = false;  // Each bought city offers a road of its own.
        for (DrawableRoad* road : Scene::Root().GetAllInChildren<DrawableRoad>()) {
            if (!road->IsRunning() || !road->Preview->IsActiveInScene()) continue;
            waiting = true;
            if (!IsInPlainSight(*road)) continue;
            _player.Trace(road->Owner());
            break;
        }
        return waiting;
    }

    static bool IsInPlainSight(const DrawableRoad& road) {
        return std::ranges::all_of(std::array{0.0, 0.01, 0.5}, [&](double percent) {
            std::optional<Vec2> pixel = Screen::Project(road.Owner(), road.Course->Evaluate(percent).Position);
            return pixel && !Ui::HitTest(*pixel);
        });
    }

    bool BuyUpgrade() {
        const HudUpgrade& road = *IntersectionUpgrade::Instance;
        if (road.Price != _roadPrice) {
            _roadPrice = road.Price;
            _spentBeforeRoad = Decimal(0);
        }
        if (Buy(road)) return true;

        const Decimal dearest = road.Price * Decimal(ShareOfRoadPrice) - _spentBeforeRoad;
        std::array<const HudUpgrade*, 3> others{CarSpawnUpgrade::Instance, CarMergeUpgrade::Instance,
                                                IncomeUpgrade::Instance};
        std::ranges::stable_sort(others, {}, &HudUpgrade::Price);
        // Once the state's last road is built, nothing is saved for, and everything that pays is bought.
        const bool roadsDone = IsStateComplete();
        return std::ranges::any_of(others, [&](const HudUpgrade* other) {
            const Decimal price = other->Price;
            if ((!roadsDone && price > dearest) || !Buy(*other)) return false;
            _spentBeforeRoad += price;
            return true;
        });
    }

    /// Presses the upgrade's button when it can be paid for.
    bool Buy(const HudUpgrade& upgrade) {
        return upgrade.BuyButton->Interactable &&
               Press([&](const Button& button) { return &button == upgrade.BuyButton; }, 0);
    }

    Player& _player;
    std::vector<Button*> _buttons;  // Good until the next frame.
    std::vector<Ref<Shops>> _buildings;
    std::vector<Ref<CityBuyArea>> _buyAreas;
    std::map<std::string, DateTime> _pressedAt;
    Decimal _roadPrice;
    Decimal _spentBeforeRoad;
    DateTime _lastInCity = Clock::Now();
};

}  // namespace

void Dismiss(Player& player) {
    constexpr int MostTaps = 20;
    // A window that waits its turn comes once the last one is closed and the player has rested.
    constexpr double LongestWait = 2 * Modal::RestSeconds + Modal::FreshSeconds;
    int taps = 0;
    double waited = 0;
    while (!OpenLand() || IsWindowWaiting()) {
        if (taps == MostTaps || waited > LongestWait) throw LineFailure("a pop-up does not go away");
        const std::vector<Button*> buttons = Screen::ReachableButtons();
        const auto wayOut = std::ranges::find_if(
            buttons, [](const Button* button) { return !IsVideo(*button) && (IsWayOut(*button) || IsClaim(*button)); });
        if (wayOut != buttons.end() && !IsWindowFresh()) {
            player.Tap(Screen::Reach((*wayOut)->Owner()).value());
            ++taps, waited = 0;
        }
        player.Wait(ThinkingSeconds);
        waited += ThinkingSeconds;
    }
}

void KeepTapping(Player& player, const std::string& target, float every, float seconds) {
    const auto wayOut = [] {
        const std::vector<Button*> buttons = Screen::ReachableButtons();
        const auto found = std::ranges::find_if(buttons, [](const Button* button) {
            const Modal* window = Modal::Around(button->Owner());
            return window && window->OpenedByItself() && !window->IsFresh() && !IsVideo(*button) &&
                   (IsWayOut(*button) || IsClaim(*button));
        });
        return found == buttons.end() ? std::nullopt : Screen::Reach((*found)->Owner());
    };
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) {
        const double due = Time::UnscaledNow() + every;
        player.Tap(wayOut().value_or(Screen::Aim(target)));
        player.WaitUntil(every, [due] { return Time::UnscaledNow() >= due - Player::FrameTime / 2; });
    }
}

void Autoplay(Player& player, float seconds, const std::function<bool()>& isDone) {
    SensiblePlayer sensible(player);
    for (const DateTime start = Clock::Now(); SecondsBetween(start, Clock::Now()) < seconds && !(isDone && isDone());) {
        sensible.Act();
        player.Wait(ThinkingSeconds);
    }
}

}  // namespace tolltown
