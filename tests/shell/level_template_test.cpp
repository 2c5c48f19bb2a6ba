/*
 * Builds a small game from the level template's parts and drives it with keys, taps and direct
 * calls. LevelManager puts one level at a time under the environment object, the game state
 * selects the target rig's camera state, and the panels edit the free rig. Panel changes and level
 * progress reach the disk only while a record is held in GlobalVariables::GameData and CanSave is
 * on, so tests that read the file switch on both first. A restart builds the scene again through
 * the same function, which refills the fixture's references.
 */
#include "art/kit.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/storage/prefs.h"
#include "shell/level/drivers.h"
#include "shell/level/level_manager.h"
#include "shell/level/settings_panels.h"
#include "shell/loading_scene.h"
#include "shell/save/data_manager.h"
#include "shell/save/save_load_controller.h"
#include "shell/state/game_state_manager.h"
#include "shell/ui/toggle_buttons.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using enum GameStates;

SliderBinder& AddSlider(Object& panel, const std::string& name, std::function<void(float)> apply) {
    Object& row = AddElement(panel, name, Kit::Wide(44));
    Kit::SliderBar(row, "Slider", Fill());
    auto& binder = row.Add<SliderBinder>();
    binder.NameText = Kit::Label(row, "Name", Fill(), "");
    binder.ValueText = Kit::Label(row, "Value", Fill(), "");
    // Each slider starts at 0 and runs from -90 to 90, which covers both the positions and the
    // angles used in these tests.
    binder.Init(name, 0, {-90, 90}, std::move(apply));
    return binder;
}

/// A small game on the level template: two levels, both camera rigs, the settings panel and the debug keys.
class LevelTemplateTest : public EngineTest {
protected:
    LevelTemplateTest() {
        // The record is global and outlives a scene, so one held by an earlier test would let this
        // one write files.
        GlobalVariables::GameData.reset();
        // The features must be chosen before Launch, as the scene is built in there.
        Options.Features = {"debug-keys"};
        Launch([this](Object& root) { Build(root); });
        Step();
    }

    void Build(Object& root) {
        // A restart runs this function again, so a count of 2 means that the scene was rebuilt
        // once.
        ++ScenesBuilt;
        root.Add<GameStateController>();
        root.Add<SaveLoadController>();
        BuildLevels(root);
        // The order matters here: the rigs register themselves with the SaveLoadController added
        // above, and the panels need the rigs and the CameraManager made with them.
        BuildRigs(root);
        BuildPanels(Kit::ScreenCanvas(root, "Canvas", 0));
        root.Add<PlayerController>();
        root.Add<InputManager>();
        root.Add<TestLogic>();
        root.Add<GameLogic>();
    }

    void BuildLevels(Object& root) {
        Levels = root.Add<LevelManager>();
        Levels->EnvironmentPosition = root.AddChild("Environment");
        // The paths are short names: A stands for the template registered as Levels/Level-A. Only
        // B sets a zoom of its own, which lets a test see that a level's properties are applied.
        Levels->LevelResourcePaths = {"A", "B"};
        Scene::RegisterTemplate("Levels/Level-A", [](Object&) {});
        Scene::RegisterTemplate("Levels/Level-B",
                                [](Object& level) { level.Add<LevelSpecificProperties>().CameraZoomMaxValue = 60; });
    }

