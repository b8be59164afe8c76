/*
 * Fills one shop cell from a slot's data and turns a press on its price into a buy request.
 * SetData stores the slot that PurchaseItem and SendBuy read later, so it has to come before a
 * purchase. PurchaseItem picks the path by how many are left: a refusal, a single buy with or
 * without confirmation, or a quantity popup; the paths that buy end in SendBuy. The refresh effect
 * is loaded once, either a frame after Start or by the first refresh, whichever comes first.
 */
#include "shop/ShopItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/SpineObject.h"
#include "requests/DataSender.h"
#include "shop/PopupBuy.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

// With 250 owned, a unit price of 100 and 5 left, the result is 2; with 1000 owned it is capped at
// 5. The first test also prevents a division by zero, and the minimum is taken in 64 bits so that
// a huge balance fits an int after the cast.
int ShopItem::AffordableLimit(int64_t owned, int64_t unitPrice, int maxCanBuy) {
    if (unitPrice <= 0 || owned <= 0 || maxCanBuy < 1) return 0;
    return static_cast<int>(std::min<int64_t>(owned / unitPrice, maxCanBuy));
}

void ShopItem::Start() { StartCoroutine(LoadEffect()); }

// The copied references still point into the source tree until the map redirects them to the
// cloned nodes. A new Ref field needs its own Remap line here, or the clone would change the
// original cell's view.
std::unique_ptr<engine::Component> ShopItem::Clone(engine::CloneMap& map) const {
    auto copy = std::make_unique<ShopItem>(*this);
    map.Remap(copy->m_GameItem);
    map.Remap(copy->m_GoPrice);
    map.Remap(copy->m_TextPrice);
    map.Remap(copy->m_IconPrice);
    map.Remap(copy->m_GoPriceInactive);
    map.Remap(copy->m_TextPriceInactive);
    map.Remap(copy->m_IconPriceInactive);
    map.Remap(copy->m_SpineEffect);
    return copy;
}

engine::Routine ShopItem::LoadEffect() {
    co_await engine::NextFrame{};
    LoadEffectNow();
}

void ShopItem::LoadEffectNow() {
    // Start's routine and PlayRefreshAnimation both come here, so the test for a loaded skeleton
    // makes the second call do nothing.
    if (!m_SpineEffect || EffectLoaded()) return;
    m_SpineEffect->LoadSpine(kRefreshSpine);
    m_SpineEffect->SetScale(0.88f);
}

bool ShopItem::EffectLoaded() const {
    return m_SpineEffect && m_SpineEffect->m_SkeletonGraphic && m_SpineEffect->m_SkeletonGraphic->state();
}

void ShopItem::SetData(const ShopItemInfo& info) {
    m_ShopItemInfo = info;
    // Nothing left to buy greys the goods and swaps the active price for the inactive one, so just
    // one of the two shows.
    const bool greyed = info.m_MaxCanBuy < 1;
    if (m_GameItem) m_GameItem->SetItemInScrollview(info.m_ObjModel, greyed);
    if (m_GoPrice) m_GoPrice->SetActive(!greyed);
    if (m_GoPriceInactive) m_GoPriceInactive->SetActive(greyed);

    std::string price = kNoPriceText;
    std::shared_ptr<const engine::Sprite> icon;
    if (info.m_ItemConsumeCost) {
        price = Utils::FormatM(info.m_ItemConsumeCost->m_Number);
        icon = ResourceHelper::LoadItemConsumableSprite(info.m_ItemConsumeCost->m_ItemKey);
    }
    // Both price views get the same text, and they get it even without a cost, so a cell given new
    // data does not keep the former slot's price.
    for (engine::Text* text : {m_TextPrice.get(), m_TextPriceInactive.get()})
        if (text) text->SetText(price);
    for (engine::Image* image : {m_IconPrice.get(), m_IconPriceInactive.get()})
        if (image) image->SetSprite(icon);
}

void ShopItem::PlayRefreshAnimation() {
    // A refresh shown before the cell's first frame loads the effect itself.
    LoadEffectNow();
    if (m_SpineEffect) m_SpineEffect->PlayAnimationOnce("Cast", "");
}

void ShopItem::SendBuy(int number) const {
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->ShopBuy(m_ShopItemInfo.m_ShopId, m_ShopItemInfo.m_ShopItemId, number);
}

