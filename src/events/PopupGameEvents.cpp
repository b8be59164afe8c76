/*
 * Runs the event screen: three tabs choose a list type, the list reply fills a column of event
 * cells, and the chosen event's detail reply fills a panel picked by template number. Requests
 * leave through m_DataSender and replies return through ProcessKEvent, so eventInfo, templateId,
 * urlEventDetail and isRefresh hold the context of a pending detail request. Grouped events skip
 * that request and open a group panel from the list data. Panels and the tab cell come from tables
 * that must be filled before the screen needs them. The statics m_IdTab and m_IdTabEvent carry a
 * wanted tab and event into an opening.
 */
#include "events/PopupGameEvents.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

#include "content/AssetBundleManager.h"
#include "engine/AnimationState.h"
#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/JsonReader.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Shutdown.h"
#include "engine/SkeletonData.h"
#include "engine/Sprite.h"
#include "engine/Template.h"
#include "events/EventJsonReader.h"
#include "events/GameEventData.h"
#include "events/HttpEventLoader.h"
#include "events/panels/PanelGroupEvent.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/PoolItem.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/pools/VerticalPoolGroupTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/TabButton.h"
#include "frame/widgets/TabManager.h"
#include "frame/widgets/TabTemplates.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "shop/PopupShop.h"
#include "state/context/Constants.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"
#include "state/items/ItemConsumable.h"

namespace {

// This id and the next go out with a request and mark its reply. The three after them are just
// listened for here, and each one refreshes the open event.
constexpr int GET_LIST_EVENT = 8000;
constexpr int TAB_CLICK_EVENT = 8001;
constexpr int NOTIFY_GAME = 114;
constexpr int UPDATE_BONUS = 116;
constexpr int VERIFY_IAP = 123;
constexpr int64_t kGoldKey = 1001;
constexpr const char* kLayoutPath = "Prefabs/GameEvent/EventSceneLayout";

// Templates that TabEventClick accepts; another number gets the "incompatible" toast and no
// request. A number listed here still needs a RegisterPanel row, so a new event kind has to be
// added in both places.
constexpr std::array kValidTemplates{1,  2,  3,  4,   5,   6,   7,   8,   9,   10,  11,  12,  13, 14,
                                     16, 17, 24, 102, 104, 106, 109, 113, 114, 202, 206, 302, 602};
// The tab kind's own template path; a registered tab cell replaces it.
constexpr const char* kTabCellPath = "Prefabs/GameEvent/ButtonTabEvent";

// The list type each of the three tabs asks for.
struct TabList {
    int tab;
    int type;
};
constexpr TabList kTabLists[] = {{0, PopupGameEvents::TYPE_LIMIT_EVENT},
                                 {1, PopupGameEvents::TYPE_MONTHLY_EVENT},
                                 {2, PopupGameEvents::TYPE_COOL_EVENT}};

struct PanelRow {
    std::string templatePath;
    PopupGameEvents::PanelLoader load;
};
struct TabCell {
    std::string templatePath;
    PopupGameEvents::TabCellFill fill;
};

// A function-local static is built on first use, so panels can be registered during static
// initialisation, whatever order the source files are initialised in.
std::map<int, PanelRow>& Panels() {
    static std::map<int, PanelRow> rows;
    return rows;
}
TabCell& TabCellRow() {
    static TabCell row;
    return row;
}
engine::Ref<PopupGameEvents>& Current() {
    static engine::Ref<PopupGameEvents> current;
    return current;
}

// Exists for its side effect: the comma expression registers the hook during static initialisation
// and yields true. The hook puts the statics back, so no wanted tab or old screen reference
// outlives a shutdown.
const bool kResetRegistered = (engine::RegisterShutdownHook([] {
                                   PopupGameEvents::m_IdTab = -1;
                                   PopupGameEvents::m_IdTabEvent = -1;
                                   Current() = {};
                               }),
                               true);

// A service-named path that may not reach the resources: logged once, the caller takes its fallback.
bool Refused(const std::string& path) {
    // Catches names such as "C:x", a letter followed by a colon, on top of what IsSafePath
    // rejects. The cast is needed because isalpha is undefined for negative char values.
    const bool drive =
        path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    if (engine::Resources::IsSafePath(path) && !drive) return false;
    engine::Debug::LogWarning("---- Refused event resource path: " + path);
    return true;
}

// Searching backwards from position 0 can match just at the start, so the rest of the text is not
// scanned.
bool StartsWith(const std::string& text, std::string_view prefix) { return text.rfind(prefix, 0) == 0; }

// "folder/name" as its two parts; nothing for any other number of parts.
std::optional<std::pair<std::string, std::string>> FolderAndName(const std::string& path) {
    // "a/b" gives {"a", "b"}; "a" and "a/b/c" give nothing.
    const size_t slash = path.find('/');
    if (slash == std::string::npos || path.find('/', slash + 1) != std::string::npos) return std::nullopt;
    return std::make_pair(path.substr(0, slash), path.substr(slash + 1));
}

// Slashes plus one: "5" has one part and is a group head, "5/2" has two and is a member of "5". An
// empty text also counts as one part, so callers test for empty first.
size_t PartCount(const std::string& group) { return std::count(group.begin(), group.end(), '/') + 1; }
std::string FirstPart(const std::string& group) { return group.substr(0, group.find('/')); }

}  // namespace

