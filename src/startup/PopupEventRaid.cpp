#include "startup/PopupEventRaid.h"

#include "frame/FrameTemplates.h"

PopupEventRaid* PopupEventRaid::ShowUp() { return ShowPopup<PopupEventRaid>(kTemplatePath); }

void PopupEventRaid::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupEventRaid>(kTemplatePath); }
