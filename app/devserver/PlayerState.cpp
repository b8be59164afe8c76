/*
 * Holds one sample player's whole state and answers client requests by action id. Load reads the
 * player's files, fills the sub-states and maps each claimed id to a row of the Routes table.
 * Answer looks up that row, takes the mutex and runs its handler, which lends the sub-state
 * references to the shared gold, gem, items and heroes and turns its result into a common Reply.
 * Pets, rival gems and line-up rules are handled here directly. The public accessors take the same
 * mutex, so handlers must not call them.
 */
#include "PlayerState.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>

#include "RequestBounds.h"
#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;
using StateTables::ReadJson;

constexpr int kPush = 1;
constexpr int kReplay = 97;
constexpr int kBreedClaim = 286;
constexpr int kSyncHero = 1004;
constexpr int kLogin = 100;
constexpr int kEquipmentList = 250;
constexpr int kConsumableList = 251;
constexpr int kArtifactList = 253;
constexpr int kDataConfig = 113;
constexpr int kNotifications = 130;
constexpr int kEnemyGems = 906;
constexpr int kModeCampaign = 2;
// These three kinds open the entries of a reward list. Gold and gem entries have three numbers,
// kind, new total and change; a material entry has five, with the material kind and the item key
// after the first.
constexpr int kRewardGold = 1;
constexpr int kRewardGem = 2;
constexpr int kRewardMaterial = 3;
constexpr int kMaterialConsumable = 1;
constexpr int kGoldItem = 1001;
// PetStep uses the new tier as a position among the four skills, so a higher limit would write
// past the end of that array.
constexpr int kMaxTier = 4;
constexpr int kMaxSkillLevel = 30;
constexpr int kMaxRuinLevel = 60;

std::vector<uint8_t> Numbers(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return Bytes(v);
}

// The numbers of a request; an empty or unreadable request asks for none.
std::vector<int64_t> AskedNumbers(const std::vector<uint8_t>& request) {
    if (request.empty()) return {};
    auto vector = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(
        std::span(request.data(), request.size()));
    return vector ? vector->aLong() : std::vector<int64_t>{};
}

// The request read as numbers and texts; none of either when it is not a CommonVector.
pbdson::CommonVector AskedVector(const std::vector<uint8_t>& request) {
    auto vector = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(
        std::span(request.data(), request.size()));
    return vector ? std::move(*vector) : pbdson::CommonVector{};
}

