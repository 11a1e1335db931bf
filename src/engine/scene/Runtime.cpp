/*
 * Runs the frame loop and the life cycle of scenes, objects and components. Changes that would
 * disturb a running pass are put off: destruction requests go into queues that ProcessDestroys
 * empties after the late updates, and requested scene switches come last in Frame. Components are
 * visited through a flat list that is rebuilt when the structure version has moved on. Handles are
 * used wherever an entry may outlive its target, so a dead target reads as null and is skipped. A
 * global pointer names the current runtime, and RuntimeScope rebinds it for a while.
 */
#include "engine/scene/Runtime.hpp"

#include <algorithm>

#include "engine/log/Log.hpp"
#include "engine/scene/SceneFile.hpp"

namespace engine {

namespace {
// Null until a first Runtime is constructed.
Runtime* g_current = nullptr;
}

Runtime* Runtime::Current() { return g_current; }

// m_previous reads g_current in the initialiser list, before the body overwrites it. Scopes must
// end in the reverse order of their start, or a stale runtime is restored.
RuntimeScope::RuntimeScope(Runtime& runtime) : m_previous(g_current), m_tweens(runtime.Tweens()) {
    g_current = &runtime;
}
RuntimeScope::~RuntimeScope() { g_current = m_previous; }

// The newest runtime becomes current at once and remembers the one it displaced. Both scenes are
// live from the start, so active objects adopted into them wake directly.
Runtime::Runtime()
    : m_active(std::make_unique<Scene>("")), m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {
    m_previousCurrent = g_current;
    g_current = this;
    m_active->m_live = true;
    m_persistent->m_live = true;
}

Runtime::~Runtime() {
    Runtime* outer = g_current;
    g_current = this;  // destruction callbacks still reach this runtime
    {
        // and its tweens (a plate that lets go, a door that closes): they go with the runtime, unplayed.
        TweenManager::Binder tweens(m_tweens);
        UnloadActiveScene();
        // Counts down from the last root without letting the unsigned index wrap: 3 roots give 2,
        // 1, 0, and an empty list gives no pass. Memory is freed only after the loop, so callbacks
        // can still reach the other roots.
        for (size_t i = m_persistent->m_roots.size(); i-- > 0;) RunDestroyCallbacks(m_persistent->m_roots[i].get());
        m_persistent->m_roots.clear();
    }
    m_sequences.StopAll();
    // Restores the displaced runtime only if this one was current. With A made before B,
    // destroying B brings back A, while destroying A under a current B leaves B in place.
    g_current = outer == this ? m_previousCurrent : outer;
}

Object* Runtime::CreateObject(std::string name, Object* parent) {
    return Adopt(std::make_unique<Object>(std::move(name)), parent);
}

Object* Runtime::Adopt(std::unique_ptr<Object> object, Object* parent) {
    // A parent that belongs to a scene decides the scene; otherwise the active one takes the
    // object.
    Scene& scene = parent && parent->GetScene() ? *parent->GetScene() : *m_active;
    return scene.Adopt(std::move(object), parent);
}

void Runtime::Destroy(Object* object, float delaySeconds) {
    if (!object || !object->IsAlive()) return;
    if (delaySeconds > 0) {
        // The pending flag stays clear here, so the object behaves normally until its time comes.
        // The handle reads null if something else destroys it sooner.
        m_timedDestroys.push_back({Handle<Object>(object), m_clock.GameTicks() + SecondsToTicks(delaySeconds)});
        return;
    }
    // The flag keeps an object from being queued twice.
    if (object->m_pendingDestroy) return;
    object->m_pendingDestroy = true;
    m_destroyQueue.emplace_back(object);
}

void Runtime::Destroy(Component* component) {
    if (!component || !component->IsAlive() || component->m_pendingDestroy) return;
    component->m_pendingDestroy = true;
    m_componentDestroyQueue.emplace_back(component);
}

void Runtime::DontDestroyOnLoad(Object* object) {
    // Only roots can change scene, so a request for a child moves the whole tree it sits in.
    if (!object) return;
    while (object->GetParent()) object = object->GetParent();
    if (object->GetScene() == m_persistent.get()) return;
    Scene* from = object->GetScene();
    auto& roots = from->m_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [object](auto& p) { return p.get() == object; });
    if (it == roots.end()) return;
    // Ownership is taken out before the erase, which would otherwise destroy the object.
    std::unique_ptr<Object> owned = std::move(*it);
    roots.erase(it);
    m_persistent->m_roots.push_back(std::move(owned));
    object->SetSceneRecursive(m_persistent.get());
    StructureChanged();
}

