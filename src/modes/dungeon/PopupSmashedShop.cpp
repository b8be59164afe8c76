/*
 * Runs a merchant's shop from request to purchase. ShowUp sends the request for the offers, and
 * the reply arrives through ProcessKEvent, which stores the list and gives it to the pool group.
 * Each row is a CellMerchantShop whose Buy click comes back to BuyItem. The purchase reply then
 * shows the reward, removes the bought row and renumbers the rest. The popup's offer list and the
 * id of the pending purchase are the state these steps share.
 */
#include "modes/dungeon/PopupSmashedShop.h"

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/utils/Utils.h"
#include "modes/dungeon/DungeonReplies.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"

namespace {

// Shared by the registered cell template, the popup's own cell and the list, so row spacing and
// cell size cannot drift apart.
constexpr engine::Vec2 kCellSize{620, 110};

std::shared_ptr<DataSender> Sender() { return GameContext::GetIntance().dataSender; }

}  // namespace

// ---- CellMerchantShop

void CellMerchantShop::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>([](engine::Image& i) {
         i.SetRaycastTarget(false);
         Faces::Set(i, Faces::kCell);
     }).Add<CellMerchantShop>();
    // The path is a prefix that is either empty or ends in a slash: "" gives "GameItem", and
    // "Content/CellMerchantShop/" gives "Content/CellMerchantShop/GameItem". This lets one Build
    // serve both a standalone template and a cell nested in the popup.
    b.Ref(&CellMerchantShop::m_GameItem, path + "GameItem")
        .Ref(&CellMerchantShop::m_IconPrice, path + "IconPrice")
        .Ref(&CellMerchantShop::m_TextPrice, path + "TextPrice");
    b.Child("GameItem", [&path](engine::TreeBuilder& g) {
        ItemCellTemplates::BuildGameItem(g, path + "GameItem");
        g.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-230, 0}, {96, 96});
    });
    ImageChild(b, "IconPrice", {60, 0}, {40, 40});
    TextChild(b, "TextPrice", {140, 0}, {120, 36}, 24);
    ButtonChild(b, "ButtonBuy", {240, 0}, {110, 56}, "Text");
    FrameTemplates::BindClick(b, path + "ButtonBuy", &CellMerchantShop::ButtonBuyClick);
    FrameTemplates::BindCaption(b, path + "ButtonBuy/Text", "LBL_BUY");
}

void CellMerchantShop::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kCellSize);
        Build(b, "");
    });
}

void CellMerchantShop::SetData(const MerchantShopItem& item) {
    // The cell keeps its own copy of the offer, so a click does not depend on the caller's item
    // staying alive.
    m_ShopItem = std::make_shared<MerchantShopItem>(item);
    const ModelObject goods = item.m_BonusItem ? item.m_BonusItem->GetFirstGameItem() : ModelObject();
    if (m_GameItem) {
        // Visibility is set both ways, here and for the price icon, so a cell filled again with
        // another offer does not keep the old picture.
        m_GameItem->sceneObject()->SetActive(static_cast<bool>(goods));
        if (goods) m_GameItem->SetItem(goods, false);
    }
    auto price = item.m_BonusPrice ? item.m_BonusPrice->GetFirstItemConsumable() : nullptr;
    if (m_IconPrice) {
        m_IconPrice->sceneObject()->SetActive(price != nullptr);
        if (price) m_IconPrice->SetSprite(ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey));
    }
    if (m_TextPrice) m_TextPrice->SetText(price ? Utils::FormatM(price->m_Number) : kUnknownPrice);
}

void CellMerchantShop::ButtonBuyClick() {
    // Does nothing until the cell has both an offer and a callback.
    if (m_ShopItem && m_BuyClickCb) m_BuyClickCb(*m_ShopItem);
}

// ---- PopupSmashedShop

PopupSmashedShop* PopupSmashedShop::ShowUp(int merchantId) {
    auto* popup = ShowPopup<PopupSmashedShop>(kTemplatePath);
    if (popup) popup->SetData(merchantId);
    return popup;
}

