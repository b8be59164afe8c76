#include "guild/PopupPrepareGuildWar.h"

#include "frame/base/FrameTemplates.h"

PopupPrepareGuildWar* PopupPrepareGuildWar::ShowUp(const pbdson::ListCommonVector&) {
    return ShowPopup<PopupPrepareGuildWar>(kTemplatePath);
}

void PopupPrepareGuildWar::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupPrepareGuildWar>(kTemplatePath); }