Object* Runtime::Instantiate(const Object& source, Object* parent) {
    // The clone is complete and its references are remapped before Adopt can wake it.
    auto copy = CloneTree(source, m_registry);
    return Adopt(std::move(copy), parent);
}

Object* Runtime::Instantiate(const Object& source, Vector3 position, Object* parent) {
    auto copy = CloneTree(source, m_registry);
    Object* raw = copy.get();
    bool active = raw->IsActiveSelf();
    raw->SetActive(false);  // place it before it wakes, so Awake sees its position
    Adopt(std::move(copy), parent);
    // Set after Adopt, because a world position can only be turned into a local one once the
    // parent is known.
    raw->GetTransform().SetPosition(position);
    raw->SetActive(active);
    return raw;
}

// The call is tagged with the active scene's name, which UnloadActiveScene passes to EndScene.
DelayedCallHandle Runtime::DelayCall(float seconds, std::function<void()> action, LifeToken target) {
    return m_delayed.After(seconds, std::move(action), std::move(target), m_active->GetName());
}

void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) { m_builders[name] = std::move(builder); }

void Runtime::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene \"%s\" is not known; nothing loads", name.c_str());
        return;
    }
    // Only notes the name; Frame switches at its end, so the last of several calls in one frame
    // wins.
    m_pendingScene = name;
}

std::shared_ptr<AsyncSceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<AsyncSceneLoad>();
    load->sceneName = name;
    load->startFrame = m_clock.FrameCount();
    if (!HasScene(name)) {
        Log::Error("scene \"%s\" is not known; nothing loads", name.c_str());
        // For an unknown scene the caller still gets an object, but its isDone stays false.
        return load;
    }
    m_asyncLoad = load;
    return load;
}

bool Runtime::LoadSceneImmediate(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("scene \"%s\" is not known; nothing loads", name.c_str());
        return false;
    }
    SwitchScene(name);
    return true;
}

void Runtime::RemoveSystem(RuntimeSystem* system) { std::erase(m_systems, system); }

// The two flags allow one queue entry at a time and one Start in a component's life.
void Runtime::QueueStart(Component* component) {
    if (component->m_started || component->m_startQueued) return;
    component->m_startQueued = true;
    m_startQueue.emplace_back(component);
}

void Runtime::RunStarts() {
    // Starts queued by a Start wait for the next pass.
    std::vector<Handle<Component>> batch;
    batch.swap(m_startQueue);
    for (auto& h : batch) {
        Component* c = h.Get();
        if (!c) continue;
        // Cleared before the enabled check, so a component skipped as disabled can be queued again
        // later.
        c->m_startQueued = false;
        if (c->m_started) continue;
        if (!c->IsActiveAndEnabled()) continue;  // queued again when it is next enabled
        // Set before the call, so a QueueStart from inside Start does nothing.
        c->m_started = true;
        c->Start();
    }
}

namespace {
// Lists an object's components before those of its children. The pointers are raw and hold only
// until the structure next changes.
void CollectDepthFirst(Object* o, std::vector<Component*>& out) {
    for (auto& c : o->Components()) out.push_back(c.get());
    for (auto& ch : o->Children()) CollectDepthFirst(ch.get(), out);
}
}  // namespace

const std::vector<Component*>& Runtime::ComponentList() {
    // The versions start at 0 and 1, so the first call builds the list. Code that adds, removes or
    // moves objects or components must call StructureChanged, or this list goes stale.
    if (m_listVersion != m_structureVersion) {
        m_componentList.clear();
        for (auto& r : m_active->m_roots) CollectDepthFirst(r.get(), m_componentList);
        for (auto& r : m_persistent->m_roots) CollectDepthFirst(r.get(), m_componentList);
        m_listVersion = m_structureVersion;
    }
    return m_componentList;
}