void ShopItem::PurchaseItem() {
    const ShopItemInfo& info = m_ShopItemInfo;
    // Stock is tested before price, so a sold-out slot without a price reports that it is sold
    // out. Passing the price test also makes the cost pointer usable in the rest of the method.
    if (info.m_MaxCanBuy < 1) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ITEM_IS_OUT"));
        return;
    }
    // Without a price the server would be asked to sell for nothing known: refused here.
    if (!info.m_ItemConsumeCost) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_SHOP_ITEM_NO_PRICE"));
        return;
    }
    // The popups can stay open after this cell is destroyed, so their callbacks hold a Ref and
    // check it before sending.
    engine::Ref<ShopItem> self(this);
    // With one left there is no quantity to choose. needConfirm decides whether PopupBuy asks
    // first or the request goes out at once.
    if (info.m_MaxCanBuy == 1) {
        if (!needConfirm) {
            SendBuy(1);
            return;
        }
        PopupBuy* popup = PopupBuy::ShowUp(info);
        if (!popup) return;
        engine::Ref<PopupBuy> buy(popup);
        popup->SetAction({[self, buy] {
                             if (self) self->SendBuy(1);
                             if (buy) engine::Destroy(buy->sceneObject());
                         }},
                         {I2LanguagesHelper::GetTranslation("LBL_BUY")});
        return;
    }
    const int64_t unitPrice = info.m_ItemConsumeCost->m_Number;
    const int64_t owned =
        PlayerInventory::GetInstance().CountItemConsumable(info.m_ItemConsumeCost->m_ItemKey);
    // The popup's upper bound covers both balance and stock, so at a price of 100 with 250 owned
    // and 5 left it offers up to 2.
    const int limit = AffordableLimit(owned, unitPrice, info.m_MaxCanBuy);
    if (limit < 1) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    BonusModel goods;
    goods.SetListObjectModelExtra({info.m_ObjModel});
    PopupBuyItem* popup = PopupBuyItem::ShowUp(
        goods, unitPrice, owned, ResourceHelper::LoadItemConsumableSprite(info.m_ItemConsumeCost->m_ItemKey),
        limit);
    if (!popup) return;
    popup->SetBuyClickCallback([self](int n) {
        engine::Debug::Log("--------- Select number:" + std::to_string(n));
        if (self) self->SendBuy(n);
    });
}

// References use the full path from the template root, while Child takes names relative to b. The
// names below must therefore match the ends of the paths above.
void ShopItem::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    Faces::Add(b, Faces::kCell);
    b.Add<ShopItem>();
    b.Ref(&ShopItem::m_GameItem, path + "GameItem")
        .Ref(&ShopItem::m_GoPrice, path + "ButtonPrice")
        .Ref(&ShopItem::m_TextPrice, path + "ButtonPrice/TextPrice")
        .Ref(&ShopItem::m_IconPrice, path + "ButtonPrice/IconPrice")
        .Ref(&ShopItem::m_GoPriceInactive, path + "PriceInactive")
        .Ref(&ShopItem::m_TextPriceInactive, path + "PriceInactive/TextPrice")
        .Ref(&ShopItem::m_IconPriceInactive, path + "PriceInactive/IconPrice")
        .Ref(&ShopItem::m_SpineEffect, path + "SpineEffect");
    b.Child("GameItem", [&path](engine::TreeBuilder& cell) {
        ItemCellTemplates::BuildGameItem(cell, path + "GameItem");
        Centred(cell, {0, 30}, {100, 100});
    });
    // One loop builds both price nodes, which keeps their child names and positions identical for
    // SetData to fill alike.
    for (const char* price : {"ButtonPrice", "PriceInactive"})
        b.Child(price, [](engine::TreeBuilder& p) {
            Centred(p, {0, -60}, {130, 44});
            p.Add<engine::Image>().Add<engine::Button>();
            ImageChild(p, "IconPrice", {-44, 0}, {32, 32});
            TextChild(p, "TextPrice", {16, 0}, {90, 40}, 20);
        });
    b.Child("SpineEffect", [&](engine::TreeBuilder& s) {
        Centred(s, {0, 30}, {100, 100});
        // Hidden until a refresh plays it.
        s.Active(false);
        // The effect covers the same 100 by 100 area as GameItem, so it must not take the touches
        // meant for the goods.
        s.Add<engine::CanvasSkeleton>([](engine::CanvasSkeleton& k) { k.SetRaycastTarget(false); });
        s.Add<SpineObject>();
        s.Ref(&SpineObject::m_SkeletonGraphic, path + "SpineEffect")
            .Ref(&SpineObject::m_GoMesh, path + "SpineEffect");
    });
    // The click is bound to the active price alone; pressing the inactive one does not reach
    // PurchaseItem.
    FrameTemplates::BindClick(b, path + "ButtonPrice", &ShopItem::PurchaseItem);
}
