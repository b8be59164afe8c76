/*
 * Loads a list of packs, paints them into the layout's views and handles their purchase.
 * LoadEventDetail sends the request, ProcessKEvent passes the matching reply to OnDetail, and
 * ParseDetail fills m_ListData for ShowPacks. BuyPack starts a payment whose callback starts
 * m_Poll; Update then asks for the bonus until UPDATE_BONUS arrives, which stops the poll and
 * loads the same URL again. Packs and views are paired by index throughout, so the order of
 * m_ListData has to match listPack.
 */
#include "eventtemplates/special/PanelEvent2PackVertical.h"

#include <nlohmann/json.hpp>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Outline.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/LibEvent.h"
#include "eventtemplates/special/SpEventServiceDefine.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "shop/ItemIAPModel.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"

namespace {

// Converts 0 to 255 channels to the engine's 0 to 1 range with full alpha: 51 becomes 0.2 and 255
// becomes 1.
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }

}  // namespace

std::vector<DefineDataType3> PanelEvent2PackVertical::ParseDetail(const std::string& body) {
    std::vector<DefineDataType3> out;
    const nlohmann::json reply = engine::ReadJson(body);
    const nlohmann::json* list = EventJsonReader::Array(reply, "list");
    if (!list) return out;
    // Static because first may refer to it; it has to outlive the loop step that binds the
    // reference.
    static const nlohmann::json kNone = nlohmann::json::object();
    for (const nlohmann::json& entry : *list) {
        // Only the first element of packBuyingList is read. An entry without one is read from the
        // empty object instead of being dropped, so the entries after it keep their index and thus
        // their view.
        const nlohmann::json* buying = EventJsonReader::Array(entry, "packBuyingList");
        const nlohmann::json& first = buying && !buying->empty() ? buying->front() : kNone;
        DefineDataType4 pack(EventJsonReader::Int(first, "id"), EventJsonReader::LongArrayText(first, "item"),
                             EventJsonReader::Int(first, "quantity"), EventJsonReader::Int(first, "price"),
                             EventJsonReader::Int(first, "vipExp"), EventJsonReader::Text(first, "data"),
                             EventJsonReader::Text(first, "iapProductId"));
        out.emplace_back(EventJsonReader::Text(entry, "image"), EventJsonReader::Text(entry, "title"),
                         EventJsonReader::Text(entry, "desc"), EventJsonReader::Text(entry, "imgType"),
                         std::move(pack));
    }
    return out;
}

void PanelEvent2PackVertical::LoadEventDetail(const std::string& url) {
    // Kept for the reload after a purchase, which has no URL of its own to go by.
    m_UrlEventDetail = url;
    Send(SpEventServiceDefine::SV_LOAD_EVENT_2_PACKAGE_VERTICAL, url);
}

void PanelEvent2PackVertical::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    SpEventPanelBase::ProcessKEvent(serviceId, data);
    // The service id alone is not enough: IsMyReply also has to accept the reply before it may
    // replace the packs shown.
    if (serviceId == SpEventServiceDefine::SV_LOAD_EVENT_2_PACKAGE_VERTICAL && IsMyReply(serviceId)) {
        OnDetail(data);
    } else if (serviceId == DataSender::UPDATE_BONUS && m_Poll.IsPolling()) {
        // The reward came: the poll ends and the views show the purchases left.
        m_Poll.Stop();
        // The quantities on screen are not counted down locally; they change when this reply comes
        // back through OnDetail.
        LoadEventDetail(m_UrlEventDetail);
    }
}

void PanelEvent2PackVertical::OnDetail(const engine::Bytes* data) {
    // A null body is parsed as an empty string.
    m_ListData = ParseDetail(data ? std::string(data->begin(), data->end()) : std::string());
    ShowPacks();
}

