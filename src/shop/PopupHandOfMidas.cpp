#include "shop/PopupHandOfMidas.h"

#include "frame/base/FrameTemplates.h"

PopupHandOfMidas* PopupHandOfMidas::ShowUp() { return ShowPopup<PopupHandOfMidas>(kTemplatePath); }

void PopupHandOfMidas::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupHandOfMidas>(kTemplatePath); }
