#include "playtest/autoplay.h"

#include <map>

#include "economy/upgrades/car_merge_upgrade.h"
#include "economy/upgrades/car_spawn_upgrade.h"
#include "economy/upgrades/income_upgrade.h"
#include "economy/upgrades/intersection_upgrade.h"
#include "engine/scene/scene.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "traffic/drawing/drawable_road.h"

namespace tolltown {
namespace {

constexpr float ThinkingSeconds = 0.4f;

// How long the player leaves a button alone after pressing it, so that no screen can hold them for ever.
constexpr double RestAfterHint = 3;
constexpr double RestAfterClaim = 5;
constexpr double RestAfterOffer = 60;

/// Anything dearer than this share of the next road is not worth putting that road off for.
constexpr double ShareOfRoadPrice = 0.25;

bool Shows(const Object& parent, std::string_view name) {
    if (!parent.IsActiveInScene()) return false;
    return parent.Name == name ||
           std::ranges::any_of(parent.Children(), [&](const Object& child) { return Shows(child, name); });
}

bool IsNamedLike(const Button& button, std::initializer_list<std::string_view> words) {
    const std::string& name = button.Owner().Name;
    return std::ranges::any_of(words, [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

bool IsVideo(const Button& button) {
    return button.Owner().Find("Mark") && Shows(button.Owner(), "Mark");
}

bool IsClaim(const Button& button) {
    return IsNamedLike(button, {"Claim", "Collect", "Accept"});
}

bool IsWayOut(const Button& button) {
    return IsNamedLike(button, {"Close", "Back", "Exit", "Leave", "Later", "NoThanks", "Continue"});
}

bool IsPointedAt(const Button& button) {
    return Shows(button.Owner(), "Finger");
}

bool IsForSaleInWorld(const Button& button) {
    const auto* canvas = button.Owner().GetInParents<Canvas>();
    return canvas && canvas->Where == Canvas::Space::World && !IsVideo(button);
}

bool IsNewsOnTheMap(const Button& button) {
    return button.Owner().Name == "BigMapButton" && Shows(button.Owner(), "Badge");
}

/// A pixel of open land; none while a pop-up covers the city.
std::optional<Vec2> OpenLand() {
    for (Vec2 share : {Vec2{0.5f, 0.42f}, Vec2{0.3f, 0.6f}, Vec2{0.7f, 0.3f}}) {
        if (Vec2 pixel = share * Device::ScreenSize(); !Ui::HitTest(pixel)) return pixel;
    }
    return std::nullopt;
}

class SensiblePlayer {
public:
    explicit SensiblePlayer(Player& player) : _player(player) {}

    /// One look at the screen, and at most one deed.
    void Act() {
        if (Screen::FindShown("VideoSkip")) return;
        _buttons = Screen::ReachableButtons();
        std::optional<Vec2> land = OpenLand();
        if (land && DrawRoad()) return;
        if (!land || Screen::Find("GamePlayCanvas").empty()) return AnswerPopup();
        if (Screen::FindShown("MapView")) return LeaveMapView();
        if (Screen::FindShown("SlideScreenTutorial")) return Slide(*land);

        if (Press(IsPointedAt, RestAfterHint) || Press(IsClaim, RestAfterClaim) || BuyUpgrade() ||
            Press(IsForSaleInWorld, RestAfterClaim) || Press(IsNewsOnTheMap, RestAfterOffer)) {
            return;
        }
        _player.Tap(*land);
    }

private:
    /// Presses the topmost button of that kind that has had its rest.
    bool Press(const std::function<bool(const Button&)>& isWanted, double rest) {
        for (const Button* button : _buttons | std::views::reverse) {
            if (!isWanted(*button)) continue;
            auto [pressed, isFirst] = _pressedAt.try_emplace(button->Owner().Path(), Clock::Now());
            if (!isFirst && SecondsBetween(pressed->second, Clock::Now()) < rest) continue;
            pressed->second = Clock::Now();
            _player.Tap(Screen::Reach(button->Owner()).value());
            return true;
        }
        return false;
    }

    void AnswerPopup() {
        if (Press(IsVideo, RestAfterOffer) || Press(IsClaim, RestAfterClaim) || Press(IsWayOut, 0)) return;
        Press([](const Button&) { return true; }, RestAfterHint);
    }

    void LeaveMapView() {
        if (Press(IsForSaleInWorld, RestAfterClaim) || Press(IsPointedAt, RestAfterOffer)) return;
        std::vector<Object*> signs = Screen::Find("PlayHereSign");
        if (signs.empty()) return;
        // The newest city is the one with roads left to build.
        if (std::optional<Vec2> pixel = Screen::Reach(*signs.back())) _player.Tap(*pixel);
    }

    void Slide(Vec2 from) { _player.Drag(from, from - Vec2{Device::ScreenSize().x / 5, 0}, ThinkingSeconds); }

    bool DrawRoad() {
        if (IntersectionUpgrade::Instance->HasRoadDrawed || Screen::FindShown("MapView")) return false;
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
        if (Buy(road)) return true;

        bool roadForSale = road.PriceText->Owner().IsActive();
        Decimal dearest = roadForSale ? road.Price * Decimal(ShareOfRoadPrice) : Decimal::Max();
        std::array<const HudUpgrade*, 3> others{CarSpawnUpgrade::Instance, CarMergeUpgrade::Instance,
                                                IncomeUpgrade::Instance};
        std::ranges::stable_sort(others, {}, &HudUpgrade::Price);
        return std::ranges::any_of(others,
                                   [&](const HudUpgrade* other) { return other->Price <= dearest && Buy(*other); });
    }

    bool Buy(const HudUpgrade& upgrade) {
        return Press([&](const Button& button) { return &button == upgrade.BuyButton; }, 0);
    }

    Player& _player;
    std::vector<Button*> _buttons;  // Good until the next frame.
    std::map<std::string, DateTime> _pressedAt;
};

}  // namespace

void Dismiss(Player& player) {
    constexpr int MostTries = 20;
    for (int tries = 0; !OpenLand(); ++tries) {
        if (tries == MostTries) throw LineFailure("a pop-up does not go away");
        const std::vector<Button*> buttons = Screen::ReachableButtons();
        const auto wayOut = std::ranges::find_if(
            buttons, [](const Button* button) { return !IsVideo(*button) && (IsWayOut(*button) || IsClaim(*button)); });
        if (wayOut != buttons.end()) player.Tap(Screen::Reach((*wayOut)->Owner()).value());
        player.Wait(ThinkingSeconds);
    }
}

void Autoplay(Player& player, float seconds) {
    SensiblePlayer sensible(player);
    for (const DateTime start = Clock::Now(); SecondsBetween(start, Clock::Now()) < seconds;) {
        sensible.Act();
        player.Wait(ThinkingSeconds);
    }
}

}  // namespace tolltown
