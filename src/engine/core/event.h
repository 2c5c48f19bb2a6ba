#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace tolltown {

using Action = std::function<void()>;

/// An announcement. Handlers run inside Fire(), in the order in which they subscribed, also those of hidden objects.
/// A subscription ends with its owner, so there is nothing to undo at destruction.
///
///     wallet.MoneyChangedEvent.Subscribe(this, &Upgrades::CheckPrice);
///     slider.Changed.Subscribe(this, [this](float value) { Apply(value); });
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Subscribe(Lifetime owner, Handler handler) {
        DropEnded();
        _subscriptions.push_back(std::make_unique<Subscription>(Subscription{owner, std::move(handler)}));
    }

    /// Subscribes a method of the owner, which may be given as a pointer, a reference or a Ref.
    template <class Result, class T, class... Parameters>
    void Subscribe(std::type_identity_t<Ref<T>> owner, Result (T::*method)(Parameters...)) {
        Subscribe(Lifetime(owner), Handler([owner, method](Args... args) { (owner.Get()->*method)(args...); }));
    }

    /// Ends every subscription of `owner`. Allowed while the event is firing.
    void Unsubscribe(Lifetime owner) {
        for (auto& subscription : _subscriptions) {
            if (subscription->Owner.Get() == owner.Get()) subscription->Owner = nullptr;
        }
    }

    /// Those who subscribe during the call hear only the next one.
    void Fire(Args... args) {
        ++_firing;
        for (std::size_t i = 0, count = _subscriptions.size(); i < count; ++i) {
            Subscription& subscription = *_subscriptions[i];
            if (subscription.Owner) Log::Guarded(subscription.Owner, [&] { subscription.Call(args...); });
        }
        --_firing;
    }

private:
    struct Subscription {
        Lifetime Owner;
        Handler Call;
    };

    void DropEnded() {
        if (_firing == 0) std::erase_if(_subscriptions, [](const auto& entry) { return !entry->Owner; });
    }

    std::vector<std::unique_ptr<Subscription>> _subscriptions;  // Boxed: a running handler must not move.
    int _firing = 0;
};

}  // namespace tolltown
