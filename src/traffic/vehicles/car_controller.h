#pragma once

#include <vector>

#include "engine/core/decimal.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "traffic/ref_list.h"
#include "traffic/vehicles/car_types.h"

namespace tolltown {

class CarForwardCollider;
class CityData;
class IntersectionController;
class PrintedCarController;
class Route;
class RouteNode;
class TrafficLight;

/// One pooled vehicle. It drives from node to node, enters a lane only when there is room, loses patience while it
/// stands, and goes back to its pool where its route ends. TrafficManager steps it; its sensor stops and restarts it.
///
/// Its object carries a BoxCollider for the body. The model and the sensor are children.
class CarController : public Component {
public:
    using CarTypes = tolltown::CarTypes;

    // From the template

    CarTypes CarType = CarTypes::CAR;
    int CarLevel = 0;    ///< From 0.
    float CarSpeed = 8;  ///< Units per tempo-second.
    Color BaseColor;     ///< Of the text of a payment at a shop.
    Color MoneyColor;    ///< Of the text of a toll.
    Ref<CarForwardCollider> ForwardCollider;
    Ref<MeshRenderer> CarMesh;
    Material GreenCarMaterial;  ///< Calm.
    Material RedCarMaterial;    ///< Angry.

    // The trip

    Ref<RouteNode> PrevNode;
    Ref<RouteNode> CurrentNode;  ///< The last one reached.
    Ref<RouteNode> NextNode;
    Ref<Route> CurrentRoute;
    Ref<CityData> CurrentCity;
    Ref<TrafficLight> CurrentTrafficLight;
    std::vector<Ref<CarController>> CollildedCars;       ///< Those that have queued behind this one.
    std::vector<Ref<IntersectionController>> Junctions;  ///< Those that count this one as inside.
    int NumberInLane = 0;                                ///< Its place in the queue at a light.
    bool CarReached = true;                              ///< It is off the road.
    bool IsMerging = false;                              ///< Frozen while it is merged away.
    bool RewardedCar = false;                            ///< A rented special car.
    bool WaitingForProblem = false;                      ///< It stands for a road event.
    bool DirectLookToNextNode = false;                   ///< It faces the next node outright instead of steering.
    bool ArrowRoadWithoutProblemSelected = false;        ///< It does not queue behind those that wait for an event.

    /// Takes a vehicle from its pool. It is not on the road before SetCarForStart.
    static CarController& FromPool(CarTypes kind, int level);

    /// Puts the vehicle on `start`, bound for `next` or else for the node's own pick, and counts it as on the road.
    void SetCarForStart(RouteNode& start, RouteNode* next = nullptr);

    /// One step of `step` tempo-seconds.
    void MyUpdate(float step);

    /// Takes the vehicle off the road and back to the pool that bears its name. Does nothing when it is off already.
    void CarReachedToNode();

    void StartCarMovement() { _carCanMove = true; }
    void StopCarMovement();  ///< Just before a dead end the vehicle leaves the road instead of standing.
    bool CanCarMone() const { return _carCanMove; }

    /// For the rest of its trip the vehicle neither sees nor is seen. Big-map mode only.
    void MadeCarUnstoppable();

    /// The longest buses and trucks, which take two places in a lane.
    bool IsLarge() const;

    bool HasWaitedTooMuch() const;
    float GetCarWaitedTime() const { return _waitTime; }  ///< Its patience, which runs below zero.
    float StopTime() const { return _stopTime; }          ///< Tempo-seconds since it last moved.
    void ResetWaitTime() { _waitTime = 0; }
    void ResetStopTime() { _stopTime = 0; }

    void SetTrafficLight(TrafficLight& light);  ///< Holds only when the light governs this or the previous lane.
    void RemoveTrafficLight();
    bool WaitingForLight();  ///< The first yes at a light buys some patience.
    int GetCarNumberInLane() const;

    /// Pays a toll. `amount` is a printed car's income factor, and zero for all others.
    void GaveMoney(Decimal amount, bool doubleGate);
    void GaveMoneyToShop(const Object& anchor, float amount);

    /// The model drops in from the sky.
    void AnimateCarModelForAddCar();
    void AnimateCarModelForAddCarIAP();

    void OnCreate() override;

private:
    void LosePatience(float step);
    void EndLongWait();
    void MoveCar(float step);
    void CheckNextNode(float distance);
    void SetNextNode();
    bool StartsRoadEvent();
    bool EnterLaneOf(RouteNode& next);
    void HeadFor(RouteNode& next);
    void PutAway();  // A printed car is one of a kind, and never goes back to a pool.
    void LeaveLane();
    void LeaveJunctions();
    void ClearCarsWhichCollidedWithThisCar();
    void CountOnRoad(int change) const;
    void SetAngry(bool angry);
    Tween DropIn(float scale, float shrinkDelay);

    Ref<BoxCollider> _boxCollider;
    Ref<PrintedCarController> _printedCarController;
    Ref<Route> _oldRoute;
    Vec3 _nextNodePosition;
    Vec3 _oldScale{1};  // The model's, at rest.
    float _oldDist = Infinity;
    float _waitTime = 2;
    float _stopTime = 0;
    float _moveTime = 1;  // Tempo-seconds of driving without a stop.
    bool _carCanMove = true;
    bool _searchingForNewRoute = false;
    bool _waitTimeIncreasedBeacuseOfLight = false;
    bool _angry = false;
    bool _hasAddedNow = false;
    bool _bigMapActive = false;
};

}  // namespace tolltown
