/*
 * Shows the player's account panel and carries out its buttons. RegisterTemplate describes the
 * tree, ShowUp creates it under the canvas, and Start fills it from GameContext, asking the server
 * for the avatar list if it has not been fetched yet. The reply comes back through ProcessKEvent,
 * which stores the list that AvatarClick checks before opening the picker. Sound and music changes
 * go to the toggle, the context and the saved settings together. Signing out, changing language
 * and switching server lead to the login scene, each preparing different state first.
 */
#include "home/PopupAccountInfo.h"

#include <string>

#include "content/DbManager.h"
#include "content/DbTableRecords.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Clipboard.h"
#include "engine/Debug.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/BasePopup.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/base/R7EventId.h"
#include "frame/base/R7UIEventController.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/PopupChangeLanguage.h"
#include "frame/popups/PopupFeedBack.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/settings/PopupSettings.h"
#include "frame/settings/SettingManager.h"
#include "frame/sound/SoundManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "frame/utils/UtilsScene.h"
#include "frame/widgets/ToggleScript.h"
#include "heroes/PlayerAvatar.h"
#include "home/PopupChangeAvatar.h"
#include "home/PopupLinkAccount.h"
#include "home/PopupRename.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "startup/AvatarFrameSendRequest.h"
#include "startup/BoxServers.h"
#include "startup/LoginSceneRoad.h"
#include "startup/PopupSelectServer.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"

// Static, so it outlasts the popup and the scene change: a server switch raises it just before
// leaving for the login scene, and SignOut lowers it.
bool PopupAccountInfo::NeedProcessChangeServer = false;

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Changes only how the toggle looks; saving the setting is left to the click handlers.
void ShowLook(const engine::Ref<ToggleScript>& toggle, bool on) {
    if (!toggle) return;
    if (on)
        toggle->SetOn();
    else
        toggle->SetOff();
}

}  // namespace

// Returns null if the template cannot be instantiated, or if its root carries no PopupAccountInfo.
PopupAccountInfo* PopupAccountInfo::ShowUp() {
    engine::SceneObject* go = Utils::LoadPrefabAndInstantiate(kTemplatePath, CanvasHelper::GetCanvas());
    if (!go) return nullptr;
    // Not a popup itself, it still sorts above what is open, as the popups do.
    if (engine::Canvas* above = go->parent() ? go->parent()->FindInParents<engine::Canvas>() : nullptr) {
        engine::Canvas* own =
            go->Get<engine::Canvas>() ? go->Get<engine::Canvas>() : go->Add<engine::Canvas>();
        // Without the override, the panel would sort with its parent canvas and the order set
        // below would not place it on top. The layer is copied from that parent, so only the order
        // decides.
        own->SetOverrideSorting(true);
        own->SetSortingLayer(above->sortingLayer());
        if (!go->Get<engine::GraphicRaycaster>()) go->Add<engine::GraphicRaycaster>();
        // The counter is shared, and each opening claims a step of 100: at 300, this panel takes
        // 400 and the next one to do the same takes 500.
        StaticData::m_LayerOrderCurrent += 100;
        own->SetSortingOrder(StaticData::m_LayerOrderCurrent);
    }
    return go->Get<PopupAccountInfo>();
}

void PopupAccountInfo::Start() {
    MonoEventHandler::Start();
    GameContext& context = GameContext::GetIntance();
    // The flag lives in the context, not in the popup, so opening the panel again does not repeat
    // the request once ProcessKEvent has handled a reply.
    if (!context.isGetAllAvatar && m_DataSender) m_DataSender->AccountGetListAvatar();
    ShowLook(m_ToggleSound, SettingManager::GetSoundSetting());
    ShowLook(m_ToggleMusic, SettingManager::GetMusicSetting());
    SetText(m_TextUsername, context.m_Username);
    SetText(m_TextServer, context.m_ServerGame ? context.m_ServerGame->m_ServerName : std::string());
    PlayerText::SetPlain(m_TextPlayername.get(), context.m_ScreenName.empty() ? "???" : context.m_ScreenName);
    SetText(m_TextId, std::to_string(context.m_UserId));
    PlayerText::SetPlain(m_TextGuildName.get(), context.m_GuildName.empty() ? " _ _ _" : context.m_GuildName);
    FillExp();
    if (m_PlayerAvatar) {
        m_PlayerAvatar->SetAvatarInfo(context.m_TypeAvatar, context.m_PlayerAvatarId, context.m_PlayerLevel);
        // The callback holds a Ref and tests it, so a tap that arrives after the popup is
        // destroyed does nothing.
        engine::Ref<PopupAccountInfo> self(this);
        m_PlayerAvatar->SetClickCallback([self] {
            if (self) self->AvatarClick();
        });
    }
    // The link button appears only when both addresses hold the literal text "null"; an empty
    // string hides it.
    if (m_GoButtonLinkAccount)
        m_GoButtonLinkAccount->SetActive(context.m_UserEmailInGame == "null" &&
                                         context.m_UserEmail == "null");
    if (m_GoButtonDeleteAccount) m_GoButtonDeleteAccount->SetActive(false);
}

