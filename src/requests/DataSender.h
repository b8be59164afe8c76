#pragma once
// The request catalogue: one method per server request. A method only builds its request and hands it
// to the network controller; it never waits, and the calling screen picks the answer out of the
// dispatched replies by its id. One instance per run, made by GameContext.
//
// Game actions: numbers go into CommonVector::aLong as signed 64-bit values in argument order (a truth
// value as 1 or 0, a list element by element), texts into aString unchanged; each call builds a new
// payload. A request "without payload" queues its action with no data, which is not the same as an
// empty CommonVector. Hero, line-up and gem ids travel whole.
//
// Web services: the values that come from the player or the device are URL-escaped once, here, before
// the controller joins the query (the first value of a repeated name wins). URLs and parameter values
// never reach the log: they carry passwords, codes, tokens and the session.
//
// Each family of requests has one commented block below, defined in its own DataSender<Family>.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "requests/ActionIds.h"

namespace pbdson {
class Message;
class CommonVector;
class ListCommonVector;
class BigListCommonVector;
}  // namespace pbdson

#include "net/HttpParam.h"
class NetworkController;
// Argument types of the hero, mode and item requests.
class ArtifactMaterial;
class HeroesFormation;
enum class EquipmentType : int;
enum class HeroFaction : int;
// Argument types of the account and tool requests.
class BattleHeroTest;
class RelicTest;
enum class LineupType;
enum class ModePlay;

class DataSender {
public:
    // Action and service ids, one constant per row of the registry in requests/ActionIds.h.
#define KESTROW_ACTION_ID_CONSTANT(name, value, kind) static constexpr int32_t name = value;
    KESTROW_ACTION_IDS(KESTROW_ACTION_ID_CONSTANT)
#undef KESTROW_ACTION_ID_CONSTANT

    // Settings keys read at the moment of a request.
    // The event whose player ratings BangXepHangGetPlayerRatings() asks for (int).
    static constexpr const char* KEY_LEADERBOARD_EVENT_ID = "key_leaderboard_event_id";
    static constexpr int DEFAULT_LEADERBOARD_EVENT_ID = 4656;
    // The account service's base URL on the main network (logins, asset list, store review, the two
    // leaderboards); unset, the main network's prefix + ":8443/" (and ":65001/events/" for the
    // leaderboards).
    static constexpr const char* KEY_ACCOUNT_SERVICE = "key_account_service";

    // Sets the URL fields for the main network, then makes the persistent "NetworkController" object
    // from its stored template and keeps its controller (null when the object cannot be made).
    DataSender();
    DataSender(const DataSender&) = delete;
    DataSender& operator=(const DataSender&) = delete;

    // Rebuild the URL fields from the test or main network's prefixes; requests already queued keep
    // their URL.
    void ResetUrlToTestNet();
    void ResetUrlToMainNet();

    // ---- The two send paths. Without a controller (none was made) the request is dropped with an
    // error line naming its id only.
    // Queues a game action for the next batch; a null payload sends the action without data.
    void SendProtoPackage(int32_t actionId, const pbdson::Message* payload = nullptr);
    // Queues a web-service GET of url with the query built from params (values already escaped).
    void SendHttpRequest(int32_t serviceId, const std::string& url,
                         const std::vector<HttpParam>& params = {});

    // A CommonVector holding these numbers and texts, for the family requests.
    static pbdson::CommonVector MakeCommonVector(std::vector<int64_t> longs,
                                                 std::vector<std::string> strings = {});

    // ---- Web services (DataSenderWeb.cpp). Checksums are the MD5 hex of the MD5 hex of the named
    // texts and the salt (the millisecond of the clock, "0" to "999"), taken over the raw texts.
    // 7891: account login; username sent as typed.
    void LoginByAccount(const std::string& usn, const std::string& pwd);
    // 7792: guest login by device id; its checksum is over the escaped device id.
    void LoginNow();
    // 7892: registration; the user name is lower-cased for the request and the checksum.
    void Register(const std::string& username, const std::string& password, const std::string& phone);
    // 7893: password change; a new password shorter than 4 or longer than 25 (UTF-16 units) shows the
    // toast "MSG_MISC_LENGTH_PASS" and sends nothing.
    void changePassWord(const std::string& username, const std::string& oldPass, const std::string& newPass);
    // 7793, 7798, 7799: logins with a social-network token.
    void LoginFaceBook(const std::string& token);
    void LoginGoogle(const std::string& token);
    void LoginApple(const std::string& token);
    // 7795, 7796: logins through the publisher's account.
    void LoginWimo(const std::string& accessToken);
    void LoginWimoById(const std::string& id);
    // 7794 and 7797: account linking.
    void LinkAccountForEmail(const std::string& userId, const std::string& email,
                             const std::string& password);
    void LinkAccountViaOTP(const std::string& userId, const std::string& emailOrUsn, const std::string& otp);
    void LinkAccountForQuickLogin(const std::string& usernameLink, const std::string& passwordLink,
                                  const std::string& phoneNumber);
    void LinkAccountForFbLogin(const std::string& usernameLink, const std::string& passwordLink,
                               const std::string& phoneNumber, const std::string& fbUsername);
    // 7894, 7899: the asset list (for the loader, for the hidden debug view).
    void RequestAssetBundleInfo();
    void RequestAssetBundleInfoToDebug();
    // 8015: the store-review check.
    void RequestCheckDummy();
    // 7896: the month-card state of the player on the current server.
    void GetInfoMonthCard();
    // 7897, 7898: the leaderboard of the current server and user; the ratings of eventId, or of the
    // event in the setting KEY_LEADERBOARD_EVENT_ID.
    void BangXepHangGetStatus();
    void BangXepHangGetPlayerRatings();
    void BangXepHangGetPlayerRatings(int eventId);
    // 8008: the special-event list; forceReload adds "&a=" and a random 1..9999 to defeat caches.
    void GetListSpecialEvent(bool forceReload);
    // 8013: extra turns of an event: HttpEventLoader::URL_BASE + urlBuyHorn with "{userId}",
    // "{sessionId}", "{eventId}" and "{times}" filled in.
    void RequestBuyHorn(int number, const std::string& urlBuyHorn, int eventId);
    // A GET of url under service (the event panels' 8000-8012), no parameters.
    void RequestEvent(int service, const std::string& url);