// The caps are 30, 60 and 90 for tiers 1 to 3, then 180 from tier 4 on, so the last step is not
// another 30.
int LevelCap(int tier) { return tier >= kMaxTier ? 180 : tier * 30; }

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// Returns null and sets the error text, if one is wanted, when the player object is missing or a
// value cannot be read. A FixtureError leaves as an exception instead. The player is not shared
// with other threads until this returns, so nothing here takes the mutex.
std::shared_ptr<PlayerState> PlayerState::Load(const std::filesystem::path& dataDir,
                                               const std::string& playerFile, std::string* error) {
    const json root = ReadJson(dataDir / "devserver/player" / playerFile);
    if (!root.is_object() || !root.contains("user")) {
        if (error) *error = "no player object in " + playerFile;
        return nullptr;
    }
    auto state = std::make_shared<PlayerState>();
    ActionOwners owners;
    ClaimActions(owners);
    // Turns the claimed ids into a direct lookup from id to route. The stored pointers stay valid
    // because the route table is a static array.
    for (const Route& route : Routes())
        for (const auto& [id, owner] : owners.All())
            if (owner == route.owner) state->m_routeOf[id] = &route;
    try {
        const json& user = root.at("user");
        // What the states below take of the player, read once: a value of another type refuses the file.
        const std::filesystem::path file = dataDir / "devserver/player" / playerFile;
        const int64_t userId = StateTables::Field(user, "id", int64_t{0}, file, "user");
        const std::string userName = StateTables::Field(user, "name", std::string(), file, "user");
        const int userLevel = StateTables::Field(user, "level", 1, file, "user");
        const std::string username = StateTables::Field(user, "username", userName, file, "user");
        state->LoadLogin(root, dataDir);
        state->m_gold = user.value("gold", int64_t{0});
        state->m_gem = user.value("gem", int64_t{0});
        state->m_pelk = user.value("pelk", int64_t{0});
        // [kind, key, count]; kind 1 is a consumable.
        for (const auto& c : root.value("consumables", json::array()))
            if (c.size() >= 3 && c[0].get<int>() == kMaterialConsumable)
                state->m_consumables[c[1].get<int>()] = c[2].get<int64_t>();
        // The client's gold counter is the gold item of the consumables list when it has one.
        if (auto gold = state->m_consumables.find(kGoldItem); gold != state->m_consumables.end()) {
            // Gold must live in one place only, since Spend takes it from m_gold. A file with gold
            // 900 and the item entry [1, 1001, 500] therefore starts with 500, and the item leaves
            // the consumables.
            state->m_gold = gold->second;
            state->m_consumables.erase(gold);
        }
        // [id, level, tier, skill 1-4, ruin 1-3, power], as the pet list carries them.
        for (const auto& p : root.value("pets", json::array())) {
            Pet pet;
            // A short row is accepted: each position it does not have reads as 0. Skills fill
            // positions 3 to 6 and ruins 7 to 9.
            auto at = [&](size_t i) { return i < p.size() ? p[i].get<int64_t>() : 0; };
            pet.id = static_cast<int>(at(0));
            pet.level = static_cast<int>(at(1));
            pet.tier = static_cast<int>(at(2));
            for (int s = 0; s < 4; ++s) pet.skills[s] = static_cast<int>(at(3 + s));
            for (int r = 0; r < 3; ++r) pet.ruins[r] = static_cast<int>(at(7 + r));
            // The file's power is kept as given until a pet step changes this pet and PowerOf
            // replaces it.
            pet.power = at(10);
            state->m_pets.push_back(pet);
        }
        for (const auto& g : root.value("rivalGems", json::array()))
            state->m_rivalGems.push_back(
                {g.value("longs", std::vector<int64_t>{}), g.value("strings", std::vector<std::string>{})});
        const std::filesystem::path tables = dataDir / "resources/_Pack/Db_En";
        // The sub-states load in an order that matters. The heroes must be in place before the
        // labyrinth and guild war take their keys, and the consumables must be read before the
        // states that receive them by reference.
        state->m_bag.Load(root, tables);
        state->m_heroes.Load(root, dataDir);
        state->m_altarBreed.Load(root, dataDir);
        state->m_forge.Load(tables);
        state->m_campaign.Load(root, dataDir);
        state->m_tools.Load(dataDir);
        state->m_quiz.Load(dataDir);
        state->m_dailyQuests.Load(dataDir, NowSeconds());
        state->m_fusion.Load(root, dataDir);
        // Pets not marked as released stay out of the catalogue, so activating one is refused as
        // not found.
        for (const auto& row : ReadJson(tables / "db_pet.json"))
            if (Cell(row, "released") == 1)
                state->m_catalogue.push_back(
                    {static_cast<int>(Cell(row, "id")), static_cast<int>(Cell(row, "fee_unlock"))});
        // Each row is stored under the level a pet has before the step. One row carries both the
        // price of the next level and the price of evolving at that level.
        for (const auto& row : ReadJson(tables / "db_pet_level_upgrade.json"))
            state->m_levelPrices[static_cast<int>(Cell(row, "level"))] =
                LevelPrice{Cell(row, "gold_upgrade"), Cell(row, "soul_stone_upgrade"),
                           Cell(row, "gold_evolve"), Cell(row, "soul_stone_evolve")};
        for (const auto& row : ReadJson(tables / "db_pet_passive_upgrade.json")) {
            SkillPrice price;
            // Column names count skills from 1 while the arrays count from 0, so gold_skill_1 goes
            // to gold[0].
            for (int s = 0; s < 4; ++s) {
                const std::string n = std::to_string(s + 1);
                price.gold[s] = Cell(row, ("gold_skill_" + n).c_str());
                price.chaos[s] = Cell(row, ("chaos_skill_" + n).c_str());
            }
            state->m_skillPrices[static_cast<int>(Cell(row, "level"))] = price;
        }
        for (const auto& row : ReadJson(tables / "db_pet_ruin_upgrade.json"))
            state->m_ruinPrices[static_cast<int>(Cell(row, "level"))] =
                RuinPrice{Cell(row, "gold"), Cell(row, "chaos_stone")};
        state->LoadStore(dataDir);
        state->m_brokenSpace.Load(dataDir / "devserver/events");
        const json rules = ReadJson(dataDir / "devserver/player/rules.json");
        // The keys of this object are mode numbers written as text. A key that does not start with
        // a number makes std::stoi throw, which ends the load with an error.
        if (rules.is_object())
            for (const auto& [mode, vectors] : rules.items())
                state->m_rules[std::stoi(mode)] = vectors.get<std::vector<std::vector<int64_t>>>();
        state->LoadShop(dataDir);
        state->m_tower.Load(dataDir, NowSeconds());
        // The labyrinth gets id and key pairs in hero list order, and it takes its starting band
        // from the front of that list.
        std::vector<std::pair<int64_t, int>> sample;
        for (const HeroState::Hero& h : state->m_heroes.Heroes()) sample.emplace_back(h.id, h.heroKey);
        state->m_labyrinth.Load(sample);
        state->m_trial.Load(dataDir);
        state->m_dungeon.Load(dataDir);
        state->m_tavern.Load(dataDir, state->m_consumables, NowSeconds());
        state->m_summon.Load(dataDir, state->m_consumables, NowSeconds());
        state->m_raid.Load(dataDir);
        // An amount already held stays as it is, because try_emplace adds the raid's starting
        // daffodils only when the item has no entry yet. The raid must be loaded first to know
        // that number.
        state->m_consumables.try_emplace(RaidState::kDaffodil, state->m_raid.StartDaffodils());
        state->m_sealedLand.Load(dataDir);
        state->m_eventRaid.Load(dataDir);
        state->m_island.Load(dataDir, NowSeconds(), state->m_consumables);
        state->m_arena.Load(dataDir, userId, NowSeconds());
        state->m_userId = userId;
        state->m_userName = userName;
        state->m_userLevel = userLevel;
        state->m_guildFund.Load(dataDir, state->m_consumables, NowSeconds());
        state->m_guildBoss.Load(dataDir, NowSeconds());
        state->m_scout.Load(dataDir, NowSeconds());
        state->m_friends.Load(dataDir, state->m_consumables);
        state->m_friendStamina.lastPointAt = NowSeconds();  // the stamina period starts with the server
        {
            GuildState::Player me;
            me.id = userId;
            me.name = userName;
            me.level = userLevel;
            const json avatar = user.value("avatar", json::array());
            // The avatar is taken only as a pair of whole numbers. Another shape leaves the
            // defaults of the player record and does not fail the load.
            if (avatar.is_array() && avatar.size() >= 2 && avatar[0].is_number_integer() &&
                avatar[1].is_number_integer()) {
                me.avatarType = avatar[0].get<int>();
                me.avatarKey = avatar[1].get<int>();
            }
            state->m_guild.Load(dataDir, std::move(me), NowSeconds());
            state->m_guild.StartIn(state->m_guildBook, NowSeconds());
        }
        state->m_arenaRewards.Load(dataDir);
        state->m_allStars.Load(dataDir, userId, userName);
        // Unlike the labyrinth, the guild war is given keys without hero ids.
        std::vector<int> warKeys;
        for (const HeroState::Hero& h : state->m_heroes.Heroes()) warKeys.push_back(h.heroKey);
        state->m_guildWar.Load(dataDir, userId, warKeys, NowSeconds());
        {
            ChatState::Sender me;
            me.id = userId;
            me.name = userName;
            me.username = username;
            me.level = userLevel;
            const json avatar = user.value("avatar", json::array());
            if (avatar.is_array() && avatar.size() >= 2 && avatar[0].is_number_integer() &&
                avatar[1].is_number_integer()) {
                me.avatarType = avatar[0].get<int>();
                me.avatarKey = avatar[1].get<int>();
            }
            const json vip = user.value("vipInfo", json::array());
            if (vip.is_array() && !vip.empty() && vip[0].is_number_integer()) me.vip = vip[0].get<int>();
            // The chat works in milliseconds, as its answers do with NowMs, so the seconds are
            // scaled here.
            state->m_chat.Load(dataDir, std::move(me), NowSeconds() * 1000);
        }
    } catch (const FixtureError&) {
        // Passed on unchanged, so that the caller can tell it from the ordinary failures below,
        // which become a null result with a text.
        throw;
    } catch (const std::exception& e) {
        // The half-filled state is dropped on return, so a caller never receives a player that
        // loaded only in part.
        if (error) *error = playerFile + ": " + e.what();
        return nullptr;
    }
    return state;
}

