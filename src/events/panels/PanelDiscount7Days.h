#pragma once
// The single discount offer of the seven-day popup: old and new price, the reward and the buy
// button; the popup sets the buy callback and makes the purchase.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "events/GameEventData.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine
class GameItem;

class PanelDiscount7Days : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PanelDiscount7Days";

    void ShowData(std::shared_ptr<GameDiscountItemEvent> eventData);
    void BuyClick();
    void Update() override;

    engine::Ref<GameItem> m_ItemReward;
    engine::Ref<engine::Text> m_TitleBasePrice;
    engine::Ref<engine::Text> m_TextBasePrice;
    engine::Ref<engine::Text> m_TextPrice;
    engine::Ref<engine::Text> m_TextAction;
    engine::Ref<engine::Text> m_NameReward;
    engine::Ref<engine::Image> m_Bgr;
    engine::Ref<engine::Image> m_IconPrice;
    engine::Ref<engine::Image> m_IconPriceBase;
    engine::Ref<engine::Image> m_ButtonAct;
    engine::Ref<engine::Transform> m_Line;
    std::function<void(const DiscountItemReward&)> m_BuyCb;
    DiscountItemReward m_Reward;
    std::shared_ptr<GameDiscountItemEvent> m_DiscountEvent;
};