    // ---- Account and common, arena, guild, friends, chat and mail, and battle-test and tool requests
    // (DataSenderAccount.cpp, DataSenderArena.cpp, DataSenderGuild.cpp, DataSenderSocial.cpp,
    // DataSenderTool.cpp). Each queues its action(s) at once: "none" queues the action without data;
    // [..] is aLong in that order, a list argument element by element (an empty list adds nothing, the
    // action still goes); texts go to aString. A line-up is HeroesFormation::ToListServerHeroId's server
    // form (per team six hero ids, 0 for an empty place, then the pet id), appended as given.

    // Account and common.
    // aString [usn, Constants::VERSION, "ANDROID", the channel code, "EN" when the default language is
    // English, else "VI"]; aLong [serverId].
    void LoginGame(int serverId, const std::string& usn);  // 100
    void RequestConfigData();                              // 113 none
    void RequestHelpText(const std::string& helpKey);      // 96 aString [helpKey]
    void RequestListNotification();                        // 114 [1]
    void VerifyAccountByFb(const std::string& fbAppId, const std::string& accessToken);  // 125 aString
    void AccountRename(const std::string& screenName);  // 110 aString [screenName]
    void AccountRenameFree(const std::string& newName, const std::string& oldName);  // 133 aString
    void AccountGetListAvatar();                                                     // 111 none
    void AccountChangeAvatar(int type, int avatarId);                                // 112 [type, avatarId]
    void GetAccountAvatarFrameList();                                                // 134 none
    void AccountChangAvatarFrame(int id);                                            // 135 [id]
    // No action carries a list of frame ids: this sends nothing.
    void AvatarFrameRequestInfo(const std::vector<int>& lstAvtFrameId);
    void NotifyEventRaidRequest();  // 355 none
    void NotifyArenaRequest();      // 356 none
    // These two notices (663, 664) only come as pushes: the requests send nothing and log a line.
    void NotifySealedLandRequest();
    void NotifyAspenDungeonRequest();
    void RequestTopPlayer(int type);  // 124 [type]
    // 119 [userId, slot]: CAMPAIGN..ARENA_ALL_STARS_LEAGUE (1..7) go as 0..6, any other kind as 1.
    void GetPlayerLineUp(int userId, LineupType type);
    void BattleReplay(int64_t battleId);  // 97 [battleId]
    // 109 [battleId, positionShare] aString [msg]; positionShare 0 = world chat, 1 = guild chat.
    void ShareBattle(int64_t battleId, const std::string& msg, int positionShare);

    // Arenas: crystal crown (newbie and normal), trial of champions (newbie and normal), all-stars league.
    void ArenaStatus();                                                                 // 327 none
    void CrystalNewbieStatus();                                                         // 1020 none
    void CrystalNewbieGetBattleRecord();                                                // 1021 none
    void CrystalNewbieSaveDefensive(const std::vector<int64_t>& lineup);                // 1023 [lineup]
    void CrystalNewbieSearchRival();                                                    // 1025 none
    void CrystalNewbieBattle(int rivalUserId, const std::vector<int64_t>& lineup);      // 1026 [rival, ..]
    void CrystalNewbieRevenge(int attackerUserId, const std::vector<int64_t>& lineup);  // 1022 [attacker, ..]
    void CrystalNewbieBuyTicket(int count);                                             // 1024 [count]
    void CrystalNewbieGetListReward();                                                  // 1027 none
    void CrystalNewbieGetTopPlayer();                                                   // 1028 none
    void CrystalNewbieGetTopPlayerLastSeason();                                         // 1030 none
    void CrystalStatus();                                                               // 328 none
    void CrystalGetBattleRecord();                                                      // 329 none
    void CrystalSaveDefensiveLineup(const std::vector<int64_t>& lineup);                // 331 [lineup]
    void CrystalSearchRival();                                                          // 333 none
    void CrystalBattle(int rivalUserId, const std::vector<int64_t>& lineup);            // 334 [rival, lineup]
    void CrystalRevenge(int attackerUserId, const std::vector<int64_t>& lineup);   // 330 [attacker, lineup]
    void CrystalBuyTicket(int count);                                              // 332 [count]
    void CrystalTopPlayer();                                                       // 340 none
    void CrystalTopPlayerLastSeason();                                             // 347 none
    void TrialChampNewbieStatus();                                                 // 1040 none
    void TrialChampNewbieGetBattleRecord();                                        // 1041 none
    void TrialChampNewbieSaveDefensiveLineup(const std::vector<int64_t>& lineup);  // 1043 [lineup]
    void TrialChampNewbieSearchRival();                                            // 1044 none
    void TrialChampNewbieBattle(int rivalUserId, const std::vector<int64_t>& lineup);      // 1045, logged
    void TrialChampNewbieRevenge(int attackerUserId, const std::vector<int64_t>& lineup);  // 1042
    void TrialChampNewbieGetListReward();                                                  // 1049 none
    void TrialChampNewbieTopPlayer();                                                      // 1046 none
    void TrialChampNewbieTopPlayerLastSeason();                                            // 1048 none
    void TrialChampStatus();                                                               // 336 none
    void TrialChampGetBattleRecord();                                                      // 337 none
    void TrialChampSaveDefensiveLineup(const std::vector<int64_t>& lineup);                // 339 [lineup]
    void TrialChampSearchRival();                                                          // 341 none
    void TrialChampBattle(int rivalUserId, const std::vector<int64_t>& lineup);            // 342, logged
    void TrialChampRevenge(int attackerUserId, const std::vector<int64_t>& lineup);        // 338
    void TrialChampGetListReward();                                                        // 358 none
    void TrialChampTopPlayer();                                                            // 343 none
    void TrialChampTopPlayerLastSeason();                                                  // 348 none
    void AllStarsLeagueStatus();                                                           // 550 none
    void AllStarsLeagueGetBattleRecord();                                                  // 551 none
    void AllStarsLeagueSaveDefensiveLineup(const std::vector<int64_t>& lineup);            // 552 [lineup]
    void AllStarsLeagueSearchRival();                                                      // 553 none
    // 554 [rival, rival's rank point, lineup], logged.
    void AllStarsLeagueBattle(int rivalUserId, int rivalRankPoint, const std::vector<int64_t>& lineup);
    void AllStarsLeagueBuyTurnAttack(int count);      // 560 [count]
    void AllStarsLeagueTopPlayerByRank();             // 555 none
    void AllStarsLeagueTopPlayerByPoint();            // 561 none
    void AllStarsLeagueBet(int matchIndex, int bet);  // 562 [matchIndex, bet]
    void AllStarsLeaguePlayOffBetHistory();           // 563 none
    void AllStarsLeagueGetVoSongStatus();             // 564 none
    void AllStarsLeaguePlayOffPrepare();              // 558 none
    void AllStarsLeaguePlayOffResult();               // 559 none

