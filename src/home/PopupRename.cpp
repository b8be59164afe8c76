/*
 * Lets the player enter or change a screen name and closes itself once the server confirms it.
 * Start copies the current name, and whether that copy is empty decides the title, the visible
 * save button and the request sent. Both save buttons run the same handler, which checks the name
 * and sends it; the popup then stays open until ProcessKEvent receives a usable answer. Renamed
 * finishes either route by telling the callback and destroying the popup.
 */
#include "home/PopupRename.h"

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/TextUtf8.h"
#include "frame/base/CanvasHelper.h"
#include "frame/base/Faces.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/settings/CacheManager.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "net/NetworkController.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

PopupRename* PopupRename::ShowUp(int costRename, bool allowClose) {
    auto tpl = engine::Resources::LoadTemplate(kTemplatePath);
    if (!tpl) {
        engine::Debug::LogError(std::string("---- Missing template: ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = engine::Instantiate(tpl, CanvasHelper::GetCanvasNew());
    PopupRename* popup = go ? go->Get<PopupRename>() : nullptr;
    if (popup) popup->SetData(costRename, allowClose);
    return popup;
}

// The cost is only displayed: the rename request carries the name alone. It doubles as the caption
// of the paid save button.
void PopupRename::SetData(int costRename, bool allowClose) {
    if (m_TextCost) m_TextCost->SetText(std::to_string(costRename));
    if (m_ButtonClose) m_ButtonClose->SetActive(allowClose);
}

void PopupRename::Start() {
    BasePopup::Start();
    // This copy fixes the mode for as long as the popup is open, so the button shown here and the
    // request chosen in ButtonSaveClick cannot disagree.
    playerName = GameContext::GetIntance().m_ScreenName;
    const bool noName = playerName.empty();
    if (m_TextTitle)
        m_TextTitle->SetText(I2LanguagesHelper::GetTranslation(noName ? "LBL_SET_NAME" : "LBL_RENAME"));
    if (m_InputName) m_InputName->SetTextWithoutNotify(playerName);
    if (m_GoButtonSaveFree) m_GoButtonSaveFree->SetActive(noName);
    if (m_GoButtonSave) m_GoButtonSave->SetActive(!noName);
}

// Only fills the field, replacing what was typed; nothing is sent until a save button is pressed.
void PopupRename::ButtonGenNameClick() {
    if (m_InputName) m_InputName->SetText(DbManager::GetInstance().GetRandomCharacterName());
}

// The length is measured after trimming, so "  Ann  " counts as 3 and is refused with a toast. A
// missing input field gives an empty name and ends the same way.
void PopupRename::ButtonSaveClick() {
    const std::string name(Utils::TrimWhiteSpace(m_InputName ? m_InputName->text() : std::string()));
    // Counting UTF-16 units means a character outside the basic plane, such as most emoji, counts
    // as two: two letters and one emoji make 4 and pass the minimum.
    const auto length = static_cast<int>(engine::utf8::Utf16Length(engine::utf8::Decode(name)));
    if (length < kMinLength || length > kMaxLength) {
        Toast::ShowToast(I2LanguagesHelper::GetTranslation("MSG_POPUP_RENAME_LENGTH_SCREEN_NAME"));
        return;
    }
    if (!m_DataSender) return;
    // An existing name takes the paid request. Otherwise the free one is sent, together with the
    // old name, which is empty on this branch.
    if (!playerName.empty()) {
        m_DataSender->AccountRename(name);
    } else {
        m_DataSender->AccountRenameFree(name, playerName);
        engine::Debug::Log("Send rq change Name free-- > newName: " + name + " -- oldName: " + playerName);
    }
}

void PopupRename::ButtonCloseClick() { engine::Destroy(sceneObject()); }

// An answer that cannot be parsed or holds no string leaves the popup open, so the player can try
// again. The name passed on is the one the server returned, not the text in the field.
void PopupRename::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::UPDATE_NAME_FREE && eventId != DataSender::ACCOUNT_RENAME) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    if (!reply || reply->aString().empty()) return;
    const std::string newName = reply->aString()[0];
    if (eventId == DataSender::UPDATE_NAME_FREE) {
        if (m_RenameSuccessCb) engine::Debug::Log("Callback newName: " + newName);
    } else {
        // Only the paid rename clears the cache and updates the gems. The first number is the new
        // balance, not the price: 350 sets m_Gem to 350. Without a number the balance stays as it
        // was.
        CacheManager::Instance().ClearCache();
        if (!reply->aLong().empty()) GameContext::GetIntance().m_Gem = reply->aLong()[0];
    }
    Renamed(newName);
}

void PopupRename::Renamed(const std::string& newName) {
    // A copy: the callback may open screens that outlive this popup.
    if (RenameSuccessCb callback = m_RenameSuccessCb) callback(newName);
    // Comes last, so the callback runs before the popup's destruction is requested.
    engine::Destroy(sceneObject());
}

void PopupRename::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupRename>(
        kTemplatePath, {640, 380},
        [](engine::TreeBuilder& b) {
            // Paths start at the dialog's root and name children built in the second function, so
            // a child and its path must be renamed together.
            b.Ref(&PopupRename::m_InputName, "Content/InputName")
                .Ref(&PopupRename::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupRename::m_TextCost, "Content/ButtonSave/TextCost")
                .Ref(&PopupRename::m_ButtonClose, "Content/ButtonClose")
                .Ref(&PopupRename::m_GoButtonSaveFree, "Content/ButtonSaveFree")
                .Ref(&PopupRename::m_GoButtonSave, "Content/ButtonSave");
            FrameTemplates::BindClick(b, "Content/ButtonGenName", &PopupRename::ButtonGenNameClick);
            // Both save buttons lead to one handler; it chooses the request by the stored name and
            // not by the button pressed.
            FrameTemplates::BindClick(b, "Content/ButtonSaveFree", &PopupRename::ButtonSaveClick);
            FrameTemplates::BindClick(b, "Content/ButtonSave", &PopupRename::ButtonSaveClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupRename::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextTitle", {0, 140}, {560, 44}, 30);
            c.Child("InputName", [](engine::TreeBuilder& in) {
                in.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-30, 30}, {440, 64});
                Faces::Add(in, Faces::kField, true);
                in.Add<engine::InputField>();
                TextChild(in, "Text", {0, 0}, {420, 56}, 26);
                in.Ref(&engine::InputField::textComponent, "Content/InputName/Text");
            });
            ButtonChild(c, "ButtonGenName", {230, 30}, {64, 64});
            // This button and ButtonSave have the same place and size, so exactly one may be
            // visible. Start ensures that by giving them opposite states.
            ButtonChild(c, "ButtonSaveFree", {0, -110}, {220, 72}, "TextSaveFree");
            FrameTemplates::BindCaption(c, "Content/ButtonSaveFree/TextSaveFree", "LBL_SAVE");
            ButtonChild(c, "ButtonSave", {0, -110}, {220, 72}, "TextCost");
            ButtonChild(c, "ButtonClose", {290, 160}, {56, 56});
        });
}
