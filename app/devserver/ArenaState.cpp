/*
 * Plays the arenas against rivals read from the player's file. Load gives each arena in m_arenas
 * its own copy of the rivals and turns the season lengths into end times; Answer then finds the
 * arena an action id belongs to and calls the handler. Status, Defence and Fight may change an
 * arena, the other handlers leave the arenas as they are. A fight is decided by comparing power,
 * and m_battles keeps just its type, outcome and point numbers, from which Replay builds the
 * battle record again. Records name a rival by index, so an arena's rival list must keep its order
 * after Load.
 */
#include "ArenaState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ModeReplies.h"
#include "StateTables.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;

constexpr int kHubStatus = 327;
constexpr int kReplay = 97;
constexpr int kLineUp = 119;
constexpr int kTicketNormal = 332;
constexpr int kTicketNewbie = 1024;
constexpr int kTrialSlot = 5;  // the 119 slot of the trial defence
constexpr int kTeamSize = 7;
constexpr int kRewardGem = 2;
constexpr int kRewardMaterial = 3;
constexpr int kConsumable = 1;
constexpr int kMagicDust = 3;
constexpr int kGloryCoin = 19;
constexpr int64_t kFirstRivalId = 90000;

ArenaState::Reply Refuse(const std::string& text) {
    auto r = ModeReplies::Refuse(text);
    return {r.actionId, std::move(r.payload)};
}

ArenaState::Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    auto r = ModeReplies::Numbers(actionId, std::move(numbers));
    return {r.actionId, std::move(r.payload)};
}

pbdson::CommonVector VectorOf(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return v;
}

// The default stands for type 5: Load drops arenas of types without actions, so 1, 2, 4 and 5 are
// the types that get here.
int ModeOf(int type) {
    switch (type) {
        case 1:
            return 13;
        case 2:
            return 14;
        case 4:
            return 27;
        default:
            return 28;
    }
}

// An end time already passed gives 0, not a negative count.
int64_t Remaining(int64_t end, int64_t now) { return std::max<int64_t>(0, end - now); }

}  // namespace

// Null marks an unknown type, which Load uses to skip an arena. The numbers fill the fields of
// Actions in their declared order, so reordering that struct would silently swap actions.
const ArenaState::Actions* ArenaState::ActionsOf(int type) {
    static constexpr Actions kCrystal{328, 329, 330, 331, 333, 334, 340, 347, 345};
    static constexpr Actions kTrial{336, 337, 338, 339, 341, 342, 343, 348, 346};
    static constexpr Actions kCrystalNewbie{1020, 1021, 1022, 1023, 1025, 1026, 1028, 1030, 1029};
    static constexpr Actions kTrialNewbie{1040, 1041, 1042, 1043, 1044, 1045, 1046, 1048, 1047};
    switch (type) {
        case 1:
            return &kCrystal;
        case 2:
            return &kTrial;
        case 4:
            return &kCrystalNewbie;
        case 5:
            return &kTrialNewbie;
        default:
            return nullptr;
    }
}

// Tells by id alone, whether or not the player's file opens that arena; Answer refuses the ones it
// does not. The push id of each type is left out, as the server sends it and is not asked for it.
bool ArenaState::Answers(int actionId) {
    if (actionId == kHubStatus || actionId == kLineUp || actionId == kTicketNormal ||
        actionId == kTicketNewbie)
        return true;
    for (int type : {1, 2, 4, 5}) {
        const Actions& a = *ActionsOf(type);
        for (int id : {a.status, a.records, a.revenge, a.defence, a.search, a.battle, a.top, a.lastTop})
            if (id == actionId) return true;
    }
    return false;
}

