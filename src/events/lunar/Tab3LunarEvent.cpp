/*
 * Runs the shop tab: it lists goods with their prices, exchanges rows and sells the tab's coin for
 * gems. ParseData sets ITEM_KEY, cost and m_UrlBuyItem, which the buy button relies on later.
 * There are two ways to spend. A row tap goes through the panel, whose reply raises
 * EventRequestData and so reloads the tab. The buy button opens a popup whose callback sends a
 * request answered by the tab itself, and that reply refreshes the coin count in place without a
 * reload. As in tab 2, m_dataTab has to be stored first and replies are told apart by service id.
 */
#include "events/lunar/Tab3LunarEvent.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/LibEvent.h"
#include "events/lunar/LunarListRows.h"
#include "events/lunar/Tab2LunarEvent.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupBuyItem.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "shop/PopupHandOfMidas.h"
#include "shop/PopupSpendPelk.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

DataTabLunarEvent Tab3LunarEvent::m_dataTab;

namespace {

namespace S = DefineAllSeviceLunarEvent;
namespace R = EventJsonReader;
using Json = nlohmann::json;

// Registered while statics are initialised; the value true has no meaning beyond giving the
// constant something to hold. At shutdown the hook resets the static tab data.
const bool kReset = (engine::RegisterShutdownHook([] { Tab3LunarEvent::m_dataTab = {}; }), true);

std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }
std::string Words(const std::string& text) { return ServerLocalization::Instance().BuildMessage(text); }

// Drops the request silently when the sender, its network controller or the address is missing, so
// callers get no sign that nothing was sent.
void Send(int service, const std::string& url) {
    const auto& sender = GameContext::GetIntance().dataSender;
    NetworkController* net = sender ? sender->m_NetworkController.get() : nullptr;
    if (net && !url.empty()) net->SendHttpRequest(service, url);
}

// The converter reads JSON text, so the list is written back to text first: {8, 1, 50} becomes
// "[8,1,50]". An empty list gives null, which callers must check.
std::shared_ptr<ItemConsumable> OneConsumable(const std::vector<int64_t>& list) {
    return list.empty() ? nullptr : LibEvent::ConvertJsonArrayToOneItemConsumable(Json(list).dump());
}

// The received reward of a reply, applied as it is read; null when it yields nothing to show.
std::shared_ptr<BonusModel> Received(const Json& reply) {
    // The reward is applied here even when the function then returns null, so null means nothing
    // to show, not that nothing was received. Call it once per reply.
    auto received = BonusModel::ParseBonusReceived(R::LongArrayText(reply, "detail"), true);
    if (!received || received->ToListModelObject(false).empty()) return nullptr;
    return received;
}

}  // namespace

// ---- Shop row cell

void CellTab3LunarEvent::SetData(const DefineDataType2& row) {
    if (m_TextButton) m_TextButton->SetText(row.m_ButtonLabel);
    m_id = row.m_Id;
    auto price = OneConsumable(row.m_FromItem);
    // Both a null price and the key -1 count as no price. The number is then blanked, so a cell
    // filled before does not keep the old amount.
    if (price && price->m_ItemKey != -1) {
        if (m_ImgGem) m_ImgGem->SetSprite(ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey));
        if (m_IndexGem) m_IndexGem->SetText(std::to_string(price->m_Number));
    } else if (m_IndexGem) {
        m_IndexGem->SetText("");
    }
    if (m_TextLimit) m_TextLimit->SetText(row.m_SumDesc);
    m_Remain = row.m_Remain;
    auto to = LibEvent::ConverJsonArrayToBonusModel(std::optional<std::vector<int64_t>>(row.m_ToItem));
    LibEvent::ShowListGameItem({to}, m_GoParentTo.get(), m_ListGoGameItemTo, true);
    // The same rule as in the click handler: 0 greys the button, and other values, negative ones
    // included, leave it active.
    LunarButtonLook::Apply(m_ImgButtonAttack, m_TextAttack, m_Remain != 0);
}

void CellTab3LunarEvent::ExchangeButtonClick() {
    // Needed because the grey button still takes taps. A spent row ends in a toast and never
    // reaches the panel.
    if (m_Remain == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MISC_2_BAN_DA_HET_LUOT_DOI"));
        return;
    }
    // Passes the id alone; with no callback set, the tap does nothing.
    if (m_TabItemClick) m_TabItemClick(m_id);
}

