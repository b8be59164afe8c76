#include "guild/PopupCreateGuild.h"

#include "frame/base/FrameTemplates.h"

PopupCreateGuild* PopupCreateGuild::ShowUp() { return ShowPopup<PopupCreateGuild>(kTemplatePath); }

void PopupCreateGuild::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupCreateGuild>(kTemplatePath); }
