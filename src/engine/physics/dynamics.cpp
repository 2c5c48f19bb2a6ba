/*
 * Moves the running rigid bodies that are not kinematic, through Bullet if they have a running
 * collider and by plain integration if not. Simulate wraps the moving colliders and the solid ones
 * near them in Participants, advances the world once, writes the results back to the components
 * and gathers the touching pairs. Step compares these with the pairs of the step before and
 * announces only the new ones. The world and the pairs outlast a step, the Participants do not.
 */
#include "engine/physics/dynamics.h"

#include <deque>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/trigger_world.h"
#include "engine/scene/time.h"

namespace tolltown {
namespace {

constexpr Vec3 Gravity{0, -9.81f, 0};
constexpr float NearbyDistance = 2;
constexpr float Bounciness = 0.4f;
constexpr float Friction = 0.7f;

// The order matters: Bodies uses the other members, so it is built last and destroyed first.
struct World {
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase BroadPhase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Bodies{&Dispatcher, &BroadPhase, &Solver, &Configuration};
};

using Collision = std::pair<Ref<Collider>, Ref<Collider>>;

std::unique_ptr<World> world;
std::vector<Collision> collisions;

/// A collider in Bullet's world, for the length of one step. Round shapes tumble as the box around them.
class Participant {
public:
    // Without `moving` the mass is 0, which Bullet takes as a body that never moves.
    Participant(Collider& collider, RigidBody* moving)
        : _collider(collider),
          _moving(moving),
          _solid(collider.WorldSolid()),
          _shape(ToBullet(_solid.Core.HalfSize + _solid.Radius)),
          _body(moving ? moving->Mass : 0, nullptr, &_shape, Inertia()) {
        _body.setCenterOfMassTransform(btTransform(ToBullet(_solid.Core.Rotation), ToBullet(_solid.Core.Center)));
        _body.setUserPointer(&collider);
        _body.setRestitution(Bounciness);
        _body.setFriction(Friction);
        if (collider.IsTrigger) _body.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        world->Bodies.addRigidBody(&_body);
        if (!moving) return;
        // Must come after addRigidBody, which gives a moving body the world's own gravity.
        _body.setGravity(ToBullet(moving->UseGravity ? Gravity : Vec3{}));
        _body.setLinearVelocity(ToBullet(moving->Velocity));
        _body.setAngularVelocity(ToBullet(moving->AngularVelocity));
    }
    Participant(const Participant&) = delete;
    // Runs before the members are destroyed, so Bullet never holds a body whose shape is gone.
    ~Participant() { world->Bodies.removeRigidBody(&_body); }

    Collider& Source() const { return _collider; }

    void WriteBack() const {
        if (!_moving) return;
        Object& object = _collider.Owner();
        // The rotation goes first because the centre of an offset collider depends on it. The
        // object then moves by the gap between the simulated centre and the present one: at y 2,
        // with centres at 3 and 2.5, it goes to 2.5.
        object.SetRotation(FromBullet(_body.getOrientation()));
        object.SetPosition(object.Position() + FromBullet(_body.getCenterOfMassPosition()) -
                           _collider.WorldSolid().Core.Center);
        _moving->Velocity = FromBullet(_body.getLinearVelocity());
        _moving->AngularVelocity = FromBullet(_body.getAngularVelocity());
    }

private:
    btVector3 Inertia() const {
        btVector3 inertia(0, 0, 0);
        if (_moving) _shape.calculateLocalInertia(_moving->Mass, inertia);
        return inertia;
    }

