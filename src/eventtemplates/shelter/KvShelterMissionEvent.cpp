/*
 * Shows a paged board of hero exchange offers and carries an exchange through to its reply. A
 * detail reply is parsed into the offer list, and LoadPage spreads one page of it over the fixed
 * slots. A slot's button opens a popup, whose submitted hero ids go to SendExchange and are kept
 * in _listSendHeroId until OnExchangeReply. That reply removes the heroes if the exchange was
 * accepted, and in either case requests the detail again.
 */
#include "eventtemplates/shelter/KvShelterMissionEvent.h"

#include <nlohmann/json.hpp>

#include "content/ResourceHelper.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/JsonReader.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Text.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/EventViews.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/shelter/KvShelterHero.h"
#include "eventtemplates/shelter/PopupShelterExchangeHero.h"
#include "frame/base/Faces.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/timers/TextCountdown.h"
#include "frame/utils/Utils.h"
#include "frame/widgets/DotIndicator.h"
#include "requests/DataSender.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

int g_Starter = 0;
// Registered during static initialisation. The hook sets the starter back to 0, so that ids are
// reserved again on the next use.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_Starter = 0; }), true);

std::string Body(const engine::Bytes* data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

// An array of numbers as JSON; anything else reads as empty.
std::vector<int64_t> NumbersOf(const nlohmann::json& list) {
    std::vector<int64_t> out;
    if (!list.is_array()) return out;
    for (const auto& n : list) out.push_back(EventJsonReader::LongOf(n));
    return out;
}

}  // namespace

int KvShelterMissionEvent::SV_STARTER() {
    (void)kResetRegistered;
    // Reserves the ids once; requests and replies are matched by them, so they must not change in
    // between.
    if (g_Starter == 0) g_Starter = EventUtils::GenServiceEventStarter();
    return g_Starter;
}

std::vector<KvHeroExchangeElement> KvShelterMissionEvent::ParseOffers(const std::string& strJson) {
    std::vector<KvHeroExchangeElement> offers;
    const nlohmann::json root = engine::ReadJson(strJson);
    const nlohmann::json* list = EventJsonReader::Array(root, "list");
    // A reply without a list gives no offers, which leads to zero pages and an empty board.
    if (!list) return offers;
    for (const nlohmann::json& row : *list) {
        KvHeroExchangeElement e;
        e.m_ItemId = EventJsonReader::Int(row, "id");
        e.m_HeroKey = EventJsonReader::Int(row, "heroId");
        e.m_StrAction =
            ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(row, "buttonLabel"));
        // An empty URL marks an offer that can't be taken: its slot shows the inactive button and
        // passes on no click.
        e.m_UrlNext = EventJsonReader::Text(row, "urlNext");
        e.m_ListDataReward = EventJsonReader::LongArrayText(row, "toItem");
        // One or two arrays: the heroes, then the consumables; further ones are ignored.
        const nlohmann::json from = engine::ReadJson(EventJsonReader::Text(row, "fromItem"));
        // The field is a text that itself contains JSON, hence the second read. For example,
        // [[1,2],[3]] gives the hero numbers 1, 2 and the item number 3; a missing part stays
        // empty.
        if (from.is_array()) {
            if (!from.empty()) e.m_ListDataHeroRequire = NumbersOf(from[0]);
            if (from.size() > 1) e.m_ListDataItemRequire = NumbersOf(from[1]);
        }
        offers.push_back(std::move(e));
    }
    return offers;
}

std::vector<HeroMaterialRequirement> KvShelterMissionEvent::ReadHeroRequirements(
    const std::vector<int64_t>& numbers) {
    std::vector<HeroMaterialRequirement> out;
    // The numbers form records of fixed size, and an incomplete one at the end is dropped.
    for (size_t at = 0; at + kRequirementSize <= numbers.size(); at += kRequirementSize) {
        HeroMaterialRequirement req;
        req.m_HeroKey = -1;
        req.m_Number = static_cast<int>(numbers[at]);
        req.m_HeroStar = -1;
        // After the count come pairs of type and value. A record with count 2 and the pairs 1, 5
        // and 3, 0 asks for two heroes with star 5 and any class. Unknown types are skipped.
        for (size_t pair = at + 1; pair + 1 < at + kRequirementSize; pair += 2) {
            const int64_t type = numbers[pair];
            const int value = static_cast<int>(numbers[pair + 1]);
            // A value of 0 or below asks for nothing: any faction, any class.
            if (type == 1) {
                req.m_HeroStar = value;
            } else if (type == 2) {
                req.m_HeroFaction = value > 0 ? HeroModel::ConvertServerHeroFactionToClient(value)
                                              : static_cast<HeroFaction>(HeroMaterialRequirement::kAny);
            } else if (type == 3) {
                req.m_HeroClazz = value > 0 ? HeroModel::ConvertServerHeroClassToClient(value)
                                            : static_cast<HeroClass>(HeroMaterialRequirement::kAny);
            }
        }
        out.push_back(req);
    }
    return out;
}

