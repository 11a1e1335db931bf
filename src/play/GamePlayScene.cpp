/*
 * The level's HUD is driven almost wholly by events: Awake subscribes, Start calls
 * GameController::Init, and that call builds the level and sends back the numbers to show. Once
 * the level is loaded, a cover with a growing window over the red ball plays the intro, and its
 * end raises readyEvent. Pickup effects work in two steps, an animation first and the lasting icon
 * when it completes. Other objects call the fly and chest methods directly. Tweens and callbacks
 * hold handles, because the objects they move may be destroyed before they end.
 */
#include "play/GamePlayScene.hpp"

#include "ball/Player.hpp"
#include "core/GameConstant.hpp"
#include "core/GameUtils.hpp"
#include "core/MainController.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/draw/Camera2D.hpp"
#include "engine/scene/Object.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "play/ChestIngamePopup.hpp"
#include "play/GameController.hpp"
#include "play/PanelRivive.hpp"
#include "play/PanelStory.hpp"
#include "play/PlayRules.hpp"
#include "services/TrackingManager.hpp"

namespace velspan {
namespace {

// A handle that no longer points to an object is passed over, so callers need no check of their
// own.
void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (engine::Object* o = object.Get()) o->SetActive(shown);
}

template <class C>
void ShowOf(const engine::Handle<C>& component, bool shown) {
    if (C* c = component.Get()) c->GetObject().SetActive(shown);
}

engine::RectTransform* RectOf(engine::Object* object) {
    return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// A tween of an element's anchored position, targeted at its object (so a kill on it ends it).
engine::TweenHandle AnchorTo(engine::Object& object, engine::Vector2 end, float duration) {
    // The getter and setter look the rect up through this handle at every step, so they do nothing
    // harmful once it has been destroyed.
    engine::Handle<engine::RectTransform> rect(RectOf(&object));
    if (!rect) return {};
    return engine::Tweens::To<engine::Vector2>(
        object.Life(), [rect] { return rect ? rect->GetAnchoredPosition() : engine::Vector2{}; },
        [rect](engine::Vector2 v) { if (rect) rect->SetAnchoredPosition(v); }, end, duration);
}

// Played without looping, so that the completion event arrives and its handler can take the next
// step.
void PlayOnce(engine::SkeletonGraphic& effect) {
    effect.GetObject().SetActive(true);
    effect.GetState().SetAnimation(0, "animation", false);
}

}  // namespace

// Level 0 and below read "TUTORIAL"; level 1 reads "LEVEL 1", with no shift by one.
std::string GamePlayScene::LevelLabel(int mapLevel) {
    return mapLevel <= 0 ? "TUTORIAL" : "LEVEL " + std::to_string(mapLevel);
}

void GamePlayScene::Awake() {
    // Without the configuration the start-up scene is already on its way (ConfigLoaded asked for
    // it); this run then touches nothing, so no empty model is ever saved over the player's data.
    m_configLoaded = MainController::ConfigLoaded();
    if (!m_configLoaded) return;
    // These must be in place before Start, because Init raises the health, level and treasure-key
    // events before it returns.
    Subscribe(GameController::initUIEvent, this, &GamePlayScene::InitUI);
    Subscribe(GameController::updatePointEvent, this, &GamePlayScene::OnUpdatePoint);
    Subscribe(GameController::updateHealthEvent, this, &GamePlayScene::OnUpdateHealth);
    Subscribe(GameController::keyPickupEvent, this, &GamePlayScene::OnActiveKey);
    Subscribe(GameController::levelLoadedEvent, this, &GamePlayScene::OnReady);
    Subscribe(GameController::reviveEvent, this, &GamePlayScene::OnShowRevive);
    Subscribe(GameController::updateTreasureKeyEvent, this, &GamePlayScene::OnUpdateTreasureKey);
    Subscribe(GameController::showSkipLevelEvent, this, &GamePlayScene::OnShowSkipLevel);
    Subscribe(GameController::showLevelGuideEvent, this, &GamePlayScene::OnLevelGuide);
    Subscribe(GameController::showStoryEvent, this, &GamePlayScene::OnShowStory);
    Subscribe(MainController::updateHeartEvent, this, &GamePlayScene::OnUpdateHeart);
    Subscribe(MainController::updateCoinEvent, this, &GamePlayScene::OnUpdateCoin);
    Subscribe(MainController::noVideoRewardEvent, this, &GamePlayScene::OnNoVideoAds);
    // The effects' completions; the effects only ever play from the handlers below.
    if (engine::SkeletonGraphic* red = m_redEffectPoint.Get())
        Subscribe(red->GetState().completeEvent, this, &GamePlayScene::OnRedPointEffectComplete, red->Life());
    if (engine::SkeletonGraphic* blue = m_blueEffectPoint.Get())
        Subscribe(blue->GetState().completeEvent, this, &GamePlayScene::OnBluePointEffectComplete, blue->Life());
    if (engine::SkeletonGraphic* effect = m_effectKey.Get())
        Subscribe(effect->GetState().completeEvent, this, &GamePlayScene::ActiveKey, effect->Life());
    if (engine::Object* holder = m_objectTreasureKeys.Get()) {
        engine::Object* effect = holder->FindChild("effect");
        if (auto* skeleton = effect ? effect->GetComponent<engine::SkeletonGraphic>() : nullptr)
            Subscribe(skeleton->GetState().completeEvent, this, &GamePlayScene::OnEffectTreasureKeyComplete, skeleton->Life());
    }
    m_ready = false;
    keyTarget = m_keyTarget;
    m_keyQuantity = 0;
    if (engine::RectTransform* notice = RectOf(m_noVideoAds.Get())) {
        // Resting places are read here, before any tween has moved the notice or the skip button.
        // Read later, a position in mid-slide could be taken for the rest.
        engine::Vector2 rest = notice->GetAnchoredPosition();
        m_startPosNoVideo = {rest.x, rest.y, 0};
    }
    if (engine::RectTransform* skip = RectOf(m_buttonSkipLevel.Get())) m_startXButtonSkipLevel = skip->GetAnchoredPosition().x;
    // These appear only when a pickup or the chest calls for them.
    for (auto* icon : {&m_heartAdsEff, &m_keyEff, &m_pointBlueEff, &m_pointRedEff, &m_keyTreasureEff, &m_chestIngamePopup,
                       &m_chestIngameEff})
        Show(*icon, false);
    BindButtons();
}

void GamePlayScene::BindButtons() {
    if (engine::Button* pause = m_buttonPause.Get())
        Subscribe(pause->onClick, this, &GamePlayScene::ShowPanelPauseOnclick, pause->Life());
    if (engine::Button* restart = m_buttonRestart.Get())
        Subscribe(restart->onClick, this, &GamePlayScene::RestartOnclick, restart->Life());
    // Held as an object rather than as a button because it is also slid in and out, so the button
    // is looked up here.
    engine::Button* skip = m_buttonSkipLevel ? m_buttonSkipLevel->GetComponent<engine::Button>() : nullptr;
    if (skip) Subscribe(skip->onClick, this, &GamePlayScene::SkipLevelOnclick, skip->Life());
}

void GamePlayScene::Start() {
    if (!m_configLoaded) return;
    GameController::Init();
    // In the tutorial the cover gets a canvas with its own sorting order, so it is no longer
    // sorted with its parent canvas. An existing canvas is reused.
    if (MainModel::mapLevel <= 0) {
        if (engine::Object* cover = m_maskObject.Get()) {
            engine::Canvas* own = cover->GetComponent<engine::Canvas>();
            if (!own) own = cover->AddComponent<engine::Canvas>();
            own->SetOverrideSorting(true);
            own->SetSortingOrder(TUTORIAL_MASK_ORDER);
        }
    }
    PlayRules::ShowBanner();
}

void GamePlayScene::OnDestroy() {
    // The slide may still be running when the scene goes.
    if (engine::Object* skip = m_buttonSkipLevel.Get()) engine::Tweens::Kill(*skip);
    // Cleared only while it still names this scene's target, so a target set since by another
    // scene is kept.
    if (keyTarget == m_keyTarget) keyTarget.Reset();
}

void GamePlayScene::Update() {
    // Until the intro ends the window follows the ball, which ShowMask chooses, at an offset of
    // one unit right and up. Afterwards the cover is hidden and this costs nothing.
    if (m_ready) return;
    engine::Object* ball = m_player.Get();
    engine::RectTransform* window = m_mask.Get();
    if (!ball || !window) return;
    window->GetObject().GetTransform().SetPosition(ball->GetTransform().GetPosition() + engine::Vector3{1, 1, 0});
}

// Puts the HUD in its state of nothing collected. The total has to be stored before the first
// OnUpdatePoint, which subtracts from it. The coin text shows the player's total, not the level's
// coins.
void GamePlayScene::InitUI(int maxPoint) {
    m_maxPoint = maxPoint;
    Show(m_redPoint, false);
    Show(m_bluePoint, false);
    ShowOf(m_redEffectPoint, false);
    ShowOf(m_blueEffectPoint, false);
    Show(m_keyTarget, false);
    ShowOf(m_effectKey, false);
    ShowOf(m_textKey, false);
    if (engine::Label* level = m_textLevel.Get()) level->SetText(LevelLabel(MainModel::GetMapLevel()));
    OnUpdateCoin(MainModel::totalCoin);
}

void GamePlayScene::OnUpdatePoint(int remainTotalPoint, int, PlayerType playerType) {
    // The level's opening counts arrive here too. With 8 stars and 8 left nothing is collected and
    // no effect plays; at 7 left it does.
    if (m_maxPoint - remainTotalPoint <= 0) return;
    const bool red = playerType == PlayerType::Red;
    engine::SkeletonGraphic* effect = (red ? m_redEffectPoint : m_blueEffectPoint).Get();
    if (!effect) return;
    // The colour's icon is not shown here but by the effect's completion handler.
    PlayOnce(*effect);
}

void GamePlayScene::OnRedPointEffectComplete(engine::TrackEntry&) {
    Show(m_redPoint, true);
}

void GamePlayScene::OnBluePointEffectComplete(engine::TrackEntry&) {
    Show(m_bluePoint, true);
}

// Despite the name this is a fraction: 70 health arrives as 0.7, the fill amount the bar takes.
void GamePlayScene::OnUpdateHealth(float percent) {
    if (engine::Image* bar = m_healthProgress.Get()) bar->SetFillAmount(percent);
}

// No keys hides both parts, one key shows the icon alone, and two show the icon with "X2".
void GamePlayScene::ShowKeyIcon(int count) {
    Show(m_keyTarget, count > 0);
    ShowOf(m_textKey, count > 1);
    if (engine::Label* text = m_textKey.Get()) text->SetText("X" + std::to_string(count));
}

void GamePlayScene::OnActiveKey(int count) {
    // A lower count means a key was used, and the icon changes at once. Otherwise the effect plays
    // first. Going from 1 to 2 shows "X2" only when it completes; going from 2 to 1 drops the
    // number immediately.
    if (count < m_keyQuantity) {
        ShowKeyIcon(count);
    } else if (engine::SkeletonGraphic* effect = m_effectKey.Get()) {
        PlayOnce(*effect);
    } else {
        m_keyQuantity = count;
        ShowKeyIcon(count);  // no effect to wait for
    }
    // Stored in every case, because ActiveKey reads it when the effect completes and the next
    // event is compared with it.
    m_keyQuantity = count;
}

void GamePlayScene::ActiveKey(engine::TrackEntry&) {
    ShowOf(m_effectKey, false);
    // Uses the stored count, so keys gained or used during the effect are included.
    ShowKeyIcon(m_keyQuantity);
}

void GamePlayScene::OnReady() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (runtime) {
        engine::Canvas* canvas = GetObject().GetComponentInParent<engine::Canvas>();
        engine::Object* cameraObject = runtime->FindWithTag("MainCamera");
        engine::Camera2D* camera = cameraObject ? cameraObject->GetComponent<engine::Camera2D>() : nullptr;
        if (canvas && camera) {
            // Drawing through the level's camera puts the canvas in the world's space, which
            // matters to Update and FlyToHud: both give HUD elements world positions. Without a
            // canvas or camera the mode is left as it was.
            canvas->SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
        }
    }
    ShowMask();
}