// Runs the change while the mutex is held. The mutex is not recursive, so a callback that calls an
// accessor of this player would block forever.
void PlayerState::WithGuildBook(const std::function<void(GuildBook&)>& change) {
    std::lock_guard<std::mutex> lock(m_mutex);
    change(m_guildBook);
}

// This and the setters below change a sub-state from outside the request path. They take the lock
// because a request may be running in another thread.
void PlayerState::SetArenaNewbie(bool newbie) {
    std::lock_guard lock(m_mutex);
    m_arena.SetNewbie(newbie);
}

void PlayerState::ArmArenaPushes() {
    std::lock_guard lock(m_mutex);
    m_arena.ArmPushes();
}

void PlayerState::SetAllStarsStatus(int status) {
    std::lock_guard lock(m_mutex);
    m_allStars.SetStatus(status);
}

void PlayerState::SetGuildWarStatus(int status) {
    std::lock_guard lock(m_mutex);
    m_guildWar.SetStatus(status, NowSeconds());
}

void PlayerState::ArmAllStarsPush() {
    std::lock_guard lock(m_mutex);
    m_allStars.ArmPush();
}

void PlayerState::Record(int actionId) {
    std::lock_guard lock(m_mutex);
    m_recorded.push_back(actionId);
}

std::vector<int> PlayerState::RecordedActions() const {
    std::lock_guard lock(m_mutex);
    return m_recorded;
}

// Returns a copy, so the caller can read it without the lock while later requests go on changing
// the pets.
std::vector<PlayerState::Pet> PlayerState::Pets() const {
    std::lock_guard lock(m_mutex);
    return m_pets;
}

int64_t PlayerState::Gold() const {
    std::lock_guard lock(m_mutex);
    return m_gold;
}

int64_t PlayerState::Gem() const {
    std::lock_guard lock(m_mutex);
    return m_gem;
}

// Looks the key up without adding it, and an item never held counts as 0.
int64_t PlayerState::Consumable(int key) const {
    std::lock_guard lock(m_mutex);
    auto it = m_consumables.find(key);
    return it == m_consumables.end() ? 0 : it->second;
}

// Find returns a pointer into the hero state, which may not be used once the lock is gone, so the
// hero is copied out. An unknown id gives an empty result.
std::optional<HeroState::Hero> PlayerState::HeroOf(int64_t id) const {
    std::lock_guard lock(m_mutex);
    const HeroState::Hero* hero = m_heroes.Find(id);
    return hero ? std::optional<HeroState::Hero>(*hero) : std::nullopt;
}

