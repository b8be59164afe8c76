/*
 * Runs the exchange of heroes for rewards, from the offer cells through to the inventory.
 * LoadEvent fills the carousel with offer cells; a click on one goes through OpenExchange to a
 * popup that collects heroes in slots and hands the selection back through m_ActionCb. The panel
 * then sends the request, keeping its URL in m_UrlExchange and the hero ids in listIdHeroSelect
 * until the reply reaches ProcessKEvent. Replies are matched by URL as well as by event id, so a
 * handler drops those of other requests. Either outcome asks for the event detail again, and its
 * reply rebuilds the panel through LoadEvent.
 */
#include "events/exchange/PanelExchangeHeroEvent.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/Layout.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "events/BoxGameEventInfo.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/cells/EventItemCells.h"
#include "events/cells/EventSlots.h"
#include "events/exchange/ScrollSnap.h"
#include "events/panels/EventPanelSupport.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/popups/TweenPopup.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/UIText.h"
#include "frame/utils/Utils.h"
#include "frame/utils/UtilsScene.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// Requirements arrive as one flat list, this many numbers apiece; the first number of each is how
// many heroes it asks for.
constexpr size_t kRequirementSize = 7;
constexpr int64_t kHeroKind = BonusModel::BONUS_HERO;

// Whether the reply being dispatched came by the web service from this URL.
bool ReplyOf(const std::string& url) {
    // An empty url matches nothing, so a handler that has cleared its stored URL ignores further
    // replies.
    const NetworkController* net = NetworkController::GetInstance();
    return net && !url.empty() && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService &&
           net->CurrentReplyUrl() == url;
}

std::string Body(const engine::Bytes* data) {
    // Null data reads as an empty body, so callers need no test of their own.
    return data ? std::string(data->begin(), data->end()) : std::string();
}

}  // namespace

// ---- Exchange popup

PopupRewardShelterMission* PopupRewardShelterMission::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    return go ? go->Get<PopupRewardShelterMission>() : nullptr;
}

// Expects a freshly created popup: slots are appended to m_PanelReq and numberReq grows from its
// current value, so a second call would add to the first.
void PopupRewardShelterMission::ShowData(const ExchangeHeroItem& model) {
    m_ExchangeItem = model;
    if (m_TitleReward) m_TitleReward->SetText(I2LanguagesHelper::GetTranslation("LBL_TITLE_REWARD"));
    if (m_TitleReq) m_TitleReq->SetText(I2LanguagesHelper::GetTranslation("MSG_CHOOSE_MATERIAL"));
    if (m_ActionLabel) m_ActionLabel->SetText(m_ExchangeItem.m_LabelAction);
    if (m_PoolGroupReward) {
        auto reward = BonusModel::ParseBonusPreview(m_ExchangeItem.m_ListToItem);
        // A null preview becomes an empty list, which still goes to the pool.
        const auto models = reward ? reward->ToListModelObject(false) : std::vector<ModelObject>{};
        m_PoolGroupReward->howToUseCellData([](engine::SceneObject* go, const PoolItem& item) {
            auto* cell = go ? go->Get<GameItem>() : nullptr;
            const auto* m = item.As<ModelObject>();
            if (!cell || !m) return;
            go->SetActive(true);
            cell->SetItem(*m, false);
        });
        m_PoolGroupReward->setAdapter(std::vector<PoolItem>(models.begin(), models.end()), true);
    }
    const std::vector<int64_t>& req = m_ExchangeItem.m_ListHeroFrom;
    // The loop below cuts seven numbers at a time, so with a length such as 15 the last cut would
    // run past the end. An empty list passes and creates no slots.
    if (req.size() % kRequirementSize != 0) {
        engine::Debug::LogError("data invalid");
        return;
    }
    for (size_t at = 0; at < req.size(); at += kRequirementSize) {
        const std::vector<int64_t> one(req.begin() + static_cast<std::ptrdiff_t>(at),
                                       req.begin() + static_cast<std::ptrdiff_t>(at + kRequirementSize));
        // Summed before the slot is created, so heroes of a slot that fails to load are still
        // demanded and ActionClick refuses. Requirements starting with 2 and 3 give numberReq 5.
        numberReq += static_cast<int>(one[0]);
        engine::SceneObject* go =
            m_PanelReq ? Utils::LoadPrefabAndInstantiate(SlotEchangeHero::kTemplatePath, m_PanelReq.get())
                       : nullptr;
        auto* slot = go ? go->Get<SlotEchangeHero>() : nullptr;
        if (!slot) continue;
        go->SetActive(true);
        slot->FillDataReq(one);
        // Both callbacks run later, on clicks, so they hold a Ref and the inner one tests it
        // before touching the slot. An empty pick leaves the slot's heroes as they were.
        engine::Ref<SlotEchangeHero> slotRef(slot);
        slot->itemClickCB = [slotRef](const SlotEchangeHero::HeroList& candidates,
                                      const std::vector<int64_t>& chosen, int count) {
            PopupSelectHero* picker = PopupSelectHero::ShowUp(candidates, chosen, count, true);
            if (!picker) return;
            picker->SetHeroesDidSelectCallback([slotRef](const PopupSelectHero::HeroList& heroes) {
                if (slotRef && !heroes.empty()) slotRef->SetHero(heroes);
            });
        };
    }
    if (m_ExchangeItem.m_ListItemFrom.empty() || !m_PanelReq) return;
    auto items = BonusModel::ParseBonusPreview(m_ExchangeItem.m_ListItemFrom);
    for (const ModelObject& model : items ? items->ToListModelObject(false) : std::vector<ModelObject>{}) {
        engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kGameItemPath, m_PanelReq.get());
        auto* cell = go ? go->Get<GameItem>() : nullptr;
        if (!cell) continue;
        cell->SetItem(model, false);
        // One item in short supply is enough to block the exchange: the flag goes to false here
        // and nothing in the popup raises it again. The cell then shows the needed number in
        // kMissingColor.
        if (!BonusModel::CheckNumberItemEnough(model)) {
            const int64_t need = model.Item() ? model.Item()->GetNumber() : 0;
            cell->SetTextNumber(UIText::StringColor(std::to_string(need), kMissingColor), KvColor::NONE);
            checkEnoughReqItem = false;
        }
    }
}

