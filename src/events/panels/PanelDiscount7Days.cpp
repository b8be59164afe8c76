/*
 * Shows the first reward of a discount event as a single offer and checks the player's funds
 * before a purchase. ShowData copies that reward into m_Reward, and BuyClick later works from the
 * copy and from the event's currency. The purchase itself is left to m_BuyCb, which is reached
 * after the funds check has passed. Update keeps the line sized to the old price row.
 */
#include "events/panels/PanelDiscount7Days.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/EventViews.h"
#include "events/PopupGameEvents.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/texts/UIText.h"
#include "frame/widgets/ButtonTmp.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace {

using EventViews::SetText;
using EventViews::WholeNumber;

}  // namespace

void PanelDiscount7Days::ShowData(std::shared_ptr<GameDiscountItemEvent> eventData) {
    m_DiscountEvent = std::move(eventData);
    if (!m_DiscountEvent || m_DiscountEvent->m_LstRewardData.empty()) return;
    m_Reward = m_DiscountEvent->m_LstRewardData.front();
    ServerLocalization& words = ServerLocalization::Instance();
    SetText(m_TitleBasePrice, I2LanguagesHelper::GetTranslation("LBL_PRICE_OLD"));
    SetText(m_TextBasePrice, words.BuildMessage(m_Reward.m_fullPriceDesc));
    SetText(m_TextPrice, words.BuildMessage(m_Reward.m_priceDesc));
    for (auto* icon : {&m_IconPrice, &m_IconPriceBase})
        if (*icon) (*icon)->SetSprite(PopupGameEvents::LoadEventSprite(m_Reward.m_imgPrice));
    if (m_Bgr) m_Bgr->SetSprite(PopupGameEvents::LoadEventSprite(m_DiscountEvent->m_PathImageBgr));
    // An offer without an action URL is shown as closed, and BuyClick refuses it by the same test.
    const bool open = !m_Reward.m_UrlAction.empty();
    EventViews::ShowActionLook(m_TextAction, m_ButtonAct, words.BuildMessage(m_Reward.m_TextAction), open);
    auto preview = BonusModel::ParseBonusPreview(m_Reward.m_RewardData);
    const auto models = preview ? preview->ToListModelObject(false) : std::vector<ModelObject>{};
    // A reward text that does not parse ends up here as an empty list, so the prices and button
    // are already set while the item and its name stay as they were.
    if (models.empty()) return;
    if (m_ItemReward) m_ItemReward->SetItem(models.front(), false);
    if (models.front().Item()) SetText(m_NameReward, models.front().Item()->m_ItemName);
}

void PanelDiscount7Days::BuyClick() {
    if (!m_DiscountEvent || m_Reward.m_UrlAction.empty()) return;
    // The first item of the event's exchange type is the currency the player pays with.
    const auto items = m_DiscountEvent->m_TypeItemExchange.ToListItemModelByOrder();
    if (items.empty()) return;
    const int64_t owned = BonusModel::GetNumberItemInInventory(ModelObject(items.front()));
    const auto price = WholeNumber(m_Reward.m_priceDesc);
    // The price is read from the description text, so one that is not a whole number stops the
    // purchase without a message.
    if (!price) return;
    // Owning exactly the price is enough: with a price of 50, 49 gives the toast and 50 goes on.
    if (owned < *price) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    if (m_BuyCb) m_BuyCb(m_Reward);
}

void PanelDiscount7Days::Update() {
    if (!m_Line) return;
    // A missing part counts as zero width. With widths 80, 60 and 30 the line becomes 80 + 60 + 30
    // + 6 = 176 wide and 2 high; measuring on each frame lets it follow texts whose width changes.
    auto width = [](const auto& ref) { return ref ? ref->transform()->rect().width : 0.f; };
    m_Line->SetSizeDelta({width(m_TitleBasePrice) + width(m_TextBasePrice) + width(m_IconPriceBase) + 6, 2});
}
