/*
 * Runs the event host: a tab click asks the web service for a list, the reply becomes shared
 * headline records, and selecting one fills the detail area with the panel for its template. Start
 * chooses the first tab from a queued shop notice or the static resume values, and OnListReply
 * chooses the first event, both through the same handlers that serve clicks. The records are
 * shared state: a one-second timer counts them down, the list cells draw from them and the open
 * panel is handed one.
 */
#include "eventtemplates/host/KvEventScene.h"

#include <nlohmann/json.hpp>

#include "engine/Canvas.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "eventtemplates/KvGameEventBehavior.h"
#include "eventtemplates/host/KvButtonHeadlineEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"

namespace {

using HeadlinePtr = std::shared_ptr<KvEventHeadlineInfo>;

// The scene's id block: 0 until the class is first used in a run.
int g_starter = 0;

// The comma expression registers the hook while this file's statics are initialized. After a
// shutdown, a second run in the same process neither reopens an old event nor reuses an old id
// block.
const bool kResetRegistered = (engine::RegisterShutdownHook([] {
                                   KvEventScene::ResumeTabId = -1;
                                   KvEventScene::ResumeEventId = -1;
                                   g_starter = 0;
                               }),
                               true);

struct PanelRow {
    int templateId;
    const char* name;
};
// Several template ids may share one panel: 2, 102 and 202 all open KvAccumulatedEvent. Each name
// is appended to kPanelFolder, so it must equal the last part of the path its panel is registered
// under.
constexpr PanelRow kPanels[] = {
    {2, "KvAccumulatedEvent"},    {102, "KvAccumulatedEvent"},      {202, "KvAccumulatedEvent"},
    {3, "KvFightBossEvent"},      {4, "KvItemExchangeEvent"},       {9, "KvPackValueEvent"},
    {10, "KvMonthCardEvent"},     {11, "KvEquipmentExchangeEvent"}, {12, "KvShelterMissionEvent"},
    {16, "KvEasterPrayEvent"},    {17, "KvDauDanhTrangEvent"},      {24, "KvGiftCodeEvent"},
    {104, "KvGemExchangeEvent"},  {109, "KvOnePackEvent"},          {113, "KvBrokenSpaceEventV2"},
    {114, "KvGrowthFundEventV2"}, {302, "KvHeroLotteryEvent"},
};

std::string TextOf(const engine::Bytes* data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

}  // namespace

int KvEventScene::ResumeTabId = -1;
int KvEventScene::ResumeEventId = -1;

// Zero means no block has been taken, so the generator runs once and later calls return the same
// number. The list request and the check in ProcessKEvent both derive their id from it and
// therefore agree.
int KvEventScene::SV_ID_STARTER() {
    if (g_starter == 0) g_starter = EventUtils::GenServiceEventStarter();
    return g_starter;
}

int KvEventScene::ListTypeOfTab(int tabId) {
    switch (tabId) {
        case TAB_EVENT_WEEK:
            return 1;
        case TAB_EVENT_MONTH:
            return 3;
        case TAB_EVENT_COOL:
            return 2;
        default:
            return kListTypeOther;
    }
}

// Searches the table by id: 302 gives "Prefabs/KvEvent/KvHeroLotteryEvent", while an id missing
// from it, such as 106, gives an empty path that LoadEventDetail reports as unknown.
std::string KvEventScene::GetPrefabEventDetail(int templateId) {
    for (const PanelRow& row : kPanels)
        if (row.templateId == templateId) return std::string(kPanelFolder) + row.name;
    return {};
}

KvEventScene::KvEventScene() = default;
KvEventScene::~KvEventScene() = default;

void KvEventScene::Awake() {
    BaseScene::Awake();
    // The class takes its block before any panel can exist.
    SV_ID_STARTER();
    engine::Ref<KvEventScene> self(this);
    if (m_TabMng)
        m_TabMng->m_TabClickCb = [self](int tabId) {
            if (self) self->OnTabEventClick(tabId);
        };
    BindCells();
    // Counts each listed record down by one per second and stops at zero: 2 becomes 1, then 0, and
    // stays there. The timer advances only through Update.
    m_ActionCountdownTimeEvent = std::make_unique<ActionRepeatTimer>(1.0f, [self] {
        if (!self) return;
        for (const HeadlinePtr& info : self->_lstEventHeadlineInfo)
            if (info && info->m_TimeLeftInSec > 0) --info->m_TimeLeftInSec;
    });
}

// Tells the pool how to fill a cell. Cells are reused for other records, so each binding replaces
// both the record and the click callback; the cell gets a raw pointer and does not own the record.
void KvEventScene::BindCells() {
    if (!m_PoolEventHeadline) return;
    engine::Ref<KvEventScene> self(this);
    m_PoolEventHeadline->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
        const HeadlinePtr* info = item.As<HeadlinePtr>();
        auto* cell = go ? go->Get<KvButtonHeadlineEvent>() : nullptr;
        if (!cell || !info || !*info) return;
        cell->SetEventHeadlineInfo(info->get());
        cell->m_ButtonClickCallback = [self](int eventId) {
            if (self) self->OnButtonEventClick(eventId);
        };
    });
}