    // The free rig is a parent that pans, with a camera below it that follows that parent. The
    // target rig is a separate object that finds its target by the Player tag.
    void BuildRigs(Object& root) {
        Free = root.AddChild("Free").Add<CameraParentController>();
        Follow = Free->Owner().AddChild("Camera").Add<CameraFollow>();
        Follow->Owner().Add<Camera>();
        Follow->Target = Free->Owner();
        Follow->PositionOffset = {0, 10, -2};
        Follow->Angles = {60, 0, 0};
        Follow->Speed = 1;

        root.AddChild("Player", {8, 0, 6}).Tag = "Player";
        auto running = std::make_shared<FollowCamera>();
        Smooth = root.AddChild("Target").Add<SmoothCamera>();
        Smooth->TargetTag = "Player";
        // The state's place in this list is what the game state selects: the rotator before play
        // begins, the follower from then on.
        Smooth->CameraStates = {std::make_shared<RotatorCamera>(), running};
        root.Add<CameraManager>();

        SaveLoadController& saves = *SaveLoadController::Instance;
        saves.FreeCameraParentController = Free;
        saves.FreeCameraCameraFollow = Follow;
        // Only the address is handed over here and to the camera settings. The list in
        // CameraStates keeps the state alive once this function has returned.
        saves.TargetCameraRunningState = running.get();
    }

    void BuildPanels(Object& canvas) {
        Panels = canvas.Add<SettingsPanelController>();
        Panels->GamePlayCanvas = AddElement(canvas, "Play");
        Panels->SettingsPanel = Kit::Column(canvas, "Settings", Fill());
        Panels->ControlSettingsPanel = Kit::Column(canvas, "Control", Fill());
        Panels->CameraSettingsPanel = Kit::Column(canvas, "Camera", Fill());
        Panels->DisableAllPanels();
        Kit::InputBox(*Panels->SettingsPanel, "Level", Kit::Wide(44)).Owner().Add<InputFieldLevelNumber>();

        auto& cameras = Panels->CameraSettingsPanel->Add<CameraSettings>();
        cameras.Follow = Follow;
        cameras.DefaultCameraState = Smooth->CameraStates[1].get();
        // The axis is captured by value so that each slider keeps its own number. A reference
        // would leave all six with a loop variable that no longer exists.
        for (int axis = 0; axis < 3; ++axis) {
            cameras.CameraPos[axis] =
                AddSlider(cameras.Owner(), "Pos", [&cameras, axis](float v) { cameras.OnCameraPosUpdate(axis, v); });
            cameras.CameraRot[axis] =
                AddSlider(cameras.Owner(), "Rot", [&cameras, axis](float v) { cameras.OnCameraRotUpdate(axis, v); });
        }
        // Both the manager and the panels must hold the same component.
        CameraManager::Instance->Settings = Panels->Cameras = cameras;
    }

    // Press and release each get a frame of their own, so a key takes two frames and is up again
    // before the next one.
    void Key(const std::string& name) {
        for (auto kind : {Input::Report::Kind::KeyDown, Input::Report::Kind::KeyUp}) {
            Input::Post({.What = kind, .Text = name});
            Step();
        }
    }

    static GameStates State() { return GameStateFacade().GetCurrentGameState(); }
    // Puts the stored record, or the defaults when there is none, into the global. Until this is
    // called the panels and levels have nothing to save into.
    static void HoldRecord() { GlobalVariables::GameData = SaveLoadController::Instance->LoadGameData(); }
    // Reads the record back from storage, so tests see what was written and not what is held in
    // memory.
    static GameData Stored() { return DataManager::LoadData<GameData>("GameData"); }

    int ScenesBuilt = 0;
    Ref<LevelManager> Levels;
    Ref<CameraParentController> Free;
    Ref<CameraFollow> Follow;
    Ref<SmoothCamera> Smooth;
    Ref<SettingsPanelController> Panels;
};

TEST_F(LevelTemplateTest, LevelsRepeatFromTheAuthoredPositionButManualLoadsWrap) {
    // The repeat position counts from 0, so 1 means B. From A the first N gives B, and the second
    // runs past the end and gives B again, where plain wrapping would give A. The manual load of 3
    // further down does wrap, to A.
    Levels->RepeatStartingLevel = 1;
    Levels->RetryLevel();
    EXPECT_EQ(Levels->Level->Name, "Level-A");
    Key("N");
    Key("N");
    EXPECT_EQ(Levels->Level->Name, "Level-B");
    EXPECT_EQ(Follow->ZoomOutOffsetCurrent, 60) << "the level sets the zoom";
    // The replaced level must be gone from the environment, not just hidden behind the new one.
    EXPECT_EQ(Levels->EnvironmentPosition->ChildCount(), 1);
    Levels->LoadLevelManually(3);
    EXPECT_EQ(Levels->Level->Name, "Level-A");
}

