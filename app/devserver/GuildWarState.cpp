/*
 * Plays a guild war that has no timer of its own: what phase it is in is worked out from the time
 * each request brings. Answer turns away players without a guild, lets Prepare build or refresh
 * both sides, and then hands the request to the method for its action. Prepare must run first,
 * because the other steps read the member lists and the log it fills. Attacks change the members,
 * the log and the stored battle records together, and Replay later looks a battle up by the id
 * those share.
 */
#include "GuildWarState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ModeReplies.h"
#include "StateTables.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using ModeReplies::Refuse;
using StateTables::Bytes;

constexpr int kFirst = 2100, kLast = 2108;
constexpr int kReplay = 97;
// A base whose lost stars reach this number refuses further attacks.
constexpr int kStarsToDestroy = 3;
constexpr int kServerId = 1;
constexpr int kEnemyFlag = 3;
// The record names no play mode (26 is the line-up save, whose result offers no way back).
constexpr int kWarBattleMode = 0;
constexpr const char* kEnemyGuildName = "Ember Fangs";
// Preview rewards: [gold, amount, gem, amount].
const std::vector<int64_t> kAttackReward{1, 5000, 2, 20};
const std::vector<int64_t> kWarReward{1, 100000, 2, 500};

// Guild positions of the ten generated members a side: one leader, two co-leaders, two elders.
constexpr int kPositions[GuildWarState::kRequired] = {3, 2, 2, 1, 1, 0, 0, 0, 0, 0};

// Sample rows for the history reply; the war being played adds nothing to them.
struct PastWar {
    int outcome, own, other, otherFlag;
    const char* otherName;
};
constexpr PastWar kHistory[] = {
    {1, 20, 11, 4, "Silver Paws"},
    {0, 9, 18, 5, "Moon Whiskers"},
    {1, 24, 24, 6, "Thorn Tails"},
};

pbdson::CommonVector Vector(std::vector<int64_t> numbers, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    v.aString() = std::move(texts);
    return v;
}

// Takes the side that was attacked: a guild's stars are the sum of what the other side's bases
// lost, so callers pass the opponent's members.
int StarsOf(const std::vector<GuildWarState::Member>& attacked) {
    int stars = 0;
    for (const auto& m : attacked) stars += m.starLost;
    return stars;
}

// Takes the attacking side, the opposite of StarsOf.
int AttacksOf(const std::vector<GuildWarState::Member>& side) {
    int made = 0;
    for (const auto& m : side) made += m.attacksMade;
    return made;
}

// Builds the wire record of one member for the member list; the id is narrowed to 32 bits there.
pbdson::PbWarClanUser UserOf(const GuildWarState::Member& m) {
    pbdson::PbWarClanUser user;
    user.set_userId(static_cast<int32_t>(m.id));
    user.set_name(m.name);
    user.set_level(m.level);
    user.set_power(m.power);
    user.avatar() = {0, m.avatar, 1};
    user.set_clanPosition(m.position);
    user.set_status(m.registered ? 1 : 0);
    for (size_t i = 0; i < m.heroKeys.size(); ++i) {
        pbdson::PbTeamHeroInfo hero;
        // Hero ids are made up from the member's: member 720001 gets heroes 7200010, 7200011 and
        // 7200012. They stay distinct while a team has at most ten heroes.
        hero.set_id(static_cast<int64_t>(m.id) * 10 + static_cast<int64_t>(i));
        hero.set_heroId(m.heroKeys[i]);
        hero.set_level(m.level);
        hero.set_star(5);
        pbdson::PbBodyPart body;
        body.set_name("Cat " + std::to_string(m.heroKeys[i]));
        hero.set_bodyPart(body);
        user.aHero().push_back(std::move(hero));
    }
    // An empty name means that no attack was made, or none was suffered, so the field is left out
    // of the record.
    if (!m.attackName.empty()) user.set_atk1(Vector({m.attackStars}, {m.attackName}));
    if (!m.defenderName.empty()) user.set_mostAtk(Vector({m.starLost}, {m.defenderName}));
    user.bonusAtk() = kAttackReward;
    return user;
}

}  // namespace