// The order matters: rivals first, then the arenas that copy them, then the records, which are
// resolved against the arenas. If the player's file is no JSON object, m_loaded is not set and
// Answer keeps returning nullopt.
void ArenaState::Load(const std::filesystem::path& dataDir, int64_t ownUserId, int64_t nowSeconds) {
    const json root = StateTables::ReadJson(dataDir / "devserver/player/arena.json");
    if (!root.is_object()) return;
    m_ownId = ownUserId;
    m_newbie = root.value("newbie", false);
    // Passing the member as the fallback keeps its default when the file lacks the key.
    m_ticketGems = root.value("ticketGems", m_ticketGems);
    m_attackSeconds = root.value("attackSeconds", m_attackSeconds);
    m_staminaPerBattle = root.value("staminaPerBattle", m_staminaPerBattle);
    // Fills [own change, rival's change] for a won or lost fight. A list shorter than two leaves
    // the remaining default in place.
    const auto pair = [&](const char* key, int64_t(&out)[2]) {
        const json list = root.value(key, json::array());
        for (size_t i = 0; i < 2 && i < list.size(); ++i) out[i] = list[i].get<int64_t>();
    };
    pair("win", m_win);
    pair("lose", m_lose);
    m_pelkWin = root.value("pelkWin", m_pelkWin);
    m_pelkLose = root.value("pelkLose", m_pelkLose);
    const json season = root.value("season", json::object());
    // The file gives lengths, not dates, so seasons start anew at each load: with nowSeconds 1000
    // and a length of 600 the end is 1600, and a hub status at 1450 shows 150 left.
    m_crystalEnd = nowSeconds + Cell(season, "crystalSeconds");
    m_crystalNewbieEnd = nowSeconds + Cell(season, "crystalNewbieSeconds");
    m_trialEnd = nowSeconds + Cell(season, "trialSeconds");
    m_trialNewbieEnd = nowSeconds + Cell(season, "trialNewbieSeconds");
    m_trialState = static_cast<int>(Cell(season, "trialState"));
    m_trialNewbieState = static_cast<int>(Cell(season, "trialNewbieState"));

    const auto rivalOf = [](const json& r) {
        Rival rival;
        rival.name = r.value("name", std::string());
        rival.level = r.value("level", 1);
        const json avatar = r.value("avatar", json::array());
        for (size_t i = 0; i < 2 && i < avatar.size(); ++i) rival.avatar[i] = avatar[i].get<int>();
        rival.frame = r.value("frame", 1);
        rival.power = r.value("power", int64_t{0});
        rival.points = r.value("points", int64_t{0});
        rival.guild = r.value("guild", std::string());
        rival.heroes = r.value("heroes", std::vector<int>{});
        rival.heroLevel = r.value("heroLevel", 1);
        rival.star = r.value("star", 1);
        const json pet = r.value("pets", json::array());
        for (size_t i = 0; i < 2 && i < pet.size(); ++i) rival.pet[i] = pet[i].get<int>();
        return rival;
    };
    // One list serves as the template for all arenas; rivals beyond kRivals are ignored.
    std::vector<Rival> rivals;
    for (const json& r : root.value("rivals", json::array()))
        if (rivals.size() < kRivals) rivals.push_back(rivalOf(r));
    for (const json& a : root.value("arenas", json::array())) {
        Arena arena;
        arena.type = a.value("type", 1);
        if (!ActionsOf(arena.type)) continue;
        arena.points = a.value("points", int64_t{0});
        arena.attacksUsed = a.value("attacksUsed", int64_t{0});
        arena.attacksAllowed = a.value("attacksAllowed", int64_t{5});
        arena.energy = a.value("energy", int64_t{0});
        arena.defence = a.value("defence", std::vector<int64_t>{});
        // A copy, so points won or lost against a rival in one arena do not move him in another.
        arena.rivals = rivals;
        // Newbie ladders stand lower: their rivals' points are a third of the file's.
        for (size_t i = 0; i < arena.rivals.size(); ++i) {
            // The type is worked into the id so that LineUp can find a rival without being told
            // the arena: the first rival of type 2 is 90000 + 200 + 0 + 1 = 90201, the same rival
            // in type 4 is 90401.
            arena.rivals[i].id = kFirstRivalId + 100 * arena.type + static_cast<int64_t>(i) + 1;
            if (arena.type > 3) arena.rivals[i].points /= 3;
        }
        m_arenas.push_back(std::move(arena));
    }
    // Records of an arena that was not loaded, or with an index past its rivals, are skipped, so
    // Records can index the rivals without a check. The file's order is kept, and later fights go
    // in front of it.
    for (const json& r : root.value("records", json::array())) {
        Arena* arena = ArenaOf(r.value("type", 0));
        const size_t rival = r.value("rival", size_t{0});
        if (!arena || rival >= arena->rivals.size()) continue;
        Record record;
        record.rival = rival;
        record.battleId = r.value("battleId", int64_t{0});
        record.win = r.value("win", false);
        record.attacker = r.value("attacker", true);
        record.point = r.value("point", int64_t{0});
        record.pelk = r.value("pelk", int64_t{0});
        record.at = nowSeconds - r.value("secondsAgo", int64_t{0});
        // The file holds just the player's change; the rival is given the opposite one of the same
        // size, so a win worth 12 costs him 12.
        const int64_t rivalChange = record.win ? -std::abs(record.point) : std::abs(record.point);
        // A record's win is the player's, a battle's win is the attacking side's. A defence the
        // player won has win true and attacker false, which gives false here: the attacker lost.
        // The map is keyed by battleId, so of two records with one id the later one's battle is
        // replayed.
        m_battles[record.battleId] = {
            arena->type,
            record.win == record.attacker,
            {arena->points, record.point, arena->rivals[rival].points, rivalChange}};
        arena->records.push_back(record);
    }
    if (root.value("push", false)) ArmPushes();
    for (const json& r : root.value("lastSeason", json::array())) {
        m_lastSeason.push_back(rivalOf(r));
        // The size is read after the push, so these ids start at 90001. Up to a hundred of them
        // stay below 90101, the first id of arena type 1.
        m_lastSeason.back().id = kFirstRivalId + static_cast<int64_t>(m_lastSeason.size());
    }
    // The bands keep the order of the file; Status takes the first that fits, which relies on
    // limits that rise.
    const json bands = StateTables::ReadJson(dataDir / "resources/_Pack/Db_En/db_arena_reward.json");
    if (bands.is_object())
        for (const json& band : bands.value("season_reward", json::array()))
            m_seasonBands.push_back({Cell(band, "limit_rank"), Cell(band, "diamonds"),
                                     Cell(band, "magic_dust"), Cell(band, "glory_coin")});
    m_loaded = true;
}

