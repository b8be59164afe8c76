/*
 * Runs the seven-day event popup as a chain of requests in which each reply starts the next. The
 * event list fills the day row, the chosen day's list fills the mission tabs, and the open tab's
 * detail fills either the mission list or the discount panel. Clicks enter the same chain at the
 * day or tab step, and a reward reply asks for the open tab's detail again. The current day, tab
 * id and tab index are shared by the cell callbacks and reply handlers, so the tab id and index
 * have to change together.
 */
#include "events/Popup7Days.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "events/ButtonTabEvent.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/GameEventData.h"
#include "events/HttpEventLoader.h"
#include "events/PopupGameEvents.h"
#include "events/Tab7Day.h"
#include "events/cells/EventItemCells.h"
#include "events/panels/EventPanelSupport.h"
#include "events/panels/PanelDiscount7Days.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/HorizontalPoolGroup.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/texts/UIText.h"
#include "frame/timers/Timer.h"
#include "frame/utils/UtilsScene.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"

// Static, so the target picked in MissionGotoClick outlives the popup, which closes right after it
// is set.
DropPositionType Popup7Days::m_PositonTarget = DropPositionType::NONE;

namespace {

// This constant exists for its side effect: initialising it registers the hook that puts the
// static target back to NONE at shutdown. The comma operator drops the call's result and yields
// true.
const bool kReset =
    (engine::RegisterShutdownHook([] { Popup7Days::m_PositonTarget = DropPositionType::NONE; }), true);

// Added to the day number to get the list number of that day's tabs: day 1 asks for list 71, day 3
// for list 73.
constexpr int kFirstDayList = 70;

// The list's items, one per element (a braced pair of iterators would make two items).
template <class T>
std::vector<PoolItem> Items(const std::vector<T>& list) {
    // The pool callbacks read these items back with As, so the element type here has to match the
    // type they ask for: shared_ptr<GameEventInfo> for days and tabs, MissionItem for missions.
    return std::vector<PoolItem>(list.begin(), list.end());
}

// A null reply becomes an empty text, so the handlers need no null check of their own before
// parsing.
std::string Body(const engine::Bytes* data) { return data ? std::string(data->begin(), data->end()) : ""; }

std::string BuildMessage(const std::string& text) {
    return ServerLocalization::Instance().BuildMessage(text);
}

// A positive decimal number and nothing else.
std::optional<int> PositiveNumber(const std::string& text) {
    // from_chars would accept a leading minus sign, so the first character has to be a digit.
    // "-5", "+5" and " 5" all stop here.
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Three rejections: a number too large for int sets ec, trailing text such as "12a" leaves end
    // before the last character, and "0" is not positive. "007" passes as 7.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// Both the kind of link and the exact URL have to match. Without a network controller the answer
// is false, so OnDetailReply drops the reply.
bool IsReplyTo(const std::string& url) {
    NetworkController* net = NetworkController::GetInstance();
    return net && net->CurrentReplyLink() == NetworkController::ReplyLink::WebService &&
           net->CurrentReplyUrl() == url;
}

}  // namespace

// Gives null when the template can't be instantiated or its root carries no Popup7Days, so callers
// have to check the result.
Popup7Days* Popup7Days::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    return go ? go->Get<Popup7Days>() : nullptr;
}

// Puts the discount panel into its holder once; a panel already set or a missing holder ends the
// work early. The panel starts hidden, and OnDetailReply shows it when a discount tab's data
// arrives.
void Popup7Days::Awake() {
    BasePopup::Awake();
    if (m_PanelDiscount || !m_PanelDiscountHolder) return;
    engine::SceneObject* panel =
        Utils::LoadPrefabAndInstantiate(PanelDiscount7Days::kTemplatePath, m_PanelDiscountHolder.get());
    if (auto* discount = panel ? panel->Get<PanelDiscount7Days>() : nullptr) {
        m_PanelDiscount = engine::Ref<PanelDiscount7Days>(discount);
        panel->SetActive(false);
    }
}

