#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/tween/ShakePattern.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenTraits.hpp"

namespace engine {

// Shakes the value read at the start by up to strength per component (see BuildShakePattern) and
// puts it back exactly at the end. The pattern is drawn when the shake is made, so a given random
// source always gives the same shake.
template <class T>
class ShakeTween : public Tween {
public:
    using Traits = TweenTraits<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ShakeTween(LifeToken target, Getter get, Setter set, float duration, T strength, int vibrato,
               float randomness, bool fadeOut, const std::function<float()>& random)
        : Tween(std::move(target), duration), m_get(std::move(get)), m_set(std::move(set)),
          m_strength(strength), m_start(strength),
          m_pattern(BuildShakePattern(Traits::DIMENSIONS, duration, vibrato, randomness, fadeOut, random)) {
        static_assert(Traits::DIMENSIONS >= 1 && Traits::DIMENSIONS <= SHAKE_MAX_DIMENSIONS,
                      "shakes need TweenTraits<T>::DIMENSIONS, Get and Set");
        SetEase(Ease::Linear);  // the kicks are spaced evenly in time; an ease would bunch them
    }

protected:
    void Begin() override { m_start = m_get(); }

    void Render(std::int64_t, float progress) override {
        const std::size_t segments = m_pattern.size() - 1;
        const float x = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
        const std::size_t i = std::min(static_cast<std::size_t>(x), segments - 1);
        const float f = x - static_cast<float>(i);
        T offset = Traits::Sub(m_start, m_start);
        for (int c = 0; c < Traits::DIMENSIONS; ++c) {
            const float unit = m_pattern[i][c] + (m_pattern[i + 1][c] - m_pattern[i][c]) * f;
            Traits::Set(offset, c, unit * Traits::Get(m_strength, c));
        }
        m_set(progress >= 1.0f ? m_start : Traits::Add(m_start, offset));
    }

private:
    Getter m_get;
    Setter m_set;
    T m_strength;
    T m_start;
    std::vector<ShakeOffset> m_pattern;
};

}  // namespace engine
