#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace tolltown {

/// Fills a fresh object with components and children. A copy of a template is another call.
using Template = std::function<void(Object&)>;

/// A node of the scene tree: a name, a place, children and components.
///
/// While a scene or a template is being built nothing is alive, so fields can be filled in any order. In a running
/// scene use Spawn for the same effect; a component added to a live object gets its callbacks at once.
class Object final : public Referable {
public:
    ~Object() override;

    std::string Name;
    std::string Tag;
    int Layer = 0;  ///< 0 to 31, for contacts, rays and cameras. A new child starts on its parent's.

    int Id() const { return _id; }  ///< Unique, and greater for objects made later.
    std::string Path() const;       ///< "Hud/Wallet/Amount"
    std::string Describe() const override { return Path(); }

    // The tree

    Object& AddChild(std::string name, Vec3 localPosition = {});

    /// Builds a child from `build`, and only then lets it come alive, unless `build` hid it.
    Object& Spawn(std::string name, const Template& build);

    Object* Parent() const { return _parent; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Object& Child(int index) const { return *_children.at(index); }

    /// A range of Object&. Do not add or move children while walking it.
    auto Children() const {
        return _children |
               std::views::transform([](const std::unique_ptr<Object>& child) -> Object& { return *child; });
    }
    Object* Find(std::string_view path) const;    ///< "Panel/Close", from this object down; none when absent.
    bool IsInside(const Object& ancestor) const;  ///< True for the ancestor itself, too.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetParent(Object& parent, bool keepWorldPlace = true);
    void SetLayerOfTree(int layer);

    /// Calls `visit` for this object and all below it, each before its children.
    void Walk(const std::function<void(Object&)>& visit);

    /// Removes this object and all below it at the end of the frame.
    void Destroy();
    void DestroyChildren();

    /// The same, but it leaves its parent now, hidden: a tool that rebuilds a tree in one go needs the old children
    /// gone before it counts or adds new ones. Its destroy callbacks still run at the end of the frame.
    void DestroyAtOnce();

    /// Moves this object under Scene::PersistentRoot(), where it survives scene reloads.
    void MakePersistent();

    // Showing and hiding

    bool IsActive() const { return _active; }                ///< The object's own flag.
    bool IsActiveInScene() const { return _activeInScene; }  ///< Its own and all of its ancestors' flags.
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    // Components

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), HooksOf<T>());
        return added;
    }

    /// The first component of that type, or none. The searches include this object and hidden ones.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        if (T* found = Get<T>()) return found;
        return _parent ? _parent->GetInParents<T>() : nullptr;
    }
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : _children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() {
        std::vector<Ref<T>> all;
        Walk([&](Object& object) {
            if (T* found = object.Get<T>()) all.emplace_back(found);
        });
        return all;
    }

    /// Calls `callback` with each running component, guarded like any callback.
    template <class Callback>
    void Send(Callback&& callback) {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            Component& component = *_components[i];
            if (component.IsRunning()) Log::Guarded(&component, [&] { callback(component); });
        }
    }

    // Place. Scales multiply axis by axis, so nothing ever shears.

    Vec3 LocalPosition() const { return _local.Position; }
    Quat LocalRotation() const { return _local.Rotation; }
    Vec3 LocalScale() const { return _local.Scale; }
    Vec3 Position() const { return World().Position; }
    Quat Rotation() const { return World().Rotation; }
    Vec3 Scale() const { return World().Scale; }
    Vec3 Forward() const { return Rotation() * AxisZ; }
    Vec3 Up() const { return Rotation() * AxisY; }
    Vec3 Right() const { return Rotation() * AxisX; }
    Mat4 Matrix() const;  ///< From local space to the world.

    Object& SetLocalPosition(Vec3 position);
    Object& SetLocalRotation(Quat rotation);
    Object& SetLocalScale(Vec3 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }
    Object& SetPosition(Vec3 position);
    Object& SetRotation(Quat rotation);
    Object& LookAt(Vec3 point, Vec3 up = AxisY);

    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The point in the parent's space from which LocalPosition counts. The UI puts it on an element's anchor.
    void SetOrigin(Vec3 origin);

    /// Changes whenever the place in the world may have changed.
    std::uint32_t PlaceVersion() const {
        World();
        return _placeVersion;
    }

private:
    friend class Component;
    friend class Scene;

    struct Place {
        Vec3 Position;
        Quat Rotation = NoRotation;
        Vec3 Scale{1};
    };

    Object(std::string name, Object* parent);

    template <class T>
    static constexpr std::uint8_t HooksOf() {
        // A member that is only inherited still has the base's type.
        using Plain = void (Component::*)();
        using Contact = void (Component::*)(Collider&);
        constexpr bool physics = !requires {
            requires std::same_as<decltype(&T::PhysicsUpdate), Plain>;
        };
        constexpr bool update = !requires {
            requires std::same_as<decltype(&T::Update), Plain>;
        };
        constexpr bool late = !requires {
            requires std::same_as<decltype(&T::LateUpdate), Plain>;
        };
        constexpr bool stay = !requires {
            requires std::same_as<decltype(&T::OnTriggerStay), Contact>;
        };
        return physics * Component::HookPhysicsUpdate | update * Component::HookUpdate |
               late * Component::HookLateUpdate | stay * Component::HookTriggerStay;
    }

    const Place& World() const {
        if (_moved) UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void MarkMoved();
    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    std::unique_ptr<Object> Detach();

    int _id;
    Object* _parent;
    std::vector<std::unique_ptr<Object>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Place _local;
    Vec3 _origin;
    mutable Place _world;
    mutable std::uint32_t _placeVersion = 0;
    mutable bool _moved = true;
    bool _active = true;
    bool _activeInScene = false;
    bool _held = false;  // Being built or being destroyed: not alive, whatever its flag says.
};

/// Shows or hides each object that is there; for optional and listed references.
void SetActive(Object* object, bool active);
void SetActive(const std::vector<Ref<Object>>& objects, bool active);

/// Whether any of the objects is active in the scene; empty references are not.
bool IsAnyShown(const std::vector<Ref<Object>>& objects);

}  // namespace tolltown