void GamePlayScene::SetWindow(float width, float height) {
    if (engine::RectTransform* window = m_mask.Get()) window->SetSizeDelta({width, height});
}

void GamePlayScene::ShowMask() {
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return;
    bool anyBall = false;
    for (engine::Object* object : runtime->FindObjectsWithTag(GameConstant::TAG_PLAYER)) {
        // Inactive balls are passed over, and the first active red one becomes the ball the window
        // follows.
        Player* ball = object->IsActiveInHierarchy() ? object->GetComponent<Player>() : nullptr;
        if (!ball) continue;
        anyBall = true;
        if (ball->playerType == PlayerType::Red) {
            m_player = object;
            break;
        }
    }
    if (!m_player) {
        // Balls without a red one to follow end the run. With no ball at all the intro just does
        // not start, and readyEvent is not raised.
        if (anyBall) GameController::QuitLevel();
        return;
    }
    // Closed before the cover is shown, so the level is not seen through a window left at some
    // other size.
    SetWindow(0, 0);
    Show(m_maskObject, true);
    engine::Handle<GamePlayScene> self(this);
    // Makes a setter for one stage of the opening. The height follows the width in proportion: at
    // half the full width it is half the full height.
    auto widen = [self](float full, float fullHeight) {
        return [self, full, fullHeight](int x) {
            if (GamePlayScene* scene = self.Get()) scene->SetWindow(static_cast<float>(x), x / full * fullHeight);
        };
    };
    // Both stages share this width, so the second starts where the first ended instead of at 0. It
    // lives on the heap because the tweens outlast this method.
    auto step = std::make_shared<int>(0);
    auto get = [step] { return *step; };
    auto open = widen(WINDOW_SMALL_W, WINDOW_SMALL_H);
    engine::Tweens::To<int>(Life(), get, [step, open](int x) { *step = x; open(x); }, static_cast<int>(WINDOW_SMALL_W), INTRO_OPEN)
        .SetEase(engine::Ease::InQuart)
        .OnComplete([self, step, get, widen] {
            // Checked again at each stage, since the scene may have been left while the window was
            // opening.
            GamePlayScene* scene = self.Get();
            if (!scene) return;
            auto full = widen(WINDOW_LARGE_W, WINDOW_LARGE_H);
            engine::Tweens::To<int>(scene->Life(), get, [step, full](int x) { *step = x; full(x); },
                                    static_cast<int>(WINDOW_LARGE_W), INTRO_WIDEN)
                .SetEase(engine::Ease::InQuart)
                .SetDelay(INTRO_PAUSE)
                .OnComplete([self] {
                    GamePlayScene* ready = self.Get();
                    if (!ready) return;
                    SoundManager::PlaySound(GameConstant::AUDIO_MUSIC_GAME, true, true);
                    Show(ready->m_maskObject, false);
                    // Stops Update from moving the window, and is set before the event so that
                    // listeners find the intro over.
                    ready->m_ready = true;
                    GameController::readyEvent.Raise();
                });
        });
}

