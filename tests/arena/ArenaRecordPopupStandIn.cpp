// Least form of the battle record popup, linked into the arena tests only while its own source is not
// in the tree: it opens and keeps its arena type.
#include "arena/PopupArenaBattleRecord.h"
#include "frame/base/FrameTemplates.h"

PopupArenaBattleRecord* PopupArenaBattleRecord::ShowUp(ArenaType arenaType) {
    PopupArenaBattleRecord* popup = ShowPopup<PopupArenaBattleRecord>(kTemplatePath);
    if (popup) popup->m_ArenaType = arenaType;
    return popup;
}
void PopupArenaBattleRecord::RegisterTemplate() {
    FrameTemplates::RegisterPopup<PopupArenaBattleRecord>(kTemplatePath);
}
