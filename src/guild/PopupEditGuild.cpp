/*
 * Runs two dialogs that change a guild: one for its flag and motto, one for its name. Each sends
 * its request on save and stays open until the matching event reaches ProcessKEvent, which then
 * runs the success callback and removes the dialog. The edit dialog can open the rename dialog,
 * handing over its callback and destroying itself, so whoever opened the first is told of either
 * change.
 */
#include "guild/PopupEditGuild.h"

#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/PlayerText.h"
#include "guild/ButtonGuildAvatar.h"
#include "guild/GuildMemberInfo.h"
#include "guild/GuildTemplates.h"
#include "guild/PopupSelectGuildAvatar.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"

namespace {

// Shared by both dialogs. The text path is built as "Content/" plus the name, so the field must be
// a direct child of Content. InputMotto at 600 by 110 gets a text area of 580 by 102.
void InputChild(engine::TreeBuilder& c, const std::string& name, engine::Vec2 position, engine::Vec2 size) {
    c.Child(name, [=](engine::TreeBuilder& in) {
        in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        in.Add<engine::Image>([](engine::Image& image) {
              Faces::Set(image, Faces::kField);
          }).Add<engine::InputField>();
        DialogTemplates::TextChild(in, "Text", {0, 0}, {size.x - 20, size.y - 8}, 24);
        in.Ref(&engine::InputField::textComponent, "Content/" + name + "/Text");
    });
}

}  // namespace

// ---- PopupEditGuild

PopupEditGuild* PopupEditGuild::ShowUp(const std::string& guildName, int guildAvatarId,
                                       const std::string& guildMotto) {
    auto* popup = ShowPopup<PopupEditGuild>(kTemplatePath);
    if (popup) popup->SetGuildInfo(guildName, guildAvatarId, guildMotto);
    return popup;
}

// Loads the current values into the dialog. The flag is stored as well as drawn, because SaveClick
// sends m_GuildAvatar even when the player has changed only the motto.
void PopupEditGuild::SetGuildInfo(const std::string& name, int flag, const std::string& motto) {
    PlayerText::SetPlain(m_TextGuildName.get(), name);
    m_GuildAvatar = flag;
    if (m_ButtonAvatar) m_ButtonAvatar->SetAvatar(flag);
    if (m_InputMotto) {
        // Filling the field this way doesn't raise its change event, so loading the old motto
        // isn't taken for typing.
        m_InputMotto->SetTextWithoutNotify(motto);
        // The motto is another player's text: shown as written.
        PlayerText::SetPlain(m_InputMotto->textComponent.get(), motto);
    }
}

void PopupEditGuild::Start() {
    BasePopup::Start();
    if (m_ButtonAvatar) {
        engine::Ref<PopupEditGuild> self(this);
        // The click's argument is ignored. The picker gets its own callback, which tests the
        // popup's Ref before it stores the chosen flag and redraws the button.
        m_ButtonAvatar->m_AvatarClickCb = [self](int) {
            PopupSelectGuildAvatar* picker = PopupSelectGuildAvatar::ShowUp();
            if (!picker) return;
            picker->m_AvatarSelectCb = [self](int id) {
                if (!self) return;
                self->m_GuildAvatar = id;
                if (self->m_ButtonAvatar) self->m_ButtonAvatar->SetAvatar(id);
            };
        };
    }
    // The role is read once, at the start; a change of role while the dialog is open doesn't
    // update the button.
    if (m_GoButtonRename)
        m_GoButtonRename->SetActive(GameContext::GetIntance().m_GuildRole == GuildRole::LEADER);
}

// Flag and motto travel in one request, and a missing input field counts as an empty motto. The
// dialog isn't closed here but when the reply arrives.
void PopupEditGuild::SaveClick() {
    const std::string motto = GuildRules::Trim(m_InputMotto ? m_InputMotto->text() : std::string());
    if (m_DataSender) m_DataSender->GuildUpdateInfo(m_GuildAvatar, motto);
}

void PopupEditGuild::RenameClick() {
    PopupGuildRename* rename = PopupGuildRename::ShowUp(MiscData::m_CostPelkGuildRename);
    // Must come before the Destroy below, since the callback is a member of the dialog that is
    // going away.
    if (rename) rename->m_RenameSuccessCb = m_EditSuccessCb;
    engine::Destroy(sceneObject());
}

void PopupEditGuild::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_EDIT_INFO) return;
    // Run before closing, while the dialog that owns the callback is still there. An empty
    // callback is allowed.
    if (m_EditSuccessCb) m_EditSuccessCb();
    ClosePopup();
}