    // Guild, members and applications.
    void GuildGetStatus();  // 427 none
    // 400 [guildAvatarId] aString [guildName, ""].
    void GuildCreate(const std::string& guildName, int guildAvatarId);
    void GuildUpdateInfo(int guildAvatarId, const std::string& motto);   // 466 aString [motto] [avatar]
    void GuildRename(const std::string& newGuildName);                   // 429 aString [name]
    void GuildSearch(const std::string& guildName);                      // 408 aString [name]
    void GuildApply(int guildId);                                        // 402 [guildId]
    void GuildRequestInfo(int guildId);                                  // 405 [guildId]
    void GuildRequestMember(int guildId);                                // 404 [guildId]
    void GuildRequestWaitingApplication();                               // 401 none
    void GuildResponseApplication(int userId, bool approved);            // 403 [userId, approved]
    void GuildKick(int userId);                                          // 406 [userId]
    void GuildSetRole(int userId, int newRole);                          // 410 [userId, server role]
    void GuildQuit();                                                    // 407 none
    void GuildRollCall();                                                // 463 none
    void GuildSendMailMember(const std::string& message);                // 428 aString [message]
    void GuildSendRecruit(int64_t lastReq, const std::string& message);  // 107 [lastReq] aString [msg]
    // Donations, summon and skills.
    void GuildContributeStatus();                       // 830 none
    void GuildContributeDonate(int pelkDonate);         // 831 [amount]
    void GuildContributeRanking();                      // 832 none
    void GuildSummonStatus();                           // 833 none
    void GuildSummonViewReward();                       // 834 none
    void GuildSummonAction(int numSummon);              // 835 [numSummon]
    void GuildSkillStatus();                            // 836 none
    void GuildSkillUpgradeNormalSkill(int skillIndex);  // 837 [skillIndex]
    void GuildSkillUpgradeBigSkill(int skillIndex);     // 838 [skillIndex]
    // Guild boss.
    void GuildBossStatus();                                       // 511 none
    void GuildBossTop();                                          // 512 none
    void GuildBossBonus();                                        // 513 none
    void GuildBossSignUp();                                       // 515 none
    void GuildBossBattle(const std::vector<int64_t>& lstHeroId);  // 514 [lineup]
    // Guild war.
    void GuildWarStatus();                                                        // 2100 none
    void GuildWarRegister(const std::vector<int64_t>& lstServerHeroId);           // 2101 [lineup]
    void GuildWarGetRegisterMember(int guildId);                                  // 2103 [guildId]
    void GuildWarApplyMember(const std::vector<int>& lstPlayerId);                // 2104 [user ids]
    void GuildWarAttack(int enemyUserId, const std::vector<int64_t>& lstHeroId);  // 2105 [enemy, lineup]
    void GuildWarGetBattleLog();                                                  // 2106 none
    void GuildWarGetHistory(int guildId);                                         // 2107 [guildId]
    void GuildWarPreviewReward();                                                 // 2108 none
    void GuildWarGlobalListStatus();                                              // 841 none
    void GuildWarSendBet(int64_t idClan, int64_t indexBet);                       // 842 [idClan, indexBet]
    // Guild technologies.
    void GuildTechStatus();                                // 450 none
    void GuildTechUpgrade(int classIndex, int techIndex);  // 451 [classIndex, techIndex]
    void GuildTechReset(int classIndex);                   // 452 [classIndex]
    void GuildTechGetResetStatus();                        // 467 none

