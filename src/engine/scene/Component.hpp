#pragma once
#include <string>

#include "engine/scene/LifeToken.hpp"
#include "engine/scene/Subscriptions.hpp"
#include "engine/time/Sequence.hpp"

namespace engine {

class Object;
class Transform;
class Collider2D;
struct Collision2D;

// Base of every scene component. What exists at each hook:
// - Awake: the object's first activation (or AddComponent on an active object). Other objects of
//   a loading scene may not be created yet; resolve cross-object links in Start.
// - OnEnable / OnDisable: each activation and deactivation, inside the call that caused it.
// - Start: once, before the first update, never inside the call that created or activated it.
//   Every object of a loaded scene has had Awake and OnEnable by then.
// - FixedUpdate: each 0.02 s fixed step (not while the time scale is 0). Update and LateUpdate: each frame.
// - OnDestroy: at the end of the frame the destruction was asked in, children first; the object
//   still answers until it returns.
class Component : public Tracked {
public:
    Component() = default;
    virtual ~Component() = default;

    Object& GetObject() const { return *m_object; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasStarted() const { return m_started; }

    // Timed sequences run for this component; they end with its destruction or its object's deactivation.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle& handle);
    void StopAllSequences();

    // Puts a handler on a (static) event for this component's lifetime: it comes off right
    // after OnDestroy, so subscribers write no Remove calls of their own.
    template <class T, class... Args>
    void Subscribe(Event<Args...>& event, T* owner, void (T::*method)(Args...)) {
        m_subscriptions.Add(event, owner, method);
    }
    // The same on an event that may go before this component: eventLife is its owner's token
    // (a button's onClick), or eventAlive says whether the event is still there.
    template <class T, class... Args>
    void Subscribe(Event<Args...>& event, T* owner, void (T::*method)(Args...), LifeToken eventLife) {
        m_subscriptions.Add(event, owner, method, std::move(eventLife));
    }
    template <class T, class... Args>
    void Subscribe(Event<Args...>& event, T* owner, void (T::*method)(Args...), std::function<bool()> eventAlive) {
        m_subscriptions.Add(event, owner, method, std::move(eventAlive));
    }
    Subscriptions& LifetimeSubscriptions() { return m_subscriptions; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks, sent after each fixed step to the components on the collider's own object.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

    // The registered type name (scene files, cloning); empty for components made only in code.
    const std::string& TypeName() const { return m_typeName; }
    bool IsPendingDestroy() const { return m_pendingDestroy; }

private:
    friend class Object;
    friend class Runtime;
    friend class ComponentRegistry;

    Object* m_object = nullptr;
    std::string m_typeName;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not yet
    bool m_started = false;
    bool m_startQueued = false;
    bool m_pendingDestroy = false;
    Subscriptions m_subscriptions;
};

}  // namespace engine
