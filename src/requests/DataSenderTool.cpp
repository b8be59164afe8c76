// Battle-test and tool requests: line-up rules of a play mode, replays, live battles between two
// players, test battles with hand-made heroes, the tool battle and the battle tool's workspace.
#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/Debug.h"
#include "engine/Time.h"
#include "formation/ModePlay.h"
#include "requests/DataSender.h"
#include "requests/PayloadPacking.h"
#include "tools/BattleHeroTest.h"
#include "tools/RelicTest.h"

using requests::Numbers;
using requests::SendCommon;
using requests::Vector;

namespace {

// 100-nanosecond ticks from 0001-01-01 to the Unix epoch.
constexpr int64_t kTicksAtUnixEpoch = 621355968000000000;
// One millisecond is 10,000 ticks of 100 nanoseconds.
constexpr int64_t kTicksPerMs = 10000;

// Shifts the UTC clock by the local offset, then converts milliseconds to ticks counted from year
// 1. With the clock at the epoch and an offset of 60 minutes, localMs is 3,600,000 and the result
// is 621355968000000000 + 36000000000 = 621356004000000000. The result is local time, so the same
// instant gives different ticks in different time zones.
int64_t LocalTicksNow() {
    const int64_t localMs = engine::Clock::UtcNowMs() + int64_t{engine::Clock::LocalOffsetMinutes()} * 60000;
    return kTicksAtUnixEpoch + localMs * kTicksPerMs;
}

// The pet vector of a test battle: the pet and the fixed stats the test server expects with it.
constexpr std::array<int64_t, 5> kTestPetStats{120, 30, 30, 30, 30};
// Five unused fields after each test hero's points.
constexpr int kTestHeroPadding = 5;

// Appends the points as they are, without a count. Both test layouts use this, so the reader of
// the vector has to know how many points a hero has.
void AppendPoints(std::vector<int64_t>& out, const BattleHeroTest& hero) {
    out.insert(out.end(), hero.point.begin(), hero.point.end());
}

// Layout of the second test battle: a hero's look, growth and points.
pbdson::CommonVector HeroLookVector(const BattleHeroTest& hero) {
    // Twelve numbers in fixed order, then the points: a hero with four points gives sixteen. The
    // order is the message format, so a new field put in the middle would shift the ones behind
    // it.
    std::vector<int64_t> longs{hero.faction,   hero.bodyColor, hero.shirtID, hero.genEar,
                               hero.genHat,    hero.genMouth,  hero.genTail, hero.genEye,
                               hero.genWeapon, hero.star,      hero.level,   hero.tier};
    AppendPoints(longs, hero);
    return Vector(std::move(longs));
}

// One vector per hero, in team order. A null entry becomes an empty vector instead of being
// skipped, so the heroes after it keep their index: a team of hero, null, hero gives three vectors
// with the middle one empty. The pointers are only read here, and the caller keeps ownership.
pbdson::ListCommonVector TeamLookVectors(const std::vector<const BattleHeroTest*>& team) {
    pbdson::ListCommonVector list;
    for (const BattleHeroTest* hero : team)
        list.aVector().push_back(hero ? HeroLookVector(*hero) : Vector({}));
    return list;
}

// Layout of the first test battle: every hero of the team end to end in one vector.
pbdson::CommonVector TeamStatVector(const std::vector<BattleHeroTest>& team) {
    // Each hero takes three numbers, its points and five times -1, so four points make twelve
    // numbers and the second hero starts at index 12. No separator stands between heroes, which
    // means that those of one team need equally many points for a fixed stride to work. An empty
    // team gives an empty vector.
    std::vector<int64_t> longs;
    for (const BattleHeroTest& hero : team) {
        longs.insert(longs.end(), {hero.m_HeroKey, hero.pos, hero.star});
        AppendPoints(longs, hero);
        longs.insert(longs.end(), kTestHeroPadding, -1);
    }
    return Vector(std::move(longs));
}

// The id comes first and the five fixed stats follow, so pet 3 gives 3, 120, 30, 30, 30, 30. The
// stats are added whatever the id is, 0 included.
pbdson::CommonVector PetVector(int petId) { return Vector(Numbers({petId}, kTestPetStats)); }

// (relic kind, count) for every relic the side carries at least one of.
pbdson::CommonVector RelicVector(const RelicTest& relics) {
    std::vector<int64_t> longs;
    // The two arrays are parallel, and the shorter one sets the limit so that neither is read past
    // its end. Ids 5, 6, 7 with counts 2, 0 give n = 2 and the output 5, 2: relic 6 has a count of
    // 0 and relic 7 has no count. A side without relics gives an empty vector.
    const size_t n = std::min(relics.relicId.size(), relics.number.size());
    for (size_t i = 0; i < n; ++i)
        if (relics.number[i] > 0) longs.insert(longs.end(), {relics.relicId[i], relics.number[i]});
    return Vector(std::move(longs));
}

// A tool-battle team: its hero ids, then 0.
pbdson::CommonVector ToolTeamVector(const std::vector<int64_t>& ids) {
    // Ids 4 and 7 become 4, 7, 0, and an empty team becomes a single 0, so this vector is never
    // empty.
    return Vector(Numbers({}, ids, std::array<int64_t, 1>{0}));
}

// Joins the ids with underscores behind the heading, as in "Attack  Team 1:_4_7". The closing 0 of
// ToolTeamVector is not part of the log.
void LogToolTeam(const char* head, const std::vector<int64_t>& team) {
    std::string line = head;
    for (int64_t id : team) line += "_" + std::to_string(id);
    engine::Debug::Log(line);
}

void LogToolTeams(const std::vector<int64_t>& team1, const std::vector<int64_t>& team2) {
    LogToolTeam("Attack  Team 1:", team1);
    LogToolTeam("Attack  Team 2:", team2);
}

}  // namespace