// Each arena sends one push, at its next status request, and Status disarms it there.
void ArenaState::ArmPushes() {
    for (Arena& arena : m_arenas) arena.pushArmed = true;
}

// The pointer leads into m_arenas and holds only until that vector grows, which is why Load adds
// all arenas before it looks any up.
ArenaState::Arena* ArenaState::ArenaOf(int type) {
    for (Arena& arena : m_arenas)
        if (arena.type == type) return &arena;
    return nullptr;
}

// Actions without an arena of their own are settled in the switch; the rest are compared with the
// actions of each loaded arena. Nullopt means there is nothing to say here: not loaded, an unknown
// battle or an unknown rival.
std::optional<ArenaState::Reply> ArenaState::Answer(int actionId, const std::vector<int64_t>& asked,
                                                    Purse purse, int64_t now) {
    if (!m_loaded) return std::nullopt;
    switch (actionId) {
        case kHubStatus:
            return HubStatus(now);
        case kReplay:
            return Replay(asked);
        case kLineUp:
            return LineUp(asked);
        case kTicketNormal:
        case kTicketNewbie:
            return BuyTickets(actionId, asked, purse);
        default:
            break;
    }
    for (Arena& arena : m_arenas) {
        const Actions& a = *ActionsOf(arena.type);
        if (actionId == a.status) return Status(arena, a, purse.heroes, now);
        if (actionId == a.records) return Records(arena, actionId, now);
        if (actionId == a.defence) return Defence(arena, actionId, asked, purse.heroes);
        if (actionId == a.search) return Search(arena, actionId);
        if (actionId == a.battle) return Fight(arena, actionId, asked, purse, false, now);
        if (actionId == a.revenge) return Fight(arena, actionId, asked, purse, true, now);
        if (actionId == a.top) return Top(arena, actionId, purse.heroes);
        if (actionId == a.lastTop) return LastTop(arena.type, actionId);
    }
    // Reached when no loaded arena owns the id, for example a newbie action while the file lists
    // types 1 and 2 only.
    return Refuse("This arena is not open");
}

