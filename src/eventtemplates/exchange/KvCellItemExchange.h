#pragma once
// One offer of the item exchange (template 4): the reward cell, the price, the limited and sold-out
// marks. A click on a sold-out offer only toasts; otherwise the panel's callback gets the offer.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "eventtemplates/exchange/KvExchangeData.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine
class GameItem;

class KvCellItemExchange : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/KvEvent/KvCellItemExchange";

    void SetCellData(const KvItemExchangeElement& element);
    void ButtonActionClick();

    engine::Ref<engine::Text> m_TextNumberCost;
    engine::Ref<engine::Image> m_ImgIconCost;
    engine::Ref<engine::SceneObject> m_GoLimited;
    engine::Ref<engine::SceneObject> m_GoOutOfStock;
    engine::Ref<GameItem> m_ItemReward;
    std::function<void(const KvItemExchangeElement&)> m_ItemActionClickCb;
    KvItemExchangeElement _itemExchange;
};
