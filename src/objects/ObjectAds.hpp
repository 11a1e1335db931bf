#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/draw/WorldLabel.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// A heart, coin or magnet pickup, given at once or, with m_ads, after a rewarded video. It is
// granted once: later touches are ignored; a video that was not rewarded leaves it waiting.
class ObjectAds : public engine::Component {
public:
    enum class Type { Heart = 0, Coin = 1, Magnet = 2 };

    static constexpr float HEART_DELAY = 1;    // s of game time before the hearts are added
    static constexpr float LABEL_RISE = 1;     // world units
    static constexpr float LABEL_TIME = 2;     // s
    static constexpr int HEART_HIDDEN_CHILDREN = 4;
    static constexpr int COIN_HIDDEN_CHILDREN = 3;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_spriteType", &ObjectAds::m_spriteType},
                          engine::Field{"m_quantity", &ObjectAds::m_quantity},
                          engine::Field{"m_ads", &ObjectAds::m_ads},
                          engine::Field{"m_sprite", &ObjectAds::m_sprite},
                          engine::Field{"m_sprites", &ObjectAds::m_sprites},
                          engine::Field{"m_text", &ObjectAds::m_text},
                          engine::Field{"m_bonusCoinValueText", &ObjectAds::m_bonusCoinValueText}};
    }

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The amount label: "+hearts", "+coins" (five per unit), nothing for the magnet.
    void UpdateText();
    // Level editing: the icon shows the skin of m_sprites for the type.
    void UpdateSprite();
    void ShowBonusCoinValue(int value, engine::Vector3 startPos);

    bool IsGranted() const { return m_granted; }
    static std::string LabelFor(Type type, int quantity);
    static const char* PlacementFor(Type type);

    Type m_spriteType = Type::Heart;
    int32_t m_quantity = 1;  // hearts, or coin units
    bool m_ads = true;       // the pickup needs a rewarded video
    // The icon is drawn by a skeleton; its looks are the skins named here, by type.
    engine::Handle<engine::SkeletonAnimation> m_sprite;
    std::vector<std::string> m_sprites{"heart", "coin", "magnet"};
    engine::Handle<engine::WorldLabel> m_text;
    engine::Handle<engine::WorldLabel> m_bonusCoinValueText;

private:
    void Grant(bool afterVideo);
    void HideChildren(int count);
    engine::Sequence HeartDelay();

    bool m_granted = false;
    bool m_heartsOwed = false;  // the heart delay runs and has not yet added them
};

}  // namespace velspan