    // Members are built in this order, and each needs the ones above it: _shape reads _solid, and
    // _body takes _shape and calls Inertia(), which reads _moving and _shape.
    Collider& _collider;
    RigidBody* _moving;
    Solid _solid;
    btBoxShape _shape;
    btRigidBody _body;
};

void FlyFreely(RigidBody& body) {
    if (body.UseGravity) body.Velocity += Gravity * Time::PhysicsStep;
    Object& object = body.Owner();
    object.SetPosition(object.Position() + body.Velocity * Time::PhysicsStep);
    // glm reads the vector as angles in radians, unlike Euler(), which takes degrees. Multiplying
    // from the left turns about the world's axes.
    object.SetRotation(Quat(body.AngularVelocity * Time::PhysicsStep) * object.Rotation());
}

void AddSurroundings(std::deque<Participant>& participants) {
    // The count is fixed beforehand, so the neighbours added below do not draw in neighbours of
    // their own.
    for (std::size_t i = 0, moving = participants.size(); i < moving; ++i) {
        const Collider& center = participants[i].Source();
        const Bounds extent = center.WorldBounds();
        // The margin applies on each side: a box 1 wide is searched with a half size of 2.5.
        for (Collider* near : Physics::Overlap({extent.Center(), extent.Size() * 0.5f + NearbyDistance})) {
            const bool solid = !near->IsTrigger && !dynamic_cast<MeshCollider*>(near) &&
                               TriggerWorld::Current().DoLayersMeet(near->Owner().Layer, center.Owner().Layer);
            const auto isIt = [near](const Participant& other) { return &other.Source() == near; };
            // The search also finds the moving collider itself and neighbours that several bodies
            // share; none_of keeps each to one Participant.
            if (solid && !near->Owner().IsInside(center.Owner()) && std::ranges::none_of(participants, isIt)) {
                participants.emplace_back(*near, nullptr);
            }
        }
    }
}

std::vector<Collision> FindCollisions() {
    std::vector<Collision> found;
    for (int i = 0; i < world->Dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *world->Dispatcher.getManifoldByIndexInternal(i);
        auto* a = static_cast<Collider*>(manifold.getBody0()->getUserPointer());
        auto* b = static_cast<Collider*>(manifold.getBody1()->getUserPointer());
        // Bullet may keep a manifold for boxes that are merely close, so one without contacts is
        // no collision.
        if (manifold.getNumContacts() == 0 || a->IsTrigger || b->IsTrigger) continue;
        // Both orders are stored because Step tells only the owner of the first collider.
        found.emplace_back(a, b);
        found.emplace_back(b, a);
    }
    return found;
}

std::vector<Collision> Simulate() {
    // Bullet keeps the address of each body, and a deque does not move its elements as it grows.
    std::deque<Participant> participants;
    for (RigidBody* body : RigidBody::Running()) {
        if (body->IsKinematic) continue;
        auto* collider = body->Owner().Get<Collider>();
        if (collider && collider->IsRunning()) {
            if (!world) world = std::make_unique<World>();
            participants.emplace_back(*collider, body);
        } else {
            FlyFreely(*body);
        }
    }
    if (participants.empty()) return {};
    AddSurroundings(participants);
    // With 0 substeps Bullet advances exactly once by the given time instead of dividing it into
    // steps of its own.
    world->Bodies.stepSimulation(Time::PhysicsStep, 0);
    for (const Participant& participant : participants) participant.WriteBack();
    // Has to happen while the Participants live, as removing a body from the world discards its
    // manifolds.
    return FindCollisions();
}

}  // namespace

void RigidBody::AddImpulse(Vec3 impulse) {
    Velocity += impulse / Mass;
}

void RigidBody::AddExplosion(float impulse, Vec3 center, float radius, float lift) {
    const Vec3 away = Owner().Position() - center;
    // Fades evenly to nothing at the radius: impulse 10 at distance 2 of 4 leaves 5. A radius of 0
    // or less means no fading.
    const float strength = impulse * (radius > 0 ? Clamp01(1 - glm::length(away) / radius) : 1);
    // The lift tilts the push without strengthening it, since the sum is normalized. A body right
    // at the center with no lift gets no push.
    const Vec3 push = Normalized(away + AxisY * lift) * strength;
    AddImpulse(push);
    // The axis lies level and across the push, so the body tumbles the way it is thrown; a push
    // straight up gives no spin.
    AngularVelocity += glm::cross(AxisY, push) / Mass;
}

void Dynamics::Step() {
    if (RigidBody::Running().empty()) return;
    const std::vector<Collision> before = std::exchange(collisions, Simulate());
    for (const Collision& collision : collisions) {
        if (std::ranges::find(before, collision) != before.end()) continue;
        collision.first->Owner().Send([&](Component& component) { component.OnCollisionEnter(*collision.second); });
    }
}

void Dynamics::Reset() {
    collisions.clear();
    world.reset();
}

}  // namespace tolltown