ArenaState::Reply ArenaState::HubStatus(int64_t now) const {
    return Numbers(kHubStatus, {1, Remaining(m_crystalEnd, now), m_trialState, Remaining(m_trialEnd, now), 0,
                                0, m_newbie ? 1 : 0, m_newbie ? Remaining(m_crystalNewbieEnd, now) : 0,
                                m_trialNewbieState, Remaining(m_trialNewbieEnd, now)});
}

// Only rivals with strictly more points count, so the player takes the better rank on a tie: with
// 200 points against 300, 200 and 100 the rank is 2.
int64_t ArenaState::Rank(const Arena& arena) const {
    int64_t rank = 1;
    for (const Rival& r : arena.rivals)
        if (r.points > arena.points) ++rank;
    return rank;
}

// Sums level * (10 + star), so a hero of level 20 with 5 stars adds 300. Empty slots and ids that
// are no longer found add nothing. Index 6, and 13 in a second team, is the pet slot and is left
// out.
int64_t ArenaState::PowerOf(const std::vector<int64_t>& ids, const HeroState& heroes) const {
    int64_t power = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i % kTeamSize == kTeamSize - 1) continue;  // the pet
        if (const HeroState::Hero* hero = heroes.Find(ids[i]))
            power += int64_t{hero->level} * (10 + hero->star);
    }
    return power;
}

// Returns the text of the refusal, or nullopt when the line-up may fight. Trial arenas need 14
// ids, the others 7, each team being six hero slots and a pet. An id of 0 or less is an empty
// slot, but a team cannot be all empty; Fight relies on that when it divides by the number of
// fighters.
std::optional<std::string> ArenaState::RefuseLineUp(const Arena& arena, const std::vector<int64_t>& ids,
                                                    const HeroState& heroes) const {
    const size_t teams = IsTrial(arena.type) ? 2 : 1;
    if (ids.size() != teams * kTeamSize)
        return "The line-up must have " + std::to_string(teams * kTeamSize) + " ids";
    for (size_t team = 0; team < teams; ++team) {
        bool any = false;
        for (size_t i = team * kTeamSize; i < team * kTeamSize + kTeamSize - 1; ++i) {
            if (ids[i] <= 0) continue;
            if (!heroes.Find(ids[i])) return "Hero not found";
            // Looks back over the first team too, so one hero cannot stand in both teams of a
            // trial.
            for (size_t j = 0; j < i; ++j)
                if (ids[j] == ids[i]) return "A hero can fight only once";
            any = true;
        }
        if (!any) return "Every team needs a hero";
    }
    return std::nullopt;
}

// The vectors are told apart by position: the head, for newbie arenas the season reward, then the
// defence. Not const, because an armed push is used up here.
ArenaState::Reply ArenaState::Status(Arena& arena, const Actions& actions, const HeroState& heroes,
                                     int64_t now) {
    const bool newbie = arena.type > 3;
    std::vector<int64_t> head = {PowerOf(arena.defence, heroes), Rank(arena), arena.points, arena.attacksUsed,
                                 arena.attacksAllowed};
    if (IsTrial(arena.type)) head.push_back(arena.energy);
    pbdson::ListCommonVector list;
    list.aVector().push_back(VectorOf(std::move(head)));
    if (newbie) {
        // The season reward of the standing, from the reward table's season bands; none past the last band.
        std::vector<int64_t> reward;
        const int64_t rank = Rank(arena);
        // The first band that reaches the rank wins: with limits 1, 3 and 10, rank 4 gets the band
        // of 10.
        for (const SeasonBand& band : m_seasonBands)
            if (rank <= band.limitRank) {
                reward = {kRewardGem, band.gems,       kRewardMaterial, kConsumable, kMagicDust,
                          band.dust,  kRewardMaterial, kConsumable,     kGloryCoin,  band.glory};
                break;
            }
        // Pushed even when empty, so that the defence stays the third vector of a newbie status.
        list.aVector().push_back(VectorOf(std::move(reward)));
    }
    list.aVector().push_back(VectorOf(arena.defence));
    Reply reply{actions.status, Bytes(list)};
    // Without rivals the push stays armed, which also keeps the modulo below from dividing by
    // zero.
    if (arena.pushArmed && !arena.rivals.empty()) {
        arena.pushArmed = false;
        // A rival attacked and lost: a defence record, and the push telling of it.
        Record record;
        // The number of records picks the attacker: 7 records and 5 rivals give index 2.
        record.rival = static_cast<size_t>(arena.records.size() % arena.rivals.size());
        record.battleId = m_nextBattle++;
        record.win = true;
        record.attacker = false;
        record.at = now;
        // False because the attacking rival lost. The battle is stored so that a replay of the new
        // record can be answered, and it moves no points.
        m_battles[record.battleId] = {
            arena.type, false, {arena.points, 0, arena.rivals[record.rival].points, 0}};
        // Goes in front, as the newest. The record exists before the reply carries the push, so a
        // client that asks for records on hearing it finds this one.
        arena.records.insert(arena.records.begin(), record);
        reply.after.emplace_back(actions.push, std::vector<uint8_t>{});
    }
    return reply;
}