// Levels below 2 use the row of level 1. With 150 points and a row asking for 600, the text reads
// "150/600" and the slider stands at 0.25. A row asking for 0 gives a full bar instead of a
// division by zero.
void PopupAccountInfo::FillExp() {
    const GameContext& context = GameContext::GetIntance();
    const int level = context.m_PlayerLevel < 2 ? 1 : context.m_PlayerLevel;
    auto row = DbManager::GetInstance().GetPlayerExp(level);
    if (row) {
        SetText(m_TextExp, std::to_string(context.m_Exp) + "/" + std::to_string(row->m_Exp));
        if (m_SliderExp)
            m_SliderExp->SetValue(
                row->m_Exp > 0 ? static_cast<float>(context.m_Exp) / static_cast<float>(row->m_Exp) : 1.f);
    } else {
        // With no row for the level there is no target to show, so the text ends in "/0" and the
        // bar is full.
        SetText(m_TextExp, std::to_string(context.m_Exp) + "/0");
        if (m_SliderExp) m_SliderExp->SetValue(1.f);
    }
}

void PopupAccountInfo::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId == DataSender::ACCOUNT_GET_LIST_AVATAR) {
        GameContext& context = GameContext::GetIntance();
        context.isGetAllAvatar = true;
        // Both lists are emptied before the reply is read, so a repeated reply replaces the ids
        // instead of adding them twice.
        context.m_LstAvatar.clear();
        context.m_LstResAvatarRequire.clear();
        auto reply = NetworkController::ParsePb<pbdson::ListCommonVector>(data);
        if (!reply || reply->aVector().empty()) return;
        // Only the first vector of the reply is used; its 64-bit ids are narrowed to int and
        // stored under key 1.
        const auto& special = reply->aVector()[0].aLong();
        engine::Debug::Log(
            "List Avatar Special--------------lcv.count= " + std::to_string(reply->aVector().size()) +
            " -- lstSprcial.count=" + std::to_string(special.size()));
        std::vector<int>& ids = context.m_LstAvatar[1];
        for (int64_t id : special) ids.push_back(static_cast<int>(id));
    } else if (eventId == DataSender::DELETE_ACCOUNT) {
        // A reply that parses as a CommonVector ends here without a dialog. Otherwise the accepted
        // notice appears, and its button signs the player out.
        if (NetworkController::ParsePb<pbdson::CommonVector>(data)) return;
        PopupMessage::ShowUp(
            kDeleteAccepted, "Sign Out", [] { SignOut(); }, "", {}, "", "", "", false, true);
    }
}

// Static and without any popup state, so the delete notice can call it even after this panel is
// gone. The context is cleared before the login scene loads, so that scene starts without the old
// player's data.
void PopupAccountInfo::SignOut() {
    NeedProcessChangeServer = false;
    LoginSceneRoad::SignOutPublisher();
    GameContext::GetIntance().ClearData();
    Utils::LoadScene("LoginScene");
}

// Hides the panel's content while the picker is open, keeping the popup itself alive to receive
// the picker's callbacks.
void PopupAccountInfo::AvatarClick() {
    const GameContext& context = GameContext::GetIntance();
    if (context.m_LstAvatar.empty()) {
        Toast::ShowToast("No avatar available");
        return;
    }
    if (m_SettingPopup) m_SettingPopup->SetActive(false);
    PopupChangeAvatar* picker = PopupChangeAvatar::ShowUp(context.m_TypeAvatar, context.m_PlayerAvatarId);
    if (!picker) {
        // No picker means no close callback will ever come, so the content has to be shown again
        // here.
        ResetParentTranform();
        return;
    }
    engine::Ref<PopupAccountInfo> self(this);
    picker->m_CloseChangeAvatarPopup = [self] {
        if (self) self->ResetParentTranform();
    };
    // Type and id come from the picker, while the level is read from the context when the choice
    // succeeds, not when the picker opened.
    picker->m_ChangeAvatarSuccessCb = [self](int type, int id) {
        if (self && self->m_PlayerAvatar)
            self->m_PlayerAvatar->SetAvatarInfo(type, id, GameContext::GetIntance().m_PlayerLevel);
    };
    picker->m_ChangeAvatarFrameSuccessCb = [self](int frameId) {
        if (self && self->m_PlayerAvatar) self->m_PlayerAvatar->SetAvatarFrame(frameId);
    };
}

