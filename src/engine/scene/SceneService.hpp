#pragma once

namespace engine {

class Scene;

// Per-scene machinery that the runtime steps (the physics world is one). Created on first use
// through Scene::GetService<T>() and destroyed after the scene's objects.
class SceneService {
public:
    virtual ~SceneService() = default;
    virtual void FixedStep() {}   // after the fixed-step callbacks of that step
    virtual void EndOfFrame() {}  // after end-of-frame destruction
    // During end-of-frame destruction (and scene unloads): the objects being destroyed have run
    // OnDisable but no OnDestroy yet, so they still answer.
    virtual void BeforeDestroyCallbacks() {}
};

}  // namespace engine