void PopupRewardShelterMission::ActionClick() {
    // Rebuilt from the slots on each click; otherwise a click after a refused one would add the
    // same heroes twice.
    listDataHeroBonus.clear();
    for (int i = 0; m_PanelReq && i < m_PanelReq->childCount(); ++i) {
        // Required item cells share this parent with the hero slots; they have no slot component
        // and are skipped.
        const auto* slot = m_PanelReq->GetChild(i)->Get<SlotEchangeHero>();
        if (!slot) continue;
        for (int64_t id : slot->GetListIdHeroSelect()) {
            listDataHeroBonus.push_back(kHeroKind);
            listDataHeroBonus.push_back(id);
        }
    }
    // Two entries stand for one hero, hence the halving: heroes 101 and 102 give [5, 101, 5, 102],
    // size 4, so 2 heroes. With numberReq 3 that is refused.
    if (static_cast<int>(listDataHeroBonus.size() / 2) < numberReq) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_CHOOSE_MATERIAL"));
        return;
    }
    if (!checkEnoughReqItem) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    listItemSelect = Utils::ConvertListToString(listDataHeroBonus);
    engine::Debug::Log("listItemSelect---->" + listItemSelect);
    // Without a callback nothing can be sent, so the popup stays open.
    if (!m_ActionCb) return;
    m_ActionCb(listItemSelect, m_ExchangeItem.m_UrlAction, listDataHeroBonus);
    CloseClick();
}

void PopupRewardShelterMission::CloseClick() {
    // With a TweenPopup the closing is left to it; without one the object is destroyed directly.
    if (auto* tween = sceneObject()->Get<TweenPopup>())
        tween->onCloseUI();
    else
        engine::Destroy(sceneObject());
}

// ---- Panel

void PanelExchangeHeroEvent::LoadEventData(const std::string& urlEventDetail,
                                           std::shared_ptr<GameExchangeHeroEvent> gameEvent) {
    // Kept for ReloadEvent, which requests this URL, and for OnReloadReply, which accepts only its
    // reply.
    m_UrlEventDetail = urlEventDetail;
    LoadEvent(std::move(gameEvent));
}

void PanelExchangeHeroEvent::LoadEvent(std::shared_ptr<GameExchangeHeroEvent> gameEvent) {
    // A null event leaves the shown one untouched.
    if (!gameEvent) return;
    listIdHeroSelect.clear();
    m_GameEvent = std::move(gameEvent);
    const GameExchangeHeroEvent& e = *m_GameEvent;
    if (m_ImgBgr) m_ImgBgr->SetSprite(PopupGameEvents::LoadEventSprite(e.m_PathImageBgr));
    // A sub event gets a smaller scroll area. Resizing and rebuilding come before the cells are
    // created, since the width read below is handed to them.
    if (e.isSub && m_ScrollRect) {
        m_ScrollRect->transform()->SetSizeDelta({670, 235});
        engine::Layout::RebuildNow(m_ScrollRect->transform());
    }
    if (m_BoxEventInfo) {
        m_BoxEventInfo->SetShowGoFeat(false);
        m_BoxEventInfo->SetInfo(e.m_EventTitle, e.m_TimeLeft.time, e.m_DescTimeLeft, e.m_FeatDesc,
                                e.m_PathImageFeat, e.m_Desc, e.isSub);
    }
    if (!m_ScrollRect || !m_ScrollRect->content) return;
    engine::SceneObject* content = m_ScrollRect->content->sceneObject();
    // Detaching is what lowers childCount and ends the loop, whenever Destroy takes effect. It
    // also keeps old cells from being counted as pages by InitSnap.
    while (content->childCount() > 0) {
        engine::SceneObject* child = content->GetChild(content->childCount() - 1);
        child->SetParent(nullptr);
        engine::Destroy(child);
    }
    engine::Ref<PanelExchangeHeroEvent> self(this);
    const float width = m_ScrollRect->transform()->sizeDelta().x;
    for (const ExchangeHeroItem& item : e.m_ListExchangeItem) {
        engine::SceneObject* go =
            Utils::LoadPrefabAndInstantiate(CellExchangeHeroEvent::kTemplatePath, content);
        auto* cell = go ? go->Get<CellExchangeHeroEvent>() : nullptr;
        if (!cell) continue;
        go->SetActive(true);
        cell->ShowData(item, go->transform()->sizeDelta().x, m_ScrollRect.get(), width);
        cell->m_ExchangeCallback = [self](const ExchangeHeroItem& offer) {
            if (self) self->OpenExchange(offer);
        };
    }
    // Has to follow the cell loop, because InitSnap takes the content's children as its pages. It
    // also returns the carousel to the first page after a reload.
    if (auto* snap = m_ScrollRect->sceneObject()->Get<ScrollSnap>()) snap->InitSnap();
}

