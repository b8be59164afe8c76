/*
 * Fills a token pack cell from a shop item and keeps its product id, so that a press can pass the
 * id to the callback from PopupBenefitPelk.
 */
#include "shop/store/ItemIAPPelk.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "frame/utils/UtilsScene.h"
#include "shop/ItemIAPModel.h"

void ItemIAPPelk::Set(const std::shared_ptr<ItemIAPModel>& item, std::function<void(const std::string&)> cb) {
    // A null item leaves the earlier texts, id and callback in place.
    if (!item) return;
    id = item->productID;
    if (m_value) m_value->SetText(std::to_string(item->valueIAP));
    if (m_price) m_price->SetText(item->m_StrLocalizedPrice);
    if (m_iconIAP) {
        m_iconIAP->SetSprite(Utils::LoadSprite(atlast, item->pathIcon));
        m_iconIAP->SetNativeSize();
    }
    m_callbackId = std::move(cb);
}

void ItemIAPPelk::Click() {
    if (m_callbackId) m_callbackId(id);
}
