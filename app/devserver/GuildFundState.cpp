/*
 * Answers guild requests 830 to 838 from state that Load reads out of JSON tables: the coin fund,
 * donation amounts, summon pool and skill levels. Answer is the entry point: it serves the skill
 * status to everyone, refuses the rest to players without a guild, and passes paid requests on to
 * Donate, Summon and Upgrade. Those check amount, index and balance before they change anything,
 * so a refusal leaves balances, fund and levels as they were. Wallet holds references, so a
 * payment lands directly in the caller's balances, and the reply repeats each new balance next to
 * its change.
 */
#include "GuildFundState.h"

#include <algorithm>
#include <cmath>

#include "ModeReplies.h"
#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using Reply = GuildFundState::Reply;
using ModeReplies::Numbers;
using ModeReplies::Refuse;
using StateTables::Bytes;
using StateTables::Cell;

// The ids must stay consecutive from kStatus to kMain, because Answers tests only the two ends of
// the range.
constexpr int kStatus = 830, kDonate = 831, kRanking = 832, kSummonStatus = 833, kSummonView = 834,
              kSummon = 835, kSkillStatus = 836, kNormal = 837, kMain = 838;
// Type codes that lead the reward entries: consumables go out as 3, 1, key, balance, change, and
// Pelk as the shorter 12, balance, change.
constexpr int64_t kMaterial = 3, kConsumable = 1, kPelk = 12;

// A number missing from a request or a pool row reads as 0, so short input never indexes past the
// end.
int64_t At(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// Main skills sit at indexes 3, 7, 11 and 15 of the sixteen; the others are normal ones.
bool IsMain(int index) { return index % 4 == 3; }

// Books the change and returns its reply entry in one step. A negative amount is a payment: 50
// owned and -20 give 3, 1, key, 30, -20. There is no balance check here, so callers compare the
// balance with the price first.
std::vector<int64_t> Paid(std::map<int, int64_t>& consumables, int key, int64_t amount) {
    int64_t& owned = consumables[key];
    owned += amount;
    return {kMaterial, kConsumable, key, owned, amount};
}

}  // namespace

bool GuildFundState::Answers(int actionId) { return actionId >= kStatus && actionId <= kMain; }

void GuildFundState::Load(const std::filesystem::path& dataDir, std::map<int, int64_t>& consumables,
                          int64_t nowSeconds) {
    const nlohmann::json file = StateTables::ReadJson(dataDir / "devserver/player/guildfund.json");
    // If the root is not a JSON object, nothing is loaded and no starting coins are given.
    if (!file.is_object()) return;
    m_fund = Cell(file, "fund");
    m_donations = file.value("donations", std::vector<int64_t>{});
    m_coinPerPelk = file.value("coinPerPelk", 0.0);
    m_memberPoints = file.value("memberPoints", std::vector<int64_t>{});
    // try_emplace leaves an existing entry alone, even one at 0, so loading again doesn't refill
    // coins the player has spent.
    if (const int64_t start = Cell(file, "startGuildCoin"); start > 0) consumables.try_emplace(kGuildCoin, start);
    const nlohmann::json summon = file.value("summon", nlohmann::json::object());
    m_count1 = Cell(summon, "count1");
    m_count2 = Cell(summon, "count2");
    m_price = Cell(summon, "price");
    m_pool = summon.value("pool", std::vector<std::vector<int64_t>>{});
    const nlohmann::json guild = file.value("sampleGuild", nlohmann::json::object());
    m_sampleGuild.guildId = Cell(guild, "id");
    m_sampleGuild.guildName = guild.value("name", "");
    m_sampleGuild.flag = static_cast<int>(Cell(guild, "flag"));
    m_sampleGuild.level = static_cast<int>(Cell(guild, "level"));
    for (const auto& m : guild.value("members", nlohmann::json::array())) {
        GuildMember member;
        member.id = Cell(m, "id");
        member.name = m.value("name", "");
        member.level = static_cast<int>(Cell(m, "level"));
        member.position = static_cast<int>(Cell(m, "position"));
        m_sampleGuild.members.push_back(std::move(member));
    }
    m_resetSeconds = Cell(file, "skillResetSeconds");
    // The first reset lies one full period after loading.
    m_resetAt = nowSeconds + m_resetSeconds;
    m_levels = file.value("skills", std::vector<int>{});
    // Forces exactly sixteen levels: a short list is padded with -1, which Upgrade refuses as
    // locked, and a longer one is cut.
    m_levels.resize(kSkillCount, -1);
    for (const auto& row : StateTables::ReadJson(dataDir / "resources/_Pack/Db_En/db_guild_skill.json")) {
        SkillRow r{static_cast<int>(Cell(row, "skill_level")), static_cast<int>(Cell(row, "skill_max_level")),
                   Cell(row, "cost_upgrade_spirit"), Cell(row, "cost_upgrade_promotion")};
        // Keyed by index and current level, so a row holds the price of leaving that level. A
        // later row with the same pair replaces the earlier one.
        m_rows[{static_cast<int>(Cell(row, "skill_index")), r.level}] = r;
    }
}

