#pragma once
// Base of the event panels that list reward rows of one event and claim a row with 8002: the header,
// the recycling list, and what a failed claim shows (kClaimRules) before the event centre reloads.
#include <string>

#include "engine/Ref.h"
#include "frame/base/MonoEventHandler.h"

class BoxGameEventInfo;
class VerticalPoolGroup;

class EventListPanel : public MonoEventHandler {
public:
    // What a claim reply whose "status" is not 0 does; status 0 always reloads.
    // NoClaims: the panel sends no claims and takes no claim reply.
    enum class ClaimFailure { ToastOnly, ToastThenReload, MessageThenReload, NoClaims };

    // Sends 8002 to the ready claim URL a row handed over.
    void CellActionClick(const std::string& url);
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;

    engine::Ref<BoxGameEventInfo> m_BoxEventInfo;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    bool m_InitPool = false;

protected:
    explicit EventListPanel(ClaimFailure onFailure) : m_OnFailure(onFailure) {}

private:
    ClaimFailure m_OnFailure;
};
