/*
 * Runs the button in one of two modes, chosen by whether m_lstShop is empty: a single shop with
 * icon and badge, or a fixed list of shops.
 */
#include "frame/gates/GoToShop.h"

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "frame/widgets/SpriteTable.h"
#include "shop/PopupShop.h"
#include "state/items/PlayerInventory.h"

void GoToShop::Start() {
    if (!m_lstShop.empty()) return;
    int index = static_cast<int>(m_ShopType);
    // The shop type serves as index into the sprite table; a type outside it, or an empty slot,
    // leaves the image unchanged.
    if (m_iconShop && m_lstIconShop && index >= 0 &&
        index < static_cast<int>(m_lstIconShop->dictSprite.size()) && m_lstIconShop->dictSprite[index])
        m_iconShop->SetSprite(m_lstIconShop->dictSprite[index]);
    StartCoroutine(ShowNotifyAtEndOfFrame());
}

engine::Routine GoToShop::ShowNotifyAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame{};
    if (!m_Notify) co_return;
    // At 199 coins the badge is hidden, at 200 it shows; for other shops it is switched off.
    bool show = m_ShopType == ShopType::SHOP_ARENA &&
                PlayerInventory::GetInstance().CountItemConsumable(kArenaCoinItemKey) > kArenaCoinBadgeAbove;
    m_Notify->SetActive(show);
}

void GoToShop::OnClick() {
    if (m_lstShop.empty()) {
        PopupShop::ShowUp(static_cast<int>(m_ShopType));
        return;
    }
    std::vector<int> ids;
    ids.reserve(m_lstShop.size());
    for (ShopType type : m_lstShop) ids.push_back(static_cast<int>(type));
    PopupShop::ShowUp(ids);
}