int PopupGameEvents::m_IdTab = -1;
int PopupGameEvents::m_IdTabEvent = -1;

void PopupGameEvents::RegisterPanel(int templateId, std::string templatePath, PanelLoader load) {
    // Registering the same template number again replaces the earlier row.
    Panels()[templateId] = PanelRow{std::move(templatePath), std::move(load)};
}

void PopupGameEvents::RegisterTabCell(std::string templatePath, TabCellFill fill) {
    TabCellRow() = TabCell{std::move(templatePath), std::move(fill)};
}

PopupGameEvents* PopupGameEvents::ShowYourself() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, Utils::FindCanvas());
    return go ? go->Get<PopupGameEvents>() : nullptr;
}

PopupGameEvents* PopupGameEvents::Find() {
    const engine::Ref<PopupGameEvents>& current = Current();
    // A screen whose destruction has begun counts as absent, so callers don't act on one that is
    // going away.
    return current && !current.IsDestroying() ? current.get() : nullptr;
}

void PopupGameEvents::Awake() {
    BaseScene::Awake();
    Current() = engine::Ref<PopupGameEvents>(this);
}

void PopupGameEvents::OnDestroy() {
    BaseScene::OnDestroy();
    // A newer screen may have taken the slot in its Awake before this one is destroyed; its
    // reference must stay.
    if (Current().get() == this) Current() = {};
}

void PopupGameEvents::Start() {
    BaseScene::Start();
    engine::Ref<PopupGameEvents> self(this);
    // The callback is set before the TabClick at the end of Start. It holds a Ref, not a bare
    // this, because the tab bar may call it when the screen is gone.
    if (auto* bar = m_TabGroup ? m_TabGroup->Get<TabManager>() : nullptr)
        bar->m_TabClickCb = [self](int tabId) {
            if (self) self->TabClick(tabId);
        };
    if (m_GoScrollTabContent) {
        const TabCell& cell = TabCellRow();
        // Must come before the first setAdapter, so cells are made from the registered template.
        // If that one does not load, the list keeps the cell it was built with.
        if (auto tpl = engine::Resources::LoadTemplate(cell.templatePath))
            m_GoScrollTabContent->m_CellPrefabs = {tpl};
        m_GoScrollTabContent->howToUseCellData([self](engine::SceneObject* go, const PoolItem& item) {
            const auto* entry = item.As<std::shared_ptr<GameEventInfo>>();
            const TabCell& row = TabCellRow();
            if (!self || !entry || !*entry || !row.fill) return;
            // The third argument marks the selected cell. It is worked out at each fill, which is
            // why a change of selection needs the cells filled again.
            row.fill(go, *entry, (*entry)->m_EventId == self->m_CurrentEventId, [self](int eventId) {
                if (self) self->TabEventClick(eventId);
            });
        });
    }
    // One waiting notice is used up per opening, and it overrides a tab or event set earlier. Its
    // type serves as the tab number and its id as the event to select; a null notice is removed
    // without effect.
    auto& notices = StaticData::m_ShopNotification;
    if (!notices.empty()) {
        if (const auto& first = notices.front()) {
            m_IdTab = first->m_DataEventType;
            m_IdTabEvent = first->m_DataEventId;
        }
        notices.erase(notices.begin());
    }
    if (m_IdTab != -1) {
        TabClick(m_IdTab);
        // Just the tab is cleared here. m_IdTabEvent has to last until the list reply, where
        // InitTabEvent uses it.
        m_IdTab = -1;
    } else {
        TabClick(0);
    }
    StaticData::m_HasOpenEventPopup = true;
}