// 2102 lies inside the range but is not handled here, and the replay action goes through Replay
// instead of Answer.
bool GuildWarState::Answers(int actionId) {
    return actionId >= kFirst && actionId <= kLast && actionId != 2102;
}

void GuildWarState::Load(const std::filesystem::path& dataDir, int64_t playerId,
                         const std::vector<int>& heroKeys, int64_t now) {
    m_playerId = playerId;
    m_heroKeys = heroKeys;
    // Prepare picks heroes with a modulo by the size of this list, so it must not stay empty.
    if (m_heroKeys.empty()) m_heroKeys = {1};
    m_clockStart = now;
    const nlohmann::json file = StateTables::ReadJson(dataDir / "devserver/player/guild.json");
    const nlohmann::json war =
        file.is_object() ? file.value("war", nlohmann::json::object()) : nlohmann::json::object();
    // PhaseAt and SecondsLeft divide by the phase length, so zero or a negative value keeps the
    // default.
    if (const int64_t seconds = StateTables::Cell(war, "phaseSeconds"); seconds > 0) m_phaseSeconds = seconds;
    if (war.contains("firstStatus"))
        m_firstStatus =
            static_cast<int>(std::clamp<int64_t>(StateTables::Cell(war, "firstStatus"), kNoWar, kBattle));
}

// Phases in order from a preparation: 1, 2, 0; a first status of battle starts one phase in.
int64_t GuildWarState::PhaseAt(int64_t now) const {
    // The offset is the place of the first status in the cycle, so that phase / 3 numbers whole
    // wars. With phases of 21600 seconds and a start in battle, 30000 seconds later gives 1 + 1 =
    // 2, which is no war. A time before the clock's start counts as its start.
    const int64_t offset = m_firstStatus == kPreparation ? 0 : m_firstStatus == kBattle ? 1 : 2;
    return offset + std::max<int64_t>(0, now - m_clockStart) / m_phaseSeconds;
}

int GuildWarState::StatusAt(int64_t now) const {
    constexpr int kOrder[] = {kPreparation, kBattle, kNoWar};
    return kOrder[PhaseAt(now) % 3];
}

// Runs from the full phase length down to 1, and is never 0: on a boundary the next phase has
// already begun. 30000 seconds into phases of 21600 leaves 21600 - 8400 = 13200.
int64_t GuildWarState::SecondsLeft(int64_t now) const {
    return m_phaseSeconds - std::max<int64_t>(0, now - m_clockStart) % m_phaseSeconds;
}

// Restarts the clock with this status as its first phase. The sides are not touched here; the
// raised switch count changes the war number, and the next Prepare rebuilds them.
void GuildWarState::SetStatus(int status, int64_t now) {
    m_firstStatus = std::clamp(status, kNoWar, kBattle);
    m_clockStart = now;
    ++m_switches;
}

