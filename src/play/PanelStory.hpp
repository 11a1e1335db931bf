#pragma once
#include <tuple>
#include <vector>

#include "core/StoryInfo.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

// The story panel: a short dialogue between the balls, one line at a time under the speaker's
// title, "Next>>>" while more follow and "OK" on the last. After the last line the controls come
// back (GameController::FinishStory). The game is not paused meanwhile.
class PanelStory : public engine::Component {
public:
    engine::Handle<engine::Object> m_titleRed, m_titleBlue;
    engine::Handle<engine::Label> m_textContent, m_textNext;
    engine::Handle<engine::Button> m_buttonNext;

    static constexpr auto Fields() {
        using engine::Field;
        return std::tuple{Field{"m_titleRed", &PanelStory::m_titleRed}, Field{"m_titleBlue", &PanelStory::m_titleBlue},
                          Field{"m_textContent", &PanelStory::m_textContent},
                          Field{"m_textNext", &PanelStory::m_textNext},
                          Field{"m_buttonNext", &PanelStory::m_buttonNext}};
    }

    void Awake() override;
    // A story without lines opens nothing and gives the controls straight back, which the input
    // controller took away when the story was announced.
    void Show(const std::vector<StoryInfo>& story);
    void NextOnclick();

    int GetIndex() const { return m_index; }

private:
    void ShowLine();

    int m_index = 0;
    std::vector<StoryInfo> m_content;
};

}  // namespace velspan
