#pragma once
#include <tuple>
#include <vector>

#include "core/StoreConfig.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Field.hpp"
#include "engine/skeleton/SkeletonGraphic.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"

namespace velspan {

class TabStoreSkinPage;

// One cell of a store page: the skin previewed on a small red and blue ball, the focus mark, and a
// button that focuses the cell on its page. The three kinds add their marks.
class StoreSkinItem : public engine::Component {
public:
    static constexpr auto Fields() {
        using I = StoreSkinItem;
        return std::tuple{engine::Field{"m_skeletonRed", &I::m_skeletonRed},
                          engine::Field{"m_skeletonBlue", &I::m_skeletonBlue},
                          engine::Field{"m_check", &I::m_check},
                          engine::Field{"m_button", &I::m_button}};
    }

    virtual int Skin() const = 0;
    void SetFocus(bool focused);
    void SetPage(TabStoreSkinPage* page) { m_page = page; }

    void Awake() override;

    engine::Handle<engine::SkeletonGraphic> m_skeletonRed;  // either may be absent
    engine::Handle<engine::SkeletonGraphic> m_skeletonBlue;
    engine::Handle<engine::Object> m_check;
    engine::Handle<engine::Button> m_button;

protected:
    void Dress(int skin);
    static void Show(const engine::Handle<engine::Object>& object, bool shown);
    void Onclick();

    engine::Handle<TabStoreSkinPage> m_page;
};

class StoreCoinSkinItem : public StoreSkinItem {
public:
    void Init(const CoinSkinConfig& config, bool selected);
    int Skin() const override { return config.skin; }

    CoinSkinConfig config;
};

class StorePremiumSkinItem : public StoreSkinItem {
public:
    static constexpr auto Fields() {
        using I = StorePremiumSkinItem;
        return std::tuple_cat(StoreSkinItem::Fields(),
                              std::tuple{engine::Field{"m_lock", &I::m_lock}, engine::Field{"m_tagHot", &I::m_tagHot},
                                         engine::Field{"m_tagSpin", &I::m_tagSpin}});
    }

    void Init(const PremiumSkinConfig& config, bool active, bool selected);
    int Skin() const override { return config.skin; }
    bool IsReserved() const;

    engine::Handle<engine::Object> m_lock;
    engine::Handle<engine::Object> m_tagHot;
    engine::Handle<engine::Object> m_tagSpin;
    PremiumSkinConfig config;
    std::vector<int> newSkins;  // the reserved ids 24 to 38
};

class StoreRescueSkinItem : public StoreSkinItem {
public:
    static constexpr auto Fields() {
        using I = StoreRescueSkinItem;
        return std::tuple_cat(StoreSkinItem::Fields(),
                              std::tuple{engine::Field{"m_lock", &I::m_lock},
                                         engine::Field{"m_textUnlock", &I::m_textUnlock},
                                         engine::Field{"m_noticeIcon", &I::m_noticeIcon}});
    }

    void Init(const RescueSkinConfig& config, bool selected, bool unlock);
    int Skin() const override { return config.skin; }
    /// The skin's level has been completed and the skin is not owned yet.
    bool CanGet() const;
    void OnUpdate(int skin);

    engine::Handle<engine::Object> m_lock;
    engine::Handle<engine::Label> m_textUnlock;
    engine::Handle<engine::Object> m_noticeIcon;
    RescueSkinConfig config;

private:
    bool m_subscribed = false;
};

/// Whether the player owns the skin (it is in MainModel::unlockSkins).
bool OwnsSkin(int skin);

}  // namespace velspan
