/*
 * Shows a hero's stone and fetches its effect text from the server. SetStone fills in what the
 * client already knows and sends the request, and ProcessKEvent writes the description when the
 * reply comes. Callers that want buttons must call SetAction after ShowUp or SetStone, because
 * SetStone hides both. A click goes through RunAction, which closes the popup before it runs the
 * stored callback.
 */
#include "heroes/info/PopupHeroStoneInfo.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/utils/Utils.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroStoneUI.h"
#include "heroes/info/WornItemTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

PopupHeroStoneInfo* PopupHeroStoneInfo::ShowUp(int64_t heroId, std::shared_ptr<HeroStoneModel> stone) {
    auto* popup = ShowPopup<PopupHeroStoneInfo>(kTemplatePath);
    if (popup) popup->SetStone(heroId, std::move(stone));
    return popup;
}

void PopupHeroStoneInfo::SetStone(int64_t heroId, std::shared_ptr<HeroStoneModel> stone) {
    m_HeroStone = std::move(stone);
    // A null stone gives an empty title, and the request below is still sent because it goes by
    // hero id alone.
    if (m_TextTitle) m_TextTitle->SetText(m_HeroStone ? m_HeroStone->m_StoneName : "");
    if (m_TextInfo) m_TextInfo->SetText(I2LanguagesHelper::GetTranslation("MISC_2_LBL_STONE"));
    // Emptied so that a popup filled a second time doesn't show the previous stone's effect while
    // the new reply is awaited.
    if (m_TextDesc) m_TextDesc->SetText("");
    if (m_HeroStoneUI) m_HeroStoneUI->SetStone(m_HeroStone);
    HideActions();
    GameContext::GetIntance().dataSender->HeroGetStoneInfo(heroId);
}

void PopupHeroStoneInfo::SetAction(const std::string& title1, Action action1, const std::string& title2,
                                   Action action2) {
    // Both callbacks are replaced on each call, even when a title is blank, so nothing from an
    // earlier call remains behind a button.
    m_Action1Cb = std::move(action1);
    m_Action2Cb = std::move(action2);
    auto show = [](const engine::Ref<engine::SceneObject>& button, const engine::Ref<engine::Text>& text,
                   const std::string& title) {
        // Titles "Remove" and "" show the first button and hide the second, whose text is then
        // left as it was.
        const bool on = !Utils::IsStringEmpty(title);
        if (button) button->SetActive(on);
        if (on && text) text->SetText(title);
    };
    show(m_GoButtonAction1, m_TextAction1, title1);
    show(m_GoButtonAction2, m_TextAction2, title2);
}

// Only hides the buttons; the stored callbacks stay until the next SetAction.
void PopupHeroStoneInfo::HideActions() {
    if (m_GoButtonAction1) m_GoButtonAction1->SetActive(false);
    if (m_GoButtonAction2) m_GoButtonAction2->SetActive(false);
}

// The action is taken by value on purpose: the copy stays valid even if closing destroys the popup
// along with m_Action1Cb and m_Action2Cb. Closing first also means the action can open another
// popup without this one still up. An empty action just closes.
void PopupHeroStoneInfo::RunAction(Action action) {
    ClosePopup();
    if (action) action();
}

void PopupHeroStoneInfo::ButtonAction1Click() { RunAction(m_Action1Cb); }
void PopupHeroStoneInfo::ButtonAction2Click() { RunAction(m_Action2Cb); }

void PopupHeroStoneInfo::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    // The base class sees each event first; here, replies to other requests are ignored.
    if (eventId != DataSender::HERO_GET_STONE_INFO) return;
    auto reply = NetworkController::ParsePb<pbdson::CommonVector>(data);
    // The null test has to come before the list is read. In either case the description stays
    // blank and the popup remains usable.
    if (!reply || reply->aString().empty()) {
        engine::Debug::LogWarning("----- Stone info reply without its effect text");
        return;
    }
    // Just the first string of the reply is used, and parseDesc turns it into the text to show.
    if (m_TextDesc) m_TextDesc->SetText(HeroStoneModel::parseDesc(reply->aString()[0]));
}

void PopupHeroStoneInfo::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupHeroStoneInfo>(
        kTemplatePath, {620, 460},
        [](engine::TreeBuilder& b) {
            // Content itself is the parent of the children built in the second lambda, and the
            // paths below it must match their names.
            b.Ref(&PopupHeroStoneInfo::m_HeroStoneUI, "Content/HeroStoneUI")
                .Ref(&PopupHeroStoneInfo::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupHeroStoneInfo::m_TextInfo, "Content/TextInfo")
                .Ref(&PopupHeroStoneInfo::m_TextDesc, "Content/TextDesc")
                .Ref(&PopupHeroStoneInfo::m_TransformImageBgr, "Content")
                .Ref(&PopupHeroStoneInfo::m_GoButtonAction1, "Content/ButtonAction1")
                .Ref(&PopupHeroStoneInfo::m_GoButtonAction2, "Content/ButtonAction2")
                .Ref(&PopupHeroStoneInfo::m_TextAction1, "Content/ButtonAction1/Text")
                .Ref(&PopupHeroStoneInfo::m_TextAction2, "Content/ButtonAction2/Text");
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupHeroStoneInfo::ButtonCloseClick);
            FrameTemplates::BindClick(b, "Content/ButtonAction1", &PopupHeroStoneInfo::ButtonAction1Click);
            FrameTemplates::BindClick(b, "Content/ButtonAction2", &PopupHeroStoneInfo::ButtonAction2Click);
        },
        [](engine::TreeBuilder& c) {
            ButtonChild(c, "ButtonClose", {280, 200}, {56, 56});
            WornItemTemplates::StoneCell(c, "HeroStoneUI", {-200, 110});
            TextChild(c, "TextTitle", {60, 160}, {380, 44}, 28);
            TextChild(c, "TextInfo", {60, 110}, {380, 36}, 22);
            TextChild(c, "TextDesc", {0, 0}, {560, 120}, 22);
            // The final "Text" argument names the label child that m_TextAction1 and m_TextAction2
            // are bound to; the close button has no label.
            ButtonChild(c, "ButtonAction1", {-130, -170}, {220, 64}, "Text");
            ButtonChild(c, "ButtonAction2", {130, -170}, {220, 64}, "Text");
        });
}
