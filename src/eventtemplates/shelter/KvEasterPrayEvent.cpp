/*
 * Runs the panel from server replies: SetEventInfo hides the content and requests the detail,
 * ProcessKEvent receives it, and ParseEventDetail turns it into a record kept in _eventData. The
 * first detail sets up the whole panel, later ones refresh materials and statues. The carousel
 * calls back with the selected statue, whose record is copied into _currentStatueData and decides
 * which action buttons appear. An action goes through Act, and its reply shows the reward and
 * requests the detail again, so the panel follows the server's state instead of changing its own
 * records.
 */
#include "eventtemplates/shelter/KvEasterPrayEvent.h"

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
#include "eventtemplates/shelter/KvBoxEasterStatues.h"
#include "eventtemplates/shelter/KvEasterStatue.h"
#include "eventtemplates/shelter/PopupEasterPrayRewards.h"
#include "frame/base/Faces.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/ServerLocalization.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/items/ItemConsumable.h"
#include "state/items/PlayerInventory.h"

namespace {

// First of the service ids this panel uses; 0 means that none have been reserved yet.
int g_Starter = 0;
// The comma expression registers the hook while statics are initialised and leaves true as the
// value. After the hook has run, the next SV_STARTER call reserves new ids.
const bool kResetRegistered = (engine::RegisterShutdownHook([] { g_Starter = 0; }), true);

std::string Body(const engine::Bytes* data) {
    return data ? std::string(data->begin(), data->end()) : std::string();
}

// The single consumable of a reward-list text; none when the list holds anything else.
std::shared_ptr<ItemConsumable> FirstConsumable(const std::vector<int64_t>& numbers) {
    auto preview = BonusModel::ParseBonusPreview(numbers);
    if (!preview) return nullptr;
    // Entries that are not consumables are passed over, so a list with several kinds still yields
    // its first consumable.
    for (const ModelObject& model : preview->ToListModelObject(false))
        if (auto item = std::dynamic_pointer_cast<ItemConsumable>(model.Item())) return item;
    return nullptr;
}

void ShowPrice(const std::shared_ptr<ItemConsumable>& price, const engine::Ref<engine::Image>& icon,
               const engine::Ref<engine::Text>& text) {
    // Without a price, the icon and the text keep what they showed before.
    if (!price) return;
    if (icon) icon->SetSprite(ResourceHelper::LoadItemConsumableSprite(price->m_ItemKey));
    if (text) text->SetText(std::to_string(price->GetNumber()));
}

void Show(const engine::Ref<engine::SceneObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

int KvEasterPrayEvent::SV_STARTER() {
    (void)kResetRegistered;
    // The ids are reserved on first use and then stay the same, so a reply can be matched with the
    // request that was sent under the same id.
    if (g_Starter == 0) g_Starter = EventUtils::GenServiceEventStarter();
    return g_Starter;
}

std::shared_ptr<KvEasterPrayEventData> KvEasterPrayEvent::ParseEventDetail(const std::string& strJson) {
    auto data = std::make_shared<KvEasterPrayEventData>();
    const nlohmann::json root = engine::ReadJson(strJson);
    // Callers get a record in every case, never null; one without statues stands for unusable
    // text.
    if (!root.is_object()) return data;
    data->m_PathBgr = EventJsonReader::Text(root, "image");
    data->m_Desc = EventJsonReader::Text(root, "desc");
    if (const nlohmann::json* items = EventJsonReader::Array(root, "items")) {
        // The first entry is material 1, every later one material 2 (the last wins).
        for (size_t i = 0; i < items->size(); ++i) {
            auto item = FirstConsumable(EventJsonReader::LongArrayText((*items)[i], "id"));
            (i == 0 ? data->m_ItemConsumeMaterial1 : data->m_ItemConsumeMaterial2) = item;
        }
    }
    // Both costs belong to the event as a whole, while the exchange cost is read separately for
    // each statue below.
    data->m_ItemConsumeCostActive = FirstConsumable(EventJsonReader::LongArrayText(root, "activateCost"));
    data->m_ItemConsumeCostRefresh = FirstConsumable(EventJsonReader::LongArrayText(root, "refreshCost"));
    if (const nlohmann::json* list = EventJsonReader::Array(root, "list")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const nlohmann::json& row = (*list)[i];
            KvEasterStatueData s;
            // The index doubles as the id, so it also names the statue's entry in m_ListStatueData
            // when the rewards popup is opened.
            s.m_StatueId = static_cast<int>(i);
            s.m_PathStatue = EventJsonReader::Text(row, "image");
            s.m_Name = ServerLocalization::Instance().BuildMessage(EventJsonReader::Text(row, "name"));
            // Each string holds its own list of numbers, and all are joined in order: texts giving
            // 1, 2 and 3, 4 become 1, 2, 3, 4. Entries that are not strings are skipped.
            if (const nlohmann::json* rewards = EventJsonReader::Array(row, "randomRewards"))
                for (const nlohmann::json& text : *rewards)
                    if (text.is_string()) {
                        const auto numbers = EventJsonReader::LongArrayOfText(text.get<std::string>());
                        s.m_ListDataRandomReward.insert(s.m_ListDataRandomReward.end(), numbers.begin(),
                                                        numbers.end());
                    }
            s.m_ListDataCurrentReward = EventJsonReader::LongArrayText(row, "currentReward");
            s.m_ListDataExchangeCost = EventJsonReader::LongArrayText(row, "exchangeCost");
            s.m_ActiveUrl = EventJsonReader::Text(row, "activateUrl");
            s.m_RefreshUrl = EventJsonReader::Text(row, "refreshUrl");
            s.m_ExchangeUrl = EventJsonReader::Text(row, "exchangeUrl");
            s.m_LimitDesc = EventJsonReader::Text(row, "limitDesc");
            s.m_Limit = EventJsonReader::Int(row, "limit");
            // Rows are added even when fields are missing, because the carousel accepts a list
            // only if it has exactly as many records as there are statues.
            data->m_ListStatueData.push_back(std::move(s));
        }
    }
    return data;
}

void KvEasterPrayEvent::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    KvGameEventBehavior::SetEventInfo(eventHeadlineInfo);
    // Reserves the ids up front, since ProcessKEvent drops every reply while the starter is 0.
    SV_STARTER();
    InitContent();
    ReloadEvent();
}

