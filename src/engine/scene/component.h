#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace tolltown {

class Collider;
class Object;

/// A behaviour attached to an object. Override the callbacks that matter; the frame loop calls only those.
///
/// When a tree comes alive every OnCreate runs, then every OnEnable, in tree order. Start follows just before the
/// component's first frame. An object that was never active has had no callback, but its methods work.
class Component : public Referable {
public:
    Object& Owner() const { return *_owner; }
    std::string Describe() const override;

    /// The component's own switch. It runs while this is on and its object is active in the scene.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _running; }

    /// Removes this component at the end of the frame.
    void Destroy();

    /// Runs `routine` up to its first wait. It ends when the object is hidden or destroyed, and does not start on a
    /// hidden one.
    void StartRoutine(Routine<> routine, std::string_view name = {});
    void StopRoutines(std::string_view name = {});  ///< Those of that name, or all.

    /// Calls `action` later, at the earliest in the next frame. The call survives hiding, but not destruction.
    void After(float seconds, Action action, std::string_view name = {});
    void AfterUnscaled(float seconds, Action action, std::string_view name = {});
    /// Calls `action` once `wait` is over, such as `Modal::OnTheScreen(panel, 1.5f)`.
    void After(Wait wait, Action action, std::string_view name = {});
    void Every(float firstAfter, float interval, Action action, std::string_view name = {});
    void CancelCalls(std::string_view name = {});  ///< Those of that name, or all.
    bool IsCallPending(std::string_view name) const;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void PhysicsUpdate() {}  ///< Before each physics step.
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// These reach running components only.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    /// Contacts of a collider on this object with `other`.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}

    /// The pointer went down on a collider of this object, is still held after that, or was released.
    virtual void OnPress() {}
    virtual void OnPressDrag() {}
    virtual void OnPressRelease() {}

    /// The recurring callbacks that a component may override.
    enum Hook : std::uint8_t { HookPhysicsUpdate = 1, HookUpdate = 2, HookLateUpdate = 4, HookTriggerStay = 8 };
    bool Overrides(Hook hook) const { return _hooks & hook; }

protected:
    /// Runs inside Object::Add, whether or not the object is alive.
    virtual void OnAttach() {}

private:
    friend class Object;
    friend class Scene;

    void Create();
    void Refresh();  // Fires OnEnable or OnDisable when what should be differs from what is.

    Object* _owner = nullptr;
    std::uint8_t _hooks = 0;
    std::uint8_t _listedHooks = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _destroyed = false;
};

/// A component of which the scene has one, reached through `Instance`. It registers as soon as it is added, so
/// managers find each other in any order; a newer one replaces an older one.
///
///     class MoneyManager : public Manager<MoneyManager> { ... };
///     class RoadUpgrade : public Manager<RoadUpgrade, Upgrades> { ... };
template <class Self, class Base = Component>
class Manager : public Base {
public:
    static inline Ref<Self> Instance;

protected:
    void OnAttach() override {
        Base::OnAttach();
        Instance = static_cast<Self*>(this);
    }
};

/// A component whose running instances can be walked, for the engine's systems. The order depends only on the order
/// of enabling and disabling. An override of OnEnable or OnDisable must call the one here.
template <class Self>
class Listed : public Component {
public:
    static const std::vector<Self*>& Running() { return _instances; }

    void OnEnable() override {
        _index = _instances.size();
        _instances.push_back(static_cast<Self*>(this));
    }
    void OnDisable() override {
        static_cast<Listed*>(_instances.back())->_index = _index;
        _instances[_index] = _instances.back();
        _instances.pop_back();
    }

private:
    static inline std::vector<Self*> _instances;
    std::size_t _index = 0;
};

}  // namespace tolltown
