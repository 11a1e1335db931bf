#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "core/PlayerType.hpp"
#include "core/StoryInfo.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSprite.hpp"
#include "play/EaseField.hpp"
#include "play/PanelRivive.hpp"
#include "play/PanelStory.hpp"

namespace velspan {


// The controller of the gameplay scene's screen layer. At its first frame it starts the level run
// (GameController::Init), then runs the intro mask that opens the view on the red ball and lets
// play begin. It keeps the heads-up display in step with the hub's events (health bar, star
// icons, held door keys, hearts, treasure keys, level label, guide text, skip-level button),
// opens the in-level panels, shows the no-video notice, and flies pickups' icons to the HUD for
// the level objects, which find it by type.
class GamePlayScene : public engine::Component {
public:
    // The HUD's door-key icon; a key starts its flight into a door from it.
    static inline engine::Handle<engine::Object> keyTarget;

    engine::Handle<engine::Object> m_panelPause;
    engine::Handle<engine::Object> m_panelRivive;
    engine::Handle<engine::Object> m_maskObject;  // the intro cover
    engine::Handle<engine::RectTransform> m_mask; // its window
    engine::Handle<engine::Image> m_healthProgress;
    engine::Handle<engine::Object> m_redPoint, m_bluePoint;
    engine::Handle<engine::SkeletonGraphic> m_redEffectPoint, m_blueEffectPoint;
    engine::Handle<engine::Object> m_keyTarget;
    engine::Handle<engine::SkeletonGraphic> m_effectKey;
    engine::Handle<engine::Label> m_textKey;
    engine::Handle<engine::Label> m_textHeart;
    engine::Handle<engine::Object> m_noVideoAds;
    engine::Handle<engine::Label> m_textLevel;
    engine::Handle<engine::Object> m_objectTreasureKeys;  // children "keys" (one image a slot) and "effect"
    std::vector<engine::UiSprite> m_spriteKeys;           // filled slot, empty slot
    engine::Handle<engine::Object> m_buttonSkipLevel;
    engine::Handle<engine::Label> m_textGuide;
    engine::Handle<PanelStory> m_panelStory;
    engine::Handle<PanelRivive> m_revivePanel;
    engine::Handle<engine::Object> m_heartAdsEff, m_keyEff, m_pointRedEff, m_pointBlueEff, m_keyTreasureEff;
    engine::Handle<engine::Object> m_chestIngameEff;
    engine::Handle<engine::Object> m_chestIngamePopup;
    engine::Ease ease = engine::Ease::OutQuad;
    // The HUD's buttons and the wallet's coin pill.
    engine::Handle<engine::Button> m_buttonPause, m_buttonRestart;
    engine::Handle<engine::Label> m_textCoin;

