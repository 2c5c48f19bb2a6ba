/*
 * Checks in what order a scene calls its objects, and what stops when they are hidden, destroyed
 * or reloaded. Many tests let callbacks add words to one shared list, step the frames by hand and
 * compare the whole list, so that a missing, surplus or misplaced callback fails alike. TakeHeard
 * empties the list as it reads, so each comparison covers what happened since the one before.
 * Geometry and number parsing are compared by value instead.
 */
#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives the single test, which is why SceneTest clears it.
std::vector<std::string> heard;

std::vector<std::string> TakeHeard() {
    // Leaves an empty list behind; calling it without using the result discards what the
    // preparation of a test has caused.
    return std::exchange(heard, {});
}

/// Notes each callback as "name.callback".
struct Witness : Component {
    // Runs after the callback has been noted, so whatever it sets off appears later in the list.
    // Left empty, it does nothing.
    Action WhenEnabled;
    Action WhenUpdated;

    void Note(const char* callback) { heard.push_back(Owner().Name + "." + callback); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        if (WhenEnabled) WhenEnabled();
    }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (WhenUpdated) WhenUpdated();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool) override { Note("pause"); }
    void OnAppQuit() override { Note("quit"); }
};

/// Hears only its own witnesses: those of the test before speak up as it quits.
class SceneTest : public EngineTest {
protected:
    SceneTest() { heard.clear(); }
};

// Creation runs through the whole tree before anything is enabled. The part hidden while the tree
// is built hears nothing, not even its creation.
TEST_F(SceneTest, ATreeComesAliveInOrderAndAHiddenPartWaits) {
    Object& top = Spawn([](Object& object) {
        object.AddChild("a").Add<Witness>();
        // The witness is added while its object still shows, so its silence proves that callbacks
        // wait until the building function has returned.
        object.AddChild("hidden").Add<Witness>().Owner().Hide();
        object.AddChild("b").Add<Witness>();
    });
    EXPECT_THAT(TakeHeard(), ElementsAre("a.create", "b.create", "a.enable", "b.enable"));

    // Hidden before its first frame, so b is disabled without having started.
    top.Find("b")->Hide();
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("b.disable", "a.start", "a.update"));

    // Hiding the parent disables only a, since b is already hidden by itself. The flag of a stays
    // set, so it wakes with its parent.
    top.Hide();
    EXPECT_TRUE(top.Find("a")->IsActive() && !top.Find("a")->IsActiveInScene());
    top.Show();
    top.Find("b")->Show();
    Step();
    // Start comes once in a lifetime: b starts now, before any update of the frame, and a is not
    // started again.
    EXPECT_THAT(TakeHeard(), ElementsAre("a.disable", "a.enable", "b.enable", "b.start", "a.update", "b.update"));

    top.Find("b")->Hide();
    TakeHeard();
    Running->SetInBackground(true);
    // Launching anew ends the running program. The hidden b misses pause, quit and disable but is
    // still destroyed, while the part that was never created is not.
    Launch();
    EXPECT_THAT(TakeHeard(), ElementsAre("a.pause", "a.quit", "a.disable", "a.destroy", "b.destroy"));
}

TEST_F(SceneTest, AnObjectMayHideItselfWhileItIsEnabled) {
    Spawn([](Object& object) {
        // Hides the object in the middle of waking its tree. The child must then stay without
        // enable, and neither of them starts or updates in the next frame.
        object.Add<Witness>().WhenEnabled = [&object] { object.Hide(); };
        object.AddChild("child").Add<Witness>();
    });
    Step();
    EXPECT_THAT(TakeHeard(), ElementsAre("Test.create", "child.create", "Test.enable", "Test.disable"));
}

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    struct Phases : Component {
        void PhysicsUpdate() override { heard.emplace_back("physics"); }
        void Update() override { heard.emplace_back("update"); }
        void LateUpdate() override { heard.emplace_back("late"); }
        void OnDestroy() override { heard.emplace_back("destroy"); }
    };
    Object& object = Spawn([](Object&) {});
    // Due at once, yet it waits for its place after Update and ahead of the tweens.
    object.Add<Phases>().After(0, [] { heard.emplace_back("call"); });
    Tweens::Delay(object, 0, [] { heard.emplace_back("tween"); });
    // Asked for before the frame, yet the object goes through all its phases and dies last.
    object.Destroy();
    // Long enough for two physics steps, which both run ahead of the single update.
    Running->Step(0.045f);
    EXPECT_THAT(TakeHeard(), ElementsAre("physics", "physics", "update", "call", "tween", "late", "destroy"));
}

