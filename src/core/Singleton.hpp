#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "core/ServiceBinding.hpp"
#include "engine/log/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"

namespace velspan {

// Base of a scene component that has one shared instance, reached through Instance().
//
// The first instance to wake becomes the shared one; later copies are left alone. Instance()
// looks for a live one in the open scenes when none has woken yet, and only as a last resort
// makes a bare one on a new object kept across scene loads, so a caller always gets an object
// to talk to. The shared instance is held weakly: once it is destroyed the next call finds or
// makes another. ResetInstance() forgets it (tests).
template <class T>
class Singleton : public engine::Component {
public:
    /// @return the shared instance; nullptr only when there is no runtime to make one in.
    static T* Instance() {
        if (T* live = s_instance.Get(); live && !live->IsPendingDestroy()) return live;
        engine::Runtime* runtime = engine::Runtime::Current();
        if (!runtime) return nullptr;
        if (T* found = runtime->template FindObjectOfType<T>(true)) {
            s_instance.Reset();
            s_instance.Bind(found);
            return found;
        }
        const std::string name = TypeName();
        engine::Log::Warning("%s: no instance in the scene; making an empty one", name.c_str());
        engine::Object* host = runtime->CreateObject(name);
        runtime->DontDestroyOnLoad(host);
        T* made = host->template AddComponent<T>();
        s_instance.Reset();
        s_instance.Bind(made);
        return made;
    }

    /// @return the shared instance without looking for or making one.
    static T* InstanceIfAny() { return s_instance.Get(); }

    static void ResetInstance() { s_instance.Reset(); }

    void Awake() override { s_instance.Bind(static_cast<T*>(this)); }
    void OnDestroy() override { s_instance.Unbind(static_cast<T*>(this)); }

private:
    static std::string TypeName() {
        int status = 0;
        char* readable = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && readable ? readable : typeid(T).name();
        std::free(readable);
        return name;
    }

    static inline ServiceBinding<T> s_instance{};
};

}  // namespace velspan
