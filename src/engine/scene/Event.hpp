#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/LifeToken.hpp"

namespace engine {

// A multicast list of handlers.
// - Raise calls the handlers as the list stood when the raise began, in the order they were added.
// - A handler's identity is its owner and member function; Remove takes out the last-added match
//   and does nothing when there is none.
// - A handler whose owner is a tracked object (component) that has been destroyed is skipped, as
//   a safety net against owners that forgot to remove it.
template <class... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    template <class T>
    void Add(T* owner, void (T::*method)(Args...)) {
        Entry e = MakeEntry(owner, method);
        e.call = [owner, method](Args... args) { (owner->*method)(args...); };
        Mutable().push_back(std::move(e));
    }

    template <class T>
    void Remove(T* owner, void (T::*method)(Args...)) {
        Entry key = MakeEntry(owner, method);
        RemoveMatch(key);
    }

    // Free functions and lambdas: identity is the (owner, tag) pair given here.
    void Add(const void* owner, int tag, Function fn) {
        Entry e;
        e.owner = owner;
        std::memcpy(e.method.data(), &tag, sizeof(tag));
        e.call = std::move(fn);
        Mutable().push_back(std::move(e));
    }
    void Remove(const void* owner, int tag) {
        Entry key;
        key.owner = owner;
        std::memcpy(key.method.data(), &tag, sizeof(tag));
        RemoveMatch(key);
    }

    void Raise(Args... args) const {
        if (!m_list) return;
        auto snapshot = m_list;  // handlers added or removed during the raise do not change this call
        for (const Entry& e : *snapshot) {
            if (e.life && !e.life->alive) continue;
            e.call(args...);
        }
    }

    size_t Count() const { return m_list ? m_list->size() : 0; }
    void Clear() { m_list.reset(); }

private:
    struct Entry {
        const void* owner = nullptr;
        std::array<unsigned char, 32> method{};
        LifeToken life;
        Function call;
        bool Same(const Entry& o) const { return owner == o.owner && method == o.method; }
    };

    template <class T>
    static Entry MakeEntry(T* owner, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= 32, "member function pointer too large");
        Entry e;
        e.owner = owner;
        std::memcpy(e.method.data(), &method, sizeof(method));
        if constexpr (std::is_base_of_v<Tracked, T>) e.life = owner->Life();
        return e;
    }

    std::vector<Entry>& Mutable() {
        // Copy on write: a raise in progress keeps iterating its own snapshot.
        if (!m_list) m_list = std::make_shared<std::vector<Entry>>();
        else if (m_list.use_count() > 1) m_list = std::make_shared<std::vector<Entry>>(*m_list);
        return *m_list;
    }

    void RemoveMatch(const Entry& key) {
        if (!m_list) return;
        for (size_t i = m_list->size(); i-- > 0;) {
            if ((*m_list)[i].Same(key)) {
                Mutable().erase(Mutable().begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }

    std::shared_ptr<std::vector<Entry>> m_list;
};

}  // namespace engine
