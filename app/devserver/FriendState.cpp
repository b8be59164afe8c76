/*
 * Answers the friend actions by changing the in-memory friend, request and applied lists and the
 * hearts, gold and stamina the caller lends through Purse. Load fills the lists from JSON, then
 * Answer switches on the action id and either replies directly or hands over to a helper. Friends
 * are looked up by id through FindFriend, and both boss actions run through Hit. Refusals are
 * returned before the state they guard is touched, so a new action needs its checks ahead of its
 * first change. Nothing here writes the lists back to disk.
 */
#include "FriendState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ModeReplies.h"
#include "StateTables.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using nlohmann::json;
using StateTables::Bytes;

constexpr int kStatus = 430, kApplyList = 432, kRecommend = 433, kApply = 434, kAnswer = 435, kDelete = 436,
              kMail = 437, kFight = 438, kSend = 440, kReceive = 441, kHelp = 442, kSendAndReceive = 445,
              kSmash = 447, kList = 448;
constexpr int kModeHelpFriend = 23, kModeFriendAttack = 24;
// These two numbers and kHeart open the five-number heart reward, so one heart gained on top of
// four reads [3, 1, 21, 5, 1]: the total first, then the gain.
constexpr int64_t kMaterial = 3, kConsumable = 1;

FriendState::Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    return StateTables::NumbersReply<FriendState::Reply>(actionId, std::move(numbers));
}

FriendState::Reply Refuse(const std::string& text) { return StateTables::RefusalReply<FriendState::Reply>(text); }

// Absent keys take the defaults given here, while a key holding the wrong JSON type makes nlohmann
// throw. An empty boss list is how the rest of the code recognises a friend without a boss.
FriendState::Player PlayerOf(const json& node) {
    FriendState::Player p;
    p.id = node.value("id", int64_t{0});
    p.name = node.value("name", std::string());
    p.level = node.value("level", 1);
    p.avatar = node.value("avatar", std::vector<int>{});
    p.frame = node.value("frame", 0);
    p.guild = node.value("guild", std::string());
    p.lastLogin = node.value("lastLogin", int64_t{0});
    p.receive = node.value("receive", 0);
    p.give = node.value("give", 0);
    p.power = node.value("power", int64_t{0});
    p.team = node.value("team", std::vector<std::vector<int>>{});
    if (node.contains("boss")) {
        const json& boss = node["boss"];
        p.bossLimit = boss.value("limit", int64_t{999});
        p.bossPower = boss.value("power", int64_t{0});
        // A monster row needs exactly four numbers (id, level, hp, maxHp); a shorter or longer row
        // is dropped, and the remaining ones keep their file order, which is the order Hit wears
        // them down.
        for (const auto& m : boss.value("monsters", json::array()))
            if (m.is_array() && m.size() == 4)
                p.boss.push_back({m[0].get<int64_t>(), m[1].get<int64_t>(), m[2].get<int64_t>(), m[3].get<int64_t>()});
    }
    return p;
}

// Anything but an array gives an empty list.
std::vector<FriendState::Player> PlayersOf(const json& list) {
    std::vector<FriendState::Player> players;
    if (list.is_array())
        for (const auto& node : list) players.push_back(PlayerOf(node));
    return players;
}

// The record the client reads: heart states and last login, then, with a boss, the limit, the boss power
// and four numbers per monster.
pbdson::PbUser UserOf(const FriendState::Player& p) {
    pbdson::PbUser user;
    user.set_id(static_cast<int32_t>(p.id));
    user.set_name(p.name);
    user.set_level(p.level);
    for (int a : p.avatar) user.avatar().push_back(a);
    pbdson::CommonVector frame;
    frame.aLong() = {p.frame};
    user.set_userInfo(frame);
    pbdson::CommonVector clan;
    clan.aString() = {p.guild};
    user.set_clanInfo(clan);
    pbdson::CommonVector info;
    info.aLong() = {p.receive, p.give, p.lastLogin};
    // The reader tells a boss by the length of this vector: three numbers without one, and 3 + 2 +
    // 4 * 2 = 13 numbers for a boss of two monsters.
    if (!p.boss.empty()) {
        info.aLong().push_back(p.bossLimit);
        info.aLong().push_back(p.bossPower);
        for (const auto& m : p.boss) info.aLong().insert(info.aLong().end(), {m.id, m.level, m.hp, m.maxHp});
    }
    user.set_info(info);
    for (const auto& hero : p.team) {
        // Guards the three index reads below; further numbers in a row are ignored.
        if (hero.size() < 3) continue;
        pbdson::PbTeamHeroInfo entry;
        entry.set_heroId(hero[0]);
        entry.set_star(hero[1]);
        entry.set_level(hero[2]);
        user.team().push_back(std::move(entry));
    }
    user.set_power(p.power);
    return user;
}