// Reached when a ball has died with no hearts left; the time is the countdown in seconds.
void GamePlayScene::OnShowRevive(int time) {
    Show(m_panelRivive, true);
    if (PanelRivive* panel = m_revivePanel.Get()) panel->SetTime(time);
}

void GamePlayScene::OnUpdateTreasureKey(int value) {
    engine::Object* holder = m_objectTreasureKeys.Get();
    engine::Object* keys = holder ? holder->FindChild("keys") : nullptr;
    if (!keys) return;
    engine::Object* lastFilled = nullptr;
    for (int i = 0; i < keys->ChildCount(); ++i) {
        engine::Object* slot = keys->GetChild(i);
        // The first "value" slots get sprite 0, the rest sprite 1. With three slots and a value of
        // 2, slots 0 and 1 are filled and slot 2 is empty. A value above the slot count simply
        // fills them all.
        const bool filled = i < value;
        if (filled) lastFilled = slot;
        const size_t sprite = filled ? 0 : 1;
        engine::Image* image = slot->GetComponent<engine::Image>();
        if (image && sprite < m_spriteKeys.size()) image->SetSprite(m_spriteKeys[sprite]);
    }
    engine::Object* effect = holder->FindChild("effect");
    // With no keys there is no slot to flash.
    if (!lastFilled || !effect) return;
    // The flash sits on the last filled slot, in the example slot 1. Init raises this event as
    // well, so keys already held flash at the start of a level.
    effect->GetTransform().SetPosition(lastFilled->GetTransform().GetPosition());
    if (auto* skeleton = effect->GetComponent<engine::SkeletonGraphic>()) PlayOnce(*skeleton);
    else effect->SetActive(true);
}

