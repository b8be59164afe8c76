/*
 * Runs a guild boss event as a small state machine driven by the time each request passes in; no
 * timer runs here. Load fills the settings and rewards from two JSON files. Answer then turns away
 * players without a guild, brings the phase up to date and hands over to the handler for the
 * action. Handlers read m_status directly, so they rely on that update having come first. A fight
 * changes the caller's wallet and the damage and fight counters, which the status and ranking
 * replies then report.
 */
#include "GuildBossState.h"

#include <algorithm>
#include <numeric>

#include "ModeReplies.h"
#include "StateTables.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using Reply = GuildBossState::Reply;
using ModeReplies::Refuse;
using StateTables::Bytes;
using StateTables::Cell;

// The ids must stay consecutive, with kStatus lowest and kSignUp highest, because Answers tests
// only the two ends.
constexpr int kStatus = 511, kTop = 512, kBonus = 513, kBattle = 514, kSignUp = 515;
constexpr int kModeGuildBoss = 6;
// Reward lists use these as kind tags: gold is the pair kGold, amount, while an item takes four
// numbers: kMaterial, kConsumable, item id, amount. kGold and kConsumable share the value 1 but
// stand in different places.
constexpr int64_t kGold = 1, kMaterial = 3, kConsumable = 1;
constexpr int kNotOpened = 0, kOpened = 1, kFights = 2;
constexpr const char* kRewardHelp = "Rewards are sent to every member by mail when the boss ends.";


// The table's list at key, the stage's entry.
int64_t StageCell(const nlohmann::json& table, const char* key, size_t stage) {
    // A missing key, a stage past the end or an entry that is not a number counts as 0, so a gap
    // in the table means no reward instead of an exception.
    auto it = table.find(key);
    if (it == table.end() || !it->is_array() || stage >= it->size() || !(*it)[stage].is_number()) return 0;
    return (*it)[stage].get<int64_t>();
}

pbdson::CommonVector Longs(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return v;
}

}  // namespace

bool GuildBossState::Answers(int actionId) { return actionId >= kStatus && actionId <= kSignUp; }

void GuildBossState::Load(const std::filesystem::path& dataDir, int64_t nowSeconds) {
    const nlohmann::json file = StateTables::ReadJson(dataDir / "devserver/player/guildfund.json");
    // value() throws on JSON that is not an object, hence the check before the "boss" section is
    // read.
    const nlohmann::json boss = file.is_object() ? file.value("boss", nlohmann::json::object()) : nlohmann::json::object();
    // Raised to 0 before the cast, since a negative stage would become a huge size_t.
    const auto stage = static_cast<size_t>(std::max<int64_t>(0, Cell(boss, "stage")));
    m_openSeconds = Cell(boss, "openSeconds");
    m_fightSeconds = Cell(boss, "fightSeconds");
    m_hp = Cell(boss, "hp");
    m_multiplier = Cell(boss, "multiplier");
    m_fights = static_cast<int>(Cell(boss, "fights"));
    m_fees = boss.value("fees", std::vector<int64_t>{});
    m_damagePerFight = Cell(boss, "damagePerFight");
    m_memberDamage = boss.value("memberDamage", std::vector<int64_t>{});
    m_openShare = Cell(boss, "openShare");
    m_status = static_cast<int>(std::clamp<int64_t>(Cell(boss, "startStatus"), kNotOpened, kFights));
    // With a start status of kNotOpened this end time has no effect: Status ignores it, and the
    // opening sets a new one.
    m_phaseEnd = nowSeconds + (m_status == kOpened ? m_openSeconds : m_fightSeconds);
    const nlohmann::json table = StateTables::ReadJson(dataDir / "resources/_Pack/Db_En/db_guild_boss_2.json");
    // Without the table m_bossId stays -1 and the rewards stay 0 or empty, but the phases and
    // fights still work.
    if (!table.is_object()) return;
    if (auto it = table.find("monster"); it != table.end() && it->is_array() && stage < it->size() &&
                                         (*it)[stage].is_array() && !(*it)[stage].empty())
        m_bossId = (*it)[stage][0].get<int64_t>();
    m_fightCoin = StageCell(table, "guildCoin", stage);
    m_fightGold = StageCell(table, "gold", stage);
    const std::pair<const char*, const char*> bands[] = {{"1", "final1"},      {"2", "final2"},
                                                         {"3", "final3"},      {"4-10", "final10"},
                                                         {"11-15", "final15"}, {"16-20", "final20"},
                                                         {"21-30", "final30"}};
    // Each key is a column prefix: "final10" reads "final10Coin" and "final10Gold" for the ranks
    // "4-10". The order here is the order of the rows in the reply.
    for (const auto& [rank, key] : bands) {
        const std::string k = key;
        m_rankRewards.push_back({rank, StageCell(table, (k + "Coin").c_str(), stage),
                                 StageCell(table, (k + "Gold").c_str(), stage)});
    }
}

