#pragma once

#include <string>
#include <vector>

#include "engine/core/decimal.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics.h"
#include "traffic/roads/route_node.h"

namespace tolltown {

/// The one road event at a time: an accident, a breakdown or road work that blocks a lane where a vehicle is just
/// passing, until its time runs out, the player pays, watches a video, wins a fix-it game or draws a road.
///
/// The clock counts real seconds while no event runs and none is awaited, and does not restart, so events come every
/// `CreateProblemIntervalTime` seconds of clock time. When it fires, the next suitable vehicle hands itself and its
/// node to SetNode. Nothing is saved.
class RoadEncountersManager : public Manager<RoadEncountersManager> {
public:
    enum Kinds : int { Accident, Breakdown, RoadWork };

    bool Active = false;
    bool WaitingForNode = false;        ///< The clock has fired; the next suitable vehicle starts an event.
    int CreateProblemIntervalTime = 0;  ///< Seconds between events.
    int ProblemIntervalTime = 0;        ///< Seconds that an event lasts at most.
    bool ProblemActive = false;

    // Filled by the scene

    Ref<Object> ProblemCollider;  ///< The blocker, tagged "RoadEncounter"; the dressings are its children.
    Ref<Object> ProblemPanel;     ///< The marker on the screen; its position is the node's.
    /// In screen units: how far the marker's position keeps from the sides, the bottom and the top, so that its
    /// buttons stay clear of the edges and of the screen's bars.
    Vec3 MarkerRoom;
    Vec3 NodeRoom;             ///< The same for the node of an event.
    Ref<Text> ProblemImage;    ///< The icon of the kind.
    Ref<Image> ProblemFiller;  ///< The time left, 1 down to 0.
    Ref<Image> ProblemFillerBack;
    std::string AccidentSprite, BreakdownSprite, RoadWorkSprite;
    Ref<Object> AccidentObj, BreakdownObj, RoadWorkObj;
    Ref<Object> RV;        ///< The video that fixes it.
    Ref<Object> MiniGame;  ///< The fix-it game's button, which the rules leave as it is.
    Ref<Object> Currency;  ///< Pays to fix it; carries a Button.
    Ref<Object> FixTextWithNoButton;
    Ref<Text> CurrencyText;
    Ref<Text> TestTimerText;  ///< Shows the clock, for testers.

    Ref<RouteNode> SpawnerOfProblemNode;  ///< Of the last event's route; never cleared.
    int Variant = 0;

    /// From the feature switch; above 0 it turns events on and may change both intervals.
    void SetVariant(int variant);

    /// Whether a vehicle may start an event now.
    bool CanCreateProblem() const;

    /// Whether `node` is on the screen and clear of its bars, so that the player sees the event there.
    bool IsInSight(const RouteNode& node) const;

    /// Starts an event at `node`, held up by `car`.
    void SetNode(RouteNode& node, CarController& car);

    /// Ends the event and lets every waiting vehicle go. Safe to call when none runs.
    void FinishProblem();

    /// Ends the event and sets the clock back to 0.
    void ResetEncounters();

    // For buttons
    void ButtonClicked() { FinishProblem(); }
    void Buy();
    void StartMiniGame();
    void SetTimersForInstantProblem();

    /// Which of the fix buttons the marker offers, by the variant, the price and the wallet.
    void CheckPrice();

    /// The seconds that the running event has lasted.
    float ProblemTime() const { return _problemTimer; }
    int Kind() const { return _kind; }
    const Decimal& Price() const { return _price; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static constexpr float PriceInSecondsOfIncome = 15;
    static constexpr int OfferRotation = 3;  // Of every three affordable events, the last offers no price.

    bool IsHeldUp() const;
    void ShowMarker(int kind);
    void PlaceMarker() const;
    void PlaceBlocker(RouteNode& node) const;
    std::optional<Vec2> ScreenPointOf(const RouteNode& node, Vec3 room) const;  // None when outside that room.

    Ref<RouteNode> _selectedNode;
    Ref<CarController> _selectedCar;
    float _createProblemTimer = 0;
    float _createProblemWaitTimer = 0;
    float _problemTimer = 1;  // The first event after start-up runs one second short.
    Decimal _price;
    Ref<Camera> _cam;
    bool _canShowPrice = false;
    int _rotationIndex = 0;
    int _kind = Accident;
};

}  // namespace tolltown