void GamePlayScene::OnEffectTreasureKeyComplete(engine::TrackEntry&) {
    engine::Object* holder = m_objectTreasureKeys.Get();
    if (engine::Object* effect = holder ? holder->FindChild("effect") : nullptr) effect->SetActive(false);
}

void GamePlayScene::OnShowSkipLevel(bool active) {
    engine::Object* skip = m_buttonSkipLevel.Get();
    engine::RectTransform* rect = RectOf(skip);
    if (!rect) return;
    engine::Tweens::Kill(*skip);
    // Measured from the position stored in Awake, so showing the button twice does not push it
    // further. Only x changes.
    const float x = active ? m_startXButtonSkipLevel - SKIP_SLIDE : m_startXButtonSkipLevel;
    AnchorTo(*skip, {x, rect->GetAnchoredPosition().y}, 1.0f);
}

void GamePlayScene::OnLevelGuide(const std::string& message) {
    // An earlier guide still waiting would otherwise hide the new text when its own time ran out.
    m_guide.Stop();
    m_guide = StartSequence(ShowGuide(message));
}

// The message is taken by value because the sequence can outlive the string that the event passed
// by reference.
engine::Sequence GamePlayScene::ShowGuide(std::string message) {
    if (engine::Label* guide = m_textGuide.Get()) {
        guide->SetText(message);
        guide->GetObject().SetActive(true);
    }
    co_await engine::WaitSeconds{GUIDE_TIME};
    ShowOf(m_textGuide, false);
}