std::string KvShelterMissionEvent::SelectionOf(const std::vector<int64_t>& heroIds) {
    std::vector<int64_t> selection;
    // The result is one flat list in which each id follows its kind: ids 11 and 12 become kind,
    // 11, kind, 12.
    for (int64_t id : heroIds) {
        selection.push_back(kHeroKind);
        selection.push_back(id);
    }
    return Utils::ConvertListToArrayJson(selection);
}

void KvShelterMissionEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    // Needed before the request, because ProcessKEvent ignores replies as long as the starter is
    // 0.
    SV_STARTER();
    ClearContent();
    ReloadEvent();
}

void KvShelterMissionEvent::ClearContent() {
    // Hides the board until a usable detail arrives, and ParseEventDetail shows it again.
    if (m_GoContent) m_GoContent->SetActive(false);
}

void KvShelterMissionEvent::ReloadEvent() { RequestEventDetail(SV_LOAD_EVENT_DETAIL()); }

void KvShelterMissionEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // Tests the variable itself, since calling an SV_ method would reserve ids and hide the fact
    // that none were in use.
    if (g_Starter == 0 || !data) return;
    if (serviceId == SV_LOAD_EVENT_DETAIL()) {
        ParseEventDetail(Body(data));
    } else if (serviceId == SV_EXCHANGE_HERO()) {
        OnExchangeReply(Body(data));
    }
}

void KvShelterMissionEvent::ParseEventDetail(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    // Returning here leaves the offers and pages of the last good reply in place.
    if (!root.is_object()) {
        engine::Debug::LogWarning("---- Shelter detail that is no JSON object: ignored");
        return;
    }
    if (m_GoContent) m_GoContent->SetActive(true);
    // Replaces the whole list. Slots and popup callbacks hold copies of their offers, so they
    // don't depend on the old elements.
    _listExchangeHeroElement = ParseOffers(strJson);
    if (m_CountdownText)
        m_CountdownText->SetCountdownTime(_eventHeadlineInfo ? _eventHeadlineInfo->m_TimeLeftInSec : 0, "",
                                          "", false);
    if (m_TextTimeCaption) m_TextTimeCaption->SetText(I2LanguagesHelper::GetTranslation("LBL_END"));
    const std::string bgr = EventJsonReader::Text(root, "image");
    EventViews::ShowEventPicture(m_ImageBgr, bgr, ResourceHelper::LoadEventSpriteForNewEvent(bgr),
                                 Faces::kPanel);
    engine::Debug::LogError("--------- Total hero exchange: " +
                            std::to_string(_listExchangeHeroElement.size()));
    const int size = PageSize();
    const int count = static_cast<int>(_listExchangeHeroElement.size());
    // Rounds up, so a partly filled page counts: 7 offers on 3 slots give (7 + 2) / 3 = 3 pages.
    // Without slots the count is 0, which also avoids a division by zero.
    _totalPage = size > 0 ? (count + size - 1) / size : 0;
    if (m_DotIndicator) {
        m_DotIndicator->SetNumDot(_totalPage);
        m_DotIndicator->SetActiveIndex(_currentPageIdx);
    }
    // Must follow the page count, which LoadPage uses to decide whether the next button is shown.
    LoadPage(_currentPageIdx);
}

