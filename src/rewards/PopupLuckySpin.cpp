/*
 * Plays the lucky wheel popup from the spin button to the paid prize. A stored spin or the spin
 * event starts Spin, which turns the wheel by whole segments; SpinComplete then reads the segment
 * under the pointer into m_reward and opens the result panel. Coins and hearts are paid when the
 * player answers the panel, plain or doubled by a video, while a skin is unlocked as the panel
 * opens. Two flags guard the flow: m_spining keeps a second turn from starting, and m_resultOpen
 * lets a prize be claimed only while its panel is up.
 */
#include "rewards/PopupLuckySpin.hpp"

#include "core/GameConstant.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "core/StoreConfig.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Affine2D.hpp"
#include "engine/random/Random.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "objects/DevelopmentRun.hpp"
#include "rewards/AvatarOnImage.hpp"
#include "rewards/LuckyWheel.hpp"
#include "rewards/RandomSkin.hpp"
#include "services/AdsManager.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {

namespace {
// ShowResult hides every name listed here before it shows the prize's own icon, so an icon used in
// the prize table has to be listed too, or it would stay visible under later prizes.
const char* const PRIZE_ICONS[] = {"icon-heart", "icon-heart-big", "icon-coin", "icon-coin-big", "icon-coin-heart", "icon-skin"};

void Click() { SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false); }

void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->GetObject().SetActive(shown);
}

// The box of an element in its canvas, through every parent's place, turn and scale (the same
// chain the interface draws with), so it holds between frames as well as on screen.
LuckyWheel::Box ScreenBox(const engine::RectTransform& rt) {
    engine::Affine2D m = engine::Affine2D::Identity();
    for (const engine::Transform* t = &rt.GetTransform(); t; t = t->GetParent()) {
        const engine::Vector3 p = t->GetLocalPosition(), s = t->GetLocalScale();
        // Each pass puts the parent's transform to the left, so a point goes through its own
        // scale, turn and place first and then through each parent's. With scale 2 and place 10, a
        // local x of 5 lands at 20.
        m = engine::Affine2D::Translation(p.x, p.y) * engine::Affine2D::Rotation(t->GetLocalRotation()) *
            engine::Affine2D::Scaling(s.x, s.y) * m;
    }
    const engine::RectF r = rt.GetRect();
    std::vector<engine::PointF> corners;
    // All four corners are needed: once the element is turned, any of them can be the outermost
    // one.
    for (const engine::PointF c : {engine::PointF{r.x, r.y}, {r.Right(), r.y}, {r.x, r.Bottom()}, {r.Right(), r.Bottom()}})
        corners.push_back(m.Apply(c));
    return LuckyWheel::BoundsOf(corners);
}
}  // namespace

void PopupLuckySpin::Awake() {
    // A fly-in set in the scene is kept; the popup's own object is searched only when the field is
    // empty.
    if (!m_flyIn) m_flyIn = GetObject().GetComponent<RewardFlyIn>();
    auto bind = [this](const engine::Handle<engine::Button>& button, void (PopupLuckySpin::*handler)()) {
        if (engine::Button* b = button.Get()) Subscribe(b->onClick, this, handler, b->Life());
    };
    bind(m_buttonSpin, &PopupLuckySpin::SpinOnclick);
    bind(m_buttonSpinAds, &PopupLuckySpin::SpinAdsOnclick);
    bind(m_buttonX2Reward, &PopupLuckySpin::X2RewardOnclick);
    bind(m_buttonNoThank, &PopupLuckySpin::GotOnclick);
    // Both buttons share one handler. The skin's table row holds 0 coins and 0 hearts, so for a
    // skin it just closes the panel.
    bind(m_buttonGot, &PopupLuckySpin::GotOnclick);
    bind(m_buttonBack, &PopupLuckySpin::CloseOnclick);
}

