/*
 * Registers the feedback surfaces by calling each one's own RegisterTemplate, which has to happen
 * before the first of them is shown from its template.
 */
#include "frame/settings/FeedbackTemplates.h"

#include "frame/popups/PanelWarningTime.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupNotify.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/Slide.h"

namespace FeedbackTemplates {

void RegisterAll() {
    Toast::RegisterTemplate();
    Slide::RegisterTemplate();
    PanelWarningTime::RegisterTemplate();
    PopupMessage::RegisterTemplate();
    PopupHelp::RegisterTemplate();
    PopupNotify::RegisterTemplate();
}

}  // namespace FeedbackTemplates
