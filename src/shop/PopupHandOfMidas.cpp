#include "shop/PopupHandOfMidas.h"

#include "frame/FrameTemplates.h"

PopupHandOfMidas* PopupHandOfMidas::ShowUp() { return ShowPopup<PopupHandOfMidas>(kTemplatePath); }

void PopupHandOfMidas::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupHandOfMidas>(kTemplatePath); }