void PopupGameEvents::TabClick(int tabId) {
    // A click on the open tab sends no second list request.
    if (tabId == currTab) return;
    // Forgets the old selection, so that an event with the same id in the new list is not taken
    // for one already open and skipped by TabEventClick.
    m_CurrentEventId = -1;
    currTab = tabId;
    if (m_TabGroup)
        for (int i = 0; i < m_TabGroup->childCount(); ++i)
            if (auto* tab = m_TabGroup->GetChild(i)->Get<TabButton>())
                tab->SetOn(tab->m_ButtonTabId == tabId);
    // A tab number outside the table changes the marked button but asks for no list.
    for (const TabList& row : kTabLists)
        if (row.tab == tabId) GetListEvent(row.type);
}

void PopupGameEvents::GetListEvent(int typeEvent) {
    currTypeEvent = typeEvent;
    if (m_DataSender)
        m_DataSender->RequestEvent(GET_LIST_EVENT, HttpEventLoader::GetUrlListEvents(typeEvent));
}

void PopupGameEvents::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BaseScene::ProcessKEvent(eventId, data);
    switch (eventId) {
        case GET_LIST_EVENT:
            OnListReply(data);
            break;
        case TAB_CLICK_EVENT:
            OnDetailReply(data);
            break;
        case NOTIFY_GAME:
        case UPDATE_BONUS:
        case VERIFY_IAP:
            RefreshEvent();
            break;
        default:
            break;
    }
}

void PopupGameEvents::OnListReply(const engine::Bytes* data) {
    const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
    const nlohmann::json reply = engine::ReadJson(text);
    const nlohmann::json* list = EventJsonReader::Array(reply, "eventList");
    engine::Debug::Log("-- num event:" + std::to_string(list ? list->size() : 0));
    // The old list goes even when the reply is empty or has no "eventList"; InitTabEvent then
    // takes its no-event path.
    m_LstEventInfo.clear();
    if (list)
        for (const nlohmann::json& entry : *list) {
            const int id = EventJsonReader::Int(entry, "id");
            // This filter and the check-in one below run before grouping, so a dropped entry can
            // be neither a group's head nor its member.
            if (GameEventInfo::IsEventBreak(id)) continue;
            const int tpl = EventJsonReader::Int(entry, "template");
            if (tpl == GameEventInfo::EVENT_CHECK_IN) continue;
            m_LstEventInfo.push_back(std::make_shared<GameEventInfo>(
                id, tpl, EventJsonReader::Text(entry, "name"), EventJsonReader::Long(entry, "timeRemain"),
                EventJsonReader::Text(entry, "image"), EventJsonReader::Text(entry, "urlNext"),
                EventJsonReader::Text(entry, "group"), EventJsonReader::Text(entry, "notice")));
        }
    m_LstEventInfo = groupEvents();
    InitTabEvent(m_LstEventInfo);
}

