/*
 * Labels the watch-ad buttons with their coin amount and turns a press into a rewarded video
 * request.
 */
#include "menu/TabStorePackages.hpp"

#include "core/GameConstant.hpp"
#include "core/GameUtils.hpp"
#include "engine/scene/Object.hpp"
#include "engine/ui/Label.hpp"
#include "services/AdsManager.hpp"

namespace velspan {

void TabStorePackages::Awake() {
    for (const auto& button : m_buttons)
        if (engine::Button* b = button.Get()) Subscribe(b->onClick, this, &TabStorePackages::OnclickAds);
}

void TabStorePackages::OnEnable() {
    for (const auto& button : m_buttons) {
        engine::Button* b = button.Get();
        if (!b) continue;
        engine::Object* text = b->GetObject().FindChild("text-coin-ads");
        // A button without the named child or its label keeps its text but is still shown.
        if (engine::Label* label = text ? text->GetComponent<engine::Label>() : nullptr)
            label->SetText(GameUtils::CoinToString(COINS));
        b->GetObject().SetActive(true);
    }
}

// No click sound here: the video starts at once.
void TabStorePackages::OnclickAds() {
    // COINS feeds only the label, so a changed amount must be kept in step with this reward
    // request.
    if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_COINS_500);
}

}  // namespace velspan