void Popup7Days::Start() {
    BasePopup::Start();
    // The pools get their cell callbacks before the first request goes out, so a reply never hands
    // data to a list that can't fill its cells.
    InitPool();
    if (m_DataSender)
        m_DataSender->RequestEvent(GET_LIST_EVENT,
                                   HttpEventLoader::GetUrlListEvents(PopupGameEvents::TYPE_7_DAYS_EVENT));
}

// Tells the three pools how to fill a cell. The callbacks stay with the pools and cells, so each
// one holds a Ref to the popup and tests it before use. Selection is worked out during filling,
// which is why a change of day or tab has to set the adapter again to move the highlight.
void Popup7Days::InitPool() {
    engine::Ref<Popup7Days> self(this);
    if (m_PoolDay)
        m_PoolDay->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            const auto* entry = item.As<std::shared_ptr<GameEventInfo>>();
            auto* tab = go ? go->Get<Tab7Day>() : nullptr;
            if (!self || !entry || !*entry || !tab) return;
            tab->InitData(*entry);
            if (tab->m_Notify) tab->m_Notify->SetActive((*entry)->enableNotify);
            // Day entries get their position in the reply as event id, so the id compares directly
            // with the day number.
            tab->SetOn((*entry)->m_EventId == self->m_CurrDay);
            tab->ItemClickCb = [self](int day) {
                if (!self) return;
                self->m_CurrDay = day;
                self->ItemDayClick();
            };
        });
    if (m_PoolTabMission)
        m_PoolTabMission->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            const auto* entry = item.As<std::shared_ptr<GameEventInfo>>();
            auto* tab = go ? go->Get<ButtonTabEvent>() : nullptr;
            if (!self || !entry || !*entry || !tab) return;
            tab->SetEventInfo(*entry);
            if (tab->m_Notify) tab->m_Notify->SetActive((*entry)->enableNotify);
            tab->SetOn((*entry)->m_EventId == self->m_CurrIdTab);
            tab->m_TabClickCallback = [self](int eventId) {
                // A click on the open tab does nothing, whereas a click on the open day requests
                // its list again.
                if (!self || eventId == self->m_CurrIdTab) return;
                self->m_CurrIdTab = eventId;
                const auto& tabs = self->m_LstTabMission;
                // The click brings only an id, while ItemTabMissionClick works by index, so the
                // matching position is looked up first. For tabs with ids 31, 40 and 52, a click
                // on 40 sets the index to 1.
                for (size_t i = 0; i < tabs.size(); ++i)
                    if (tabs[i]->m_EventId == eventId) {
                        self->m_CurrIndexTab = static_cast<int>(i);
                        break;
                    }
                self->ItemTabMissionClick();
            };
        });
    if (m_PoolMission)
        m_PoolMission->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            const auto* mission = item.As<MissionItem>();
            auto* cell = go ? go->Get<ItemMission7Day>() : nullptr;
            if (!self || !mission || !cell) return;
            cell->InitData(*mission);
            cell->actionCb = [self](const MissionItem& m) {
                if (self) self->MissionAction(m);
            };
        });
}

void Popup7Days::MissionAction(const MissionItem& mission) {
    // rfind with start position 0 can match only at the beginning, so this is a prefix test. Such
    // a mission leads elsewhere and closes the popup, even when its target is ignored; any other
    // action is used to build a reward request.
    if (mission.m_UrlAction.rfind("goto:", 0) == 0) {
        MissionGotoClick(mission.m_UrlAction);
        ClosePopup();
        return;
    }
    EventPanelSupport::SendAction(
        m_DataSender.get(), GET_REWARD,
        HttpEventLoader::GetUrlGetRewardEventCommon(mission.m_UrlAction, mission.m_EventId, 0));
}

void Popup7Days::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    switch (eventId) {
        case GET_LIST_EVENT:
            OnListReply(data);
            break;
        case GET_LIST_TAB_MISSION:
            OnTabMissionReply(data);
            break;
        case GET_DETAIL_MISSION:
            OnDetailReply(data);
            break;
        case GET_REWARD:
            // The reward reply's body isn't read here. Asking for the open tab's detail again
            // brings the new mission or discount state from the server.
            ItemTabMissionClick();
            break;
        default:
            break;
    }
}

