#pragma once
// The event ranking window: rank, name, feat and pictures of each entry, filled 0.1 s after it opens.
// Scripts open it with the entries (ShowYourSelf); no screen of the client does.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "events/GameEventData.h"

class VerticalPoolGroup;

class PopupBxhEvent : public engine::Behaviour {
public:
    static constexpr const char* kTemplatePath = "Prefabs/GameEvent/PopupBxhEvent";
    static constexpr float kFillDelay = 0.1f;

    static PopupBxhEvent* ShowYourSelf(std::vector<EventRankEntity> lstRankEntity);
    static void RegisterTemplate();

    void Start() override;
    void fillData(std::vector<EventRankEntity> lstRankEntity);
    void buttonCloseClick();

    engine::Ref<VerticalPoolGroup> m_PoolGroup;
    bool m_InitPool = false;

private:
    void Fill(const std::vector<EventRankEntity>& lstRankEntity);
};
