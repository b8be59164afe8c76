/*
 * Opens the feedback popup from its template through the base's ShowPopup.
 */
#include "frame/PopupFeedBack.h"

PopupFeedBack* PopupFeedBack::ShowUp() { return ShowPopup<PopupFeedBack>(kTemplatePath); }
