/*
 * Shows a message about one hero and, on confirmation, sends the unlock request for the id kept
 * since ShowUp. The popup stays open until the matching event arrives in ProcessKEvent, which then
 * runs the success callback and closes it.
 */
#include "heroes/PopupUnlockHeroConfirm.h"

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "net/NetworkController.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"

namespace {
constexpr engine::Vec2 kContentSize{640, 380};
}  // namespace

// The success callback is not set here; the opener adds it on the returned popup, after checking
// it for null.
PopupUnlockHeroConfirm* PopupUnlockHeroConfirm::ShowUp(const std::string& msg, int64_t heroIdUnlock) {
    auto* popup = ShowPopup<PopupUnlockHeroConfirm>(kTemplatePath);
    if (popup) popup->SetData(msg, heroIdUnlock);
    return popup;
}

void PopupUnlockHeroConfirm::SetData(const std::string& message, int64_t heroIdUnlock) {
    if (m_TextMessage) m_TextMessage->SetText(message);
    m_HeroIdUnlock = heroIdUnlock;
}

void PopupUnlockHeroConfirm::SetTitle(const std::string& title) {
    if (m_TextTitle) m_TextTitle->SetText(title);
}

void PopupUnlockHeroConfirm::ButtonUnlockClicked() {
    if (m_DataSender) m_DataSender->HeroUnlockAll(m_HeroIdUnlock);
}

// Destroys the object without going through ClosePopup, and the success callback is not run.
void PopupUnlockHeroConfirm::ButtonCloseClicked() { engine::Destroy(sceneObject()); }

void PopupUnlockHeroConfirm::ProcessKEvent(int eventId, const engine::Bytes* data) {
    BasePopup::ProcessKEvent(eventId, data);
    if (eventId != DataSender::HERO_UNLOCK_ALL) return;
    // The reply carries nothing the popup needs; a refusal arrives as an error push instead.
    (void)NetworkController::ParsePb<pbdson::CommonVector>(data);
    // Runs before ClosePopup, while the popup that holds the callback and the hero id is still
    // open. The id passed on is the stored one, not one read from the reply.
    if (m_HeroUnlockSuccessCb) m_HeroUnlockSuccessCb(m_HeroIdUnlock);
    ClosePopup();
}

void PopupUnlockHeroConfirm::RegisterTemplate() {
    using namespace DialogTemplates;
    RegisterDialog<PopupUnlockHeroConfirm>(
        kTemplatePath, kContentSize,
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupUnlockHeroConfirm::m_TextTitle, "Content/TextTitle")
                .Ref(&PopupUnlockHeroConfirm::m_TextMessage, "Content/TextMessage");
            FrameTemplates::BindClick(b, "Content/ButtonUnlock",
                                      &PopupUnlockHeroConfirm::ButtonUnlockClicked);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupUnlockHeroConfirm::ButtonCloseClicked);
            FrameTemplates::BindCaption(b, "Content/ButtonUnlock/TextUnlock", "LBL_UNLOCK");
        },
        [](engine::TreeBuilder& c) {
            // The paths bound above are these names under Content, so both have to change
            // together.
            TextChild(c, "TextTitle", {0, 150}, {560, 44}, 30);
            TextChild(c, "TextMessage", {0, 30}, {560, 160}, 24);
            ButtonChild(c, "ButtonUnlock", {0, -130}, {220, 64}, "TextUnlock");
            ButtonChild(c, "ButtonClose", {290, 160}, {56, 56});
        });
}