void PopupLuckySpin::OnEnable() {
    m_shown.Add(MainController::updateSpinEvent, this, &PopupLuckySpin::OnUpdateSpin);
    m_shown.Add(MainController::doLuckySpinEvent, this, &PopupLuckySpin::OnSpin);
    if (RewardFlyIn* flyIn = m_flyIn.Get()) {
        m_shown.Add(MainController::bonusHeartEvent, flyIn, &RewardFlyIn::OnBonusHeart);
        m_shown.Add(MainController::updateCoinEvent, flyIn, &RewardFlyIn::OnUpdateCoin);
    }
    m_spining = false;
    m_turn.Kill();
    // Starting each showing at 0 keeps every stop aligned to a segment, since each turn adds a
    // multiple of 45 degrees.
    if (engine::Object* wheel = m_spin.Get()) wheel->GetTransform().SetLocalRotation(0);
    HideResult();
    SetButtonsInteractable(true);
    ShowButton(m_buttonBack, true);
    OnUpdateSpin();
    if (RewardFlyIn* flyIn = m_flyIn.Get()) flyIn->InitFromWallet();
}

void PopupLuckySpin::OnDisable() {
    m_shown.Clear();
    m_turn.Kill();
    m_spining = false;
}

void PopupLuckySpin::OnUpdateSpin() {
    // The free and the video button exclude each other: with 3 spins the label reads "(3)" and the
    // free button shows; at 0 the video button and the countdown take its place.
    const int spins = MainModel::spinQuatity;
    if (engine::Label* label = m_textSpinCount.Get()) label->SetText("(" + std::to_string(spins) + ")");
    ShowButton(m_buttonSpin, spins > 0);
    ShowButton(m_buttonSpinAds, spins <= 0);
    if (engine::Label* label = m_countdownText.Get()) label->GetObject().SetActive(spins <= 0);
}

void PopupLuckySpin::SetButtonsInteractable(bool interactable) {
    for (const auto* b : {&m_buttonSpin, &m_buttonSpinAds})
        if (engine::Button* button = b->Get()) button->SetInteractable(interactable);
}

void PopupLuckySpin::SpinOnclick() {
    // The checks come before the spin is spent, so a tap during a turn costs nothing.
    Click();
    // A spin under way, or no spin stored: nothing is spent.
    if (m_spining || MainModel::spinQuatity <= 0) return;
    MainController::UpdateSpin(-1);
    Spin();
}

void PopupLuckySpin::SpinAdsOnclick() {
    Click();
    if (m_spining) return;
    // The stored spin count is not touched on this path. The wheel starts when doLuckySpinEvent
    // reaches OnSpin.
    if (IsDevelopmentRun()) MainController::DoLuckySpin();
    else if (AdsManager::Instance) AdsManager::Instance->ShowVideoReward(GameConstant::ADS_LUCKY_SPIN);
    TrackingManager::LuckySpin();
}

void PopupLuckySpin::OnSpin() { Spin(); }

void PopupLuckySpin::Spin() {
    if (m_spining) return;
    engine::Object* wheel = m_spin.Get();
    if (!wheel) return;
    m_soundSpin = SoundManager::PlaySound(GameConstant::AUDIO_SPIN_START, false, false);
    SetButtonsInteractable(false);
    // Set before the tween starts, so a spin event arriving during the turn is ignored instead of
    // starting a second tween on the same wheel.
    m_spining = true;
    ShowButton(m_buttonBack, false);
    HideResult();
    const int k = engine::Random::Current().Range(LuckyWheel::MIN_STEPS, LuckyWheel::MAX_STEPS);
    // The turn adds to the present angle, so the wheel goes on from its last stop. A draw of 62
    // steps turns it -2790 degrees, seven full turns and six segments.
    const float from = wheel->GetTransform().GetLocalRotation();
    // FullAngle matters because the target lies several turns away; the shortest way to the same
    // angle would hardly move the wheel.
    m_turn = engine::Tweens::LocalRotate(*wheel, from + LuckyWheel::TurnDegrees(k), LuckyWheel::SPIN_TIME,
                                         engine::Tweens::RotateMode::FullAngle)
                 .SetEase(engine::Ease::InOutQuint)
                 .OnComplete([this, life = Life()] {
                     // The life record is checked before any member is used, because the popup may
                     // be destroyed while the turn runs.
                     if (life->alive) SpinComplete();
                 });
}