// Goes through the ways to name a level that can't be loaded: numbers below 1, a repeat position
// past a list of two, a path without a template, and an empty list. In each case the old level may
// be removed only once a new one has been found.
TEST_F(LevelTemplateTest, ALevelThatIsNotThereLeavesThePresentOne) {
    Levels->LoadLevelManually(2);
    Ref<Object> present = Levels->Level;
    Levels->LoadLevelManually(0);
    Levels->LoadLevelManually(-5);
    Levels->RepeatStartingLevel = 2;
    Levels->NextLevel();
    Levels->LevelResourcePaths = {"A", "B", "Missing"};
    Levels->RetryLevel();
    Levels->LevelResourcePaths.clear();
    Levels->RetryLevel();
    Levels->LoadLevelManually(1);
    // The frame gives a pending destruction time to happen, after which the reference would be
    // empty.
    Step();
    EXPECT_TRUE(present);
}

TEST_F(LevelTemplateTest, KeysAndTapsDriveTheStateAndTheTargetRigFollowsIt) {
    EXPECT_EQ(Smooth->Target->Name, "Player");
    EXPECT_EQ(Smooth->Selected(), Smooth->CameraStates[0].get());
    Tap({});
    EXPECT_EQ(State(), PLAYING);
    // The list has two camera states but there are more game states, so the index is held at the
    // last entry. Failing or completing a level thus keeps the follower of PLAYING.
    for (auto [key, state] : {std::pair{"F", LEVEL_FAIL}, {"R", PLAYING}, {"C", LEVEL_COMPLETE}, {"Space", PLAYING}}) {
        Key(key);
        EXPECT_EQ(State(), state) << key;
        EXPECT_EQ(Smooth->Selected(), Smooth->CameraStates[1].get()) << "a state past the list keeps the last";
    }
}

TEST_F(LevelTemplateTest, ADoubleTapIsTwoChecksWithinAMomentAndTheFirstLevelIsStoredOnDemand) {
    InputManager& input = *Scene::Root().GetInChildren<InputManager>();
    // A check remembers its moment and is true only if another came shortly before it. The second
    // follows after 0.2 seconds and counts; the third comes 0.5 seconds later and starts over.
    EXPECT_FALSE(input.CheckDoubleTap());
    Run(0.2f);
    EXPECT_TRUE(input.CheckDoubleTap());
    Run(0.5f);
    EXPECT_FALSE(input.CheckDoubleTap());

    EXPECT_FALSE(Prefs::Has("CurrentLevel"));
    // Reading the progress has a side effect: when the key is absent, the default of 1 is also
    // stored.
    EXPECT_EQ(PlayerPrefManager::LoadLevelProgress(), 1);
    EXPECT_EQ(Prefs::GetInt("CurrentLevel"), 1);
}