std::vector<std::shared_ptr<GameEventInfo>> PopupGameEvents::groupEvents() const {
    // Example: groups "5", "5/1", "5/2" and "" give two entries. The first becomes the head, with
    // itself and both members in groupEvent; the last stays a plain event. An entry "9/1" without
    // a head "9" is not marked here and keeps its own cell. The pointers are copied, not the
    // entries, so the marks also land on the objects in m_LstEventInfo.
    std::vector<std::shared_ptr<GameEventInfo>> copy;
    copy.reserve(m_LstEventInfo.size());
    for (const auto& entry : m_LstEventInfo)
        if (entry) copy.push_back(entry);
    // Members by the name of the group they name, in list order: one pass, not a scan per head.
    std::unordered_map<std::string, std::vector<GameEventInfo*>> members;
    // The bare pointers stay valid because copy owns the entries and nothing is erased from it
    // until the last step.
    for (const auto& entry : copy)
        if (!entry->m_Group.empty() && PartCount(entry->m_Group) >= 2)
            members[FirstPart(entry->m_Group)].push_back(entry.get());
    for (const auto& head : copy) {
        if (head->m_Group.empty()) continue;
        engine::Debug::Log("---- group parts: " + std::to_string(PartCount(head->m_Group)));
        if (PartCount(head->m_Group) != 1) continue;
        // Cleared before the head is copied into its own list, so that copy carries no nested
        // members and a repeated run does not add them twice.
        head->groupEvent.clear();
        head->groupEvent.push_back(*head);
        auto it = members.find(head->m_Group);
        if (it == members.end()) continue;
        for (GameEventInfo* member : it->second) {
            // The head already stands first in its list; an entry with the same id must not follow
            // it or be marked as a member.
            if (member->m_EventId == head->m_EventId) continue;
            // Set before the push so the member's copy carries the mark too.
            member->isGrouped = true;
            head->groupEvent.push_back(*member);
        }
    }
    // Members leave the column last, since the loop above still reads them through the bare
    // pointers.
    std::erase_if(copy, [](const auto& e) { return !e->m_Group.empty() && e->isGrouped; });
    return copy;
}

void PopupGameEvents::InitTabEvent(const std::vector<std::shared_ptr<GameEventInfo>>& list) {
    if (list.empty()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_EVENT_SCENE_NO_EVENT"));
        // No event will be selected to replace the old panel, so it is removed here along with the
        // cells.
        DestroyPanels();
        if (m_GoScrollTabContent) m_GoScrollTabContent->setAdapter({}, true);
        return;
    }
    std::vector<PoolItem> items(list.begin(), list.end());
    if (m_GoScrollTabContent) m_GoScrollTabContent->setAdapter(items, true);
    if (m_IdTabEvent == -1) {
        TabEventClick(list.front()->m_EventId);
    } else {
        const int wanted = m_IdTabEvent;
        // Cleared before the click, so the wanted event is used once and the next list opens at
        // its first entry.
        m_IdTabEvent = -1;
        TabEventClick(wanted);
    }
}

std::shared_ptr<GameEventInfo> PopupGameEvents::FindEntry(int eventId) const {
    for (const auto& entry : m_LstEventInfo)
        if (entry && entry->m_EventId == eventId) return entry;
    return nullptr;
}

void PopupGameEvents::MarkTabCells() {
    // Cells get their selected mark while being filled, so the visible ones are filled again to
    // move it.
    if (m_GoScrollTabContent) m_GoScrollTabContent->reloadDataToVisibleCell();
}

void PopupGameEvents::DestroyPanels() {
    if (!m_GoContent) return;
    for (int i = 0; i < m_GoContent->childCount(); ++i) {
        engine::SceneObject* child = m_GoContent->GetChild(i);
        // Inactive children are left in place.
        if (child->activeSelf()) engine::Destroy(child);
    }
}