    // Friends.
    void FriendStatus();                                               // 430 none
    void GetListFriend();                                              // 448 none
    void GetListApply();                                               // 432 none
    void GetRecommendFriend();                                         // 433 none
    void ApplyFriend(int userId);                                      // 434 [userId]
    void ResponesApply(int userId, int status);                        // 435 [userId, status]
    void DeleteAllApply(const std::vector<int>& lstUserId);            // 435 [user1, 0, user2, 0, ..]
    void DeleteFriend(int userId);                                     // 436 [userId]
    void SendMailFriend(int userId, const std::string& content);       // 437 [userId] aString [text]
    void SendFriendship(int userId);                                   // 440 [userId]
    void ReceiveFriendship(int userId);                                // 441 [userId]
    void SendAndReceiveHeart();                                        // 445 none
    void FightFriend(int userId, const std::vector<int64_t>& idHero);  // 438 [userId, lineup]
    // Scout boss. The hero lists carry whole 64-bit ids.
    void GetScoutStatus();                                                     // 439 none
    void GetScout();                                                           // 444 none
    void FightBossScout(const std::vector<int64_t>& idHero);                   // 443 [ids]
    void SmashBossScout(const std::vector<int64_t>& info);                     // 446 [ids]
    void HelpFightBossFriend(int userId, const std::vector<int64_t>& idHero);  // 442 [userId, ids]
    void SmashHelpFightBoss(int friendId, int numbAtk, const std::vector<int64_t>& heros);  // 447
    // Chat. A send carries a hero or a text, never both: idHero != 0 gives [t, typeMsg, idHero] and no
    // text; idHero == 0 gives [t, typeMsg] and aString [msg]. Every request leads with the channel's
    // last request time.
    void sendChatWorld(int64_t lastRequestTime, int typeMsg, int64_t idHero, const std::string& msg);  // 102
    void getHistoryChatWorld(int64_t lastRequestTime);  // 103 [t]
    void sendChatClan(int64_t lastRequestTime, int typeMsg, int64_t idHero, const std::string& msg);  // 104
    void getHistoryChatClan(int64_t lastRequestTime);  // 105 [t]
    void SendChatPrivateServer(int64_t lastRequestTime, int typeMsg, int64_t idHero,
                               const std::string& msg);         // 280
    void getHistoryChatPrivateServer(int64_t lastRequestTime);  // 281 [t]
    void getHistoryClanRecruit(int64_t lastRequestTime);        // 108 [t]
    void getHistoryChatAdmin(int64_t lastRequestTime);          // 701 [t]
    void SetChatHidenVIP();                                     // 106 [GameContext::m_HideVIP]
    // Mail; mail id -1 stands for every mail.
    void MailRequestList();             // 219 none
    void MailCollectBonus(int mailId);  // 220 [mailId]
    void MailDelete(int mailId);        // 221 [mailId]

    // Line-up rules, replays and live battles.
    void ModePlay(::ModePlay mode, int level);                 // 279 [mode, level], logged
    void replayBattle(int type, int64_t battleId);             // [battleId]: 93 for type 1, else 97
    void replayBattle(int type, const std::string& battleId);  // 91 aString [battleId], any type
    void LiveStreamBattle(int type, int user1, int user2);     // 90 [type, user1, user2]
    void LiveStreamInfor(int type, int user1, int user2);      // 89 [type, user1], then 89 [type, user2]
    // 87: a BigListCommonVector of team 1 then team 2, one CommonVector per place, empty for an empty
    // place (null): faction, the eight genes (bodyColor, shirtID, ear, hat, mouth, tail, eye, weapon),
    // star, level, tier, then the 17 points.
    void TestBattleV2(const std::vector<const BattleHeroTest*>& lstTeam1,
                      const std::vector<const BattleHeroTest*>& lstTeam2);
    // 88: a ListCommonVector of seven: [local time in 100 ns ticks since 1 January of the year 1];
    // team 1 and team 2, per hero m_HeroKey, pos, star, the 17 points and five -1; [petId, 120, 30, 30,
    // 30, 30] for each side; each side's relics as (relicId, number) pairs whose number is above 0.
    // Logs each vector.
    void TestBattle(const std::vector<BattleHeroTest>& lstTeam1, const std::vector<BattleHeroTest>& lstTeam2,
                    int petId1, int petId2, const RelicTest& relic1, const RelicTest& relic2);
    // The two test battles' payloads, for senders of their own (the developer tools' channel).
    static pbdson::BigListCommonVector TestBattleV2Payload(const std::vector<const BattleHeroTest*>& lstTeam1,
                                                           const std::vector<const BattleHeroTest*>& lstTeam2);
    static pbdson::ListCommonVector TestBattlePayload(const std::vector<BattleHeroTest>& lstTeam1,
                                                      const std::vector<BattleHeroTest>& lstTeam2, int petId1,
                                                      int petId2, const RelicTest& relic1, const RelicTest& relic2);
    // Tool battle.
    void ToolBattleGetStatus();                              // 820 none
    void ToolBattleGetHeroes();                              // 825 none
    void ToolBattleAdd(const std::vector<int64_t>& ids);     // 821 [ids], logged
    void ToolBattleRemove(int64_t id);                       // 822 [id]
    void ToolBattleRemove(const std::vector<int64_t>& ids);  // 822 [ids]
    // 823 [heroID, artifactId, amuletID, amuletEffect, amuletIndex], logged as an error line.
    void ToolBattleEuip(int64_t heroID, int64_t artifactId, int64_t amuletID, int64_t amuletEffect,
                        int64_t amuletIndex);
    // 824: a ListCommonVector [team1.., 0], [team2.., 0]; V2 adds [isFullGuildSkill] and each side's
    // relics as TestBattle packs them. Both log the teams.
    void ToolBattleAttack(const std::vector<int64_t>& team1, const std::vector<int64_t>& team2);
    void ToolBattleAttackV2(const std::vector<int64_t>& team1, const std::vector<int64_t>& team2,
                            int isFullGuildSkill, const RelicTest& relic1, const RelicTest& relic2);
    // Battle tool workspace.
    void BattleToolSaveData(const std::string& data);                                  // 826 aString [data]
    void BattleToolGetDataCache();                                                     // 827 none
    void BattleToolGetTreasureInfo(const std::vector<int64_t>& lstHeroId);             // 828 [ids]
    void BattleToolChangeGenHero(int64_t heroId, const std::vector<int64_t>& lstGen);  // 829 [heroId, genes]
    // ---- end of the account, arena, guild, social and tool requests