void KvEasterPrayEvent::Start() {
    KvGameEventBehavior::Start();
    if (!m_BoxStatues) return;
    // The callbacks are stored in another object, so they hold a Ref and test it instead of
    // relying on a bare this.
    engine::Ref<KvEasterPrayEvent> self(this);
    m_BoxStatues->m_StatueChangedCb = [self](KvEasterStatue* statue) {
        if (self) self->OnStatueChanged(statue);
    };
    m_BoxStatues->m_StatueClickedCb = [self](KvEasterStatue* statue) {
        if (self) self->OnStatueClicked(statue);
    };
}

void KvEasterPrayEvent::InitContent() {
    // The content stays hidden until LoadEventData has something to show.
    Show(m_GoContent, false);
    if (m_TextActionRefresh) m_TextActionRefresh->SetText(I2LanguagesHelper::GetTranslation("LBL_REFRESH"));
    if (m_TextActionActive) m_TextActionActive->SetText(I2LanguagesHelper::GetTranslation("LBL_UNLOCK"));
    if (m_TextActionExchange) m_TextActionExchange->SetText(I2LanguagesHelper::GetTranslation("LBL_CHANGE"));
}

void KvEasterPrayEvent::ReloadEvent() { RequestEventDetail(SV_LOAD_EVENT_DETAIL()); }

