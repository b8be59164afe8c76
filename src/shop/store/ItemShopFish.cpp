/*
 * Shows one pack in a shop cell and reports presses on it. SetItemInfo stores the shared pack, and
 * the price refresh, product lookup and click all read that stored pack, so they do nothing or
 * answer false until one is set.
 */
#include "shop/store/ItemShopFish.h"

#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "shop/store/ItemShopFishInfo.h"
#include "state/cells/GameItem.h"

void ItemShopFish::SetItemInfo(std::shared_ptr<ItemShopFishInfo> info) {
    _itemInfo = std::move(info);
    if (!_itemInfo) return;
    const ItemShopFishInfo& pack = *_itemInfo;
    if (m_TextLimit)
        m_TextLimit->SetText(pack.m_Limit > kNoLimitAbove ? std::string()
                                                          : I2LanguagesHelper::GetTranslation("LBL_LIMIT") +
                                                                ": " + std::to_string(pack.m_Limit));
    // The two tests are exact opposites for an int: 1 left shows the active button, 0 the inactive
    // one.
    if (m_GoButtonActive) m_GoButtonActive->SetActive(pack.m_Limit > 0);
    if (m_GoButtonInActive) m_GoButtonInActive->SetActive(pack.m_Limit < 1);
    // Made once, then reused when the cell is given another pack.
    if (!m_GameItem && m_TfItem)
        if (auto tpl = engine::Resources::LoadTemplate(GameItem::kTemplatePath))
            if (engine::SceneObject* go = engine::Instantiate(tpl, m_TfItem.get()))
                m_GameItem = engine::Ref<GameItem>(go->Get<GameItem>());
    if (m_GameItem && pack.m_ItemModel) m_GameItem->SetItem(pack.m_ItemModel, false);
    SetPrice(pack.m_PriceText);
}

void ItemShopFish::SetPrice(const std::string& price) {
    if (m_TextPrice) m_TextPrice->SetText(price);
    if (m_TextPriceInActive) m_TextPriceInActive->SetText(price);
}

void ItemShopFish::ReloadPrice() {
    // The pack is shared, so a price set on it elsewhere shows up here without refilling the whole
    // cell.
    if (_itemInfo) SetPrice(_itemInfo->m_PriceText);
}

bool ItemShopFish::IsProduct(const std::string& productId) const {
    return _itemInfo && _itemInfo->m_ProductId == productId;
}

void ItemShopFish::OnClick() {
    if (m_ItemClickCb && _itemInfo) m_ItemClickCb(_itemInfo);
}