void PopupGameEvents::TabEventClick(int eventId) {
    // A repeated click on the open event does nothing; a refresh passes the same id on purpose and
    // must get through.
    if (eventId == m_CurrentEventId && !isRefresh) return;
    m_CurrentEventId = eventId;
    MarkTabCells();
    // On a refresh the old panel stays, so ShowPanel or ShowGroup can update it in place.
    if (!isRefresh) DestroyPanels();
    std::shared_ptr<GameEventInfo> entry = FindEntry(eventId);
    if (!entry) {
        // Each early exit clears the flag. Left set, it would make the next ordinary click count
        // as a refresh and keep the previous event's panel.
        isRefresh = false;
        return;
    }
    eventInfo = entry;
    if (!IsEventTemplateValid(entry->m_TemplateId)) {
        isRefresh = false;
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_EVENT_SCENE_EVENT_INCOMPATIBLE"));
        return;
    }
    // A group is shown from what the list reply already brought, so it sends no detail request
    // from here.
    if (!entry->groupEvent.empty() || entry->isGrouped) {
        ShowGroup(*entry);
        isRefresh = false;
        return;
    }
    // Kept until the reply: OnDetailReply compares the reply's URL with this one and picks the
    // parser by templateId. isRefresh also stays set until then.
    urlEventDetail = HttpEventLoader::GetUrlEventDetail(entry->m_UrlNext, entry->m_EventId);
    templateId = entry->m_TemplateId;
    if (urlEventDetail.empty()) {
        isRefresh = false;
        return;
    }
    if (m_DataSender) m_DataSender->RequestEvent(TAB_CLICK_EVENT, urlEventDetail);
}

void PopupGameEvents::RefreshEvent() {
    // Lets the current id past the repeat test in TabEventClick. With nothing selected the id is
    // -1; when no entry has that id, the click just clears the flag again.
    isRefresh = true;
    TabEventClick(m_CurrentEventId);
}

void PopupGameEvents::OnDetailReply(const engine::Bytes* data) {
    // Groups are opened without a detail request from this screen, so a reply that lands while one
    // is selected must not replace the group panel.
    if (!eventInfo || !eventInfo->groupEvent.empty() || eventInfo->isGrouped) return;
    // Only the reply to the URL asked last: a late one of an earlier selection would fill the wrong panel.
    NetworkController* net = NetworkController::GetInstance();
    if (!net || net->CurrentReplyLink() != NetworkController::ReplyLink::WebService ||
        net->CurrentReplyUrl() != urlEventDetail) {
        // isRefresh is left as it is, because the reply still awaited needs it.
        engine::Debug::Log("---- Drop an event detail of an earlier request");
        return;
    }
    const std::string text = data ? std::string(data->begin(), data->end()) : std::string();
    // A body that is no JSON object is no detail, whatever the template's parser would make of it.
    std::shared_ptr<GameEventData> detail =
        engine::ReadJson(text).is_object() ? HttpEventLoader::ParseEventData(templateId, text) : nullptr;
    if (!detail) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_ERROR_LOAD_EVENT"));
        isRefresh = false;
        return;
    }
    // The id and time left are taken from the list entry and overwrite whatever the parser set.
    detail->m_EventId = eventInfo->m_EventId;
    detail->m_TimeLeft = eventInfo->m_TimeLeftInSec;
    FillInfoEvent(std::move(detail));
    // Cleared after FillInfoEvent, which passes the flag on to ShowPanel.
    isRefresh = false;
}

void PopupGameEvents::FillInfoEvent(std::shared_ptr<GameEventData> detail) {
    if (!ShowPanel(templateId, m_GoContent.get(), goPanelEvent, std::move(detail), urlEventDetail, isRefresh))
        engine::Debug::LogWarning("---- No panel for event template " + std::to_string(templateId));
}

bool PopupGameEvents::ShowPanel(int templateId, engine::SceneObject* parent,
                                engine::Ref<engine::SceneObject>& panel,
                                std::shared_ptr<GameEventData> detail, const std::string& url, bool refresh) {
    // False means that no panel is registered for the template. A registered template that gives
    // no object still returns true, so the caller's "No panel" warning covers just the first case.
    auto row = Panels().find(templateId);
    if (row == Panels().end()) return false;
    // Just a refresh reuses the panel, and not one being destroyed. If it is gone, a new one is
    // built and written back through the reference, while the loader is still told it is a
    // refresh.
    engine::SceneObject* go = refresh && !panel.IsDestroying() ? panel.get() : nullptr;
    if (!go) {
        go = Utils::LoadPrefabAndInstantiate(row->second.templatePath, parent);
        if (!go) return true;
        panel = engine::Ref<engine::SceneObject>(go);
    }
    go->SetActive(true);
    if (row->second.load) row->second.load(go, std::move(detail), url, refresh);
    return true;
}

