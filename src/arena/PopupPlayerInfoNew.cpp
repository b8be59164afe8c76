#include "arena/PopupPlayerInfoNew.h"

#include <string>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "heroes/PlayerAvatar.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

PopupPlayerInfoNew* PopupPlayerInfoNew::ShowUp(int64_t userId, LineupType lineupType) {
    auto* popup = ShowPopup<PopupPlayerInfoNew>(kTemplatePath);
    if (popup) popup->RequestPlayerInfo(userId, lineupType);
    return popup;
}

PopupPlayerInfoNew* PopupPlayerInfoNew::ShowUp(const PlayerInfoData& playerInfo) {
    auto* popup = ShowPopup<PopupPlayerInfoNew>(kTemplatePath);
    if (popup) popup->SetPlayerInfo(playerInfo);
    return popup;
}

void PopupPlayerInfoNew::RequestPlayerInfo(int64_t userId, LineupType lineupType) {
    m_AskedUserId = userId;
    if (m_TextPlayername) m_TextPlayername->SetText("");
    if (m_TextGuildname) m_TextGuildname->SetText("");
    if (m_TextPower) m_TextPower->SetText("");
    if (auto sender = GameContext::GetIntance().dataSender)
        sender->GetPlayerLineUp(static_cast<int>(userId), lineupType);
}

void PopupPlayerInfoNew::SetPlayerInfo(const PlayerInfoData& info) {
    m_Data = info;
    if (m_PlayerAvatar)
        m_PlayerAvatar->SetAvatarInfo(info.m_TypeAvatar, info.m_PlayerAvatarId, info.m_PlayerLevel);
    if (m_TextPlayername) m_TextPlayername->SetText(info.m_PlayerName);
    if (m_TextGuildname) m_TextGuildname->SetText(info.m_GuildName);
    if (m_TextPower) m_TextPower->SetText(std::to_string(info.m_Power));
}

void PopupPlayerInfoNew::SetAction(const std::vector<ButtonTmp>& buttons) {
    m_ActionSet = true;
    (void)buttons;
}

void PopupPlayerInfoNew::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupPlayerInfoNew>(
        kTemplatePath, {600, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupPlayerInfoNew::m_PlayerAvatar, "Content/PlayerAvatar")
                .Ref(&PopupPlayerInfoNew::m_TextPlayername, "Content/TextName")
                .Ref(&PopupPlayerInfoNew::m_TextGuildname, "Content/TextGuild")
                .Ref(&PopupPlayerInfoNew::m_TextPower, "Content/TextPower");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupPlayerInfoNew::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            PlayerAvatar::BuildChild(c, "Content/PlayerAvatar/", {-200, 100}, 120);
            TextChild(c, "TextName", {60, 140}, {320, 40}, 28);
            TextChild(c, "TextGuild", {60, 50}, {320, 36}, 22);
            TextChild(c, "TextPower", {60, 5}, {320, 36}, 22);
            ButtonChild(c, "ButtonClose", {270, 180}, {56, 56});
        });
}
