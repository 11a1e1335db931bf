#pragma once
#include <tuple>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"

namespace velspan {

// Asks for a rating: five stars; one to three close the popup half a second later, four or five
// turn to the thanks page, whose OK opens the store page (Android only) and closes.
class PopupRateUs : public engine::Component {
public:
    static constexpr float NEXT_DELAY = 0.5f;  // s between a star and its outcome
    static constexpr int THANKS_FROM = 3;      // star index (from 0) from which the thanks page shows
    static constexpr const char* STORE_PAGE = "market://details?id=";

    static constexpr auto Fields() {
        using P = PopupRateUs;
        return std::tuple{engine::Field{"m_content1", &P::m_content1}, engine::Field{"m_content2", &P::m_content2},
                          engine::Field{"m_stars", &P::m_stars}, engine::Field{"m_buttonOk", &P::m_buttonOk},
                          engine::Field{"m_buttonClose", &P::m_buttonClose}};
    }

    void Init();
    void Star1Onclick() { StarOnclick(1); }
    void Star2Onclick() { StarOnclick(2); }
    void Star3Onclick() { StarOnclick(3); }
    void Star4Onclick() { StarOnclick(4); }
    void Star5Onclick() { StarOnclick(5); }
    void ActiveStar(int index);
    void OkOnclick();
    void CloseOnclick();

    void Awake() override;
    void OnEnable() override { Init(); }

    engine::Handle<engine::Object> m_content1;  // the stars
    engine::Handle<engine::Object> m_content2;  // thanks
    std::vector<engine::Handle<engine::Image>> m_stars;
    engine::Handle<engine::Button> m_buttonOk;
    engine::Handle<engine::Button> m_buttonClose;

private:
    void StarOnclick(int star);
    engine::Sequence DelayNextAction(int index);

    engine::SequenceHandle m_next;
};

}  // namespace velspan