    // ---- Requests used by the inventory (the request catalogue brings the rest)
    // Action 207: fresh data of these heroes, every id whole, in list order; an empty list still sends
    // (an empty vector).
    void HeroRequestInfo(const std::vector<int64_t>& lstHeroId);

    // ---- Hero, campaign and challenge-mode, economy and daily, item, gem and pet, and celestial island
    // requests (DataSenderHero.cpp, DataSenderModes.cpp, DataSenderEconomy.cpp, DataSenderItem.cpp,
    // DataSenderIsland.cpp). Each queues one action: "none" below queues it without data; [..] is aLong
    // in that order, a list argument element by element (an empty list adds nothing, the action still
    // goes). A line-up is HeroesFormation::ToListServerHeroId's server form, appended as given.

    // Heroes. Hero ids (heroId, idHero, the lists) are 64-bit server ids and travel whole.
    // The slot id HeroUnequipItem sends for an item of this type: 5 - type (weapon 1, armour 2, shoes 3,
    // accessory 4); -1 for any other type. The artifact slot is HERO_SLOT_ARTIFACT.
    static constexpr int32_t HERO_SLOT_ARTIFACT = 5;
    static int32_t HeroUnequipSlotId(EquipmentType type);
    void HeroRequestList();                                                     // 200 none
    void HeroRequestInfo(int64_t heroId);                                       // 207 [heroId]
    void HeroSetLock(int64_t heroId, bool locked);                              // 240 [heroId, locked]
    void HeroUnlockAll(int64_t heroId);                                         // 247 [heroId]
    void HeroBuyCapacity();                                                     // 234 none
    void HeroMaxLevel();                                                        // 248 none
    void SyncHero();                                                            // 1004 none
    void ResetHero(int64_t heroId);                                             // 773 [heroId]
    void HeroEquipItem(int64_t heroId, int32_t equipmentKey);                   // 201 [heroId, equipmentKey]
    void HeroUnequipItem(int64_t heroId, int32_t slotId);                       // 208 [heroId, slotId]
    void HeroQuickEquipItem(int64_t heroId);                                    // 203 [heroId]
    void HeroEquipArtifact(int64_t heroId, int32_t artifactKey, int32_t star);  // 202 [heroId, key, star]
    void HeroUpgradeLevel(int64_t heroId, int32_t numLevelUp);                  // 470 [heroId, numLevelUp]
    // 471 [heroId, toLevel, toTier, goldCost, spiritCost, promoStoneCost]: the totals the popup computed.
    void HeroUpgradeLevelMax(int64_t heroId, int32_t toLevel, int32_t toTier, int32_t goldCost,
                             int32_t spiritCost, int32_t promoStoneCost);
    void HeroUpgradeTier(int64_t heroId);                                     // 205 [heroId]
    void HeroPreviewUpgradeTier(int64_t heroId);                              // 239 [heroId]
    void HeroAwaken(int64_t heroId);                                          // 206 [heroId]
    void HeroUnlockStone(int64_t heroId);                                     // 231 [heroId]
    void HeroUpgradeStone(int64_t heroId, bool lockAttribute);                // 232 [heroId, lockAttribute]
    void HeroConvertStone(int64_t heroId);                                    // 235 [heroId]
    void HeroSaveConvertedStone();                                            // 238 none
    void HeroGetStoneInfo(int64_t heroId);                                    // 236 [heroId]
    void HeroAltarPreview(const std::vector<int64_t>& lstPlayerHeroId);       // 237 [ids]
    void HeroAltarDisassemble(const std::vector<int64_t>& lstPlayerHeroId);   // 209 [ids]
    void HeroReturnPreview(const std::vector<int64_t>& lstPlayerHeroId);      // 246 [ids]
    void HeroReturnDisassemnle(const std::vector<int64_t>& lstPlayerHeroId);  // 245 [ids]
    void HeroFuse(const std::vector<int64_t>& lstMaterialHeroId);             // 230 [ids]
    // 811 [heroID, materials]: the fusing screen passes the key of the hero being fused as heroID.
    void HeroFuseSS(int64_t heroID, const std::vector<int64_t>& lstMaterialHeroId);
    void HeroFuseStatusSS();              // 810 none
    void SummonRequestStatus();           // 210 none
    void SummonHero(int32_t summonType);  // 211 [summonType] (1..10)
    void SummonHeroByEnergy();            // 233 none
    // 212 aString [faction text], aLong [number]: "dark", "light", "shadow", "fortress", "forest",
    // "abyss"; a value outside the six factions sends no text, only the number.
    void HeroProphetSummon(HeroFaction faction, int32_t number);
    void HeroProphetStatus();                 // 215 none
    void HeroProphetReplace(int64_t heroId);  // 213 [heroId]
    void HeroProphetCancel();                 // 214 none
    void HeroAwakenReplace(int64_t replaceHeroId, const std::vector<int64_t>& lstHeroIdMaterial);  // 241
    void HeroAwakenRegress(int64_t regressHeroId);  // 242 [regressHeroId]
    // 243 [heroId, groupSkillIndex + 1, skillIndex]: the group goes out one-based.
    void HeroPickESkill(int64_t heroId, int32_t groupSkillIndex, int32_t skillIndex);
    void RequestUpgradeHeroSpecialFistUnlock(int64_t idHero);             // 264 [idHero]
    void RequestUpgradeHeroSpecialEnhance(int64_t idHero, int32_t type);  // 265 [idHero, type]
    void RequestUpgradeHeroSpecialUpgrade(int64_t idHero, int32_t type);  // 266 [idHero, type]
    void RequestUpgradeHeroSpecialInfo(int64_t idHero);                   // 267 [idHero]
    void RequestUpgradeHeroSpecialReup(int64_t idHero, int32_t type, int32_t isPreview);  // 268
    void BreedStatus();                                                                   // 284 none
    void HeroBreeding(int64_t heroId1, int64_t heroId2);  // 285 [left parent, right parent]
    void HeroBreedingClaim();                             // 286 none
    void HeroBreedingQuickClaim(int32_t numberItm);       // 287 [numberItm]

