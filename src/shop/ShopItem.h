#pragma once
// One slot cell of the currency shop: the goods, the active or greyed price and the refresh flash.
// Its price button buys: at once, after PopupBuy's confirmation, or a quantity through PopupBuyItem.
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "shop/ShopItemInfo.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class GameItem;
class SpineObject;

class ShopItem : public engine::Behaviour {
public:
    static constexpr const char* kRefreshSpine = "Spine/Misc2/Refresh_item";
    static constexpr const char* kNoPriceText = "????";

    // A cell on node b at path from its template's root (ending in "/").
    static void Build(engine::TreeBuilder& b, const std::string& path);
    // The quantity the player can buy: what the balance pays for, capped by what is left; 0 without a
    // price or with a unit price of 0.
    static int AffordableLimit(int64_t owned, int64_t unitPrice, int maxCanBuy);

    void Start() override;
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;
    void SetData(const ShopItemInfo& info);
    void PlayRefreshAnimation();
    // The refresh effect has its skeleton.
    bool EffectLoaded() const;
    void PurchaseItem();

    ShopItemInfo m_ShopItemInfo;
    bool needConfirm = true;

    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::SceneObject> m_GoPrice;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Image> m_IconPrice;
    engine::Ref<engine::SceneObject> m_GoPriceInactive;
    engine::Ref<engine::Text> m_TextPriceInactive;
    engine::Ref<engine::Image> m_IconPriceInactive;
    engine::Ref<SpineObject> m_SpineEffect;

private:
    engine::Routine LoadEffect();
    // The refresh skeleton into m_SpineEffect, once.
    void LoadEffectNow();
    void SendBuy(int number) const;
};
