/*
 * Answers the league's requests from state that is read once from JSON and then changed in memory
 * by fights, purchases, bets and a new defence. Load has to run first: until it succeeds, Answer
 * refuses league actions. Answer picks one handler per action id, and the handler checks the
 * request before it touches points, turns or the caller's gems, then packs the result into number
 * and text vectors whose positions carry the meaning. Fights and bracket matches are decided by
 * comparing power; the battle record is generated afterwards to fit that result, and can be
 * generated again from the battle id for a replay.
 */
#include "AllStarsState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ModeReplies.h"
#include "StateTables.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;

// The replay id lies outside the two ranges Answers tests, although Answer has a case for it.
constexpr int kStatus = 550, kRecords = 551, kDefence = 552, kSearch = 553, kBattle = 554;
constexpr int kByRank = 555, kNotifyLog = 556, kBuyTurn = 560, kByPoint = 561, kBet = 562;
constexpr int kHistory = 563, kBracket = 564, kReplay = 97;
constexpr int kMode = 15;
constexpr int kRewardGem = 2;
// Neither rivals nor bracket players have ids in the JSON. They are numbered by their position
// there, from 95000 and from 96000, so reordering the file changes who an id stands for.
constexpr int64_t kFirstRivalId = 95000;
constexpr int64_t kFirstMatchBattle = 564001;
constexpr int64_t kFirstPlayerId = 96000;

// The shared helper has its own reply type; id and payload are moved over and the list of
// follow-up pushes stays empty.
AllStarsState::Reply Refuse(const std::string& text) {
    auto r = ModeReplies::Refuse(text);
    return {r.actionId, std::move(r.payload)};
}

AllStarsState::Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    auto r = ModeReplies::Numbers(actionId, std::move(numbers));
    return {r.actionId, std::move(r.payload)};
}

pbdson::CommonVector VectorOf(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return v;
}

}  // namespace

// Accepts 550 to 556 and 560 to 564, but not the gap 557 to 559. It also accepts 556, which is a
// push and has no case in Answer, so a request for it ends in the default refusal.
bool AllStarsState::Answers(int actionId) {
    return (actionId >= kStatus && actionId <= kNotifyLog) || (actionId >= kBuyTurn && actionId <= kBracket);
}