    // Campaign and challenge modes. The test variants take the screen's battle type (any value but
    // live) and append it after the line-up.
    void CampaignStatus();                                                    // 300 none
    void CampaignCollectAutoAwards();                                         // 302 none
    void CampaignCollectAutoLoots();                                          // 303 none
    void CampaginBattle(const HeroesFormation& formation);                    // 304 [line-up]
    void CampaignAutoLevel(int32_t levelId);                                  // 306 [levelId]
    void CampaignCollectGetQuickBonus();                                      // 352 none
    void CampaginBattleTest(const HeroesFormation& formation, int32_t type);  // 353 [line-up, type]
    void CampaignCollectGetQuickBonusStatus();                                // 354 none
    void DungeonStatus();                                                     // 500 none
    void DungeonSelectHero(const std::vector<int64_t>& lstHeroId);            // 502 [ids]
    void DungeonBattle(int32_t heroSlotIdx);                                  // 504 [heroSlotIdx]
    void DungeonResponeMerchantInBattle(bool purchased);                      // 505 [purchased]
    void DungeonRequestedSmashedMerchant(int32_t merchantId);                 // 506 [merchantId]
    void DungeonBuySmashedMerchantItem(int32_t merchantId, int32_t itemId);   // 507 [merchantId, itemId]
    void DungeonUsePotionHp(int32_t heroSlotIdx, int32_t potionId);           // 510 [heroSlotIdx, potionId]
    void TowerStatus();                                                       // 216 none
    void TowerBattle(const std::vector<int64_t>& lstPlayerHeroId);            // 217 [line-up]
    void TowerBuyTurn(int32_t numTurn);                                       // 257 [numTurn]
    void TowerPlayHistoryLog(int64_t battleId);                               // 258 [battleId]
    void TowerBattleTest(const std::vector<int64_t>& lstPlayerHeroId, int32_t type);   // 762 [line-up, type]
    void Tower2Status();                                                               // 585 none
    void Tower2Battle(const std::vector<int64_t>& lstPlayerHeroId);                    // 581 [line-up]
    void Tower2BuyTurn(int32_t numTurn);                                               // 583 [numTurn]
    void Tower2PlayHistoryLog(int64_t battleId);                                       // 584 [battleId]
    void Tower2CollectDailyBonus();                                                    // 586 none
    void Tower2BattleTest(const std::vector<int64_t>& lstPlayerHeroId, int32_t type);  // 763 [line-up, type]
    void TowerBossAttack(const std::vector<int64_t>& lstPlayerHeroId);                 // 766 [ids]
    void BraveCheckOpening();                                                          // 311 none
    void BraveStatus();                                                                // 312 none
    void BraveOpenChest();                                                             // 313 none
    void BraveAttack(const std::vector<int64_t>& lstPlayerHeroId);                     // 314 [line-up]
    void BraveNewCheckOpening();                                                       // 655 none
    void BraveNewStatus();                                                             // 656 none
    void BraveNewBuyBadge(int64_t number);                                             // 657 [number]
    void BraveNewAttack(const std::vector<int64_t>& lstPlayerHeroId);                  // 658 [line-up]
    void BraveNewReviveHero(int64_t heroKey);                                          // 659 [heroKey]
    void BraveNewHealHero(int64_t heroKey);                                            // 660 [heroKey]
    void BraveNewBuff();                                                               // 661 none
    void BraveNewOpenChest(int64_t level, int64_t index);                              // 662 [level, index]
    void EventRaidStatus(int32_t raidType);                                            // 316 [raidType]
    // 317 [raidType, levelIndex, line-up]
    void EventRaidBattle(int32_t raidType, int32_t levelIndex, const std::vector<int64_t>& lstHeroIdServer);
    void EventRaidBuyTurn(int32_t raidType, int32_t numBuy);  // 318 [raidType, numBuy]
    // 349 [raidType, levelIndex, numberSmash, line-up]
    void EventRaidSmash(int32_t raidType, int32_t levelIndex, int32_t numberSmash,
                        const std::vector<int64_t>& lstHeroIdServer);
    void ZirurerGetConfig();  // 274 none
    // Labyrinth map mode: a map slot is its row index and its slot index within the row.
    void MFGetStatus();  // 610 none
    // 611 [rowIdx, slotIdx, line-up]
    void MFAttack(int32_t rowIdx, int32_t slotIdx, const std::vector<int64_t>& lstHeroId);
    void MFChooseSupport(int32_t rowIdx, int32_t slotIdx, int64_t heroIdx);  // 612 [row, slot, heroIdx]
    void MFChooseRelic(int32_t relicIndex);                                  // 613 [relicIndex]
    void MFHealing(int32_t rowIdx, int32_t slotIdx);                         // 614 [row, slot]
    void MFAdvanceFloor(int32_t type);                                       // 615 [type]: 0 easy, 1 hard
    void MFRevineRandom(int32_t rowIdx, int32_t slotIdx);                    // 616 [row, slot]
    void MFRevineAll();                                                      // 617 none
    void MFGetItemDescription();                                             // 618 none
    void SealedLandGetStatus();                                              // 650 none
    void SealedLandSmash(int32_t type, int32_t level, int32_t number);       // 651 [type, level, number]
    // 652 [type, line-up]; type is the land's code the screen derives from its faction.
    void SealedLandChallenge(int32_t type, const std::vector<int64_t>& lstPlayerHeroId);
    void SealedLandBuyAttack(int32_t type, int32_t number);  // 653 [type, number]: 0 smash, 1 attack
    void SealedLandGetReward();                              // 654 none
    // 600, 602: a ListCommonVector of two vectors, [eventId, idMission, numbAtk] and [heroIds].
    void AtkBrokenSpace(int32_t eventId, int32_t idMission, int32_t numbAtk,
                        const std::vector<int64_t>& heroIds);
    void AtkBrokenSpaceNew(int32_t eventId, int32_t idMission, int32_t numbAtk,
                           const std::vector<int64_t>& heroIds);

