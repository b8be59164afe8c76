/*
 * Registers the templates of the feedback widgets in one call; a further widget has to be added to
 * RegisterAll by hand.
 */
#include "frame/FeedbackTemplates.h"

#include "frame/PanelWarningTime.h"
#include "frame/PopupHelp.h"
#include "frame/PopupMessage.h"
#include "frame/PopupNotify.h"
#include "frame/Slide.h"
#include "frame/Toast.h"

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