void Popup7Days::OnListReply(const engine::Bytes* data) {
    const nlohmann::json reply = engine::ReadJson(Body(data));
    const nlohmann::json* list = EventJsonReader::Array(reply, "eventList");
    // An error reply carries no list: what the popup shows stays.
    if (!list) return;
    m_LstEventInfo.clear();
    for (size_t k = 0; k < list->size(); ++k) {
        const nlohmann::json& entry = (*list)[k];
        // Element 0 carries only the event's remaining time. The days follow from element 1, so a
        // list of eight elements gives days 1 to 7, each with its index as id.
        if (k == 0) {
            timeRemain = TimeStruct(EventJsonReader::Long(entry, "timeRemain"));
            ShowCountdown();
            continue;
        }
        m_LstEventInfo.push_back(std::make_shared<GameEventInfo>(
            static_cast<int>(k), 0, BuildMessage(EventJsonReader::Text(entry, "name")),
            EventJsonReader::Long(entry, "timeRemain"), EventJsonReader::Text(entry, "image"), "", "", ""));
    }
    if (m_PoolDay) m_PoolDay->setAdapter(Items(m_LstEventInfo), false);
    // Every list reply opens day 1. ItemDayClick then fills the day row a second time, now with
    // the highlight on that day.
    m_CurrDay = 1;
    ItemDayClick();
}

// Asks for the current day's tabs and redraws the day row. The old mission tabs stay visible until
// OnTabMissionReply replaces them.
void Popup7Days::ItemDayClick() {
    if (m_DataSender)
        m_DataSender->RequestEvent(GET_LIST_TAB_MISSION,
                                   HttpEventLoader::GetUrlListEvents(kFirstDayList + m_CurrDay));
    if (m_PoolDay) m_PoolDay->setAdapter(Items(m_LstEventInfo), false);
}

void Popup7Days::OnTabMissionReply(const engine::Bytes* data) {
    const nlohmann::json reply = engine::ReadJson(Body(data));
    const nlohmann::json* list = reply.is_object() ? EventJsonReader::Array(reply, "eventList") : nullptr;
    if (!list) return;
    m_LstTabMission.clear();
    for (const nlohmann::json& entry : *list)
        m_LstTabMission.push_back(std::make_shared<GameEventInfo>(
            EventJsonReader::Int(entry, "id"), EventJsonReader::Int(entry, "template"),
            BuildMessage(EventJsonReader::Text(entry, "name")), EventJsonReader::Long(entry, "timeRemain"),
            EventJsonReader::Text(entry, "image"), EventJsonReader::Text(entry, "urlNext"), "", ""));
    // The index is reset to 0 at worst below, and an empty list has no element there to read.
    if (m_LstTabMission.empty()) return;
    if (m_PoolTabMission) m_PoolTabMission->setAdapter(Items(m_LstTabMission), false);
    // The open tab's position carries over from the day before; a shorter day opens its first tab.
    if (m_CurrIndexTab < 0 || m_CurrIndexTab >= static_cast<int>(m_LstTabMission.size())) m_CurrIndexTab = 0;
    // The id is taken from the new list because the carried-over index now points at another day's
    // tab.
    m_CurrIdTab = m_LstTabMission[m_CurrIndexTab]->m_EventId;
    ItemTabMissionClick();
}

