/*
 * Keeps a slot for each enabled collider and turns touching into enter, stay and exit calls. A
 * step brings the entries up to date with their colliders, lets Bullet list the pairs that are
 * near, tests those exactly and compares the sorted result with that of the step before. Callbacks
 * may add or remove colliders halfway through, so contacts name a slot and a serial rather than
 * hold pointers.
 */
#include "engine/physics/trigger_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "engine/physics/bullet_math.h"

namespace tolltown {
namespace {

constexpr float Room = 1;

std::unique_ptr<TriggerWorld> current;

// The proxy carries a slot number instead of a pointer, because entries move when the vector
// grows.
int SlotOf(const btBroadphaseProxy* proxy) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(proxy->m_clientObject));
}

bool Holds(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.Min, inner.Min)) && glm::all(glm::lessThanEqual(inner.Max, outer.Max));
}

bool Meet(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(a.Min, b.Max)) && glm::all(glm::lessThan(b.Min, a.Max));
}

}  // namespace

class TriggerWorld::BroadPhase : public btDbvtBroadphase, btOverlapFilterCallback {
public:
    explicit BroadPhase(const TriggerWorld& world) : _world(world) {
        getOverlappingPairCache()->setOverlapFilterCallback(this);
        // Pairs are wanted once a step, so the moved proxies are met all at once rather than one by one as they move.
        m_deferedcollide = true;
    }

    // Bullet asks this when it is about to add a pair, and keeps the answer for as long as the
    // pair lasts.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return _world.MayTouch(_world._entries[SlotOf(a)], _world._entries[SlotOf(b)]);
    }

private:
    const TriggerWorld& _world;
};

TriggerWorld& TriggerWorld::Current() {
    if (!current) current = std::make_unique<TriggerWorld>();
    return *current;
}

void TriggerWorld::Reset() {
    current.reset();
}

// The broad phase is built before the other members, which works because its constructor merely
// stores the reference.
TriggerWorld::TriggerWorld() : _broadPhase(std::make_unique<BroadPhase>(*this)) {
    _meets.fill(AllLayers);
}

TriggerWorld::~TriggerWorld() {
    for (Entry& entry : _entries) DropProxy(entry);
}

// Serials start at 1, so 0 marks an empty slot. The first collider gets slot 0 and serial 1; if it
// leaves, the next one gets slot 0 again but serial 2.
void TriggerWorld::Add(Collider& collider) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<int>(_entries.size()));
        _entries.emplace_back();
    }
    collider._slot = _freeSlots.back();
    _freeSlots.pop_back();
    _entries[collider._slot] = {.Source = &collider, .Serial = ++_lastSerial};
}

// A second call finds -1 and does nothing. Clearing the entry resets its serial, so contacts that
// still name it are dropped without an exit call.
void TriggerWorld::Remove(Collider& collider) {
    const int slot = std::exchange(collider._slot, -1);
    if (slot < 0) return;
    DropProxy(_entries[slot]);
    _entries[slot] = {};
    _freeSlots.push_back(slot);
}

void TriggerWorld::SetLayersMeet(int a, int b, bool meet) {
    _meets[a] = meet ? _meets[a] | MaskOf(b) : _meets[a] & ~MaskOf(b);
    _meets[b] = meet ? _meets[b] | MaskOf(a) : _meets[b] & ~MaskOf(a);
    // Pairs that Bullet holds were accepted under the old matrix. The next step makes new proxies
    // and asks again.
    for (Entry& entry : _entries) DropProxy(entry);
}

// Reads both sources, so it may be asked only about occupied slots. Remove() keeps to this by
// dropping the proxy before it clears the entry.
bool TriggerWorld::MayTouch(const Entry& a, const Entry& b) const {
    return (a.IsTrigger || b.IsTrigger) && DoLayersMeet(a.Layer, b.Layer) && &a.Source->Owner() != &b.Source->Owner();
}

void TriggerWorld::DropProxy(Entry& entry) {
    if (entry.Proxy) _broadPhase->destroyProxy(std::exchange(entry.Proxy, nullptr), nullptr);
}

