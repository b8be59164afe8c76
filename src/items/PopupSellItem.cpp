/*
 * Lets the player choose an amount of one item, shows what it would fetch and requests the sale.
 * SetData fills the popup and sets the limit; the plus, minus and edit handlers let
 * ItemNumberField adjust the field with that limit, then call ShowSellValue so the price follows.
 * ButtonSellClick sends the request and leaves the popup open, and ProcessKEvent shows the reward
 * and closes it once a readable reply arrives.
 */
#include "items/PopupSellItem.h"

#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "items/ItemNumberField.h"
#include "items/ItemTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"

PopupSellItem* PopupSellItem::ShowUp(std::shared_ptr<ItemModel> itemSell, int64_t number,
                                     ShopCurrencyType currencyType, int unitPrice) {
    auto* popup = ShowPopup<PopupSellItem>(kTemplatePath);
    if (popup) popup->SetData(std::move(itemSell), number, currencyType, unitPrice);
    return popup;
}

void PopupSellItem::Start() {
    BasePopup::Start();
    ItemTemplates::BindNumberField(m_InputNumberItem.get(), this, &PopupSellItem::NumberItemChanged,
                                   [](PopupSellItem& p) { p.ShowSellValue(); });
}

// number becomes both the limit and the starting amount. m_UnitPrice and m_Limit are set before
// SetItemNumber, because its ShowSellValue call reads them; set later, the first price would come
// from the old values.
void PopupSellItem::SetData(std::shared_ptr<ItemModel> item, int64_t number, ShopCurrencyType currencyType,
                            int unitPrice) {
    m_SellItem = std::move(item);
    m_UnitPrice = unitPrice;
    if (m_GameItem && m_SellItem) m_GameItem->SetItem(ModelObject(m_SellItem), false);
    if (m_TextTitle && m_SellItem) m_TextTitle->SetText(m_SellItem->m_ItemName);
    if (m_ImgSellCurrency) m_ImgSellCurrency->SetSprite(Utils::GetSpriteOfShopCurrency(currencyType));
    m_Limit = ItemNumberField::ToLimit(number);
    SetItemNumber(m_Limit);
}

void PopupSellItem::SetItemNumber(int64_t number) {
    ItemNumberField::Set(m_InputNumberItem.get(), number);
    ShowSellValue();
}

void PopupSellItem::ShowSellValue() {
    if (!m_TextSellValue) return;
    // A field with no readable number is priced as the full limit. With a limit of 20 and a unit
    // price of 50, such a field passes 1000 to FormatK, and a field of 3 passes 150.
    const int64_t number = ItemNumberField::Read(m_InputNumberItem.get()).value_or(m_Limit);
    m_TextSellValue->SetText(Utils::FormatK(number * m_UnitPrice));
}

// m_CloseClickCb runs on each close through here, after a sale or without one.
void PopupSellItem::ClosePopup() {
    BasePopup::ClosePopup();
    if (m_CloseClickCb) m_CloseClickCb();
}

void PopupSellItem::ButtonPlusClick() {
    ItemNumberField::Plus(m_InputNumberItem.get(), m_Limit);
    ShowSellValue();
}

void PopupSellItem::ButtonMinusClick() {
    ItemNumberField::Minus(m_InputNumberItem.get(), m_Limit);
    ShowSellValue();
}

void PopupSellItem::NumberItemChanged() {
    ItemNumberField::OnEdit(m_InputNumberItem.get(), m_Limit);
    ShowSellValue();
}

void PopupSellItem::ButtonSellClick() {
    const int number = ItemNumberField::ReadOrZero(m_InputNumberItem.get());
    // An unreadable field reads as 0 here, so nothing is sent.
    if (number < 1 || !m_SellItem || !m_DataSender) return;
    if (std::dynamic_pointer_cast<ItemConsumable>(m_SellItem)) {
        Toast::ShowToast("Chưa hỗ trợ");
    } else if (std::dynamic_pointer_cast<ItemEquipment>(m_SellItem)) {
        m_DataSender->ItemSellEquipment(m_SellItem->m_ItemKey, number);
    } else if (auto artifact = std::dynamic_pointer_cast<ItemArtifact>(m_SellItem)) {
        // Artifacts also send the star, since the key alone does not tell a 1 star piece from a 3
        // star one.
        m_DataSender->ItemSellArtifact(artifact->m_ItemKey, artifact->m_Star, number);
    }
}

void PopupSellItem::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::ITEM_SELL_EQUIPMENT && eventId != DataSender::ITEM_SELL_ARTIFACT &&
        eventId != DataSender::ITEM_SELL_CONSUMABLE)
        return;
    // A reply that cannot be parsed leaves the popup open and shows no reward.
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply) return;
    PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(reply->aLong(), true));
    ClosePopup();
}

void PopupSellItem::RegisterTemplate() {
    ItemTemplates::RegisterAmountPopup<PopupSellItem>(
        kTemplatePath, "ButtonSell", "LBL_SELL", &PopupSellItem::ButtonSellClick,
        [](engine::TreeBuilder& b, engine::TreeBuilder* content) {
            // Without content the lambda binds fields by path; with content it builds the children
            // at those paths.
            if (!content) {
                b.Ref(&PopupSellItem::m_GameItem, "Content/GameItem")
                    .Ref(&PopupSellItem::m_TextSellValue, "Content/TextSellValue")
                    .Ref(&PopupSellItem::m_ImgSellCurrency, "Content/ImageCurrency");
                return;
            }
            ItemTemplates::GameItemChild(*content, "Content/GameItem", {0, 110});
            DialogTemplates::TextChild(*content, "TextSellValue", {30, -80}, {200, 40}, 24);
            DialogTemplates::ImageChild(*content, "ImageCurrency", {-90, -80}, {40, 40});
        });
}
