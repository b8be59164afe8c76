/*
 * Expands one macro table into a compile-time array of name, id and kind records. The table takes
 * the name of another macro and calls it once per row, so each user decides what a row turns into:
 * here a braced record, elsewhere for instance a named constant. The kind column holds bare
 * enumerator names, which the row macro qualifies, so a misspelt kind stops the build where the
 * array is defined. The helper row macro is undefined after use, while the table macro stays
 * defined for code that includes the header. Nothing here changes at run time.
 */
#pragma once
// The registry of action and service ids: every id the client and its servers exchange, once, with
// its kind. Game actions go out as PbAction.actionId and their answers come back under the same id;
// web-service ids name a queued GET and the reply dispatched under it, and never reach the game
// server. Handlers recognise a message by its id alone.
//
// The table is the single source: DataSender declares one named constant per row (DataSender::HERO_LIST)
// and ActionIds::kAll lists the rows for code that walks them. Two values carry two names each: 97
// (BATTLE_REPLAY, BATTLE_TEST_REPLAY) and 125 (VERIFY_FB, REQUEST_TOP_MY_RANK); every other value is
// distinct. Game ids lie in 1..2108, web-service ids in 7792..8015.
//
// 261 and 262 are listed although panels send them directly. Not listed: the battle-log screens' ids
// 11000-11008 and the newer event host's blocks of 100 ids from 10100, which belong to those screens.
//
// To add an id: one X(NAME, value, Kind) row in its group (ActionIdsTest checks the values).
#include <cstdint>
#include <string_view>

// The kind has to be looked up, because names do not reveal it: TRACKING_REQUEST (10) is a Push,
// REQUEST_TOP_MY_RANK (125) is an Answer, and NOTIFY_ARENA_STATUS (356) is a Request while
// NOTIFY_SEALED_LAND_STATUS (663) is a Push. The enumerators have no explicit numbers, so their
// order here sets them, from Request = 0 to Declared = 6. Inserting one in the middle renumbers
// those after it, which matters to code that stores the number or indexes with it. Renaming one
// means changing its rows in the table too.
enum class ActionKind {
    // An exchange can also bring an id of kind Answer, which has a row of its own:
    // HERO_AWAKEN_REPLACE (241) is a Request, and HERO_AWAKEN_REPLACE_RETURN (244) in the same
    // group is an Answer. Requests that get no answer have this kind as well, so code that waits
    // for a reply cannot take the kind as a promise that one will come. As the first enumerator it
    // is also the kind of a zero-initialised record, so such a record looks like a real request
    // with id 0.
    Request,            // a request method sends it; the answer, if any, comes back under it
    // A handler for such an id must cope with a message nobody asked for. HERO_LIST (200) and
    // UPDATE_RESOURCE (5) are of this kind: the message may be the answer to the client's own
    // request or may arrive while none is outstanding, and the id is the same in both cases. Code
    // that counts open requests or closes a waiting indicator on arrival therefore cannot rely on
    // the id alone to know that its own request was answered.
    RequestAlsoPushed,  // as Request, and the server also sends it on its own (a global push)
    // These rows are not confined to the first group of the table. HOME_QUEST_COMPLETED (263),
    // CRYSTAL_NOTIFY_LOG (345) and DUNGEON_SMASHED_DATA (503) are pushes listed with the feature
    // they belong to, and the first group's note about the network controller speaks only for the
    // rows under it. To collect the pushes, filter the array by kind rather than taking a run of
    // rows or a range of ids.
    Push,               // only the server sends it
    // Differs from Push in timing: it belongs to an exchange the client began under another id, so
    // a screen meets it while that exchange is going on. LOGIN_GAME_FAIL (101) and
    // ITEM_SELL_CONSUMABLE (260) are examples. A request method for such an id would contradict
    // its row. If the client starts sending one, its kind has to change to Request, or to
    // RequestAlsoPushed when the server goes on sending it unasked.
    Answer,             // only the server sends it, in the course of another exchange
    // Test the kind, not the number, to find these ids. The block 7792..8015 also holds
    // SERVICE_ERRROR_NETWORK (7895), which is ClientMade, and BUY_GROWTH_FUND_EVENT (8003), which
    // is Declared, so a check such as id >= 7792 would take in both. Similar names can sit on
    // different channels: LOGIN_ACCOUNT (7891) is a web service, LOGIN_GAME (100) a game request.
    // Since replies are dispatched by id, a new web id must not reuse a number from the game's
    // range.
    Web,                // a web-service id
    // One row has this kind: SERVICE_ERRROR_NETWORK (7895). Its number sits between the
    // web-service ids 7894 and 7896, and it must stay unused by every server: handlers go by the
    // id alone, so a real reply under 7895 would be taken for the message the client makes itself.
    // Code that lists the ids a server may send has to leave this kind out.
    ClientMade,         // never on the wire: the network controller makes it
    // The row keeps its number taken and its name available, and it still appears in the array, so
    // code that walks the rows for ids in use must skip this kind. Take care with near twins:
    // SHOP_REQUEST_DATA (120) is Declared, while SHOP_REQUEST_DATA_NEW (128) is the Request. Once
    // something sends or reads such an id, its row needs the kind that fits, because nothing in
    // this header can notice the change.
    Declared,           // reserved: nothing sends or reads it
};

