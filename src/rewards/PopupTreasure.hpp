#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiSprite.hpp"

namespace velspan {

// The treasure of covered gifts: each tap spends a treasure key and uncovers a skin, hearts or
// coins, drawn so that the skin never comes in the first three openings. When the keys run out
// before the nine are open, a video gives three more; close shows once the keys are spent or
// every gift is open.
class PopupTreasure : public engine::Component {
public:
    static constexpr auto Fields() {
        using P = PopupTreasure;
        return std::tuple{engine::Field{"m_objectItems", &P::m_objectItems},
                          engine::Field{"m_tempImageSkin", &P::m_tempImageSkin},
                          engine::Field{"m_buttonGet", &P::m_buttonGet}, engine::Field{"m_buttonBack", &P::m_buttonBack},
                          engine::Field{"m_imageKeys", &P::m_imageKeys}, engine::Field{"m_spriteKeys", &P::m_spriteKeys},
                          engine::Field{"m_spriteGifts", &P::m_spriteGifts}};
    }

    void ItemOnclick(engine::Object* go);
    void GetKeyOnclick();
    void BackOnclick();
    void OnUpdateKey();
    void ResetUI();
    /// A premium skin neither owned nor reserved; the first premium entry when none is left;
    /// 0 with no premium entry.
    int GetRandomSkin() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Handle<engine::Object>> m_objectItems;  // the nine gift buttons
    engine::Handle<engine::Image> m_tempImageSkin;               // hidden; holds the skin's picture
    engine::Handle<engine::Button> m_buttonGet;
    engine::Handle<engine::Button> m_buttonBack;
    std::vector<engine::Handle<engine::Image>> m_imageKeys;  // the key row is their parent
    std::vector<engine::UiSprite> m_spriteKeys;              // [0] a key held, [1] an empty slot
    std::vector<engine::UiSprite> m_spriteGifts;             // [0] one heart, [1] two hearts, [2] coins

    std::vector<int> m_gifts;  // kinds not yet opened: 1 skin, 2 hearts, 3 coins
    int m_skin = 0;
    int m_openTime = 0;
    bool m_canGetAds = false;
    std::vector<int> newSkins;

private:
    engine::Subscriptions m_shown;
};

}  // namespace velspan