void AllStarsState::Load(const std::filesystem::path& dataDir, int64_t ownUserId, std::string ownName) {
    m_ownId = ownUserId;
    m_ownName = std::move(ownName);
    const json root = StateTables::ReadJson(dataDir / "devserver/player/allstars.json");
    // Without a JSON object the loaded flag stays false, and the league counts as closed.
    if (!root.is_object()) return;
    m_status = root.value("status", 1);
    m_countdown = root.value("countdown", int64_t{0});
    m_power = root.value("power", int64_t{0});
    m_points = root.value("points", int64_t{0});
    m_turns = root.value("turns", int64_t{0});
    m_turnsMax = root.value("turnsMax", int64_t{0});
    m_turnGems = root.value("turnGems", int64_t{0});
    m_purchases = root.value("purchases", int64_t{0});
    m_betGems = root.value("betGems", int64_t{0});
    m_betPayout = root.value("betPayout", int64_t{0});
    m_attackSeconds = root.value("attackSeconds", 30);
    for (const char* key : {"win", "lose"}) {
        const auto pair = root.value(key, std::vector<int64_t>{});
        // The first letter of the key picks the target array. A pair with fewer than two numbers
        // is ignored, which leaves the header's defaults: 30 and -15 for a win, -15 and 30 for a
        // loss.
        int64_t* into = key[0] == 'w' ? m_win : m_lose;
        if (pair.size() >= 2) into[0] = pair[0], into[1] = pair[1];
    }
    m_defence = root.value("defence", std::vector<int64_t>{});
    int64_t id = kFirstRivalId;
    for (const json& r : root.value("rivals", json::array())) {
        Rival rival;
        rival.id = id++;
        rival.name = r.value("name", "");
        rival.guild = r.value("guild", "");
        rival.level = r.value("level", 1);
        rival.avatar = r.value("avatar", 0);
        rival.frame = r.value("frame", 1);
        rival.power = r.value("power", int64_t{0});
        rival.points = r.value("points", int64_t{0});
        rival.heroLevel = r.value("heroLevel", 1);
        rival.star = r.value("star", 1);
        rival.heroes = r.value("heroes", std::vector<int>{});
        m_rivals.push_back(std::move(rival));
    }
    const json bracket = root.value("bracket", json::object());
    int64_t playerId = kFirstPlayerId;
    for (const json& p : bracket.value("players", json::array())) {
        Player player;
        player.id = playerId++;
        player.name = p.value("name", "");
        player.guild = p.value("guild", "");
        player.server = p.value("server", 1);
        player.avatarKind = p.value("avatarKind", 0);
        player.avatar = p.value("avatar", 0);
        player.frame = p.value("frame", 0);
        player.level = p.value("level", 1);
        player.power = p.value("power", int64_t{0});
        player.avatarText = p.value("avatarText", "");
        m_players.push_back(std::move(player));
    }
    // Keeps played <= published <= 15. With 20 published and 18 played in the file, both become
    // 15.
    m_published = std::min<size_t>(bracket.value("published", size_t{0}), kMatches);
    m_played = std::min(bracket.value("played", size_t{0}), m_published);
    // Needs the players and both counts, and must come before the bets, whose match positions are
    // checked against the finished list.
    BuildBracket();
    for (const json& b : bracket.value("bets", json::array())) {
        const int match = b.value("match", -1);
        // A position outside the bracket is dropped here, because History indexes the matches with
        // the stored keys unchecked. Bets from the file count as already paid, so asking for the
        // history does not pay them out again.
        if (match >= 0 && static_cast<size_t>(match) < m_matches.size())
            m_bets[match] = Bet{b.value("side", 1), true};
    }
    m_loaded = true;
}

// The round of sixteen pairs the players in order; each later match pairs the winners of two before it.
void AllStarsState::BuildBracket() {
    m_matches.clear();
    // With fewer than sixteen players the match list stays empty, so there is nothing to show or
    // to bet on.
    if (m_players.size() < 16) return;
    std::vector<size_t> winners;
    for (size_t k = 0; k < m_published; ++k) {
        Match match;
        if (k < 8) {
            match.player1 = 2 * k;
            match.player2 = 2 * k + 1;
        } else {
            // Match 8 takes the winners of matches 0 and 1, match 11 those of 6 and 7, match 12
            // those of 8 and 9, and the final, match 14, those of 12 and 13. The winners list has
            // one entry per match built so far, so its positions equal match numbers.
            const size_t first = 2 * (k - 8);
            if (first + 1 >= winners.size()) break;
            match.player1 = winners[first];
            match.player2 = winners[first + 1];
        }
        const bool played = k < m_played;
        // The winner is worked out for unplayed matches too, since later published matches need
        // their players. Equal power favours the first player.
        match.firstWon = m_players[match.player1].power >= m_players[match.player2].power;
        // A battle id other than 0 is what marks a match as played for the rest of the class. The
        // result number runs from 1 to 6 by position: match 0 gets 1, match 5 gets 6 and match 6
        // gets 1 again.
        if (played) {
            match.battleId = kFirstMatchBattle + static_cast<int64_t>(k);
            match.number = static_cast<int64_t>(k % 6) + 1;
        }
        winners.push_back(match.firstWon ? match.player1 : match.player2);
        m_matches.push_back(match);
    }
}

// Only rivals with strictly more points push the player down, so a tie leaves the player ahead.
// Table sorts ties the same way, and the two must agree.
int64_t AllStarsState::Rank() const {
    int64_t rank = 1;
    for (const Rival& r : m_rivals)
        if (r.points > m_points) ++rank;
    return rank;
}