FriendState::Reply Users(int actionId, const std::vector<FriendState::Player>& players) {
    pbdson::PbListUser list;
    for (const auto& p : players) list.aUser().push_back(UserOf(p));
    return FriendState::Reply{actionId, Bytes(list)};
}

}  // namespace

void FriendState::Load(const std::filesystem::path& dataDir, std::map<int, int64_t>& consumables) {
    const json root = StateTables::ReadJson(dataDir / "devserver/player/friends.json");
    // Without a readable object the member defaults stay (limit 30, damage 10) and consumables is
    // left alone.
    if (!root.is_object()) return;
    m_limit = root.value("limit", 30);
    m_heartsPerHeart = root.value("heartsPerHeart", int64_t{1});
    m_helpGold = root.value("helpGold", int64_t{0});
    m_smashGold = root.value("smashGoldPerAttack", int64_t{0});
    m_damage = root.value("damagePerAttack", int64_t{10});
    m_friends = PlayersOf(root.value("friends", json::array()));
    m_requests = PlayersOf(root.value("requests", json::array()));
    m_recommend = PlayersOf(root.value("recommend", json::array()));
    // Added to what the map already holds, with a missing entry starting at zero. A second Load
    // would replace the lists but add the hearts again.
    consumables[kHeart] += root.value("hearts", int64_t{0});
}

// The pointer leads into m_friends, so adding or deleting a friend invalidates it; use it before
// the list changes.
FriendState::Player* FriendState::FindFriend(int64_t id) {
    auto it = std::find_if(m_friends.begin(), m_friends.end(), [&](const Player& p) { return p.id == id; });
    return it == m_friends.end() ? nullptr : &*it;
}

FriendState::Reply FriendState::Status(const Purse& purse, int64_t now) const {
    // Must come before the stamina is read below, because it also credits the points earned so
    // far. With stamina 5, a 1800 s period begun at 0 and now = 4000, two points are added,
    // stamina shows 7 and 1800 - 400 = 1400 seconds remain.
    const int64_t toNext = purse.stamina.SecondsToNextPoint(now);
    return Numbers(kStatus, {purse.consumables[kHeart], m_limit, purse.stamina.stamina, purse.stamina.maxStamina,
                             toNext, purse.stamina.secondsPerPoint, static_cast<int64_t>(m_requests.size()), 0});
}

// Expects the caller to have checked that receive is 1. Moving it to 2 is what stops the same
// heart from being paid twice.
FriendState::Reply FriendState::Collect(Player& player, Purse& purse) {
    player.receive = 2;
    int64_t& hearts = purse.consumables[kHeart];
    hearts += m_heartsPerHeart;
    return Numbers(kReceive, {player.id, kMaterial, kConsumable, kHeart, hearts, m_heartsPerHeart});
}

// Walks the [id, 1|0] pairs in order; a last number without a partner is ignored. Each request
// found leaves the waiting list whatever the answer, so an id repeated in the same call is skipped
// the second time.
FriendState::Reply FriendState::AnswerRequests(const std::vector<int64_t>& asked) {
    std::vector<int64_t> pairs;
    for (size_t i = 0; i + 1 < asked.size(); i += 2) {
        auto it = std::find_if(m_requests.begin(), m_requests.end(), [&](const Player& p) { return p.id == asked[i]; });
        if (it == m_requests.end()) continue;
        // The friend count includes those accepted earlier in this call. With 29 friends and a
        // limit of 30, accepting a and then b replies [a, 1, b, 0].
        const bool accept = asked[i + 1] > 0 && static_cast<int>(m_friends.size()) < m_limit && !FindFriend(it->id);
        if (accept) {
            Player player = *it;
            // The new friend can be sent a heart at once.
            player.give = 1;
            m_friends.push_back(std::move(player));
        }
        // The id is read here because the erase below invalidates the iterator.
        pairs.insert(pairs.end(), {it->id, accept ? 1 : 0});
        m_requests.erase(it);
    }
    if (pairs.empty()) return Refuse("No such request");
    return Numbers(kAnswer, std::move(pairs));
}

// Pools the damage of the attacks and spends it on the monsters in list order, the surplus passing
// to the next one. Two attacks of 10 on monsters with 15 and 30 HP leave 0 and 25. What is left
// after the last monster is lost.
bool FriendState::Hit(Player& player, int64_t attacks) {
    bool alive = false;
    for (const auto& m : player.boss) alive = alive || m.hp > 0;
    // Checked before any damage so that the callers can refuse without having charged stamina or
    // paid gold.
    if (!alive) return false;
    int64_t damage = attacks * m_damage;
    for (auto& m : player.boss) {
        const int64_t taken = std::min(m.hp, damage);
        m.hp -= taken;
        damage -= taken;
    }
    return true;
}

