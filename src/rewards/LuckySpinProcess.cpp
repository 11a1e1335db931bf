/*
 * Runs the daily spin bar and its reward chests. Each finished spin raises a stored count, which
 * moves the slider and marker and is handed to the chests. A chest's reward is shown by
 * ShowPopupReward, and a claim goes through ClaimOnClick to Take, which records the chest, pays
 * and closes the panel. The preference store holds the truth: the count and opened list are
 * re-read from it, so changes must be saved before a refresh. The flags m_taken and m_closing keep
 * repeated clicks from paying or closing twice.
 */
#include "rewards/LuckySpinProcess.hpp"

#include <algorithm>
#include <string>

#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/StoreConfig.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/Clock.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "rewards/AvatarOnImage.hpp"
#include "rewards/RandomSkin.hpp"
#include "rewards/SpinDay.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {
// The clamp keeps a damaged or outdated count within the bar; without a store the count is 0.
int StoredSpins() {
    engine::PreferenceStore* prefs = MainModel::Prefs();
    const int n = prefs ? prefs->GetInt(GameConstant::PLAYER_PREF_SPIN_TIME, 0) : 0;
    return std::clamp(n, 0, LuckySpinProcess::MAX_SPINS);
}

// Overwrites the whole colour with white at the given alpha, so it suits only labels and images
// that are meant to be white. A label wins over an image on the same object.
void SetTint(engine::Object* o, float alpha) {
    if (!o) return;
    if (auto* g = o->GetComponent<engine::Label>()) g->SetColor({1, 1, 1, alpha});
    else if (auto* i = o->GetComponent<engine::Image>()) i->SetColor({1, 1, 1, alpha});
}
}  // namespace

void LuckySpinProcess::Awake() {
    if (engine::Button* b = m_claimBtt.Get()) Subscribe(b->onClick, this, &LuckySpinProcess::ClaimOnclick, b->Life());
    if (engine::Button* b = m_claimX2Btt.Get()) Subscribe(b->onClick, this, &LuckySpinProcess::ClaimX2Onclick, b->Life());
    // The dimmed background closes the panel.
    if (engine::Object* bg = m_chestBackground.Get())
        if (engine::Button* b = bg->GetComponent<engine::Button>())
            Subscribe(b->onClick, this, &LuckySpinProcess::OnClosePanelClick, b->Life());
}

// Returns true only when it has started a new day. Only the count of opened chests is deleted, not
// the numbered entries: LoadOpened reads no further than the count, so leftovers are out of reach
// until they are overwritten.
bool LuckySpinProcess::ResetIfNewDay() {
    engine::PreferenceStore* prefs = MainModel::Prefs();
    if (!prefs) return false;
    const engine::Clock& clock = engine::Clock::Current();
    const std::string stored = prefs->GetString(GameConstant::PLAYER_PREF_SPIN_PROCESS_LAST_DAY, "");
    if (SpinDay::IsToday(stored, clock)) return false;
    // Only decides whether to log; an empty value is the normal first run, and the reset below
    // happens either way.
    if (!stored.empty() && stored.size() != 10)
        engine::Log::Warning("%s holds \"%s\", not a date; the spin bar starts the day afresh",
                             GameConstant::PLAYER_PREF_SPIN_PROCESS_LAST_DAY, stored.c_str());
    prefs->SetString(GameConstant::PLAYER_PREF_SPIN_PROCESS_LAST_DAY, SpinDay::Today(clock));
    prefs->DeleteKey(GameConstant::PLAYER_PREF_SPIN_TIME);
    prefs->DeleteKey(KEY_LIST_OPENED_CHEST_COUNT);
    prefs->Save();
    return true;
}

std::vector<int> LuckySpinProcess::LoadOpened() {
    std::vector<int> opened;
    engine::PreferenceStore* prefs = MainModel::Prefs();
    if (!prefs) return opened;
    // A damaged count reads no further than the keys a day can have written.
    const int n = std::clamp(prefs->GetInt(KEY_LIST_OPENED_CHEST_COUNT, 0), 0, 64);
    // A missing entry reads as -1.
    for (int i = 0; i < n; ++i) opened.push_back(prefs->GetInt(KEY_LIST_OPENED_CHEST + std::to_string(i), -1));
    return opened;
}