// Loads the detail of the tab at m_CurrIndexTab; reached from a tab click, a new tab list and a
// reward reply. The range test covers a reward reply that arrives while no tabs are loaded. A
// template that is neither discount nor mission sends no request, but the tab row is still
// redrawn.
void Popup7Days::ItemTabMissionClick() {
    if (m_CurrIndexTab < 0 || m_CurrIndexTab >= static_cast<int>(m_LstTabMission.size())) return;
    const GameEventInfo& entry = *m_LstTabMission[m_CurrIndexTab];
    // Kept for OnDetailReply, which needs the template id to choose how the reply text is parsed.
    m_TempId = entry.m_TemplateId;
    std::string url;
    if (m_TempId == GameEventInfo::EVENT_DISCOUNT_ITEM)
        url = HttpEventLoader::GetUrlDiscountEvents(entry.m_UrlNext, entry.m_EventId);
    else if (m_TempId == GameEventInfo::EVENT_MISSION)
        url = HttpEventLoader::GetUrlInfoMission7DaysEvents(entry.m_UrlNext);
    if (!url.empty()) {
        // Stored before sending, because OnDetailReply accepts only a reply to this URL. Opening
        // another tab overwrites it, which makes the earlier tab's reply stale.
        m_UrlDetail = url;
        if (m_DataSender) m_DataSender->RequestEvent(GET_DETAIL_MISSION, url);
    }
    if (m_PoolTabMission) m_PoolTabMission->setAdapter(Items(m_LstTabMission), false);
}

void Popup7Days::OnDetailReply(const engine::Bytes* data) {
    // A late reply of an earlier tab would fill the views of the open one.
    if (!IsReplyTo(m_UrlDetail)) {
        engine::Debug::Log("---- Drop a seven-day detail of an earlier request");
        return;
    }
    const std::string text = Body(data);
    // A reply that is no JSON object leaves the current view as it is.
    if (!engine::ReadJson(text).is_object()) return;
    std::shared_ptr<GameEventData> detail = HttpEventLoader::ParseEventData(m_TempId, text);
    // The parsed type decides which panel is shown and which is hidden. A null result fails both
    // casts, so neither panel changes.
    if (auto missions = std::dynamic_pointer_cast<GameMissionEvent>(detail)) {
        if (m_PoolMission) m_PoolMission->setAdapter(Items(missions->m_ListMission), true);
        if (m_PanelMission) m_PanelMission->SetActive(true);
        if (m_PanelDiscount) m_PanelDiscount->sceneObject()->SetActive(false);
    } else if (auto discount = std::dynamic_pointer_cast<GameDiscountItemEvent>(detail)) {
        if (!m_PanelDiscount) return;
        m_PanelDiscount->sceneObject()->SetActive(true);
        m_PanelDiscount->ShowData(discount);
        engine::Ref<Popup7Days> self(this);
        // Buying takes two steps: the panel's button opens a question, and only its confirm
        // callback sends the request. The reward is captured by value because the question is
        // answered after this callback has returned.
        m_PanelDiscount->m_BuyCb = [self](const DiscountItemReward& reward) {
            if (!self) return;
            PopupMessage::ShowUp(
                I2LanguagesHelper::GetTranslation("MSG_EXCHANGE_ITEM"),
                I2LanguagesHelper::GetTranslation("LBL_BUY"),
                [self, reward] {
                    // Checked again on confirmation, since the popup may have gone or the tab list
                    // may have been replaced while the question was open.
                    if (!self || !self->m_DataSender || self->m_CurrIndexTab < 0 ||
                        self->m_CurrIndexTab >= static_cast<int>(self->m_LstTabMission.size()))
                        return;
                    EventPanelSupport::SendAction(
                        self->m_DataSender.get(), GET_REWARD,
                        HttpEventLoader::GetUrlBuyDiscount(
                            reward.m_UrlAction, self->m_LstTabMission[self->m_CurrIndexTab]->m_EventId,
                            reward.m_IndexReward));
                },
                I2LanguagesHelper::GetTranslation("LBL_CLOSE"), {});
        };
        if (m_PanelMission) m_PanelMission->SetActive(false);
    }
}

