#include "guild/PopupGuildWarHistory.h"

#include "frame/base/FrameTemplates.h"

int PopupGuildWarHistory::IndexScrollTo = 0;

PopupGuildWarHistory* PopupGuildWarHistory::ShowUp(int64_t, bool) {
    return ShowPopup<PopupGuildWarHistory>(kTemplatePath);
}

void PopupGuildWarHistory::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupGuildWarHistory>(kTemplatePath); }
