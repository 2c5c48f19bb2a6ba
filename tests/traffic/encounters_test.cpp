// Road events: their clock, their price and fix buttons, the arrow road's switch and the two fix-it games.
#include "economy/big_map/big_map_cam_controller.h"
#include "economy/saved_keys.h"
#include "economy/wallet/money_manager.h"
#include "engine/ui/controls.h"
#include "monetisation/calendar/reward_calender_manager.h"
#include "monetisation/pacing/rewarded_ads_interval_manager.h"
#include "monetisation/shop/sub_iap_manager.h"
#include "traffic/encounters/arrow_road.h"
#include "traffic/encounters/fix_it/car_mechanic.h"
#include "traffic/encounters/fix_it/road_fix.h"
#include "traffic/encounters/mini_games_manager.h"
#include "traffic/encounters/road_encounters_manager.h"
#include "traffic/test_track.h"

namespace tolltown {
namespace {

/// A played city without traffic of its own, in which nothing pops up to hold the event clock.
class Encounters : public TestTrack {
protected:
    // The popups are first allowed to open and then closed, since hiding them earlier would leave
    // them to appear during a test. The event times are set after that, and the reset comes last
    // so that the clock starts afresh with them.
    Encounters() {
        Prefs::SetFlag(SavedKeys::TutorialCompleted, true);
        RewardedAdsIntervalManager::Instance->SetEnabled(false);
        // With the tutorial over, the calendar and the shop open by themselves.
        Run(ShopOpens);
        RewardCalenderManager::Instance->RewardCalenderCanvas->Hide();
        RewardCalenderManager::Instance->DailyRewardOverlay->Hide();
        SubIAPManager::Instance->CloseAndMovePopUp();
        Run(1);
        Events().Active = true;
        // Long enough that tests which start events themselves are not disturbed by the clock. A
        // test about the clock sets shorter times of its own.
        Events().CreateProblemIntervalTime = 120;
        Events().ProblemIntervalTime = 60;
        Events().ResetEncounters();
    }

    // Seconds the constructor waits before it closes the shop.
    static constexpr float ShopOpens = 5;

    static RoadEncountersManager& Events() { return *RoadEncountersManager::Instance; }

    /// An event held up by a parked car on a lane of its own.
    void StartEvent() {
        // Handing the node and car to SetNode starts the event at once, without waiting for the
        // clock or for a node in sight. Every call lays a new lane and parks a new car.
        const auto lane = Lane({{0, 0}, {0, 20}, {0, 40}});
        Events().SetNode(*lane[1], Park(lane[0]));
    }