void PanelExchangeHeroEvent::OpenExchange(const ExchangeHeroItem& item) {
    PopupRewardShelterMission* popup = PopupRewardShelterMission::ShowUp();
    if (!popup) return;
    popup->ShowData(item);
    engine::Ref<PanelExchangeHeroEvent> self(this);
    popup->m_ActionCb = [self](const std::string& selection, const std::string& url,
                               const std::vector<int64_t>& list) {
        // The popup can still be open when the panel is gone. The event is read at click time, so
        // after a reload the id comes from the event now shown.
        if (!self || !self->m_GameEvent) return;
        // Stored before sending, since OnExchangeReply recognises its reply by this exact URL.
        self->m_UrlExchange =
            HttpEventLoader::GetUrlExchangeItemEvent(url, self->m_GameEvent->m_EventId, selection);
        // Heroes are given only with an exchange that went out.
        if (!EventPanelSupport::SendAction(self->m_DataSender.get(), DataSender::CELL_EVENT_CLICK,
                                           self->m_UrlExchange))
            return;
        // The list holds pairs, so the ids sit at odd indexes: from [5, 101, 5, 102] this takes
        // 101 and 102. They wait here until the reply decides their fate.
        for (size_t i = 1; i < list.size(); i += 2) {
            self->listIdHeroSelect.push_back(list[i]);
            engine::Debug::Log("---- Hero given: " + std::to_string(list[i]));
        }
    };
}

void PanelExchangeHeroEvent::ReloadEvent() {
    // A panel filled through LoadEvent alone has no detail URL, so this does nothing there.
    if (m_DataSender && !m_UrlEventDetail.empty())
        m_DataSender->RequestEvent(DataSender::RELOAD_EVENT, m_UrlEventDetail);
}

void PanelExchangeHeroEvent::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::CELL_EVENT_CLICK)
        OnExchangeReply(data);
    else if (eventId == DataSender::RELOAD_EVENT)
        OnReloadReply(data);
}

void PanelExchangeHeroEvent::OnExchangeReply(const engine::Bytes* data) {
    if (!ReplyOf(m_UrlExchange)) return;
    // Cleared once matched, so the same reply arriving again cannot remove heroes a second time.
    m_UrlExchange.clear();
    const std::string body = Body(data);
    engine::Debug::Log("stringData>>>" + body);
    const EventPanelSupport::WebReply reply = EventPanelSupport::ReadReply(data);
    if (reply.status != 0) {
        // Nothing was exchanged: the heroes stay.
        listIdHeroSelect.clear();
        PopupMessage::ShowUp(reply.desc, I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
        ReloadEvent();
        return;
    }
    PlayerInventory& inventory = PlayerInventory::GetInstance();
    // Gear goes back before the heroes are removed, because the models are looked up in the
    // inventory by id. An id with no model is skipped.
    for (int64_t id : listIdHeroSelect)
        if (auto hero = inventory.GetHeroModelById(id)) hero->ReturnEquipmentAndArtifact();
    inventory.RemoveHeroModels(listIdHeroSelect);
    ReloadEvent();
}

void PanelExchangeHeroEvent::OnReloadReply(const engine::Bytes* data) {
    if (!ReplyOf(m_UrlEventDetail)) return;
    const std::string body = Body(data);
    // A body that is no JSON object is no detail, whatever the parser would make of it.
    if (!engine::ReadJson(body).is_object()) return;
    auto parsed = std::dynamic_pointer_cast<GameExchangeHeroEvent>(
        HttpEventLoader::ParseEventData(GameEventInfo::EVENT_EXCHANGE_HERO, body));
    // A body that does not parse to a hero exchange event keeps the current panel.
    if (!parsed) return;
    // The id and time left of the shown event replace whatever the parsed detail holds, so later
    // exchanges keep using the same id. isSub is only ever raised: a detail that lacks it does not
    // turn a sub event into a full one.
    if (m_GameEvent) {
        parsed->m_EventId = m_GameEvent->m_EventId;
        parsed->m_TimeLeft = m_GameEvent->m_TimeLeft;
        if (m_GameEvent->isSub) parsed->isSub = true;
    }
    LoadEvent(std::move(parsed));
}