// A queued shop notice wins over resume values set by a caller, and one notice is used up per
// start, even if its pointer is null. A valid tab value is cleared once used, while ResumeEventId
// waits for OnListReply to find the event. With nothing to resume, -1 fails IsTabIdValid and the
// week tab opens.
void KvEventScene::Start() {
    BaseScene::Start();
    auto& notices = StaticData::m_ShopNotification;
    if (!notices.empty()) {
        if (const auto& first = notices.front()) {
            ResumeTabId = first->m_DataEventType;
            ResumeEventId = first->m_DataEventId;
        }
        notices.erase(notices.begin());
    }
    if (!IsTabIdValid(ResumeTabId)) {
        if (m_TabMng) m_TabMng->SetTabActive(TAB_EVENT_WEEK);
        OnTabEventClick(TAB_EVENT_WEEK);
        return;
    }
    const int tab = ResumeTabId;
    if (m_TabMng) m_TabMng->SetTabActive(tab);
    OnTabEventClick(tab);
    ResumeTabId = -1;
}

void KvEventScene::Update() {
    if (m_ActionCountdownTimeEvent) m_ActionCountdownTimeEvent->UpdateTimer(engine::Time::deltaTime());
}

// Remembers the URL before sending, because ProcessKEvent compares each reply with it. A tab
// without a URL sends nothing and leaves the shown list in place.
void KvEventScene::OnTabEventClick(int tabId) {
    m_UrlListAsked = HttpEventLoader::GetUrlListEvents(ListTypeOfTab(tabId));
    if (m_UrlListAsked.empty()) return;
    if (m_DataSender) m_DataSender->RequestEvent(SV_GET_LIST_EVENTS(), m_UrlListAsked);
}

// The tabs share one service id, so only the URL tells their replies apart. If week and then month
// are clicked quickly, the week reply's URL differs from m_UrlListAsked and the reply is dropped.
// Without a network controller there is nothing to compare and the reply is taken.
void KvEventScene::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(serviceId, data);
    if (serviceId != SV_GET_LIST_EVENTS() || !data) return;
    // A reply to a tab asked before the last one would list the wrong tab.
    NetworkController* net = NetworkController::GetInstance();
    if (net && (net->CurrentReplyLink() != NetworkController::ReplyLink::WebService ||
                net->CurrentReplyUrl() != m_UrlListAsked)) {
        engine::Debug::Log("---- Drop an event list of an earlier tab");
        return;
    }
    OnListReply(data);
}

