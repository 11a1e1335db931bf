#include "play/PanelStory.hpp"

#include "core/GameConstant.hpp"
#include "core/SoundManager.hpp"
#include "engine/scene/Object.hpp"
#include "play/GameController.hpp"

namespace velspan {

void PanelStory::Awake() {
    if (engine::Button* next = m_buttonNext.Get()) Subscribe(next->onClick, this, &PanelStory::NextOnclick, next->Life());
}

void PanelStory::Show(const std::vector<StoryInfo>& story) {
    if (story.empty()) {
        GameController::FinishStory();
        return;
    }
    GetObject().SetActive(true);
    m_content = story;
    m_index = 0;
    ShowLine();
}

void PanelStory::ShowLine() {
    const StoryInfo& line = m_content[static_cast<size_t>(m_index)];
    if (engine::Object* red = m_titleRed.Get()) red->SetActive(line.playerType == PlayerType::Red);
    if (engine::Object* blue = m_titleBlue.Get()) blue->SetActive(line.playerType == PlayerType::Blue);
    if (engine::Label* content = m_textContent.Get()) content->SetText(line.content);
    // With three lines, index 1 gives 2 < 3 and "Next>>>"; index 2 gives 3 < 3, which is false,
    // and "OK".
    const bool more = m_index + 1 < static_cast<int>(m_content.size());
    if (engine::Label* next = m_textNext.Get()) next->SetText(more ? "Next>>>" : "OK");
}

void PanelStory::NextOnclick() {
    // ShowLine indexes m_content unchecked, so a press with no story loaded or with the panel
    // hidden has to stop here.
    if (m_content.empty() || !GetObject().IsActiveInHierarchy()) return;
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    ++m_index;
    if (m_index < static_cast<int>(m_content.size())) {
        ShowLine();
        return;
    }
    m_content.clear();
    GetObject().SetActive(false);
    GameController::FinishStory();
}

}  // namespace velspan
