/*
 * Runs a cycle of waiting, scouting, fighting and claiming around one boss at a time. Answer
 * dispatches each action: Scout either brings up the next boss or claims a defeated one, and
 * Attack serves both the single battle and the sweep. m_boss tells whether a boss is present, and
 * m_current is the working copy that takes the damage. Stamina and wallet belong to the caller and
 * are changed in place. Load has to run first, since without bosses every scouting is refused.
 */
#include "ScoutState.h"

#include <algorithm>

#include "ModeReplies.h"
#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

constexpr int kStatus = 439, kFight = 443, kScout = 444, kSmash = 446;
// Kinds that open an entry in a reward preview: gold is [1, amount], a consumable is [3, 1, key,
// amount].
constexpr int64_t kGold = 1, kMaterial = 3, kConsumableType = 1;
constexpr size_t kMaxSlots = 6;

// Copies the shared reply into this class's own type, which can also carry follow-up messages in
// "after".
ScoutState::Reply Refuse(const char* text) {
    ModeReplies::Reply r = ModeReplies::Refuse(text);
    return ScoutState::Reply{r.actionId, std::move(r.payload)};
}

ScoutState::Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    ModeReplies::Reply r = ModeReplies::Numbers(actionId, std::move(numbers));
    return ScoutState::Reply{r.actionId, std::move(r.payload)};
}

}  // namespace

bool ScoutState::Answers(int actionId) {
    return actionId == kStatus || actionId == kFight || actionId == kScout || actionId == kSmash;
}

void ScoutState::Load(const std::filesystem::path& dataDir, int64_t now) {
    const nlohmann::json file = StateTables::ReadJson(dataDir / "devserver/player/scout.json");
    // Without a usable file the defaults stay and m_bosses stays empty.
    if (!file.is_object()) return;
    m_cooldown = StateTables::Cell(file, "cooldownSeconds");
    m_levelLimit = file.value("levelLimit", int64_t{999});
    // At least 1 and at most 100 percent, so one hit takes no more than a monster's full HP unless
    // the minimum of 1 in Attack applies.
    m_damagePercent = std::clamp<int64_t>(file.value("damagePercent", int64_t{35}), 1, 100);
    m_attackGold = StateTables::Cell(file, "attackGold");
    m_attackMode = file.value("attackMode", 23);
    m_readyAt = now + StateTables::Cell(file, "startWait");
    for (const auto& row : file.value("bosses", nlohmann::json::array())) {
        if (!row.is_object()) continue;
        Boss boss;
        boss.power = StateTables::Cell(row, "power");
        // Only groups of exactly four numbers are kept, because BossHp and Attack index [2] and
        // [3] without checking.
        for (const auto& group : row.value("monsters", nlohmann::json::array()))
            if (group.is_array() && group.size() == 4) boss.monsters.push_back(group.get<std::vector<int64_t>>());
        boss.reward = row.value("reward", std::vector<int64_t>{});
        // A boss without groups would have 0 HP from the start and could be claimed without a
        // fight.
        if (!boss.monsters.empty()) m_bosses.push_back(std::move(boss));
    }
}

// Gives 0 both without a boss and with a defeated one, so callers that must tell these apart test
// m_boss first.
int64_t ScoutState::BossHp() const {
    int64_t hp = 0;
    if (m_boss >= 0)
        for (const auto& group : m_current.monsters) hp += group[2];
    return hp;
}

ScoutState::Reply ScoutState::Answer(int actionId, const std::vector<int64_t>& asked, FriendStamina& stamina,
                                     Wallet wallet, int64_t now) {
    switch (actionId) {
        case kStatus:
            return Status(stamina, now);
        case kScout:
            return Scout(stamina, wallet, now);
        case kFight: {
            std::vector<int64_t> paid;
            const char* why = "";
            // A single battle is an attack with a count of 1. On refusal why points to a string
            // literal, so it outlives the call.
            if (!Attack(1, stamina, wallet, now, paid, &why)) return Refuse(why);
            ModeReplies::Reply battle = ModeReplies::Battle(kFight, m_attackMode, std::move(paid));
            return Reply{battle.actionId, std::move(battle.payload)};
        }
        // Takes the sweep and also any id not listed above, so the caller should ask Answers
        // first.
        default: {
            const int64_t count = asked.empty() ? 0 : asked[0];
            // A missing count reads as 0 and is refused. The bound is checked before the cast to
            // int.
            if (count < 1 || count > stamina.maxStamina) return Refuse("The number is not valid");
            std::vector<int64_t> paid;
            const char* why = "";
            if (!Attack(static_cast<int>(count), stamina, wallet, now, paid, &why)) return Refuse(why);
            return Numbers(kSmash, std::move(paid));
        }
    }
}