// ---- Line-up rules, replays and live battles

void DataSender::ModePlay(::ModePlay mode, int level) {
    // Inside the class the plain name ModePlay finds this method, so the type in the signature
    // needs its leading "::". The mode travels as its integer value, which makes the numbering of
    // the enumerators part of the message format.
    engine::Debug::Log("Mode battle: " + ModePlayName(mode) + "--- data: " + std::to_string(level));
    SendCommon(*this, MODE_PLAY, {static_cast<int>(mode), level});
}

void DataSender::replayBattle(int type, int64_t battleId) {
    // The type only picks the action and is not sent: 1 takes the new replay, any other value the
    // older one. The payload is the battle id alone.
    SendCommon(*this, type == 1 ? BATTLE_TEST_REPLAY_NEW : BATTLE_TEST_REPLAY, {battleId});
}

// Chosen when the battle id is text. The first parameter is unnamed because it is ignored here,
// and the id travels in the string list while the number list stays empty.
void DataSender::replayBattle(int, const std::string& battleId) {
    SendCommon(*this, BATTLE_REPLAY_WITH_MONGO, {}, {battleId});
}

// Both players fit in one message here, unlike LiveStreamInfor, which splits them over two.
void DataSender::LiveStreamBattle(int type, int user1, int user2) {
    SendCommon(*this, LIVE_STREAM_BATTLE, {type, user1, user2});
}

// One action per player, user1's first.
void DataSender::LiveStreamInfor(int type, int user1, int user2) {
    SendCommon(*this, LIVE_STREAM_INFOR, {type, user1});
    SendCommon(*this, LIVE_STREAM_INFOR, {type, user2});
}

// ---- Test battles

pbdson::BigListCommonVector DataSender::TestBattleV2Payload(const std::vector<const BattleHeroTest*>& lstTeam1,
                                                            const std::vector<const BattleHeroTest*>& lstTeam2) {
    // Three levels deep: the payload holds two teams, a team holds its heroes, and a hero is one
    // vector of numbers. Team 1 must be added first, because only its position identifies it.
    // Nothing is sent here; TestBattleV2 does that with the result.
    pbdson::BigListCommonVector payload;
    payload.bigVector().push_back(TeamLookVectors(lstTeam1));
    payload.bigVector().push_back(TeamLookVectors(lstTeam2));
    return payload;
}

void DataSender::TestBattleV2(const std::vector<const BattleHeroTest*>& lstTeam1,
                              const std::vector<const BattleHeroTest*>& lstTeam2) {
    const pbdson::BigListCommonVector payload = TestBattleV2Payload(lstTeam1, lstTeam2);
    // The payload is handed over by address and destroyed when this method ends, so the pointer
    // must not be kept beyond the call.
    SendProtoPackage(BATTLE_TEST_V2, &payload);
}

pbdson::ListCommonVector DataSender::TestBattlePayload(const std::vector<BattleHeroTest>& lstTeam1,
                                                       const std::vector<BattleHeroTest>& lstTeam2, int petId1,
                                                       int petId2, const RelicTest& relic1,
                                                       const RelicTest& relic2) {
    pbdson::ListCommonVector payload;
    // Seven vectors in fixed places: the time, the two teams, the two pets, the two relic lists. A
    // side without heroes or relics still fills its place with an empty vector, so the later ones
    // do not move. The clock is read during the build, so two builds from the same teams can
    // differ in the first vector.
    payload.aVector() = {Vector({LocalTicksNow()}), TeamStatVector(lstTeam1), TeamStatVector(lstTeam2),
                         PetVector(petId1),         PetVector(petId2),        RelicVector(relic1),
                         RelicVector(relic2)};
    // Logs one line per vector in payload order, so the second and third lines are the teams.
    for (const pbdson::CommonVector& vector : payload.aVector())
        engine::Debug::Log(requests::JoinNumbers(vector.aLong(), ","));
    return payload;
}