// Called ahead of every guild member's request. It keeps the present war if neither the guild nor
// the war number has changed, and otherwise throws everything away and builds a new one.
void GuildWarState::Prepare(const GuildBook& book, int64_t now) {
    // Each switch and each preparation begins another war; the first war of a clock started in battle is
    // already under way.
    const int64_t phase = PhaseAt(now);
    // The switch count fills the high part, so a restarted clock cannot repeat an earlier war's
    // number. Within one clock started in battle, phases 1 and 2 are war 0, and phase 3, a
    // preparation, opens war 1.
    const int64_t war = m_switches * (int64_t{1} << 40) + phase / 3;
    // Also true for a clock started in no war, whose first war then shows the same opening
    // attacks.
    const bool underWay = phase / 3 == 0 && m_firstStatus != kPreparation;
    if (m_guildId == book.guildId && m_war == war) {
        // A war reaching its battle with nobody registered registers its first ten.
        if (StatusAt(now) == kBattle &&
            std::none_of(m_allies.begin(), m_allies.end(), [](const Member& m) { return m.registered; }))
            for (Member& m : m_allies) m.registered = true;
        // Leaving here keeps the stars, attacks and log of the running war between requests.
        return;
    }
    m_war = war;
    m_guildId = book.guildId;
    // Replays of the former war end here. The battle id counter is not set back, so an old id
    // cannot name a new battle.
    m_battles.clear();
    m_allies.clear();
    m_enemies.clear();
    m_log.clear();
    // Picks three hero keys from the seed on, wrapping at the end: with four keys, seed 3 takes
    // the keys at 3, 0 and 1. With fewer than three keys some repeat.
    auto team = [this](size_t seed) {
        std::vector<int> keys;
        for (size_t k = 0; k < 3; ++k) keys.push_back(m_heroKeys[(seed + k) % m_heroKeys.size()]);
        return keys;
    };
    // The player first, then the guild's members, then generated ones up to ten.
    Member me;
    me.id = m_playerId;
    me.name = "You";
    // The position comes from the book itself, while name and level come from the player's row
    // among the members. Without such a row the name stays "You" and the level 1.
    me.position = book.position;
    for (const GuildMember& gm : book.members)
        if (gm.id == m_playerId) {
            me.name = gm.name;
            me.level = gm.level;
        }
    m_allies.push_back(me);
    for (const GuildMember& gm : book.members) {
        // The player is already in the list, and members beyond the tenth place are left out of
        // the war.
        if (gm.id == m_playerId || static_cast<int>(m_allies.size()) >= kRequired) continue;
        Member m;
        m.id = gm.id;
        m.name = gm.name;
        m.level = gm.level;
        m.position = gm.position;
        m.avatar = gm.avatarKey;
        m_allies.push_back(m);
    }
    // Fills a small guild up to ten, so later code may index the first ten allies without a check.
    for (int k = 0; static_cast<int>(m_allies.size()) < kRequired; ++k) {
        Member m;
        m.id = 710000 + k;
        m.name = "Warden " + std::to_string(k + 1);
        m.level = 40 + k;
        m.position = 0;
        m_allies.push_back(m);
    }
    for (int k = 0; k < kRequired; ++k) {
        Member m;
        m.id = 720000 + k;
        m.name = "Raider " + std::to_string(k + 1);
        m.level = 45 + k;
        m.position = kPositions[k];
        m.avatar = 1 + k % 4;
        m_enemies.push_back(m);
    }
    for (size_t i = 0; i < m_allies.size(); ++i) {
        // A war built during preparation waits for the leader's choice; one first built in its
        // battle registers all ten allies at once.
        m_allies[i].registered = StatusAt(now) == kBattle;
        m_allies[i].power = 50000 + static_cast<int64_t>(i) * 1000;
        m_allies[i].heroKeys = team(i);
    }
    for (size_t i = 0; i < m_enemies.size(); ++i) {
        m_enemies[i].registered = true;
        m_enemies[i].power = 52000 + static_cast<int64_t>(i) * 1000;
        // The shifted seed gives an enemy a different team from the ally at the same place when
        // there are enough hero keys.
        m_enemies[i].heroKeys = team(i + 3);
    }
    // A war under way: two enemy attacks (one base destroyed) and one of ours.
    auto hit = [this](Member& attacker, Member& defender, int stars, bool allyAttacks) {
        attacker.attacksMade += 1;
        attacker.attackName = defender.name;
        attacker.attackStars = stars;
        // The maximum keeps a weaker later hit from giving back stars already lost.
        defender.starLost = std::max(defender.starLost, stars);
        defender.defenderName = attacker.name;
        const int64_t allyGuild = m_guildId, enemyGuild = kEnemyGuildId;
        LogRow row;
        // The columns are attacking guild, defending guild, then the levels and avatars of
        // attacker and defender, the stars at index 7, the battle id at 9 and the age at 10.
        // Attack writes the same order, and Replay and the log reply rely on the last two places.
        row.numbers = {allyAttacks ? allyGuild : enemyGuild,
                       allyAttacks ? enemyGuild : allyGuild,
                       attacker.level,
                       defender.level,
                       attacker.avatar,
                       defender.avatar,
                       0,
                       stars,
                       0,
                       m_nextBattleId++,
                       0};
        row.names = {attacker.name, defender.name};
        m_log.push_back(std::move(row));
    };
    if (!underWay) return;
    // These leave the enemy with 1 + 3 = 4 stars from two attacks and the player's guild with 2
    // stars from one. The ally attacker is the one at index 3, so the player at index 0 still has
    // an attack left.
    hit(m_enemies[0], m_allies[1], 1, false);
    hit(m_enemies[1], m_allies[2], kStarsToDestroy, false);
    hit(m_allies[3], m_enemies[4], 2, true);
}

