#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace velspan {

class TabStoreRescueSkins;

// Offered after a level that unlocks a rescue skin: the skin's picture and a pulsing button that
// takes it for a video. Either button hands over to the store, which opens on the rescue tab with
// the skin in focus.
class PopupUnlockSkin : public engine::Component {
public:
    static constexpr auto Fields() {
        using P = PopupUnlockSkin;
        return std::tuple{engine::Field{"m_skin", &P::m_skin}, engine::Field{"m_buttonGet", &P::m_buttonGet},
                          engine::Field{"m_buttonBack", &P::m_buttonBack},
                          engine::Field{"m_tabStoreRescueSkins", &P::m_tabStoreRescueSkins}};
    }

    void GetFreeOnclick();
    void BackOnclick();

    void Awake() override;
    void Start() override;  // the first showing in the scene

    engine::Handle<engine::Image> m_skin;
    engine::Handle<engine::Button> m_buttonGet;
    engine::Handle<engine::Button> m_buttonBack;
    engine::Handle<TabStoreRescueSkins> m_tabStoreRescueSkins;
    int m_skinId = -1;

private:
    void HandOver();

    engine::TweenSequenceHandle m_pulse;
};

}  // namespace velspan