void TriggerWorld::Follow(int slot) {
    Entry& entry = _entries[slot];
    const Collider& collider = *entry.Source;
    // The broad phase asks whether a pair matters only when the two come near, so a new kind needs a new proxy.
    if (entry.Layer != collider.Owner().Layer || entry.IsTrigger != collider.IsTrigger) DropProxy(entry);
    entry.Layer = collider.Owner().Layer;
    entry.IsTrigger = collider.IsTrigger;
    // No stale proxy can remain here: a change of layer dropped it just above, and a change of the
    // matrix dropped them all.
    if (_meets[entry.Layer] == 0) return;

    // Most colliders stand still: the road's triggers, the tolls, the buildings. Their shapes are kept from before.
    const std::uint32_t placeVersion = collider.Owner().PlaceVersion();
    Solid local = collider.Scaled(Vec3(1));
    local.Core.Center += collider.Center;
    // The version covers moves of the object, the local solid covers edits to the collider's own
    // fields; either one makes the shape out of date.
    if (entry.Proxy && entry.PlaceVersion == placeVersion && entry.Local == local) return;
    entry.PlaceVersion = placeVersion;
    entry.Local = local;

    entry.Shape = collider.WorldSolid();
    entry.Extent = entry.Shape.Extent();
    // An extent of 0 to 2 is held as -1 to 3. Moved to 0.9 to 2.9 it still fits and Bullet hears
    // nothing; at 1.5 to 3.5 it leaves, and the new room is 0.5 to 4.5.
    if (entry.Proxy && Holds(entry.Roomy, entry.Extent)) return;

    entry.Roomy = {entry.Extent.Min - Room, entry.Extent.Max + Room};
    const btVector3 min = ToBullet(entry.Roomy.Min);
    const btVector3 max = ToBullet(entry.Roomy.Max);
    if (entry.Proxy) {
        _broadPhase->setAabb(entry.Proxy, min, max, nullptr);
    } else {
        auto* tag = reinterpret_cast<void*>(static_cast<std::intptr_t>(slot));
        // Group and mask can be 0 because the filter callback decides in their place.
        entry.Proxy = _broadPhase->createProxy(min, max, BOX_SHAPE_PROXYTYPE, tag, 0, 0, nullptr);
    }
}

void TriggerWorld::FindContacts() {
    for (int slot = 0; slot < std::ssize(_entries); ++slot) {
        if (_entries[slot].Source) Follow(slot);
    }
    _broadPhase->calculateOverlappingPairs(nullptr);

    const auto party = [this](int slot) {
        return Party{_entries[slot].Source->Owner().Id(), _entries[slot].Serial, slot};
    };
    const btBroadphasePairArray& pairs = _broadPhase->getOverlappingPairCache()->getOverlappingPairArray();
    _contacts.clear();
    for (int i = 0; i < pairs.size(); ++i) {
        const int a = SlotOf(pairs[i].m_pProxy0);
        const int b = SlotOf(pairs[i].m_pProxy1);
        // Bullet pairs the roomy boxes, so its pairs may still be apart. The cheap test of the
        // tight extents comes first.
        if (!Meet(_entries[a].Extent, _entries[b].Extent) || !Overlap(_entries[a].Shape, _entries[b].Shape)) continue;
        // The smaller party goes first, so a pair compares equal between steps whichever way round
        // Bullet lists it.
        _contacts.push_back({std::min(party(a), party(b)), std::max(party(a), party(b))});
    }
    std::ranges::sort(_contacts);
}

void TriggerWorld::Step() {
    std::swap(_previous, _contacts);
    FindContacts();
    // Walks two sorted lists together. If A and B touched before and B and C touch now, A gets an
    // exit, B a stay and C an enter.
    for (auto before = _previous.begin(), now = _contacts.begin();
         before != _previous.end() || now != _contacts.end();) {
        if (now == _contacts.end() || (before != _previous.end() && *before < *now)) {
            Announce(*before++, Phase::Exit);
        } else if (before == _previous.end() || *now < *before) {
            Announce(*now++, Phase::Enter);
        } else {
            Announce(*now++, Phase::Stay);
            ++before;
        }
    }
}

void TriggerWorld::Announce(const Contact& contact, Phase phase) {
    // A slot may have been emptied or given to another collider since the contact was found; the
    // serial tells.
    const auto isPresent = [this](const Party& party) { return _entries[party.Slot].Serial == party.Serial; };
    for (int side = 0; side < 2; ++side) {
        // Checked for each side, since the first may switch either collider off.
        if (!isPresent(contact[0]) || !isPresent(contact[1])) return;
        Collider& other = *_entries[contact[1 - side].Slot].Source;
        _entries[contact[side].Slot].Source->Owner().Send([&](Component& component) {
            if (phase == Phase::Enter) component.OnTriggerEnter(other);
            if (phase == Phase::Exit) component.OnTriggerExit(other);
            if (phase == Phase::Stay && component.Overrides(Component::HookTriggerStay)) component.OnTriggerStay(other);
        });
    }
}

}  // namespace tolltown