// ---- List panel

void PanelCenterTab3LunarEvent::OnEnable() {
    MonoEventHandler::OnEnable();
    CheckReLoad = false;
}

void PanelCenterTab3LunarEvent::ShowList(const std::vector<DefineDataType2>& list) {
    // The template argument picks the cell type. The panel passes itself, which lets the shared
    // helper reach its pool and list.
    LunarListRows::Show<CellTab3LunarEvent>(*this, list);
}

void PanelCenterTab3LunarEvent::OnTabItemClick(int id) {
    LunarListRows::Exchange(*this, id, S::SV_PANEL_TAB3_LUNAR);
}

void PanelCenterTab3LunarEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != S::SV_PANEL_TAB3_LUNAR) return;
    const Json reply = engine::ReadJson(Body(data));
    // Three outcomes: a failure toasts its text, a success with something to show opens the popup,
    // and a success with nothing to show stays quiet. Received is called on success only, so a
    // failed reply applies no reward.
    if (!R::Succeeded(reply)) {
        Toast::ShowToast(R::Text(reply, "desc"));
    } else if (auto received = Received(reply)) {
        PopupShowBonusEffect::ShowUp(received);
    }
    // Raised after all three outcomes, and after the reward is applied, so the reloaded tab reads
    // the new inventory.
    EventRequestData.Invoke();
}

// ---- Tab 3

void Tab3LunarEvent::OnEnable() {
    LunarEventDefineTab::OnEnable();
    // Pairs with OnDisable, which hands this id back to remove the listener.
    m_Listener = LunarListRows::Listen(*this);
}

void Tab3LunarEvent::OnDisable() {
    // Guards against a missing panel. Skipping the removal would let listeners pile up with each
    // enabling and multiply the reloads.
    if (m_GoPanelShowList) m_GoPanelShowList->EventRequestData.RemoveListener(m_Listener);
    LunarEventDefineTab::OnDisable();
}

void Tab3LunarEvent::GetDataTab(const DataTabLunarEvent& data) { m_dataTab = data; }

void Tab3LunarEvent::RequestData() { RequestTab(S::SV_GET_LUNAR_EVENT_TAB3, m_dataTab); }

void Tab3LunarEvent::Update() { Countdown(m_dataTab, m_TimeRemain); }

void Tab3LunarEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    LunarEventDefineTab::ProcessKEvent(eventId, data);
    // Returning the void call ends the handler here, so a purchase reply is never parsed as tab
    // data.
    if (eventId == S::SV_BUY_ITEM_LUNAR_EVENT) return ParseDataBuyItem(Body(data));
    if (eventId != S::SV_GET_LUNAR_EVENT_TAB3) return;
    const std::string json = Body(data);
    // Runs before the rows are shown, and the content is activated last, once both header and list
    // are filled.
    ParseData(json);
    if (m_GoPanelShowList) m_GoPanelShowList->ShowList(ParseListItem(json));
    if (m_GoContent) m_GoContent->SetActive(true);
}

void Tab3LunarEvent::ParseData(const std::string& json) {
    const Json root = engine::ReadJson(json);
    if (m_TextTiltle) m_TextTiltle->SetText(Words(R::Text(root, "title")));
    // Stays a raw list until ButtonBuyItemClick turns it into a price.
    cost = R::LongArrayText(root, "cost");
    m_ImageItemType = R::Text(root, "imgType");
    m_UrlBuyItem = R::Text(root, "exchangeUrl");
    // One coin widget: parts after the first are not shown, and without a coin the widget is hidden.
    std::string item = R::Text(root, "itemId");
    // Cuts at the first semicolon: "a;b" becomes "a". Without one, find returns npos and substr
    // keeps the whole text.
    item = item.substr(0, item.find(';'));
    auto coin = item.empty() ? nullptr : LibEvent::ConvertJsonArrayToOneItemConsumable(item);
    // The key is replaced on each reply, so a reply without a coin resets it to -1 instead of
    // leaving the earlier one.
    ITEM_KEY = coin ? coin->m_ItemKey : -1;
    // Comes before the early return, so the widget is hidden when there is no coin and shown again
    // when one comes back.
    if (m_ImgCoin) m_ImgCoin->sceneObject()->SetActive(ITEM_KEY != -1);
    if (ITEM_KEY == -1) return;
    if (m_ImgCoin) m_ImgCoin->SetSprite(ResourceHelper::LoadItemConsumableSprite(ITEM_KEY));
    // The count held is read from the player's inventory, not from the reply.
    if (m_IndexCoin)
        m_IndexCoin->SetText(
            std::to_string(PlayerInventory::GetInstance().GetNumberItemConsumable(ITEM_KEY)));
}

