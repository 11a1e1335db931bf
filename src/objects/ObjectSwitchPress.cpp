/*
 * Turns physical contact or a tap on the screen into a keyed trigger sent through
 * GameController::DoTrigger. Two paths share m_on and MoveButton: the trigger callbacks keep a
 * list of the colliders on the plate and report only its change between empty and occupied, while
 * Update looks for a tap on the button's own colliders and hands it to Tap. m_pressByColor picks
 * the path, and the other path returns early. Start has to run first, because it stores the raised
 * height that a released plate goes back to.
 */
#include "objects/ObjectSwitchPress.hpp"

#include <algorithm>

#include "ball/Player.hpp"
#include "ball/PlayerChild.hpp"
#include "core/GameConstant.hpp"
#include "core/MainModel.hpp"
#include "core/SoundManager.hpp"
#include "engine/draw/Camera2D.hpp"
#include "engine/draw/SpriteRenderer.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/physics/PhysicsWorld2D.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/Time.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/UiSystem.hpp"
#include "play/GameController.hpp"

namespace velspan {

void ObjectSwitchPress::Start() {
    m_on = false;
    m_colliders.clear();
    // Read before anything moves the top: if the scene puts it at local y 0.3, a press moves it to
    // 0 and the last exit moves it back to 0.3.
    if (m_button) m_posY = m_button->GetTransform().GetLocalPosition().y;
    if (!m_hand) return;
    m_hand->SetActive(m_pressByColor);
    const engine::Color color =
        m_playerType == PlayerType::Blue ? engine::Color::FromHex("#00FFFF") : engine::Color{1, 0, 0, 1};
    if (m_text) {
        m_text->GetObject().SetActive(m_pressByColor);
        m_text->SetText(m_playerType == PlayerType::Blue ? "Blue" : "Red");
        m_text->SetColor(color);
    }
    if (auto* sprite = m_hand->GetComponent<engine::SpriteRenderer>()) sprite->SetColor(color);
    m_hand->GetTransform().SetRotation(0);
}

void ObjectSwitchPress::OnDestroy() {
    if (m_button) engine::Tweens::Kill(*m_button);
}

bool ObjectSwitchPress::IsPresser(const engine::Collider2D& other) {
    const engine::Object& o = other.GetObject();
    return o.CompareTag(GameConstant::TAG_PLAYER) || o.CompareTag(GameConstant::TAG_OBJECT_BOX) ||
           o.CompareTag(GameConstant::TAG_MONSTER_MOVE_GROUND);
}

void ObjectSwitchPress::MoveButton(float y) {
    if (!m_button) return;
    // Ends the move in progress first, so that a quick step on and off does not leave two tweens
    // driving the same height.
    engine::Tweens::Kill(*m_button);
    engine::Tweens::LocalMoveY(*m_button, y, PRESS_TIME);
}

void ObjectSwitchPress::OnTriggerEnter2D(engine::Collider2D& other) {
    if (m_pressByColor || !IsPresser(other)) return;
    // Recorded even when the plate is already down. With a ball and a box on it the list holds
    // two, so the ball leaving sends nothing and only the box leaving sends false.
    m_colliders.emplace_back(&other);
    if (m_on) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SWITCH_PRESS, static_cast<float>(m_distanceSoundOnCharStep),
                              false, GetTransform().GetPosition());
    m_on = true;
    MoveButton(0);
    GameController::DoTrigger(m_key, true);
}

void ObjectSwitchPress::OnTriggerExit2D(engine::Collider2D& other) {
    if (m_pressByColor || !IsPresser(other)) return;
    // One entry per exit: a collider that entered twice keeps its second place.
    auto it = std::find_if(m_colliders.begin(), m_colliders.end(),
                           [&](const engine::Handle<engine::Collider2D>& c) { return c.Get() == &other; });
    if (it != m_colliders.end()) m_colliders.erase(it);
    // Colliders destroyed without an exit no longer hold the plate.
    std::erase_if(m_colliders, [](const engine::Handle<engine::Collider2D>& c) { return !c; });
    if (!m_on || !m_colliders.empty()) return;
    m_on = false;
    MoveButton(m_posY);
    GameController::DoTrigger(m_key, false);
}

bool ObjectSwitchPress::TappedThisFrame() const {
    engine::Input* input = engine::Input::Current();
    engine::Camera2D* camera = engine::Camera2D::Main();
    if (!input || !camera) return false;
    // The game stopped (pause, chest, story) hears no taps through its panels.
    if (engine::Time::TimeScale() <= 0) return false;
    engine::PhysicsWorld2D* world = engine::PhysicsWorld2D::Of(GetObject());
    if (!world) return false;
    engine::UiSystem* ui = engine::UiSystem::Current();
    for (const engine::Pointer& pointer : input->Pointers()) {
        if (!pointer.downThisFrame) continue;
        // A finger on the pad or another on-screen button is not a tap on the level.
        if (ui && ui->TargetAt(pointer.position)) continue;
        const engine::Vector3 at = camera->ScreenToWorld(pointer.position);
        // Goes through all colliders under the finger, so another object overlapping the button
        // does not hide it.
        for (engine::Collider2D* hit : world->OverlapPointAll(at))
            if (hit && &hit->GetObject() == &GetObject()) return true;
    }
    return false;
}

void ObjectSwitchPress::Update() {
    // A button with several colliders under one finger is tapped once.
    if (TappedThisFrame()) Tap();
}

void ObjectSwitchPress::Tap() {
    // m_on is not tested here, so a button that is already down plays its sound and sends its key
    // again on each accepted tap.
    if (!m_pressByColor || m_playerType != MainModel::m_currentType) return;
    SoundManager::PlaySound3D(GameConstant::AUDIO_OBJECT_SWITCH_PRESS, static_cast<float>(m_distanceSoundOnTap), false,
                              GetTransform().GetPosition());
    m_on = true;
    MoveButton(0);
    if (m_key == LIGHT_KEY) {
        if (engine::Runtime* runtime = engine::Runtime::Current())
            for (Player* ball : runtime->FindObjectsOfType<Player>()) ball->LightAdjustment(LIGHT_VALUE, LIGHT_TIME);
        // The light key ends here and is not passed on to DoTrigger.
        return;
    }
    GameController::DoTrigger(m_key, true);
}

}  // namespace velspan
