/*
 * Shows one merchant's goods and price, and lets the player accept the offer. ShowUp opens the
 * popup and hands the merchant to SetData, which fills the goods and the price independently of
 * each other. The Buy button is shown only when the price can be displayed, and its click sends
 * the acceptance through the shared data sender before closing. RegisterTemplate builds the node
 * tree whose paths the fields and click handlers are bound to.
 */
#include "modes/dungeon/PopupDungeonBuyItem.h"

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "modes/dungeon/DungeonMerchant.h"
#include "modes/dungeon/DungeonTemplates.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"

namespace {

// The reward's display models without negative amounts.
std::vector<ModelObject> Goods(const BonusModel* bonus) {
    std::vector<ModelObject> out;
    if (!bonus) return out;
    // Only amounts below zero are dropped, so amounts of 5, -3 and 0 leave two entries, and the
    // count SetData checks is 2.
    for (const ModelObject& item : bonus->ToListModelObject(false))
        if (BonusModel::GetNumberItemObj(item) >= 0) out.push_back(item);
    return out;
}

}  // namespace

// Returns null when the popup could not be opened, so callers must check the result.
PopupDungeonBuyItem* PopupDungeonBuyItem::ShowUp(std::shared_ptr<const DungeonMerchant> dungeonMerchant) {
    auto* popup = ShowPopup<PopupDungeonBuyItem>(kTemplatePath);
    if (popup) popup->SetData(std::move(dungeonMerchant));
    return popup;
}

// A null merchant leaves the popup as it was built. Otherwise each node is switched on or off
// explicitly, so a second call does not depend on what the first one showed.
void PopupDungeonBuyItem::SetData(std::shared_ptr<const DungeonMerchant> dungeonMerchant) {
    if (!dungeonMerchant) return;
    const std::vector<ModelObject> goods = Goods(dungeonMerchant->m_BonusItem.get());
    // There is a single item cell, so it is filled only for exactly one reward. With none or
    // several the cell is hidden and the count logged, but the price below is still processed and
    // may still offer the Buy button.
    if (goods.size() == 1) {
        if (m_GameItem) {
            m_GameItem->sceneObject()->SetActive(true);
            m_GameItem->SetItem(goods[0], false);
        }
    } else {
        engine::Debug::Log("--- Num item merchant: " + std::to_string(goods.size()));
        if (m_GameItem) m_GameItem->sceneObject()->SetActive(false);
    }
    std::vector<ModelObject> price;
    if (dungeonMerchant->m_BonusPrize) price = dungeonMerchant->m_BonusPrize->ToListModelObject(false);
    // The price must be one entry and that entry an ItemConsumable; any other case leaves this
    // null and takes the hiding branch at the end.
    auto consumable = price.size() == 1 ? price[0].As<ItemConsumable>() : nullptr;
    if (consumable) {
        if (m_ImageCurrency) {
            m_ImageCurrency->sceneObject()->SetActive(true);
            m_ImageCurrency->SetSprite(ResourceHelper::LoadItemConsumableSprite(consumable->m_ItemKey));
        }
        if (m_TextCost) m_TextCost->SetText(Utils::FormatK(consumable->m_Number));
        if (m_GoButtonBuy) m_GoButtonBuy->SetActive(true);
        return;
    }
    // A single price of another type also gets here, but without a log line, since its count is 1.
    if (price.size() != 1) engine::Debug::Log("--- Num prize merchant: " + std::to_string(price.size()));
    if (m_ImageCurrency) m_ImageCurrency->sceneObject()->SetActive(false);
    if (m_TextCost) m_TextCost->SetText("");
    if (m_GoButtonBuy) m_GoButtonBuy->SetActive(false);
}

// Closes at once without waiting for a reply, and also closes when there is no data sender and
// nothing was sent.
void PopupDungeonBuyItem::ButtonBuyClick() {
    if (auto sender = GameContext::GetIntance().dataSender) sender->DungeonResponeMerchantInBattle(true);
    ClosePopup();
}

void PopupDungeonBuyItem::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupDungeonBuyItem>(
        kTemplatePath, {520, 400},
        [](engine::TreeBuilder& b) {
            // Paths given to Ref, BindClick and Caption start at the template root, while the
            // child names below are relative to Content. Renaming a child means changing both.
            b.Ref(&PopupDungeonBuyItem::m_GameItem, "Content/GameItem")
                .Ref(&PopupDungeonBuyItem::m_ImageCurrency, "Content/ImageCurrency")
                .Ref(&PopupDungeonBuyItem::m_TextCost, "Content/TextCost")
                .Ref(&PopupDungeonBuyItem::m_GoButtonBuy, "Content/ButtonBuy");
            FrameTemplates::BindClick(b, "Content/ButtonBuy", &PopupDungeonBuyItem::ButtonBuyClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupDungeonBuyItem::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 160}, {400, 40}, 28);
            DungeonTemplates::Caption(c, "Content/TextTitle", "LBL_DUNGEON_MERCHANT_OFFER");
            c.Child("GameItem",
                    [](engine::TreeBuilder& g) { ItemCellTemplates::BuildGameItem(g, "Content/GameItem"); });
            ImageChild(c, "ImageCurrency", {-60, -80}, {44, 44});
            TextChild(c, "TextCost", {20, -80}, {120, 36}, 24);
            ButtonChild(c, "ButtonBuy", {0, -150}, {200, 60}, "Text");
            DungeonTemplates::Caption(c, "Content/ButtonBuy/Text", "LBL_BUY");
            ButtonChild(c, "ButtonClose", {240, 180}, {56, 56});
        });
}
