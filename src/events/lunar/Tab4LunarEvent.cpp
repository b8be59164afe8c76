/*
 * Shows the store packs of the tab and follows a purchase until its reward arrives. RequestData
 * asks for the tab, ProcessKEvent hands the reply to ParseData, and that rebuilds listData and
 * redraws through SetDataView. BuyPack opens the payment, whose callback starts m_Poll; Update
 * then keeps asking for the bonus until UPDATE_BONUS stops the poll and requests the tab again.
 * Widgets in m_dataPack and rows in listData belong together by index alone.
 */
#include "events/lunar/Tab4LunarEvent.h"

#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "events/EventJsonReader.h"
#include "events/LibEvent.h"
#include "events/lunar/Tab2LunarEvent.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/bonus/BonusModel.h"

DataTabLunarEvent Tab4LunarEvent::m_dataTab;

namespace {

namespace S = DefineAllSeviceLunarEvent;
namespace R = EventJsonReader;
using Json = nlohmann::json;

// Exists for the left side of the comma: static initialisation registers the hook, and the
// constant itself just becomes true. The hook empties the static record at engine shutdown instead
// of leaving that to static destruction.
const bool kReset = (engine::RegisterShutdownHook([] { Tab4LunarEvent::m_dataTab = {}; }), true);

// A missing payload becomes the empty text, so ParseData gets a string in either case.
std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }
std::string Words(const std::string& text) { return ServerLocalization::Instance().BuildMessage(text); }

}  // namespace

void Tab4LunarEvent::Awake() {
    LunarEventDefineTab::Awake();
    // Hidden until the first tab reply has been drawn, so the player does not see unfilled
    // widgets.
    if (m_GoContent) m_GoContent->SetActive(false);
}

void Tab4LunarEvent::GetDataTab(const DataTabLunarEvent& data) { m_dataTab = data; }

void Tab4LunarEvent::RequestData() { RequestTab(S::SV_GET_LUNAR_EVENT_TAB4, m_dataTab); }

void Tab4LunarEvent::Update() {
    Countdown(m_dataTab, m_TextTimeCountDown);
    // Tick stands first so that the poll's clock advances on each frame, even while there is no
    // sender.
    if (m_Poll.Tick(engine::Time::deltaTime()) && m_DataSender) m_DataSender->UpdateBonus();
}

void Tab4LunarEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    LunarEventDefineTab::ProcessKEvent(eventId, data);
    if (eventId == S::SV_GET_LUNAR_EVENT_TAB4) {
        // Parse first, show second: the content becomes visible with its new texts already set.
        ParseData(Body(data));
        if (m_GoContent) m_GoContent->SetActive(true);
    } else if (eventId == DataSender::UPDATE_BONUS) {
        // Runs for a bonus message whether or not this tab was polling. The tab is requested again
        // because a purchase can change the quantities.
        m_Poll.Stop();
        RequestData();
        // Works on the rows at hand; the reply to the request above later redraws everything
        // through SetDataView.
        SetImageButtonBuy();
    }
}

void Tab4LunarEvent::ParseData(const std::string& json) {
    const Json root = engine::ReadJson(json);
    // Cleared before the lookup, so a reply without a "list" array leaves no old rows, and
    // SetDataView then hides the packs.
    listData.clear();
    if (const Json* list = R::Array(root, "list"))
        for (const Json& r : *list) {
            LunarEventDefineDataTab4 row;
            row.m_Image = R::Text(r, "image");
            row.m_Tiltle = Words(R::Text(r, "title"));
            row.m_Desc = Words(R::Text(r, "desc"));
            row.m_ImgType = R::Text(r, "imgType");
            // Only the first entry of the pack list counts. A row without one keeps the default
            // pack with quantity 0, which BuyPack treats as out of stock.
            if (const Json* packs = R::Array(r, "packBuyingList"); packs && !packs->empty()) {
                const Json& p = (*packs)[0];
                row.m_Pack = {R::Int(p, "id"),       R::Text(p, "item"), R::Int(p, "quantity"), R::Int(p, "price"),
                              R::Int(p, "vipExp"),   R::Text(p, "data"), R::Text(p, "iapProductId")};
            }
            listData.push_back(std::move(row));
        }
    SetDataView();
}

