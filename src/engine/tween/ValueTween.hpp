#pragma once
#include <functional>
#include <utility>

#include "engine/tween/Tween.hpp"
#include "engine/tween/TweenTraits.hpp"

namespace engine {

// Tweens whatever get/set reach from the value read at the start (after the delay) to end.
template <class T>
class ValueTween : public Tween {
public:
    using Traits = TweenTraits<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(LifeToken target, Getter get, Setter set, T end, float duration)
        : Tween(std::move(target), duration), m_get(std::move(get)), m_set(std::move(set)),
          m_endSetting(end), m_start(end), m_end(end), m_last(end) {}

protected:
    void Begin() override {
        m_start = m_get();
        m_end = IsRelative() ? Traits::Add(m_start, m_endSetting) : m_endSetting;
        m_last = m_start;
    }

    void Render(std::int64_t loop, float progress) override {
        T value = Traits::Lerp(m_start, m_end, progress);
        if (std::int64_t k = IncrementIndex(loop); k != 0) {
            value = Traits::Add(value, Traits::Scale(Traits::Sub(m_end, m_start), static_cast<float>(k)));
        }
        if (IsBlendable()) {
            // Only this tween's change since its last step is added, so other writers keep theirs.
            m_set(Traits::Add(m_get(), Traits::Sub(value, m_last)));
        } else {
            m_set(value);
        }
        m_last = value;
    }

private:
    Getter m_get;
    Setter m_set;
    T m_endSetting;
    T m_start;
    T m_end;
    T m_last;
};

}  // namespace engine