ScoutState::Reply ScoutState::Status(FriendStamina& stamina, int64_t now) {
    stamina.Tick(now);
    pbdson::ListCommonVector list;
    if (m_boss < 0) {
        pbdson::CommonVector wait;
        // Never negative: ready at 120 and asked at 100 gives 20, asked at 130 gives 0.
        wait.aLong() = {std::max<int64_t>(0, m_readyAt - now)};
        list.aVector().push_back(std::move(wait));
    } else {
        pbdson::CommonVector boss;
        boss.aLong() = {stamina.stamina, m_levelLimit, m_current.power};
        // Groups are appended flat after the three leading numbers, so two groups make a vector of
        // 3 + 8 = 11 numbers.
        for (const auto& group : m_current.monsters) boss.aLong().insert(boss.aLong().end(), group.begin(), group.end());
        pbdson::CommonVector reward;
        reward.aLong() = m_current.reward;
        list.aVector() = {std::move(boss), std::move(reward)};
    }
    return Reply{kStatus, StateTables::Bytes(list)};
}

ScoutState::Reply ScoutState::Scout(FriendStamina& stamina, Wallet wallet, int64_t now) {
    std::vector<int64_t> granted;
    if (m_boss >= 0) {
        if (BossHp() > 0) return Refuse("The boss is still alive");
        granted = Grant(m_current.reward, wallet);
        m_boss = -1;
        // The wait counts from the claim, not from the killing blow.
        m_readyAt = now + m_cooldown;
    } else {
        if (now < m_readyAt) return Refuse("Scouting is not possible yet");
        if (m_bosses.empty()) return Refuse("No boss was found");
        // Bosses come in file order and wrap around: with three of them the indexes run 0, 1, 2,
        // 0.
        m_boss = static_cast<int>(m_nextBoss % m_bosses.size());
        m_nextBoss = (m_nextBoss + 1) % m_bosses.size();
        // A copy, so damage leaves the entry in m_bosses untouched and the boss returns with its
        // listed HP next time round.
        m_current = m_bosses[static_cast<size_t>(m_boss)];
    }
    Reply reply = Numbers(kScout, std::move(granted));
    // Built after the state change above, so the attached status already shows the new boss or the
    // new wait.
    Reply status = Status(stamina, now);
    reply.after.emplace_back(status.actionId, std::move(status.payload));
    return reply;
}

bool ScoutState::Attack(int count, FriendStamina& stamina, Wallet wallet, int64_t now, std::vector<int64_t>& paid,
                        const char** why) {
    if (m_boss < 0) {
        *why = "There is no boss to attack";
        return false;
    }
    if (BossHp() <= 0) {
        *why = "The boss is already defeated";
        return false;
    }
    // Spending comes last among the checks, so a refusal for a missing or defeated boss costs no
    // stamina.
    if (!stamina.Spend(count, now)) {
        *why = "Not enough stamina";
        return false;
    }
    for (size_t k = 0; k < m_current.monsters.size() && k < kMaxSlots; ++k) {
        auto& group = m_current.monsters[k];
        // The hit is a share of full HP, not of what is left, so a sweep of 2 hurts as much as two
        // battles. With 35 percent, full HP 1000 and count 2 it is 700; full HP 2 rounds down to 0
        // and is raised to 1 per attack.
        const int64_t hit = std::max<int64_t>(1, group[3] * m_damagePercent / 100) * count;
        group[2] = std::max<int64_t>(0, group[2] - hit);
    }
    const int64_t gold = m_attackGold * count;
    if (gold > 0) paid = ModeReplies::PayGold(wallet.gold, gold);
    return true;
}

// The preview's gold and consumables paid, as received records [kind, new total, amount].
std::vector<int64_t> ScoutState::Grant(const std::vector<int64_t>& preview, Wallet wallet) const {
    std::vector<int64_t> records;
    // Each branch steps over its own entry. An unknown kind has no known length, so the walk ends
    // there and the rest goes unpaid. [1, 500, 3, 1, 24, 2] pays 500 gold and 2 of consumable 24.
    for (size_t i = 0; i < preview.size();) {
        if (preview[i] == kGold && i + 1 < preview.size()) {
            const std::vector<int64_t> r = ModeReplies::PayGold(wallet.gold, preview[i + 1]);
            records.insert(records.end(), r.begin(), r.end());
            i += 2;
        } else if (preview[i] == kMaterial && i + 3 < preview.size() && preview[i + 1] == kConsumableType) {
            const int key = static_cast<int>(preview[i + 2]);
            // Creates the entry at 0 for a consumable not held before. Holding 5 and gaining 2
            // records 3, 1, 24, 7, 2 for key 24.
            int64_t& held = wallet.consumables[key];
            held += preview[i + 3];
            records.insert(records.end(), {kMaterial, kConsumableType, key, held, preview[i + 3]});
            i += 4;
        } else {
            break;  // a kind this server does not pay
        }
    }
    return records;
}

}  // namespace devserver