void PopupGameEvents::ShowGroup(const GameEventInfo& entry) {
    // A refresh of the group refreshes its selected member in place.
    if (isRefresh && goPanelEvent && !goPanelEvent.IsDestroying())
        if (auto* group = goPanelEvent->Get<PanelGroupEvent>()) {
            group->RefreshEvent(group->m_CurrentEventId);
            return;
        }
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kGroupPanelPath, m_GoContent.get());
    auto* group = go ? go->Get<PanelGroupEvent>() : nullptr;
    if (!group) return;
    // Remembered so that a later refresh finds the group panel and takes the branch above.
    goPanelEvent = engine::Ref<engine::SceneObject>(go);
    group->InitGroup(entry.groupEvent, this);
}

void PopupGameEvents::BackButton() { Utils::LoadHome2Scene(); }

void PopupGameEvents::ButtonShopFeatherClick() { PopupShop::ShowUp(8); }

// ---- Static helpers

std::shared_ptr<engine::Sprite> PopupGameEvents::LoadEventSprite(const std::string& path) {
    if (path.empty()) return nullptr;
    // A refused path still shows the fallback picture, while an empty one gives null.
    if (Refused(path)) return engine::Resources::TryLoad<engine::Sprite>(kSpriteFallback);
    if (StartsWith(path, "Images/")) return engine::Resources::TryLoad<engine::Sprite>(path);
    // Example: "Shop/icon" looks for "icon" in the two bundles of the current language, then for
    // "_Pack/Shop/icon" and "_Pack2/Shop/icon", and ends at the fallback. A path with any other
    // number of parts gives null without a fallback.
    const auto parts = FolderAndName(path);
    if (!parts) return nullptr;
    const auto& [folder, name] = *parts;
    const bool vi = Constants::DEFAULT_LANGUAGE == Language::VI;
    const AssetBundleManager& bundles = AssetBundleManager::GetInstance();
    // Order matters: the EX bundle comes first, so its sprite wins over one of the same name in
    // the plain bundle.
    for (int bundle :
         vi ? std::array{AssetBundleManager::BUNDLE_EVENT_EX, AssetBundleManager::BUNDLE_EVENT}
            : std::array{AssetBundleManager::BUNDLE_EVENT_GLOBAL_EX, AssetBundleManager::BUNDLE_EVENT_GLOBAL})
        if (auto sprite = bundles.LoadSprite(bundle, name)) return sprite;
    for (const char* root : {"_Pack/", "_Pack2/"})
        if (auto sprite = engine::Resources::Probe<engine::Sprite>(root + folder + "/" + name)) return sprite;
    return engine::Resources::TryLoad<engine::Sprite>(kSpriteFallback);
}

void PopupGameEvents::LoadEventSkeleton(engine::CanvasSkeleton* skeletonGraphic, const std::string& path) {
    if (!skeletonGraphic || path.empty() || Refused(path)) return;
    std::shared_ptr<const engine::SkeletonData> data;
    std::shared_ptr<const engine::Material> material;
    // These prefixes name resources directly, with a data asset and a material side by side:
    // "_Pack/a" needs "_Pack/a_SkeletonData". The other branch looks in bundles by bare name and
    // leaves the material null.
    if (StartsWith(path, "Images/") || StartsWith(path, "_Pack/")) {
        engine::Debug::Log("------- Load skeleton: " + path);
        data = engine::Resources::TryLoad<engine::SkeletonData>(path + "_SkeletonData");
        if (!data) {
            // Without data the component is switched off, so it does not go on showing an earlier
            // skeleton.
            skeletonGraphic->SetEnabled(false);
            return;
        }
        material = engine::Resources::TryLoad<engine::Material>(path + "_Material");
    } else {
        const auto parts = FolderAndName(path);
        if (!parts) return;
        const std::string& name = parts->second;
        engine::Debug::Log("------- Load skeleton: " + name);
        const AssetBundleManager& bundles = AssetBundleManager::GetInstance();
        data = bundles.LoadSkeletonData(AssetBundleManager::BUNDLE_EVENT_EX, name + "_SkeletonData");
        if (!data) data = bundles.LoadSkeletonData(AssetBundleManager::BUNDLE_EVENT, name + "_SkeletonData");
    }
    // Data, material and starting animation are set before Initialize, which builds from them. The
    // state is asked for afterwards and may be null.
    skeletonGraphic->SetSkeletonData(std::move(data));
    skeletonGraphic->SetMaterial(std::move(material));
    skeletonGraphic->SetStartingAnimation("Idle");
    skeletonGraphic->SetStartingLoop(true);
    skeletonGraphic->Initialize();
    if (engine::AnimationState* state = skeletonGraphic->state()) state->SetAnimation(0, "Idle", true);
}