std::vector<DefineDataType2> Tab3LunarEvent::ParseListItem(const std::string& json) const {
    std::vector<DefineDataType2> rows;
    const Json root = engine::ReadJson(json);
    // A missing list gives a null pointer and so an empty result, which the panel still receives.
    if (const Json* list = R::Array(root, "list"))
        for (const Json& r : *list) {
            DefineDataType2 row;
            row.m_Id = R::Int(r, "id");
            row.m_EventID = m_dataTab.m_Id;
            row.m_FromItem = R::LongArrayText(r, "fromItem");
            row.m_ToItem = R::LongArrayText(r, "toItem");
            row.m_SumDesc = Words(R::Text(r, "sumDesc"));
            row.m_ButtonLabel = Words(R::Text(r, "buttonLabel"));
            row.m_Remain = R::Int(r, "remain");
            row.m_UrlNext = R::Text(r, "urlNext");
            rows.push_back(std::move(row));
        }
    return rows;
}

void Tab3LunarEvent::ButtonBuyItemClick() {
    // Gold and gems each have their own popup, so these cases end before the tab's price is looked
    // at.
    if (ITEM_KEY == kGoldKey) {
        PopupHandOfMidas::ShowUp();
        return;
    }
    if (ITEM_KEY == kGemKey) {
        PopupSpendPelk::ShowUp();
        return;
    }
    // Uses the cost stored by the last ParseData. An empty cost gives null and the click ends
    // quietly.
    auto price = OneConsumable(cost);
    // A price in anything but gems does not sell.
    if (!price || price->m_ItemKey != kGemKey) return;
    auto* popup = PopupBuyItem::ShowUp(ResourceHelper::LoadItemConsumableSprite(ITEM_KEY), price->m_Number,
                                       GameContext::GetIntance().m_Gem, ShopCurrencyType::GEM,
                                       PopupBuyItem::kNoLimit, "");
    if (!popup) return;
    // The callback runs after this method has returned, when the tab may be gone. It therefore
    // holds a Ref and tests it instead of relying on a raw this.
    engine::Ref<Tab3LunarEvent> self(this);
    popup->SetBuyClickCallback([self](int n) {
        if (self) self->RequestBuyItem(n);
    });
}

void Tab3LunarEvent::RequestBuyItem(int n) {
    // Checked before the pattern is filled in, since Send can only test the finished address.
    if (m_UrlBuyItem.empty()) return;
    // For event 12 and n = 5 the pattern receives "12" and "5", and the other values stay empty.
    // The reply returns to ProcessKEvent under this same service id.
    Send(S::SV_BUY_ITEM_LUNAR_EVENT,
         LibEvent::ConvertUrlAllEvents(m_UrlBuyItem, std::to_string(m_dataTab.m_Id), std::to_string(n), "",
                                       "", "", ""));
}

void Tab3LunarEvent::ParseDataBuyItem(const std::string& json) {
    const Json reply = engine::ReadJson(json);
    if (R::Succeeded(reply))
        if (auto received = Received(reply)) {
            // Received has already applied the reward, so the inventory read here gives the new
            // count. Reading it earlier would show the old one.
            if (m_IndexCoin && ITEM_KEY != -1)
                m_IndexCoin->SetText(
                    std::to_string(PlayerInventory::GetInstance().GetNumberItemConsumable(ITEM_KEY)));
            PopupShowBonusEffect::ShowUp(received);
        }
    // The reply's text follows the reveal, whatever the status.
    Toast::ShowToast(R::Text(reply, "desc"));
}

void Tab3LunarEvent::ButtonEventClick() { engine::SceneManager::LoadScene(EventUtils::GetNameSceneEvent()); }