void KvShelterMissionEvent::LoadPage(int pageIdx) {
    engine::Debug::Log("--- Load page: " + std::to_string(pageIdx));
    if (m_GoButtonNext) m_GoButtonNext->SetActive(pageIdx < _totalPage - 1);
    if (m_GoButtonPrev) m_GoButtonPrev->SetActive(pageIdx > 0);
    const int size = PageSize();
    engine::Ref<KvShelterMissionEvent> self(this);
    for (int i = 0; i < size; ++i) {
        // Slots are indexed up to PageSize(), so it must never exceed the length of this list.
        KvShelterHero* slot = m_ListGoShelterHero[static_cast<size_t>(i)].get();
        if (!slot) continue;
        // With 3 slots, page 2 starts at offer 6. If there are 7 offers, the first slot shows the
        // last one and the other two are hidden.
        const int64_t at = static_cast<int64_t>(pageIdx) * size + i;
        const bool shown = pageIdx >= 0 && at < static_cast<int64_t>(_listExchangeHeroElement.size());
        slot->sceneObject()->SetActive(shown);
        if (!shown) continue;
        slot->SetShelterHero(_listExchangeHeroElement[static_cast<size_t>(at)]);
        // The slot passes back its own copy of the offer, so the handler needs neither the page
        // nor the index.
        slot->m_ActionClickCb = [self](const KvHeroExchangeElement& offer) {
            if (self) self->ExchangeHeroClick(offer);
        };
    }
}

void KvShelterMissionEvent::ButtonNextClick() {
    // Stops at the last page, and also when there are no pages at all.
    if (_currentPageIdx + 1 >= _totalPage) return;
    ++_currentPageIdx;
    if (m_DotIndicator) m_DotIndicator->SetActiveIndex(_currentPageIdx);
    LoadPage(_currentPageIdx);
}

void KvShelterMissionEvent::ButtonPrevClick() {
    if (_currentPageIdx - 1 < 0) return;
    --_currentPageIdx;
    if (m_DotIndicator) m_DotIndicator->SetActiveIndex(_currentPageIdx);
    LoadPage(_currentPageIdx);
}

void KvShelterMissionEvent::ExchangeHeroClick(const KvHeroExchangeElement& offer) {
    PopupShelterExchangeHero* popup = PopupShelterExchangeHero::ShowUp(offer);
    if (!popup) return;
    engine::Ref<KvShelterMissionEvent> self(this);
    // The offer is captured by value because the popup may stay open while a reload gives the slot
    // another offer.
    popup->m_SubmitClickCb = [self, offer](const std::vector<int64_t>& heroIds) {
        if (self) self->SendExchange(offer, heroIds);
    };
}

void KvShelterMissionEvent::SendExchange(const KvHeroExchangeElement& offer,
                                         const std::vector<int64_t>& heroIds) {
    engine::Debug::Log("--------- Lst hero input");
    Utils::PrintList(heroIds);
    // Kept for the reply handler, which takes the ids to remove from here and not from the reply.
    _listSendHeroId = heroIds;
    // Without headline data, the request is built with -1 as the event id.
    const int eventId = _eventHeadlineInfo ? _eventHeadlineInfo->m_EventId : -1;
    const std::string url =
        HttpEventLoader::GetUrlExchangeItemEvent(offer.m_UrlNext, eventId, SelectionOf(heroIds));
    // No request goes out without a sender or with an empty address.
    if (m_DataSender && !url.empty()) m_DataSender->RequestEvent(SV_EXCHANGE_HERO(), url);
}

void KvShelterMissionEvent::OnExchangeReply(const std::string& body) {
    // Runs for a refused exchange as well, before the outcome is tested below.
    UpdateAndShowEventReward(body);
    const nlohmann::json root = engine::ReadJson(body);
    // Only an accepted exchange takes the heroes: their gear goes back to the bag first.
    if (EventJsonReader::Succeeded(root)) {
        PlayerInventory& inventory = PlayerInventory::GetInstance();
        for (int64_t id : _listSendHeroId)
            if (auto hero = inventory.GetHeroModelById(id)) hero->ReturnEquipmentAndArtifact();
        // Removal has to come after the loop, which looks up each hero in the inventory by the
        // same ids.
        inventory.RemoveHeroModels(_listSendHeroId);
    }
    // Cleared after a refusal too, so that a later reply can't remove heroes from an earlier
    // attempt.
    _listSendHeroId.clear();
    // The server decides which offers remain, so the board is built again from a new detail.
    ReloadEvent();
}