// Catches up with the clock. The fight phase is counted from the end of the opened phase, not from
// now, so a late request doesn't lengthen it. The two checks run in sequence so that one call can
// pass both: opened at 100 with 30 and 3600 seconds, the fights run from 130 to 3730, and a first
// call at 4000 goes straight to closed. Closing also clears the player's damage and used fights,
// so the next opening starts fresh.
int GuildBossState::Status(int64_t now) {
    if (m_status == kOpened && now >= m_phaseEnd) {
        m_status = kFights;
        m_phaseEnd += m_fightSeconds;
    }
    if (m_status == kFights && now >= m_phaseEnd) {
        m_status = kNotOpened;
        m_fightsDone = 0;
        m_playerDamage = 0;
    }
    return m_status;
}

// The price of the next fight, picked by the fights already done; past the end of the list the
// last price repeats. With fees {0, 50}, the first fight is free and each later one costs 50.
int64_t GuildBossState::Fee() const {
    if (m_fees.empty()) return 0;
    return m_fees[std::min(static_cast<size_t>(m_fightsDone), m_fees.size() - 1)];
}

int64_t GuildBossState::GuildDamage() const {
    if (m_status == kNotOpened) return 0;
    return std::accumulate(m_memberDamage.begin(), m_memberDamage.end(), m_playerDamage);
}

// Wallet is passed by value but holds references, so what a fight changes reaches the caller's own
// gold, Pelk and items.
Reply GuildBossState::Answer(int actionId, const GuildBook& guild, int64_t userId, Wallet wallet,
                             GuildFundState& fund, int64_t now) {
    if (!guild.InGuild()) return Refuse("You are not in a guild");
    Status(now);
    switch (actionId) {
        case kStatus:
            return StatusReply(now);
        case kTop:
            return Top(guild, userId);
        case kBonus:
            return Rewards(wallet);
        case kBattle:
            return Fight(wallet, now);
        // Any id not named above lands here and is treated as the opening, so callers should
        // filter with Answers first.
        default: {
            if (guild.position != kLeader) return Refuse("Only the guild leader can open the boss");
            if (m_status != kNotOpened) return Refuse("The boss is already open");
            // Multiplied before the integer division, which rounds down: a fund of 1000 with a
            // share of 30 spends 300.
            fund.SpendFund(fund.Fund() * m_openShare / 100);
            m_status = kOpened;
            m_phaseEnd = now + m_openSeconds;
            return ModeReplies::Numbers(kSignUp, {1});
        }
    }
}

Reply GuildBossState::StatusReply(int64_t now) {
    const int64_t countdown = m_status == kNotOpened ? 0 : std::max<int64_t>(0, m_phaseEnd - now);
    pbdson::ListCommonVector list;
    list.aVector().push_back(Longs({m_status, countdown, m_status == kNotOpened ? 0 : 1, GuildDamage(), m_hp,
                                    m_multiplier}));
    list.aVector().push_back(Longs({FightsLeft(), m_fights, Fee()}));
    // The third vector is sent even when there is no boss to show, only empty, so the list keeps
    // its three places.
    list.aVector().push_back(Longs(m_status == kNotOpened || m_bossId < 1 ? std::vector<int64_t>{}
                                                                            : std::vector<int64_t>{m_bossId}));
    return Reply{kStatus, Bytes(list)};
}

