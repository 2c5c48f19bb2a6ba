#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tolltown {

/// The one tree of objects, and the templates that can be asked for by path.
class Scene {
public:
    /// The nameless object at the top of the scene, and the one that holds what survives a reload.
    static Object& Root();
    static Object& PersistentRoot();

    /// While `focus` is active the game stands still beneath it: scaled time stops, colliders take no presses, and
    /// only components inside `focus` update.
    static void SuspendBeneath(Ref<Object> focus);
    static bool IsSuspended();

    /// Builds the scene anew at the end of this frame. Nothing of the old one updates again.
    static void Reload();
    static void Replace(Template build);  ///< The same with another scene, which later reloads build too.
    static int ObjectCount();

    static void RegisterTemplate(std::string path, Template build);
    static const Template* FindTemplate(std::string_view path);

    // For the frame loop

    /// Builds the first scene under Root(), then lets it come alive.
    static void Open(Template build);
    static void Close();
    static bool IsReloadPending();
    static void RunStarts();
    static void Run(Component::Hook hook);
    static void DestroyPending();
    static void ReloadIfPending();

    /// Calls `callback` with every running component, in tree order.
    static void Broadcast(const std::function<void(Component&)>& callback);

private:
    friend class Component;
    friend class Object;

    /// A hidden holder, outside both roots, for what DestroyAtOnce took away.
    static Object& Graveyard();
    static void Build();
    static void TearDown(std::unique_ptr<Object>& root);
    static void Delist();
    static void Enlist(Component& component);
    static void DestroyLater(Object& object);
    static void DestroyLater(Component& component);
    static void Retire(Object& object);
    static void Retire(Component& component);
};

}  // namespace tolltown
