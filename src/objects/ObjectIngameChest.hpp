#pragma once
#include <string>
#include <tuple>

#include "engine/physics/Rigidbody2D.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/scene/Handle.hpp"
#include "engine/skeleton/SkeletonAnimation.hpp"

namespace velspan {

// A chest hanging in the air: it drops when a ball comes near (ObjectIngameChild), opens once
// when a ball touches it, then pauses the game and opens the in-level chest popup, whose
// multiplier sets the level's coin ratio.
class ObjectIngameChest : public engine::Component {
public:
    // The value is the popup's coin multiplier (-1: it spins for one); the name is the skin.
    enum class ChestType { bronzen = 2, sliver = 3, gold = 5, special = -1 };

    static constexpr auto Fields() {
        return std::tuple{engine::Field{"m_skeleton", &ObjectIngameChest::m_skeleton},
                          engine::Field{"m_chestType", &ObjectIngameChest::m_chestType},
                          engine::Field{"m_rigidbody", &ObjectIngameChest::m_rigidbody},
                          engine::Field{"isFree", &ObjectIngameChest::isFree}};
    }

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnSkeletonComplete(engine::TrackEntry& entry);

    void ShowPopup();
    engine::Rigidbody2D* GetRG() const { return m_rigidbody.Get(); }

    // "bronzen", "sliver", "gold", "special"; nullptr for a value that is none of them.
    static const char* TypeName(ChestType type);
    static bool IsKnownType(int value);

    engine::Handle<engine::SkeletonAnimation> m_skeleton;
    // A chest whose type the level leaves unset is a bronze one, never a multiplier of 0.
    ChestType m_chestType = ChestType::bronzen;
    engine::Handle<engine::Rigidbody2D> m_rigidbody;
    bool isFree = false;
    bool isOpened = false;

private:
    bool m_popupShown = false;
};

// The chest's drop trigger: the first ball to enter lets the chest fall.
class ObjectIngameChild : public engine::Component {
public:
    static constexpr auto Fields() { return std::tuple{engine::Field{"m_chest", &ObjectIngameChild::m_chest}}; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    engine::Handle<ObjectIngameChest> m_chest;
};

}  // namespace velspan
