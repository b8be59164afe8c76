#include "guild/PopupCreateGuild.h"

#include "frame/FrameTemplates.h"

PopupCreateGuild* PopupCreateGuild::ShowUp() { return ShowPopup<PopupCreateGuild>(kTemplatePath); }

void PopupCreateGuild::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupCreateGuild>(kTemplatePath); }
