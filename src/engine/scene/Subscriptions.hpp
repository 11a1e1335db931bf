#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/Event.hpp"
#include "engine/scene/LifeToken.hpp"

namespace engine {

// Handlers one holder has put on events, each taken off again by Clear (or the destructor).
// Every component owns one (Component::Subscribe), cleared right after its OnDestroy, so no
// handler outlives its component. A popup that listens only while shown keeps a second one and
// clears it when hidden. The event rules stay the event's own: Clear removes the last-added
// match of each pair, newest pair first, so equal pairs come off in the reverse of their adding.
//
// An event that belongs to something that may go first (a button's onClick, a skeleton's
// animation events, a device bundle's events) is added with that owner's life token, or a
// predicate saying whether the event is still there: once it is gone, its handler went with it
// and Clear leaves it alone.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    template <class T, class... Args>
    void Add(Event<Args...>& event, T* owner, void (T::*method)(Args...)) {
        event.Add(owner, method);
        m_removers.push_back([&event, owner, method] { event.Remove(owner, method); });
    }

    template <class T, class... Args>
    void Add(Event<Args...>& event, T* owner, void (T::*method)(Args...), LifeToken eventLife) {
        event.Add(owner, method);
        m_removers.push_back([&event, owner, method, life = std::move(eventLife)] {
            if (!life || life->alive) event.Remove(owner, method);
        });
    }

    template <class T, class... Args>
    void Add(Event<Args...>& event, T* owner, void (T::*method)(Args...), std::function<bool()> eventAlive) {
        event.Add(owner, method);
        m_removers.push_back([&event, owner, method, alive = std::move(eventAlive)] {
            if (!alive || alive()) event.Remove(owner, method);
        });
    }

    // A free function or lambda, identified on the event by (owner, tag).
    template <class... Args>
    void Add(Event<Args...>& event, const void* owner, int tag, typename Event<Args...>::Function fn) {
        event.Add(owner, tag, std::move(fn));
        m_removers.push_back([&event, owner, tag] { event.Remove(owner, tag); });
    }

    void Clear() {
        auto removers = std::move(m_removers);
        m_removers.clear();
        for (auto it = removers.rbegin(); it != removers.rend(); ++it) (*it)();
    }

    bool Empty() const { return m_removers.empty(); }
    size_t Count() const { return m_removers.size(); }

private:
    std::vector<std::function<void()>> m_removers;
};

}  // namespace engine
