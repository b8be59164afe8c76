#include "guild/PopupBossGuild.h"

#include "frame/base/FrameTemplates.h"

PopupBossGuild* PopupBossGuild::ShowUp() { return ShowPopup<PopupBossGuild>(kTemplatePath); }

void PopupBossGuild::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupBossGuild>(kTemplatePath); }