// Rebuilds the records from the reply, hands them to the pool, then opens one event. With ids 7
// and 9 and ResumeEventId 9, event 9 opens; with no match the first entry, 7, is selected and
// ResumeEventId stays set for a later list.
void KvEventScene::OnListReply(const engine::Bytes* data) {
    // A root that is no object, or has no "eventList" array, reads as an empty list.
    const nlohmann::json reply = engine::ReadJson(TextOf(data));
    const nlohmann::json* list = EventJsonReader::Array(reply, "eventList");
    const size_t count = list ? list->size() : 0;
    engine::Debug::Log("-- Count event:" + std::to_string(count));
    _lstEventHeadlineInfo.clear();
    int defaultId = -1;
    bool resumeMatch = false;
    for (size_t i = 0; i < count; ++i) {
        const nlohmann::json& entry = (*list)[i];
        const int id = EventJsonReader::Int(entry, "id");
        const int tpl = EventJsonReader::Int(entry, "template");
        if (i == 0) defaultId = id;
        if (id == ResumeEventId) resumeMatch = true;
        if (tpl == kTemplateHidden) continue;
        auto info = std::make_shared<KvEventHeadlineInfo>();
        info->m_EventId = id;
        info->m_TemplateId = tpl;
        info->m_ImageIcon = EventJsonReader::Text(entry, "image");
        info->m_EventName = ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(entry, "name"));
        info->m_TimeLeftInSec = EventJsonReader::Int(entry, "timeRemain");
        info->m_UrlNext = EventJsonReader::Text(entry, "urlNext");
        info->m_NotifyEnable = !EventJsonReader::Text(entry, "notice").empty();
        _lstEventHeadlineInfo.push_back(std::move(info));
    }
    if (m_PoolEventHeadline) {
        // Each item wraps a HeadlinePtr, the exact type BindCells asks for with As; another type
        // here would leave the cells unfilled.
        std::vector<PoolItem> items(_lstEventHeadlineInfo.begin(), _lstEventHeadlineInfo.end());
        m_PoolEventHeadline->setAdapter(items, true);
    }
    if (resumeMatch) {
        const int wanted = ResumeEventId;
        ResumeEventId = -1;
        OnButtonEventClick(wanted);
    } else if (defaultId > 0) {
        OnButtonEventClick(defaultId);
    }
}

// Each record's flag is rewritten, so the previous selection goes off in the same pass. Visible
// cells are reloaded even when no record has the id; the open panel then stays. If ids repeat, all
// of them are marked and the last one opens.
void KvEventScene::OnButtonEventClick(int eventIdSelected) {
    HeadlinePtr chosen;
    for (const HeadlinePtr& info : _lstEventHeadlineInfo) {
        info->m_Selected = info->m_EventId == eventIdSelected;
        if (info->m_Selected) chosen = info;
    }
    if (m_PoolEventHeadline) m_PoolEventHeadline->reloadDataToVisibleCell();
    if (!chosen) return;
    m_PanelHeadline = chosen;
    LoadEventDetail(chosen.get());
}

// Empties the detail area first, so an unknown template ends with a toast and no panel rather than
// with the previous event's panel.
void KvEventScene::LoadEventDetail(KvEventHeadlineInfo* eventHeadlineInfo) {
    if (!eventHeadlineInfo) return;
    // Goes backwards, so that removing a child cannot shift the indices still to be visited.
    if (m_TfEventDetail)
        for (int i = m_TfEventDetail->childCount() - 1; i >= 0; --i)
            engine::Destroy(m_TfEventDetail->GetChild(i));
    const std::string path = GetPrefabEventDetail(eventHeadlineInfo->m_TemplateId);
    engine::SceneObject* go =
        path.empty() ? nullptr : Utils::LoadPrefabAndInstantiate(path, m_TfEventDetail.get());
    // A template whose panel this client does not carry reads as unknown too.
    if (!go) {
        Toast::ShowToast("Unknown event template " + std::to_string(eventHeadlineInfo->m_TemplateId));
        return;
    }
    go->SetActive(true);
    // SetEventInfo starts the panel's work, for template 302 its detail request, so it comes after
    // the panel is made active.
    if (auto* panel = go->Get<KvGameEventBehavior>()) panel->SetEventInfo(eventHeadlineInfo);
}

