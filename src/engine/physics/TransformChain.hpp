#pragma once
#include <cstdint>

#include "engine/scene/Object.hpp"

namespace engine {

// Fingerprints of an object's place in the hierarchy, for the physics layer to notice that code
// moved a transform (directly, by a tween or through a parent) without comparing poses.
struct TransformChain {
    uint64_t key = 0;       // every transform version up to the root, and the ancestors
    uint64_t ancestry = 0;  // the ancestors only: changes when the object is re-parented
    int depth = 0;

    static TransformChain Of(const Object& object) {
        constexpr uint64_t PRIME = 1099511628211ull;
        TransformChain c{14695981039346656037ull, 14695981039346656037ull, 0};
        for (const Object* o = &object; o; o = o->GetParent(), ++c.depth) {
            uint64_t id = reinterpret_cast<uintptr_t>(o);
            c.ancestry = (c.ancestry ^ id) * PRIME;
            c.key = (c.key ^ id) * PRIME;
            c.key = (c.key ^ o->GetTransform().Version()) * PRIME;
        }
        return c;
    }
};

}  // namespace engine