TEST_F(LevelTemplateTest, TheFreeRigPansAndPinchesAndSettingsBlockOnlyPanning) {
    CameraManager& cameras = *CameraManager::Instance;
    auto dragRightAndUp = [&] {
        Press({0, 0});
        cameras.CameraInput(TouchPhase::Began, {}, false);
        MovePointer({540, 540});
        cameras.CameraInput(TouchPhase::Moved, {}, false);
        Release();
    };
    Follow->SetOffsetAndAngleFromEditor();
    dragRightAndUp();
    Panels->OnSettingsButtonClicked();
    // The settings are open now, so this second drag must add nothing. If it counted, the rig
    // would stand at -1, 0, -0.5, twice the distance checked below. The rig moves against the
    // pointer, as if the ground were dragged.
    dragRightAndUp();
    EXPECT_LT(glm::distance(Free->Owner().Position(), Vec3{-0.5f, 0, -0.25f}), 1e-4f);

    // The pinch works although the settings are still open. The fingers close from 400 to 280
    // apart, and those 120 give a zoom offset of 10.
    cameras.CameraInput(TouchPhase::Began, {}, false, std::array{Vec2{}, Vec2{400, 0}});
    cameras.CameraInput(TouchPhase::Moved, {}, false, std::array{Vec2{}, Vec2{280, 0}});
    EXPECT_FLOAT_EQ(Follow->ZoomOutOffsetCurrent, 10);
    // The third argument reports a double tap. It toggles between near and map view, and a view in
    // between goes out to 1.
    cameras.CameraInput(TouchPhase::Began, {}, true);
    EXPECT_EQ(Follow->ZoomOutCurrentValue, 1) << "from halfway it zooms out";
    cameras.CameraInput(TouchPhase::Moved, {}, false, std::array{Vec2{}, Vec2{200, 0}});

    Object& house = Scene::Root().AddChild("House", {3, 0, 5});
    // The tap is aimed at the house on the screen, and the collider gives it something to hit
    // there.
    house.Add<BoxCollider>();
    Run(0.1f);
    cameras.CameraInput(TouchPhase::Began, Camera::Main()->WorldToScreen(house.Position()), true);
    EXPECT_EQ(Follow->ZoomOutCurrentValue, 0);
    // The house is at z 5 and the rig ends at z 3, so it stops 2 short of the house to keep it in
    // the tilted view.
    EXPECT_EQ(Free->Owner().Position(), Vec3(3, 0, 3)) << "from the map view it dives onto what was tapped";
}

TEST_F(LevelTemplateTest, EachCameraStateSettlesWhereItShould) {
    auto alongX = std::make_shared<FollowCameraProAxis>();
    alongX->Axes.x = true;
    // The target stands at 8, 0, 6 with heading 270. SimpleFollow takes the place but not the
    // heading. FollowCameraPro halts 1 unit short: the target is 10 away, and 7.2, 0, 5.4 is 9
    // along the same line. With only x switched on, z stays 0. SmoothCameraRotate ends 10 further
    // along x and 5 higher.
    const std::vector<std::tuple<std::shared_ptr<BaseCameraState>, Vec3, float>> cases{
        {std::make_shared<SimpleFollow>(), {8, 0, 6}, 0},
        {std::make_shared<FollowCameraRotation>(), {8, 0, 6}, 270},
        {std::make_shared<FollowCameraPro>(), {7.2f, 0, 5.4f}, 270},
        {alongX, {8, 0, 0}, 0},
        {std::make_shared<RotatorCamera>(), {}, 10},
        {std::make_shared<SmoothCameraRotate>(), {18, 5, 6}, 270},
    };
    Smooth->Target->SetRotation(Euler(0, 270, 0));
    for (const auto& [state, position, heading] : cases) {
        // Each state gets a rig of its own, so it does not start from where the one before it
        // settled.
        Object& rig = Scene::Root().AddChild("Rig");
        Object& pivot = rig.AddChild("Pivot");
        for (int frame = 0; frame < 600; ++frame) state->UpdateCamera({Smooth->Target, rig, pivot}, FrameTime);
        EXPECT_LT(glm::distance(rig.Position(), position), 0.01f) << typeid(*state).name();
        EXPECT_NEAR(ToEuler(rig.Rotation()).y, heading, 0.2f) << typeid(*state).name();
    }
}