void LuckySpinProcess::OnEnable() {
    m_shown.Add(MainController::spinCompleteEvent, this, &LuckySpinProcess::OnSpinComplete);
    m_spinTime = StoredSpins();
    if (engine::Object* bg = m_chestBackground.Get()) bg->SetActive(false);
    if (engine::Object* panel = m_rewardPanel.Get()) {
        panel->SetActive(false);
        if (engine::Object* icon = panel->FindChild("reward-icon")) m_panelIcon = icon->GetComponent<engine::Image>();
        if (engine::Object* value = panel->FindChild("reward-value")) m_panelValue = value->GetComponent<engine::Label>();
    }
    // Must come before LoadOpened, or yesterday's opened chests would still count as opened today.
    ResetIfNewDay();
    openedChests = LoadOpened();
    newSkins = RandomSkin::ReservedSkins();
    m_closing = false;
    StartSequence(DelayUpdate());
}

// Spins that finish while this is disabled are not counted here, as the subscription lasts from
// OnEnable to OnDisable.
void LuckySpinProcess::OnDisable() { m_shown.Clear(); }

// The first refresh comes four frames after enabling. It reads the store again, so it shows the
// count left by the reset in OnEnable.
engine::Sequence LuckySpinProcess::DelayUpdate() {
    for (int i = 0; i < 4; ++i) co_await engine::WaitFrame{};
    UpdateSpinProcess();
}

// The new count is saved first because UpdateSpinProcess replaces m_spinTime with the stored one;
// in the other order the spin would be lost. At MAX_SPINS further spins change nothing.
void LuckySpinProcess::OnSpinComplete() {
    m_spinTime = std::min(m_spinTime + 1, MAX_SPINS);
    if (engine::PreferenceStore* prefs = MainModel::Prefs()) {
        prefs->SetInt(GameConstant::PLAYER_PREF_SPIN_TIME, m_spinTime);
        prefs->Save();
    }
    UpdateSpinProcess();
}

void LuckySpinProcess::UpdateSpinProcess() {
    m_spinTime = StoredSpins();
    const float fraction = static_cast<float>(m_spinTime) / MAX_SPINS;
    if (engine::Slider* slider = m_slider.Get()) slider->SetValueWithoutNotify(fraction);
    for (const auto& chest : m_chests)
        if (chest) chest->Init(m_spinTime);
    if (engine::RectTransform* marker = m_arrow.Get()) {
        // Each spin moves the marker by a twentieth of its parent's width: 7 spins put both
        // anchors at 0.35. The offset is set again afterwards, so the marker keeps its place
        // relative to the anchors.
        const float x = static_cast<float>(m_spinTime) * 0.05f;
        marker->SetAnchors({x, marker->GetAnchorMin().y}, {x, marker->GetAnchorMax().y});
        marker->SetAnchoredPosition({0, -100});
    }
    if (engine::Label* label = m_spinTimeText.Get()) label->SetText(std::to_string(m_spinTime));
}

bool LuckySpinProcess::IsOpened(int chestIndex) const {
    return std::find(openedChests.begin(), openedChests.end(), chestIndex) != openedChests.end();
}

bool LuckySpinProcess::PanelShown() const { return m_rewardPanel && m_rewardPanel->IsActiveSelf(); }

// Dims the captions along with the buttons. The plain claim has one caption, the child named
// "text" or else the first child; the doubled claim has two, its first two children.
void LuckySpinProcess::SetClaimable(bool canGet) {
    const float alpha = canGet ? 1.0f : 0.5f;
    for (const auto* button : {&m_claimBtt, &m_claimX2Btt}) {
        engine::Button* b = button->Get();
        if (!b) continue;
        b->SetInteractable(canGet);
        engine::Object& o = b->GetObject();
        if (button == &m_claimBtt) SetTint(o.FindChild("text") ? o.FindChild("text") : (o.ChildCount() > 0 ? o.GetChild(0) : nullptr), alpha);
        else {
            SetTint(o.ChildCount() > 0 ? o.GetChild(0) : nullptr, alpha);
            SetTint(o.ChildCount() > 1 ? o.GetChild(1) : nullptr, alpha);
        }
    }
}