TEST_F(SceneTest, AnObjectDestroyedAtOnceLeavesItsParentNowAndDiesAtTheFrameEnd) {
    struct Dying : Component {
        void OnDisable() override { heard.emplace_back("disable"); }
        void OnDestroy() override { heard.emplace_back("destroy"); }
    };
    Object& parent = Spawn([](Object& made) {
        made.AddChild("a").Add<Dying>();
        made.AddChild("b");
    });
    // A Ref notices the death of its object, which a plain reference could not, so it can be asked
    // again after the Step.
    const Ref<Object> a = parent.Child(0);
    TakeHeard();
    a->DestroyAtOnce();
    EXPECT_EQ(parent.ChildCount(), 1);
    // The siblings close up immediately: b moves from place 1 to 0.
    EXPECT_EQ(parent.Child(0).Name, "b");
    EXPECT_THAT(TakeHeard(), ElementsAre("disable"));
    EXPECT_TRUE(a);
    Step();
    EXPECT_FALSE(a);
    EXPECT_THAT(TakeHeard(), ElementsAre("destroy"));
}

TEST_F(SceneTest, AReloadStopsTheOldSceneAtOnceAndSparesWhatIsPersistent) {
    Ref<Object> survivor;
    // The scene keeps this function and runs it again on reloading, which is why the new objects
    // are heard below.
    Launch([&](Object& root) {
        // The reload is asked for in the middle of the frame's updates, so second must not get its
        // own update any more.
        root.AddChild("first").Add<Witness>().WhenUpdated = Scene::Reload;
        root.AddChild("second").Add<Witness>();
        // Only the first run adds it. The survivor is carried over, and a second run would
        // otherwise make another.
        if (!survivor) (survivor = root.AddChild("survivor"))->MakePersistent();
    });
    const Ref<Object> old = Scene::Root().Find("second");
    TakeHeard();
    Step();
    // Old and new scene change places within one Step. The new witnesses are enabled but start
    // only in the next frame.
    EXPECT_THAT(TakeHeard(), ElementsAre("first.start", "second.start", "first.update", "first.disable",
                                         "second.disable", "first.destroy", "second.destroy", "first.create",
                                         "second.create", "first.enable", "second.enable"));
    // The new scene has a second of the same name, but a Ref follows the object and not the name.
    EXPECT_FALSE(old);
    EXPECT_TRUE(survivor && survivor->IsActiveInScene());
}

TEST_F(SceneTest, AnExceptionIsLoggedWithThePathAndTheGameGoesOn) {
    ExpectedErrors = 1;
    Spawn([](Object& object) {
        // Using an empty Ref throws. The sibling after it must still be updated in the same frame.
        object.AddChild("faulty").Add<Witness>().WhenUpdated = [] { Ref<Object>()->Show(); };
        object.AddChild("sound").Add<Witness>();
    });
    Step();
    EXPECT_EQ(TakeHeard().back(), "sound.update");
    EXPECT_THAT(LogText(), testing::HasSubstr("[Test/faulty]"));
}

