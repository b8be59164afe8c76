#pragma once
// The confirmation of a single purchase in the currency shop: the goods (ItemBuyInfo), the unit price
// and one button per action.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class GameItem;
class ShopItemInfo;

// The goods' cell, name and description.
class ItemBuyInfo : public engine::Behaviour {
public:
    engine::Ref<GameItem> m_gameItem;
    engine::Ref<engine::Text> m_name;
    engine::Ref<engine::Text> m_desc;
};

class PopupBuy : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Shop/PopupBuy";

    static PopupBuy* ShowUp(const ShopItemInfo& info);
    static void RegisterTemplate();

    // Goods that are not an item model (a hero) show their cell and name without a description.
    void Init(const ShopItemInfo& info);
    // Button i runs action i; its first child's text takes caption i.
    void SetAction(const std::vector<std::function<void()>>& actions,
                   const std::vector<std::string>& captions);
    void ButtonCloseClick();

    engine::Ref<ItemBuyInfo> m_ItemBuy;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Image> m_IconPrice;
    std::vector<engine::Ref<engine::Button>> lst_Button;
};