// The pointer reaches into the ally list and ends with the next rebuild in Prepare.
GuildWarState::Member* GuildWarState::FindAlly(int64_t id) {
    for (Member& m : m_allies)
        if (m.id == id) return &m;
    return nullptr;
}

GuildWarState::Reply GuildWarState::Answer(int actionId, const std::vector<int64_t>& asked,
                                           const GuildBook& book, int64_t now) {
    // A number the request lacks reads as -1 instead of reaching past the end.
    auto at = [&asked](size_t i) { return i < asked.size() ? asked[i] : int64_t{-1}; };
    // The status request gets an empty list rather than a refusal, and no war is built for a
    // player without a guild.
    if (!book.InGuild()) {
        if (actionId == kFirst) return Reply{kFirst, Bytes(pbdson::ListCommonVector{})};
        return Refuse("You are not in a guild");
    }
    Prepare(book, now);
    const int status = StatusAt(now);
    switch (actionId) {
        case 2100:
            return Status(book, now);
        case 2101:
            m_lineup = asked;
            return Reply{2101, Bytes(pbdson::CommonVector{})};
        case 2103:
            return Members(at(0), book);
        case 2104:
            if (status != kPreparation) return Refuse("Registration is closed");
            return Apply(asked, book);
        case 2105:
            if (status != kBattle) return Refuse("The war is not in its battle phase");
            return Attack(asked, book, now);
        case 2106: {
            pbdson::ListCommonVector list;
            for (const LogRow& row : m_log) {
                // Works on a copy, since the age column is filled anew for each request. The
                // attacks a war starts with have no time and show as 3600 seconds old.
                std::vector<int64_t> numbers = row.numbers;
                numbers[10] = row.at ? std::max<int64_t>(0, now - row.at) : 3600;
                list.aVector().push_back(Vector(std::move(numbers), row.names));
            }
            return Reply{2106, Bytes(list)};
        }
        case 2107: {
            pbdson::ListCommonVector list;
            // Another guild's id is answered with an empty list, not refused.
            if (at(0) == book.guildId)
                for (const PastWar& war : kHistory)
                    list.aVector().push_back(
                        Vector({war.outcome, war.own, war.other, book.flag, war.otherFlag},
                               {book.guildName, war.otherName}));
            return Reply{2107, Bytes(list)};
        }
        case 2108: {
            pbdson::ListCommonVector list;
            list.aVector().push_back(Vector(kWarReward));
            return Reply{2108, Bytes(list)};
        }
        default:
            return Refuse("Unknown guild war request");
    }
}

// Sends three rows: the phase, the player's guild, the enemy. Each guild's stars are read from the
// other side's losses, but its attacks from its own members.
GuildWarState::Reply GuildWarState::Status(const GuildBook& book, int64_t now) const {
    pbdson::ListCommonVector list;
    list.aVector().push_back(Vector({StatusAt(now), SecondsLeft(now), kRequired}));
    list.aVector().push_back(Vector(
        {book.guildId, kServerId, StarsOf(m_enemies), AttacksOf(m_allies), book.flag}, {book.guildName}));
    list.aVector().push_back(Vector(
        {kEnemyGuildId, kServerId, StarsOf(m_allies), AttacksOf(m_enemies), kEnemyFlag}, {kEnemyGuildName}));
    return Reply{kFirst, Bytes(list)};
}

