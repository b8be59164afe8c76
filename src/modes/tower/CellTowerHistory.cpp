/*
 * Fills a history row from a log entry and asks the server to replay its battle. SetData keeps a
 * copy of the entry because the later click needs its battle id and tower type.
 */
#include "modes/tower/CellTowerHistory.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "heroes/PlayerAvatar.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

void CellTowerHistory::SetData(const TowerHistoryLog& log) {
    m_Log = log;
    if (m_PlayerAvatar) {
        m_PlayerAvatar->SetAvatar(log.m_AvatarType, log.m_AvatarId, log.m_PlayerLevel);
        m_PlayerAvatar->SetAvatarFrame(log.m_AvatarFrameId);
    }
    PlayerText::SetPlain(m_TextPlayerName.get(), log.m_PlayerName);
}

void CellTowerHistory::ButtonPlayClick() {
    const auto& sender = GameContext::GetIntance().dataSender;
    if (!sender) return;
    // Type 1 goes to the first tower's request and any other value to the second's, so a new tower
    // type would need its own branch here.
    if (m_Log.m_TypeTower == 1)
        sender->TowerPlayHistoryLog(m_Log.m_BattleId);
    else
        sender->Tower2PlayHistoryLog(m_Log.m_BattleId);
}

// The path prefixes references and click targets, which are found from the root; TextChild and
// ButtonChild take bare names because they add directly under b.
void CellTowerHistory::Build(engine::TreeBuilder& b, const std::string& path) {
    using namespace DialogTemplates;
    b.Add<engine::Image>([](engine::Image& i) { Faces::Set(i, Faces::kCell); }).Add<CellTowerHistory>();
    b.Ref(&CellTowerHistory::m_PlayerAvatar, path + "PlayerAvatar")
        .Ref(&CellTowerHistory::m_TextPlayerName, path + "TextPlayerName");
    FrameTemplates::BindClick(b, path + "ButtonPlay", &CellTowerHistory::ButtonPlayClick);
    PlayerAvatar::BuildChild(b, path + "PlayerAvatar/", {-260, 0}, 80);
    TextChild(b, "TextPlayerName", {-40, 0}, {300, 40}, 24);
    ButtonChild(b, "ButtonPlay", {230, 0}, {120, 56}, "Text");
    FrameTemplates::BindCaption(b, path + "ButtonPlay/Text", "LBL_REPLAY");
}

// Here the row itself is the template root, so the path is empty and "ButtonPlay" is found
// directly.
void CellTowerHistory::RegisterTemplate() {
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 1}, {0, 1}, {0, 1}, {0, 0}, {640, 100});
        Build(b, "");
    });
}