void KvEasterPrayEvent::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    KvGameEventBehavior::ProcessKEvent(serviceId, data);
    // The variable is tested directly because any SV_ call would reserve ids and so make this
    // check pointless.
    if (g_Starter == 0 || !data) return;
    if (serviceId == SV_LOAD_EVENT_DETAIL()) {
        const std::string body = Body(data);
        // The text is checked before parsing because ParseEventDetail would turn a bad reply into
        // an empty record, which would then use up the first load or replace good data.
        if (!engine::ReadJson(body).is_object()) {
            engine::Debug::LogWarning("---- Easter detail that is no JSON object: ignored");
            return;
        }
        auto parsed = ParseEventDetail(body);
        // Only the first detail goes through InitListStatue, which resets the carousel's offset;
        // later ones keep the statue that the player turned to the front.
        if (_firstLoad) {
            _firstLoad = false;
            LoadEventData(std::move(parsed));
        } else {
            UpdateEventData(std::move(parsed));
        }
    } else if (serviceId == SV_ACTIVE_STATUE() || serviceId == SV_REFRESH_STATUE() ||
               serviceId == SV_EXCHANGE_ITEM_OF_STATUE()) {
        // All three actions are answered alike. The reload then brings the new rewards and URLs,
        // whatever the action's outcome was.
        UpdateAndShowEventReward(Body(data));
        ReloadEvent();
    }
}

void KvEasterPrayEvent::ShowMaterials() {
    if (!_eventData) return;
    const PlayerInventory& inventory = PlayerInventory::GetInstance();
    auto show = [&](const std::shared_ptr<ItemConsumable>& item, const engine::Ref<engine::Image>& icon,
                    const engine::Ref<engine::Text>& text) {
        if (!item) return;
        if (icon) icon->SetSprite(ResourceHelper::LoadItemConsumableSprite(item->m_ItemKey));
        // Shows how many the player owns; the number carried by the parsed item itself is not used
        // here.
        if (text) text->SetText(std::to_string(inventory.GetNumberItemConsumable(item->m_ItemKey)));
    };
    show(_eventData->m_ItemConsumeMaterial1, m_ImageIconItem1, m_TextNumberItem1);
    show(_eventData->m_ItemConsumeMaterial2, m_ImageIconItem2, m_TextNumberItem2);
}

void KvEasterPrayEvent::LoadEventData(std::shared_ptr<KvEasterPrayEventData> data) {
    if (!data) return;
    Show(m_GoContent, true);
    // Must be stored before the calls below: ShowMaterials reads _eventData, not the parameter,
    // which is empty after the move.
    _eventData = std::move(data);
    EventViews::ShowEventPicture(m_ImageBgr, _eventData->m_PathBgr,
                                 ResourceHelper::LoadEventSpriteForNewEvent(_eventData->m_PathBgr),
                                 Faces::kPanel);
    ShowMaterials();
    // This calls OnStatueChanged before it returns if the callback is set, so the buttons are set
    // up within this step.
    if (m_BoxStatues) m_BoxStatues->InitListStatue(_eventData->m_ListStatueData);
    ShowPrice(_eventData->m_ItemConsumeCostActive, m_ImageItemActive, m_TextItemActiveCost);
    ShowPrice(_eventData->m_ItemConsumeCostRefresh, m_ImageItemRefresh, m_TextItemRefreshCost);
}

void KvEasterPrayEvent::UpdateEventData(std::shared_ptr<KvEasterPrayEventData> data) {
    if (!data) return;
    _eventData = std::move(data);
    ShowMaterials();
    // Ends in OnStatueChanged for the statue already selected, which replaces the old copy of its
    // record and with it the action URLs.
    if (m_BoxStatues) m_BoxStatues->UpdateListStatue(_eventData->m_ListStatueData);
}