// Opens the panel for one chest and makes it the current one, which the claim methods then act on.
// Clearing m_taken and m_closing here is what allows a claim after an earlier chest was taken.
void LuckySpinProcess::ShowPopupReward(int chestIndex, bool canGet, ChestSpinReward reward) {
    m_currentReward = reward;
    m_currentChestIndex = chestIndex;
    m_taken = false;
    m_closing = false;
    if (engine::Object* bg = m_chestBackground.Get()) bg->SetActive(true);
    if (engine::Object* panel = m_rewardPanel.Get()) {
        panel->SetActive(true);
        // Stops a closing shrink that may still be running, which would otherwise fight the
        // opening over the scale.
        engine::Tweens::Kill(*panel);
        panel->GetTransform().SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(*panel, engine::Vector3{1, 1, 1}, PANEL_TIME).SetEase(engine::Ease::OutBack);
    }
    // Only chests 0 to X2_CHESTS - 1 offer the doubled claim.
    if (engine::Button* x2 = m_claimX2Btt.Get()) x2->GetObject().SetActive(chestIndex >= 0 && chestIndex < X2_CHESTS);
    SetClaimable(canGet);
    engine::Label* value = m_panelValue.Get();
    engine::Image* icon = m_panelIcon.Get();
    if (value) value->GetObject().SetActive(true);
    // Index into m_rewardIcons: 0 for coins alone, 1 for coins with hearts, 2 for a skin. A reward
    // of 50 coins and 2 hearts takes picture 1 and a two-line text.
    size_t picture = 0;
    engine::Vector2 labelAt{-215, -150}, iconAt{-215, 0};
    std::string text;
    if (reward.IsSkinChest()) {
        picture = 2;
        text = "Hot Skin";
        labelAt = {-215, 180};
        iconAt = {-215, -30};
    } else if (reward.m_heartValue == 0) {
        text = "+" + std::to_string(reward.m_coinValue) + " coins";
    } else {
        picture = 1;
        text = "+" + std::to_string(reward.m_coinValue) + " coins\n+" + std::to_string(reward.m_heartValue) + " hearts";
    }
    if (value) {
        value->SetText(text);
        if (auto* rt = value->GetObject().GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(labelAt);
    }
    if (icon) {
        // With too few icons set up, the previous picture stays instead of an index past the end.
        if (picture < m_rewardIcons.size()) icon->SetSprite(m_rewardIcons[picture]);
        if (auto* rt = icon->GetObject().GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(iconAt);
        // Comes after the sprite is set, since the size is taken from it; this also undoes the
        // size an avatar gave the icon.
        icon->SetNativeSize();
    }
}

void LuckySpinProcess::ClaimOnClick(int ratio) {
    if (m_taken || m_closing || IsOpened(m_currentChestIndex)) return;
    if (ratio > 1) {
        // The doubled reward is paid by the video's continuation only: without a paid video
        // nothing is paid and the panel stays open for a plain claim.
        const int chest = m_currentChestIndex;
        // Life is checked before any member is touched, as the video may outlast this component.
        // The view is tracked regardless, but the reward is paid only if the same chest is still
        // the current one.
        if (AdsManager::Instance)
            AdsManager::Instance->ShowVideoReward(GameConstant::ADS_X2_SPIN_CHEST, {}, [this, life = Life(), chest, ratio] {
                TrackingManager::WatchAdX2SpinChest(chest);
                if (life->alive && m_currentChestIndex == chest) Take(ratio);
            });
        return;
    }
    Take(ratio);
}

// Reloads the list, appends the chest unless it is already there, and writes everything back. With
// chest 0 opened and chest 2 added, the count becomes 2 and the entries hold 0 and 2.
void LuckySpinProcess::RecordOpened(int chestIndex) {
    openedChests = LoadOpened();
    if (IsOpened(chestIndex)) return;
    openedChests.push_back(chestIndex);
    engine::PreferenceStore* prefs = MainModel::Prefs();
    if (!prefs) return;
    prefs->SetInt(KEY_LIST_OPENED_CHEST_COUNT, static_cast<int>(openedChests.size()));
    for (size_t i = 0; i < openedChests.size(); ++i)
        prefs->SetInt(KEY_LIST_OPENED_CHEST + std::to_string(i), openedChests[i]);
    prefs->Save();
}

// Pays the current reward at most once. The chest is marked and saved as opened before anything is
// paid, so a second click or a restart can't pay it again. The ratio multiplies coins and hearts
// (100 coins at ratio 2 pay 200) but has no effect on a skin.
void LuckySpinProcess::Take(int ratio) {
    if (m_taken || IsOpened(m_currentChestIndex)) return;
    m_taken = true;
    for (const auto* button : {&m_claimBtt, &m_claimX2Btt})
        if (engine::Button* b = button->Get()) b->SetInteractable(false);
    RecordOpened(m_currentChestIndex);
    const ChestSpinReward reward = m_currentReward;
    if (!reward.IsSkinChest()) {
        MainController::UpdateCoin(reward.m_coinValue * ratio);
        if (reward.m_heartValue > 0) {
            // The hearts are saved with the chest taken; only their fly-in waits, so a close (or
            // the end of the process) within the wait neither loses nor repeats them.
            const int hearts = reward.m_heartValue * ratio;
            MainModel::UpdateHeart(hearts);
            if (engine::Runtime* runtime = engine::Runtime::Current())
                runtime->DelayCall(HEARTS_DELAY, [hearts] { MainController::bonusHeartEvent.Raise(hearts); });
        }
        OnClosePanelClick();
        return;
    }
    const int skin = GetRandomPremiumSkin();
    // 0 means there was no skin to give: the chest still counts as opened, and the panel closes
    // after the same delay.
    if (skin != 0) {
        PutAvatarOnImage(skin, m_panelIcon.Get(), true);
        MainController::BuyCoinSkin(0, skin);
    }
    if (engine::Object* effect = m_winSkinEff.Get()) {
        // Switched off first so that an effect still active from an earlier win is enabled afresh.
        effect->SetActive(false);
        effect->SetActive(true);
    }
    StartSequence(DelayClose());
}

engine::Sequence LuckySpinProcess::DelayClose() {
    co_await engine::WaitSeconds{SKIN_CLOSE_DELAY};
    OnClosePanelClick();
}

// The PanelShown test also guarantees that the panel pointer used below isn't null. A call while
// the panel is hidden or already shrinking does nothing, so the delayed close and a background
// click can overlap.
void LuckySpinProcess::OnClosePanelClick() {
    if (m_closing || !PanelShown()) return;
    m_closing = true;
    engine::Object* panel = m_rewardPanel.Get();
    engine::Tweens::Kill(*panel);
    // Starts the shrink from full size even if the opening was cut short.
    panel->GetTransform().SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(*panel, engine::Vector3{0, 0, 1}, PANEL_TIME)
        .SetEase(engine::Ease::InBack)
        .OnComplete([this, life = Life()] {
            // The tween belongs to the panel and may finish after this component is gone.
            if (!life->alive) return;
            if (engine::Object* bg = m_chestBackground.Get()) bg->SetActive(false);
            if (engine::Object* p = m_rewardPanel.Get()) p->SetActive(false);
            if (engine::Object* effect = m_winSkinEff.Get()) effect->SetActive(false);
            m_closing = false;
        });
    // Runs at once, without waiting for the shrink to end.
    UpdateSpinProcess();
}

// Draws from the premium skins, with those not reserved passed as the exclusion list: for skins 3,
// 5 and 8 with 5 reserved, 3 and 8 are excluded. Returns 0 when nothing can be picked, which Take
// checks for.
int LuckySpinProcess::GetRandomPremiumSkin() const {
    std::vector<int> skins, notReserved;
    for (const PremiumSkinConfig& entry : StoreConfig::Parse(MainModel::storeConfig).premium_skins) skins.push_back(entry.skin);
    // An empty cached list is looked up again, in case OnEnable found none.
    const std::vector<int> reserved = newSkins.empty() ? RandomSkin::ReservedSkins() : newSkins;
    // The chest keeps the reserved ids: everything else is left out of the draw.
    for (int s : skins)
        if (std::find(reserved.begin(), reserved.end(), s) == reserved.end()) notReserved.push_back(s);
    const std::optional<int> skin = RandomSkin::Pick(skins, MainModel::unlockSkins, notReserved);
    if (!skin) engine::Log::Warning("spin chest: the catalogue has no premium skin to give");
    return skin.value_or(0);
}

}  // namespace velspan
