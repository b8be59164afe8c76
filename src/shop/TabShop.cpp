/*
 * Maps a shop id to the item whose sprite is its tab icon, and writes title and icon to the tab's
 * button, skipping views that aren't set.
 */
#include "shop/TabShop.h"

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace {

struct ShopIcon {
    int shopId;
    int itemKey;
};
// Shops whose tab shows their own currency; every other shop shows the spirit (key 1).
constexpr ShopIcon kShopIcons[] = {{1, 1000}, {2, 22}, {3, 7}, {4, 6}, {5, 19}, {10, 49}};
constexpr int kDefaultIconKey = 1;

}  // namespace

TabShopInfo::TabShopInfo(int shopId, std::string title)
    : m_ShopId(shopId),
      m_TabTitle(std::move(title)),
      m_sprite(ResourceHelper::LoadItemConsumableSprite(IconItemKeyOf(shopId))) {}

// Shop 2 gives key 22; shop 7 isn't in the table and falls back to 1.
int TabShopInfo::IconItemKeyOf(int shopId) {
    for (const ShopIcon& icon : kShopIcons)
        if (icon.shopId == shopId) return icon.itemKey;
    return kDefaultIconKey;
}

void TabShop::SetTabTitle(const std::string& title) {
    if (m_TextActive) m_TextActive->SetText(title);
    if (m_TextInactive) m_TextInactive->SetText(title);
}

void TabShop::SetImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (m_Image) m_Image->SetSprite(std::move(sprite));
}

// The copied references still point at the source tab's views until Remap redirects them, so a new
// Ref field needs its own Remap here.
std::unique_ptr<engine::Component> TabShop::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<TabShop>(*this);
    map.Remap(copy->m_TextActive);
    map.Remap(copy->m_TextInactive);
    map.Remap(copy->m_Image);
    return copy;
}
