#include "guild/PopupGuildWarLog.h"

#include "frame/base/FrameTemplates.h"

int PopupGuildWarLog::IndexScrollTo = 0;

PopupGuildWarLog* PopupGuildWarLog::ShowUp(int64_t, int, const std::string&, int64_t, int, const std::string&) {
    return ShowPopup<PopupGuildWarLog>(kTemplatePath);
}

void PopupGuildWarLog::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupGuildWarLog>(kTemplatePath); }
