/*
 * Gives event panels their detail request, their handling of action replies and a timed poll for
 * pending rewards. StartCheckForBonusPeriodically raises a flag, the timer made in Start sends a
 * request while it is up, and Update drives the timer. The flag falls when a 116 reply arrives or
 * the time limit passes. A subclass that overrides Start, Update or ProcessKEvent has to call the
 * base version, or the poll stops working.
 */
#include "eventtemplates/KvGameEventBehavior.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/JsonReader.h"
#include "engine/Time.h"
#include "events/EventJsonReader.h"
#include "events/EventUtils.h"
#include "events/HttpEventLoader.h"
#include "eventtemplates/KvBannerEvent.h"
#include "eventtemplates/KvEventHeadlineInfo.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/ActionRepeatTimer.h"
#include "frame/utils/UtilsScene.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"

// Defined here, like the destructor, because the header only declares ActionRepeatTimer and the
// unique_ptr needs the full type to delete it.
KvGameEventBehavior::KvGameEventBehavior() = default;

// A copy keeps its headline but starts without a poll: its own Start makes the timer.
KvGameEventBehavior::KvGameEventBehavior(const KvGameEventBehavior& other)
    : MonoEventHandler(other), _eventHeadlineInfo(other._eventHeadlineInfo) {}

KvGameEventBehavior::~KvGameEventBehavior() = default;

void KvGameEventBehavior::SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo) {
    _eventHeadlineInfo = eventHeadlineInfo;
}

void KvGameEventBehavior::ProcessKEvent(int serviceId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(serviceId, data);
    if (serviceId == kUpdateBonusAction) _needCheckForBonus = false;
}

void KvGameEventBehavior::Start() {
    MonoEventHandler::Start();
    // Capturing this is sound because the panel owns the timer. The timer keeps running between
    // polls, and the flag decides whether a tick sends anything.
    m_ActionCheckBonus = std::make_unique<ActionRepeatTimer>(kBonusPollInterval, [this] {
        if (_needCheckForBonus && m_DataSender) m_DataSender->UpdateBonus();
    });
}

void KvGameEventBehavior::Update() {
    const float dt = engine::Time::deltaTime();
    if (_needCheckForBonus) {
        m_BonusPollTime += dt;
        // Checked before the timer advances, so the frame that reaches 60 s ends the poll without
        // sending one more request.
        if (m_BonusPollTime >= kBonusPollLimit) {
            _needCheckForBonus = false;
            engine::Debug::Log(kBonusPollEndLog);
        }
    }
    if (m_ActionCheckBonus) m_ActionCheckBonus->UpdateTimer(dt);
}

engine::SceneObject* KvGameEventBehavior::GenBanner(engine::SceneObject* tfParent) {
    return Utils::LoadPrefabAndInstantiate(KvBannerEvent::kTemplatePath, tfParent);
}

void KvGameEventBehavior::UpdateAndShowEventReward(const std::string& strJson) {
    const nlohmann::json root = engine::ReadJson(strJson);
    if (!root.is_object() || !root.contains("status")) return;
    if (!EventJsonReader::Succeeded(root)) {
        PopupMessage::ShowUp(EventJsonReader::Text(root, "desc"),
                             I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
        return;
    }
    if (!root.contains("detail")) return;
    // The "detail" value is read as text holding a list of numbers, which is then parsed into the
    // reward model.
    auto model = BonusModel::ParseBonusReceived(
        EventUtils::ParseListJSONLong(EventJsonReader::Text(root, "detail")), true);
    if (model && !model->IsEmpty()) PopupShowBonusEffect::ShowUp(model);
}

// Calling it during a poll restarts the 60 s: a call at 50 s lets the poll run until 110 s. The
// timer is not reset, so the first request may come sooner than a full interval.
void KvGameEventBehavior::StartCheckForBonusPeriodically() {
    _needCheckForBonus = true;
    m_BonusPollTime = 0;
}

std::string KvGameEventBehavior::DetailUrl() const {
    if (!_eventHeadlineInfo) return {};
    return HttpEventLoader::GetUrlEventDetail(_eventHeadlineInfo->m_UrlNext, _eventHeadlineInfo->m_EventId);
}

void KvGameEventBehavior::RequestEventDetail(int serviceId) {
    const std::string url = DetailUrl();
    // DetailUrl gives an empty string without a headline, so a request made before SetEventInfo is
    // dropped quietly.
    if (m_DataSender && !url.empty()) m_DataSender->RequestEvent(serviceId, url);
}