// Ids that match no hero add nothing. A hero of level 50 with 5 stars adds 50 * (10 + 5) = 750.
int64_t AllStarsState::PowerOf(const std::vector<int64_t>& ids, const HeroState& heroes) const {
    int64_t power = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i % kTeamSize == kTeamSize - 1) continue;  // the pet
        if (const HeroState::Hero* hero = heroes.Find(ids[i]))
            power += int64_t{hero->level} * (10 + hero->star);
    }
    return power;
}

// Returns the reason for a refusal, or nullopt when the line-up is fine. The 21 ids are three
// blocks of seven.
std::optional<std::string> AllStarsState::RefuseLineUp(const std::vector<int64_t>& ids,
                                                       const HeroState& heroes) const {
    if (ids.size() != static_cast<size_t>(kDefenceIds)) return "A line-up of three teams is needed";
    bool any = false;
    std::vector<int64_t> seen;
    for (size_t i = 0; i < ids.size(); ++i) {
        // Positions 6, 13 and 20 hold the pets, which are not checked and do not count as a hero.
        // An id of 0 is an empty place; teams may have gaps as long as one hero stands somewhere.
        if (i % kTeamSize == kTeamSize - 1 || ids[i] == 0) continue;
        if (!heroes.Find(ids[i])) return "Hero not found";
        if (std::find(seen.begin(), seen.end(), ids[i]) != seen.end())
            return "A hero may stand in one team only";
        seen.push_back(ids[i]);
        any = true;
    }
    if (!any) return "The line-up is empty";
    return std::nullopt;
}

pbdson::PbUser AllStarsState::UserOf(const Rival& rival) const {
    pbdson::PbUser user;
    user.set_id(static_cast<int32_t>(rival.id));
    user.set_name(rival.name);
    user.set_username(rival.name);
    user.set_level(rival.level);
    user.set_power(rival.power);
    user.avatar() = {0, rival.avatar};
    // Table replaces this vector with points and rank, while Search sends it as set here.
    user.set_info(VectorOf({rival.points}));
    user.set_userInfo(VectorOf({rival.frame}));
    if (!rival.guild.empty()) {
        pbdson::CommonVector clan;
        clan.aLong() = {rival.id % 1000, 1, 1};
        clan.aString() = {rival.guild};
        user.set_clanInfo(std::move(clan));
    }
    for (size_t i = 0; i < rival.heroes.size(); ++i) {
        pbdson::PbTeamHeroInfo hero;
        // Builds ids that stay distinct between rivals while each has at most 100 heroes: the
        // third hero of rival 95001 becomes 9500102.
        hero.set_id(rival.id * 100 + static_cast<int64_t>(i));
        hero.set_heroId(rival.heroes[i]);
        hero.set_level(rival.heroLevel);
        hero.set_star(rival.star);
        user.team().push_back(std::move(hero));
    }
    return user;
}

// Lays out the battle id, then eight numbers for each player, the last of them the result.
pbdson::CommonVector AllStarsState::MatchVector(const Match& match) const {
    const Player& a = m_players[match.player1];
    const Player& b = m_players[match.player2];
    const bool played = match.battleId != 0;
    // The winner gets 2 and the loser 1. Both stay 0 until the match is played, so the precomputed
    // winner is not given away.
    const int64_t result1 = played ? (match.firstWon ? 2 : 1) : 0;
    const int64_t result2 = played ? (match.firstWon ? 1 : 2) : 0;
    pbdson::CommonVector v;
    v.aLong() = {match.battleId, a.id,     a.power, a.server, a.avatarKind, a.avatar,
                 a.frame,        a.level,  result1, b.id,     b.power,      b.server,
                 b.avatarKind,   b.avatar, b.frame, b.level,  result2};
    v.aString() = {a.name, a.guild, b.name, b.guild};
    // Both texts are added as soon as one player has one, with "[]" for the other, so the fifth
    // text belongs to the first player and the sixth to the second.
    if (!a.avatarText.empty() || !b.avatarText.empty())
        v.aString().insert(v.aString().end(), {a.avatarText.empty() ? "[]" : a.avatarText,
                                               b.avatarText.empty() ? "[]" : b.avatarText});
    return v;
}