    // Economy and daily.
    void ShopRequestData(int32_t shopId);                            // 128 [shopId]
    void ShopBuy(int32_t shopId, int32_t itemId, int32_t number);    // 121 [shopId, itemId, number]
    void ShopRefresh(int32_t shopId, bool isFree);                   // 122 [shopId, isFree]
    void ShopFish2RequestItems();                                    // 620 none
    void ShopFish2CheckItem(int32_t itemId);                         // 621 [itemId]
    void CasinoRequestStatus();                                      // 319 none
    void CasinoByTicket(int32_t numberRotate);                       // 320 [numberRotate]
    void CasinoByPelk(int32_t numberRotate);                         // 321 [numberRotate]
    void CasinoRecord(int32_t idType);                               // 322 [idType]
    void LuckyBuyChip(int32_t numberChip);                           // 323 [numberChip]
    void SuperLuckySpinRefresh();                                    // 324 none
    void SuperLuckySpinRotate(int32_t spinType);                     // 325 [spinType]
    void SuperLuckySpinStatus();                                     // 344 none
    void GetCrossWordInfo();                                         // 275 none
    void SendCrossWordSendAnswer(int32_t quesId, int32_t answerId);  // 276 [quesId, answerId (-1 = none)]
    void SendCrossWordSelectBonus(int32_t bonusIndex);               // 277 [bonusIndex]
    void TarvenRequestStatus();                                      // 222 none
    void TarvenGenNewQuest(int32_t typeScroll);                      // 223 [typeScroll]
    void TarvenRefresh();                                            // 224 none
    void TarvenSpeedUpQuest(int32_t questId);                        // 225 [questId]
    void TarvenSwitchLockQuest(int32_t questId);                     // 226 [questId]
    void TarvenStartQuest(int32_t questId, const std::vector<int64_t>& lstHeroId);  // 227 [questId, ids]
    void TarvenCompleteQuest(int32_t questId);                                      // 228 [questId]
    void TarvenCancelQuest(int32_t questId);                                        // 229 [questId]
    void LocalNotificationGetStatus();                                              // 130 none
    void ChallengeStatus();                                                         // 309 none
    void ChallengeCollectReward(int32_t challengeId);                               // 310 [challengeId]
    void DailyQuestStatus();                                                        // 307 none
    void DailyQuestCollectReward(int32_t questId);                                  // 308 [questId]
    void GetListArenaReward();                                                      // 335 none
    void UpdateBonus();                                                             // 116 none
    void ReceiveBonusOnline();                                                      // 118 none
    void GetMidasStatus();                                                          // 350 none
    void ReceiveMidas(int32_t index);                                               // 351 [index]
    void SendFeedback(const std::string& feedback);                     // 115 aString [feedback], even empty
    void SendConfirmShowPopupNotifyNewEvent();                          // 92 none
    void InviteFriendStatus();                                          // 607 none
    void InviteFriendReceive();                                         // 608 none
    void MasteringHeroStatus();                                         // 270 none
    void MasteringHeroDetail(int32_t heroKey);                          // 271 [heroKey]
    void MasteringHeroGrandStatus();                                    // 272 none
    void MasteringHeroCollectReward(int32_t heroKey, int32_t questId);  // 273 [heroKey, questId]
    void CollectPelk(int32_t number, const std::vector<int64_t>& listHeroId);  // 1001 [number, ids]
    void SpendPelkStatus();                                                    // 1002 none
    void SpendPelk(int64_t numPelk);                                           // 1003 [numPelk]
    void DeleteAccount(int64_t userId);                                        // 11 [userId]
    void UpdateResource();                                                     // 5 none

