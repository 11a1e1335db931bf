#pragma once
#include "engine/scene/Component.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/UiSprite.hpp"

namespace engine {
class TrackEntry;
}

namespace velspan {

// One covered gift of the treasure, on its button: the cover (the button's second child, a
// skeleton that wobbles "idle" and unwraps "open"), and under it "fx" with the gift's icon and
// amount, shown once the cover is off.
class PopupTreasureItem : public engine::Component {
public:
    static constexpr float ATTACH_FRAMES = 2;

    /// Covers the gift again for a new showing; the button takes taps again.
    void Init();
    /// Uncovers the gift: the picture (at its own size), "+" and the quantity (none for 0).
    void Open(const engine::UiSprite& sprite, int quantity);

    void Awake() override;

    bool IsOpen() const { return m_open; }

    engine::Handle<engine::SkeletonGraphic> m_cover;
    engine::Handle<engine::Object> m_gift;
    engine::Handle<engine::Image> m_giftIcon;
    engine::Handle<engine::Label> m_text;

private:
    void FindParts();
    void OnClick();
    void OnCoverComplete(engine::TrackEntry& entry);
    void Reveal();
    engine::Sequence StartIdle();

    bool m_attached = false;  // the cover's handler, attached once for the item's life
    bool m_opening = false;
    bool m_open = false;
};

}  // namespace velspan
