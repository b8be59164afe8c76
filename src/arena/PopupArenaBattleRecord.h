#pragma once
// The player's recent battles in one arena, with replay, the opponent's profile and the revenge offer.
#include "arena/ArenaType.h"
#include "frame/base/BasePopup.h"

class PopupArenaBattleRecord : public BasePopup {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Arena/PopupArenaBattleRecord";

    // Sets the type and asks the records 0.1 s later.
    static PopupArenaBattleRecord* ShowUp(ArenaType arenaType);
    static void RegisterTemplate();

    ArenaType m_ArenaType = ArenaType::UNKNOW;
};