// Only makes the content visible again after AvatarClick hid it; no transform is touched.
void PopupAccountInfo::ResetParentTranform() {
    if (m_SettingPopup) m_SettingPopup->SetActive(true);
}

void PopupAccountInfo::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupAccountInfo::ButtonEditNameClick() {
    const int price = MiscData::m_CostGemRename;
    // A price below 1 switches renaming off: the click does nothing.
    if (price < 1) return;
    PopupRename* rename = PopupRename::ShowUp(price, true);
    if (!rename) return;
    engine::Ref<PopupAccountInfo> self(this);
    // The new name goes into the context even if this panel has been closed meanwhile; only the
    // label depends on the panel still existing.
    rename->m_RenameSuccessCb = [self](const std::string& name) {
        GameContext::GetIntance().m_ScreenName = name;
        if (self) SetText(self->m_TextPlayername, name);
    };
}

void PopupAccountInfo::ButtonSettingClick() { PopupSettings::ShowUp(); }

void PopupAccountInfo::ButtonLogOutClick() { SignOut(); }

void PopupAccountInfo::ButtonSoundClick() {
    // The new state is the opposite of the saved setting, not of the toggle's look, so the two
    // agree again after a click.
    const bool on = !SettingManager::GetSoundSetting();
    ShowLook(m_ToggleSound, on);
    GameContext::GetIntance().m_SoundOn = on;
    SettingManager::SaveSoundSetting(on);
}

void PopupAccountInfo::ButtonMusicClick() {
    // Read once, before saving, because the choice between stopping and starting the music further
    // down still needs the old value.
    const bool wasOn = SettingManager::GetMusicSetting();
    ShowLook(m_ToggleMusic, !wasOn);
    GameContext::GetIntance().m_MusicOn = !wasOn;
    SettingManager::SaveMusicSetting(!wasOn);
    if (wasOn)
        SoundManager::GetInstance().StopBackgroundMusic();
    else
        SoundManager::GetInstance().PlayBackgroundMusicHome();
    // Sent last, so listeners that read the setting or the context find the new value.
    R7UIEventController::Instance().SendR7Event(R7EventId::SETTING_SOUND);
}

// The callback captures nothing from this panel, so it works after the panel is closed. Unlike
// SignOut, it leaves the publisher session and NeedProcessChangeServer alone.
void PopupAccountInfo::ButtonLanguagesClick() {
    PopupChangeLanguage* popup = PopupChangeLanguage::ShowUp([] {
        GameContext::GetIntance().ClearData();
        Utils::LoadScene("LoginScene");
    });
    if (popup) popup->ForceJumpSortingLayer("CanvasTopMost");
}

// Only the value 1 selects the plain link popup; every other value leads to the OTP one.
void PopupAccountInfo::ButtonLinkAccount() {
    if (StaticData::LinkAccountMethod == 1)
        PopupLinkAccount::ShowUp();
    else
        PopupLinkAccountOTP::ShowUp();
}

// Nothing is sent until the player presses OK, and then only if this panel still exists. The
// server's answer is handled in ProcessKEvent.
void PopupAccountInfo::ButtonDeleteAccount() {
    engine::Ref<PopupAccountInfo> self(this);
    PopupMessage::ShowUp(
        kDeleteQuestion, "OK",
        [self] {
            if (self && self->m_DataSender)
                self->m_DataSender->DeleteAccount(GameContext::GetIntance().m_UserId);
        },
        "Cancel");
}