// Installs the row filler before any reply can supply offers. It runs for a cell and an item,
// skips a pair of the wrong type, and sets the Buy callback again each time.
void PopupSmashedShop::Awake() {
    BasePopup::Awake();
    if (!m_PoolGroup) return;
    // The callbacks hold a Ref instead of a raw this, and it is tested before BuyItem is called.
    engine::Ref<PopupSmashedShop> self(this);
    m_PoolGroup->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        auto* cell = go ? go->Get<CellMerchantShop>() : nullptr;
        const auto* offer = item.As<MerchantShopItem>();
        if (!cell || !offer) return;
        cell->SetData(*offer);
        cell->m_BuyClickCb = [self](const MerchantShopItem& bought) {
            if (self) self->BuyItem(bought);
        };
    });
}

void PopupSmashedShop::Start() {
    BasePopup::Start();
    // The cell built inside the popup is hidden, as the list makes its rows from the registered
    // cell template.
    if (m_GoCellTemplate) m_GoCellTemplate->SetActive(false);
}

// The id is kept because every purchase request needs it too. The rows appear only once the reply
// is handled.
void PopupSmashedShop::SetData(int merchantId) {
    m_MerchantId = merchantId;
    if (auto sender = Sender()) sender->DungeonRequestedSmashedMerchant(merchantId);
}

void PopupSmashedShop::BuyItem(const MerchantShopItem& item) {
    // Remembered here because OnPurchased finds the row to remove by this id and not by anything
    // in the reply.
    m_PurchasedItemId = item.m_ItemId;
    if (auto sender = Sender()) sender->DungeonBuySmashedMerchantItem(m_MerchantId, item.m_ItemId);
}

void PopupSmashedShop::ShowList(bool toFirst) {
    if (m_PoolGroup)
        m_PoolGroup->setAdapter(std::vector<PoolItem>(m_LstShopItem.begin(), m_LstShopItem.end()), toFirst);
}

void PopupSmashedShop::OnShop(const engine::Bytes* data) {
    auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
    // A reply that cannot be parsed leaves the current list on screen.
    if (!reply) return;
    m_LstShopItem = MerchantShopItem::ParseShop(*reply);
    ShowList(true);
}

// Without a readable reward nothing is removed and the pending id stays set.
void PopupSmashedShop::OnPurchased(const engine::Bytes* data) {
    auto reward = DungeonReplies::ReadReward(data);
    if (!reward) return;
    engine::Debug::Log("------- Purchased item merchant: ");
    PopupShowBonusEffect::ShowUp(BonusModel::ParseBonusReceived(*reward, true));
    for (auto it = m_LstShopItem.begin(); it != m_LstShopItem.end(); ++it)
        if (it->m_ItemId == m_PurchasedItemId) {
            // Erasing invalidates the iterator, so the loop has to stop here.
            m_LstShopItem.erase(it);
            break;
        }
    // Buying id 1 out of 0, 1, 2, 3 leaves 0, 2, 3, which become 0, 1, 2. This must come before
    // ShowList, or the rows would send their old ids with the next purchase.
    for (size_t i = 0; i < m_LstShopItem.size(); ++i) m_LstShopItem[i].m_ItemId = static_cast<int>(i);
    m_PurchasedItemId = -1;
    ShowList(false);
}

void PopupSmashedShop::ProcessKEvent(int eventId, const engine::Bytes* data) {
    // The base class sees every event first, including the two handled here.
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId == DataSender::DUNGEON_REQUEST_SMASHED_MERCHANT)
        OnShop(data);
    else if (eventId == DataSender::DUNGEON_BUY_SMASHED_MERCHANT)
        OnPurchased(data);
}

void PopupSmashedShop::RegisterTemplate() {
    using namespace DialogTemplates;
    // The list below refers to the cell template by its path, so registering the popup registers
    // the cell as well.
    CellMerchantShop::RegisterTemplate();
    RegisterDialog<PopupSmashedShop>(
        kTemplatePath, {700, 560},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupSmashedShop::m_PoolGroup, "Content/ListOffer")
                .Ref(&PopupSmashedShop::m_GoCellTemplate, "Content/CellMerchantShop");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupSmashedShop::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 240}, {500, 44}, 30);
            c.Child("CellMerchantShop", [](engine::TreeBuilder& own) {
                Centred(own, {0, 180}, kCellSize);
                CellMerchantShop::Build(own, "Content/CellMerchantShop/");
            });
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListOffer", {0, -30}, {kCellSize.x, 440},
                                                  kCellSize, CellMerchantShop::kTemplatePath);
            ButtonChild(c, "ButtonClose", {320, 250}, {56, 56});
        });
}