void Popup7Days::MissionGotoClick(const std::string& url) {
    engine::Debug::Log("-------- URL goto:" + url);
    const size_t colon = url.find(':');
    if (colon == std::string::npos) return;
    // Takes the text between the first and second colon: "goto:12:3" gives "12". Without a second
    // colon the count wraps to a huge value, which substr cuts at the end of the text, so
    // "goto:12" also gives "12".
    const std::string target = url.substr(colon + 1, url.find(':', colon + 1) - colon - 1);
    if (target == "null") return;
    // Only a positive decimal number leads anywhere; any other text only closes the popup.
    const std::optional<int> value = PositiveNumber(target);
    if (!value) {
        engine::Debug::LogWarning("---- Ignored a mission target that is no number: " + target);
        return;
    }
    // The number is cast without a check against the enum's named values, so whatever handles the
    // target has to cope with unknown ones.
    m_PositonTarget = static_cast<DropPositionType>(*value);
    Utils::CompleteMission7Days(m_PositonTarget);
}

void Popup7Days::ShowCountdown() {
    if (m_TimeCountDown) m_TimeCountDown->SetText(EventUtils::EndCountdownText(timeRemain));
}

void Popup7Days::Update() {
    // Runs every frame, but the text is rebuilt only when TickCountdown returns true.
    if (EventUtils::TickCountdown(timeRemain)) ShowCountdown();
}

// ---- Templates

void Popup7Days::RegisterTemplates() {
    using namespace DialogTemplates;
    // The day list below loads this template by path as its cell, so it is registered along with
    // the popup.
    Tab7Day::RegisterTemplate();
    RegisterDialog<Popup7Days>(
        kTemplatePath, {1040, 620},
        [](engine::TreeBuilder& b) {
            // These paths have to match the names of the children built below. A renamed child
            // needs the same change here, and in the scroll view or list path that repeats it.
            b.Ref(&Popup7Days::m_PoolDay, "Content/ListDay")
                .Ref(&Popup7Days::m_PoolTabMission, "Content/ListTabMission")
                .Ref(&Popup7Days::m_PoolMission, "Content/PanelMission/ListMission")
                .Ref(&Popup7Days::m_PanelMission, "Content/PanelMission")
                .Ref(&Popup7Days::m_PanelDiscountHolder, "Content/PanelDiscount")
                .Ref(&Popup7Days::m_TimeCountDown, "Content/TextCountDown");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &Popup7Days::ClosePopup);
        },
        [](engine::TreeBuilder& c) {
            ImageChild(c, "ImageBgr", {0, 0}, {1040, 620});
            TextChild(c, "TextCountDown", {300, 270}, {360, 36}, 20);
            RevealTemplates::BuildScrollView(
                c, "Content/ListDay", {0, 200}, {980, 100}, RevealTemplates::ScrollAxis::Horizontal,
                [](engine::TreeBuilder& content) {
                    content.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
                },
                [](engine::TreeBuilder& view) {
                    view.Add<HorizontalPoolGroup>([](HorizontalPoolGroup& g) {
                        g.m_CellSize = {132, 96};
                        g.m_Spacing = {8, 0};
                        g.m_CellPrefabs = {engine::Resources::LoadTemplate(Tab7Day::kTemplatePath)};
                    });
                    view.Ref(&HorizontalPoolGroup::m_ScrollRect, "Content/ListDay");
                });
            VerticalPoolGroupTemplates::ListChild(c, "Content/ListTabMission", {-390, -90}, {230, 420},
                                                  {220, 90}, ButtonTabEvent::kTemplatePath);
            c.Child("PanelMission", [](engine::TreeBuilder& m) {
                Centred(m, {120, -90}, {760, 420});
                // The list is built inside PanelMission, yet its path is written in full from the
                // popup's root, the same form the reference above uses.
                VerticalPoolGroupTemplates::ListChild(m, "Content/PanelMission/ListMission", {0, 0},
                                                      {760, 420}, {740, 120}, ItemMission7Day::kTemplatePath);
            });
            // The discount panel's own template is put in here when the popup wakes.
            c.Child("PanelDiscount", [](engine::TreeBuilder& d) { Centred(d, {120, -90}, {760, 420}); });
            ButtonChild(c, "ButtonClose", {500, 290}, {56, 56});
        });
}
