#include "guild/PopupGuildSkill.h"

#include "frame/base/FrameTemplates.h"

PopupGuildSkill* PopupGuildSkill::ShowUp() { return ShowPopup<PopupGuildSkill>(kTemplatePath); }

void PopupGuildSkill::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupGuildSkill>(kTemplatePath); }