std::vector<uint8_t> AllStarsState::BattleRecord(int64_t battleId, bool attackerWon,
                                                 std::vector<int64_t> info) const {
    battlegen::Options options;
    // The seed is the battle id and the other options are fixed, so a replay hands the generator
    // the same input as the fight did.
    options.seed = static_cast<uint64_t>(battleId);
    options.battles = 3;
    options.turns = 4;
    options.teamSize = 6;
    options.mode = kMode;
    pbdson::PbListBattleResult record = battlegen::Generate(options);
    const int winner = attackerWon ? 1 : 2;
    record.set_battleId(battleId);
    record.set_battleMode(kMode);
    record.set_teamWin(winner);
    // The generator knows nothing of the power comparison, so its winners are overwritten, in the
    // record and in each single battle, to agree with the decided result.
    for (auto& b : record.aBattle()) b.set_teamWin(winner);
    // Fight passes the point changes here; a replay passes none and the record goes out without
    // them.
    if (!info.empty()) record.set_info(VectorOf(std::move(info)));
    return Bytes(record);
}

std::optional<AllStarsState::Reply> AllStarsState::Answer(int actionId, const std::vector<int64_t>& asked,
                                                          Purse purse) {
    // A replay request gets nullopt rather than a refusal, which tells the caller that the battle
    // is not one of the league's.
    if (!m_loaded)
        return actionId == kReplay ? std::nullopt : std::optional<Reply>(Refuse("The league is closed"));
    switch (actionId) {
        case kStatus:
            return Status();
        case kRecords:
            return Records();
        case kDefence:
            return Defence(asked, purse.heroes);
        case kSearch:
            return Search();
        case kBattle:
            return Fight(asked, purse.heroes);
        case kByRank:
        case kByPoint:
            return Table(actionId);
        case kBuyTurn:
            return BuyTurns(asked, purse.gem);
        case kBet:
            return PlaceBet(asked, purse.gem);
        case kHistory:
            return History(purse.gem);
        case kBracket:
            return Bracket();
        case kReplay:
            return Replay(asked);
        default:
            return Refuse("Not in the league");
    }
}

AllStarsState::Reply AllStarsState::Status() {
    pbdson::ListCommonVector list;
    list.aVector().push_back(VectorOf(
        {m_status, m_countdown, m_power, Rank(), m_points, m_turns, m_turnsMax, m_turnGems, m_purchases}));
    // The defence goes out even when none is set, as an empty vector in second place.
    list.aVector().push_back(VectorOf(m_defence));
    Reply reply{kStatus, Bytes(list)};
    if (m_pushArmed) {
        // Disarmed as it is sent, so one arming gives one push.
        m_pushArmed = false;
        reply.after.emplace_back(kNotifyLog, std::vector<uint8_t>{});
    }
    return reply;
}

AllStarsState::Reply AllStarsState::Records() const {
    pbdson::ListCommonVector list;
    // Records hold no time, so ages are made up from the order: 60 for the newest, then 660, 1260
    // and so on.
    int64_t ago = 60;
    for (const Record& r : m_records) {
        // Records store a position, not an id. This works because the rivals keep their order
        // after loading; Table sorts separate rows.
        const Rival& rival = m_rivals[r.rival];
        pbdson::CommonVector v;
        v.aLong() = {rival.id, r.battleId,    0,       rival.avatar, rival.level, r.rankBefore, r.rankAfter,
                     ago,      r.win ? 1 : 0, m_ownId, rival.frame};
        v.aString() = {rival.name};
        list.aVector().push_back(std::move(v));
        ago += 600;
    }
    return Reply{kRecords, Bytes(list)};
}