FriendState PlayerState::Friends() const {
    std::lock_guard lock(m_mutex);
    return m_friends;
}

namespace {

// This and the predicates below name the ids that PlayerState answers itself, in the same form as
// the Answers functions of the sub-states, so that one table can hold both.
bool AnswersStore(int actionId) {
    return actionId == 116 || actionId == 620 || actionId == 621 || actionId == 1002 || actionId == 1003;
}
bool AnswersRule(int actionId) { return actionId == 279; }
bool AnswersPets(int actionId) { return actionId >= 360 && actionId <= 366; }
bool AnswersRivalGems(int actionId) { return actionId == kEnemyGems; }
bool AnswersReplays(int actionId) { return actionId == kReplay; }
bool AnswersLogin(int actionId) {
    for (int id : {kLogin, kEquipmentList, kConsumableList, kArtifactList, kDataConfig, kNotifications})
        if (id == actionId) return true;
    return false;
}

// The sub-states have reply types of their own; this needs only their actionId and payload. A
// reply that also carries messages to send around it must not go through here, because they would
// be dropped.
template <class StateReply>
PlayerState::Reply Plain(StateReply reply) {
    return PlayerState::Reply{reply.actionId, std::move(reply.payload)};
}
// Keeps the messages that follow the reply. The empty braces stand for the ones sent ahead of it,
// so the order of the four members matters.
template <class StateReply>
PlayerState::Reply WithAfter(StateReply reply) {
    return PlayerState::Reply{reply.actionId, std::move(reply.payload), {}, std::move(reply.after)};
}

}  // namespace

