#pragma once
// One pack cell of the pack shop: the pack's first reward, its price and how many more may be bought.
#include <functional>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine
class GameItem;
class ItemShopFishInfo;

class ItemShopFish : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Common/ItemShopFish";
    // Above this many buys left the cell shows no limit.
    static constexpr int kNoLimitAbove = 1000;

    void SetItemInfo(std::shared_ptr<ItemShopFishInfo> info);
    // Both price texts.
    void SetPrice(const std::string& price);
    void ReloadPrice();
    // False without a pack.
    bool IsProduct(const std::string& productId) const;
    void OnClick();

    engine::Ref<GameItem> m_GameItem;
    // Where the item cell is made when the template has none.
    engine::Ref<engine::SceneObject> m_TfItem;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Text> m_TextPriceInActive;
    engine::Ref<engine::Text> m_TextLimit;
    std::shared_ptr<ItemShopFishInfo> _itemInfo;
    engine::Ref<engine::SceneObject> m_GoButtonActive;
    engine::Ref<engine::SceneObject> m_GoButtonInActive;
    std::function<void(std::shared_ptr<ItemShopFishInfo>)> m_ItemClickCb;
};