    // The price of an event follows this saved income: 10 per second makes it 150, which is 15
    // seconds' worth.
    static void SetBestIncome(int perSecond) {
        Prefs::SetString("BigMapCityGainPerSecMaxString", std::to_string(perSecond));
    }
    static void SetWallet(int amount) {
        MoneyManager& wallet = *MoneyManager::Instance;
        // Emptying the wallet first makes the result exactly the amount asked for, whatever
        // earlier steps have earned or spent.
        wallet.RemoveMoney(wallet.GetMoneyAmount());
        wallet.AddMoney(amount);
    }
};

// One event is due for every 20 seconds of clock time, and time spent waiting for a node or inside
// an event does not count.
TEST_F(Encounters, EventsComeEveryIntervalOfClockTimeHoweverLongTheyLast) {
    // Short times, so that nothing of the real game pops up meanwhile and holds the clock.
    Events().CreateProblemIntervalTime = 20;
    Events().ProblemIntervalTime = 10;
    // Half a second short of the interval nothing is due; the next second carries the clock past
    // 20.
    Run(19.5f);
    EXPECT_FALSE(Events().WaitingForNode);
    Run(1);
    EXPECT_TRUE(Events().WaitingForNode);

    // The clock stands while the event is awaited and while it runs.
    Run(30);
    StartEvent();
    EXPECT_TRUE(Events().ProblemActive);
    // The event lasts 10 seconds, so it still runs at 9.5 and is over at 10.5. The last half
    // second already counts towards the next interval.
    Run(9.5f);
    EXPECT_TRUE(Events().ProblemActive);
    Run(1);
    EXPECT_FALSE(Events().ProblemActive);
    // With that half second the clock has reached about 39 here, and the 1.5 seconds below take it
    // past 40.
    Run(18.5f);
    EXPECT_FALSE(Events().WaitingForNode);
    Run(1.5f);
    EXPECT_TRUE(Events().WaitingForNode) << "at 40 seconds of clock time";
}

// Each variant goes through three events. Offered holds for the first two, NotOffered for the
// third, and Unaffordable for that same third event once the wallet has fallen below the price.
TEST_F(Encounters, FixButtonsFollowTheVariantThePriceOfferAndTheWallet) {
    struct Shown {
        // Whether the price button is visible, whether it can be pressed, and whether the video
        // button is visible. A hidden price button keeps its pressable state, which is why rows
        // without a price still say true for Payable.
        bool Price, Payable, Video;
        bool operator==(const Shown&) const = default;
    };
    const auto shown = [] {
        const RoadEncountersManager& events = Events();
        return Shown{events.Currency->IsActive(), events.Currency->Get<Button>()->Interactable, events.RV->IsActive()};
    };
    struct Case {
        int Variant;
        Shown Offered, NotOffered, Unaffordable;
    };
    // Variant 0 shows no button at all. Variants 2 and 4 replace the price by the video at the
    // third event, but 4 drops the video too when money is short. Variant 3 keeps the price in
    // view throughout, greyed out when it cannot be paid.
    const Case cases[] = {
        {0, {false, true, false}, {false, true, false}, {false, true, false}},
        {2, {true, true, false}, {false, true, true}, {false, true, true}},
        {3, {true, true, false}, {true, true, true}, {true, false, false}},
        {4, {true, true, false}, {false, true, true}, {false, true, false}},
    };
    SetBestIncome(10);
    for (const Case& test : cases) {
        Events().Variant = test.Variant;
        SetWallet(1000);
        for (int event = 0; event < 3; ++event) {
            StartEvent();
            EXPECT_EQ(Events().Price(), Decimal(150));
            EXPECT_EQ(shown(), event < 2 ? test.Offered : test.NotOffered) << test.Variant << " event " << event;
            // The third event is left running because the check of the wallet below needs a live
            // one. It is finished after that, before the next variant begins.
            if (event < 2) Events().FinishProblem();
        }
        // One short of the price of 150. No step runs before the check, so the buttons must change
        // together with the wallet.
        SetWallet(149);  // The buttons follow the wallet while the event runs.
        EXPECT_EQ(shown(), test.Unaffordable) << test.Variant;
        Events().FinishProblem();
    }
}

TEST_F(Encounters, NoEventStartsOutOfSightAndPayingEndsOneOnceAndReleasesItsQueue) {
    SetBestIncome(10);
    SetWallet(1000);
    Events().Variant = 2;
    const auto lane = Lane({{0, 0}, {0, 30}, {0, 300}});
    // The node may have an accident and belongs to the selected city, so what keeps it from being
    // chosen is its distance from the camera.
    lane[1]->CanBeAccident = true;
    lane[1]->ConnectedCityData = BigMapCamController::Instance->LastSelectedCity;
    CarController& first = Start(lane[0]);
    Events().SetTimersForInstantProblem();
    Run(5);
    EXPECT_FALSE(Events().ProblemActive) << "the test track is far from the camera";
    EXPECT_TRUE(Events().WaitingForNode);

    // Passing the node in directly skips the search that has just found nothing in sight.
    Events().SetNode(*lane[1], first);
    CarController& second = Start(lane[0]);
    // Time for the second car to close up behind the first. It stays well under the 60 seconds
    // after which the event would end by itself.
    Run(8);
    ASSERT_TRUE(Events().ProblemActive);
    EXPECT_TRUE(first.WaitingForProblem && second.WaitingForProblem);
    const float stoodAt = PlaceOf(first).y;

    // Bought twice on purpose: 1000 less one price of 150 leaves 850, where a second payment would
    // leave 700.
    Events().Buy();
    Events().Buy();
    EXPECT_EQ(MoneyManager::Instance->GetMoneyAmount(), Decimal(850));
    // Both cars are let go within the purchase itself, before any step runs.
    EXPECT_FALSE(first.WaitingForProblem || second.WaitingForProblem);
    Run(10);
    EXPECT_GT(PlaceOf(first).y, stoodAt + 50);
    EXPECT_GT(PlaceOf(second).y, stoodAt + 40);
}

// Both calls must cope with there being no node or car to release, and must leave the panel and
// the collider hidden.
TEST_F(Encounters, EndingWithoutAnyEventDoesNothing) {
    Events().FinishProblem();
    Events().ResetEncounters();
    EXPECT_FALSE(Events().ProblemActive || Events().ProblemPanel->IsActive() || Events().ProblemCollider->IsActive());
}

// The arrow road's switch

TEST_F(Encounters, TheSwitchCyclesThroughTheWaysThatExist) {
    struct Case {
        // Indexed by the ArrowBox values, so the order of the entries has to match LEFT, UP,
        // RIGHT.
        std::array<bool, 3> Exists;  // Left, up, right.
        int Blocked;
        std::vector<int> AfterTaps;
    };
    // In the first case a tap on RIGHT wraps round, skips the missing LEFT and lands on UP. In the
    // last one UP is the only way, so each tap comes back to it.
    const Case cases[] = {
        {{false, true, true}, ArrowBox::UP, {ArrowBox::RIGHT, ArrowBox::UP, ArrowBox::RIGHT}},
        {{true, true, true}, ArrowBox::RIGHT, {ArrowBox::LEFT, ArrowBox::UP, ArrowBox::RIGHT}},
        {{false, true, false}, ArrowBox::UP, {ArrowBox::UP, ArrowBox::UP}},
    };
    for (const Case& test : cases) {
        const auto fork = Lane({{0, 0}, {0, 10}});
        const auto ways = std::array{Lane({{-9, 20}})[0], fork[1], Lane({{9, 20}})[0]};
        ArrowBox* box = nullptr;
        fork[0]->Owner().Spawn("ArrowRoad", [&](Object& road) {
            Object& board = road.AddChild("ArrowBox");
            box = &board.Add<ArrowBox>();
            for (int arrow = ArrowBox::LEFT; arrow <= ArrowBox::RIGHT; ++arrow) {
                Object& object = board.AddChild("Arrow");
                object.AddChild("Lit");
                // An inactive arrow is what marks a way as missing. All three nodes are filled in
                // below for every case, so the switch cannot tell it from them.
                object.SetActive(test.Exists[arrow]);
                box->ArrowObjects[arrow] = object;
            }
        });
        // The nodes and the blocked way must be set before Activate, which points the fork at the
        // blocked one.
        box->LeftNode = ways[0];
        box->UpNode = ways[1];
        box->RightNode = ways[2];
        box->ProblemNode = test.Blocked;
        box->Activate();
        EXPECT_EQ(fork[0]->SelectedNode, ways[test.Blocked]) << "it starts pointing into the block";
        // The routing has to follow the selection too, not merely store it.
        EXPECT_EQ(fork[0]->GetNextRouteNode(false, false), ways[test.Blocked]);
        for (int expected : test.AfterTaps) {
            box->ClickOnArrowBox();
            EXPECT_EQ(box->LastSelectedArrow, expected);
            EXPECT_EQ(fork[0]->SelectedNode, ways[expected]);
            // Child 0 is the Lit object added above, shown while its arrow is selected.
            EXPECT_TRUE(box->ArrowObjects[expected]->Child(0).IsActive());
        }
        // Switching the box off clears the selection, so the fork is no longer tied to the last
        // arrow.
        box->Disable();
        EXPECT_FALSE(fork[0]->SelectedNode);
    }
    EXPECT_EQ(Prefs::GetInt(ArrowRoadTutorialManager::SavedKey), 1) << "the first tap completes the tutorial";
}

// The fix-it games

class FixItGames : public Encounters {
protected:
    /// Starts events and games until the game of that controller is shown.
    template <class Controller>
    Controller& Play() {
        // Which game comes up is not under the test's control, so any other game is ended and a
        // new event started, up to 20 times. If the wanted one never appears, the exception ends
        // the test instead of letting it go on with the wrong game.
        for (int tries = 0; tries < 20; ++tries) {
            StartEvent();
            MiniGamesManager::Instance->StartMiniGame();
            Run(0.1f);
            if (Controller::Instance->Owner().IsActiveInScene()) return *Controller::Instance;
            for (Object* game : MiniGamesManager::Instance->Games) {
                if (game->IsActiveInScene()) LeaveGame(*game);
            }
        }
        throw std::runtime_error("that game never came up");
    }