// Each row has the owner's name, the test for its ids and the handler. Answer calls the handlers
// with the mutex held, which is why they can lend out references to the purse. An empty result
// means the id has no answer; no other row is tried then. A new owner needs one row here and ids
// that no other row claims.
std::span<const PlayerState::Route> PlayerState::Routes() {
    using R = std::optional<Reply>;
    using Request = const std::vector<uint8_t>&;
    // One row an owner; the ids each answers are claimed once (Load), so the order here decides nothing.
    static const Route kRoutes[] = {
        {"guild", &GuildState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             // Without loaded guild data the request stays unanswered instead of being refused
             // with a text.
             if (!s.m_guild.Loaded()) return std::nullopt;
             const pbdson::CommonVector asked = AskedVector(request);
             return WithAfter(s.m_guild.Answer(id, asked.aLong(), asked.aString(), s.m_guildBook,
                                               {s.m_gold, s.m_gem, s.m_pelk}, NowSeconds()));
         }},
        {"friends", &FriendState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_friends.Answer(id, AskedNumbers(request),
                                             {s.m_consumables, s.m_gold, s.m_friendStamina, s.m_userId},
                                             NowSeconds()));
         }},
        {"arena rewards", &ArenaRewardTables::Answers,
         [](PlayerState& s, int id, Request) -> R {
             auto reply = s.m_arenaRewards.Answer(id);
             return reply ? R(Plain(std::move(*reply))) : std::nullopt;
         }},
        {"all-stars league", &AllStarsState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             auto reply = s.m_allStars.Answer(id, AskedNumbers(request), {s.m_gem, s.m_heroes});
             return reply ? R(WithAfter(std::move(*reply))) : std::nullopt;
         }},
        {"arenas", &ArenaState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             auto reply = s.m_arena.Answer(id, AskedNumbers(request),
                                           {s.m_gem, s.m_pelk, s.m_consumables, s.m_heroes}, NowSeconds());
             return reply ? R(WithAfter(std::move(*reply))) : std::nullopt;
         }},
        {"guild war", &GuildWarState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_guildWar.Answer(id, AskedNumbers(request), s.m_guildBook, NowSeconds()));
         }},
        {"battle replays", &AnswersReplays,
         [](PlayerState& s, int, Request request) -> R { return s.Replay(request); }},
        {"chat", &ChatState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             const pbdson::CommonVector asked = AskedVector(request);
             return Plain(
                 s.m_chat.Answer(id, asked.aLong(), asked.aString(), s.m_guildBook, s.m_heroes, NowMs()));
         }},
        {"summon", &SummonState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             const pbdson::CommonVector asked = AskedVector(request);
             SummonState::Reply reply =
                 s.m_summon.Answer(id, asked.aLong(), asked.aString(),
                                   {s.m_gem, s.m_consumables, s.m_heroes, s.m_bag}, NowSeconds());
             Reply out{reply.reply.actionId, std::move(reply.reply.payload), {}};
             // Messages that must reach the client before the reply are moved over in their order.
             for (auto& push : reply.ahead) out.ahead.emplace_back(push.actionId, std::move(push.payload));
             return out;
         }},
        {"towers", &TowerState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_tower.Answer(id, request, {s.m_gold, s.m_gem}, NowSeconds()));
         }},
        {"help texts", &HelpTexts::Answers,
         [](PlayerState& s, int, Request request) -> R {
             return Plain(s.m_help.Answer(AskedVector(request).aString()));
         }},
        {"login and lists", &AnswersLogin,
         [](PlayerState& s, int id, Request request) -> R { return s.LoginAnswer(id, request); }},
        {"guild fund", &GuildFundState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_guildFund.Answer(id, AskedNumbers(request), s.m_guildBook, s.m_userId,
                                               {s.m_pelk, s.m_consumables}, NowSeconds()));
         }},
        {"guild boss", &GuildBossState::Answers,
         [](PlayerState& s, int id, Request) -> R {
             return Plain(s.m_guildBoss.Answer(id, s.m_guildBook, s.m_userId,
                                               {s.m_gold, s.m_pelk, s.m_consumables}, s.m_guildFund,
                                               NowSeconds()));
         }},
        {"scout", &ScoutState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return WithAfter(s.m_scout.Answer(id, AskedNumbers(request), s.m_friendStamina,
                                               {s.m_gold, s.m_consumables}, NowSeconds()));
         }},
        {"quiz", &QuizState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             // Rewards are paid through this callback, so the quiz needs no access to the purse.
             // It runs inside the locked request and must not take the mutex again.
             return Plain(s.m_quiz.Answer(id, AskedNumbers(request), [&s](const std::vector<int64_t>& goods) {
                 return s.GrantPreview(goods, 1);
             }));
         }},
        {"daily quests", &DailyQuestState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_dailyQuests.Answer(
                 id, AskedNumbers(request), NowSeconds(),
                 [&s](const std::vector<int64_t>& goods) { return s.GrantPreview(goods, 1); }));
         }},
        {"labyrinth", &LabyrinthState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_labyrinth.Answer(id, request, s.m_consumables));
         }},
        {"island", &IslandState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_island.Answer(id, AskedNumbers(request), {s.m_gold, s.m_gem, s.m_consumables},
                                            NowSeconds()));
         }},
        {"dungeon", &DungeonState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             DungeonState::Reply reply =
                 s.m_dungeon.Answer(id, AskedNumbers(request), {s.m_gold, s.m_gem}, s.m_heroes);
             return Reply{reply.actionId, std::move(reply.payload), std::move(reply.ahead)};
         }},
        {"tavern", &TavernState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return WithAfter(s.m_tavern.Answer(
                 id, AskedNumbers(request), {s.m_gold, s.m_gem, s.m_consumables, s.m_heroes}, NowSeconds()));
         }},
        {"broken space", &BrokenSpaceState::Answers,
         [](PlayerState& s, int id, Request request) -> R { return s.BrokenSpaceAnswer(id, request); }},
        {"raid zone", &RaidState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(
                 s.m_raid.Answer(id, AskedNumbers(request), {s.m_gold, s.m_consumables}, NowSeconds()));
         }},
        {"sealed land", &SealedLandState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_sealedLand.Answer(id, AskedNumbers(request), {s.m_gold, s.m_gem}));
         }},
        {"event raid", &EventRaidState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_eventRaid.Answer(id, AskedNumbers(request), {s.m_gold, s.m_gem}));
         }},
        {"brave trial", &BraveTrialState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             if (!s.m_trial.Loaded()) return std::nullopt;
             return Plain(s.m_trial.Answer(id, AskedNumbers(request), s.m_heroes,
                                           {s.m_gold, s.m_gem, s.m_pelk, s.m_consumables, s.m_bag}));
         }},
        {"bag", &BagState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_bag.Answer(id, AskedNumbers(request), s.m_gold, s.m_consumables));
         }},
        {"battle tool", &ToolState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             // The tool gets the request both as numbers and as raw bytes.
             auto reply = s.m_tools.Answer(id, AskedNumbers(request), request);
             return reply ? R(Plain(std::move(*reply))) : std::nullopt;
         }},
        {"altar and breeding", &AltarBreedState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             Reply reply = Plain(
                 s.m_altarBreed.Answer(id, AskedNumbers(request), s.m_heroes,
                                       {s.m_gold, s.m_gem, s.m_pelk, s.m_consumables, s.m_bag}, NowMs()));
             // A claimed newborn [5, id, key] is synced ahead of the reward, so the client holds the hero it
             // names. Only a claim's reply is read as numbers: the hero list (200) is no list of numbers.
             if (reply.actionId != kBreedClaim) return reply;
             const std::vector<int64_t> claimed = AskedNumbers(reply.payload);
             // The length test comes first because a reply that is unreadable or has no numbers
             // decodes to an empty list. For [5, 77, 12] the hero with id 77 is sent ahead.
             if (claimed.size() >= 2)
                 reply.ahead.emplace_back(kSyncHero, Bytes(s.m_heroes.ListedOf({claimed[1]})));
             return reply;
         }},
        {"heroes", &HeroState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_heroes.Answer(id, AskedNumbers(request),
                                            {s.m_gold, s.m_gem, s.m_pelk, s.m_consumables, s.m_bag}));
         }},
        {"fusion", &FusionState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             FusionState::Reply reply = s.m_fusion.Answer(id, AskedNumbers(request), s.m_heroes, s.m_bag);
             Reply out{reply.reply.actionId, std::move(reply.reply.payload), {}};
             for (auto& push : reply.ahead) out.ahead.emplace_back(push.actionId, std::move(push.payload));
             return out;
         }},
        {"forge", &ForgeState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             return Plain(s.m_forge.Answer(id, AskedNumbers(request),
                                           {s.m_gold, s.m_gem, s.m_pelk, s.m_consumables, s.m_bag},
                                           s.m_heroes));
         }},
        {"campaign", &CampaignState::Answers,
         [](PlayerState& s, int id, Request request) -> R {
             if (!s.m_campaign.Loaded()) return std::nullopt;
             auto reply = s.m_campaign.Answer(id, AskedNumbers(request),
                                              {s.m_gold, s.m_gem, s.m_pelk, s.m_consumables, s.m_heroes});
             return reply ? R(Plain(std::move(*reply))) : std::nullopt;
         }},
        {"shops and spins", &PlayerState::IsShopAction,
         [](PlayerState& s, int id, Request request) -> R { return s.ShopStep(id, AskedNumbers(request)); }},
        {"store", &AnswersStore,
         [](PlayerState& s, int id, Request request) -> R {
             return s.StoreAnswer(id, AskedNumbers(request));
         }},
        {"line-up rules", &AnswersRule,
         [](PlayerState& s, int, Request request) -> R { return s.Rule(AskedNumbers(request)); }},
        {"pets", &AnswersPets,
         [](PlayerState& s, int id, Request request) -> R {
             // The list needs no pet id, whereas all the other pet requests start with one.
             return id == 360 ? R(s.ListPets()) : s.PetStep(id, AskedNumbers(request));
         }},
        {"rival gems", &AnswersRivalGems,
         [](PlayerState& s, int, Request request) -> R { return s.RivalGems(AskedNumbers(request)); }},
    };
    return kRoutes;
}

