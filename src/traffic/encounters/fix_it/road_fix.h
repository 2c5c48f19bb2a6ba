// The road-fix game: tip the asphalt out of the mixer, then drag the roller over the road until it is laid.
#pragma once

#include "engine/core/event.h"
#include "engine/render/mesh_renderer.h"
#include "traffic/encounters/fix_it/fix_it_game.h"

namespace tolltown {

/// Shown by MiniGamesManager. Its pieces find it through Instance.
class MiniGameRoadFixController : public Manager<MiniGameRoadFixController, FixItGame> {
public:
    enum class RoadFixStates { Mixer, Truck };

    Event<> RoadFixStateChangedEvent;
    RoadFixStates RoadFixState = RoadFixStates::Mixer;

    void ChangeState(RoadFixStates state);
    void MiniGameOver() { Won(); }

    void OnEnable() override;

protected:
    int HintState() const override { return static_cast<int>(RoadFixState); }
    Object* HintTarget() const override;
    /// The roller is held and dragged up the road: the hand presses on its left side, where the road ahead is free
    /// and away from the mixer and its asphalt on the right, and drags from there.
    std::optional<Vec3> HintComesFrom(const Object& target) const override;
    /// The hand taps just below the mixer, on what it takes a press on.
    std::optional<float> HintGapFromDrawn(const Object& target) const override;
};

/// A press tips its load onto the road, once. It takes the press a fingertip beyond what is drawn of it, where the
/// hint's hand taps.
class MiniGamesRoadFixMixer : public Component {
public:
    static constexpr float HintGapUnits = 16;  ///< From what is drawn of it to the spot that the hand taps.

    bool ConnectedToWheel = false;
    bool Completed = false;
    Ref<Object> Asphalt;  ///< The load, which drops onto the road.
    Ref<Animator> DGAnim;

    void Start() override;
    void OnDisable() override;
    void OnPress() override;

private:
    static constexpr float TippedHeight = -6.69f;  // Of the load, in its parent's space: on the road.
    static constexpr float TipSeconds = 2;

    void OnStateChanged();

    bool _tipping = false;
};

/// Follows the finger along the road once the asphalt is there, and lays it as it passes the road's triggers. It never
/// leaves the road, however it is dragged: there it stays within reach of the finger, and every drag along the road
/// passes triggers, so the game always ends.
class MiniGamesRoadFixTruck : public Component {
public:
    Ref<MeshRenderer> AsphaltMeshRenderer;
    Vec3 mOffset;       ///< From the finger to the truck.
    float mZCoord = 0;  ///< The truck's depth before the camera.
    Ref<Camera> Cam;
    Color targetColor;  ///< Of the laid asphalt.
    Color startColor;   ///< Of the asphalt as it was tipped.
    int step = 0;       ///< Triggers entered.
    float stepValue = 0.1f;
    Vec2 RoadFrom;  ///< The least local x and z that the truck may reach.
    Vec2 RoadTo;    ///< The greatest.

    void Start() override;
    void Update() override;
    void OnPress() override;
    void OnPressDrag() override;
    void OnPressRelease() override { _grabbed = false; }
    void OnTriggerEnter(Collider& other) override;

private:
    static constexpr float RoadHeight = -4.82f;  // Of the truck, in its parent's space.
    static constexpr int StepsToWin = 11;        // It wins on the entry after these.
    static constexpr int StepsToLay = 10;

    bool _grabbed = false;  // Pressed while it could be dragged.
};

}  // namespace tolltown