void KvEasterPrayEvent::OnStatueChanged(KvEasterStatue* statue) {
    if (!statue) return;
    // A copy, so the buttons act on the record as it was at the last change callback.
    _currentStatueData = statue->m_StatueData;
    const KvEasterStatueData& s = *_currentStatueData;
    ShowPrice(FirstConsumable(s.m_ListDataExchangeCost), m_ImageItemExchange, m_TextItemExchangeCost);
    // A URL is the server's permission for an action: without one the button is hidden, and Act
    // would refuse the click as well.
    Show(m_GoButtonActive, !s.m_ActiveUrl.empty());
    Show(m_GoButtonExchange, !s.m_ExchangeUrl.empty());
    Show(m_GoButtonRefresh, !s.m_RefreshUrl.empty());
    if (m_TextLimit) m_TextLimit->SetText(s.m_LimitDesc);
}

void KvEasterPrayEvent::OnStatueClicked(KvEasterStatue* statue) {
    // The popup receives the whole event record, with the id only pointing out the tapped statue.
    if (statue) PopupEasterPrayRewards::ShowUp(_eventData, statue->m_StatueData.m_StatueId);
}

void KvEasterPrayEvent::Act(const std::string& url, const std::shared_ptr<ItemConsumable>& price,
                            const char* confirmKey, int serviceId) {
    if (url.empty()) return;
    // A missing price means no check at all. Owning exactly the price is enough: 5 owned pass for
    // a price of 5, while 4 bring up the toast.
    if (price &&
        PlayerInventory::GetInstance().GetNumberItemConsumable(price->m_ItemKey) < price->GetNumber()) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_NOT_ENOUGHT_RESOURCE_2"));
        return;
    }
    engine::Ref<KvEasterPrayEvent> self(this);
    // Nothing is sent until the player accepts. The URL and the id are captured by value, because
    // a reload may replace the statue's record while the question is open.
    PopupMessage::ShowUp(I2LanguagesHelper::GetTranslation(confirmKey),
                         I2LanguagesHelper::GetTranslation("ACTION_ACCEPT"),
                         [self, url, serviceId] {
                             // The panel or its sender may be gone by the time the player answers.
                             if (!self || !self->m_DataSender) return;
                             const std::string full = HttpEventLoader::GetUrlEasterPray(url);
                             // An empty address sends nothing. Otherwise the request carries the
                             // id that ProcessKEvent looks for in the reply.
                             if (!full.empty()) self->m_DataSender->RequestEvent(serviceId, full);
                         },
                         I2LanguagesHelper::GetTranslation("ACTION_NO"), {});
}

void KvEasterPrayEvent::ButtonActiveClick() {
    // Both records are needed: the URL comes from the selected statue, the price from the event.
    if (!_currentStatueData || !_eventData) return;
    Act(_currentStatueData->m_ActiveUrl, _eventData->m_ItemConsumeCostActive, "MSG_DESC_UNLOCK",
        SV_ACTIVE_STATUE());
}

void KvEasterPrayEvent::ButtonRefreshClick() {
    if (!_currentStatueData || !_eventData) return;
    Act(_currentStatueData->m_RefreshUrl, _eventData->m_ItemConsumeCostRefresh, "MSG_DESC_REFRESH",
        SV_REFRESH_STATUE());
}

void KvEasterPrayEvent::ButtonExchangeClick() {
    // The event record is not needed here, because the URL and the price both come from the
    // statue.
    if (!_currentStatueData) return;
    Act(_currentStatueData->m_ExchangeUrl, FirstConsumable(_currentStatueData->m_ListDataExchangeCost),
        "MSG_EXCHANGE_ITEM", SV_EXCHANGE_ITEM_OF_STATUE());
}

void KvEasterPrayEvent::ButtonLeftClick() {
    // The box itself ignores the call while a move is running, so no check is needed here.
    if (m_BoxStatues) m_BoxStatues->ShiftLeft();
}

void KvEasterPrayEvent::ButtonRightClick() {
    if (m_BoxStatues) m_BoxStatues->ShiftRight();
}

void KvEasterPrayEvent::ButtonHelpClick() {
    if (_eventData) PopupHelp::showYourself(_eventData->m_Desc);
}