template <class F>
void Runtime::ForEachLiveComponent(F&& f) {
    // Iterate a copy: callbacks may create objects; destruction waits for the end of the frame.
    std::vector<Component*> list = ComponentList();
    for (Component* c : list) {
        // Checked again for each component, since an earlier callback in the same pass may have
        // disabled it. One that has not had its Start yet is left out.
        if (!c->IsAlive() || !c->m_started || !c->IsActiveAndEnabled()) continue;
        f(c);
    }
}

void Runtime::Frame(double realDeltaSeconds) {
    RuntimeScope scope(*this);
    m_clock.BeginFrame(SecondsToTicks(realDeltaSeconds));
    m_mainThread.Deliver();
    for (auto* s : m_systems) s->FrameStart();
    // Runs after deliveries and FrameStart hooks, so components they queue can start before the
    // fixed steps.
    RunStarts();

    // May be zero or several, depending on the time the clock has gathered.
    int steps = m_clock.FixedStepsDue();
    for (int i = 0; i < steps; ++i) {
        m_clock.BeginFixedStep();
        ForEachLiveComponent([](Component* c) { c->FixedUpdate(); });
        for (Scene* scene : {m_active.get(), m_persistent.get()})
            for (SceneService* service : scene->Services()) service->FixedStep();
        m_clock.EndFixedStep();
    }

    // A second pass, so that components queued during the fixed steps get Start before this
    // frame's Update.
    RunStarts();
    ForEachLiveComponent([](Component* c) { c->Update(); });
    m_sequences.ResumeReady();
    m_delayed.Advance(m_clock.GameDeltaTicks());
    m_tweens.Update(static_cast<float>(TicksToSeconds(m_clock.GameDeltaTicks())),
                    static_cast<float>(TicksToSeconds(m_clock.RealDeltaTicks())));
    for (auto* s : m_systems) s->AfterUpdate();
    ForEachLiveComponent([](Component* c) { c->LateUpdate(); });
    for (auto* s : m_systems) s->LateUpdate();

    // Comes after the last component pass, because those passes hold raw pointers.
    ProcessDestroys();
    for (Scene* scene : {m_active.get(), m_persistent.get()})
        for (SceneService* service : scene->Services()) service->EndOfFrame();

    if (m_asyncLoad) {
        auto load = m_asyncLoad;
        // For a load requested in frame 10, progress stays 0 while the count reads 10, as 10 > 10
        // is false. At 11 it becomes 0.9 and, if activation is allowed, the switch follows in the
        // same frame.
        if (m_clock.FrameCount() > load->startFrame) load->progress = 0.9f;
        if (load->allowSceneActivation && load->progress >= 0.9f) {
            // Cleared before the switch, so a load requested by the new scene while it wakes is
            // kept. The local pointer keeps this one alive for the last two writes.
            m_asyncLoad.reset();
            SwitchScene(load->sceneName);
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
    if (!m_pendingScene.empty()) {
        std::string name = std::move(m_pendingScene);
        // A moved-from string has no guaranteed content, and Frame tests for empty. Clearing
        // before the switch also keeps a LoadScene made by the new scene for the next frame.
        m_pendingScene.clear();
        SwitchScene(name);
    }
}

void Runtime::ProcessDestroys() {
    for (size_t i = 0; i < m_timedDestroys.size();) {
        if (m_timedDestroys[i].at <= m_clock.GameTicks()) {
            Object* o = m_timedDestroys[i].object.Get();
            m_timedDestroys.erase(m_timedDestroys.begin() + static_cast<std::ptrdiff_t>(i));
            // With no delay given, this puts the object in the queue drained below, in the same
            // frame. A null from a dead handle is ignored. The index stays put, as the erase moved
            // the next entry into this slot.
            Destroy(o);
        } else {
            ++i;
        }
    }
    // Destruction callbacks may destroy more; keep going until the queues are empty.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        // The batch is taken out first, so requests made by callbacks collect in the emptied
        // member for the next round.
        auto comps = std::move(m_componentDestroyQueue);
        m_componentDestroyQueue.clear();
        for (auto& h : comps)
            if (Component* c = h.Get()) DestroyComponentNow(c);
        auto objects = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& h : objects)
            if (Object* o = h.Get()) DestroyNow(o);
    }
}

