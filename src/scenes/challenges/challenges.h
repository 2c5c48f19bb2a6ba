// The scenes of the two challenge modes. Only icons, offers and empty menus are built with the game; a mode's cells,
// panels and models are made when the player first gets to them.
#pragma once

#include "art/kit.h"
#include "art/models/puzzles/town.h"
#include "challenges/hub/challenge_assets.h"
#include "challenges/hub/challenge_level_cell.h"
#include "engine/render/particles.h"
#include "scenes/game_scene.h"

namespace tolltown {

class TE_CarController;
class PJ_LevelCreator;
struct LevelData;
enum class TE_CarTypes;
enum class TE_Directions;

void BuildTrafficEscape(GameScene& scene);
void BuildParkingJam(GameScene& scene);

// The hub

/// What tells one mode's hub from the other's.
struct HubStyle {
    std::string Prefix;  ///< Of its objects' names.
    std::string Icon;
    std::string Title;
    std::string Pitch;
    std::string EpicInfo;
    Color Tint;
    MeshRef (*Diorama)();
    ChallengeLevelCell& (*AddCell)(Object&);
};

struct HubView {
    Kit::Pressable Icon;
    Kit::Pressable OfferButton;
    Object& Menu;
};

/// Builds the icon, the offer and the menu, and fills the fields that both modes have.
HubView BuildHub(GameScene& scene, ChallengeEntry& entry, ChallengeLevelMenu& menu, const HubStyle& style);

template <std::derived_from<RewardedVideoButton> T>
T& AddChallengeVideo(Object& button, std::string placement) {
    T& rewarded = AddRewarded<T>(button, std::move(placement));
    rewarded.IsChallengeRewarded = true;
    return rewarded;
}

// The screens of a level

struct LevelBarView {
    Text& Level;
    Text& Mode;
    Text& Moves;
    Kit::Pressable Settings;
};
LevelBarView LevelBar(Object& panel);

/// A level is no place for the city's news or windows: they wait until the level is left. The level's own windows,
/// below `mode`, come as ever.
void KeepTheCityWaiting(Object& mode, Object& canvas);

/// The dark glass behind the buttons at the foot of the screen.
void HelperTray(Object& panel, float width);

/// A joker's or a booster's button. `side` is -1 for the left one and 1 for the right.
struct HelperView : Kit::Widget {
    Kit::ButtonView Use;
    Kit::BadgeView Count;
    Kit::ButtonView Refill;
};
HelperView HelperButton(Object& panel, std::string name, float side, const Kit::ButtonStyle& style);

struct CompleteView : Kit::Widget {
    Kit::Pressable Collect;
    Kit::Pressable Double;
};
CompleteView CompletePanel(Object& canvas, RewardRows& rows, std::string helperIcon);

struct FailView : Kit::Widget {
    Object& OutOfMovesTitle;
    Kit::Pressable AddMoves;
    Kit::Pressable Retry;
    Kit::Pressable NoThanks;
};
FailView FailPanel(Object& canvas, int addedMoves);
Object& FailTitle(Object& panel, std::string name, std::string icon, std::string text);

// The boards

/// Puts the mode's root far from the city, and gives it a camera that hides the city.
Camera& AddBoardCamera(Object& mode);
Object& AddFlatMesh(Object& parent, std::string name, MeshRef shape);
void AddLot(Object& parent, const Models::TownLot& lot);
ParticleSystem& AddCrashSparks(Object& parent, Vec3 at);

void BuildEscapeCar(TE_CarController& car, TE_CarTypes type, TE_Directions direction);
void BuildEscapeGround(Object& ground, const LevelData& level);
void BuildHammer(Object& hammer);

/// The looks of everything that a parking-jam level is built of.
void FillParkingTemplates(PJ_LevelCreator& creator);

}  // namespace tolltown
