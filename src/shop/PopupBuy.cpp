/*
 * Shows one shop slot as a purchase dialog and leaves the effect of its buttons to the caller.
 * ShowUp creates the popup from the registered template and passes the slot to Init, which fills
 * in the goods and the price. The caller then hands closures to SetAction, which hides the buttons
 * that get none. The link callbacks in RegisterTemplate fill lst_Button, so SetAction has nothing
 * to work on unless that template was used.
 */
#include "shop/PopupBuy.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/popups/DialogTemplates.h"
#include "shop/ShopItemInfo.h"
#include "state/cells/GameItem.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemModel.h"

namespace {
constexpr engine::Vec2 kContentSize{560, 420};
constexpr int kButtonCount = 2;
}  // namespace

PopupBuy* PopupBuy::ShowUp(const ShopItemInfo& info) {
    PopupBuy* popup = ShowPopup<PopupBuy>(kTemplatePath);
    // A null result from ShowPopup is passed on, so callers have to test it before calling
    // SetAction.
    if (popup) popup->Init(info);
    return popup;
}

void PopupBuy::Init(const ShopItemInfo& info) {
    if (m_ItemBuy) {
        if (m_ItemBuy->m_gameItem) m_ItemBuy->m_gameItem->SetItem(info.m_ObjModel, false);
        std::string name;
        std::string desc;
        // An item model gives name and description, a hero gives a name. With neither, both
        // strings stay empty and SetText clears the labels instead of leaving old text.
        if (const auto& item = info.m_ObjModel.Item()) {
            name = item->m_ItemName;
            desc = item->GetFullDesc();
        } else if (const auto& hero = info.m_ObjModel.Hero()) {
            name = hero->m_HeroName;
        }
        if (m_ItemBuy->m_name) m_ItemBuy->m_name->SetText(name);
        if (m_ItemBuy->m_desc) m_ItemBuy->m_desc->SetText(desc);
    }
    const auto& cost = info.m_ItemConsumeCost;
    if (m_TextPrice) m_TextPrice->SetText(cost ? std::to_string(cost->m_Number) : std::string("????"));
    if (m_IconPrice)
        m_IconPrice->SetSprite(cost ? ResourceHelper::LoadItemConsumableSprite(cost->m_ItemKey) : nullptr);
}

void PopupBuy::SetAction(const std::vector<std::function<void()>>& actions,
                         const std::vector<std::string>& captions) {
    for (size_t i = 0; i < lst_Button.size(); ++i) {
        engine::Button* button = lst_Button[i].get();
        if (!button) continue;
        const bool used = i < actions.size();
        button->sceneObject()->SetActive(used);
        // Listeners are dropped before the new one is added, so a second SetAction replaces the
        // action instead of stacking on it. With one action and two buttons, button 0 is shown
        // with its action, and button 1 is hidden and stripped.
        button->onClick.RemoveAllListeners();
        if (!used) continue;
        button->onClick.AddListener(actions[i]);
        // Captions may be fewer than actions; a button without one keeps its present text.
        if (button->sceneObject()->childCount() > 0 && i < captions.size())
            if (auto* text = button->sceneObject()->GetChild(0)->Get<engine::Text>())
                text->SetText(captions[i]);
    }
}

void PopupBuy::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupBuy::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupBuy>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupBuy::m_ItemBuy, "Content/ItemBuyInfo")
                .Ref(&PopupBuy::m_TextPrice, "Content/TextPrice")
                .Ref(&PopupBuy::m_IconPrice, "Content/IconPrice");
            for (int i = 0; i < kButtonCount; ++i)
                b.Link("Content/Button" + std::to_string(i),
                       [root = b.object()](engine::SceneObject* target) {
                           auto* popup = root->Get<PopupBuy>();
                           auto* button = target->Get<engine::Button>();
                           if (!popup || !button) return false;
                           // Buttons are appended, so index i in SetAction means "Button" + i only
                           // while the links run in index order.
                           popup->lst_Button.emplace_back(button);
                           return true;
                       });
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupBuy::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            c.Child("ItemBuyInfo", [](engine::TreeBuilder& info) {
                Centred(info, {0, 80}, {500, 160});
                info.Add<ItemBuyInfo>();
                info.Ref(&ItemBuyInfo::m_gameItem, "Content/ItemBuyInfo/GameItem")
                    .Ref(&ItemBuyInfo::m_name, "Content/ItemBuyInfo/TextName")
                    .Ref(&ItemBuyInfo::m_desc, "Content/ItemBuyInfo/TextDesc");
                info.Child("GameItem", [](engine::TreeBuilder& cell) {
                    Centred(cell, {-180, 0}, {100, 100});
                    cell.Add<GameItem>();
                });
                TextChild(info, "TextName", {60, 40}, {360, 40}, 26);
                TextChild(info, "TextDesc", {60, -30}, {360, 90}, 18);
            });
            ImageChild(c, "IconPrice", {-40, -40}, {36, 36});
            TextChild(c, "TextPrice", {30, -40}, {120, 40}, 24);
            // The centres come out at x = -120 for button 0 and 120 for button 1.
            for (int i = 0; i < kButtonCount; ++i)
                ButtonChild(c, "Button" + std::to_string(i), {i * 240.0f - 120, -150}, {200, 64}, "Text");
            ButtonChild(c, "ButtonClose", {250, 180}, {56, 56});
        });
}
