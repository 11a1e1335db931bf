#pragma once
#include <tuple>

#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/ui/Label.hpp"

namespace engine {
class TrackEntry;
}

namespace velspan {

class LuckySpinProcess;

// What one spin chest gives (set per chest in the scene data).
struct ChestSpinReward {
    int m_coinValue = 0;
    int m_heartValue = 0;  // 0: a coins-only chest
    int m_skin = -1;       // positive: the skin chest (a random reserved skin); the value is no skin id

    bool IsSkinChest() const { return m_skin > 0; }

    static constexpr auto Fields() {
        using R = ChestSpinReward;
        return std::tuple{engine::Field{"m_coinValue", &R::m_coinValue}, engine::Field{"m_heartValue", &R::m_heartValue},
                          engine::Field{"m_skin", &R::m_skin}};
    }
};

// One chest of the spin bar: it waits ("idle"), can be opened once today's spins reach its
// condition ("ready"), opens on a tap ("open", once) into its reward panel, and stays open
// ("open_loop") once taken. A tap on a chest that cannot be opened previews its reward.
class SpinChest : public engine::Component {
public:
    static constexpr const char* ANIM_IDLE = "idle";
    static constexpr const char* ANIM_READY = "ready";
    static constexpr const char* ANIM_OPEN = "open";
    static constexpr const char* ANIM_OPEN_LOOP = "open_loop";

    static constexpr auto Fields() {
        using S = SpinChest;
        return std::tuple{engine::Field{"m_process", &S::m_process}, engine::Field{"m_index", &S::m_index},
                          engine::Field{"condition", &S::condition}, engine::Field{"m_reward", &S::m_reward},
                          engine::Field{"m_skeleton", &S::m_skeleton},
                          engine::Field{"m_conditionText", &S::m_conditionText}};
    }

    void Init(int spinTime);
    void OnChestClick();

    void Awake() override;
    void OnDisable() override;

    bool IsOpened() const { return m_opened; }
    bool IsEnough() const { return m_enough; }
    bool IsOpening() const { return m_opening; }

    engine::Handle<LuckySpinProcess> m_process;
    int m_index = 0;
    int condition = 0;  // spins needed today
    ChestSpinReward m_reward;
    engine::Handle<engine::SkeletonGraphic> m_skeleton;
    engine::Handle<engine::Label> m_conditionText;

private:
    void OnSkeletonComplete(engine::TrackEntry& entry);
    void Play(const char* animation, bool loop);

    bool m_opened = false;
    bool m_enough = false;
    bool m_opening = false;  // "open" runs after a tap; only its completion opens the panel
};

}  // namespace velspan
