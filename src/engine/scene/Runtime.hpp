#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ComponentRegistry.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneLoadContext.hpp"
#include "engine/task/MainThreadQueue.hpp"
#include "engine/time/DelayedCalls.hpp"
#include "engine/time/SequenceScheduler.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/TweenManager.hpp"

namespace engine {

// Engine-wide machinery stepped by the runtime (tweens, audio, input). Hooks run in the order
// the systems were added.
class RuntimeSystem {
public:
    virtual ~RuntimeSystem() = default;
    virtual void FrameStart() {}   // before fixed steps, after main-thread completions
    virtual void AfterUpdate() {}  // after Update and the timed sequences
    virtual void LateUpdate() {}   // after every LateUpdate
};

// A background scene load: progress 0 on its first frame, 0.9 from the next while activation is
// held; the switch happens at the end of the frame in which activation is allowed.
struct AsyncSceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    int64_t startFrame = 0;
};

using SceneBuilder = std::function<bool(Scene&)>;

// Owns the scenes and drives one frame: main-thread completions, starts, fixed steps, updates,
// timed sequences, systems, late updates, then end-of-frame destruction and scene switches.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime component code talks to; the first one made, or the one a RuntimeScope binds.
    static Runtime* Current();

    GameClock& Clock() { return m_clock; }
    SequenceScheduler& Sequences() { return m_sequences; }
    MainThreadQueue& MainThread() { return m_mainThread; }
    DelayedCalls& Delayed() { return m_delayed; }
    ComponentRegistry& Registry() { return m_registry; }
    // What scene files are loaded with: this registry, the physics layer names and the templates.
    SceneLoadContext& SceneContext() { return m_sceneContext; }
    TweenManager& Tweens() { return m_tweens; }

    Scene& ActiveScene() { return *m_active; }
    Scene& PersistentScene() { return *m_persistent; }

    Object* CreateObject(std::string name, Object* parent = nullptr);
    Object* Adopt(std::unique_ptr<Object> object, Object* parent = nullptr);
    // Deferred to the end of the frame (or after delaySeconds of game time).
    void Destroy(Object* object, float delaySeconds = 0);
    void Destroy(Component* component);
    void DontDestroyOnLoad(Object* object);
    // A copy of a template (or any object) under parent, or at the root of the active scene; it
    // wakes inside this call when it lands active.
    Object* Instantiate(const Object& source, Object* parent = nullptr);
    Object* Instantiate(const Object& source, Vector3 position, Object* parent = nullptr);
    // Calls in game seconds that outlive their starter and end with the active scene.
    DelayedCallHandle DelayCall(float seconds, std::function<void()> action, LifeToken target = {});

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return m_builders.count(name) > 0; }
    // Replaces every open scene at the end of this frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(const std::string& name);
    // Builds and starts a scene now; for start-up and tests, outside a frame.
    bool LoadSceneImmediate(const std::string& name);

    void AddSystem(RuntimeSystem* system) { m_systems.push_back(system); }
    void RemoveSystem(RuntimeSystem* system);

    void Frame(double realDeltaSeconds);

    // Lookups over the active and the persistent scene.
    Object* Find(std::string_view name) const;
    Object* FindWithTag(std::string_view tag) const;
    std::vector<Object*> FindObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        m_active->CollectComponents(out, includeInactive);
        m_persistent->CollectComponents(out, includeInactive);
        return out;
    }

    // Internal bookkeeping called by objects and components.
    void QueueStart(Component* component);
    void StructureChanged() { ++m_structureVersion; }

private:
    void RunStarts();
    template <class F>
    void ForEachLiveComponent(F&& f);
    void ProcessDestroys();
    void DestroyNow(Object* object);
    void DestroyComponentNow(Component* component);
    void RunDestroyCallbacks(Object* object);
    void SwitchScene(const std::string& name);
    void UnloadActiveScene();
    const std::vector<Component*>& ComponentList();

    ComponentRegistry m_registry;
    SceneLoadContext m_sceneContext{m_registry};
    TweenManager m_tweens;
    GameClock m_clock;
    SequenceScheduler m_sequences{m_clock};
    MainThreadQueue m_mainThread;
    DelayedCalls m_delayed;
    std::unique_ptr<Scene> m_active;
    std::unique_ptr<Scene> m_persistent;
    std::map<std::string, SceneBuilder> m_builders;
    std::vector<RuntimeSystem*> m_systems;

    std::vector<Handle<Component>> m_startQueue;
    std::vector<Handle<Object>> m_destroyQueue;
    std::vector<Handle<Component>> m_componentDestroyQueue;
    struct TimedDestroy { Handle<Object> object; Ticks at; };
    std::vector<TimedDestroy> m_timedDestroys;
    std::string m_pendingScene;
    std::shared_ptr<AsyncSceneLoad> m_asyncLoad;

    uint64_t m_structureVersion = 1;
    uint64_t m_listVersion = 0;
    std::vector<Component*> m_componentList;
    Runtime* m_previousCurrent = nullptr;
};

// Binds a runtime, and its tween manager, as current for a scope (tests make several).
class RuntimeScope {
public:
    explicit RuntimeScope(Runtime& runtime);
    ~RuntimeScope();

private:
    Runtime* m_previous;
    TweenManager::Binder m_tweens;
};

}  // namespace engine
