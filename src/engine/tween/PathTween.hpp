#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenTraits.hpp"

namespace engine {

// Moves along straight segments from the value read at the start through points, at constant
// speed along the whole path. A path of length 0 (no points, or all at the start) holds its point.
template <class T>
class PathTween : public Tween {
public:
    using Traits = TweenTraits<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    PathTween(LifeToken target, Getter get, Setter set, std::vector<T> points, float duration)
        : Tween(std::move(target), duration), m_get(std::move(get)), m_set(std::move(set)),
          m_waypoints(std::move(points)) {}

protected:
    void Begin() override {
        m_points.clear();
        m_points.push_back(m_get());
        m_points.insert(m_points.end(), m_waypoints.begin(), m_waypoints.end());
        m_distance.assign(1, 0.0f);
        for (std::size_t i = 1; i < m_points.size(); ++i) {
            m_distance.push_back(m_distance.back() + Traits::Length(Traits::Sub(m_points[i], m_points[i - 1])));
        }
    }

    void Render(std::int64_t loop, float progress) override {
        T value = At(std::clamp(progress, 0.0f, 1.0f) * m_distance.back());  // no overshoot off the ends
        if (std::int64_t k = IncrementIndex(loop); k != 0) {
            const T shift = Traits::Sub(m_points.back(), m_points.front());
            value = Traits::Add(value, Traits::Scale(shift, static_cast<float>(k)));
        }
        m_set(value);
    }

private:
    T At(float distance) const {
        if (!(m_distance.back() > 0.0f)) return m_points.front();
        auto it = std::upper_bound(m_distance.begin(), m_distance.end(), distance);
        std::size_t i = it == m_distance.end() ? m_distance.size() - 1 : static_cast<std::size_t>(it - m_distance.begin());
        i = std::max<std::size_t>(i, 1);
        const float length = m_distance[i] - m_distance[i - 1];
        const float t = length > 0.0f ? (distance - m_distance[i - 1]) / length : 1.0f;
        return Traits::Lerp(m_points[i - 1], m_points[i], std::clamp(t, 0.0f, 1.0f));
    }

    Getter m_get;
    Setter m_set;
    std::vector<T> m_waypoints;
    std::vector<T> m_points;       // start value, then the waypoints
    std::vector<float> m_distance;  // path length from the start to each point
};

}  // namespace engine
