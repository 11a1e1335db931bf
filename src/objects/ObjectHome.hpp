#pragma once
#include <tuple>

#include "core/PlayerType.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Event.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"
#include "objects/ObjectRules.hpp"

namespace velspan {

// The home of one colour. It opens while its ball is inside its area and every point of its colour
// is collected; the level finishes when each ball stands in the open door of its own home. The
// two homes hand the finish to each other through readyFinishEvent.
//
// States: closed -> ready (colour complete) -> opening/open while the ball is in the area, closing
// when it leaves -> finished (stoped), after which nothing reaches it. The door trigger (m_hitBox)
// sits on the home's own object and is live only once the door has been opening for 1 s.
class ObjectHome : public engine::Component {
public:
    // A ball of the given colour entered (true) or left (false) the area around its home.
    static inline engine::Event<bool, PlayerType> areaEvent;
    // The ball of the given colour stands in its open door (always raised with true).
    static inline engine::Event<bool, PlayerType> readyFinishEvent;

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_playerType", &ObjectHome::m_playerType},
                          engine::Field{"m_hitBox", &ObjectHome::m_hitBox},
                          engine::Field{"m_finishPoint", &ObjectHome::m_finishPoint},
                          engine::Field{"m_skeleton", &ObjectHome::m_skeleton},
                          engine::Field{"m_active", &ObjectHome::m_active}};
    }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void OnPointUpdate(int remainTotal, int remain, PlayerType playerType);
    void OnArea(bool status, PlayerType playerType);
    void OnFinish(bool finished, PlayerType playerType);
    void OnOpenComplete(engine::TrackEntry& entry);

    PlayerType GetPlayerType() const { return m_playerType; }
    bool IsComplete() const { return m_complete; }
    bool IsBallInArea() const { return m_area; }
    bool IsBallInDoor() const { return m_readyFinish; }
    bool IsWheelTurning() const { return m_soundWheel.IsPlaying(); }

    bool stoped = false;  // finishing: doors, area and events are ignored from now on

    PlayerType m_playerType = PlayerType::Red;
    engine::Handle<engine::BoxCollider2D> m_hitBox;  // the door trigger, off until open for 1 s
    engine::Handle<engine::Object> m_finishPoint;     // where the ball walks when the level ends
    engine::Handle<engine::SkeletonAnimation> m_skeleton;
    engine::Handle<engine::Object> m_active;  // the ready marker

    static constexpr float DOOR_DELAY = 1.0f;  // s from "open" to a live door

private:
    void Open();
    void PlayOnSkeleton(const char* animation, bool loop);
    engine::Sequence ShowClosed();
    engine::Sequence EnableDoor();

    bool m_complete = false;
    bool m_area = false;
    bool m_readyFinish = false;
    bool m_openFirst = false;
    bool m_opened = false;  // "open" or "open2" is on: a further point does not replay it
    int m_level = 0;
    LoopingSound m_soundWheel;
    engine::SequenceHandle m_doorSequence;
};

// The area around a home's door: a ball of the home's colour entering or leaving it raises
// ObjectHome::areaEvent. m_home comes from the level data; without it contacts are ignored.
class ObjectHomeChild : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_home", &ObjectHomeChild::m_home}}; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { Report(other, true); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Report(other, false); }

    engine::Handle<ObjectHome> m_home;

private:
    void Report(engine::Collider2D& other, bool status);
};

}  // namespace velspan