// Serves the two guilds of this war; any other id is refused.
GuildWarState::Reply GuildWarState::Members(int64_t guildId, const GuildBook& book) const {
    const std::vector<Member>* side = guildId == book.guildId    ? &m_allies
                                      : guildId == kEnemyGuildId ? &m_enemies
                                                                 : nullptr;
    if (!side) return Refuse("No such guild in the war");
    pbdson::PbListWarClanUser reply;
    reply.set_clanId(static_cast<int32_t>(guildId));
    reply.set_memberRequired(kRequired);
    for (const Member& m : *side) reply.aUser().push_back(UserOf(m));
    return Reply{2103, Bytes(reply)};
}

// Runs its checks before the first change, so a refused choice leaves the former registration as
// it was.
GuildWarState::Reply GuildWarState::Apply(const std::vector<int64_t>& ids, const GuildBook& book) {
    constexpr int kLeaderPosition = 3;
    if (book.position != kLeaderPosition) return Refuse("Only the guild leader registers members");
    if (static_cast<int>(ids.size()) != kRequired)
        return Refuse("Pick exactly " + std::to_string(kRequired) + " members");
    for (int64_t id : ids)
        if (!FindAlly(id)) return Refuse("Not a member of the guild");
    // Sets every ally's flag from the list, so a second choice replaces the first instead of
    // adding to it.
    for (Member& m : m_allies) m.registered = std::find(ids.begin(), ids.end(), m.id) != ids.end();
    return Reply{2104, Bytes(pbdson::CommonVector{})};
}

// The first number asked names the enemy base. The fight is not simulated: the stars follow a
// fixed rule, and the member, the base, the log and the stored record are then updated together.
GuildWarState::Reply GuildWarState::Attack(const std::vector<int64_t>& asked, const GuildBook& book,
                                           int64_t now) {
    if (asked.empty()) return Refuse("No base chosen");
    Member* me = FindAlly(m_playerId);
    if (!me || !me->registered) return Refuse("You are not registered for the war");
    if (me->attacksMade >= kAttacksPerMember) return Refuse("You have no attack left");
    auto target =
        std::find_if(m_enemies.begin(), m_enemies.end(), [&](const Member& m) { return m.id == asked[0]; });
    if (target == m_enemies.end() || !target->registered) return Refuse("No such base");
    if (target->starLost >= kStarsToDestroy) return Refuse("This base was destroyed!");
    // Two stars, or all three on a base already hit.
    const int stars = target->starLost > 0 ? kStarsToDestroy : 2;
    me->attacksMade += 1;
    me->attackName = target->name;
    me->attackStars = stars;
    target->starLost = std::max(target->starLost, stars);
    target->defenderName = me->name;
    // One id ties the log row, the record and its stored bytes together; Replay finds the battle
    // by it.
    const int64_t battleId = m_nextBattleId++;
    LogRow row;
    row.numbers = {book.guildId,
                   kEnemyGuildId,
                   me->level,
                   target->level,
                   me->avatar,
                   target->avatar,
                   0,
                   stars,
                   0,
                   battleId,
                   0};
    row.names = {me->name, target->name};
    row.at = now;
    m_log.push_back(std::move(row));
    pbdson::PbListBattleResult record = ModeReplies::BattleRecord(2105, kWarBattleMode, {});
    record.set_battleId(battleId);
    std::vector<uint8_t> bytes = Bytes(record);
    // Stored as a copy before the bytes move into the reply, so the replay shows the same record.
    m_battles[battleId] = bytes;
    return Reply{2105, std::move(bytes)};
}

// Prefers the record stored by Attack. It does not call Prepare, so it looks at the war as the
// last request left it.
std::optional<GuildWarState::Reply> GuildWarState::Replay(int64_t battleId) const {
    auto it = m_battles.find(battleId);
    if (it != m_battles.end()) return Reply{kReplay, it->second};
    // The log's earlier battles replay a record made for them.
    for (const LogRow& row : m_log)
        if (row.numbers.size() > 9 && row.numbers[9] == battleId) {
            pbdson::PbListBattleResult record = ModeReplies::BattleRecord(kReplay, kWarBattleMode, {});
            record.set_battleId(battleId);
            return Reply{kReplay, Bytes(record)};
        }
    return std::nullopt;
}

}  // namespace devserver
