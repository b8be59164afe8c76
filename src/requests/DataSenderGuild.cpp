// Guild requests: the guild and its members and applications, donations, the guild summon, guild
// skills, the guild boss, the guild war with its bets, and the guild technologies.
#include <string>
#include <vector>

#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"

using requests::Numbers;
using requests::SendCommon;

// ---- Guild, members and applications

void DataSender::GuildGetStatus() { SendProtoPackage(GUILD_STATUS); }
// The second text is a field the server keeps empty.
void DataSender::GuildCreate(const std::string& guildName, int guildAvatarId) {
    SendCommon(*this, GUILD_CREATE, {guildAvatarId}, {guildName, ""});
}
void DataSender::GuildUpdateInfo(int guildAvatarId, const std::string& motto) {
    SendCommon(*this, GUILD_EDIT_INFO, {guildAvatarId}, {motto});
}
void DataSender::GuildRename(const std::string& newGuildName) {
    SendCommon(*this, GUILD_RENAME, {}, {newGuildName});
}
void DataSender::GuildSearch(const std::string& guildName) {
    SendCommon(*this, GUILD_SEARCH, {}, {guildName});
}
void DataSender::GuildApply(int guildId) { SendCommon(*this, GUILD_APPLY, {guildId}); }
void DataSender::GuildRequestInfo(int guildId) { SendCommon(*this, GUILD_REQUEST_INFO, {guildId}); }
void DataSender::GuildRequestMember(int guildId) { SendCommon(*this, GUILD_REQUEST_MEMBER, {guildId}); }
void DataSender::GuildRequestWaitingApplication() { SendProtoPackage(GUILD_WAITING_APPLICATION); }
void DataSender::GuildResponseApplication(int userId, bool approved) {
    SendCommon(*this, GUILD_RESPONSE_APPLICATION, {userId, approved ? 1 : 0});
}
void DataSender::GuildKick(int userId) { SendCommon(*this, GUILD_KICK, {userId}); }
void DataSender::GuildSetRole(int userId, int newRole) {
    SendCommon(*this, GUILD_SET_ROLE, {userId, newRole});
}
void DataSender::GuildQuit() { SendProtoPackage(GUILD_QUIT); }
void DataSender::GuildRollCall() { SendProtoPackage(GUILD_ROLL_CALL); }
void DataSender::GuildSendMailMember(const std::string& message) {
    SendCommon(*this, GUILD_MAIL_MEMBER, {}, {message});
}
void DataSender::GuildSendRecruit(int64_t lastReq, const std::string& message) {
    SendCommon(*this, GUILD_RECRUIT, {lastReq}, {message});
}

// ---- Donations, summon and skills

void DataSender::GuildContributeStatus() { SendProtoPackage(GUILD_CONTRIBUTE_STATUS); }
void DataSender::GuildContributeDonate(int pelkDonate) {
    SendCommon(*this, GUILD_CONTRIBUTE_DONATE, {pelkDonate});
}
void DataSender::GuildContributeRanking() { SendProtoPackage(GUILD_CONTRIBUTE_RANKING); }
void DataSender::GuildSummonStatus() { SendProtoPackage(GUILD_SUMMON_STATUS); }
void DataSender::GuildSummonViewReward() { SendProtoPackage(GUILD_SUMMON_VIEW_REWARD); }
void DataSender::GuildSummonAction(int numSummon) { SendCommon(*this, GUILD_SUMMON_ACTION, {numSummon}); }
void DataSender::GuildSkillStatus() { SendProtoPackage(GUILD_SKILL_STATUS); }
void DataSender::GuildSkillUpgradeNormalSkill(int skillIndex) {
    SendCommon(*this, GUILD_SKILL_UPGRADE_NORMAL_SKILL, {skillIndex});
}
void DataSender::GuildSkillUpgradeBigSkill(int skillIndex) {
    SendCommon(*this, GUILD_SKILL_UPGRADE_BIG_SKILL, {skillIndex});
}

// ---- Guild boss

void DataSender::GuildBossStatus() { SendProtoPackage(GUILD_BOSS_STATUS); }
void DataSender::GuildBossTop() { SendProtoPackage(GUILD_BOSS_TOP); }
void DataSender::GuildBossBonus() { SendProtoPackage(GUILD_BOSS_BONUS); }
void DataSender::GuildBossSignUp() { SendProtoPackage(GUILD_BOSS_SIGN_UP); }
void DataSender::GuildBossBattle(const std::vector<int64_t>& lstHeroId) {
    SendCommon(*this, GUILD_BOSS_BATTLE, lstHeroId);
}

// ---- Guild war

void DataSender::GuildWarStatus() { SendProtoPackage(GUILD_WAR_STATUS); }
void DataSender::GuildWarRegister(const std::vector<int64_t>& lstServerHeroId) {
    SendCommon(*this, GUILD_WAR_REGISTER_LINEUP, lstServerHeroId);
}
void DataSender::GuildWarGetRegisterMember(int guildId) {
    SendCommon(*this, GUILD_WAR_GET_REGISTER_MEMBER, {guildId});
}
void DataSender::GuildWarApplyMember(const std::vector<int>& lstPlayerId) {
    SendCommon(*this, GUILD_WAR_APPLY_MEMBER, Numbers({}, lstPlayerId));
}
void DataSender::GuildWarAttack(int enemyUserId, const std::vector<int64_t>& lstHeroId) {
    SendCommon(*this, GUILD_WAR_ATTACK, Numbers({enemyUserId}, lstHeroId));
}
void DataSender::GuildWarGetBattleLog() { SendProtoPackage(GUILD_WAR_GET_BATTLE_LOG); }
void DataSender::GuildWarGetHistory(int guildId) { SendCommon(*this, GUILD_WAR_GET_HISTORY, {guildId}); }
void DataSender::GuildWarPreviewReward() { SendProtoPackage(GUILD_WAR_PREVIEW_REWARD); }
void DataSender::GuildWarGlobalListStatus() { SendProtoPackage(GUILD_WAR_FIND_LIST_GUILD_GLOBAL); }
void DataSender::GuildWarSendBet(int64_t idClan, int64_t indexBet) {
    SendCommon(*this, GUILD_WAR_BET, {idClan, indexBet});
}

// ---- Guild technologies

void DataSender::GuildTechStatus() { SendProtoPackage(GUILD_TECH_STATUS); }
void DataSender::GuildTechUpgrade(int classIndex, int techIndex) {
    SendCommon(*this, GUILD_TECH_UPGRADE, {classIndex, techIndex});
}
void DataSender::GuildTechReset(int classIndex) { SendCommon(*this, GUILD_TECH_RESET, {classIndex}); }
void DataSender::GuildTechGetResetStatus() { SendProtoPackage(GUILD_TECH_GET_RESET_STATUS); }
