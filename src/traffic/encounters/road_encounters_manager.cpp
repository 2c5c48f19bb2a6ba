/*
 * Runs one road event after another, steered by two flags. Update counts the clock up until a
 * multiple of the interval sets WaitingForNode, then stands still until a vehicle calls SetNode.
 * That call settles price and kind, shows the marker and the blocker and trades WaitingForNode for
 * ProblemActive, after which Update counts the event's own time instead. FinishProblem closes the
 * event, be it that the time is up, the player has paid or a button calls it. CheckPrice picks the
 * buttons anew on each change of the wallet, from the price and the rotation that SetNode fixed.
 */
#include "traffic/encounters/road_encounters_manager.h"

#include "economy/saved_keys.h"
#include "economy/wallet/gain_per_sec_manager.h"
#include "economy/wallet/money_manager.h"
#include "engine/platform/device.h"
#include "engine/platform/random.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/placement.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "shell/state/game_state_manager.h"
#include "shell/switches/switches.h"
#include "traffic/encounters/arrow_road.h"
#include "traffic/encounters/mini_games_manager.h"
#include "traffic/traffic_manager.h"

namespace tolltown {
namespace {

constexpr int ArrowRoadVariant = 1;
constexpr float MarkerPulseScale = 1.2f;
constexpr float MarkerPulseSeconds = 0.5f;
constexpr int MarkerPulses = 6;
constexpr float SecondsBetweenChecks = 1;  // Keeps one second of the clock from firing twice.
constexpr float FillerBackAlphaWithArrows = 0.5f;

struct Intervals {
    int Between;
    int Lasting;
};

/// Of the variants that set both intervals; the others keep the authored ones.
std::optional<Intervals> IntervalsOf(int variant) {
    switch (variant) {
        case 1: return Intervals{Random.Range(180, 240), 60};
        case 2: return Intervals{Random.Range(90, 150), 60};
        case 3: return Intervals{Random.Range(60, 90), 60};
        case 5: return Intervals{30, 30};
        default: return std::nullopt;
    }
}

bool PlaysArrowRoad() {
    return ABArrowRoad::Instance && ABArrowRoad::Instance->Variant == ArrowRoadVariant;
}

bool IsAnyPopUpActive() {
    return RewardedAdsIntervalManager::Instance && RewardedAdsIntervalManager::Instance->IsAnyPopUpActive();
}

}  // namespace

void RoadEncountersManager::SetVariant(int variant) {
    Variant = variant;
    if (variant > 0) Active = true;
    // Depends on the arrow road's switch and not on `variant`, so it comes before the early
    // return; that switch must have its value by the time this is called.
    if (ProblemFillerBack) ProblemFillerBack->Paint.A = PlaysArrowRoad() ? FillerBackAlphaWithArrows : 1;
    if (variant <= 0) return;
    if (const std::optional<Intervals> intervals = IntervalsOf(variant)) {
        CreateProblemIntervalTime = intervals->Between;
        ProblemIntervalTime = intervals->Lasting;
    }
}

bool RoadEncountersManager::CanCreateProblem() const {
    // A pop-up opened after the clock fired merely delays the event: WaitingForNode stays set, and
    // a vehicle can take the request once the pop-up is gone.
    return WaitingForNode && !IsAnyPopUpActive();
}

void RoadEncountersManager::Start() {
    _cam = Camera::Main();
    MoneyManager::Instance->MoneyChangedEvent.Subscribe(this, &RoadEncountersManager::CheckPrice);
}

void RoadEncountersManager::OnDestroy() {
    if (MoneyManager::Instance) MoneyManager::Instance->MoneyChangedEvent.Unsubscribe(this);
}

bool RoadEncountersManager::IsHeldUp() const {
    // These hold up a running event as well as the clock, so an open pop-up also stops the time
    // left and the marker's movement.
    return IsGamePaused() || !IsTutorialCompleted() || !Active || WaitingForNode || IsAnyPopUpActive();
}

void RoadEncountersManager::Update() {
    if (IsHeldUp()) return;
    const float step = Time::Delta();
    if (ProblemActive) {
        _problemTimer += step;
        PlaceMarker();
        if (ProblemFiller) ProblemFiller->FillAmount = 1 - _problemTimer / static_cast<float>(ProblemIntervalTime);
        if (_problemTimer >= static_cast<float>(ProblemIntervalTime)) FinishProblem();
        return;
    }

    _createProblemTimer += step;
    _createProblemWaitTimer += step;
    if (TestTimerText) TestTimerText->Set(fmt::format("ProblemTimer:{:.0f}", _createProblemTimer));
    // The interval check also guards the modulo below against a division by zero.
    if (_createProblemWaitTimer < SecondsBetweenChecks || CreateProblemIntervalTime <= 0) return;
    // With an interval of 30 the clock fires in second 30, then 60, then 90. It keeps its value
    // when it fires, so at 30.2 the remainder would still be 0 once the event is over; the wait
    // timer, set to 0 below, lets it pass 31 first. After a reset it likewise bars second 0, whose
    // remainder is 0 too.
    if (static_cast<int>(_createProblemTimer) % CreateProblemIntervalTime == 0) {
        WaitingForNode = true;
        _createProblemWaitTimer = 0;
    }
}

void RoadEncountersManager::SetNode(RouteNode& node, CarController& car) {
    if (!IsTutorialCompleted()) return;
    SpawnerOfProblemNode = node.Spawner;

    // An income of 200 per second gives 15 * 200 = 3000. The price then stays fixed for the event
    // even if the income grows, and Buy takes this same amount.
    _price = Decimal(static_cast<int>(PriceInSecondsOfIncome)) * GainPerSecManager::Instance->GetCityGainPerSecMax();
    if (CurrencyText) CurrencyText->Set("$" + MoneyManager::ParseMoney(_price, false, false, true));
    if (MoneyManager::Instance->HasEnoughMoney(_price)) {
        // The index counts up from 0: 0 % 3 and 1 % 3 differ from 2 and allow the price, 2 % 3
        // does not. An event that the player cannot afford at its start leaves the index alone and
        // uses up no turn.
        _canShowPrice = _rotationIndex % OfferRotation != OfferRotation - 1;
        ++_rotationIndex;
    } else {
        _canShowPrice = false;
    }
    CheckPrice();

    // PlaceMarker, reached through ShowMarker below, gives up without a selected node, so the node
    // is stored before the marker is shown.
    _selectedNode = node;
    _selectedCar = car;
    car.WaitingForProblem = true;
    node.SelectedAsEncounter();
    WaitingForNode = false;
    ProblemActive = true;

    const int drawn = Random.Range(0, 3);
    if (drawn == 1) {
        _kind = Breakdown;
    } else if (drawn == 2) {
        _kind = node.CanBeBreakdown ? RoadWork : Accident;
    } else {
        _kind = Accident;
    }
    ShowMarker(_kind);
    PlaceBlocker(node);
}

void RoadEncountersManager::ShowMarker(int kind) {
    SetActive({AccidentObj, BreakdownObj, RoadWorkObj}, false);
    // Both arrays follow the order of Kinds, which indexes them; a new kind needs an entry in
    // each, or at() throws.
    const std::array<const std::string*, 3> icons{&AccidentSprite, &BreakdownSprite, &RoadWorkSprite};
    const std::array<Object*, 3> dressings{AccidentObj, BreakdownObj, RoadWorkObj};
    if (ProblemImage) ProblemImage->Set(*icons.at(kind));
    SetActive(dressings.at(kind), true);
    if (!ProblemPanel) return;

    // A pulse of the previous event may still be running; it is killed before the scale goes back
    // to 1, or it would go on changing the scale.
    Tweens::Kill(ProblemPanel);
    ProblemPanel->SetLocalScale(1);
    if (ProblemFiller) ProblemFiller->FillAmount = 0;
    PlaceMarker();
    Tweens::Scale(ProblemPanel, MarkerPulseScale, MarkerPulseSeconds).Looped(MarkerPulses, Loop::Yoyo);
    ProblemPanel->Show();
}

namespace {

/// The pixels between the sides, the bottom and the top of `room`, in screen units.
std::pair<Vec2, Vec2> Within(Vec3 room) {
    const Vec2 screen = Device::ScreenSize();
    const float scale = std::min(screen.x / Canvas::DesignSize.x, screen.y / Canvas::DesignSize.y);
    const Vec2 least = Vec2(room.x, room.y) * scale;
    // Where the screen is too small for both margins, the upper bound is raised to the lower one,
    // since glm::clamp is undefined when its bounds cross.
    return {least, glm::max(least, screen - Vec2(room.x, room.z) * scale)};
}

/// The least move that takes every one of `parts` off `board`, trying for each part the moves up and to the sides that
/// take it off; of those, one that keeps `at` within `least` to `most` if any does. Down would cover the node that the
/// marker stands over.
Vec2 KeptOff(Vec2 at, const std::vector<Rect>& parts, const Rect& board, Vec2 least, Vec2 most) {
    constexpr float Gap = 4;  // Pixels between the marker and the board.
    const auto clear = [&](Vec2 move) {
        return std::ranges::none_of(parts, [&](const Rect& part) {
            return Rect{part.Min + move - Gap, part.Max + move + Gap}.Overlaps(board);
        });
    };
    if (clear({})) return at;
    std::vector<Vec2> moves;
    for (const Rect& part : parts) {
        // Each move leaves this part Gap pixels from one edge: with the board's top at 180 and the
        // part's bottom at 100, up is 180 + 4 - 100 = 84. It is kept if it clears the other parts
        // too.
        for (Vec2 move : {Vec2{0, board.Max.y + Gap - part.Min.y}, Vec2{board.Min.x - Gap - part.Max.x, 0},
                          Vec2{board.Max.x + Gap - part.Min.x, 0}}) {
            if (clear(move)) moves.push_back(move);
        }
    }
    if (moves.empty()) return at;
    const auto fits = [&](Vec2 move) { return at + move == glm::clamp(at + move, least, most); };
    // False sorts before true, so a move of 90 pixels that stays in the room beats one of 40 that
    // leaves it; otherwise the shorter one wins.
    return at +
           *std::ranges::min_element(moves, {}, [&](Vec2 move) { return std::pair(!fits(move), glm::length(move)); });
}

}  // namespace

void RoadEncountersManager::PlaceMarker() const {
    if (!ProblemPanel || !_selectedNode || !_cam) return;
    const auto [least, most] = Within(MarkerRoom);
    const Vec2 pixel = Vec2(_cam->WorldToScreen(_selectedNode->Owner().Position()));
    const Vec2 at = glm::clamp(pixel, least, most);
    // Set before measuring, because the drawn areas below are scaled about `at`, which is right
    // only with the panel already there.
    ProblemPanel->SetPosition({at, 0});
    // The switch that the hint tells the player to tap stays in sight, also while the marker pulses at its largest.
    const ArrowBox* box =
        _selectedNode->ArrowRoadNode ? _selectedNode->ArrowRoadNode->Owner().GetInChildren<ArrowBox>() : nullptr;
    const std::optional<Rect> board =
        box && box->Owner().IsActiveInScene() ? Ui::DrawnArea(box->Owner()) : std::nullopt;
    if (!board) return;
    std::vector<Rect> parts;  // The bubble and the hint or the buttons, each as the pulse grows it at its largest.
    // Keeps the marker from shifting as it pulses: at scale 1.1 the parts are enlarged by 1.2 /
    // 1.1, at rest by 1.2, and both give the same area.
    const float grown = MarkerPulseScale / std::max(ProblemPanel->LocalScale().x, 1.0f);
    for (const Object& part : ProblemPanel->Children()) {
        if (const std::optional<Rect> drawn = part.IsActive() ? Ui::DrawnArea(part) : std::nullopt)
            parts.push_back({at + (drawn->Min - at) * grown, at + (drawn->Max - at) * grown});
    }
    ProblemPanel->SetPosition({KeptOff(at, parts, *board, least, most), 0});
}

bool RoadEncountersManager::IsInSight(const RouteNode& node) const {
    if (!_cam || !_cam->IsRunning()) return true;
    const auto [least, most] = Within(NodeRoom);
    const auto isSeen = [&](const RouteNode& place) {
        const Vec3 seen = _cam->WorldToScreen(place.Owner().Position());
        // A point behind the camera can project onto the screen as well, hence the test of the
        // depth. A point that the clamp leaves unchanged lies within the room.
        return seen.z > 0 && Vec2(seen) == glm::clamp(Vec2(seen), least, most);
    };
    // Where the arrow road is played, its switch must be within reach too.
    const bool usesArrows = Variant != 0 && ABArrowRoad::Instance && ABArrowRoad::Instance->ArrowsActive;
    return isSeen(node) && (!usesArrows || !node.ArrowRoadNode || isSeen(*node.ArrowRoadNode));
}

void RoadEncountersManager::PlaceBlocker(RouteNode& node) const {
    if (!ProblemCollider) return;
    ProblemCollider->SetPosition(node.Owner().Position());
    // The blocker faces the first next node, else the first node for changing lanes. With neither,
    // or with one at the same spot, there is no direction to face and it keeps its earlier
    // rotation.
    const RouteNode* toward = !node.NextNodes.empty()         ? node.NextNodes.front().Get()
                              : !node.LaneChangeNodes.empty() ? node.LaneChangeNodes.front().Get()
                                                              : nullptr;
    if (toward && toward->Owner().Position() != node.Owner().Position()) {
        ProblemCollider->LookAt(toward->Owner().Position());
    }
    ProblemCollider->Show();
}

void RoadEncountersManager::FinishProblem() {
    if (!Active || !_selectedNode) return;
    _selectedNode->DeselectedAsEncounter();
    if (_selectedCar) _selectedCar->WaitingForProblem = false;
    ProblemActive = false;
    _problemTimer = 0;
    SetActive(ProblemPanel, false);
    SetActive(ProblemCollider, false);
    for (CarController* car : TrafficManager::Instance->Cars) {
        // The flag is tested before it is cleared, so that traffic which was not waiting for the
        // event keeps its wait and stop times.
        if (!car || !car->WaitingForProblem) continue;
        car->ResetWaitTime();
        car->ResetStopTime();
        car->WaitingForProblem = false;
    }
    if (ArrowRoadTutorialManager::Instance) ArrowRoadTutorialManager::Instance->RoadEncounterOver();
}

void RoadEncountersManager::ResetEncounters() {
    // FinishProblem returns early while events are off or before a first node was chosen, so the
    // timer and the hiding are repeated below for those cases.
    FinishProblem();
    _problemTimer = 0;
    SetActive(ProblemPanel, false);
    SetActive(ProblemCollider, false);
    WaitingForNode = false;
    _createProblemTimer = 0;
    _createProblemWaitTimer = 0;
}

void RoadEncountersManager::SetTimersForInstantProblem() {
    _createProblemTimer = 0;
    _createProblemWaitTimer = 0;
    // The clock stands while a vehicle is awaited and while the event lasts, so the next regular
    // event comes a full interval after this one ends.
    WaitingForNode = true;
}

void RoadEncountersManager::Buy() {
    // A second press in the same frame, or one on a marker that has just gone, must not pay again.
    if (!ProblemActive || !MoneyManager::Instance->HasEnoughMoney(_price)) return;
    MoneyManager::Instance->RemoveMoney(_price);
    FinishProblem();
}

void RoadEncountersManager::StartMiniGame() {
    if (ProblemActive) MiniGamesManager::Instance->StartMiniGame();
}

void RoadEncountersManager::CheckPrice() {
    // The wallet is read anew, while _canShowPrice stays as SetNode left it: money earned during
    // an event that began unaffordable brings up the video in the default case, not the price.
    const bool affordable = MoneyManager::Instance->HasEnoughMoney(_price);
    bool price = false, video = false, payable = true;
    switch (Variant) {
        case 0: break;
        case 1:
            video = true;
            price = affordable && _canShowPrice;
            break;
        case 2:
            // Exactly one of the two shows, so a player without the money still has the video.
            price = affordable && _canShowPrice;
            video = !price;
            break;
        case 3:
            // The price stays in sight but cannot be pressed until the wallet covers it.
            price = true;
            payable = affordable;
            video = affordable && !_canShowPrice;
            break;
        default:
            price = affordable && _canShowPrice;
            video = affordable && !_canShowPrice;
            break;
    }
    if (PlaysArrowRoad()) price = video = false;
    SetActive(RV, video);
    SetActive(Currency, price);
    if (Currency) {
        if (auto* button = Currency->Get<Button>()) button->Interactable = payable;
    }
    if (PlaysArrowRoad()) SetActive(MiniGame, false);
    SetActive(FixTextWithNoButton, PlaysArrowRoad());
}

}  // namespace tolltown