std::optional<int> PopupLuckySpin::OverlappedSegment() const {
    engine::RectTransform* arrow = m_arrow.Get();
    if (!arrow) return std::nullopt;
    std::vector<LuckyWheel::Box> boxes;
    for (const auto& segment : m_rewards) {
        // A missing segment never matches: its box sits far off every screen.
        if (segment) boxes.push_back(ScreenBox(*segment));
        else boxes.push_back({1e9f, 1e9f, 1e9f, 1e9f});
    }
    // One box was added for each entry of m_rewards, so the index returned here is also an index
    // into that list. If the pointer touches two boxes, the earlier entry wins.
    return LuckyWheel::FirstOverlap(ScreenBox(*arrow), boxes);
}

int PopupLuckySpin::SegmentIndexOf(const std::string& name) const {
    for (size_t i = 0; i < LuckyWheel::Prizes().size(); ++i)
        if (name == LuckyWheel::Prizes()[i].segment) return static_cast<int>(i);
    // -1 stands for a name that is not in the prize table.
    return -1;
}

void PopupLuckySpin::SpinComplete() {
    m_spining = false;
    SetButtonsInteractable(true);
    MainController::SpinComplete();
    // The screen's boxes decide, as laid out; should none meet the pointer, the wheel's angle
    // does (every stop is segment-aligned), so a stop never shows a stale or empty prize.
    std::optional<int> hit = OverlappedSegment();
    if (hit && *hit < static_cast<int>(m_rewards.size()) && m_rewards[static_cast<size_t>(*hit)]) {
        // The scene object's name is the key to the prize table, so the segments have to be named
        // "1" to "8"; renaming one changes or loses its prize.
        m_reward = m_rewards[static_cast<size_t>(*hit)]->GetObject().GetName();
    } else if (engine::Object* wheel = m_spin.Get()) {
        m_reward = LuckyWheel::Prizes()[static_cast<size_t>(LuckyWheel::SegmentAt(wheel->GetTransform().GetLocalRotation()))].segment;
        engine::Log::Warning("lucky wheel: no segment box meets the pointer; segment %s by the wheel's angle", m_reward.c_str());
    }
    ShowResult(m_reward);
}

void PopupLuckySpin::HideResult() {
    if (engine::Object* result = m_result.Get()) result->SetActive(false);
    // Cleared even when the panel object is missing, since the claim handlers go by this flag and
    // not by what is visible.
    m_resultOpen = false;
}

void PopupLuckySpin::ShowResult(const std::string& reward) {
    SoundManager::PlaySound(GameConstant::AUDIO_SPIN_WIN, false, false);
    engine::Object* result = m_result.Get();
    if (!result) return;
    result->SetActive(true);
    m_resultOpen = true;
    // Close stays hidden while a prize waits, so closing cannot drop it.
    ShowButton(m_buttonBack, false);
    engine::Object* content = result->FindChild("content");
    if (content) {
        // The content starts at zero size so that the tween can pop it open; OutBack overshoots
        // the full size a little before it settles.
        content->GetTransform().SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(*content, engine::Vector3{1, 1, 1}, RESULT_POP).SetEase(engine::Ease::OutBack);
        for (const char* name : PRIZE_ICONS)
            if (engine::Object* icon = content->FindChild(name)) icon->SetActive(false);
    }
    // The buttons are first set for a prize that can be doubled; the skin case further down swaps
    // them for the single Got button.
    ShowButton(m_buttonX2Reward, true);
    ShowButton(m_buttonNoThank, true);
    ShowButton(m_buttonGot, false);
    if (engine::Button* x2 = m_buttonX2Reward.Get()) x2->SetInteractable(true);
    const WheelPrize* prize = LuckyWheel::PrizeOf(reward);
    if (!prize) return;
    engine::Object* icon = content ? content->FindChild(prize->icon) : nullptr;
    if (icon) icon->SetActive(true);
    if (engine::Label* text = m_textResult.Get()) text->SetText(prize->text);
    if (prize->skin) {
        ShowButton(m_buttonX2Reward, false);
        ShowButton(m_buttonNoThank, false);
        ShowButton(m_buttonGot, true);
        // The skin is unlocked now, not on the tap, so it is kept even if the popup goes away
        // before the player answers. A result of 0 means none was given, and the icon keeps its
        // picture.
        const int skin = UnlockRandomSkin();
        if (icon && skin != 0) PutAvatarOnImage(skin, icon->GetComponent<engine::Image>(), true);
    }
}