// The age is at least 1 second, even for a fight of this very second. The tenth number is the
// attacker's id, the player's own or the rival's, and the arena's rivals must still be in the
// order the indexes were taken from.
ArenaState::Reply ArenaState::Records(const Arena& arena, int actionId, int64_t now) const {
    pbdson::ListCommonVector list;
    for (const Record& r : arena.records) {
        const Rival& rival = arena.rivals[r.rival];
        pbdson::CommonVector v;
        v.aLong() = {rival.id,        r.battleId,
                     rival.avatar[0], rival.avatar[1],
                     rival.level,     r.point,
                     r.pelk,          std::max<int64_t>(1, now - r.at),
                     r.win ? 1 : 0,   r.attacker ? m_ownId : rival.id,
                     rival.frame};
        v.aString() = {rival.name};
        list.aVector().push_back(std::move(v));
    }
    return Reply{actionId, Bytes(list)};
}

// The line-up is replaced as a whole and echoed back; a refused one leaves the old defence
// standing.
ArenaState::Reply ArenaState::Defence(Arena& arena, int actionId, const std::vector<int64_t>& asked,
                                      const HeroState& heroes) {
    if (auto refused = RefuseLineUp(arena, asked, heroes)) return Refuse(*refused);
    arena.defence = asked;
    return Numbers(actionId, asked);
}

// teams sets how much of the line-up is sent: 0 for ranking lists, 1 for a single team, 2 for a
// trial. The points go first in info, where Top reads them for its sorting.
pbdson::PbUser ArenaState::UserOf(const Rival& rival, int teams) const {
    pbdson::PbUser user;
    user.set_id(static_cast<int32_t>(rival.id));
    user.set_name(rival.name);
    user.set_username(rival.name);
    user.set_level(rival.level);
    user.set_power(rival.power);
    user.avatar() = {rival.avatar[0], rival.avatar[1]};
    user.set_info(VectorOf({rival.points}));
    user.set_userInfo(VectorOf({rival.frame}));
    if (!rival.guild.empty()) {
        pbdson::CommonVector clan;
        clan.aLong() = {rival.id % 1000, 1, 1};
        clan.aString() = {rival.guild};
        user.set_clanInfo(std::move(clan));
    }
    for (int team = 0; team < teams; ++team) {
        for (size_t i = 0; i < rival.heroes.size(); ++i) {
            pbdson::PbTeamHeroInfo hero;
            // Made up from rival, team and place, so the heroes of both teams differ: rival 90201,
            // second team, third hero gives 9020112. This holds for up to ten heroes a team.
            hero.set_id(rival.id * 100 + team * 10 + static_cast<int64_t>(i));
            // The second team takes the keys in the other order.
            hero.set_heroId(rival.heroes[team == 0 ? i : rival.heroes.size() - 1 - i]);
            hero.set_level(rival.heroLevel);
            hero.set_star(rival.star);
            user.team().push_back(std::move(hero));
        }
        // Runs once per team, so a trial line-up lists the pair of pets twice. A first pet of 0
        // means none, and the second is then not sent either.
        if (rival.pet[0] > 0) user.teamPet().insert(user.teamPet().end(), {rival.pet[0], rival.pet[1]});
    }
    return user;
}

ArenaState::Reply ArenaState::Search(const Arena& arena, int actionId) const {
    pbdson::PbListUser list;
    for (const Rival& rival : arena.rivals)
        list.aUser().push_back(UserOf(rival, IsTrial(arena.type) ? 2 : 1));
    // This reply uses the rank field for the attack time from the player's file, not for a rank.
    list.set_myRank(m_attackSeconds);
    return Reply{actionId, Bytes(list)};
}

