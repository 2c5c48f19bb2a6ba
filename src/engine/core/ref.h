#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tolltown {

/// Something that a Ref can point at: objects, components, and anything else that may own a subscription or a tween.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    /// Names this in the log.
    virtual std::string Describe() const { return {}; }

private:
    template <class T>
    friend class Ref;

    // A counter that outlives this and is raised when this dies, after which it serves the next Referable.
    std::uint32_t* _generation;
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that reads as none once its target is destroyed. It is cheap to copy and converts to a plain pointer,
/// so it can be tested and compared like one. Going through an empty one throws, which the frame loop logs.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target) {
        if (!target) return;
        _generation = static_cast<const Referable*>(target)->_generation;
        _expected = *_generation;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _target && *_generation == _expected ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowEmptyRef();
        return target;
    }

private:
    T* _target = nullptr;
    const std::uint32_t* _generation = nullptr;
    std::uint32_t _expected = 0;
};

/// Whoever a subscription, a tween or a request ends with. Takes `this`, a reference or a Ref.
using Lifetime = Ref<const Referable>;

}  // namespace tolltown