int PopupLuckySpin::UnlockRandomSkin() {
    std::vector<int> skins;
    for (const PremiumSkinConfig& entry : StoreConfig::Parse(MainModel::storeConfig).premium_skins) skins.push_back(entry.skin);
    // Owned skins stay in: the wheel's filter leaves out the reserved ids only.
    const std::optional<int> skin = RandomSkin::Pick(skins, {}, RandomSkin::ReservedSkins());
    if (!skin) {
        engine::Log::Warning("lucky wheel: the catalogue has no premium skin to give");
        return 0;
    }
    MainController::BuyCoinSkin(0, *skin);
    return *skin;
}

void PopupLuckySpin::GotOnclick() {
    Click();
    // m_reward keeps its value after the claim, so this flag is what stops a second tap from
    // paying again. It is cleared before the payment below.
    if (!m_resultOpen) return;
    HideResult();
    ShowButton(m_buttonBack, true);
    const WheelPrize* prize = LuckyWheel::PrizeOf(m_reward);
    if (!prize) return;
    if (prize->coins > 0) MainController::UpdateCoin(prize->coins);
    if (prize->hearts > 0) MainController::BonusHeart(prize->hearts);
}

void PopupLuckySpin::X2RewardOnclick() {
    Click();
    const WheelPrize* prize = LuckyWheel::PrizeOf(m_reward);
    if (!m_resultOpen || !prize || !prize->x2Placement) return;
    // Each row pays either coins or hearts: segment "3" gives 2 * 500 = 1000 coins, segment "4"
    // gives 2 * 2 = 4 hearts. The skin row has no placement and has already returned above.
    const int doubled = 2 * (prize->coins > 0 ? prize->coins : prize->hearts);
    // The prize is dropped only once the doubled one is paid: without a video the panel stays,
    // and no thanks still pays the plain prize.
    if (AdsManager::Instance)
        AdsManager::Instance->ShowVideoReward(prize->x2Placement, AdsData{doubled}, [this, life = Life()] {
            // The callback pays nothing itself; it only closes the panel. If the plain prize was
            // taken meanwhile, the panel is already closed and nothing is left to do.
            if (!life->alive || !m_resultOpen) return;
            HideResult();
            ShowButton(m_buttonBack, true);
        });
    TrackingManager::LuckySpinX2();
}

void PopupLuckySpin::CloseOnclick() {
    Click();
    // The turn is ended and the flag cleared together, so that no finished turn opens a result on
    // a closed popup and the next spin is not refused.
    m_turn.Kill();
    m_spining = false;
    // The spin sound is an object of its own, so closing the popup would not end it; the handle
    // may also be empty if the sound is already gone.
    if (engine::Object* sound = m_soundSpin.Get())
        if (engine::Runtime* runtime = engine::Runtime::Current()) runtime->Destroy(sound);
    MainController::ClosePopup(PopupType::LuckySpin);
    if (RewardFlyIn* flyIn = m_flyIn.Get()) flyIn->Stop();
}

}  // namespace velspan
