#pragma once
// A tab of the currency shop: the shop it shows, its title and icon (TabShopInfo), and the face of its
// button (TabShop).
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

class TabShopInfo {
public:
    // The icon is the consumable sprite of the shop's currency (item key 1 for shops without one).
    explicit TabShopInfo(int shopId, std::string title = "");

    // The consumable key whose sprite stands for the shop.
    static int IconItemKeyOf(int shopId);

    int m_ShopId = -1;
    std::string m_TabTitle;
    std::shared_ptr<const engine::Sprite> m_sprite;
};

class TabShop : public engine::Behaviour {
public:
    void SetTabTitle(const std::string& title);
    void SetImage(std::shared_ptr<const engine::Sprite> sprite);
    std::unique_ptr<engine::Component> Clone(engine::CloneMap& map) const override;

    engine::Ref<engine::Text> m_TextActive;
    engine::Ref<engine::Text> m_TextInactive;
    engine::Ref<engine::Image> m_Image;
};