void PopupEditGuild::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupEditGuild>(
        kTemplatePath, {700, 520},
        [](engine::TreeBuilder& b) {
            // The paths here name the children built in the second lambda, so both have to change
            // together.
            b.Ref(&PopupEditGuild::m_InputMotto, "Content/InputMotto")
                .Ref(&PopupEditGuild::m_ButtonAvatar, "Content/ButtonAvatar")
                .Ref(&PopupEditGuild::m_TextGuildName, "Content/TextGuildName")
                .Ref(&PopupEditGuild::m_GoButtonRename, "Content/ButtonRename");
            FrameTemplates::BindClick(b, "Content/ButtonSave", &PopupEditGuild::SaveClick);
            FrameTemplates::BindClick(b, "Content/ButtonRename", &PopupEditGuild::RenameClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupEditGuild::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/ButtonSave/Text", "LBL_SAVE");
            FrameTemplates::BindCaption(b, "Content/ButtonRename/Text", "LBL_GUILD_RENAME");
        },
        [](engine::TreeBuilder& c) {
            ButtonGuildAvatar::BuildChild(c, "ButtonAvatar", {-220, 120}, 120);
            TextChild(c, "TextGuildName", {80, 120}, {380, 40}, 28);
            ButtonChild(c, "ButtonRename", {80, 60}, {200, 56}, "Text");
            InputChild(c, "InputMotto", {0, -40}, {600, 110});
            ButtonChild(c, "ButtonSave", {0, -190}, {220, 70}, "Text");
            GuildTemplates::GlyphButton(c, "ButtonClose", {320, 230}, {56, 56}, Faces::kClose);
        });
}

// ---- PopupGuildRename

PopupGuildRename* PopupGuildRename::ShowUp(int costRename) {
    // The cost is only displayed; SaveClick sends nothing but the name.
    auto* popup = ShowPopup<PopupGuildRename>(kTemplatePath);
    if (popup && popup->m_TextCost) popup->m_TextCost->SetText(std::to_string(costRename));
    return popup;
}

void PopupGuildRename::SaveClick() {
    const std::string name = GuildRules::Trim(m_InputName ? m_InputName->text() : std::string());
    // The same rule as for creating a guild. A refused name brings a toast, and the dialog stays
    // open with its text.
    if (!GuildRules::IsNameAllowed(name)) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_CHANGE_GUILD_NAME"));
        return;
    }
    if (m_DataSender) m_DataSender->GuildRename(name);
}

void PopupGuildRename::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::GUILD_RENAME) return;
    // The reply's whole list is bonus data, unlike the create reply, which starts with a guild id.
    // It's applied before the callback, so a listener that redraws can read the updated state. If
    // parsing fails, only this step is skipped.
    if (auto v = NetworkController::ParsePb<pbdson::CommonVector>(data))
        BonusModel::ParseBonusReceived(v->aLong(), true);
    engine::Debug::Log("---- gem after rename: " + std::to_string(GameContext::GetIntance().m_PelkToken));
    if (m_RenameSuccessCb) m_RenameSuccessCb();
    engine::Destroy(sceneObject());
}

void PopupGuildRename::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupGuildRename>(
        kTemplatePath, {640, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupGuildRename::m_InputName, "Content/InputName")
                .Ref(&PopupGuildRename::m_TextCost, "Content/TextCost")
                .Ref(&PopupGuildRename::m_TextTitle, "Content/TextTitle");
            FrameTemplates::BindClick(b, "Content/ButtonSave", &PopupGuildRename::SaveClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupGuildRename::ButtonCloseClick);
            FrameTemplates::BindCaption(b, "Content/TextTitle", "LBL_GUILD_RENAME");
            FrameTemplates::BindCaption(b, "Content/ButtonSave/Text", "LBL_SAVE");
        },
        [](engine::TreeBuilder& c) {
            // Positions count from the content's centre with y upwards, so the title at 160 sits
            // above the field at 50, the cost at -40 and the save button at -140.
            TextChild(c, "TextTitle", {0, 160}, {500, 40}, 28);
            InputChild(c, "InputName", {0, 50}, {520, 70});
            TextChild(c, "TextCost", {0, -40}, {300, 36}, 24);
            ButtonChild(c, "ButtonSave", {0, -140}, {220, 70}, "Text");
            GuildTemplates::GlyphButton(c, "ButtonClose", {290, 180}, {56, 56}, Faces::kClose);
        });
}