void Runtime::RunDestroyCallbacks(Object* object) {
    // Disabled on the enabled components first (parents first), then destroyed, children first.
    if (object->m_activeInHierarchy) object->UpdateActiveInHierarchy(false);
    if (Scene* scene = object->GetScene())
        for (size_t i = 0; i < scene->Services().size(); ++i) scene->Services()[i]->BeforeDestroyCallbacks();
    // Indexed loops survive a callback that appends to the vector, where iterators could be left
    // dangling.
    for (size_t i = 0; i < object->m_children.size(); ++i) RunDestroyCallbacks(object->m_children[i].get());
    for (size_t i = 0; i < object->m_components.size(); ++i) {
        Component* c = object->m_components[i].get();
        if (!c->IsAlive()) continue;
        m_sequences.StopOwnedBy(c);
        // A component that was never awake gets no OnDestroy.
        if (c->m_awoken) c->OnDestroy();
        c->m_subscriptions.Clear();
        // From here on handles read null, though the memory is still there.
        c->MarkDead();
    }
    object->MarkDead();
}

void Runtime::DestroyNow(Object* object) {
    object->m_pendingDestroy = true;
    // Runs while the object is still in the tree, so its callbacks can reach the parent.
    RunDestroyCallbacks(object);
    std::unique_ptr<Object> owned = object->DetachFromParent();
    StructureChanged();
    // owned goes out of scope: the memory is freed; every handle already reads none.
}

void Runtime::DestroyComponentNow(Component* component) {
    Object& o = component->GetObject();
    if (component->m_enabledCalled) {
        // Cleared before the call, so code reached from OnDisable no longer sees the component as
        // enabled.
        component->m_enabledCalled = false;
        component->OnDisable();
    }
    m_sequences.StopOwnedBy(component);
    if (component->m_awoken) component->OnDestroy();
    component->m_subscriptions.Clear();
    component->MarkDead();
    auto& list = o.m_components;
    // Looked up after the callbacks, which may have changed the list. The erase frees the
    // component, so it must not be touched afterwards.
    auto it = std::find_if(list.begin(), list.end(), [component](auto& p) { return p.get() == component; });
    if (it != list.end()) list.erase(it);
    StructureChanged();
}

void Runtime::UnloadActiveScene() {
    Scene& old = *m_active;
    for (size_t i = 0; i < old.m_roots.size(); ++i) {
        Object* root = old.m_roots[i].get();
        if (root->IsAlive()) RunDestroyCallbacks(root);
    }
    // Needs the name, so it must come before the scene is freed.
    m_delayed.EndScene(old.GetName());
    m_active.reset();
    StructureChanged();
}

void Runtime::SwitchScene(const std::string& name) {
    RuntimeScope scope(*this);
    UnloadActiveScene();
    m_destroyQueue.clear();
    m_componentDestroyQueue.clear();
    m_active = std::make_unique<Scene>(name);
    auto it = m_builders.find(name);
    // A builder that reports failure is logged, and the scene still opens with what was built.
    if (it != m_builders.end() && !it->second(*m_active))
        Log::Error("scene \"%s\" could not be built completely", name.c_str());
    Log::Info("scene \"%s\" opened", name.c_str());
    // Every object is created and enabled in scene order before any first frame runs.
    m_active->m_live = true;
    // Over a snapshot: a root may move itself to the persistent scene while it wakes.
    std::vector<Handle<Object>> roots;
    for (auto& r : m_active->m_roots) roots.emplace_back(r.get());
    // Skips roots that died or changed scene while earlier ones woke.
    for (auto& h : roots)
        if (Object* r = h.Get(); r && r->GetScene() == m_active.get()) r->UpdateActiveInHierarchy(true);
    StructureChanged();
}

Object* Runtime::Find(std::string_view name) const {
    if (Object* o = m_active->Find(name)) return o;
    return m_persistent->Find(name);
}

Object* Runtime::FindWithTag(std::string_view tag) const {
    auto all = FindObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<Object*> Runtime::FindObjectsWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    m_active->FindWithTag(tag, out);
    m_persistent->FindWithTag(tag, out);
    return out;
}

}  // namespace engine
