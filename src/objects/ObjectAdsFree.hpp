#pragma once
#include <cstdint>
#include <string>
#include <tuple>

#include "engine/draw/WorldLabel.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// A free heart, coin or magnet pickup drawn by a skeleton (its first child) with its amount
// label (its second child); taken once, then gone.
class ObjectAdsFree : public engine::Component {
public:
    enum class Type { Heart = 0, Coin = 1, Magnet = 2 };

    static constexpr float LABEL_RISE = 1.5f;  // world units
    static constexpr float LABEL_TIME = 0.5f;  // s to rise, then as long to fade

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_spriteType", &ObjectAdsFree::m_spriteType},
                          engine::Field{"m_quantity", &ObjectAdsFree::m_quantity},
                          engine::Field{"m_textCointEffect", &ObjectAdsFree::m_textCointEffect}};
    }

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void UpdateText();
    // The icon wears the skin of the type: "heart", "coin" or "magnet".
    void UpdateSkin();
    void ShowCoinEffect();

    bool IsTaken() const { return m_taken; }
    static const char* SkinFor(Type type);

    Type m_spriteType = Type::Heart;
    int32_t m_quantity = 1;
    engine::Handle<engine::Object> m_textCointEffect;  // carries the rising "+N" label

    engine::Handle<engine::WorldLabel> m_text;              // found on the second child
    engine::Handle<engine::SkeletonAnimation> m_skeleton;   // found on the first child

private:
    bool m_taken = false;
};

}  // namespace velspan