GuildBook GuildFundState::SampleGuild(int position, int64_t userId, const std::string& userName,
                                      int userLevel) const {
    constexpr int kLeader = 3, kCoLeader = 2;
    // Works on a copy, so the demotion below never reaches the loaded guild, and a later call with
    // another position starts from the file's roles.
    GuildBook book = m_sampleGuild;
    book.position = position;
    for (GuildMember& m : book.members)
        if (position == kLeader && m.position == kLeader) m.position = kCoLeader;
    GuildMember me;
    me.id = userId;
    me.name = userName;
    me.level = userLevel;
    me.position = position;
    book.members.insert(book.members.begin(), std::move(me));
    return book;
}

const GuildFundState::SkillRow* GuildFundState::Row(int index, int level) const {
    auto it = m_rows.find({index, level});
    return it == m_rows.end() ? nullptr : &it->second;
}

Reply GuildFundState::Answer(int actionId, const std::vector<int64_t>& asked, const GuildBook& guild,
                             int64_t userId, Wallet wallet, int64_t nowSeconds) {
    // Moves the reset on in whole periods until it lies in the future, which keeps its phase after
    // a long pause. With a period of 86400, a reset at 1000 and now at 90000, it goes to 87400,
    // then 173800, and the reply says 83800 seconds. The test for a positive period keeps the loop
    // from running forever.
    if (actionId == kSkillStatus) {
        while (m_resetSeconds > 0 && nowSeconds >= m_resetAt) m_resetAt += m_resetSeconds;
        std::vector<int64_t> numbers{std::max<int64_t>(0, m_resetAt - nowSeconds)};
        numbers.insert(numbers.end(), m_levels.begin(), m_levels.end());
        return Numbers(kSkillStatus, std::move(numbers));
    }
    if (!guild.InGuild()) return Refuse("You are not in a guild");
    switch (actionId) {
        case kStatus:
            return Numbers(kStatus, {m_fund});
        case kDonate:
            return Donate(At(asked, 0), userId, wallet);
        case kRanking:
            return Ranking(guild, userId);
        case kSummonStatus:
            return Numbers(kSummonStatus, {m_count1, m_count2, m_price});
        case kSummonView: {
            std::vector<std::vector<int64_t>> rows;
            for (const auto& entry : m_pool)
                rows.push_back({kMaterial, At(entry, 0), At(entry, 1), At(entry, 2)});
            return ModeReplies::Vectors(kSummonView, rows);
        }
        case kSummon:
            return Summon(At(asked, 0), wallet);
        // Takes both 837 and 838; Upgrade tells them apart by the action id.
        default:
            return Upgrade(actionId, At(asked, 0), wallet);
    }
}

Reply GuildFundState::Donate(int64_t amount, int64_t userId, Wallet wallet) {
    // The amount must equal one of the loaded amounts exactly, which also turns away negative or
    // missing numbers unless the file lists them.
    if (std::find(m_donations.begin(), m_donations.end(), amount) == m_donations.end())
        return Refuse("Invalid donation");
    if (wallet.pelk < amount) return Refuse("Not enough Pelk");
    wallet.pelk -= amount;
    m_fund += amount;
    m_points[userId] += amount;
    // Rounds to the nearest coin, halves upward: 10 Pelk at a rate of 0.25 make 2.5 and pay 3
    // coins. If it comes to 0, the reply carries the Pelk entry alone.
    const auto coins = static_cast<int64_t>(std::llround(static_cast<double>(amount) * m_coinPerPelk));
    std::vector<int64_t> reward{kPelk, wallet.pelk, -amount};
    if (coins > 0) {
        const auto paid = Paid(wallet.consumables, kGuildCoin, coins);
        reward.insert(reward.end(), paid.begin(), paid.end());
    }
    return Numbers(kDonate, std::move(reward));
}

