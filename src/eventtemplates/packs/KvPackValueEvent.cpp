/*
 * Lists the packs of an event detail as cells under a banner and sells them. Replies pass from
 * ProcessKEvent to ParseEventDetail, which builds banner and cells once and afterwards only copies
 * quantities into them. _listPackInfo holds the packs shown and each cell keeps its own copy, so a
 * new quantity travels from the detail to the list and from there to the cell. A cell's click
 * comes back through its callback to ItemBuyClick, whose payment callback requests the detail
 * again.
 */
#include "eventtemplates/packs/KvPackValueEvent.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/LibEvent.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/packs/KvCellPackValue.h"
#include "eventtemplates/packs/KvPackReplies.h"
#include "frame/base/CanvasHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"

namespace {

int g_starter = 0;
// The hook is registered as a side effect of initializing the bool; it drops the id block so the
// next run takes a new one.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_starter = 0; }), true);

}  // namespace

int KvPackValueEvent::SV_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

void KvPackValueEvent::Awake() {
    SV_STARTER();
    KvGameEventBehavior::Awake();
}

void KvPackValueEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    ReloadEvent();
}

void KvPackValueEvent::ReloadEvent() {
    RequestEventDetail(SV_LOAD_EVENT_DETAIL());
}

void KvPackValueEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // Returns at once because this action only announces a change; the new quantities come with
    // the requested detail.
    if (serviceId == kUpdateBonusAction) {
        ReloadEvent();
        return;
    }
    if (const auto text = KvPackReplies::DetailText(serviceId, SV_LOAD_EVENT_DETAIL(), data)) {
        engine::Debug::Log(*text);
        ParseEventDetail(*text);
    }
}

// Cells whose Ref has gone empty are skipped, so an index here need not match the pack list. The
// pointers are borrowed, not owned.
std::vector<KvCellPackValue*> KvPackValueEvent::Cells() const {
    std::vector<KvCellPackValue*> cells;
    for (const auto& cell : _listGoCellPack)
        if (cell) cells.push_back(cell.get());
    return cells;
}

void KvPackValueEvent::ParseEventDetail(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    // Leaves _firstLoad untouched, so after a bad first reply the next good one still builds the
    // cells.
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- Pack value detail is not an object");
        return;
    }
    std::vector<KvPackItemInfo> packs = KvPackItemInfo::ReadList(root);
    if (_firstLoad) {
        engine::SceneObject* content = m_TfScrollContent.get();
        // Empties the scroll content first, so the banner and cells built next are its only
        // children.
        if (content) CanvasHelper::ClearChild(content);
        _listGoCellPack.clear();
        _listPackInfo = packs;
        if (engine::SceneObject* go = content ? GenBanner(content) : nullptr)
            if (auto* banner = go->Get<KvBannerEvent>()) {
                banner->InitBanner();
                banner->SetTextBanner(EventJsonReader::Text(root, "imgTxt"));
                banner->SetBannerImage(EventJsonReader::Text(root, "image"));
                const std::string help =
                    ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(root, "desc"));
                // Help is set only when the detail brings a description; an empty one leaves the
                // banner as InitBanner made it.
                if (!help.empty()) banner->SetHelpText(help);
            }
        auto tpl = content ? engine::Resources::LoadTemplate(KvCellPackValue::kTemplatePath) : nullptr;
        if (tpl)
            for (const KvPackItemInfo& pack : _listPackInfo) {
                engine::SceneObject* go = engine::Instantiate(tpl, content);
                auto* cell = go ? go->Get<KvCellPackValue>() : nullptr;
                if (!cell) continue;
                go->SetActive(true);
                cell->LoadCellData(pack);
                // The cell holds this callback, so it captures a Ref to the panel and checks it,
                // rather than keeping a bare pointer.
                cell->m_OnButtonActionClickCb = [self = engine::Ref<KvPackValueEvent>(this)](const KvPackItemInfo& p) {
                    if (self) self->ItemBuyClick(p);
                };
                _listGoCellPack.emplace_back(cell);
            }
    }
    // Every load: the purchases left of the packs shown, from the last pack of the same id.
    for (KvPackItemInfo& shown : _listPackInfo)
        for (const KvPackItemInfo& fresh : packs)
            if (fresh.m_ItemId == shown.m_ItemId) shown.m_quantity = fresh.m_quantity;
    // Example: cells show ids 7 and 8 with 3 and 1 left. A later detail with id 7 at 2 and a new
    // id 9 turns cell 7 to 2, leaves cell 8 at 1 and adds no cell for 9.
    for (auto& cell : _listGoCellPack) {
        if (!cell || !cell->_packInfo) continue;
        for (const KvPackItemInfo& shown : _listPackInfo)
            if (shown.m_ItemId == cell->_packInfo->m_ItemId) cell->_packInfo->m_quantity = shown.m_quantity;
        cell->ReloadData();
    }
    _firstLoad = false;
}

void KvPackValueEvent::ItemBuyClick(const KvPackItemInfo& packInfo) {
    engine::Debug::LogError(kPurchaseLog + packInfo.m_ProductId);
    engine::Ref<KvPackValueEvent> self(this);
    // The quantity is not lowered locally; the reload fetches it from the server, and the poll
    // watches for the bonus.
    Utils::callWimoPaymentIAP(packInfo.m_ProductId, LibEvent::PaymentExtraInfo(packInfo.m_Data), [self] {
        if (!self) return;
        self->ReloadEvent();
        self->StartCheckForBonusPeriodically();
    });
}