// Hands the file's damage numbers to the other members in guild order, passing over the player,
// who has a separate total. With members A, player, B, file numbers {500, 300} and 400 for the
// player, the rows come out as B 300, player 400, A 500. Members without damage are left out.
Reply GuildBossState::Top(const GuildBook& guild, int64_t userId) const {
    struct Row {
        const GuildMember* member;
        int64_t damage;
    };
    std::vector<Row> rows;
    size_t other = 0;
    for (const GuildMember& m : guild.members) {
        int64_t damage = 0;
        if (m.id == userId)
            damage = m_playerDamage;
        else if (m_status != kNotOpened)
            damage = other < m_memberDamage.size() ? m_memberDamage[other++] : 0;
        if (damage > 0) rows.push_back({&m, damage});
    }
    // Lowest first: the client ranks the last one first.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.damage < b.damage; });
    pbdson::PbListUser list;
    for (const Row& row : rows) {
        pbdson::PbUser user;
        user.set_id(static_cast<int32_t>(row.member->id));
        user.set_name(row.member->name);
        user.set_level(row.member->level);
        user.avatar() = {row.member->avatarType, row.member->avatarKey};
        user.set_info(Longs({row.damage}));
        list.aUser().push_back(std::move(user));
    }
    return Reply{kTop, Bytes(list)};
}

Reply GuildBossState::Rewards(const Wallet& wallet) const {
    pbdson::BigListCommonVector big;
    pbdson::ListCommonVector rows;
    for (const RankReward& r : m_rankRewards) {
        pbdson::CommonVector v = Longs({kMaterial, kConsumable, GuildFundState::kGuildCoin, r.coin, kGold, r.gold});
        v.aString() = {r.rank};
        rows.aVector().push_back(std::move(v));
    }
    pbdson::ListCommonVector extra;
    // Looked up with find because the wallet is const here and operator[] would insert an entry; a
    // player without the coin gets 0.
    auto it = wallet.consumables.find(GuildFundState::kGuildCoin);
    pbdson::CommonVector item = Longs({it == wallet.consumables.end() ? 0 : it->second});
    item.aString() = {kRewardHelp};
    extra.aVector().push_back(std::move(item));
    big.bigVector() = {std::move(rows), std::move(extra)};
    return Reply{kBonus, Bytes(big)};
}

// All refusals come before the first change, so a refused fight costs nothing and doesn't use up a
// turn.
Reply GuildBossState::Fight(Wallet wallet, int64_t now) {
    (void)now;
    if (m_status != kFights) return Refuse("The boss cannot be fought now");
    if (FightsLeft() < 1) return Refuse("You have run out of turns");
    // Taken before m_fightsDone goes up, as Fee would otherwise give the price of the following
    // fight.
    const int64_t fee = Fee();
    if (wallet.pelk < fee) return Refuse("Not enough Pelk");
    wallet.pelk -= fee;
    ++m_fightsDone;
    m_playerDamage += m_damagePerFight;
    wallet.gold += m_fightGold;
    // operator[] starts a missing coin entry at 0. The reference lets the record below report the
    // new total next to the amount gained.
    int64_t& coins = wallet.consumables[GuildFundState::kGuildCoin];
    coins += m_fightCoin;
    pbdson::PbListBattleResult record = ModeReplies::BattleRecord(
        kBattle, kModeGuildBoss, {kGold, wallet.gold, m_fightGold, kMaterial, kConsumable, GuildFundState::kGuildCoin,
                                  coins, m_fightCoin});
    // Read after the counter went up, so these describe the next fight: after the first of 3
    // fights, 2 are left and the fee is the list's second entry.
    record.set_info(Longs({FightsLeft(), Fee(), m_fights, wallet.pelk}));
    return Reply{kBattle, Bytes(record)};
}

}  // namespace devserver