void GamePlayScene::OnShowStory(const std::vector<StoryInfo>& story) {
    if (PanelStory* panel = m_panelStory.Get()) panel->Show(story);
    else GameController::FinishStory();  // no panel to show it: give the controls back
}

void GamePlayScene::OnUpdateHeart(int value) {
    if (engine::Label* hearts = m_textHeart.Get()) hearts->SetText(std::to_string(value));
}

void GamePlayScene::OnUpdateCoin(int value) {
    if (engine::Label* coins = m_textCoin.Get()) coins->SetText(GameUtils::CoinToString(value));
}

void GamePlayScene::OnNoVideoAds() {
    // The notice drops for half a second, rests for two, rises for half a second and is hidden,
    // three seconds in all. Both tweens run in real time, so it still moves while the game is
    // stopped.
    engine::Object* notice = m_noVideoAds.Get();
    if (!notice) return;
    engine::Tweens::Kill(*notice);
    const engine::Vector2 rest{m_startPosNoVideo.x, m_startPosNoVideo.y};
    // A repeat request may catch the notice in mid-slide; starting from the rest position keeps
    // its path the same.
    if (engine::RectTransform* rect = RectOf(notice)) rect->SetAnchoredPosition(rest);
    notice->SetActive(true);
    engine::Handle<GamePlayScene> self(this);
    engine::Handle<engine::Object> shown(notice);
    AnchorTo(*notice, {rest.x, rest.y - NOTICE_DROP}, 0.5f)
        .SetUpdate(engine::UpdateMode::Real)
        .OnComplete([self, shown, rest] {
            if (!shown) return;
            AnchorTo(*shown, rest, 0.5f)
                .SetUpdate(engine::UpdateMode::Real)
                .SetDelay(2.0f)
                .OnComplete([self, shown] {
                    if (shown) shown->SetActive(false);
                    GamePlayScene* scene = self.Get();
                    PanelRivive* panel = scene ? scene->m_revivePanel.Get() : nullptr;
                    // If the revive panel is still open, its countdown goes on from the seconds it
                    // had left. This waits until the notice has gone.
                    if (panel && panel->IsActiveAndEnabled()) panel->CountDown(panel->m_remainTime);
                });
        });
}

void GamePlayScene::ShowPanelPauseOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    Show(m_panelPause, true);
}

void GamePlayScene::RestartOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    // The callback captures nothing, so it does not depend on this scene still existing when the
    // ad is done.
    PlayRules::Interstitial("restart", [] {
        PlayRules::ReloadActiveScene();
        // The level in memory is taken again from the stored one: a stored 4 gives 5, which is
        // also the number tracked.
        MainModel::mapLevel = MainModel::ReadStoredMapLevel() + 1;
        TrackingManager::Replay(MainModel::mapLevel);
    });
}

void GamePlayScene::SkipLevelOnclick() {
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK, false, false);
    PlayRules::SkipLevelByVideo();
    TrackingManager::SkipLevel(MainModel::GetMapLevel());
}

// Starts an icon at a world position and ends it at an anchored one, so the start matches the
// pickup while the target stays fixed in the HUD. The icon is hidden on arrival.
void GamePlayScene::FlyToHud(engine::Object* icon, engine::Vector3 startPos, float shake, engine::Vector2 target) {
    if (!icon) return;
    // A second pickup within the flight starts the icon over, so no earlier flight hides it.
    engine::Tweens::Kill(*icon);
    // A flight cut short may leave the scale in mid-shake, and the bonus heart leaves its alpha
    // lowered, so both are restored before the icon is used again.
    icon->GetTransform().SetLocalScale({1, 1, 1});
    if (auto* graphic = icon->GetComponent<engine::Graphic>()) graphic->SetAlpha(1);
    icon->SetActive(true);
    icon->GetTransform().SetPosition(startPos);
    engine::Tweens::ShakeScale(*icon, shake, {1, 1, 0}, 10, 90, true);
    engine::Handle<engine::Object> flying(icon);
    AnchorTo(*icon, target, 1.0f).SetEase(ease).OnComplete([flying] {
        if (flying) flying->SetActive(false);
    });
}

