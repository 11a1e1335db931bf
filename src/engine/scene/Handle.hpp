#pragma once
#include <type_traits>

#include "engine/scene/LifeToken.hpp"

namespace engine {

// A weak reference to an object or component: once its end-of-frame destruction has run, the
// handle compares equal to none and Get() returns nullptr. Until then it answers normally.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) : m_ptr(p), m_life(p ? p->Life() : LifeToken{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return (m_life && m_life->alive) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

    void Reset() { m_ptr = nullptr; m_life.reset(); }

private:
    T* m_ptr = nullptr;
    LifeToken m_life;
};

}  // namespace engine