void DataSender::TestBattle(const std::vector<BattleHeroTest>& lstTeam1,
                            const std::vector<BattleHeroTest>& lstTeam2, int petId1, int petId2,
                            const RelicTest& relic1, const RelicTest& relic2) {
    const pbdson::ListCommonVector payload = TestBattlePayload(lstTeam1, lstTeam2, petId1, petId2, relic1, relic2);
    SendProtoPackage(BATTLE_RELIC_TEST, &payload);
}

// ---- Tool battle

void DataSender::ToolBattleGetStatus() { SendProtoPackage(TOOL_BATTLE_STATUS); }

void DataSender::ToolBattleGetHeroes() { SendProtoPackage(TOOL_BATTLE_LIST_HERO); }

void DataSender::ToolBattleAdd(const std::vector<int64_t>& ids) {
    engine::Debug::Log("----- Tool battle add heroes: " + requests::JoinNumbers(ids, ","));
    SendCommon(*this, TOOL_BATTLE_ADD, ids);
}

// The same action as the list overload below, with a list of one id.
void DataSender::ToolBattleRemove(int64_t id) { SendCommon(*this, TOOL_BATTLE_REMOVE, {id}); }

void DataSender::ToolBattleRemove(const std::vector<int64_t>& ids) {
    SendCommon(*this, TOOL_BATTLE_REMOVE, ids);
}

// Five numbers in a fixed order, hero first. The three amulet values are sent even when only the
// artifact matters to the caller, so there is no shorter form.
void DataSender::ToolBattleEuip(int64_t heroID, int64_t artifactId, int64_t amuletID, int64_t amuletEffect,
                                int64_t amuletIndex) {
    engine::Debug::LogError("Send Equipment : HeroID " + std::to_string(heroID) + " -- ArtifactID " +
                            std::to_string(artifactId) + " -- AmuletID " + std::to_string(amuletID) +
                            " -- AmuletEffect " + std::to_string(amuletEffect) + " -- AmuletIndex " +
                            std::to_string(amuletIndex));
    SendCommon(*this, TOOL_BATTLE_EQUIP, {heroID, artifactId, amuletID, amuletEffect, amuletIndex});
}

void DataSender::ToolBattleAttack(const std::vector<int64_t>& team1, const std::vector<int64_t>& team2) {
    LogToolTeams(team1, team2);
    pbdson::ListCommonVector payload;
    // Two vectors, one per team and each closed by 0. ToolBattleAttackV2 sends the same action
    // with five, so the number of vectors is what distinguishes the two messages.
    payload.aVector() = {ToolTeamVector(team1), ToolTeamVector(team2)};
    SendProtoPackage(TOOL_BATTLE_ATTACK, &payload);
}

void DataSender::ToolBattleAttackV2(const std::vector<int64_t>& team1, const std::vector<int64_t>& team2,
                                    int isFullGuildSkill, const RelicTest& relic1, const RelicTest& relic2) {
    LogToolTeams(team1, team2);
    pbdson::ListCommonVector payload;
    // The teams keep indexes 0 and 1 as in ToolBattleAttack; the guild-skill value follows as a
    // vector of one number at index 2, and the relic lists come last. Relic lists may be empty but
    // still hold their places.
    payload.aVector() = {ToolTeamVector(team1), ToolTeamVector(team2), Vector({isFullGuildSkill}),
                         RelicVector(relic1), RelicVector(relic2)};
    SendProtoPackage(TOOL_BATTLE_ATTACK, &payload);
}

// ---- Battle tool workspace

void DataSender::BattleToolSaveData(const std::string& data) {
    // The workspace text is sent whole as the single string, with an empty number list; it is not
    // parsed or checked here.
    SendCommon(*this, TOOL_BATTLE_SAVE_CACHE, {}, {data});
}

void DataSender::BattleToolGetDataCache() { SendProtoPackage(TOOL_BATTLE_GET_CACHE); }

void DataSender::BattleToolGetTreasureInfo(const std::vector<int64_t>& lstHeroId) {
    SendCommon(*this, TOOL_BATTLE_GET_TREASUE_INFOR, lstHeroId);
}

// The hero id leads and the gens follow in the caller's order: hero 900 with gens 3 and 5 gives
// 900, 3, 5.
void DataSender::BattleToolChangeGenHero(int64_t heroId, const std::vector<int64_t>& lstGen) {
    SendCommon(*this, TOOL_BATTLE_CHANGE_GEN, Numbers({heroId}, lstGen));
}
