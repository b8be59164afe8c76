/*
 * Opens the feedback popup from its template path through ShowPopup.
 */
#include "frame/popups/PopupFeedBack.h"

PopupFeedBack* PopupFeedBack::ShowUp() { return ShowPopup<PopupFeedBack>(kTemplatePath); }
