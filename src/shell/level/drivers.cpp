/*
 * Maps pointer releases and debug keys to game states and level changes, with a double-tap check
 * and a coupon switch alongside.
 */
#include "shell/level/drivers.h"

#include "economy/buildings/shops.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "shell/level/level_manager.h"
#include "shell/switches/features.h"

namespace tolltown {
namespace {

constexpr GameStateFacade States;

}  // namespace

// Every call stores its time, even one that answers true: calls at 10.0, 10.2 and 10.4 give false,
// true, true. The first is false because the stored time starts at minus infinity.
bool InputManager::CheckDoubleTap() {
    constexpr double DoubleTapLimit = 0.3;  // Seconds.
    return Time::UnscaledNow() - std::exchange(_prevTouchTime, Time::UnscaledNow()) < DoubleTapLimit;
}

bool InputManager::IsPointerOverUIObject() {
    return Ui::IsPointerOverUi();
}

void InputManager::Update() {
    // The state check keeps releases during play or in the settings from starting the game again.
    if (Input::PointerUp() && States.CheckGameState(GameStates::MAIN_MENU)) States.ChangeGameState(GameStates::PLAYING);
}

void TestLogic::Update() {
    if (DebugKeyDown("R")) LevelManager::Instance->ResetTheScene();
    if (DebugKeyDown("N")) LevelManager::Instance->NextLevel();
    if (DebugKeyDown("F")) States.ChangeGameState(GameStates::LEVEL_FAIL);
    if (DebugKeyDown("W")) States.ChangeGameState(GameStates::LEVEL_COMPLETE);
}

void GameLogic::Start() {
    States.ChangeGameState(GameStates::MAIN_MENU);
}

void GameLogic::Update() {
    using enum GameStates;
    for (auto [key, state] : {std::pair{"A", MAIN_MENU}, {"B", PLAYING}, {"C", LEVEL_COMPLETE}, {"D", LEVEL_FAIL}}) {
        // The first key in the list wins, so a frame makes at most one change of state.
        if (DebugKeyDown(key)) return States.ChangeGameState(state);
    }
    if (!DebugKeyDown("Space")) return;
    // Logged before the change, or it would no longer show the state that Space was pressed in.
    Log::Info("{}", NameOf(States.GetCurrentGameState()));
    States.ChangeGameState(PLAYING);
}

void TestCanvas::FindAllShops() {
    for (const auto& shop : Owner().GetAllInChildren<Shops>()) SetActive(shop->CouponTicketOnGround, false);
}

}  // namespace tolltown