// Load uses this to build the lookup. It needs no player object, only the static table, so the ids
// can be claimed without loading anyone.
void PlayerState::ClaimActions(ActionOwners& owners) {
    for (const Route& route : Routes()) owners.ClaimWhere(route.owner, route.answers);
}

// The lookup needs no lock, since Load has filled the map before requests arrive and this only
// reads it. The lock then covers the whole handler, so two requests cannot both spend the same
// gold.
std::optional<PlayerState::Reply> PlayerState::Answer(int actionId, const std::vector<uint8_t>& request) {
    auto it = m_routeOf.find(actionId);
    if (it == m_routeOf.end()) return std::nullopt;
    std::lock_guard lock(m_mutex);
    return it->second->answer(*this, actionId, request);
}

// The first state that knows the battle wins, so the order matters if two of them used the same
// id. Guild war and chat are asked by battle id alone; the other three get the whole request under
// the replay action. An empty request searches for -1.
std::optional<PlayerState::Reply> PlayerState::Replay(const std::vector<uint8_t>& request) {
    // A battle id names one battle of one mode: each state that keeps battles looks for it in turn.
    const std::vector<int64_t> asked = AskedNumbers(request);
    const int64_t battleId = asked.empty() ? -1 : asked[0];
    if (auto reply = m_guildWar.Replay(battleId)) return Plain(std::move(*reply));
    if (auto reply = m_chat.Replay(battleId)) return Plain(std::move(*reply));
    if (auto reply = m_arena.Answer(kReplay, asked, {m_gem, m_pelk, m_consumables, m_heroes}, NowSeconds()))
        return Plain(std::move(*reply));
    if (auto reply = m_allStars.Answer(kReplay, asked, {m_gem, m_heroes})) return Plain(std::move(*reply));
    if (auto reply = m_tools.Answer(kReplay, asked, request)) return Plain(std::move(*reply));
    return std::nullopt;
}

// The reply carries the push id 1 and not the id that was asked. Handlers return it before they
// change anything, so a refusal costs the player nothing.
PlayerState::Reply PlayerState::Refuse(const std::string& text) const {
    pbdson::CommonVector v;
    v.aString() = {text};
    return Reply{kPush, Bytes(v)};
}

// Tests whether the play is allowed before it looks up any rules, so a closed stage is refused
// even when its mode has an entry. Modes 3 and 4 ask the tower and mode 2 asks the campaign. With
// fewer than two numbers there is no stage to test, and the rules are sent.
PlayerState::Reply PlayerState::Rule(const std::vector<int64_t>& asked) const {
    // Sent for a mode without an entry in the rules file and for an empty request. An entry
    // replaces all six vectors, not single ones.
    std::vector<std::vector<int64_t>> vectors = {{1, 0, 0, 6}, {1}, {1}, {}, {0}, {}};
    if (asked.size() >= 2 && (asked[0] == 3 || asked[0] == 4))
        if (auto refused = m_tower.RefuseModePlay(static_cast<int>(asked[0]), asked[1]))
            return Refuse(*refused);
    if (asked.size() >= 2 && asked[0] == kModeCampaign && !m_campaign.MayFight(asked[1]))
        return Refuse("This stage is not open");
    if (!asked.empty()) {
        auto it = m_rules.find(static_cast<int>(asked[0]));
        if (it != m_rules.end()) vectors = it->second;
    }
    pbdson::ListCommonVector list;
    for (auto& numbers : vectors) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        list.aVector().push_back(std::move(v));
    }
    return Reply{279, Bytes(list)};
}