void PanelEvent2PackVertical::ShowPacks() {
    if (m_ListData.size() > listPack.size())
        engine::Debug::LogWarning("---- More packs than views: " + std::to_string(m_ListData.size()));
    // Stops at the shorter of the two lists: three packs in two views show the first two and log a
    // warning, while one pack leaves the second view untouched.
    for (size_t i = 0; i < m_ListData.size() && i < listPack.size(); ++i) {
        const DefineDataType3& entry = m_ListData[i];
        const DefineDataType4& pack = entry.m_Pack;
        DefineDataPackInView& view = listPack[i];
        if (view.m_ImageBanner) view.m_ImageBanner->SetSprite(ResourceHelper::LoadEventSprite(entry.m_Image, true));
        if (view.m_TextVipExp) view.m_TextVipExp->SetText("+" + std::to_string(pack.m_VipExp));
        // The price label comes from the store entry keyed by the pack's price as text, and stays
        // empty when there is no such entry.
        const auto store = DbManager::GetInstance().GetIAPItem(std::to_string(pack.m_Price));
        if (view.m_TextButtonAction) view.m_TextButtonAction->SetText(store ? store->m_StrLocalizedPrice : "");
        if (view.m_TextLimit) view.m_TextLimit->SetText("Hạn mua: " + std::to_string(pack.m_Quantity));
        if (view.m_TextNamePack) view.m_TextNamePack->SetText(entry.m_Tiltle);
        // The first view has its own list of reward cells, apart from the right one, so filling
        // the second view does not work on the cells of the first.
        LibEvent::ShowListGameItem({LibEvent::ConverJsonArrayToBonusModel(pack.m_Item)}, view.m_TfItemContainer.get(),
                                   i == 0 ? m_ListGoGameItemLeft : m_ListGoGameItemRight, false);
    }
    for (size_t i = 0; i < m_ListData.size() && i < listPack.size(); ++i) {
        // A quantity of 0 greys the button and its text and switches the outline off. The on-sale
        // look is set in full as well, because a reload can repaint a view that was grey before.
        const bool onSale = m_ListData[i].m_Pack.m_Quantity != 0;
        DefineDataPackInView& view = listPack[i];
        if (view.m_ImageButtonPurchase)
            view.m_ImageButtonPurchase->SetSprite(
                engine::Resources::TryLoad<engine::Sprite>(onSale ? kButtonOn : kButtonGray));
        if (!view.m_TextButtonAction) continue;
        view.m_TextButtonAction->SetColor(onSale ? Rgb(109, 57, 1) : Rgb(50, 50, 50));
        if (auto* outline = view.m_TextButtonAction->sceneObject()->Get<engine::Outline>()) {
            outline->SetEnabled(onSale);
            if (onSale) outline->SetEffectColor(Rgb(216, 183, 75));
        }
    }
}

void PanelEvent2PackVertical::BuyPack(int id) {
    // Rejects a press that has no pack behind it, for example before the first detail arrives:
    // m_ListData is empty, so even id 0 is out of range. The sign is checked before the cast to
    // size_t, which would turn -1 into a huge index.
    if (id < 0 || static_cast<size_t>(id) >= m_ListData.size()) return;
    const DefineDataType4& pack = m_ListData[static_cast<size_t>(id)].m_Pack;
    if (pack.m_Quantity == 0) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("LBL_OUT_OF_STOCK"));
        return;
    }
    engine::Ref<PanelEvent2PackVertical> self(this);
    // The panel may be gone when the payment reports back, hence the Ref checked inside the
    // callback.
    Utils::callWimoPaymentIAP(pack.m_IapProductId, LibEvent::PaymentExtraInfo(pack.m_Data), [self] {
        if (self) self->StartUpdateBonus();
    });
}

void PanelEvent2PackVertical::StartUpdateBonus() { m_Poll.Start(); }

void PanelEvent2PackVertical::Update() {
    // Tick is called first on each update so that the poll's time advances even when there is no
    // sender.
    if (m_Poll.Tick(engine::Time::deltaTime()) && m_DataSender) m_DataSender->UpdateBonus();
}
