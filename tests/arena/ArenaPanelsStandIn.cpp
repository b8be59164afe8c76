// Least forms of the arena panel, the top-list cell and the rank popup, linked into the arena tests only
// while their own sources are not in the tree: the panel's buttons run the callbacks the scene sets, the
// cell keeps its player, the popup its key and type.
#include "arena/CellTopArena.h"
#include "arena/PanelPlayerArenaInfo.h"
#include "arena/PopupRankDetail.h"
#include "engine/Image.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"

void PanelPlayerArenaInfo::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
}
void PanelPlayerArenaInfo::SetPlayerInfo(ArenaType, int, int64_t, int, int, int) {}
void PanelPlayerArenaInfo::ButttonRewardClick() {
    if (m_RewardViewClick) m_RewardViewClick();
}
void PanelPlayerArenaInfo::ButtonDefensiveClick() {
    if (m_DefensiveClickCb) m_DefensiveClickCb();
}
void PanelPlayerArenaInfo::ButtonBattleRecordClick() {
    if (m_RecordClickCb) m_RecordClickCb();
}

void CellTopArena::SetData(std::shared_ptr<ArenaPlayer> player, ArenaType arenaType) {
    m_Player = std::move(player);
    m_ArenaType = arenaType;
}
void CellTopArena::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, 0}, {520, 90});
        b.Add<engine::Image>().Add<CellTopArena>();
    });
}

PopupRankDetail* PopupRankDetail::ShowUp(const std::string& key, ArenaType arenaType) {
    PopupRankDetail* popup = ShowPopup<PopupRankDetail>(kTemplatePath);
    if (popup) popup->Init(key, arenaType);
    return popup;
}
void PopupRankDetail::Init(const std::string& key, ArenaType arenaType) {
    m_Key = key;
    m_ArenaType = arenaType;
}
void PopupRankDetail::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupRankDetail>(kTemplatePath); }
