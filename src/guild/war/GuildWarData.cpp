/*
 * Decodes guild-war replies into plain records: the war, its members with their teams and attacks,
 * battle-log rows and history rows. The status, log and history replies are positional lists, so
 * the helpers at the top read by index and turn a missing entry into 0, empty text or an empty
 * vector. A war is built in steps: FromStatus fills clans, stars and attack counts, the member
 * lists come from GuildWarPlayer::ListFromReply, and ComputeTotals then derives the maxima from
 * the sizes of those lists.
 */
#include "guild/war/GuildWarData.h"

#include <algorithm>
#include <limits>

#include "content/DbManager.h"
#include "frame/timers/Timer.h"
#include "frame/utils/Utils.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "state/bonus/BonusModel.h"
#include "state/models/BodyGenes.h"
#include "state/models/HeroModel.h"
#include "state/models/HeroStatList.h"

namespace {

// Clamps instead of wrapping: 3000000000 becomes 2147483647, where a bare cast could give a
// negative count.
int ToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A missing number and a sent 0 look the same to the caller.
int64_t LongAt(const std::vector<int64_t>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

std::string TextAt(const std::vector<std::string>& values, size_t index) {
    return index < values.size() ? values[index] : std::string();
}

// Returns a reference, so the fallback is a static object that outlives the call. Reading it
// through LongAt and TextAt gives zeros and empty text, which lets a short reply decode without
// further checks.
const pbdson::CommonVector& VectorAt(const pbdson::ListCommonVector& list, size_t index) {
    static const pbdson::CommonVector kEmpty;
    return index < list.aVector().size() ? list.aVector()[index] : kEmpty;
}

}  // namespace

// The default branch takes in every role but the two named, so a role added to GuildRole gets a
// tent until it has its own case.
WarBaseType WarBaseTypeOfRole(GuildRole role) {
    switch (role) {
        case GuildRole::LEADER:
            return WarBaseType::Stronghold;
        case GuildRole::CO_LEADER:
            return WarBaseType::Fortress;
        default:
            return WarBaseType::Tent;
    }
}

// An empty name matters later: the member popup takes it to mean that no attack was made and then
// ignores the stars.
WarAttackInfo::WarAttackInfo(const pbdson::CommonVector& cv)
    : m_NamePlayer(TextAt(cv.aString(), 0)), m_StarWin(ToInt(LongAt(cv.aLong(), 0))) {}

// Gives one output per input, in the same order, so a hero keeps his position in the line-up. If
// the third of five entries cannot be decoded, the result still has five heroes, with a null hero
// at index 2.
std::vector<std::shared_ptr<HeroModel>> GuildWarPlayer::DecodeTeam(const std::vector<pbdson::PbTeamHeroInfo>& team) {
    std::vector<std::shared_ptr<HeroModel>> heroes;
    heroes.reserve(team.size());
    for (const pbdson::PbTeamHeroInfo& entry : team) {
        std::shared_ptr<HeroModel> hero =
            entry.bodyPart() ? DbManager::GetInstance().GetHeroModelCopy(entry.heroId()) : nullptr;
        if (!hero) {
            heroes.push_back(HeroModel::GenNullHeroModel());
            continue;
        }
        // Safe to dereference: hero is non-null here only if the body part was present.
        const pbdson::PbBodyPart& body = *entry.bodyPart();
        hero->m_Level = entry.level();
        hero->m_Star = entry.star();
        // Two ids are in play: heroId() is the key for the lookup above, while id() is what the
        // model carries from here on.
        hero->m_HeroId = entry.id();
        hero->m_HeroName = body.name();
        TakeBodyGenes(*hero, body);
        hero->m_IsHeroNFT = true;
        // The lambda hands each value back unchanged, so no conversion is made through it.
        HeroStatList::Apply(*hero, entry.point(), [](int64_t v) { return v; });
        heroes.push_back(std::move(hero));
    }
    return heroes;
}

std::vector<GuildWarPlayer> GuildWarPlayer::ListFromReply(const pbdson::PbListWarClanUser& reply, int64_t myGuildId) {
    std::vector<GuildWarPlayer> players;
    // Decided once, since a reply covers a single guild and its users share the side.
    const WarSide side = reply.clanId() == myGuildId ? WarSide::Ally : WarSide::Enemy;
    for (const pbdson::PbWarClanUser& user : reply.aUser()) {
        if (user.status() != 1) continue;
        GuildWarPlayer player;
        // The index is the number of players kept so far, not the position in the reply: statuses
        // 1, 0, 1 give indexes 0 and 1.
        player.m_Index = static_cast<int>(players.size());
        player.m_PlayerId = user.userId();
        player.m_PlayerName = user.name();
        player.m_Level = user.level();
        player.m_Role = Utils::GetGuildRoleFromServerPosition(user.clanPosition());
        // The avatar list is ordered type, id, frame.
        const auto& avatar = user.avatar();
        player.m_TypeAvatar = Utils::GetListValue(avatar, 0);
        player.m_AvatarId = Utils::GetListValue(avatar, 1);
        player.m_AvatarFrameId = Utils::GetListValue(avatar, 2);
        player.m_LstHeroModel = DecodeTeam(user.aHero());
        // Without a parsed bonus the reward list stays empty, and the member popup then hides its
        // reward cells.
        if (auto bonus = BonusModel::ParseBonusPreview(user.bonusAtk()))
            player.m_LstItemModelReward = bonus->ToListModelObject(false);
        player.m_Power = user.power();
        player.m_Side = side;
        // An absent attack leaves the default WarAttackInfo, with an empty name and 0 stars.
        if (user.atk1()) player.m_InfoAttack1 = WarAttackInfo(*user.atk1());
        if (user.atk2()) player.m_InfoAttack2 = WarAttackInfo(*user.atk2());
        if (user.mostAtk()) player.m_InfoDefense = WarAttackInfo(*user.mostAtk());
        // Overwrites the field's default of 2, so a base with no recorded attack has lost 0 stars.
        player.m_StarLost = player.m_InfoDefense.m_StarWin;
        players.push_back(std::move(player));
    }
    return players;
}

// Vector 0 holds the countdown at index 1, vector 1 the ally and vector 2 the enemy, both laid out
// alike. Missing entries replace the field defaults with 0 or empty text, while the maxima and
// attack totals keep theirs until ComputeTotals runs.
GuildWarData GuildWarData::FromStatus(const pbdson::ListCommonVector& status) {
    GuildWarData war;
    war.m_TimeCountdown = ToInt(LongAt(VectorAt(status, 0).aLong(), 1));
    const pbdson::CommonVector& ally = VectorAt(status, 1);
    const pbdson::CommonVector& enemy = VectorAt(status, 2);
    war.m_ClanIdAlly = LongAt(ally.aLong(), 0);
    war.m_ServerIdAlly = LongAt(ally.aLong(), 1);
    war.m_NumStarAlly = ToInt(LongAt(ally.aLong(), 2));
    war.m_NumAttackAlly = ToInt(LongAt(ally.aLong(), 3));
    war.m_GuildFlagAlly = ToInt(LongAt(ally.aLong(), 4));
    war.m_ClanNameAlly = TextAt(ally.aString(), 0);
    war.m_ClanIdEnemy = LongAt(enemy.aLong(), 0);
    war.m_ServerIdEnemy = LongAt(enemy.aLong(), 1);
    war.m_NumStarEnemy = ToInt(LongAt(enemy.aLong(), 2));
    war.m_NumAttackEnemy = ToInt(LongAt(enemy.aLong(), 3));
    war.m_GuildFlagEnemy = ToInt(LongAt(enemy.aLong(), 4));
    war.m_ClanNameEnemy = TextAt(enemy.aString(), 0);
    return war;
}

// Call it again whenever a member list changes. With 10 allies, 8 enemies and 2 attacks per
// member, the ally side can win 24 stars and the enemy 30, with 20 and 16 attacks. The two fields
// without a side suffix repeat the ally's figures.
void GuildWarData::ComputeTotals(int attacksPerMember) {
    const int allies = static_cast<int>(m_LstPlayerAlly.size());
    const int enemies = static_cast<int>(m_LstPlayerEnemy.size());
    m_MaxStarAlly = kStarsPerBase * enemies;
    m_MaxStarEnemy = kStarsPerBase * allies;
    m_TotalAttackAlly = allies * attacksPerMember;
    m_TotalAttackEnemy = enemies * attacksPerMember;
    m_MaxStar = m_MaxStarAlly;
    m_TotalAttack = m_TotalAttackAlly;
}

std::vector<GuildWarLog> GuildWarLog::ListFromReply(const pbdson::ListCommonVector& reply, const Guild& guild1,
                                                    const Guild& guild2) {
    std::vector<GuildWarLog> rows;
    rows.reserve(reply.aVector().size());
    for (const pbdson::CommonVector& v : reply.aVector()) {
        const auto& n = v.aLong();
        GuildWarLog row;
        row.m_Index = static_cast<int>(rows.size());
        // With guild ids 7 and 9, a row carrying 9 then 7 puts guild 2 first and guild 1 second,
        // so names and flags follow the row's own order.
        const Guild& first = LongAt(n, 0) == guild1.id ? guild1 : guild2;
        const Guild& second = LongAt(n, 1) == guild2.id ? guild2 : guild1;
        row.m_ClanName1 = first.name;
        row.m_FlagClan1 = first.flag;
        row.m_ClanName2 = second.name;
        row.m_FlagClan2 = second.flag;
        row.m_PlayerLevel1 = ToInt(LongAt(n, 2));
        row.m_PlayerLevel2 = ToInt(LongAt(n, 3));
        row.m_PlayerAvatar1 = ToInt(LongAt(n, 4));
        row.m_PlayerAvatar2 = ToInt(LongAt(n, 5));
        row.m_NumStarWin = ToInt(LongAt(n, 7));
        // Kept at 64 bits, since clamping a large id would turn it into a different one.
        row.m_BattleId = LongAt(n, 9);
        row.m_StrTime = Timer::getTimeDisplay(LongAt(n, 10));
        row.m_PlayerName1 = TextAt(v.aString(), 0);
        row.m_PlayerName2 = TextAt(v.aString(), 1);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<GuildWarHistory> GuildWarHistory::ListFromReply(const pbdson::ListCommonVector& reply) {
    std::vector<GuildWarHistory> rows;
    rows.reserve(reply.aVector().size());
    for (const pbdson::CommonVector& v : reply.aVector()) {
        const auto& n = v.aLong();
        GuildWarHistory row;
        row.m_Index = static_cast<int>(rows.size());
        // Any value other than 1, a missing one included, counts as not won.
        row.m_IsWin = LongAt(n, 0) == 1;
        // Joined from the 64-bit values without clamping: 12 and 9 give "12-9", and two missing
        // numbers give "0-0".
        row.m_StrPoint = std::to_string(LongAt(n, 1)) + "-" + std::to_string(LongAt(n, 2));
        row.m_FlagClan1 = ToInt(LongAt(n, 3));
        row.m_FlagClan2 = ToInt(LongAt(n, 4));
        row.m_ClanName1 = TextAt(v.aString(), 0);
        row.m_ClanName2 = TextAt(v.aString(), 1);
        rows.push_back(std::move(row));
    }
    return rows;
}
