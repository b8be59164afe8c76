#pragma once
// Popups a scene opens right after it loads (StaticData::m_PopupIdOpenWhenLoadSceneFix).

enum class PopupId {
    PopupNone = 0,
    PopupEvenRaid = 2,
    PopupFriend = 3,
    PopupGuildRaid = 4,
    PopupShopHome = 5,
    PopupGuildWarLog = 6,
    PopupBossGuild = 7,
    PopupHistoryBattleTest = 8,
};