    static void LeaveGame(Object& game) {
        // A game carries one controller or the other, and Get yields null for the one it lacks, so
        // both can be tried on any game.
        if (auto* mechanic = game.Get<MiniGameCarMechanicController>()) mechanic->MiniGameOver();
        if (auto* road = game.Get<MiniGameRoadFixController>()) road->MiniGameOver();
    }

    // The city counts as back only when no game is played, its camera and canvas are on again, and
    // the event that led to the game has ended.
    static bool IsCityBack() {
        return !MiniGamesManager::Instance->IsPlaying() && MiniGamesManager::Instance->GameSceneCamera->IsActive() &&
               MiniGamesManager::Instance->GameCanvas->IsActive() && !Events().ProblemActive;
    }

    template <class Piece>
    static std::vector<Piece*> Pieces(const Component& game) {
        // The plain pointers own nothing and are good only while the game's objects exist.
        std::vector<Piece*> pieces;
        for (const Ref<Piece>& piece : game.Owner().GetAllInChildren<Piece>()) pieces.push_back(piece);
        return pieces;
    }
};

TEST_F(FixItGames, AScrewTurnsOnceHoweverOftenItIsPressedAndTheSpareWheelWins) {
    auto& game = Play<MiniGameCarMechanicController>();
    std::vector<MinGameCarMechanicScrew*> broken, spare;
    // Screws of the broken wheel are marked as connected to it; the others belong to the spare.
    for (MinGameCarMechanicScrew* screw : Pieces<MinGameCarMechanicScrew>(game))
        (screw->ConnectedToWheel ? broken : spare).push_back(screw);
    ASSERT_EQ(broken.size(), 4u);
    ASSERT_EQ(spare.size(), 4u);

    // Kept before the press, because a screw that comes off changes its parent. It should end up
    // exactly one level higher.
    const Object* seat = broken[0]->Owner().Parent();
    broken[0]->OnPress();
    Run(0.3f);
    broken[0]->OnPress();  // Still turning.
    Run(1);
    EXPECT_TRUE(broken[0]->Completed);
    EXPECT_EQ(broken[0]->Owner().Parent(), seat->Parent()) << "it came off once, and fell from the hub";

    // This presses the first screw again although it is already out, which must not disturb the
    // count that releases the wheel.
    for (MinGameCarMechanicScrew* screw : broken) screw->OnPress();
    Run(3);
    const auto* wheel = broken[0]->Wheel.Get();
    EXPECT_TRUE(wheel->Completed);
    EXPECT_EQ(wheel->Owner().Position(), wheel->MoveTarget->Position());
    // Taking off the broken wheel also brings the spare to its own target, without a further
    // press.
    EXPECT_EQ(wheel->OtherWheel->Owner().Position(), wheel->OtherWheel->MoveTarget->Position());

    for (MinGameCarMechanicScrew* screw : spare) screw->OnPress();
    // The game is not over at once: it still runs half a second after the last screw is pressed
    // and has ended a second later.
    Run(0.5f);
    EXPECT_FALSE(IsCityBack());
    Run(1);
    EXPECT_TRUE(IsCityBack());
}

TEST_F(FixItGames, TheRollerLaysTheAsphaltAndWinsOnceAtTheTwelfthTrigger) {
    auto& game = Play<MiniGameRoadFixController>();
    MiniGamesRoadFixTruck& truck = *Pieces<MiniGamesRoadFixTruck>(game).front();
    MiniGamesRoadFixMixer& mixer = *Pieces<MiniGamesRoadFixMixer>(game).front();
    const Vec3 start = truck.Owner().Position();
    truck.OnPress();  // Before the asphalt is there it cannot be grabbed.
    truck.OnPressDrag();
    EXPECT_EQ(truck.Owner().Position(), start);

    // The mixer needs two presses with time between them. Only when it is completed does the game
    // move on to the truck.
    mixer.OnPress();
    Run(1);
    mixer.OnPress();
    Run(1.5f);
    EXPECT_TRUE(mixer.Completed);
    EXPECT_EQ(game.RoadFixState, MiniGameRoadFixController::RoadFixStates::Truck);

    // The trigger entries are made by calling the truck directly, so any collider of the game will
    // do and nothing has to be driven.
    Collider& step = *game.Owner().GetInChildren<BoxCollider>();
    for (int i = 0; i < 10; ++i) truck.OnTriggerEnter(step);
    Run(0.1f);
    const Color laid = truck.AsphaltMeshRenderer->Look.Paint;
    // The colour is blended towards its target, so it is compared with a small tolerance instead
    // of exactly.
    for (auto [got, wanted] :
         {std::pair{laid.R, truck.targetColor.R}, {laid.G, truck.targetColor.G}, {laid.B, truck.targetColor.B}})
        EXPECT_NEAR(got, wanted, 1e-5f) << "laid at the tenth";
    // The eleventh entry, which must not win yet.
    truck.OnTriggerEnter(step);
    EXPECT_FALSE(IsCityBack());
    truck.OnTriggerEnter(step);  // The twelfth, and a thirteenth in the same step.
    // The win may be handled only once. A leftover from this extra entry would otherwise end the
    // next game as soon as it starts.
    truck.OnTriggerEnter(step);
    EXPECT_TRUE(IsCityBack());

    // Winning has ended the event, so another one is needed before a game can start.
    StartEvent();
    MiniGamesManager::Instance->StartMiniGame();
    Run(0.1f);
    EXPECT_TRUE(MiniGamesManager::Instance->IsPlaying()) << "a new game is not ended by the last one's extra entry";
}

}  // namespace
}  // namespace tolltown