FriendState::Reply FriendState::HelpBattle(const std::vector<int64_t>& asked, Purse& purse, int64_t now) {
    Player* player = asked.empty() ? nullptr : FindFriend(asked[0]);
    if (!player || player->boss.empty()) return Refuse("This friend has no boss");
    if (purse.stamina.stamina < 1) return Refuse("Not enough stamina");
    // Hit is the last step that can refuse, so stamina and gold follow it. Spend cannot fail here:
    // one point was just checked, and its own Tick does not lower the count.
    if (!Hit(*player, 1)) return Refuse("The boss is already defeated");
    purse.stamina.Spend(1, now);
    return Reply{kHelp, Bytes(ModeReplies::BattleRecord(kHelp, kModeHelpFriend,
                                                        ModeReplies::PayGold(purse.gold, m_helpGold)))};
}

FriendState::Reply FriendState::Smash(const std::vector<int64_t>& asked, Purse& purse, int64_t now) {
    if (asked.size() < 2) return Refuse("Nothing to smash");
    Player* player = FindFriend(asked[0]);
    const int64_t count = asked[1];
    if (!player || player->boss.empty()) return Refuse("This friend has no boss");
    // The upper bound also makes the later cast of count to int lossless, since it cannot exceed
    // an int stamina.
    if (count < 1 || count > purse.stamina.stamina) return Refuse("Not enough stamina");
    if (!Hit(*player, count)) return Refuse("The boss is already defeated");
    purse.stamina.Spend(static_cast<int>(count), now);
    // Gold and stamina follow the count asked, not the attacks the boss needed. Three attacks of
    // 10 on a boss with 12 HP left cost three points and pay three times the gold.
    return Numbers(kSmash, ModeReplies::PayGold(purse.gold, m_smashGold * count));
}

// The purse is passed by value, but its consumables, gold and stamina are references, so changes
// reach the caller's player.
FriendState::Reply FriendState::Answer(int actionId, const std::vector<int64_t>& asked, Purse purse,
                                       int64_t nowSeconds) {
    // An empty request reads as id 0, which the apply and mail cases refuse outright and the
    // others look up like any id.
    const int64_t first = asked.empty() ? 0 : asked[0];
    switch (actionId) {
        case kStatus:
            return Status(purse, nowSeconds);
        case kList:
            return Users(kList, m_friends);
        case kApplyList:
            return Users(kApplyList, m_requests);
        case kRecommend:
            return Users(kRecommend, m_recommend);
        case kApply:
            if (first <= 0 || first == purse.userId) return Refuse("This player cannot be asked");
            if (FindFriend(first)) return Refuse("This player is your friend already");
            // An id is kept once; asking the same player again gets the same empty reply.
            if (std::find(m_applied.begin(), m_applied.end(), first) == m_applied.end()) m_applied.push_back(first);
            return Reply{kApply, {}};
        case kAnswer:
            return AnswerRequests(asked);
        case kDelete:
            if (!FindFriend(first)) return Refuse("This player is not your friend");
            // Removes each record carrying this id, and invalidates pointers obtained from
            // FindFriend.
            std::erase_if(m_friends, [&](const Player& p) { return p.id == first; });
            return Numbers(kDelete, {first});
        case kMail:
            if (first <= 0 || first == purse.userId) return Refuse("This player cannot get mail");
            return Numbers(kMail, {first});
        case kFight: {
            const Player* player = FindFriend(first);
            // The power decides whether there is someone to fight. The battle changes no state and
            // carries no reward.
            if (!player || player->power <= 0) return Refuse("This friend has no team");
            return Reply{kFight, Bytes(ModeReplies::BattleRecord(kFight, kModeFriendAttack, {}))};
        }
        case kSend: {
            Player* player = FindFriend(first);
            if (!player || player->give != 1) return Refuse("No heart to send");
            // 2 marks the heart as sent, so a second request for the same friend is refused.
            player->give = 2;
            return Numbers(kSend, {first});
        }
        case kReceive: {
            Player* player = FindFriend(first);
            if (!player || player->receive != 1) return Refuse("No heart to collect");
            return Collect(*player, purse);
        }
        case kHelp:
            return HelpBattle(asked, purse, nowSeconds);
        case kSendAndReceive: {
            int64_t collected = 0;
            for (auto& p : m_friends) {
                if (p.give == 1) p.give = 2;
                if (p.receive == 1) {
                    p.receive = 2;
                    ++collected;
                }
            }
            // An empty number list means no heart was collected; hearts may still have been sent
            // in the loop above.
            if (collected == 0) return Numbers(kSendAndReceive, {});
            int64_t& hearts = purse.consumables[kHeart];
            hearts += collected * m_heartsPerHeart;
            return Numbers(kSendAndReceive, {kMaterial, kConsumable, kHeart, hearts, collected * m_heartsPerHeart});
        }
        case kSmash:
            return Smash(asked, purse, nowSeconds);
        default:
            return Refuse("Unknown friend request");
    }
}

}  // namespace devserver
