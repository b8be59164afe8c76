#include "tools/PopupToolBattleTestRecordV2.h"

#include "frame/base/FrameTemplates.h"

PopupToolBattleTestRecordV2* PopupToolBattleTestRecordV2::ShowUp(
    std::vector<std::shared_ptr<ListBattleData>> lstBattle,
    std::vector<std::shared_ptr<TeamCachedInfor>> lstTeamEnemy) {
    auto* popup = ShowPopup<PopupToolBattleTestRecordV2>(kTemplatePath);
    if (!popup) return nullptr;
    popup->m_LstBattle = std::move(lstBattle);
    popup->m_LstTeamEnemy = std::move(lstTeamEnemy);
    return popup;
}

void PopupToolBattleTestRecordV2::RegisterTemplate() {
    FrameTemplates::RegisterPopup<PopupToolBattleTestRecordV2>(kTemplatePath);
}