TEST_F(SceneTest, SubscriptionsEndWithTheirOwnersEvenWhileTheEventFires) {
    Event<int> event;
    Object& hidden = Spawn([](Object& object) { object.Hide(); });
    Object& doomed = Spawn([](Object&) {});
    Object& dropped = Spawn([](Object&) {});
    const auto noting = [](const char* name) { return [name](int) { heard.emplace_back(name); }; };
    // Changes the list of subscribers while it is being walked: one that is still to come is taken
    // out, and one is added that must wait for the next firing.
    event.Subscribe(hidden, [&](int) {
        heard.emplace_back("hidden");
        event.Unsubscribe(dropped);
        event.Subscribe(doomed, noting("late"));
    });
    event.Subscribe(dropped, noting("dropped"));
    event.Subscribe(doomed, noting("doomed"));
    event.Fire(1);
    // The hidden owner still hears the event, as only destruction or Unsubscribe ends a
    // subscription.
    EXPECT_THAT(TakeHeard(), ElementsAre("hidden", "doomed"));

    const Ref<Object> gone = doomed;
    // Ends both subscriptions of doomed, the one made before firing and the one made during it.
    doomed.Destroy();
    Step();
    Spawn([](Object&) {});  // Likely at the same address.
    EXPECT_FALSE(gone);
    event.Unsubscribe(hidden);
    event.Fire(2);
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

// Gives its value to the routine that awaits it, half a second later.
Routine<int> Answer() {
    co_await Seconds(0.5f);
    co_return 42;
}

// Takes the name by value, because the routine lives on after the caller's string is gone. It runs
// at once up to its first wait, so "asks" is heard before any frame.
Routine<> Ask(std::string name) {
    heard.push_back(name + " asks");
    co_await Until([] { return Time::Frame() > 0; });
    const int answer = co_await Answer();
    heard.push_back(fmt::format("{} hears {}", name, answer));
}

TEST_F(SceneTest, RoutinesEndOnHidingButDelayedCallsOnlyOnDestruction) {
    Component& stays = Spawn([](Object&) {}).Add<Component>();
    Component& blinks = Spawn([](Object&) {}).Add<Component>();
    Component& dies = Spawn([](Object&) {}).Add<Component>();
    stays.StartRoutine(Ask("stays"));
    blinks.StartRoutine(Ask("blinks"));
    EXPECT_THAT(TakeHeard(), ElementsAre("stays asks", "blinks asks"));

    blinks.After(0.75f, [] { heard.emplace_back("call"); });
    // Two ways to lose a call: this one is cancelled by its name, the one on dies goes with its
    // owner.
    blinks.After(
        0.1f, [] { heard.emplace_back("cancelled"); }, "named");
    blinks.CancelCalls("named");
    dies.After(0.1f, [] { heard.emplace_back("dead"); });
    blinks.Owner().Hide();
    blinks.Owner().Show();
    // Hiding ends the routine for good, and showing in between does not revive it. The call at
    // 0.75 s still comes, though blinks is hidden by then.
    blinks.Owner().Hide();
    dies.Owner().Destroy();
    Run(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("stays hears 42", "call"));
}

TEST_F(SceneTest, RepeatingCallsKeepTheirBeatAndOnlyUnscaledOnesIgnoreTheScale) {
    Component& clock = Spawn([](Object&) {}).Add<Component>();
    int beats = 0;
    bool unscaled = false;
    clock.Every(0.25f, 0.07f, [&] { ++beats; });
    Run(7.25f);
    // The first beat comes at 0.25 and the others every 0.07: 1 + 7 / 0.07 = 101. Timing each beat
    // from the frame that ran the last one would lose some, since the delay would add up.
    EXPECT_EQ(beats, 101);

    Time::SetScale(0);
    clock.AfterUnscaled(0.5f, [&] { unscaled = true; });
    Run(0.5f);
    EXPECT_EQ(beats, 101);
    EXPECT_TRUE(unscaled);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndReparentingKeepsThePlace) {
    const auto near = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 1e-3f; };
    EXPECT_TRUE(near(Euler(0, 90, 0) * AxisZ, AxisX));
    // Traced: x turns to y about z, y to z about x, and z back to x about y. Another order ends
    // elsewhere.
    EXPECT_TRUE(near(Euler(90, 90, 90) * AxisX, AxisX));  // About z, then x, then y.
    // Angles come back between 0 and 360, so 300 does not turn into -60.
    EXPECT_TRUE(near(ToEuler(Euler(20, 300, 40)), {20, 300, 40}));
    // The target is 90 degrees away, so the limit of 15 decides.
    EXPECT_NEAR(AngleBetween(RotateTowards(NoRotation, LookRotation(-AxisX), 15), NoRotation), 15, 0.01f);

    Object& parent = Spawn([](Object& object) {
        object.SetPosition({1, 2, 3}).SetRotation(Euler(0, 90, 0)).SetLocalScale(2);
    });
    Object& child = parent.AddChild("child", AxisZ);
    // Local z is doubled to (0, 0, 2), turned to (2, 0, 0) and moved by (1, 2, 3).
    EXPECT_TRUE(near(child.Position(), {3, 2, 3}));
    parent.SetPosition({});
    // The new parent has no turn or scale to lend, so the child must take over place, direction
    // and size as its own.
    child.SetParent(Scene::Root());
    EXPECT_TRUE(near(child.Position(), {2, 0, 0}) && near(child.Forward(), AxisX) && near(child.Scale(), Vec3(2)));
}

TEST_F(SceneTest, AGestureWithinOneFrameIsSeenAtItsStartAndItsEnd) {
    using Kind = Input::Report::Kind;
    // All three reports arrive before the first frame, yet they are spread over three: the press
    // keeps its own position, the move follows while held, and the release comes last. Handled in
    // one go, the press would be seen at 9 or missed.
    Input::Post({Kind::PointerDown, {1, 1}});
    Input::Post({Kind::PointerMove, {9, 9}});
    Input::Post({Kind::PointerUp});
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        heard.push_back(fmt::format("{:d}{:d}{:d} {}", Input::PointerDown(), Input::PointerHeld(), Input::PointerUp(),
                                    Input::PointerPosition().x));
    }
    EXPECT_THAT(TakeHeard(), ElementsAre("110 1", "010 9", "001 9"));
}

TEST(NumberText, RoundsHalfAwayFromZeroAndReadsOnlyWholeFiniteNumbers) {
    // As a float 2.675 is slightly below its decimal form, at about 2.67499995, so rounding the
    // binary value would give 2.67. A result of zero loses its minus sign.
    for (auto [value, decimals, text] :
         {std::tuple{2.5f, 0, "3"}, {-2.5f, 0, "-3"}, {2.675f, 2, "2.68"}, {-0.04f, 1, "0.0"}}) {
        EXPECT_EQ(FormatFixed(value, decimals), text);
    }
    EXPECT_EQ(ParseFloat(" +1.5 "), 1.5f);
    // "1e99" is a number but exceeds a float, and "nan" and "inf" are names that common parsers
    // accept.
    for (const char* bad : {"", "1.5x", "nan", "inf", "1e99", "+-1"}) EXPECT_FALSE(ParseFloat(bad)) << bad;
    // One more than the largest int.
    EXPECT_FALSE(ParseInt("2147483648"));
}

}  // namespace
}  // namespace tolltown
