/*
 * Shows a maintenance message with its end time and an optional link button. ShowUp fills the
 * texts and keeps the address for ButtonGoToClick; the close callback is not a parameter, so the
 * opener sets m_CloseCb on the returned popup.
 */
#include "startup/PopupMaintenance.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/DialogTemplates.h"
#include "startup/LoginScene.h"

PopupMaintenance* PopupMaintenance::ShowUp(const std::string& msg, const std::string& endTime,
                                           const std::string& urlInfo) {
    PopupMaintenance* popup = ShowPopup<PopupMaintenance>(kTemplatePath);
    if (!popup) return nullptr;
    if (popup->m_TextMessage) popup->m_TextMessage->SetText(msg);
    if (popup->m_TextEndTime) popup->m_TextEndTime->SetText(endTime);
    popup->m_UrlInfo = urlInfo;
    // With an empty address the button is hidden, and ButtonGoToClick tests the address again
    // before opening it.
    if (popup->m_GoButtonGoTo) popup->m_GoButtonGoTo->SetActive(!urlInfo.empty());
    return popup;
}

void PopupMaintenance::ButtonGoToClick() {
    if (!m_UrlInfo.empty()) LoginUrls::OpenServerUrl(m_UrlInfo);
}

void PopupMaintenance::ButtonCloseClick() {
    // A copy: the callback may open another popup that replaces this one's fields.
    auto close = std::move(m_CloseCb);
    // A moved-from std::function has an unspecified value; the reset makes it surely empty, so a
    // second tap cannot run the callback again.
    m_CloseCb = nullptr;
    engine::Destroy(sceneObject());
    // Runs last, from the local, because the member belongs to the popup just destroyed.
    if (close) close();
}

void PopupMaintenance::RegisterTemplate() {
    using namespace DialogTemplates;
    // The first builder binds by path what the second one creates under Content: "TextMessage"
    // below is "Content/TextMessage" here, so a renamed child needs both places changed.
    RegisterDialog<PopupMaintenance>(
        kTemplatePath, {700, 420},
        [](engine::TreeBuilder& b) {
            b.Ref(&PopupMaintenance::m_TextMessage, "Content/TextMessage")
                .Ref(&PopupMaintenance::m_TextEndTime, "Content/TextEndTime")
                .Ref(&PopupMaintenance::m_GoButtonGoTo, "Content/ButtonGoTo");
            FrameTemplates::BindClick(b, "Content/ButtonGoTo", &PopupMaintenance::ButtonGoToClick);
            FrameTemplates::BindClick(b, "Content/ButtonClose", &PopupMaintenance::ButtonCloseClick);
        },
        [](engine::TreeBuilder& c) {
            TextChild(c, "TextMessage", {0, 80}, {640, 160}, 26);
            TextChild(c, "TextEndTime", {0, -40}, {640, 44}, 24);
            ButtonChild(c, "ButtonGoTo", {0, -150}, {240, 70}, "Text");
            ButtonChild(c, "ButtonClose", {320, 180}, {56, 56});
        });
}
