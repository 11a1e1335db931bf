#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"

namespace tweentest {

// A plain 2-D value with operators, plugged in the way scene vectors are.
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
};

// A manager bound for the test, a float and a Vec2 to tween, and a log of callback names.
class TweenFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;  // s

    engine::TweenHandle FloatTo(float end, float duration, engine::LifeToken target = {}) {
        return engine::Tweens::To<float>(
            std::move(target), [this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    engine::TweenHandle LinearTo(float end, float duration) {
        return FloatTo(end, duration).SetEase(engine::Ease::Linear);
    }
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back(name); };
    }
    void Step(float seconds) { manager.Update(seconds, seconds); }

    engine::TweenManager manager;
    engine::TweenManager::Binder binder{manager};
    float value = 0.0f;
    Vec2 point;
    std::vector<std::string> calls;
};

}  // namespace tweentest

template <>
struct engine::TweenTraits<tweentest::Vec2> : engine::TweenOperatorTraits<tweentest::Vec2> {
    static constexpr int DIMENSIONS = 2;
    static float Length(const tweentest::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }
    static float Get(const tweentest::Vec2& v, int i) { return i == 0 ? v.x : v.y; }
    static void Set(tweentest::Vec2& v, int i, float value) { (i == 0 ? v.x : v.y) = value; }
};