AllStarsState::Reply AllStarsState::Defence(const std::vector<int64_t>& asked, const HeroState& heroes) {
    // The defence can change only in the group stage, and it replaces the old one as a whole.
    if (m_status != 1) return Refuse("The group stage is over");
    if (auto refused = RefuseLineUp(asked, heroes)) return Refuse(*refused);
    m_defence = asked;
    return Numbers(kDefence, {});
}

AllStarsState::Reply AllStarsState::Search() const {
    pbdson::PbListUser list;
    for (const Rival& rival : m_rivals) list.aUser().push_back(UserOf(rival));
    list.set_myRank(m_attackSeconds);
    return Reply{kSearch, Bytes(list)};
}

AllStarsState::Reply AllStarsState::Fight(const std::vector<int64_t>& asked, const HeroState& heroes) {
    if (m_status != 1) return Refuse("The group stage is over");
    if (m_defence.empty()) return Refuse("Set your defence first");
    if (m_turns <= 0) return Refuse("No attacks left");
    // The line-up starts at the third number. The second, the rival's points as the client knows
    // them, is skipped and the stored points are used.
    if (asked.size() < 2) return Refuse("Rival not given");
    auto rival =
        std::find_if(m_rivals.begin(), m_rivals.end(), [&](const Rival& r) { return r.id == asked[0]; });
    if (rival == m_rivals.end()) return Refuse("Rival not found");
    const std::vector<int64_t> ids(asked.begin() + 2, asked.end());
    if (auto refused = RefuseLineUp(ids, heroes)) return Refuse(*refused);
    // Equal power is a win.
    const bool win = PowerOf(ids, heroes) >= rival->power;
    const int64_t* change = win ? m_win : m_lose;
    // Has to be read before the points move; the record below calls Rank again for the place after
    // the fight.
    const int64_t rankBefore = Rank();
    // Holds the change that really happens after the floor at 0, which is also what the reply
    // reports. With 10 points and a loss of 15, max(0, -5) - 10 gives -10.
    const int64_t own = std::max<int64_t>(0, m_points + change[0]) - m_points;
    const int64_t other = std::max<int64_t>(0, rival->points + change[1]) - rival->points;
    m_points += own;
    rival->points += other;
    --m_turns;
    const int64_t battleId = m_nextBattle++;
    // Kept so that a later replay shows the same winner.
    m_battles[battleId] = win;
    // Inserted at the front, since Records derives the ages from newest to oldest.
    m_records.insert(m_records.begin(), Record{static_cast<size_t>(rival - m_rivals.begin()), battleId,
                                               rankBefore, Rank(), win});
    return Reply{kBattle, BattleRecord(battleId, win, {m_points, own, rival->points, other})};
}

AllStarsState::Reply AllStarsState::Table(int actionId) const {
    struct Row {
        const Rival* rival;  // null: the player
        int64_t points;
    };
    // The player's row goes in first and the sort is stable, so the player stays ahead of rivals
    // with equal points, as in Rank.
    std::vector<Row> rows{{nullptr, m_points}};
    for (const Rival& r : m_rivals) rows.push_back({&r, r.points});
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.points > b.points; });
    pbdson::PbListUser list;
    int64_t rank = 1;
    for (const Row& row : rows) {
        pbdson::PbUser user;
        if (row.rival) {
            user = UserOf(*row.rival);
        } else {
            user.set_id(static_cast<int32_t>(m_ownId));
            user.set_name(m_ownName);
            user.set_username(m_ownName);
            user.set_power(m_power);
            user.set_userInfo(VectorOf({0}));
        }
        // Both tables have the same order of rows and differ only in these two numbers: points
        // then rank for 555, rank then points for 561.
        user.set_info(actionId == kByRank ? VectorOf({row.points, rank}) : VectorOf({rank, row.points}));
        list.aUser().push_back(std::move(user));
        ++rank;
    }
    return Reply{actionId, Bytes(list)};
}