    static constexpr auto Fields() {
        using S = GamePlayScene;
        using engine::Field;
        return std::tuple{Field{"m_panelPause", &S::m_panelPause}, Field{"m_panelRivive", &S::m_panelRivive},
                          Field{"m_maskObject", &S::m_maskObject}, Field{"m_mask", &S::m_mask},
                          Field{"m_healthProgress", &S::m_healthProgress}, Field{"m_redPoint", &S::m_redPoint},
                          Field{"m_bluePoint", &S::m_bluePoint}, Field{"m_redEffectPoint", &S::m_redEffectPoint},
                          Field{"m_blueEffectPoint", &S::m_blueEffectPoint}, Field{"m_keyTarget", &S::m_keyTarget},
                          Field{"m_effectKey", &S::m_effectKey}, Field{"m_textKey", &S::m_textKey},
                          Field{"m_textHeart", &S::m_textHeart}, Field{"m_noVideoAds", &S::m_noVideoAds},
                          Field{"m_textLevel", &S::m_textLevel}, Field{"m_objectTreasureKeys", &S::m_objectTreasureKeys},
                          Field{"m_spriteKeys", &S::m_spriteKeys}, Field{"m_buttonSkipLevel", &S::m_buttonSkipLevel},
                          Field{"m_textGuide", &S::m_textGuide}, Field{"m_panelStory", &S::m_panelStory},
                          Field{"m_revivePanel", &S::m_revivePanel}, Field{"m_heartAdsEff", &S::m_heartAdsEff},
                          Field{"m_keyEff", &S::m_keyEff}, Field{"m_pointRedEff", &S::m_pointRedEff},
                          Field{"m_pointBlueEff", &S::m_pointBlueEff}, Field{"m_keyTreasureEff", &S::m_keyTreasureEff},
                          Field{"m_chestIngameEff", &S::m_chestIngameEff},
                          Field{"m_chestIngamePopup", &S::m_chestIngamePopup}, Field{"ease", &S::ease},
                          Field{"m_buttonPause", &S::m_buttonPause}, Field{"m_buttonRestart", &S::m_buttonRestart},
                          Field{"m_textCoin", &S::m_textCoin}};
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Hub and menu events.
    void InitUI(int maxPoint);
    void OnUpdatePoint(int remainTotalPoint, int remainPoint, PlayerType playerType);
    void OnUpdateHealth(float percent);
    void OnActiveKey(int count);
    void OnReady();
    void OnShowRevive(int time);
    void OnUpdateTreasureKey(int value);
    void OnShowSkipLevel(bool active);
    void OnLevelGuide(const std::string& message);
    void OnShowStory(const std::vector<StoryInfo>& story);
    void OnUpdateHeart(int value);
    void OnUpdateCoin(int value);
    void OnNoVideoAds();
    void ActiveKey(engine::TrackEntry& entry);
    void OnEffectTreasureKeyComplete(engine::TrackEntry& entry);
    // The point effect of a colour has played: its star icon shows from now on.
    void OnRedPointEffectComplete(engine::TrackEntry& entry);
    void OnBluePointEffectComplete(engine::TrackEntry& entry);

    // Buttons.
    void ShowPanelPauseOnclick();
    void RestartOnclick();
    void SkipLevelOnclick();

    // Display operations for level objects (world positions).
    void MovePoint(engine::Vector3 startPos, PlayerType playerType);
    void MoveKey(engine::Vector3 startPos);
    void MoveKeySpecial(engine::Vector3 startPos);
    void ShowBonusHeartIngame(engine::Vector3 startPos);
    void MoveDoorKey(engine::Vector3 endPos);
    void OpenChestIngame(int value, const std::string& type, bool isFree);
    void GetChestReward(engine::Object& obj, engine::Ease curve);

    bool IsReady() const { return m_ready; }
    static std::string LevelLabel(int mapLevel);

    // Intro window sizes (canvas units) and times (game seconds).
    static constexpr float WINDOW_SMALL_W = 850, WINDOW_SMALL_H = 445;
    static constexpr float WINDOW_LARGE_W = 6270, WINDOW_LARGE_H = 3280;
    static constexpr float INTRO_OPEN = 1.0f, INTRO_PAUSE = 0.5f, INTRO_WIDEN = 0.5f;
    static constexpr float SKIP_SLIDE = 500;
    static constexpr float NOTICE_DROP = 400;
    static constexpr float GUIDE_TIME = 4.0f;
    static constexpr int TUTORIAL_MASK_ORDER = 1003;

private:
    void ShowMask();
    engine::Sequence ShowGuide(std::string message);
    void ShowKeyIcon(int count);
    void FlyToHud(engine::Object* icon, engine::Vector3 startPos, float shake, engine::Vector2 target);
    void SetWindow(float width, float height);
    void BindButtons();

    engine::Handle<engine::Object> m_player;
    bool m_ready = false;
    bool m_configLoaded = false;  // false: the start-up scene is being opened, this run does nothing
    int m_keyQuantity = 0;
    int m_maxPoint = 0;
    engine::Vector3 m_startPosNoVideo{};
    float m_startXButtonSkipLevel = 0;
    engine::SequenceHandle m_guide;
};

}  // namespace velspan