// clang-format off
#define KESTROW_ACTION_IDS(X) \
    /* Pushes the client never requests; the network controller handles them before any screen */ \
    X(TOAST_MSG, 1, Push) \
    X(POPUP_MSG, 2, Push) \
    X(SLIDE_MSG, 3, Push) \
    X(SHOPPING_NOTIFY, 7, Push) \
    X(RE_LOGIN, 8, Push) \
    X(PLAYER_LEVEL_UP, 9, Push) \
    X(TRACKING_REQUEST, 10, Push) \
    X(BONUS_ONLINE_STATUS, 117, Push) \
    X(NOTIFY_GAME_UPDATE, 126, Push) \
    X(UPDATE_HERO_SLOT, 127, Push) \
    /* Account and common */ \
    X(REQUEST_HELP_TEXT, 96, Request) \
    X(BATTLE_REPLAY, 97, Request) \
    X(LOGIN_GAME, 100, Request) \
    X(LOGIN_GAME_FAIL, 101, Answer) \
    X(SHARE_BATTLE, 109, Request) \
    X(ACCOUNT_RENAME, 110, Request) \
    X(ACCOUNT_GET_LIST_AVATAR, 111, Request) \
    X(ACCOUNT_CHANGE_AVATAR, 112, RequestAlsoPushed) \
    X(REQUEST_CONFIG_DATA, 113, Request) \
    X(NOTIFY_GAME, 114, RequestAlsoPushed) \
    X(COMMON_GET_PLAYER_LINEUP, 119, Request) \
    X(REQUEST_TOP_PLAYER, 124, Request) \
    X(REQUEST_TOP_MY_RANK, 125, Answer) \
    X(VERIFY_FB, 125, Request) \
    X(UPDATE_NAME_FREE, 133, Request) \
    X(AVATAR_FRAME_LIST, 134, Request) \
    X(AVATAR_FRAME_CHOOSE, 135, RequestAlsoPushed) \
    X(SV_QUEST_STATUS, 261, Request) \
    X(SV_QUEST_GET_REWARD, 262, Request) \
    X(HOME_QUEST_COMPLETED, 263, Push) \
    X(NOTIFY_EVENT_RAID_STATUS, 355, Request) \
    X(NOTIFY_ARENA_STATUS, 356, Request) \
    X(NOTIFY_SEALED_LAND_STATUS, 663, Push) \
    X(NOTIFY_ASPEND_DUNGEON_STATUS, 664, Push) \
    /* Arenas */ \
    X(ARENA_STATUS, 327, Request) \
    X(CRYSTAL_STATUS, 328, Request) \
    X(CRYSTAL_BATTLE_RECORD, 329, Request) \
    X(CRYSTAL_REVENGE, 330, Request) \
    X(CRYSTAL_SET_DEFENSE, 331, Request) \
    X(CRYSTAL_BUY_TICKET, 332, Request) \
    X(CRYSTAL_SEARCH_OPPONENT, 333, Request) \
    X(CRYSTAL_BATTLE, 334, Request) \
    X(TRIAL_CHAMP_STATUS, 336, Request) \
    X(TRIAL_CHAMP_BATTLE_RECORD, 337, Request) \
    X(TRIAL_CHAMP_REVENGE, 338, Request) \
    X(TRIAL_CHAMP_SET_DEFENSE, 339, Request) \
    X(CRYSTAL_TOP_PLAYER, 340, Request) \
    X(TRIAL_CHAMP_SEARCH_OPPONENT, 341, Request) \
    X(TRIAL_CHAMP_BATTLE, 342, Request) \
    X(TRIAL_CHAMP_TOP_PLAYER, 343, Request) \
    X(CRYSTAL_NOTIFY_LOG, 345, Push) \
    X(TRIAL_CHAMP_NOTIFY_LOG, 346, Push) \
    X(CRYSTAL_TOP_PLAYER_LAST_SEASON, 347, Request) \
    X(TRIAL_CHAMP_TOP_PLAYER_LAST_SEASON, 348, Request) \
    X(TRIAL_CHAMP_REWARD_BONUS, 358, Request) \
    X(ALL_STARS_LEAGUE_STATUS, 550, Request) \
    X(ALL_STARS_LEAGUE_BATTLE_RECORD, 551, Request) \
    X(ALL_STARS_LEAGUE_SET_DEFENSE, 552, Request) \
    X(ALL_STARS_LEAGUE_SEARCH_OPPONENT, 553, Request) \
    X(ALL_STARS_LEAGUE_BATTLE, 554, Request) \
    X(ALL_STARS_LEAGUE_TOP_PLAYER_BY_RANK, 555, Request) \
    X(ALL_STARS_LEAGUE_NOTIFY_LOG, 556, Push) \
    X(ALL_STARS_LEAGUE_PLAYOFF_PREPARE, 558, Request) \
    X(ALL_STARS_LEAGUE_PLAYOFF_RESULT, 559, Request) \
    X(ALL_STARS_LEAGUE_BUY_TURN_ATTACK, 560, Request) \
    X(ALL_STARS_LEAGUE_TOP_PLAYER_BY_POINT, 561, Request) \
    X(ALL_STARS_LEAGUE_BET, 562, Request) \
    X(ALL_STARS_LEAGUE_PLAYOFF_BET_HISTORY, 563, Request) \
    X(ALL_STARS_LEAGUE_BATTLE_STATUS, 564, Request) \
    X(CRYSTAL_NEWBIE_STATUS, 1020, Request) \
    X(CRYSTAL_NEWBIE_BATTLE_RECORD, 1021, Request) \
    X(CRYSTAL_NEWBIE_REVENGE, 1022, Request) \
    X(CRYSTAL_NEWBIE_SET_DEFENSE, 1023, Request) \
    X(CRYSTAL_NEWBIE_BUY_TICKET, 1024, Request) \
    X(CRYSTAL_NEWBIE_SEARCH_OPPONENT, 1025, Request) \
    X(CRYSTAL_NEWBIE_BATTLE, 1026, Request) \
    X(CRYSTAL_NEWBIE_REWARD_BONUS, 1027, Request) \
    X(CRYSTAL_NEWBIE_TOP_USER, 1028, Request) \
    X(CRYSTAL_NEWBIE_NOTIFY_LOG, 1029, Push) \
    X(CRYSTAL_NEWBIE_TOP_PLAYER_LAST_SEASON, 1030, Request) \
    X(TRIAL_CHAMP_NEWBIE_STATUS, 1040, Request) \
    X(TRIAL_CHAMP_NEWBIE_BATTLE_RECORD, 1041, Request) \
    X(TRIAL_CHAMP_NEWBIE_REVENGE, 1042, Request) \
    X(TRIAL_CHAMP_NEWBIE_SET_DEFENSE, 1043, Request) \
    X(TRIAL_CHAMP_NEWBIE_SEARCH_OPPONENT, 1044, Request) \
    X(TRIAL_CHAMP_NEWBIE_BATTLE, 1045, Request) \
    X(TRIAL_CHAMP_NEWBIE_TOP_PLAYER, 1046, Request) \
    X(TRIAL_CHAMP_NEWBIE_NOTIFY_LOG, 1047, Push) \
    X(TRIAL_CHAMP_NEWBIE_TOP_PLAYER_LAST_SEASON, 1048, Request) \
    X(TRIAL_CHAMP_NEWBIE_REWARD_BONUS, 1049, Request) \
    /* Guild */ \
    X(GUILD_RECRUIT, 107, Request) \
    X(GUILD_CREATE, 400, Request) \
    X(GUILD_WAITING_APPLICATION, 401, Request) \
    X(GUILD_APPLY, 402, Request) \
    X(GUILD_RESPONSE_APPLICATION, 403, Request) \
    X(GUILD_REQUEST_MEMBER, 404, Request) \
    X(GUILD_REQUEST_INFO, 405, Request) \
    X(GUILD_KICK, 406, Request) \
    X(GUILD_QUIT, 407, Request) \
    X(GUILD_SEARCH, 408, Request) \
    X(GUILD_SET_ROLE, 410, Request) \
    X(GUILD_STATUS, 427, Request) \
    X(GUILD_MAIL_MEMBER, 428, Request) \
    X(GUILD_RENAME, 429, Request) \
    X(GUILD_TECH_STATUS, 450, Request) \
    X(GUILD_TECH_UPGRADE, 451, Request) \
    X(GUILD_TECH_RESET, 452, Request) \
    X(GUILD_ROLL_CALL, 463, Request) \
    X(GUILD_EDIT_INFO, 466, Request) \
    X(GUILD_TECH_GET_RESET_STATUS, 467, Request) \
    X(GUILD_TECH_NEXT_LEVEL_STATUS, 468, Declared) \
    X(GUILD_TECH_NEXT_LEVEL_UPGRADE, 469, Declared) \
    X(GUILD_BOSS_STATUS, 511, Request) \
    X(GUILD_BOSS_TOP, 512, Request) \
    X(GUILD_BOSS_BONUS, 513, Request) \
    X(GUILD_BOSS_BATTLE, 514, Request) \
    X(GUILD_BOSS_SIGN_UP, 515, Request) \
    X(GUILD_CONTRIBUTE_STATUS, 830, Request) \
    X(GUILD_CONTRIBUTE_DONATE, 831, Request) \
    X(GUILD_CONTRIBUTE_RANKING, 832, Request) \
    X(GUILD_SUMMON_STATUS, 833, Request) \
    X(GUILD_SUMMON_VIEW_REWARD, 834, Request) \
    X(GUILD_SUMMON_ACTION, 835, Request) \
    X(GUILD_SKILL_STATUS, 836, Request) \
    X(GUILD_SKILL_UPGRADE_NORMAL_SKILL, 837, Request) \
    X(GUILD_SKILL_UPGRADE_BIG_SKILL, 838, Request) \
    X(GUILD_WAR_FIND_LIST_GUILD_GLOBAL, 841, Request) \
    X(GUILD_WAR_BET, 842, Request) \
    X(GUILD_WAR_ANSWER_BET, 843, Declared) \
    X(GUILD_WAR_STATUS, 2100, Request) \
    X(GUILD_WAR_REGISTER_LINEUP, 2101, Request) \
    X(GUILD_WAR_GET_REGISTER_MEMBER, 2103, Request) \
    X(GUILD_WAR_APPLY_MEMBER, 2104, Request) \
    X(GUILD_WAR_ATTACK, 2105, Request) \
    X(GUILD_WAR_GET_BATTLE_LOG, 2106, Request) \
    X(GUILD_WAR_GET_HISTORY, 2107, Request) \
    X(GUILD_WAR_PREVIEW_REWARD, 2108, Request) \
    /* Friends, chat and mail */ \
    X(GLOBAL_CHAT, 102, Request) \
    X(GLOBAL_CHAT_LIST, 103, Request) \
    X(CLAN_CHAT, 104, Request) \
    X(CLAN_CHAT_LIST, 105, Request) \
    X(CHAT_HIDE_VIP, 106, Request) \
    X(CLAN_RECRUIT_LIST, 108, Request) \
    X(MAIL_REQUEST_LIST, 219, Request) \
    X(MAIL_COLLECT_BONUS, 220, Request) \
    X(MAIL_DELETE, 221, Request) \
    X(CHAT_PRIVATE_SERVER, 280, Request) \
    X(CHAT_PRIVATE_SERVER_LIST, 281, Request) \
    X(FRIEND_STATUS, 430, Request) \
    X(FRIEND_APPLY_LIST, 432, Request) \
    X(FRIEND_RECOMMEND, 433, Request) \
    X(FRIEND_APPLY, 434, Request) \
    X(FRIEND_RESPONES_APPLY, 435, Request) \
    X(FRIEND_DELETE, 436, Request) \
    X(FRIEND_SEND_MAIL, 437, Request) \
    X(FRIEND_FIGHT, 438, Request) \
    X(FRIEND_SCOUT_STATUS, 439, Request) \
    X(FRIEND_SEND_FRIENDSHIP, 440, Request) \
    X(FRIEND_RECEIVED_FRIENDSHIP, 441, Request) \
    X(FRIEND_HELP_FIGHT, 442, Request) \
    X(FRIEND_FIGHT_BOSS, 443, Request) \
    X(FRIEND_GET_SCOUT, 444, Request) \
    X(FRIEND_SEND_AND_RECEIVE, 445, Request) \
    X(FRIEND_SMASH_BOSS, 446, Request) \
    X(SMASH_HELP_FIGT_BOSS, 447, Request) \
    X(FRIEND_LIST, 448, RequestAlsoPushed) \
    X(CHAT_ADMIN, 701, Request) \
    /* Battle tests and developer tools */ \
    X(BATTLE_TEST_V2, 87, Request) \
    X(BATTLE_RELIC_TEST, 88, Request) \
    X(LIVE_STREAM_INFOR, 89, Request) \
    X(LIVE_STREAM_BATTLE, 90, Request) \
    X(BATTLE_REPLAY_WITH_MONGO, 91, Request) \
    X(BATTLE_TEST_REPLAY_NEW, 93, Request) \
    X(BATTLE_TEST, 94, Answer) \
    X(BATTLE_TEST_REPLAY, 97, Request) \
    X(MODE_PLAY, 279, Request) \
    X(TOOL_BATTLE_STATUS, 820, Request) \
    X(TOOL_BATTLE_ADD, 821, Request) \
    X(TOOL_BATTLE_REMOVE, 822, Request) \
    X(TOOL_BATTLE_EQUIP, 823, Request) \
    X(TOOL_BATTLE_ATTACK, 824, Request) \
    X(TOOL_BATTLE_LIST_HERO, 825, Request) \
    X(TOOL_BATTLE_SAVE_CACHE, 826, Request) \
    X(TOOL_BATTLE_GET_CACHE, 827, Request) \
    X(TOOL_BATTLE_GET_TREASUE_INFOR, 828, Request) \
    X(TOOL_BATTLE_CHANGE_GEN, 829, Request) \
    /* Heroes */ \
    X(HERO_LIST, 200, RequestAlsoPushed) \
    X(HERO_EQUIP_ITEM, 201, Request) \
    X(HERO_EQUIP_ARTIFACT, 202, Request) \
    X(HERO_QUICK_EQUIP_ITEM, 203, Request) \
    X(HERO_UPGRADE_TIER, 205, Request) \
    X(HERO_AWAKEN, 206, Request) \
    X(HERO_UPDATE_INFO, 207, RequestAlsoPushed) \
    X(HERO_UNEQUIP_ITEM, 208, Request) \
    X(HERO_ALTAR_DISASSEMBLE, 209, Request) \
    X(SUMMON_STATUS, 210, Request) \
    X(SUMMON_PERFORM, 211, Request) \
    X(HERO_PROPHET_SUMMON, 212, Request) \
    X(HERO_PROPHET_REPLACE, 213, Request) \
    X(HERO_PROPHET_CANCEL, 214, Request) \
    X(HERO_PROPHET_STATUS, 215, Request) \
    X(HERO_FUSE, 230, Request) \
    X(HERO_UNLOCK_STONE, 231, Request) \
    X(HERO_UPGRADE_STONE, 232, Request) \
    X(SUMMON_ENERGY, 233, Request) \
    X(HERO_BUY_CAPACITY, 234, Request) \
    X(HERO_CONVERT_STONE, 235, Request) \
    X(HERO_GET_STONE_INFO, 236, Request) \
    X(HERO_ALTAR_PREVIEW, 237, Request) \
    X(HERO_SAVE_CONVERTED_STONE, 238, Request) \
    X(HERO_PREVIEW_UPGRADE_TIER, 239, Request) \
    X(HERO_SET_LOCK, 240, Request) \
    X(HERO_AWAKEN_REPLACE, 241, Request) \
    X(HERO_AWAKEN_REGRESS, 242, Request) \
    X(HERO_PICK_ESKILL, 243, Request) \
    X(HERO_AWAKEN_REPLACE_RETURN, 244, Answer) \
    X(HERO_RETURN_DISASSEMBLE, 245, Request) \
    X(HERO_RETURN_PREVIEW, 246, Request) \
    X(HERO_UNLOCK_ALL, 247, Request) \
    X(HERO_MAX_LEVEL, 248, Request) \
    X(UPGRADE_HERO_SPECIAL_FIRST_UNLOCK, 264, Request) \
    X(UPGRADE_HERO_SPECIAL_ENHANCE, 265, Request) \
    X(UPGRADE_HERO_SPECIAL_UPGRADE, 266, Request) \
    X(UPGRADE_HERO_SPECIAL_INFO, 267, Request) \
    X(UPGRADE_HERO_SPECIAL_REUP, 268, Request) \
    X(BREED_STATUS, 284, Request) \
    X(HERO_BREEDING, 285, Request) \
    X(HERO_BREEDING_CLAIM, 286, Request) \
    X(HERO_BREED_QUICK_CLAIM, 287, Request) \
    X(HERO_UPGRADE_LEVEL_NEW, 470, Request) \
    X(HERO_UPGRADE_LEVEL_MAX, 471, Request) \
    X(RESET_HERO, 773, Request) \
    X(HERO_FUSE_SS_STATUS, 810, Request) \
    X(HERO_FUSE_SS, 811, Request) \
    X(SYNC_HERO, 1004, RequestAlsoPushed) \
    /* Campaign and challenge modes */ \
    X(TOWER_STATUS, 216, Request) \
    X(TOWER_BATTLE, 217, Request) \
    X(TOWER_BUY_TURN, 257, Request) \
    X(TOWER_PLAY_HISTORY_LOG, 258, Request) \
    X(ZIRURER_GET_CONFIG, 274, Request) \
    X(CAMPAIGN_STATUS, 300, Request) \
    X(CAMPAIGN_COLLECT_AUTO_AWARDS, 302, Request) \
    X(CAMPAIGN_COLLECT_AUTO_LOOTS, 303, Request) \
    X(CAMPAIGN_BATTLE, 304, Request) \
    X(CAMPAIGN_AUTO_LEVEL, 306, Request) \
    X(BRAVE_CHECK_OPENING, 311, Request) \
    X(BRAVE_STATUS, 312, Request) \
    X(BRAVE_OPEN_CHEST, 313, Request) \
    X(BRAVE_ATTACK, 314, Request) \
    X(BRAVE_UPDATE_STATUS, 315, Declared) \
    X(EVENT_RAID_STATUS, 316, Request) \
    X(EVENT_RAID_BATTLE, 317, Request) \
    X(EVENT_RAID_BUY_TURN, 318, Request) \
    X(EVENT_RAID_SMASH, 349, Request) \
    X(CAMPAIGN_GET_QUICK_BONUS, 352, Request) \
    X(CAMPAIGN_BATTLE_TEST, 353, Request) \
    X(CAMPAIGN_QUICK_BONUS_STATUS, 354, Request) \
    X(DUNGEON_STATUS, 500, Request) \
    X(DUNGEON_RESQUEST_SELECT_HERO, 501, Push) \
    X(DUNGEON_SELECT_HERO, 502, Request) \
    X(DUNGEON_SMASHED_DATA, 503, Push) \
    X(DUNGEON_BATTLE, 504, Request) \
    X(DUNGEON_BUY_MERCHANT_IN_BATTLE, 505, Request) \
    X(DUNGEON_REQUEST_SMASHED_MERCHANT, 506, Request) \
    X(DUNGEON_BUY_SMASHED_MERCHANT, 507, Request) \
    X(DUNGEON_BEING_CLOSED, 509, Push) \
    X(DUNGEON_USE_POTION, 510, Request) \
    X(TOWER_2_ATTACK, 581, Request) \
    X(TOWER_2_TOP, 582, Declared) \
    X(TOWER_2_BUY_TURN, 583, Request) \
    X(TOWER_2_PLAY_HISTORY_LOG, 584, Request) \
    X(TOWER_2_STATUS, 585, Request) \
    X(TOWER_2_COLLECT_DAILY_REWARDS, 586, Request) \
    X(ATK_BROKEN_SPACE, 600, Request) \
    X(ATK_BROKEN_SPACE_NEW, 602, Request) \
    X(MF_GET_STATUS, 610, Request) \
    X(MF_ATTACK, 611, Request) \
    X(MF_CHOOSE_SUPPORT, 612, Request) \
    X(MF_CHOOSE_RELIC, 613, Request) \
    X(MF_HEALING, 614, Request) \
    X(MF_ADVANCE_NEXT_FLOOR, 615, Request) \
    X(MF_CHOOSE_REVINE_RANDOM, 616, Request) \
    X(MF_REVINE_ALL, 617, Request) \
    X(MF_GET_ITEM_DESC, 618, Request) \
    X(SEALED_LAND_STATUS, 650, Request) \
    X(SEALED_LAND_SMASH, 651, Request) \
    X(SEALED_LAND_CHALLENGE, 652, Request) \
    X(SEALED_LAND_BUYATTACK, 653, Request) \
    X(SEALED_LAND_REWARD, 654, Request) \
    X(BRAVE_NEW_CHECK_OPENING, 655, Request) \
    X(BRAVE_NEW_STATUS, 656, Request) \
    X(BRAVE_NEW_BUY_BADGE, 657, Request) \
    X(BRAVE_NEW_ATTACK, 658, Request) \
    X(BRAVE_NEW_REVIVE_HERO, 659, Request) \
    X(BRAVE_NEW_HEAL_HERO, 660, Request) \
    X(BRAVE_NEW_BUFF, 661, Request) \
    X(BRAVE_NEW_OPEN_CHEST, 662, Request) \
    X(TOWER_BATTLE_TEST, 762, Request) \
    X(TOWER_2_ATTACK_TEST, 763, Request) \
    X(TOWER_BOSS_STATUS, 765, Declared) \
    X(TOWER_BOSS_ATTACK, 766, Request) \
    /* Economy and daily */ \
    X(UPDATE_RESOURCE, 5, RequestAlsoPushed) \
    X(DELETE_ACCOUNT, 11, Request) \
    X(NOTIFY_SHOW_CONFIRM, 92, Request) \
    X(FEED_BACK, 115, RequestAlsoPushed) \
    X(UPDATE_BONUS, 116, RequestAlsoPushed) \
    X(BONUS_ONLINE_RECEIVE, 118, Request) \
    X(SHOP_REQUEST_DATA, 120, Declared) \
    X(SHOP_BUY, 121, Request) \
    X(SHOP_REFRESH, 122, Request) \
    X(SHOP_REQUEST_DATA_NEW, 128, Request) \
    X(LOCAL_NOTIFICATION, 130, Request) \
    X(TARVEN_STATUS, 222, Request) \
    X(TARVEN_GEN_QUEST, 223, Request) \
    X(TARVEN_REFRESH, 224, Request) \
    X(TARVEN_SPEED_UP_QUEST, 225, Request) \
    X(TARVEN_SWITCH_LOCK_QUEST, 226, Request) \
    X(TARVEN_START_QUEST, 227, Request) \
    X(TARVEN_COMPLETED_QUEST, 228, Request) \
    X(TARVEN_CANCEL_QUEST, 229, Request) \
    X(MASTERING_HERO_STATUS, 270, Request) \
    X(MASTERING_HERO_DETAIL, 271, Request) \
    X(MASTERING_HERO_GRAND_STATUS, 272, Request) \
    X(MASTERING_HERO_COLLECT_REWARD, 273, Request) \
    X(CROSS_WORD_PULZZES_INFO, 275, Request) \
    X(CROSS_WORD_PULZZES_SEND_ANSWER, 276, Request) \
    X(CROSS_WORD_PULZZES_SELECT_BONUS, 277, Request) \
    X(DAILY_QUEST_STATUS, 307, Request) \
    X(DAILY_QUEST_COLLECT, 308, Request) \
    X(CHALLENGES_STATUS, 309, Request) \
    X(CHALLENGES_COLLECT, 310, Request) \
    X(CASINO_STATUS, 319, Request) \
    X(CASINO_BY_TICKET, 320, Request) \
    X(CASINO_BY_PELK, 321, Request) \
    X(CASINO_RECORD, 322, Request) \
    X(LUCKY_BUY_CHIP, 323, Request) \
    X(SUPER_LUCKY_REFRESH, 324, Request) \
    X(SUPER_LUCKY_SPIN, 325, Request) \
    X(SUPER_LUCKY_RECORD, 326, Declared) \
    X(ARENA_REWARD, 335, Request) \
    X(SUPER_LUCKY_STATUS, 344, Request) \
    X(HAND_OF_MIDAS_STATUS, 350, Request) \
    X(HAND_OF_MIDAS_RECEIVE, 351, Request) \
    X(INVITE_FRIEND_STATUS, 607, Request) \
    X(INVITE_FRIEND_RECEIVE, 608, Request) \
    X(SHOP_FISH2_REQUEST_ITEM, 620, Request) \
    X(SHOP_FISH2_CHECK_ITEM, 621, Request) \
    X(COLLECT_PELK, 1001, Request) \
    X(SPEND_PELK_STATUS, 1002, Request) \
    X(SPEND_PELK, 1003, Request) \
    /* Items, gems and pets */ \
    X(FUSING_CARD, 150, Request) \
    X(ITEM_EQUIPMENT_LIST, 250, Request) \
    X(ITEM_CONSUMABLE_LIST, 251, Request) \
    X(ITEM_FORGE, 252, Request) \
    X(ITEM_ARTIFACT_LIST, 253, Request) \
    X(ITEM_SUMMON, 254, Request) \
    X(ITEM_ARTIFACT_UPGRADE, 255, Request) \
    X(ITEM_SELL_EQUIPMENT, 256, Request) \
    X(ITEM_SELL_ARTIFACT, 259, Request) \
    X(ITEM_SELL_CONSUMABLE, 260, Answer) \
    X(ITEM_SPECIAL_LIST, 269, Request) \
    X(PET_REQUEST_LIST, 360, Request) \
    X(PET_ACTIVATE, 361, Request) \
    X(PET_UPGRADE_LEVEL, 362, Request) \
    X(PET_EVOLVE, 363, Request) \
    X(PET_UPGRADE_PASSIVE_SKILL, 364, Request) \
    X(PET_REBIRTH, 365, Request) \
    X(PET_UPGRADE_RUIN, 366, Request) \
    X(ITEM_GEM_LIST, 900, Request) \
    X(GEM_EQUIP, 901, Request) \
    X(GEM_AUTO_EQUIP, 902, Request) \
    X(GEM_UNEQUIP, 903, Request) \
    X(GEM_UPDATE_NEW, 904, RequestAlsoPushed) \
    X(GEM_SELL, 905, Request) \
    X(GEM_ENEMEY_INFOR, 906, Request) \
    /* Celestial island */ \
    X(CELESTIAL_STATUS, 411, Request) \
    X(CELESTIAL_TOWER_UPGRADE, 412, Request) \
    X(CELESTIAL_MAKE_CONSTRUCTION, 413, Request) \
    X(CELESTIAL_DISMANTLE_MINE_FIELD, 414, Request) \
    X(CELESTIAL_BUILDING_UPGRADE, 415, Request) \
    X(CELESTIAL_GET_MINE_FIELD, 416, Request) \
    X(CELESTIAL_ISLAND_STATUS, 417, Request) \
    X(CELESTIAL_BOSS_STATUS, 418, Request) \
    X(CELESTIAL_ATTACK, 419, Request) \
    X(CELESTIAL_AUTO_ATTACK, 420, Request) \
    X(CELESTIAL_SMASH, 421, Request) \
    X(CELESTIAL_BUY_DAFFODIL, 422, Request) \
    X(CELESTIAL_USE_ASSIST, 423, Request) \
    X(CELESTIAL_TECH_UPGRADE, 424, Request) \
    X(CELESTIAL_MINE_UPDATE, 425, Request) \
    X(GET_DAFFODIL, 426, Request) \
    /* Web services: ids of queued GETs and of their replies, never sent to the game server */ \
    X(LOGIN_QUICK, 7792, Web) \
    X(LOGIN_FB, 7793, Web) \
    X(LINK_ACCOUNT, 7794, Web) \
    X(LOGIN_WIMO, 7795, Web) \
    X(LOGIN_WIMO_BY_ID, 7796, Web) \
    X(LINK_ACCOUNT_OTP, 7797, Web) \
    X(LOGIN_GOOGLE, 7798, Web) \
    X(LOGIN_APPLE, 7799, Web) \
    X(LOGIN_ACCOUNT, 7891, Web) \
    X(REGISTER, 7892, Web) \
    X(CHANGE_PASS, 7893, Web) \
    X(REQUEST_LIST_ASSEST_BUNLDE, 7894, Web) \
    X(SERVICE_ERRROR_NETWORK, 7895, ClientMade) \
    X(GET_INFO_MONTH_CARD, 7896, Web) \
    X(GET_BANG_XEP_HANG, 7897, Web) \
    X(GET_LIST_PLAYER_RATINGS, 7898, Web) \
    X(REQUEST_LIST_ASSEST_BUNLDE_TO_DEBUG, 7899, Web) \
    X(GET_LIST_EVENT, 8000, Web) \
    X(TAB_CLICK_EVENT, 8001, Web) \
    X(CELL_EVENT_CLICK, 8002, Web) \
    X(BUY_GROWTH_FUND_EVENT, 8003, Declared) \
    X(RELOAD_EVENT, 8004, Web) \
    X(HIT_BOSS, 8005, Web) \
    X(GET_INFO_TRIP_EVENT, 8006, Web) \
    X(MOVE, 8007, Web) \
    X(GET_LIST_SPECIAL_EVENT, 8008, Web) \
    X(GET_LIST_MISSION_TAB, 8009, Web) \
    X(GET_MISSION_INFO, 8010, Web) \
    X(ACTIVE_AND_REFRESH_STATUE, 8011, Web) \
    X(EXCHANGE_ITEM_EASTER_PRAY, 8012, Web) \
    X(EXCHANGE_BUY_HORN, 8013, Web) \
    X(REQUEST_LIST_CHECK_DUMMY, 8015, Web) \
    /* end of the table */
