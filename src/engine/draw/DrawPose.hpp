#pragma once
#include <unordered_map>

#include "engine/render/Affine2D.hpp"

namespace engine {

class Object;

// Where objects are drawn this frame: the local-to-world map of each object through its parent
// chain. An object with an interpolating Rigidbody2D is drawn at the body's pose between its last
// two steps (at the given fraction of the fixed step), and its children follow that pose.
// Maps are kept for the frame, so siblings share their parent's work.
class DrawPose {
public:
    explicit DrawPose(float interpolation = 1) : m_interpolation(interpolation) {}

    const Affine2D& WorldMatrix(const Object& object);
    // The object's own map from its local position, rotation and scale.
    static Affine2D LocalMatrix(const Object& object);

    float Interpolation() const { return m_interpolation; }
    void Reset(float interpolation);

private:
    float m_interpolation;
    std::unordered_map<const Object*, Affine2D> m_cache;
};

}  // namespace engine