// Answers in the order of the asked ids, with the first record whose leading number matches. Ids
// that are unknown or not positive are left out, so the list can be shorter than the request and
// its places do not line up with it. An id asked twice is sent twice.
PlayerState::Reply PlayerState::RivalGems(const std::vector<int64_t>& asked) const {
    pbdson::ListCommonVector list;
    for (int64_t id : asked) {
        if (id <= 0) continue;
        for (const GemRecord& gem : m_rivalGems) {
            if (gem.longs.empty() || gem.longs[0] != id) continue;
            pbdson::CommonVector v;
            v.aLong() = gem.longs;
            v.aString() = gem.strings;
            list.aVector().push_back(std::move(v));
            break;
        }
    }
    return Reply{kEnemyGems, Bytes(list)};
}

// Writes the same eleven numbers in the same order as Load reads them: id, level, tier, four
// skills, three ruins and power.
PlayerState::Reply PlayerState::ListPets() const {
    pbdson::ListCommonVector list;
    for (const Pet& pet : m_pets) {
        pbdson::CommonVector v;
        v.aLong() = {pet.id, pet.level, pet.tier};
        for (int s : pet.skills) v.aLong().push_back(s);
        for (int r : pet.ruins) v.aLong().push_back(r);
        v.aLong().push_back(pet.power);
        list.aVector().push_back(std::move(v));
    }
    return Reply{360, Bytes(list)};
}

// The pointer leads into m_pets and becomes invalid when a pet is added, so it may be used only
// within the current step.
PlayerState::Pet* PlayerState::FindPet(int id) {
    for (Pet& pet : m_pets)
        if (pet.id == id) return &pet;
    return nullptr;
}

// A pet of tier 2 and level 40 with skills 5, 1, 0, 0 and closed ruins has 200 + 400 + 30 = 630.
// Each step that changes one of these values must call this again, because the power is stored in
// the pet.
int64_t PlayerState::PowerOf(const Pet& pet) {
    int64_t power = 100 * pet.tier + 10 * pet.level;
    for (int s : pet.skills) power += 5 * s;
    for (int r : pet.ruins) power += 8 * r;
    return power;
}

// Pays a whole price or nothing: all amounts are tested before the first is taken. The result
// lists what was paid, so 300 of 1000 gold gives {1, 700, -300}. An empty optional means too
// little is held, while an empty list inside it means the price was zero, so callers must test the
// optional and not the list.
std::optional<std::vector<int64_t>> PlayerState::Spend(int64_t gold, int64_t gem,
                                                       const std::map<int, int64_t>& items) {
    if (gold > m_gold || gem > m_gem) return std::nullopt;
    for (const auto& [key, count] : items) {
        auto it = m_consumables.find(key);
        // A missing item counts as 0, which still passes when the price asks for none of it.
        if ((it == m_consumables.end() ? 0 : it->second) < count) return std::nullopt;
    }
    std::vector<int64_t> reward;
    if (gold > 0) {
        m_gold -= gold;
        reward.insert(reward.end(), {kRewardGold, m_gold, -gold});
    }
    if (gem > 0) {
        m_gem -= gem;
        reward.insert(reward.end(), {kRewardGem, m_gem, -gem});
    }
    for (const auto& [key, count] : items) {
        // Skipping zero counts keeps the lookup below from adding an empty entry for an item the
        // player never had. For the rest the test above has proved that the entry exists.
        if (count <= 0) continue;
        // The total is read after the subtraction, as the client expects the new amount beside the
        // negative change.
        const int64_t total = m_consumables[key] -= count;
        reward.insert(reward.end(), {kRewardMaterial, kMaterialConsumable, key, total, -count});
    }
    return reward;
}