void Tab4LunarEvent::SetDataView() {
    // Walks the widgets, not the rows. With two widget sets and one row, set 0 is filled and set 1
    // has its image and button hidden; rows beyond the last widget set are not drawn.
    for (size_t i = 0; i < m_dataPack.size(); ++i) {
        const DefineDataPack& w = m_dataPack[i];
        const bool has = i < listData.size();
        if (w.m_ImgPack) w.m_ImgPack->sceneObject()->SetActive(has);
        if (w.m_ImgButtonBuy) w.m_ImgButtonBuy->sceneObject()->SetActive(has);
        if (!has) continue;
        const LunarEventDefineDataTab4& row = listData[i];
        if (w.m_ImgPack) w.m_ImgPack->SetSprite(ResourceHelper::LoadEventSprite(row.m_Image, true));
        if (w.m_TextExp) w.m_TextExp->SetText("+" + std::to_string(row.m_Pack.m_VipExp));
        // The price number, written as text, is the key of the store item. Without a match the
        // button label is empty, and BuyPack stops at the same lookup.
        const auto store = DbManager::GetInstance().GetIAPItem(std::to_string(row.m_Pack.m_Price));
        if (w.m_LabelButton) w.m_LabelButton->SetText(store ? store->m_StrLocalizedPrice : "");
        if (w.m_TextLimit)
            w.m_TextLimit->SetText(I2LanguagesHelper::GetTranslation("LBL_LIMIT_BUY") + ": " +
                                   std::to_string(row.m_Pack.m_Quantity));
        if (w.m_TextTiltle) w.m_TextTiltle->SetText(row.m_Tiltle);
        auto reward = LibEvent::ConverJsonArrayToBonusModel(row.m_Pack.m_Item);
        LibEvent::ShowListGameItem({reward}, w.m_TfReward.get(), i == 0 ? m_ListGoGameItemTop : m_ListGoGameItemDown,
                                   true);
    }
    // Heading and text come from different rows: the title from row 0, the description from row 1.
    if (m_TextTiltle) m_TextTiltle->SetText(listData.empty() ? "" : listData[0].m_Tiltle);
    // Laid out for two packs: with one row the top text stays empty.
    if (m_TextDescTop) m_TextDescTop->SetText(listData.size() > 1 ? listData[1].m_Desc : "");
    SetImageButtonBuy();
}

void Tab4LunarEvent::SetImageButtonBuy() {
    // Bounded by both lists, because either may be the shorter one. This sets the look only; the
    // refusal of a sold-out pack is in BuyPack.
    for (size_t i = 0; i < m_dataPack.size() && i < listData.size(); ++i)
        LunarButtonLook::Apply(m_dataPack[i].m_ImgButtonBuy, m_dataPack[i].m_LabelButton,
                               listData[i].m_Pack.m_Quantity != 0);
}

void Tab4LunarEvent::BuyPack(int id) {
    // The id is an index into listData, not the pack's m_Id. With two rows, 0 and 1 pass while -1
    // and 2 return without a message.
    if (id < 0 || id >= static_cast<int>(listData.size())) return;
    const LunarEventDataPack& pack = listData[id].m_Pack;
    // Exactly 0 means sold out; a negative quantity goes on to the payment.
    if (pack.m_Quantity == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    const auto store = DbManager::GetInstance().GetIAPItem(std::to_string(pack.m_Price));
    if (!store) {
        engine::Debug::LogWarning("---- No store item for the lunar pack price " + std::to_string(pack.m_Price));
        return;
    }
    engine::Debug::Log("-------- Purchase product: " + store->productID);
    // The payment can end after the tab is gone, so the callback holds a Ref and tests it instead
    // of using a bare this.
    engine::Ref<Tab4LunarEvent> self(this);
    // The extra information is escaped as every other event purchase hands it over.
    Utils::callWimoPaymentIAP(store->productID, LibEvent::PaymentExtraInfo(pack.m_Data), [self] {
        if (self) self->StartUpdateBonus();
    });
}

void Tab4LunarEvent::StartUpdateBonus() { m_Poll.Start(); }