// Works in two steps: selecting a server records it in the context and saves its name, and the
// change button then applies whatever the context holds. Neither callback refers to this panel, so
// it may close in between.
void PopupAccountInfo::ButtonChangeServerClick() {
    PopupSelectServer* picker = PopupSelectServer::ShowUp(BoxServers::m_LstServerInfo);
    if (!picker) return;
    picker->m_ServerSelectedCb = [](const std::shared_ptr<ServerInfo>& server) {
        // An empty selection keeps the server chosen before.
        if (!server) return;
        GameContext::GetIntance().m_ServerGame = server;
        SettingManager::SaveLastLoginServerName(server->m_ServerName);
    };
    picker->cbClickChangeServer = [] {
        GameContext& context = GameContext::GetIntance();
        if (!context.m_ServerGame) {
            Toast::ShowToast("NULL server");
            return;
        }
        // Address and id are set before the scene check, so they also take effect when the picker
        // is used on the login scene.
        if (NetworkController* net = NetworkController::GetInstance())
            net->m_UrlGameServer = context.m_ServerGame->m_ServerUrl;
        context.m_IdServer = std::to_string(context.m_ServerGame->m_ServerId);
        // Already on the login scene, so there is nowhere to travel and no switch data to hand
        // over.
        if (engine::SceneManager::GetActiveScene().name() == "LoginScene") return;
        // The flag and the switch data have to be in place before the teleport, since this scene's
        // objects cannot be relied on after it. The username travels in the data along with the
        // server.
        NeedProcessChangeServer = true;
        auto data = std::make_shared<SwitchServerData>();
        data->m_ServerInfo = context.m_ServerGame;
        data->m_Username = context.m_Username;
        StaticData::m_SwitchingServerData = data;
        TeleportEx::Teleport::To(TeleportEx::GateWayID::LoginScene);
    };
}

void PopupAccountInfo::ButtonFeedbackClick() {
    if (PopupFeedBack* popup = PopupFeedBack::ShowUp()) popup->ForceJumpSortingLayer("CanvasTopMost");
}

void PopupAccountInfo::ButtonCoppyIDClick() {
    engine::Clipboard::Set(std::to_string(GameContext::GetIntance().m_UserId));
    Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_COPY_ID"));
}

