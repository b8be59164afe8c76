#include "guild/PopupGuildSummon.h"

#include "frame/base/FrameTemplates.h"

PopupGuildSummon* PopupGuildSummon::ShowUp() { return ShowPopup<PopupGuildSummon>(kTemplatePath); }

void PopupGuildSummon::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupGuildSummon>(kTemplatePath); }