void KvEventScene::ButtonShopFeatherClick() { PopupShop::ShowUp(8); }

void KvEventScene::ButtonBackClick() { Utils::LoadHome2Scene(PopupId::PopupNone); }

// ---- The scene

void KvEventScene::RegisterScene() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    engine::Templates::Register(kLayoutPath, [](TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>().Add<KvEventScene>();
        ImageChild(b, "ImageBackground", {0, 0}, {1136, 640});
        TabTemplates::TabBarChild(b, "TabEvent", {0, 280}, {600, 64}, {180, 56},
                                  {{"TabWeek", TAB_EVENT_WEEK, -190},
                                   {"TabMonth", TAB_EVENT_MONTH, 0},
                                   {"TabCool", TAB_EVENT_COOL, 190}});
        // Each tab's caption over both its looks.
        const std::pair<const char*, const char*> captions[] = {
            {"TabEvent/TabWeek", "LBL_WEEK_EVENT"},
            {"TabEvent/TabMonth", "MISC_2_UTILS_MSG_MONTH_EVENT"},
            {"TabEvent/TabCool", "MISC_2_UTILS_LBL_COOL_EVENT"}};
        for (const auto& [tab, key] : captions)
            b.Link(tab, [key = key](engine::SceneObject* button) {
                engine::SceneObject* caption = engine::SceneObject::CreateUi("Text", button);
                caption->transform()->SetSizeDelta({180, 56});
                auto* text = caption->Add<engine::Text>();
                text->SetFontSize(22);
                text->SetAlignment(engine::TextAnchor::MiddleCenter);
                // The caption is as large as its button and lies over it, so it must not catch the
                // clicks meant for the button.
                text->SetRaycastTarget(false);
                text->SetText(I2LanguagesHelper::GetTranslation(key));
                return true;
            });
        VerticalPoolGroupTemplates::ListChild(b, "ListEvent", {-440, -40}, {250, 540}, {240, 96},
                                              KvButtonHeadlineEvent::kTemplatePath);
        b.Child("EventDetail", [](TreeBuilder& c) { Centred(c, {130, -40}, {860, 540}); });
        ButtonChild(b, "ButtonBack", {-520, 290}, {72, 56}, "Text");
        ButtonChild(b, "ButtonShopFeather", {520, 290}, {72, 56}, "Text");
        for (const auto& [button, key] :
             {std::pair{"ButtonBack/Text", "LBL_BACK"}, std::pair{"ButtonShopFeather/Text", "LBL_SHOP"}})
            b.Link(button, [key = key](engine::SceneObject* caption) {
                auto* text = caption->Get<engine::Text>();
                if (!text) return false;
                text->SetText(I2LanguagesHelper::GetTranslation(key));
                // A size smaller, so a two-word caption takes two lines of the small button.
                text->SetFontSize(20);
                return true;
            });
        // These paths fill the fields that Awake, BindCells and LoadEventDetail use, so renaming a
        // child means changing its path here too.
        b.Ref(&KvEventScene::m_TabMng, "TabEvent")
            .Ref(&KvEventScene::m_PoolEventHeadline, "ListEvent")
            .Ref(&KvEventScene::m_TfEventDetail, "EventDetail");
        FrameTemplates::BindClick(b, "ButtonBack", &KvEventScene::ButtonBackClick);
        FrameTemplates::BindClick(b, "ButtonShopFeather", &KvEventScene::ButtonShopFeatherClick);
    });
    // The battle that returns here names the scene with a small "c"; both load it.
    for (const char* name : {kSceneName, kSceneNameAlias})
        engine::SceneManager::Register(name, [](engine::SceneBuilder& scene) {
            engine::SceneObject* root = scene.Instantiate(kLayoutPath);
            if (!root) return;
            root->SetName("Canvas");
        });
}
