/*
 * Holds the one scene's state and takes objects and components through building, running and
 * destruction. A component that Enlist has listed gets its Start from RunStarts and its frame
 * hooks from Run, in the order of enabling. Destruction takes two steps: Retire stops things and
 * sends their last callbacks, and they are freed only after Delist has dropped the raw pointers to
 * them from the hook lists. Requests to destroy or reload are merely noted during the frame, for
 * DestroyPending and ReloadIfPending to carry out.
 */
#include "engine/scene/scene.h"

#include <array>
#include <bit>
#include <map>

namespace tolltown {
namespace {

constexpr std::array FrameHooks{Component::HookPhysicsUpdate, Component::HookUpdate, Component::HookLateUpdate};

struct State {
    std::unique_ptr<Object> Root;
    std::unique_ptr<Object> PersistentRoot;
    std::unique_ptr<Object> Graveyard;
    Template Build;
    std::map<std::string, Template, std::less<>> Templates;
    Ref<Object> Focus;
    bool ReloadPending = false;

    // Per hook, who wants it, in the order of enabling. Those that stopped running leave at the end of the frame.
    std::array<std::vector<Component*>, FrameHooks.size()> Callees;
    std::vector<Ref<Component>> Unstarted;
    std::vector<Ref<Object>> DoomedObjects;
    std::vector<Ref<Component>> DoomedComponents;
} scene;

// The hook's single bit gives the index: a hook of value 4 has two zero bits below it and gets
// list 2. The hooks in FrameHooks must therefore take up the three lowest bits, or the index runs
// past the array.
std::vector<Component*>& CalleesOf(Component::Hook hook) {
    return scene.Callees[std::countr_zero(static_cast<unsigned>(hook))];
}

void Invoke(Component& component, Component::Hook hook) {
    switch (hook) {
        case Component::HookPhysicsUpdate: return component.PhysicsUpdate();
        case Component::HookUpdate: return component.Update();
        default: return component.LateUpdate();
    }
}

}  // namespace

Object& Scene::Root() {
    return *scene.Root;
}

Object& Scene::PersistentRoot() {
    return *scene.PersistentRoot;
}

Object& Scene::Graveyard() {
    if (!scene.Graveyard) {
        scene.Graveyard.reset(new Object("", nullptr));
        scene.Graveyard->_active = false;
        scene.Graveyard->RefreshActivity();
    }
    return *scene.Graveyard;
}

void Scene::SuspendBeneath(Ref<Object> focus) {
    scene.Focus = focus;
}

bool Scene::IsSuspended() {
    return scene.Focus && scene.Focus->IsActiveInScene();
}

void Scene::Reload() {
    scene.ReloadPending = true;
}

void Scene::Replace(Template build) {
    scene.Build = std::move(build);
    Reload();
}

bool Scene::IsReloadPending() {
    return scene.ReloadPending;
}

void Scene::RegisterTemplate(std::string path, Template build) {
    scene.Templates.insert_or_assign(std::move(path), std::move(build));
}

const Template* Scene::FindTemplate(std::string_view path) {
    const auto entry = scene.Templates.find(path);
    return entry == scene.Templates.end() ? nullptr : &entry->second;
}

void Scene::Open(Template build) {
    scene.Build = std::move(build);
    scene.Templates.clear();  // The new scene registers its own.
    scene.PersistentRoot.reset(new Object("", nullptr));
    scene.PersistentRoot->RefreshActivity();
    Build();
}

// The root is held while the build fills it, so that nothing wakes in a half-built tree; the
// refresh after the release wakes it as a whole.
void Scene::Build() {
    scene.Root.reset(new Object("", nullptr));
    scene.Root->_held = true;
    scene.Build(*scene.Root);
    scene.Root->_held = false;
    scene.Root->RefreshActivity();
}

void Scene::ReloadIfPending() {
    if (!scene.ReloadPending) return;
    TearDown(scene.Root);
    // Cleared after the teardown, so a reload asked for by a last callback is covered by this one,
    // while one asked for during Build stays pending for the next call.
    scene.ReloadPending = false;
    Build();
}

void Scene::Close() {
    TearDown(scene.Root);
    TearDown(scene.PersistentRoot);
    TearDown(scene.Graveyard);
    scene = {};
}

void Scene::TearDown(std::unique_ptr<Object>& root) {
    if (!root) return;
    Retire(*root);
    // The hook lists hold raw pointers, so the components that Retire stopped must leave them
    // before the tree is freed.
    Delist();
    root.reset();
}

void Scene::Enlist(Component& component) {
    if (!component._started) scene.Unstarted.emplace_back(component);
    for (Component::Hook hook : FrameHooks) {
        // A component switched off and on within one frame is still listed, so it keeps its place
        // and is not called twice.
        if (!component.Overrides(hook) || component._listedHooks & hook) continue;
        component._listedHooks |= hook;
        CalleesOf(hook).push_back(&component);
    }
}

void Scene::Delist() {
    for (Component::Hook hook : FrameHooks) {
        std::erase_if(CalleesOf(hook), [hook](Component* component) {
            if (!component->_running) component->_listedHooks &= ~hook;
            return !component->_running;
        });
    }
}

void Scene::RunStarts() {
    for (std::size_t i = 0; i < scene.Unstarted.size() && !scene.ReloadPending; ++i) {
        Component* component = scene.Unstarted[i];
        // Marked before the call, so neither a second entry for the same component nor a Start
        // that throws leads to another Start.
        if (!component || !component->_running || std::exchange(component->_started, true)) continue;
        Log::Guarded(component, [&] { component->Start(); });
    }
    // While a reload is pending the list stays, so that components under the persistent root that
    // were not reached can still start afterwards.
    if (!scene.ReloadPending) scene.Unstarted.clear();
}

void Scene::Run(Component::Hook hook) {
    RunStarts();
    const std::vector<Component*>& callees = CalleesOf(hook);
    const Object* focus = IsSuspended() ? scene.Focus.Get() : nullptr;
    // The count is fixed up front: a component enabled by a callback waits for the next run of
    // this hook. Going by index matters, since such an addition may reallocate the list.
    for (std::size_t i = 0, count = callees.size(); i < count && !scene.ReloadPending; ++i) {
        Component& component = *callees[i];
        if (!component._running || !component._started || (focus && !component.Owner().IsInside(*focus))) continue;
        Log::Guarded(&component, [&] { Invoke(component, hook); });
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& callback) {
    std::vector<Object*> objects;  // Gathered first, since a callback may rearrange the tree.
    for (Object* root : {scene.Root.get(), scene.PersistentRoot.get()}) {
        if (root) root->Walk([&](Object& object) { objects.push_back(&object); });
    }
    for (Object* object : objects) object->Send(callback);
}

void Scene::DestroyLater(Object& object) {
    scene.DoomedObjects.emplace_back(object);
}

void Scene::DestroyLater(Component& component) {
    scene.DoomedComponents.emplace_back(component);
}

void Scene::Retire(Component& component) {
    // A component may be doomed by itself and again with its object; the flag lets OnDestroy run
    // at most once.
    if (std::exchange(component._destroyed, true)) return;
    component.Refresh();
    if (component._created) Log::Guarded(&component, [&] { component.OnDestroy(); });
}

void Scene::Retire(Object& object) {
    object._held = true;
    object.RefreshActivity();
    std::vector<Component*> components;
    object.Walk([&](Object& inside) {
        for (const auto& component : inside._components) components.push_back(component.get());
    });
    for (Component* component : components) Retire(*component);
}

void Scene::DestroyPending() {
    // Every last callback runs before anything is freed; one of them may doom more.
    for (std::size_t objects = 0, components = 0;
         objects < scene.DoomedObjects.size() || components < scene.DoomedComponents.size();) {
        if (objects < scene.DoomedObjects.size()) {
            if (Object* object = scene.DoomedObjects[objects++]) Retire(*object);
        } else if (Component* component = scene.DoomedComponents[components++]) {
            Retire(*component);
        }
    }
    Delist();
    // The list is swapped for an empty one first, so that a destructor which dooms something more
    // does not add to the list being walked.
    for (const Ref<Component>& doomed : std::exchange(scene.DoomedComponents, {})) {
        Component* component = doomed;
        if (component) std::erase_if(component->Owner()._components, [&](auto& own) { return own.get() == component; });
    }
    for (const Ref<Object>& doomed : std::exchange(scene.DoomedObjects, {})) {
        if (doomed) doomed->Detach();
    }
}

}  // namespace tolltown