AllStarsState::Reply AllStarsState::BuyTurns(const std::vector<int64_t>& asked, int64_t& gem) {
    const int64_t count = asked.empty() ? 0 : asked[0];
    // Also stops negative counts, which would add gems and take turns away.
    if (count < 1) return Refuse("Choose how many turns to buy");
    if (count > m_purchases) return Refuse("No more turns may be bought today");
    const int64_t price = count * m_turnGems;
    if (gem < price) return Refuse("Not enough gems");
    gem -= price;
    m_purchases -= count;
    m_turns += count;
    // Bought turns may exceed the maximum, which then rises with them: 3 of 5 turns plus 4 bought
    // gives 7 of 7.
    m_turnsMax = std::max(m_turnsMax, m_turns);
    return Numbers(kBuyTurn, {m_turns, m_turnsMax, gem});
}

AllStarsState::Reply AllStarsState::PlaceBet(const std::vector<int64_t>& asked, int64_t& gem) {
    if (asked.size() < 2) return Refuse("Choose a match and a side");
    const int64_t match = asked[0], side = asked[1];
    // The match is its position in the bracket, the same number that keys the stored bets.
    if (match < 0 || static_cast<size_t>(match) >= m_matches.size()) return Refuse("Match not found");
    if (side != 1 && side != 2) return Refuse("Choose odd or even");
    if (m_matches[static_cast<size_t>(match)].battleId != 0) return Refuse("The match is played");
    // One bet per match; without this check a second one would overwrite the first after its gems
    // were taken.
    if (m_bets.count(static_cast<int>(match))) return Refuse("You have bet on this match already");
    if (gem < m_betGems) return Refuse("Not enough gems");
    gem -= m_betGems;
    m_bets[static_cast<int>(match)] = Bet{static_cast<int>(side), false};
    // Reports the reward kind, the new gem balance and the change, negative because gems were
    // spent.
    return Numbers(kBet, {kRewardGem, gem, -m_betGems});
}

AllStarsState::Reply AllStarsState::History(int64_t& gem) {
    pbdson::ListCommonVector list;
    for (auto& [index, bet] : m_bets) {
        const Match& match = m_matches[static_cast<size_t>(index)];
        int64_t outcome = 0;
        if (match.battleId != 0) {
            const bool odd = match.number % 2 == 1;
            // Side 1 bets on odd, side 2 on even. Number 3 with side 1 compares true with true and
            // wins; number 4 with side 2 compares false with false and wins too.
            const bool won = (bet.side == 1) == odd;
            outcome = won ? 1 : 2;
            // The paid flag keeps a repeated request from paying again. This reply does not carry
            // the new gem balance.
            if (won && !bet.paid) gem += m_betPayout;
            bet.paid = true;
        }
        // Each bet adds two vectors, the match and then side, outcome and result number, where
        // outcome is 0 open, 1 won and 2 lost.
        list.aVector().push_back(MatchVector(match));
        list.aVector().push_back(VectorOf({bet.side, outcome, match.battleId != 0 ? match.number : 0}));
    }
    return Reply{kHistory, Bytes(list)};
}

AllStarsState::Reply AllStarsState::Bracket() const {
    pbdson::ListCommonVector list;
    list.aVector().push_back(VectorOf({m_countdown}));
    for (size_t k = 0; k < m_matches.size(); ++k) {
        list.aVector().push_back(MatchVector(m_matches[k]));
        auto bet = m_bets.find(static_cast<int>(k));
        // Follows its match vector directly; side 0 means no bet was placed.
        list.aVector().push_back(VectorOf({bet == m_bets.end() ? 0 : bet->second.side}));
    }
    return Reply{kBracket, Bytes(list)};
}

std::optional<AllStarsState::Reply> AllStarsState::Replay(const std::vector<int64_t>& asked) const {
    if (asked.empty()) return std::nullopt;
    const int64_t id = asked[0];
    if (auto it = m_battles.find(id); it != m_battles.end())
        return Reply{kReplay, BattleRecord(id, it->second, {})};
    for (const Match& match : m_matches)
        if (match.battleId == id) return Reply{kReplay, BattleRecord(id, match.firstWon, {})};
    return std::nullopt;
}

}  // namespace devserver