TEST_F(LevelTemplateTest, WithoutARecordThePanelsEditOnlyTheRigsAndWriteNoFile) {
    // Saving is allowed on purpose, so that the lack of a held record is the only thing that
    // prevents a file.
    SaveLoadController::Instance->CanSave = true;
    Panels->OnCameraSettingsButtonClicked();
    Panels->Cameras->CameraPos[1]->UpdateGivenValue(3.5f);
    EXPECT_EQ(Follow->PositionOffset, Vec3(0, 3.5f, -2));
    // The shown value is padded to two digits before the point and two after it.
    EXPECT_EQ(Panels->Cameras->CameraPos[1]->ValueText->Get(), "03.50");

    Prefs::SetInt("Progress", 1);
    Levels->NextLevel();
    Panels->OnResetGameButtonClicked();
    Step();
    // Without a record the reset clears Prefs and builds the scene again.
    EXPECT_EQ(ScenesBuilt, 2);
    EXPECT_FALSE(Prefs::Has("Progress"));
    EXPECT_FALSE(std::filesystem::exists(DataManager::PathOf("GameData")));
}

TEST_F(LevelTemplateTest, AHeldRecordIsSavedOnceAllowedAndResetToItsDefaults) {
    HoldRecord();
    Levels->NextLevel();
    // CanSave is still off, so the file has no progress and a default record is read back.
    EXPECT_EQ(Stored().LevelNumber, 0);

    SaveLoadController::Instance->CanSave = true;
    Panels->OnCameraSettingsButtonClicked();
    // The value is set on the slider itself, so it takes the whole way through the binder to the
    // rig and the record.
    Panels->Cameras->CameraRot[0]->Owner().GetInChildren<Slider>()->SetValue(30);
    Object& button = Spawn([](Object& object) {
        auto& toggle = object.Add<ToggleButtonAudio>();
        toggle.Face = Kit::Box(object, "Face", Fill(), Theme::White);
        toggle.Caption = Kit::Label(object, "Caption", Fill(), "");
    });
    button.Get<ToggleButtonAudio>()->Toggle();
    Levels->NextLevel();
    // From level 1 two steps lead to 3. The first one was not saved at the time but still counted
    // in memory.
    EXPECT_EQ(Stored().LevelNumber, 3);
    EXPECT_EQ(Stored().Settings.FreeCameraAngles.x, 30);
    EXPECT_FALSE(Stored().Settings.Sounds);

    Panels->OnResetGameButtonClicked();
    // Reset restores the angle of 60 that the rig was built with, and writes the default record
    // over the stored one.
    EXPECT_EQ(Follow->Angles.x, 60);
    EXPECT_EQ(Stored().LevelNumber, 0);
    EXPECT_TRUE(Stored().Settings.Sounds);
}

TEST_F(LevelTemplateTest, ClosingTheSettingsRestartsOnlyAfterALevelWasTyped) {
    HoldRecord();
    SaveLoadController::Instance->CanSave = true;
    Panels->OnSettingsButtonClicked();
    // Nothing was typed before this first closing, so play just goes on. The later count of 2
    // covers both closings and would be 3 if this one had restarted.
    Panels->OnSettingsButtonClosed();
    Step();
    EXPECT_EQ(State(), PLAYING);

    Panels->OnSettingsButtonClicked();
    // The second entry is no whole number and must be ignored, leaving the 7 typed before it in
    // force.
    for (const char* typed : {"7", "7x"}) Panels->SettingsPanel->GetInChildren<TextField>()->Set(typed, true);
    Panels->OnSettingsButtonClosed();
    Step();
    EXPECT_EQ(ScenesBuilt, 2);
    EXPECT_EQ(Stored().LevelNumber, 7);
}

TEST_F(LevelTemplateTest, AnotherSceneCanTakeItsPlace) {
    Scene::RegisterTemplate("Other", [](Object& root) { root.AddChild("Marker"); });
    StartDetached(LoadingScene::LoadSceneAsync("Other"));
    Step(2);
    // The reference is empty once the old scene's objects are destroyed, and the marker shows that
    // the other template was built in its place.
    EXPECT_FALSE(Levels);
    EXPECT_TRUE(Scene::Root().Find("Marker"));
}

}  // namespace
}  // namespace tolltown