// Serves both a fresh fight and its replay. The battle id is the seed, so both ask the generator
// for the same battle, and the winner is written over whatever it produced, for the whole record
// and for each battle in it.
std::vector<uint8_t> ArenaState::BattleRecord(int64_t battleId, const Battle& battle,
                                              std::vector<int64_t> info) const {
    battlegen::Options options;
    options.seed = static_cast<uint64_t>(battleId);
    options.battles = IsTrial(battle.type) ? 2 : 1;
    options.turns = 4;
    options.teamSize = 6;
    options.mode = ModeOf(battle.type);
    pbdson::PbListBattleResult record = battlegen::Generate(options);
    const int winner = battle.win ? 1 : 2;
    record.set_battleId(battleId);
    record.set_battleMode(options.mode);
    record.set_teamWin(winner);
    for (auto& b : record.aBattle()) b.set_teamWin(winner);
    record.set_info(VectorOf(std::move(info)));
    return Bytes(record);
}

// asked is the rival's id followed by the line-up. All refusals come before the first change, so a
// refused fight costs neither energy nor an attack.
ArenaState::Reply ArenaState::Fight(Arena& arena, int actionId, const std::vector<int64_t>& asked,
                                    Purse& purse, bool revenge, int64_t now) {
    if (asked.empty()) return Refuse("Rival not given");
    auto rival = std::find_if(arena.rivals.begin(), arena.rivals.end(),
                              [&](const Rival& r) { return r.id == asked[0]; });
    if (rival == arena.rivals.end()) return Refuse("Rival not found");
    const size_t index = static_cast<size_t>(rival - arena.rivals.begin());
    // A revenge needs a record in which this rival was the attacker. It is free of the attack
    // limit and does not count towards it.
    if (revenge && std::none_of(arena.records.begin(), arena.records.end(),
                                [&](const Record& r) { return r.rival == index && !r.attacker; }))
        return Refuse("This player did not attack you");
    if (!revenge && arena.attacksUsed >= arena.attacksAllowed) return Refuse("No attacks left");
    const std::vector<int64_t> ids(asked.begin() + 1, asked.end());
    if (auto refused = RefuseLineUp(arena, ids, purse.heroes)) return Refuse(*refused);

    // The crystal crown's energy, shared by the line-up's heroes (the pet slots left out).
    if (!IsTrial(arena.type)) {
        std::vector<int64_t> fighters;
        for (size_t i = 0; i < ids.size(); ++i)
            if (i % kTeamSize != kTeamSize - 1 && ids[i] > 0) fighters.push_back(ids[i]);
        // All fighters are checked before any of them pays, so a tired hero cannot leave the
        // others charged for a fight that never happened.
        for (int64_t id : fighters)
            if (purse.heroes.Find(id)->stamina < 1) return Refuse("A hero of the line-up has no energy");
        // At least one fighter is certain, since RefuseLineUp turned down an empty team. The
        // division drops the remainder: a cost of 10 shared by 4 heroes takes 2 from each.
        const auto share = static_cast<int>(m_staminaPerBattle / static_cast<int64_t>(fighters.size()));
        for (int64_t id : fighters) purse.heroes.SpendStamina(id, share);
    }
    // Equal power is a win for the player.
    const bool win = PowerOf(ids, purse.heroes) >= rival->power;
    const int64_t* change = win ? m_win : m_lose;
    // The change is cut so that points never fall below 0, and the cut value is what gets
    // recorded: 5 points and a change of -12 give -5. The rival's change is cut the same way.
    const int64_t mine = std::max<int64_t>(0, arena.points + change[0]) - arena.points;
    const int64_t theirs = std::max<int64_t>(0, rival->points + change[1]) - rival->points;
    arena.points += mine;
    rival->points += theirs;
    if (!revenge) ++arena.attacksUsed;
    const int64_t pelk = win ? m_pelkWin : m_pelkLose;
    purse.pelk += pelk;

    Record record;
    record.rival = index;
    record.battleId = m_nextBattle++;
    record.win = win;
    record.attacker = true;
    record.point = mine;
    record.pelk = pelk;
    record.at = now;
    arena.records.insert(arena.records.begin(), record);
    // Built after the points were moved, so it holds the new totals next to the changes.
    const Battle battle{arena.type, win, {arena.points, mine, rival->points, theirs}};
    m_battles[record.battleId] = battle;
    // The direct answer adds the purse's pelk and the pelk earned; a later replay sends only the
    // four point numbers kept in the battle.
    return Reply{actionId, BattleRecord(record.battleId, battle,
                                        {arena.points, mine, rival->points, theirs, purse.pelk, pelk})};
}

