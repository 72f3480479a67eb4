// A list of listeners, each with an owner. An emission runs over the listeners it began with, less those removed since.
// Every connect() adds a listener, also one more of the same owner and lambda; reconnect() is the one that replaces.
#pragma once

#include "platform/Handle.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace mirrowen {

template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnectAll(); }

    template <class Callback>
    Handle connect(const Owner& owner, Callback callback)
    {
        return add(owner, std::move(callback), false);
    }

    // For a listener that is made again at each opening: it takes the place of the one that the same owner connected
    // before with the same lambda, if that is still there. Listeners of other owners or other lambdas stay.
    template <class Callback>
    Handle reconnect(const Owner& owner, Callback callback)
    {
        return add(owner, std::move(callback), true);
    }

    void disconnect(const Owner& owner)
    {
        if (listeners_)
            for (const auto& listener : *listeners_)
                listener->ended |= listener->lease.heldBy(owner);
    }

    void disconnectAll()
    {
        if (listeners_)
            for (const auto& listener : *listeners_)
                listener->ended = true;
        listeners_.reset();
    }

    bool has(const Owner& owner) const
    {
        return anyOf([&](const auto& listener) { return listener->active() && listener->lease.heldBy(owner); });
    }

    bool empty() const
    {
        return !anyOf([](const auto& listener) { return listener->active(); });
    }

    // A listener may destroy the signal itself; the remaining ones then do not run.
    void emit(Args... args) const
    {
        const auto snapshot = listeners_;
        if (!snapshot)
            return;
        for (const auto& listener : *snapshot) {
            if (listener->active()) {
                const auto pinned = listener->lease.pin();
                listener->callback(args...);
            }
        }
    }

private:
    struct Listener : Pending {
        Listener(const Owner& owner, std::type_index type, std::function<void(Args...)> function)
            : Pending(owner), kind(type), callback(std::move(function))
        {
        }

        std::type_index kind;
        std::function<void(Args...)> callback;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    template <class Callback>
    Handle add(const Owner& owner, Callback callback, bool replacing)
    {
        // The list is replaced, never edited, so that an emission can hold on to it without copying.
        auto next = std::make_shared<List>();
        if (listeners_) {
            for (const auto& listener : *listeners_) {
                listener->ended |= replacing && listener->kind == typeid(Callback) && listener->lease.heldBy(owner);
                if (listener->active())
                    next->push_back(listener);
            }
        }
        next->push_back(std::make_shared<Listener>(owner, typeid(Callback), std::move(callback)));
        listeners_ = next;
        return Handle(next->back());
    }

    template <class Test>
    bool anyOf(Test test) const
    {
        return listeners_ && std::any_of(listeners_->begin(), listeners_->end(), test);
    }

    std::shared_ptr<const List> listeners_;
};

} // namespace mirrowen