    // Items, gems and pets. ITEM_SUMMON's first number is the material type: 1 a consumable, else the
    // shard type (2 hero, 3 artifact, 4 gem).
    void ItemEquipmentRequestList();                        // 250 none
    void ItemConsumableRequestList();                       // 251 none
    void ItemArtifactRequestList();                         // 253 none
    void GetListItemSpecial(int32_t key);                   // 269 [key]
    void FusingCard(int32_t idItemOutput, int32_t number);  // 150 [idItemOutput, number]
    void ItemForge(int32_t itemKey, int32_t number);        // 252 [itemKey, number]
    void ItemShardSummon(int32_t typeShard, int32_t itemKey, int32_t numberSummon);  // 254 [type, key, n]
    void ItemConsumableUsed(int32_t itemKey, int32_t numberSummon);                  // 254 [1, itemKey, n]
    // 254 [1, itemKey, numberSummon, subItemIndex]: the item picked from the special-item list.
    void ItemConsumableUsed2(int32_t itemKey, int32_t numberSummon, int32_t subItemIndex);
    // 255 [heroId, artifactKey, artifactStar, then key, star, number of each material in order].
    void ItemArtifactUpgrade(int64_t heroId, int32_t artifactKey, int32_t artifactStar,
                             const std::vector<ArtifactMaterial>& lstArtMat);
    void ItemSellEquipment(int32_t equipmentKey, int32_t number);         // 256 [equipmentKey, number]
    void ItemSellArtifact(int32_t artKey, int32_t star, int32_t number);  // 259 [artKey, star, number]
    void ItemGemRequestList();                                            // 900 none
    void GetListGemItem(const std::vector<int64_t>& lstIdGem);        // 900 [ids] (an empty vector, not none)
    void GetGemItem(int64_t idGem);                                   // 900 [idGem]
    void EquipGem(int64_t idHero, int64_t idGem, int64_t slotIndex);  // 901 [idHero, idGem, slotIndex]
    void EquipGemAuto(int64_t idHero);                                // 902 [idHero]
    void UnEquipGem(int64_t idGem);                                   // 903 [idGem]
    void ItemGemUpdateNew();                                          // 904 none
    void SellGem(const std::vector<int64_t>& lstIdGemSell);           // 905 [ids]
    void SellGem(int64_t IdGemSell);                                  // 905 [id]
    void GetEnemyGemInfor(const std::vector<int64_t>& lstIdGem);      // 906 [ids]
    void PetRequestList();                                            // 360 none
    void PetActivate(int32_t petId);                                  // 361 [petId]
    void PetUpgradeLevel(int32_t petId);                              // 362 [petId]
    void PetEvolve(int32_t petId);                                    // 363 [petId]
    void PetUpgradeSkill(int32_t petId, int32_t skillIndex);          // 364 [petId, skillIndex]
    void PetRebirth(int32_t petId);                                   // 365 [petId]
    void PetUpgradeRuin(int32_t petId, int32_t ruinIndex);            // 366 [petId, ruinIndex]

    // Celestial island.
    void GetCelestialStatus();                                          // 411 none
    void TowerUpgrade();                                                // 412 none
    void MakeMineField(int32_t idPit, int32_t typeMine);                // 413 [idPit, typeMine]
    void DismantleMine(int32_t idPit);                                  // 414 [idPit]
    void BuildingUpgade(int32_t id, int32_t typeBuilding);              // 415 [id, typeBuilding]
    void GetMineField(int32_t id, int32_t typeMine);                    // 416 [id, typeMine]
    void GetIslandStatus();                                             // 417 none
    void GetBossVoidStatus();                                           // 418 none
    void AttackIsland(int32_t id, const std::vector<int64_t>& teamUp);  // 419 [id, line-up]
    // 420 [id, numberAtk, line-up]
    void AutoAttackIsland(int32_t id, int32_t numberAtk, const std::vector<int64_t>& teamUp);
    void SmashIsland(const std::vector<int64_t>& teamUp);     // 421 [line-up]
    void BuyDaffofil();                                       // 422 none
    void UseAssistAtkBoss(int32_t idUserFriend);              // 423 [idUserFriend]
    void TechUpgade(int32_t typeBuilding, int32_t typeTech);  // 424 [typeBuilding, typeTech]
    void UpdateMine();                                        // 425 none
    void GetDaffodil();                                       // 426 none
    // ---- end of the hero, mode, economy, item and island requests

    // URL fields, built by the constructor and the two switches. The leaderboard fields are templates
    // whose "{serverId}", "{userId}" and "{eventId}" are filled in when a request is made, as is the
    // "{userId}" of the special-event list.
    std::string URL_SERVER_LOGIN;         // account service: prefix + ":8443/"
    std::string URL_REQUEST_LIST_ASSET;   // prefix + ":8443/pack5"
    std::string URL_REQUEST_CHECK_DUMMY;  // prefix + ":8443/sub"
    std::string URL_LINK_ACCOUNT;         // the link-account prefix itself
    std::string URL_SPECIAL_EVENT_LIST;   // prefix + ":8443/specialEventIcons?userId={userId}"
    std::string URL_GET_BANG_XEP_HANG;  // prefix + ":65001/events/type/8/serverId/{serverId}/userId/{userId}"
    std::string
        URL_GET_LIST_PLAYER_RATINGS;  // prefix +
                                      // ":65001/events/leaderBoard/{serverId}/userId/{userId}/eventId/{eventId}"

    engine::Ref<NetworkController> m_NetworkController;

private:
    void SetUrls(const std::string& gamePrefix, const std::string& linkAccountPrefix);
    // The kept controller, or NetworkController::GetInstance() (then kept); null when neither exists.
    NetworkController* Controller();
};
