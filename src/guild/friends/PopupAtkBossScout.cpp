#include "guild/friends/PopupAtkBossScout.h"

#include "frame/base/FrameTemplates.h"

PopupAtkBossScout* PopupAtkBossScout::ShowUp(std::shared_ptr<LineupData>, int, int) { return nullptr; }

void PopupAtkBossScout::RegisterTemplate() { FrameTemplates::RegisterPopup<PopupAtkBossScout>(kTemplatePath); }

void PopupAtkBossScout::SetAtkCallback(LineupCallback callback) { battleCallback = std::move(callback); }

void PopupAtkBossScout::SetSmashCallback(LineupCallback callback) { smashCallback = std::move(callback); }
