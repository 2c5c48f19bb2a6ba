#pragma once

#include <array>
#include <compare>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/layer_mask.h"

struct btBroadphaseProxy;

namespace tolltown {

/// Finds the colliders that touch triggers, and tells their objects what changed since the last step. Bullet's broad
/// phase keeps the pairs that are near each other; each of those needs only a yes or a no.
class TriggerWorld {
public:
    static TriggerWorld& Current();
    static void Reset();

    TriggerWorld();
    ~TriggerWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void SetLayersMeet(int a, int b, bool meet);
    bool DoLayersMeet(int a, int b) const { return _meets[a] & MaskOf(b); }
    void Step();

private:
    class BroadPhase;

    // One stay of a collider in the world, from enabling to disabling.
    struct Entry {
        Collider* Source = nullptr;
        std::uint64_t Serial = 0;
        btBroadphaseProxy* Proxy = nullptr;
        Solid Shape;
        Bounds Extent;
        std::uint32_t PlaceVersion = 0;  // Of the object, when Shape was found.
        Solid Local;                     // The collider's own fields then, unscaled.
        Bounds Roomy;  // What the broad phase holds: it hears of a move only when the collider leaves this.
        int Layer = 0;
        bool IsTrigger = false;
    };

    struct Party {
        int ObjectId;
        std::uint64_t Serial;
        int Slot;
        // clang-tidy mistakes the literal 0 that a defaulted ordering is compared with for a null pointer.
        auto operator<=>(const Party&) const = default;  // NOLINT(modernize-use-nullptr)
    };
    using Contact = std::array<Party, 2>;
    enum class Phase { Enter, Stay, Exit };

    bool MayTouch(const Entry& a, const Entry& b) const;
    void Follow(int slot);
    void DropProxy(Entry& entry);
    void FindContacts();
    void Announce(const Contact& contact, Phase phase);

    std::unique_ptr<BroadPhase> _broadPhase;
    std::vector<Entry> _entries;
    std::vector<int> _freeSlots;
    std::uint64_t _lastSerial = 0;
    std::array<LayerMask, 32> _meets;
    std::vector<Contact> _contacts;
    std::vector<Contact> _previous;
};

}  // namespace tolltown
