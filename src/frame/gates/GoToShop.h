#pragma once
// The shop button placed beside currency counters: opens the shop popup on its shop (or on exactly the
// listed shops) and, for the arena shop, shows a badge once arena coins pile up.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "frame/utils/ShopType.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine
class SpriteTable;

class GoToShop : public engine::Behaviour {
public:
    // Consumable item key of the arena coin, and the count above which the badge shows.
    static constexpr int kArenaCoinItemKey = 19;
    static constexpr int kArenaCoinBadgeAbove = 199;

    // With no listed shops: the shop's icon now and the badge after the end of this frame.
    void Start() override;
    void OnClick();

    ShopType m_ShopType = ShopType::SHOP_MARKET;
    std::vector<ShopType> m_lstShop;
    engine::Ref<engine::Image> m_iconShop;
    engine::Ref<engine::SceneObject> m_Notify;
    std::shared_ptr<const SpriteTable> m_lstIconShop;

private:
    engine::Routine ShowNotifyAtEndOfFrame();
};
