#pragma once
// An arena's reward table as the server sends it: rank bands with their rewards. Only the reward
// reply of the popup's own arena fills it.
#include "arena/ArenaType.h"
#include "engine/Ref.h"
#include "frame/base/BasePopup.h"

class VerticalPoolGroup;

class PopupArenaRewardNew : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupArenaRewardNew";

    static PopupArenaRewardNew* ShowUp(ArenaType type);
    static void RegisterTemplate();
    // The reward reply a type asks for (335, 358, 1027, 1049); 0 for a type without a table.
    static int RewardReplyOf(ArenaType type);

    // Binds the rows for the type and sends its reward request.
    void LoadData(ArenaType type);
    void ProcessKEvent(int eventId, const engine::Bytes* data) override;
    void ButtonCloseClick();

    ArenaType m_ArenaType = ArenaType::CRYSTAL_CROWN;
    engine::Ref<VerticalPoolGroup> m_PoolGroup;

private:
    void OnRewards(const engine::Bytes* data);
};