Reply GuildFundState::Ranking(const GuildBook& guild, int64_t userId) const {
    struct Row {
        const GuildMember* member;
        int64_t points;
    };
    std::vector<Row> rows;
    size_t other = 0;
    for (const GuildMember& m : guild.members) {
        int64_t points = 0;
        if (auto it = m_points.find(m.id); it != m_points.end())
            points = it->second;
        // The player's score comes from donations alone. The others also take the next loaded
        // value in member order: with 50 and 20 loaded and members A, player, B, A gets 50 and B
        // gets 20. Once the list runs out, they get 0.
        if (m.id != userId) points += other < m_memberPoints.size() ? m_memberPoints[other++] : 0;
        rows.push_back({&m, points});
    }
    // Stable, so members with equal points keep their order in the guild book.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.points > b.points; });
    pbdson::PbListUser list;
    for (const Row& row : rows) {
        pbdson::PbUser user;
        user.set_id(static_cast<int32_t>(row.member->id));
        user.set_name(row.member->name);
        user.set_level(row.member->level);
        user.avatar() = {row.member->avatarType, row.member->avatarKey};
        pbdson::CommonVector info;
        info.aLong() = {row.points};
        user.set_info(info);
        list.aUser().push_back(std::move(user));
    }
    return Reply{kRanking, Bytes(list)};
}

Reply GuildFundState::Summon(int64_t count, Wallet wallet) {
    if (count != m_count1 && count != m_count2) return Refuse("Invalid summon");
    if (m_pool.empty()) return Refuse("Nothing to summon");
    // The price is per draw: at 30 coins each, ten draws cost 300.
    const int64_t price = m_price * count;
    if (wallet.consumables[kGuildCoin] < price) return Refuse("Not enough guild coin");
    // Pays before drawing, so the payment is the first entry of the reply, and coins won from the
    // pool can't help to cover the price.
    std::vector<int64_t> reward = Paid(wallet.consumables, kGuildCoin, -price);
    for (int64_t i = 0; i < count; ++i) {
        // Draws run through the pool in turn, and the cursor lasts between calls. With four
        // entries, ten draws from the start take 0 1 2 3 0 1 2 3 0 1, and the next summon begins
        // at 2. The empty-pool check above keeps the modulo from dividing by zero.
        const auto& entry = m_pool[m_nextDraw++ % m_pool.size()];
        if (At(entry, 0) != kConsumable) continue;
        const auto got = Paid(wallet.consumables, static_cast<int>(At(entry, 1)), At(entry, 2));
        reward.insert(reward.end(), got.begin(), got.end());
    }
    return Numbers(kSummon, std::move(reward));
}

Reply GuildFundState::Upgrade(int actionId, int64_t index, Wallet wallet) {
    if (index < 0 || index >= kSkillCount) return Refuse("Skill not found");
    const int i = static_cast<int>(index);
    // A reference into m_levels: raising it below is what stores the upgrade.
    int& level = m_levels[static_cast<size_t>(i)];
    if (level < 0) return Refuse("Skill not unlock");
    // Each action serves its own kind: 837 on index 3 is refused, and so is 838 on index 2.
    if ((actionId == kMain) != IsMain(i)) return Refuse("Wrong skill");
    const SkillRow* row = Row(i, level);
    if (!row) return Refuse("Skill not found");
    if (actionId == kMain) {
        // A main skill has a single step, from 0 to 1, so it needs no look at maxLevel.
        if (level >= 1) return Refuse("Skill already learned");
        if (wallet.consumables[kPromotionStone] < row->promotion) return Refuse("Not enough promotion stone");
        std::vector<int64_t> reply{i, 1};
        const auto paid = Paid(wallet.consumables, kPromotionStone, -row->promotion);
        reply.insert(reply.end(), paid.begin(), paid.end());
        level = 1;
        return Numbers(kMain, std::move(reply));
    }
    if (level >= row->maxLevel) return Refuse("Skill is at max level");
    if (wallet.consumables[kSpirit] < row->spirit) return Refuse("Not enough spirit");
    std::vector<int64_t> reply{i, level + 1};
    // The price comes from the row of the level being left: going from 4 to 5 costs the spirit of
    // row 4. The level rises only after the payment is booked.
    const auto paid = Paid(wallet.consumables, kSpirit, -row->spirit);
    reply.insert(reply.end(), paid.begin(), paid.end());
    ++level;
    return Numbers(kNormal, std::move(reply));
}

}  // namespace devserver
