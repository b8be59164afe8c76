/*
 * Sends a row's claim and decides from the reply what the player sees and whether the event
 * reloads. The failure rule given to the constructor picks the branch; apart from NoClaims, a
 * status of 0 leads straight to the reload.
 */
#include "events/panels/EventListPanel.h"

#include "events/panels/EventPanelSupport.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "requests/DataSender.h"

void EventListPanel::CellActionClick(const std::string& url) {
    if (!url.empty() && m_DataSender) m_DataSender->RequestEvent(DataSender::CELL_EVENT_CLICK, url);
}

void EventListPanel::ProcessKEvent(int eventId, const engine::Bytes* data) {
    MonoEventHandler::ProcessKEvent(eventId, data);
    if (eventId != DataSender::CELL_EVENT_CLICK || m_OnFailure == ClaimFailure::NoClaims) return;
    const EventPanelSupport::WebReply reply = EventPanelSupport::ReadReply(data);
    // The status is optional, and an empty optional differs from 0, so an unreadable reply takes
    // the failure path too. A return below skips the reload, a break goes on to it.
    if (reply.status != 0) {
        // Operator text, shown as the service wrote it.
        switch (m_OnFailure) {
            case ClaimFailure::ToastOnly:
                Toast::ShowToast(reply.desc);
                return;
            case ClaimFailure::ToastThenReload:
                Toast::ShowToast(reply.desc);
                break;
            case ClaimFailure::MessageThenReload:
                PopupMessage::ShowUp(reply.desc, I2LanguagesHelper::GetTranslation("LBL_CLOSE"));
                break;
            case ClaimFailure::NoClaims:
                return;
        }
    }
    EventPanelSupport::ReloadEvent();
}
