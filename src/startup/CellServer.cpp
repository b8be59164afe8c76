#include "startup/CellServer.h"

#include <string>

#include "content/ResourceHelper.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/PlayerText.h"
#include "state/context/ServerInfo.h"

void CellServer::SetServerInfo(std::shared_ptr<ServerInfo> si) {
    m_ServerInfo = std::move(si);
    if (!m_ServerInfo) return;
    const ServerInfo& s = *m_ServerInfo;
    if (m_GoNew) m_GoNew->SetActive(s.m_IsNew);
    if (m_TextServerName) m_TextServerName->SetText(s.m_ServerName);
    if (s.m_PlayerName.empty()) {
        if (m_GoAvatar) m_GoAvatar->SetActive(false);
        if (m_TextPlayerName) m_TextPlayerName->SetText("");
        return;
    }
    if (m_GoAvatar) m_GoAvatar->SetActive(true);
    if (m_ImageAvatar) {
        auto sprite = ResourceHelper::LoadAvatarSprcial(s.m_PlayerAvatarId);
        m_ImageAvatar->sceneObject()->SetActive(sprite != nullptr);
        if (sprite) m_ImageAvatar->SetSprite(sprite);
    }
    PlayerText::SetPlain(m_TextPlayerName.get(), s.m_PlayerName);
    if (m_TextLevel) m_TextLevel->SetText(std::to_string(s.m_PlayerLevel));
}

void CellServer::OnClick() {
    if (!m_ClickCallback) return;
    // A copy: the callback may close the list and this cell with it.
    ClickCallback callback = m_ClickCallback;
    callback(m_ServerInfo);
}

void CellServer::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {260, 96});
        b.Add<engine::Image>().Add<engine::Button>().Add<CellServer>();
        b.Ref(&CellServer::m_TextServerName, "TextServerName")
            .Ref(&CellServer::m_GoNew, "New")
            .Ref(&CellServer::m_GoAvatar, "Avatar")
            .Ref(&CellServer::m_ImageAvatar, "Avatar/ImageAvatar")
            .Ref(&CellServer::m_TextLevel, "Avatar/TextLevel")
            .Ref(&CellServer::m_TextPlayerName, "Avatar/TextPlayerName");
        TextChild(b, "TextServerName", {0, 24}, {240, 36}, 24);
        // A new server's mark.
        b.Child("New", [](engine::TreeBuilder& mark) {
            mark.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {110, 36}, {24, 24});
            Faces::Add(mark, Faces::kDot);
        });
        b.Child("Avatar", [](engine::TreeBuilder& a) {
            a.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {240, 48});
            ImageChild(a, "ImageAvatar", {-96, 0}, {44, 44});
            TextChild(a, "TextPlayerName", {10, 0}, {150, 32}, 20);
            TextChild(a, "TextLevel", {100, 0}, {40, 32}, 20);
        });
        FrameTemplates::BindClick(b, "", &CellServer::OnClick);
    });
}