// Registers the popups for renaming, avatars and account linking before its own tree, so that they
// are available when this panel's buttons open them.
void PopupAccountInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    using engine::TreeBuilder;
    PopupRename::RegisterTemplate();
    PopupChangeAvatar::RegisterTemplate();
    PopupLinkAccount::RegisterTemplate();
    PopupLinkAccountOTP::RegisterTemplate();
    engine::Templates::Register(kTemplatePath, [](TreeBuilder& b) {
        FrameTemplates::FullScreenImage(b, {0, 0, 0, 0.6f});
        b.Add<PopupAccountInfo>();
        // Paths start at the popup's root and must match the child names built below letter for
        // letter; renaming a child means changing its path here too.
        b.Ref(&PopupAccountInfo::m_SettingPopup, "Content")
            .Ref(&PopupAccountInfo::m_TextPlayername, "Content/TextPlayername")
            .Ref(&PopupAccountInfo::m_TextGuildName, "Content/TextGuildName")
            .Ref(&PopupAccountInfo::m_TextId, "Content/TextId")
            .Ref(&PopupAccountInfo::m_TextExp, "Content/SliderExp/TextExp")
            .Ref(&PopupAccountInfo::m_SliderExp, "Content/SliderExp")
            .Ref(&PopupAccountInfo::m_TextUsername, "Content/TextUsername")
            .Ref(&PopupAccountInfo::m_TextServer, "Content/TextServer")
            .Ref(&PopupAccountInfo::m_PlayerAvatar, "Content/PlayerAvatar")
            .Ref(&PopupAccountInfo::m_ToggleSound, "Content/ButtonSound")
            .Ref(&PopupAccountInfo::m_ToggleMusic, "Content/ButtonMusic")
            .Ref(&PopupAccountInfo::m_GoButtonLinkAccount, "Content/ButtonLinkAccount")
            .Ref(&PopupAccountInfo::m_GoButtonDeleteAccount, "Content/ButtonDeleteAccount");
        // One table drives both the click bindings and the building of the buttons, so a button
        // added here gets both. Positions are offsets from the panel's centre: the close button at
        // 410 with a width of 56 reaches 438, inside the right edge at 450. Rows without a size
        // get 200 by 64.
        const struct {
            const char* name;
            void (PopupAccountInfo::*click)();
            engine::Vec2 at;
            engine::Vec2 size = {200, 64};
        } buttons[] = {
            // The close button sits inside the panel's top-right corner.
            {"ButtonClose", &PopupAccountInfo::ButtonCloseClick, {410, 250}, {56, 56}},
            {"ButtonEditName", &PopupAccountInfo::ButtonEditNameClick, {140, 200}},
            {"ButtonSetting", &PopupAccountInfo::ButtonSettingClick, {-330, -230}},
            {"ButtonLogOut", &PopupAccountInfo::ButtonLogOutClick, {-110, -230}},
            {"ButtonLanguages", &PopupAccountInfo::ButtonLanguagesClick, {110, -230}},
            {"ButtonChangeServer", &PopupAccountInfo::ButtonChangeServerClick, {330, -230}},
            {"ButtonLinkAccount", &PopupAccountInfo::ButtonLinkAccount, {-330, -150}},
            {"ButtonDeleteAccount", &PopupAccountInfo::ButtonDeleteAccount, {-110, -150}},
            {"ButtonFeedback", &PopupAccountInfo::ButtonFeedbackClick, {110, -150}},
            {"ButtonCoppyID", &PopupAccountInfo::ButtonCoppyIDClick, {330, 120}},
        };
        for (const auto& button : buttons)
            FrameTemplates::BindClick(b, std::string("Content/") + button.name, button.click);
        // The tap goes to the avatar's own handler; the callback that Start gives the avatar is
        // what leads to AvatarClick.
        FrameTemplates::BindClick(b, "Content/PlayerAvatar", &PlayerAvatar::OnClick);
        FrameTemplates::BindClick(b, "Content/ButtonSound", &PopupAccountInfo::ButtonSoundClick);
        FrameTemplates::BindClick(b, "Content/ButtonMusic", &PopupAccountInfo::ButtonMusicClick);
        // The table is captured by reference, so this function must run before the enclosing one
        // returns.
        b.Child("Content", [&buttons](TreeBuilder& c) {
            c.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 580});
            // The avatar's frames, for the picker this popup opens (134, once a session).
            Faces::Add(c, Faces::kPanel, true);
            c.Add<AvatarFrameSendRequest>();
            PlayerAvatar::BuildChild(c, "Content/PlayerAvatar/", {-330, 170}, 140);
            // A clear picture over the avatar takes its taps: they open the avatar picker.
            if (engine::SceneObject* avatar = c.object()->FindChild("PlayerAvatar")) {
                avatar->Add<engine::Image>()->SetColor({1, 1, 1, 0});
                avatar->Add<engine::Button>();
            }
            TextChild(c, "TextPlayername", {-60, 200}, {300, 44}, 28);
            TextChild(c, "TextId", {140, 120}, {300, 36}, 22);
            TextChild(c, "TextUsername", {-60, 120}, {200, 36}, 22);
            TextChild(c, "TextServer", {-60, 70}, {300, 36}, 22);
            TextChild(c, "TextGuildName", {-60, 20}, {300, 36}, 22);
            c.Child("SliderExp", [](TreeBuilder& s) {
                s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {600, 32});
                Faces::Add(s, Faces::kBarBack);
                s.Add<engine::Slider>();
                TextChild(s, "TextExp", {0, 0}, {600, 30}, 20);
            });
            // Both toggles share one layout; the name decides the side, the caption and the paths.
            // At a height of 56 around -85 they end at -113, just above the button row at -150,
            // whose 64-high buttons begin at -118.
            for (const char* name : {"ButtonSound", "ButtonMusic"}) {
                const bool sound = std::string(name) == "ButtonSound";
                const std::string at = std::string("Content/") + name;
                c.Child(name, [&](TreeBuilder& t) {
                    t.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {sound ? -200.f : 200.f, -85},
                           {120, 56});
                    t.Add<engine::Image>().Add<engine::Button>().Add<ToggleScript>();
                    // These references need the full path from the root, although the children are
                    // added with bare names inside the toggle.
                    t.Ref(&ToggleScript::m_GoOn, at + "/On").Ref(&ToggleScript::m_GoOff, at + "/Off");
                    // Lit while on, dim while off, under the caption.
                    t.Child("On", [](TreeBuilder& on) {
                        // Anchors from 0 to 1 with no extra size stretch the face over the whole
                        // toggle, so it follows the toggle's size.
                        on.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                        Faces::Add(on, Faces::kTabOn);
                    });
                    t.Child("Off", [](TreeBuilder& off) {
                        off.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
                        Faces::Add(off, Faces::kTabOff);
                    });
                    // Added after both faces so that the caption is drawn over whichever one is
                    // showing.
                    TextChild(t, "Text", {0, 0}, {120, 56}, 22);
                });
                FrameTemplates::BindCaption(c, at + "/Text",
                                            sound ? "LBL_ACCOUNT_SOUND" : "LBL_ACCOUNT_MUSIC");
            }
            // The names here lack the "Content/" prefix used for binding, because these children
            // are created inside Content.
            for (const auto& button : buttons) ButtonChild(c, button.name, button.at, button.size);
        });
    });
}
