/*
 * Runs tweens, sequences, curves and spline components through simulated frames and compares the
 * result with values worked out by hand. The fixture supplies a bare Thing at the origin; a test
 * starts something on it, passes time with Step or Run, and reads its transform or what the
 * callbacks recorded. The numbers rest on 60 steps to a second.
 */
#include "engine/tween/tween.h"

#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_mesh.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    Object& Thing = Spawn([](Object&) {});
};

TEST_F(TweenTest, EasesOutFromItsFirstFrameAndLandsExactlyEvenWhenHidden) {
    int completions = 0;
    Thing.Hide();
    Tweens::Move(Thing, {0.1f, 0, 0}, 1).Then([&] { ++completions; });
    Step();
    EXPECT_GT(Thing.Position().x, 0);
    Step(29);
    // Halfway in time, after 30 of 60 steps, a quadratic ease-out has covered 1 - 0.5 * 0.5 = 0.75
    // of the way.
    EXPECT_NEAR(Thing.Position().x, 0.075f, 1e-5f);
    Step(30);
    EXPECT_EQ(Thing.Position().x, 0.1f);
    Step(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, EndsWithItsTargetOrItsOwnersScope) {
    Object& doomed = Spawn([](Object&) {});
    Object& scope = Spawn([](Object&) {});
    std::string finished;
    Tweens::Move(doomed, AxisX, 1).Then([&] { finished += "doomed "; });
    Tweens::Move(Thing, AxisX, 1).OwnedBy(scope).Then([&] { finished += "owned "; });
    Tweens::Move(scope.AddChild("inside"), AxisX, 1).Then([&] { finished += "inside "; });
    Tweens::Scale(Thing, 2, 1).Then([&] { finished += "free"; });
    doomed.Destroy();
    // Ends the tween owned by the scope and the one on an object inside it; neither runs its Then.
    Tweens::KillInside(scope);
    Run(1.1f);
    EXPECT_EQ(finished, "free");
}

TEST_F(TweenTest, SequencesAndLoopsKeepTheirTimeline) {
    std::vector<float> seen;
    // One round lasts 1 second: the move until 0.5, with the scale going from 1 to 3 and back
    // beside it, a pause until 0.75, the second move, then the call. So the quarters read 3, 1, 1,
    // and the fourth Run records -1 before its own 1; the last -1 ends round two.
    Sequence(Thing)
        .Append(Tweens::LocalMoveAxis(Thing, 0, 2, 0.5f))
        .Join(Tweens::Scale(Thing, 3, 0.25f).Looped(2, Loop::Yoyo))
        .Pause(0.25f)
        .Append(Tweens::LocalMoveAxis(Thing, 0, 5, 0.25f).Eased(Ease::Linear))
        .Call([&] { seen.push_back(-1); })
        .Looped(2);
    for (int quarter = 0; quarter < 4; ++quarter) {
        Run(0.25f);
        seen.push_back(std::round(Thing.LocalScale().x));
    }
    Run(2);
    EXPECT_THAT(seen, ElementsAre(3, 1, 1, -1, 1, -1));
    EXPECT_EQ(Thing.Position().x, 5);
    EXPECT_FALSE(Tweens::IsTweening(Thing));
}

TEST_F(TweenTest, APathBySpeedReportsEveryWaypointAndObeysItsTimeScale) {
    std::vector<int> waypoints;
    // 4 units at speed 2 take 2 seconds; half a second at time scale 3 counts as 1.5, which gives
    // x = 3. Index 0 is the start.
    const Tween path = Tweens::Path(Thing, {{1, 0, 0}, {1.1f, 0, 0}, {4, 0, 0}}, {.Speed = 2})
                           .Eased(Ease::Linear)
                           .OnWaypoint([&](int index) { waypoints.push_back(index); });
    path.SetTimeScale(0);
    Run(1);
    path.SetTimeScale(3);
    Run(0.5f);
    EXPECT_NEAR(Thing.Position().x, 3, 1e-3f);
    path.Complete();
    EXPECT_THAT(waypoints, ElementsAre(0, 1, 2, 3));
}

TEST_F(TweenTest, WobblesEndWhereTheyBegan) {
    Tweens::PunchScale(Thing, Vec3(0.5f), 0.5f);
    Tweens::ShakePosition(Thing, Vec3(1), 0.5f);
    Step(5);
    EXPECT_TRUE(Thing.LocalScale().x > 1 && Thing.Position() != Vec3{});
    Run(0.5f);
    EXPECT_TRUE(Thing.LocalScale() == Vec3(1) && Thing.Position() == Vec3{});
}

TEST(Curves, EndOnTheirEndsAndProjectBackOntoThemselves) {
    const std::vector<Vec3> corner{{0, 0, 0}, {0, 0, 10}, {2, 0, 10}};
    for (SplineKind kind : {SplineKind::Linear, SplineKind::BSpline, SplineKind::CatmullRom}) {
        const Curve curve(kind, corner);
        EXPECT_LT(glm::distance(curve.Evaluate(0).Position, corner.front()), 1e-4f);
        EXPECT_LT(glm::distance(curve.Evaluate(1).Position, corner.back()), 1e-4f);
        // Percent counts by points and not by length: 0.5 is the corner although 10 of the 12
        // units lie before it. The B-spline passes by its middle point.
        EXPECT_EQ(glm::distance(curve.Evaluate(0.5).Position, corner[1]) < 1e-4f, kind != SplineKind::BSpline);
        // The points lie in the plane y = 0, so a shift along y leaves the nearest percent as it
        // was.
        EXPECT_NEAR(curve.Project(curve.Evaluate(0.33).Position + AxisY).Percent, 0.33, 0.005);
        EXPECT_NEAR(curve.PercentAt(curve.DistanceAt(0.8)), 0.8, 1e-4);
    }
}

TEST_F(TweenTest, AFollowerDrivesAtItsSpeedAndAMeshShowsItsClip) {
    auto& spline = Thing.Add<Spline>();
    spline.SetCurve({SplineKind::Linear, std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}, {2, 0, 10}}});
    auto& mesh = Thing.Add<SplineMesh>();
    mesh.SetChannels({SplineChannel::Ribbon(-1, 1, 0, Colors::White)});
    mesh.SetClip(0, 0.25);

    std::vector<std::string> events;
    auto& follower = Thing.AddChild("follower").Add<SplineFollower>();
    follower.Path = spline;
    follower.Speed = 6;
    follower.AddTrigger(0.5, [&] { events.emplace_back("corner"); });
    follower.EndReached.Subscribe(Thing, [&] { events.emplace_back("end"); });
    // The path is 12 long: 6 after one second, the corner at 10 / 6 = 1.67 seconds, the end at 2.
    Run(1);
    EXPECT_NEAR(follower.Owner().Position().z, 6, 1e-3f);
    Run(2);
    EXPECT_THAT(events, ElementsAre("corner", "end"));

    const Mesh& ribbon = *Thing.Get<MeshRenderer>()->Shape;
    EXPECT_NEAR(ribbon.Extent.Max.z, 5, 1e-3f);
    EXPECT_NEAR(ribbon.Vertices.front().Normal.y, 1, 1e-3f);
}

}  // namespace
}  // namespace tolltown