std::shared_ptr<engine::AudioClip> PopupGameEvents::LoadEventAudioClip(const std::string& path) {
    if (path.empty() || Refused(path)) return nullptr;
    // "Sounds/win" is loaded as it stands, while "Event/win" becomes "_Pack/Event/win".
    if (StartsWith(path, "Sounds/") || StartsWith(path, "Pack/")) {
        engine::Debug::Log("------- Load audio editor: " + path);
        return engine::Resources::TryLoad<engine::AudioClip>(path);
    }
    const auto parts = FolderAndName(path);
    if (!parts) return nullptr;
    engine::Debug::Log("------- Load Audio editor: " + path);
    return engine::Resources::TryLoad<engine::AudioClip>("_Pack/" + parts->first + "/" + parts->second);
}

bool PopupGameEvents::IsEventTemplateValid(int templateId) {
    return std::find(kValidTemplates.begin(), kValidTemplates.end(), templateId) != kValidTemplates.end();
}

std::string PopupGameEvents::GetPathIconMaterial(const std::shared_ptr<ModelObject>& item) {
    // Null or a non-consumable item gives an empty path. Among consumables, key 1001 gives the
    // gold icon and every other key the gem icon.
    auto consumable = item ? item->As<ItemConsumable>() : nullptr;
    if (!consumable) return "";
    return consumable->m_ItemKey == kGoldKey ? "Event/icon_gold" : "Event/icon_gem";
}

// ---- Templates

void PopupGameEvents::RegisterTemplates() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Image>().Add<PopupGameEvents>();
        // The numbers 0, 1 and 2 are the tab ids that TabClick receives; they must match the rows
        // of kTabLists or a tab asks for no list.
        TabTemplates::TabBarChild(b, "TabGroup", {-300, 280}, {600, 64}, {180, 56},
                                  {{"TabWeek", 0, -190}, {"TabMonth", 1, 0}, {"TabCool", 2, 190}});
        VerticalPoolGroupTemplates::ListChild(b, "ListEvent", {-500, -40}, {260, 560}, {240, 96},
                                              kTabCellPath);
        // Holds the event panels. DestroyPanels removes its active children, so nothing permanent
        // belongs under it.
        b.Child("Content", [](engine::TreeBuilder& c) { Centred(c, {130, -40}, {940, 560}); });
        ButtonChild(b, "ButtonBack", {-600, 300}, {72, 64}, "Text");
        ButtonChild(b, "ButtonShopFeather", {600, 300}, {72, 64}, "Text");
        b.Ref(&PopupGameEvents::m_TabGroup, "TabGroup")
            .Ref(&PopupGameEvents::m_GoScrollTabContent, "ListEvent")
            .Ref(&PopupGameEvents::m_GoContent, "Content");
        FrameTemplates::BindClick(b, "ButtonBack", &PopupGameEvents::BackButton);
        FrameTemplates::BindClick(b, "ButtonShopFeather", &PopupGameEvents::ButtonShopFeatherClick);
    });
    engine::Templates::Register(kLayoutPath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<engine::Canvas>().Add<engine::GraphicRaycaster>();
    });
    // Opening the scene by name builds the bare canvas first, then this screen beneath it.
    // ShowYourself instead puts the screen under a canvas that is already there.
    engine::SceneManager::Register(kSceneName, [](engine::SceneBuilder& scene) {
        engine::SceneObject* root = scene.Instantiate(kLayoutPath);
        if (!root) return;
        root->SetName("Canvas");
        Utils::LoadPrefabAndInstantiate(kTemplatePath, root);
    });
}