// Every step follows one order: refuse what is not allowed, find the price, pay with Spend, then
// change the pet and its power. Keeping the payment last among the tests means a refused step
// takes nothing, and keeping the change after it means an unpaid step gives nothing.
std::optional<PlayerState::Reply> PlayerState::PetStep(int actionId, const std::vector<int64_t>& asked) {
    const auto id = RequestBounds::Key(asked, 0);
    if (!id) return Refuse("Pet not given");
    const int petId = *id;
    // The reply begins with what changed, such as pet id and new level, and the paid amounts
    // follow in the same list.
    auto reply = [&](std::vector<int64_t> head, const std::vector<int64_t>& reward) {
        head.insert(head.end(), reward.begin(), reward.end());
        return Reply{actionId, Numbers(std::move(head))};
    };
    // Activation comes before the common lookup, because it is the one step for which the pet must
    // not be owned yet.
    if (actionId == 361) {
        const Catalogue* entry = nullptr;
        for (const auto& c : m_catalogue)
            if (c.id == petId) entry = &c;
        if (!entry) return Refuse("Pet not found");
        // Tested before paying, so that asking twice does not charge the fee twice.
        if (FindPet(petId)) return Refuse("Pet already activated");
        auto reward = Spend(0, entry->feeUnlock, {});
        if (!reward) return Refuse("Not enough gem");
        Pet pet;
        pet.id = petId;
        pet.power = PowerOf(pet);
        m_pets.push_back(pet);
        return reply({petId}, *reward);
    }
    Pet* pet = FindPet(petId);
    if (!pet) return Refuse("Pet not activated");
    // Levelling and evolving exclude each other through this flag. A tier 1 pet at level 30 can no
    // longer level up but may evolve, and at tier 2 the cap is 60, so it can level again.
    const bool atCap = pet->level >= LevelCap(pet->tier);
    switch (actionId) {
        case 362: {
            if (atCap) return Refuse("Pet level max");
            auto price = m_levelPrices.find(pet->level);
            if (price == m_levelPrices.end()) return Refuse("No price for this level");
            auto reward = Spend(price->second.gold, 0, {{kMonsterSoul, price->second.soul}});
            if (!reward) return Refuse("Not enough resources");
            ++pet->level;
            pet->power = PowerOf(*pet);
            return reply({petId, pet->level}, *reward);
        }
        case 363: {
            if (!atCap || pet->tier >= kMaxTier) return Refuse("Pet can not evolve");
            // Uses the row of the level at which the pet stands, here for its evolve columns. At
            // tier 1 that is normally level 30.
            auto price = m_levelPrices.find(pet->level);
            if (price == m_levelPrices.end()) return Refuse("No price for this level");
            auto reward = Spend(price->second.tierGold, 0, {{kMonsterSoul, price->second.tierSoul}});
            if (!reward) return Refuse("Not enough resources");
            ++pet->tier;
            // The tier has already been raised, so reaching tier 2 opens the second skill, at
            // index 1. A skill that already has a level keeps it.
            int& opened = pet->skills[pet->tier - 1];
            if (opened <= 0) opened = 1;
            pet->power = PowerOf(*pet);
            return reply({petId, pet->tier}, *reward);
        }
        case 364: {
            // Skills are numbered from 1, so a missing number becomes 0 and is refused with the
            // other invalid ones.
            const int64_t skill = asked.size() > 1 ? asked[1] : 0;
            if (skill < 1 || skill > 4) return Refuse("Invalid skill");
            // A reference into the pet, so the increment after the payment changes the stored
            // level.
            int& level = pet->skills[skill - 1];
            if (level <= 0) return Refuse("Skill not open");
            if (level >= kMaxSkillLevel) return Refuse("Skill level max");
            auto price = m_skillPrices.find(level);
            if (price == m_skillPrices.end()) return Refuse("No price for this level");
            auto reward =
                Spend(price->second.gold[skill - 1], 0, {{kChaosStone, price->second.chaos[skill - 1]}});
            if (!reward) return Refuse("Not enough resources");
            ++level;
            // Checked after the increment, so the step that brings the last of the four skills to
            // 30 opens the ruins at once. Ruins that already have a level are left alone.
            bool allMax = true;
            for (int s : pet->skills) allMax = allMax && s >= kMaxSkillLevel;
            if (allMax)
                for (int& r : pet->ruins) r = r > 0 ? r : 1;
            pet->power = PowerOf(*pet);
            return reply({petId, skill, level}, *reward);
        }
        case 365: {
            // Gives back the gold the levels cost.
            int64_t refund = 0;
            // Adds the price of each step already made: a pet at level 3 gets back the gold of
            // rows 1 and 2. Levels without a price row add nothing. The sum must be made before
            // the reset below, which loses the level.
            for (int l = 1; l < pet->level; ++l) {
                auto price = m_levelPrices.find(l);
                if (price != m_levelPrices.end()) refund += price->second.gold;
            }
            *pet = Pet{pet->id};
            // The reset keeps only the id, so tier, skills and ruins are back at their defaults
            // and the power has to follow.
            pet->power = PowerOf(*pet);
            // A pet still at level 1 has no steps to pay back, and the reply then has no reward
            // entry.
            if (refund <= 0) return Reply{actionId, Numbers({})};
            m_gold += refund;
            // The same gold entry as for a payment, but with a positive change.
            return Reply{actionId, Numbers({kRewardGold, m_gold, refund})};
        }
        case 366: {
            // Ruins are numbered from 0, unlike skills, so a missing number has to become -1 to be
            // refused; 0 would mean the first ruin.
            const int64_t index = asked.size() > 1 ? asked[1] : -1;
            if (index < 0 || index > 2) return Refuse("Invalid ruin");
            int& level = pet->ruins[index];
            // Ruins open together in the skill step, so until all four skills are at their limit
            // this refuses a pet whose ruins are at 0.
            if (level <= 0) return Refuse("Ruin not open");
            if (level >= kMaxRuinLevel) return Refuse("Ruin level max");
            auto price = m_ruinPrices.find(level);
            if (price == m_ruinPrices.end()) return Refuse("No price for this level");
            auto reward = Spend(price->second.gold, 0, {{kChaosStone, price->second.chaos}});
            if (!reward) return Refuse("Not enough resources");
            ++level;
            pet->power = PowerOf(*pet);
            return reply({petId, index, level}, *reward);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace devserver
