#pragma once

#include "engine/scene/object.h"

namespace tolltown {

/// The order of the screen canvases, from back to front.
namespace CanvasOrder {
enum : int { Hud = 10, Mode = 20, Popups = 30, Hints = 40, Splash = 50, Video = 60, System = 70 };
}

/// The places into which each feature builds its objects.
struct GameScene {
    static constexpr float ColumnWidth = 84;   ///< Of each side column, in units, from the window's edge.
    static constexpr float TopBarHeight = 84;  ///< In units, from the window's top edge.
    /// Of the upgrade buttons and the progress strips above them, in units, from the window's bottom edge.
    static constexpr float BottomBarHeight = 180;

    Object& Managers;     ///< Always active.
    Object& World;        ///< The cities, their landscapes and their camera.
    Object& Hud;          ///< The city's screen, "GamePlayCanvas". The tutorial and the other modes hide it.
    Object& TopBar;       ///< Star level, wallet, income, settings; the mission hangs below it.
    Object& LeftColumn;   ///< Round buttons and timers, stacked from the top.
    Object& RightColumn;  ///< The same.
    Object& BottomBar;    ///< A row, for the upgrade buttons.
    Object& Popups;       ///< A canvas over the HUD and the modes; later children lie on top.
    Object& Hints;        ///< A canvas that never catches the pointer: hands, toasts, flying coins.

    /// A manager on an object of its own.
    template <class T>
    T& AddManager(std::string name) {
        return Managers.AddChild(std::move(name)).Add<T>();
    }
};

/// Builds the one scene that holds the whole game.
void BuildGameScene(Object& root);

}  // namespace tolltown
