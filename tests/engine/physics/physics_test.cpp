/*
 * Checks contacts, layers, rays, sweeps, presses and thrown bodies in small scenes built by hand.
 * Place adds a collider together with a Witness, which writes the callbacks it receives into the
 * shared list _heard. OneStep lets one physics step pass and takes the list, so its result covers
 * what was heard since the last one.
 */
#include "engine/physics/physics.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

namespace tolltown {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhysicsTest : public EngineTest {
protected:
    // A contact note names the listener, a sign and the other party: t+b means that t was told of
    // b entering. The list is held by reference and has to outlive the component.
    struct Witness : Component {
        explicit Witness(std::vector<std::string>& heard) : Heard(heard) {}

        void Note(const char* what, const Collider& other) {
            Heard.push_back(Owner().Name + what + other.Owner().Name);
        }
        void OnTriggerEnter(Collider& other) override { Note("+", other); }
        void OnTriggerStay(Collider& other) override { Note("=", other); }
        void OnTriggerExit(Collider& other) override { Note("-", other); }
        void OnCollisionEnter(Collider& other) override { Note("!", other); }
        void OnPress() override { Heard.emplace_back("press"); }
        void OnPressDrag() override { Heard.emplace_back("drag"); }
        void OnPressRelease() override { Heard.emplace_back("release"); }

        std::vector<std::string>& Heard;
    };

    template <class Shape = BoxCollider>
    Shape& Place(const char* name, Vec3 position, bool trigger = false) {
        Object& object = Scene::Root().AddChild(name, position);
        object.Add<Witness>(_heard);
        auto& shape = object.Add<Shape>();
        shape.IsTrigger = trigger;
        return shape;
    }

    std::vector<std::string> OneStep() {
        // Slightly more than one step, so that rounding cannot leave the time just short of it.
        Running->Step(Time::PhysicsStep * 1.001f);
        return std::exchange(_heard, {});
    }

    std::vector<std::string> _heard;
};

TEST_F(PhysicsTest, TriggersTellBothPartiesInOrderAndSwitchingOffIsSilent) {
    Collider& a = Place("a", {50, 0, 0});
    Collider& t = Place("t", {}, true);
    Place("b", {0, 0, 0.9f});
    EXPECT_THAT(OneStep(), ElementsAre("t+b", "b+t"));
    a.Owner().SetPosition({0.5f, 0, 0.5f});
    EXPECT_THAT(OneStep(), ElementsAre("a+t", "t+a", "t=b", "b=t"));

    // Switching off sends no exit; switching on again counts the overlaps as new.
    t.SetEnabled(false);
    EXPECT_THAT(OneStep(), IsEmpty());
    t.SetEnabled(true);
    EXPECT_THAT(OneStep(), ElementsAre("a+t", "t+a", "t+b", "b+t"));

    // Turned by 45 degrees, its bounds still overlap but it does not.
    a.Owner().SetPosition({1, 0, -1}).SetRotation(Euler(0, 45, 0));
    // Hidden, b drops out without a message, so only the exit of a is heard.
    Scene::Root().Find("b")->Hide();
    EXPECT_THAT(OneStep(), ElementsAre("a-t", "t-a"));
}

TEST_F(PhysicsTest, TheLayerMatrixFiltersContactsEvenAfterALayerChanges) {
    Physics::SetLayersMeet(0, 3, false);
    Place("t", {}, true);
    Object& ball = Place<SphereCollider>("u", {0.9f, 0, 0}, true).Owner();
    // The layer is changed after the collider was made, and the filter has to follow.
    ball.Layer = 3;
    EXPECT_THAT(OneStep(), IsEmpty());
    ball.Layer = 2;
    EXPECT_THAT(OneStep(), ElementsAre("t+u", "u+t"));
}

TEST_F(PhysicsTest, RaysAndSweepsSkipWhereTheyStartAndSeeThisFrame) {
    // Contains the origin, where the ray begins, and so must not be hit.
    Place("around", {});
    Collider& box = Place("box", {0, 0, 50});
    Place<CapsuleCollider>("capsule", {0, 0, 8});
    auto& sheet = Place<MeshCollider>("sheet", {0, 0, 12});
    sheet.Shape = MeshBuilder().Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, Colors::White).Build();
    sheet.Owner().Layer = 4;
    // Moved without a step in between; the queries must find it at 5, not at 50.
    box.Owner().SetPosition({0, 0, 5});

    std::vector<float> distances;
    for (const Hit& hit : Physics::RaycastAll({})) distances.push_back(hit.Distance);
    EXPECT_THAT(distances, testing::Pointwise(testing::FloatNear(1e-3f), {4.5f, 7.5f, 12.0f}));
    EXPECT_EQ(Physics::Raycast({}, Infinity, MaskOf(4))->Shape, &sheet);
    EXPECT_FALSE(Physics::Raycast({}, 4));

    // The swept box spans x from 0.4 to 1.4 and overlaps the target, which ends at 0.5; the gap
    // along z is 5 - 0.5 - 0.5 = 4. Starting at 1.1 it spans from 0.6 and misses.
    EXPECT_NEAR(Physics::SweepBox({{0.9f, 0, 0}, Vec3(0.5f)}, AxisZ)->Distance, 4, 1e-4f);
    EXPECT_FALSE(Physics::SweepBox({{1.1f, 0, 0}, Vec3(0.5f)}, AxisZ));
    EXPECT_EQ(box.ClosestPoint({3, 0, 0}), Vec3(0.5f, 0, 4.5f));
}

TEST_F(PhysicsTest, APressStaysWithTheColliderThatItBeganOn) {
    Scene::Root().AddChild("Camera", {0, 0, -10}).Add<Camera>();
    Place("box", {});
    // Lands beside the box, so it leaves no note.
    Tap({10, 10});
    Press(Device::ScreenSize() / 2.0f);
    MovePointer({10, 10});
    Release();
    EXPECT_THAT(_heard, ElementsAre("press", "drag", "release"));
}

TEST_F(PhysicsTest, AThrownBodyLandsAndComesToRest) {
    // The top of the ground lies at 0, so a crate at rest has its centre at 0.5.
    Place("ground", {0, -0.5f, 0}).Size = {100, 1, 100};
    Object& crate = Place("crate", {0, 1, 0}).Owner();
    crate.Add<RigidBody>().AddExplosion(6, {-1, 0, 0}, 10, 1);
    Run(6);
    EXPECT_THAT(_heard, testing::IsSupersetOf({"crate!ground", "ground!crate"}));
    EXPECT_GT(crate.Position().x, 1);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.1f);
}

}  // namespace
}  // namespace tolltown