// Sorts copies of the rivals with the player added, leaving the arena's own order alone because
// records index into it. The comparison reads the first number of info, so every user put in the
// list must have it set.
ArenaState::Reply ArenaState::Top(const Arena& arena, int actionId, const HeroState& heroes) const {
    std::vector<pbdson::PbUser> users;
    for (const Rival& rival : arena.rivals) users.push_back(UserOf(rival, 0));
    pbdson::PbUser own;
    own.set_id(static_cast<int32_t>(m_ownId));
    own.set_name("player");
    own.set_level(10);
    own.set_power(PowerOf(arena.defence, heroes));
    own.avatar() = {0, 1};
    own.set_info(VectorOf({arena.points}));
    own.set_userInfo(VectorOf({1}));
    users.push_back(std::move(own));
    std::stable_sort(users.begin(), users.end(), [](const pbdson::PbUser& a, const pbdson::PbUser& b) {
        return a.info()->aLong()[0] > b.info()->aLong()[0];
    });
    pbdson::PbListUser list;
    list.aUser() = std::move(users);
    list.set_myRank(static_cast<int32_t>(Rank(arena)));
    return Reply{actionId, Bytes(list)};
}

// The list keeps the order of the file. Newbie types show a third of the points, worked out on a
// copy because all types share m_lastSeason.
ArenaState::Reply ArenaState::LastTop(int type, int actionId) const {
    pbdson::PbListUser list;
    for (const Rival& rival : m_lastSeason) {
        Rival shown = rival;
        if (type > 3) shown.points /= 3;
        list.aUser().push_back(UserOf(shown, 0));
    }
    return Reply{actionId, Bytes(list)};
}

// No count asked means one ticket. The limit of 100 and the price are checked before anything is
// taken: 3 tickets at 50 gems need 150. Both ticket actions fill the same kTicket stock and differ
// only in the id of the reply, which carries the new ticket total and the gems left.
ArenaState::Reply ArenaState::BuyTickets(int actionId, const std::vector<int64_t>& asked,
                                         Purse& purse) const {
    const int64_t count = asked.empty() ? 1 : asked[0];
    if (count < 1 || count > 100) return Refuse("Invalid ticket count");
    const int64_t price = count * m_ticketGems;
    if (purse.gem < price) return Refuse("Not enough gem");
    purse.gem -= price;
    const int64_t tickets = purse.consumables[kTicket] += count;
    return Numbers(actionId, {0, tickets, purse.gem});
}

// Searches every arena, which works because rival ids differ by type. The second number is the
// slot asked for; the trial slot gets two teams, any other or none gets one.
std::optional<ArenaState::Reply> ArenaState::LineUp(const std::vector<int64_t>& asked) const {
    if (asked.empty()) return std::nullopt;
    for (const Arena& arena : m_arenas)
        for (const Rival& rival : arena.rivals)
            if (rival.id == asked[0]) {
                const int teams = asked.size() > 1 && asked[1] == kTrialSlot ? 2 : 1;
                return Reply{kLineUp, Bytes(UserOf(rival, teams))};
            }
    return std::nullopt;
}

// Knows the battles of the player's file, the pushed defences and the fights since the load; any
// other id gives nullopt.
std::optional<ArenaState::Reply> ArenaState::Replay(const std::vector<int64_t>& asked) const {
    if (asked.empty()) return std::nullopt;
    auto it = m_battles.find(asked[0]);
    if (it == m_battles.end()) return std::nullopt;
    return Reply{kReplay, BattleRecord(it->first, it->second, it->second.info)};
}

}  // namespace devserver