// clang-format on

struct ActionIdInfo {
    // Views a string literal made from the row's first column, so it owns nothing, stays valid for
    // the whole run and can be copied freely. The spelling is exactly that of the table, odd ones
    // included: 7895 reads "SERVICE_ERRROR_NETWORK", and a search by name has to use the same
    // letters. Where two rows share an id, the name is what tells them apart.
    std::string_view name;
    // Not a unique key and not an index. Looking for 125 from the front finds REQUEST_TOP_MY_RANK,
    // an Answer, before VERIFY_FB, a Request, so a search that stops at the first match reports
    // only one of the two meanings. The numbers also have gaps, for example from 203 to 205, so
    // the array cannot be indexed by id. Braces forbid narrowing, so a table value too large for
    // 32 bits fails to compile instead of wrapping.
    int32_t id;
    // Belongs to the row, not to the number: the two rows with id 125 have different kinds, Answer
    // and Request. Code that starts from a bare id and needs the kind must therefore decide what
    // to do when several rows match. The field comes last because the records are filled by
    // position, in the order name, value, kind; a change in the order of the fields has to be made
    // in the row macro as well.
    ActionKind kind;
};

namespace ActionIds {

// Turns X(HERO_LIST, 200, RequestAlsoPushed) into ActionIdInfo{"HERO_LIST", 200,
// ActionKind::RequestAlsoPushed} and a comma. The # operator takes the name as written, so a macro
// elsewhere that happens to be called MOVE or REGISTER does not alter the string. The kind gets no
// such protection: it is expanded first, so a macro named like an enumerator would change the row.
// The comma after the last record is allowed in a braced list, which lets every row expand the
// same way.
#define KESTROW_ACTION_ID_ROW(name, value, kind) ActionIdInfo{#name, value, ActionKind::kind},
inline constexpr ActionIdInfo kAll[] = {KESTROW_ACTION_IDS(KESTROW_ACTION_ID_ROW)};
#undef KESTROW_ACTION_ID_ROW

}  // namespace ActionIds
