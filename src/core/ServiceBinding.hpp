#pragma once
#include "engine/scene/Handle.hpp"

namespace velspan {

// How the game reaches one of its service components (the asset loader, the ad manager, the
// sound service, a lazy singleton): the component binds itself in Awake, the first live one
// wins, and unbinds in OnDestroy. Held weakly, so a destroyed service never answers even when
// its OnDestroy did not run. Reads like the pointer it replaces: `if (api) api->Open(...)`.
// ResetGameStatics() resets every binding (tests).
template <class T>
class ServiceBinding {
public:
    /// Binds service unless another live one is bound. @return whether service is the bound one.
    bool Bind(T* service) {
        if (T* live = Get(); live && live != service) return false;
        m_bound = service;
        return true;
    }
    /// Unbinds service if it is the bound one; a later copy leaves the first one bound.
    void Unbind(const T* service) {
        if (Get() == service) m_bound.Reset();
    }
    void Reset() { m_bound.Reset(); }

    T* Get() const { return m_bound.Get(); }
    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    engine::Handle<T> m_bound;
};

}  // namespace velspan
