#pragma once
// Base of every template panel of the event host. A panel class takes a block of 100 web-service ids
// the first time it is used in a run (EventUtils::GenServiceEventStarter; + 1 is its detail request),
// sends its requests with DataSender::RequestEvent and acts only on its own ids and on 116. An action
// reply goes through UpdateAndShowEventReward; after a completed purchase the 2 s bonus poll asks for
// pending rewards (116) until one arrives.
#include <memory>
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

namespace engine {
class SceneObject;
}  // namespace engine
class ActionRepeatTimer;
class KvEventHeadlineInfo;

class KvGameEventBehavior : public MonoEventHandler {
public:
    static constexpr int kUpdateBonusAction = 116;
    static constexpr float kBonusPollInterval = 2.0f;
    // A poll that has seen no 116 this long after it began gives up.
    static constexpr float kBonusPollLimit = 60.0f;
    static constexpr const char* kBonusPollEndLog = "---- Bonus poll ended without a reward after 60 s";

    KvGameEventBehavior();
    KvGameEventBehavior(const KvGameEventBehavior& other);
    ~KvGameEventBehavior() override;

    // The host calls it once, right after instantiating the panel and before its Start. The base keeps
    // the record (the host's, not a copy); panels store it, then hide their content and ask for the detail.
    virtual void SetEventInfo(KvEventHeadlineInfo* eventHeadlineInfo);
    // Clears the bonus poll on any 116.
    void ProcessKEvent(int serviceId, const engine::Bytes* data) override;
    // Registers (base) and creates the bonus-poll timer.
    void Start() override;
    // Advances the bonus-poll timer by the frame's game time; ends a poll past its limit.
    void Update() override;

    // The banner template "Prefabs/KvEvent/KvBannerEvent" instantiated under tfParent; null without it.
    engine::SceneObject* GenBanner(engine::SceneObject* tfParent);
    // An action reply: nothing for a root that is no object or has no "status"; a message box with
    // "desc" and a close button for a status other than 0; the reward reveal for status 0 with a
    // non-empty "detail".
    void UpdateAndShowEventReward(const std::string& strJson);
    void StartCheckForBonusPeriodically();

    // The detail URL of the headline (the event root, "{userId}", "{eventId}", "{serverId}"); empty when
    // there is no headline or the URL is refused.
    std::string DetailUrl() const;
    // The detail request (DetailUrl) under serviceId; nothing without a URL or a request catalogue.
    void RequestEventDetail(int serviceId);

    bool NeedCheckForBonus() const { return _needCheckForBonus; }

protected:
    KvEventHeadlineInfo* _eventHeadlineInfo = nullptr;
    std::unique_ptr<ActionRepeatTimer> m_ActionCheckBonus;
    bool _needCheckForBonus = false;
    // Game time since the poll began.
    float m_BonusPollTime = 0;
};
