#pragma once
// One merchant's shop (506): his offers as rows, bought one at a time (507). Offer ids are positions,
// renumbered after every purchase, so the next purchase names an offer by its new position.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"
#include "modes/dungeon/DungeonMerchant.h"

namespace engine {
class Image;
class SceneObject;
class Text;
class TreeBuilder;
}  // namespace engine
class GameItem;
class VerticalPoolGroup;

class CellMerchantShop : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/CellMerchantShop";
    static constexpr const char* kUnknownPrice = "????";
    static void RegisterTemplate();
    static void Build(engine::TreeBuilder& b, const std::string& path);

    // The first of the goods in the cell; the first consumable of the price with its icon, or "????".
    void SetData(const MerchantShopItem& item);
    void ButtonBuyClick();

    std::shared_ptr<MerchantShopItem> m_ShopItem;
    std::function<void(const MerchantShopItem&)> m_BuyClickCb;
    engine::Ref<GameItem> m_GameItem;
    engine::Ref<engine::Image> m_IconPrice;
    engine::Ref<engine::Text> m_TextPrice;
};

class PopupSmashedShop : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Misc/PopupSmashedShop";
    static void RegisterTemplate();

    static PopupSmashedShop* ShowUp(int merchantId);
    void Awake() override;
    void Start() override;
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    // Remembers the merchant and sends 506.
    void SetData(int merchantId);
    void BuyItem(const MerchantShopItem& item);
    void ButtonCloseClick() { ClosePopup(); }

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    engine::Ref<engine::SceneObject> m_GoCellTemplate;
    int m_MerchantId = 0;
    std::vector<MerchantShopItem> m_LstShopItem;
    int m_PurchasedItemId = -1;

private:
    void ShowList(bool toFirst);
    void OnShop(const engine::Bytes* data);
    void OnPurchased(const engine::Bytes* data);
};