void GamePlayScene::MovePoint(engine::Vector3 startPos, PlayerType playerType) {
    // The targets are relative to each icon's own anchors, so they cannot be compared with world
    // positions or moved from one icon to another.
    if (playerType == PlayerType::Red) FlyToHud(m_pointRedEff.Get(), startPos, 0.5f, {-59, 0});
    else FlyToHud(m_pointBlueEff.Get(), startPos, 0.5f, {58, 0});
}

void GamePlayScene::MoveKey(engine::Vector3 startPos) {
    FlyToHud(m_keyEff.Get(), startPos, 1.0f, {0, 0});
}

void GamePlayScene::MoveKeySpecial(engine::Vector3 startPos) {
    FlyToHud(m_keyTreasureEff.Get(), startPos, 0.5f, {134, -50});
}

void GamePlayScene::ShowBonusHeartIngame(engine::Vector3 startPos) {
    engine::Object* heart = m_heartAdsEff.Get();
    // Has to come before the fade below: it kills the icon's tweens and sets alpha back to 1,
    // which would undo a fade already started.
    FlyToHud(heart, startPos, 1.0f, {0, 0});
    auto* graphic = heart ? heart->GetComponent<engine::Graphic>() : nullptr;
    if (!graphic) return;
    engine::Handle<engine::Graphic> image(graphic);
    // Fades towards 0.5 over 2.5 seconds, but the flight hides the heart after one, so it is never
    // seen at the end value.
    engine::Tweens::To<float>(heart->Life(), [image] { return image ? image->GetAlpha() : 1.0f; },
                              [image](float a) { if (image) image->SetAlpha(a); }, 0.5f, 2.5f);
}

// The reverse of MoveKey: the icon leaves its HUD place at {0, 0} for a door's world position.
void GamePlayScene::MoveDoorKey(engine::Vector3 endPos) {
    engine::Object* icon = m_keyEff.Get();
    if (!icon) return;
    // The icon is shared with MoveKey, and the end of an earlier flight would hide it during this
    // one.
    engine::Tweens::Kill(*icon);
    icon->GetTransform().SetLocalScale({1, 1, 1});
    icon->SetActive(true);
    if (engine::RectTransform* rect = RectOf(icon)) rect->SetAnchoredPosition({0, 0});
    engine::Handle<engine::Object> flying(icon);
    engine::Tweens::Move(*icon, endPos, 1.0f).SetEase(ease).OnComplete([flying] {
        if (flying) flying->SetActive(false);
    });
}

void GamePlayScene::OpenChestIngame(int value, const std::string& type, bool isFree) {
    engine::Object* popupObject = m_chestIngamePopup.Get();
    ChestIngamePopup* popup = popupObject ? popupObject->GetComponent<ChestIngamePopup>() : nullptr;
    if (!popup) return;
    // The values are filled in before the popup is activated, because its OnEnable can run on
    // activation and needs them. A value of -1 asks for the spinning multiplier.
    popup->m_type = type;
    popup->m_value = value;
    popup->isFree = isFree;
    popupObject->SetActive(true);
}

void GamePlayScene::GetChestReward(engine::Object& obj, engine::Ease curve) {
    engine::Object* holder = m_chestIngameEff.Get();
    if (!holder) return;
    holder->SetActive(true);
    // Moves the popup's reward icon under the HUD holder, keeping its place on screen, so that it
    // no longer disappears with the popup. The holder is activated first to make the icon visible
    // there.
    obj.SetParent(holder, true);
    engine::Handle<engine::Object> icon(&obj);
    // After reaching the holder's anchor the icon shrinks to 0.8 and stays; unlike the pickup
    // icons it is not hidden on arrival.
    AnchorTo(obj, {0, 0}, 1.0f).SetEase(curve).OnComplete([icon] {
        if (icon) engine::Tweens::Scale(*icon, engine::Vector3{0.8f, 0.8f, 1}, 1.0f);
    });
}

}  // namespace velspan
