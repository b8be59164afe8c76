#include "startup/PopupEventRaid.h"

#include "frame/base/FrameTemplates.h"

PopupEventRaid* PopupEventRaid::ShowUp() { return ShowPopup<PopupEventRaid>(kTemplatePath); }

void PopupEventRaid::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupEventRaid>(kTemplatePath); }
