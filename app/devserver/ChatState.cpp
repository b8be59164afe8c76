/*
 * Serves the chat requests from message lists held in memory, one per channel. Load fills them
 * from the file, turning ages into clock times, and sets the last time handed out. Answer then
 * treats the VIP flag and guild recruiting as special cases and looks other requests up in a route
 * table, which leads to Send or History. A sent message gets its time from NextTime and its id
 * from Add, and the reply is the same history a read would give. Replay stands apart and knows
 * just the battle ids met while loading.
 */
#include "ChatState.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ModeReplies.h"
#include "StateTables.h"

namespace devserver {

namespace {

using json = nlohmann::json;

constexpr int kKindText = 0;
constexpr int kKindHero = 1;
constexpr int kKindRecruit = 2;
constexpr int kKindBattle = 3;
constexpr int kSharedBattleMode = 1;
constexpr int kOfficer = 1;  // server positions from elder up may recruit
// The longest message a player may send, in characters.
constexpr size_t kMaxMessageLength = 200;

// Characters of UTF-8 text: every byte but the continuation bytes.
size_t CharactersOf(const std::string& text) {
    // A continuation byte has the form 10xxxxxx, so masking with 0xC0 gives 0x80 and it is not
    // counted. A two-byte letter such as é adds one, and 200 characters can therefore take up to
    // 800 bytes.
    size_t count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// Why a player's text is not sent, or "" when it may be.
std::string RefusalOf(const std::vector<std::string>& texts) {
    // Only the first text is looked at, and it is also the only one Send and Recruit store. A text
    // of exactly 200 characters still passes.
    if (texts.empty() || texts[0].empty()) return "Write a message first.";
    if (CharactersOf(texts[0]) > kMaxMessageLength)
        return "That message is too long: " + std::to_string(kMaxMessageLength) + " characters at most.";
    return {};
}

struct Route {
    int actionId;
    ChatState::Channel channel;
    bool send;
};

// Requests 106 and 107 have no row here because Answer handles them before the lookup. The recruit
// and administration channels have reading rows only.
constexpr Route kRoutes[] = {
    {102, ChatState::kWorld, true},    {103, ChatState::kWorld, false}, {104, ChatState::kGuild, true},
    {105, ChatState::kGuild, false},   {280, ChatState::kServer, true}, {281, ChatState::kServer, false},
    {108, ChatState::kRecruit, false}, {701, ChatState::kAdmin, false},
};

constexpr std::pair<const char*, ChatState::Channel> kFileChannels[] = {
    {"world", ChatState::kWorld}, {"server", ChatState::kServer}, {"recruit", ChatState::kRecruit},
    {"guild", ChatState::kGuild}, {"admin", ChatState::kAdmin},
};

// The pointer refers to the static table, so it stays valid for the whole run; null means the id
// is not a routed chat request.
const Route* RouteOf(int actionId) {
    for (const Route& route : kRoutes)
        if (route.actionId == actionId) return &route;
    return nullptr;
}

// A number the client left out reads as 0. A history asked without a time thus returns every
// message stamped later than 0, and a send without a kind counts as plain text.
int64_t At(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

pbdson::PbUser UserFrom(const json& u) {
    pbdson::PbUser user;
    user.set_id(static_cast<int32_t>(StateTables::Cell(u, "id")));
    user.set_name(u.value("name", std::string()));
    // An entry without a username shows its name instead.
    user.set_username(u.value("username", u.value("name", std::string())));
    user.set_level(static_cast<int32_t>(StateTables::Cell(u, "level")));
    for (const auto& a : u.value("avatar", json::array()))
        if (a.is_number_integer()) user.avatar().push_back(a.get<int32_t>());
    user.vipInfo().push_back(static_cast<int32_t>(StateTables::Cell(u, "vip")));
    pbdson::CommonVector frame;
    frame.aLong() = {StateTables::Cell(u, "frame")};
    user.set_userInfo(std::move(frame));
    const json guild = u.value("guild", json::array());
    // The guild is written as [id, name]. Anything else, including a missing entry, leaves the
    // clan unset instead of failing the load.
    if (guild.is_array() && guild.size() >= 2 && guild[0].is_number_integer() && guild[1].is_string()) {
        pbdson::CommonVector clan;
        clan.aLong() = {guild[0].get<int64_t>()};
        clan.aString() = {guild[1].get<std::string>()};
        user.set_clanInfo(std::move(clan));
    }
    return user;
}

}  // namespace

bool ChatState::Answers(int actionId) {
    return RouteOf(actionId) != nullptr || actionId == 107 || actionId == kHideVip;
}

// Expects to run before the first request. The sender is stored before the file is read, so the
// player can still write when the file is missing and the channels start empty.
void ChatState::Load(const std::filesystem::path& dataDir, Sender me, int64_t nowMs) {
    m_me = std::move(me);
    m_lastTime = 0;
    const json root = StateTables::ReadJson(dataDir / "devserver/player/chat.json");
    if (!root.is_object()) return;
    for (const auto& [key, channel] : kFileChannels) {
        std::vector<std::pair<int64_t, pbdson::ChatMsg>> loaded;
        for (const json& m : root.value(key, json::array())) {
            if (!m.is_object()) continue;
            pbdson::ChatMsg msg;
            msg.set_type(static_cast<int32_t>(StateTables::Cell(m, "type")));
            msg.set_message(m.value("message", std::string()));
            if (m.contains("user")) msg.set_user(UserFrom(m.at("user")));
            if (m.contains("hero")) {
                const json& h = m.at("hero");
                pbdson::PbTeamHeroInfo hero;
                hero.set_id(StateTables::Cell(h, "id"));
                hero.set_heroId(static_cast<int32_t>(StateTables::Cell(h, "heroId")));
                hero.set_level(static_cast<int32_t>(StateTables::Cell(h, "level")));
                hero.set_star(static_cast<int32_t>(StateTables::Cell(h, "star")));
                for (const auto& p : h.value("point", json::array()))
                    if (p.is_number()) hero.point().push_back(p.get<int64_t>());
                msg.set_hero(std::move(hero));
            }
            if (m.contains("info")) {
                pbdson::CommonVector info;
                for (const auto& n : m.at("info"))
                    if (n.is_number()) info.aLong().push_back(n.get<int64_t>());
                // The first number of a shared battle's info is its battle id; remembering it here
                // is what lets Replay answer for it.
                if (msg.type() == kKindBattle && !info.aLong().empty()) m_battleIds.insert(info.aLong()[0]);
                msg.set_info(std::move(info));
            }
            // Ages are seconds and times milliseconds: with nowMs at 1,000,000, an age of 90
            // becomes 910,000.
            loaded.emplace_back(nowMs - StateTables::Cell(m, "age") * 1000, std::move(msg));
        }
        // History walks a channel in stored order and promises oldest first, so the file's order
        // cannot be relied on. The stable sort keeps messages of equal age as the file lists them.
        std::stable_sort(loaded.begin(), loaded.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        // Messages are added only after sorting, so that within a channel the ids rise together
        // with the times.
        for (auto& [time, msg] : loaded) {
            msg.set_reqTime(time);
            Add(channel, std::move(msg));
        }
    }
    // The file's messages are older than now; later messages are stamped from the clock on.
    m_lastTime = 0;
    // Each list is sorted, so its last message is its newest; the greatest of these becomes the
    // floor for NextTime.
    for (const auto& [channel, messages] : m_channels)
        if (!messages.empty()) m_lastTime = std::max(m_lastTime, messages.back().reqTime());
}

size_t ChatState::Count(Channel channel) const {
    auto it = m_channels.find(channel);
    return it == m_channels.end() ? 0 : it->second.size();
}

// Ids come from one sequence shared by the channels. The caller must have set reqTime already, and
// must add in time order, since nothing is sorted after loading.
void ChatState::Add(Channel channel, pbdson::ChatMsg msg) {
    msg.set_msgId(m_nextMsgId++);
    m_channels[channel].push_back(std::move(msg));
}

// Times strictly increase even if the clock stands still or steps back. With the last time at 5000
// and the clock at 5000 the result is 5001; with the clock at 7000 it is 7000.
int64_t ChatState::NextTime(int64_t nowMs) {
    m_lastTime = std::max(nowMs, m_lastTime + 1);
    return m_lastTime;
}

// Built anew for each message, so guild and VIP display are those of the moment of sending.
// Joining a guild or hiding VIP later does not alter messages already stored.
pbdson::PbUser ChatState::OwnUser(const GuildBook& guild) const {
    pbdson::PbUser user;
    user.set_id(static_cast<int32_t>(m_me.id));
    user.set_name(m_me.name);
    user.set_username(m_me.username);
    user.set_level(m_me.level);
    user.avatar() = {m_me.avatarType, m_me.avatarKey};
    user.vipInfo() = {m_hideVip > 0 ? 0 : m_me.vip};
    pbdson::CommonVector frame;
    frame.aLong() = {m_me.frame};
    user.set_userInfo(std::move(frame));
    if (guild.InGuild()) {
        pbdson::CommonVector clan;
        clan.aLong() = {guild.guildId};
        clan.aString() = {guild.guildName};
        user.set_clanInfo(std::move(clan));
    }
    return user;
}

ChatState::Reply ChatState::History(Channel channel, int actionId, int64_t after) const {
    pbdson::ChatHistory history;
    // The comparison is strict, so a client that passes the time of its newest message does not
    // get that message again. The number set below counts the messages in this reply, not those in
    // the channel.
    if (auto it = m_channels.find(channel); it != m_channels.end())
        for (const pbdson::ChatMsg& msg : it->second)
            if (msg.reqTime() > after) history.aChat().push_back(msg);
    history.set_number(static_cast<int32_t>(history.aChat().size()));
    return Reply{actionId, StateTables::Bytes(history)};
}

ChatState::Reply ChatState::Send(Channel channel, int actionId, const std::vector<int64_t>& asked,
                                 const std::vector<std::string>& texts, const GuildBook& guild,
                                 const HeroState& heroes, int64_t nowMs) {
    const int64_t after = At(asked, 0);
    const int kind = static_cast<int>(At(asked, 1));
    pbdson::ChatMsg msg;
    msg.set_type(kind);
    if (kind == kKindHero) {
        // The hero id is the third number. The hero's key, level and star are written into the
        // message, so the shared card does not follow later upgrades.
        const HeroState::Hero* hero = asked.size() > 2 ? heroes.Find(asked[2]) : nullptr;
        if (!hero) return ModeReplies::Refuse("That hero cannot be shared.");
        pbdson::PbTeamHeroInfo info;
        info.set_id(hero->id);
        info.set_heroId(hero->heroKey);
        info.set_level(hero->level);
        info.set_star(hero->star);
        msg.set_hero(std::move(info));
    } else if (kind == kKindText) {
        if (const std::string refusal = RefusalOf(texts); !refusal.empty())
            return ModeReplies::Refuse(refusal);
        msg.set_message(texts[0]);
    } else {
        // Recruiting has its own request, and shared battles enter only through the file, so both
        // kinds are refused here.
        return ModeReplies::Refuse("That message cannot be sent here.");
    }
    msg.set_user(OwnUser(guild));
    // Every refusal lies above this point, so a refused send uses up neither a time nor an id.
    msg.set_reqTime(NextTime(nowMs));
    Add(channel, std::move(msg));
    return History(channel, actionId, after);
}

ChatState::Reply ChatState::Recruit(const std::vector<int64_t>& asked, const std::vector<std::string>& texts,
                                    const GuildBook& guild, int64_t nowMs) {
    // Membership is tested before the position, so a player without a guild gets the fitting
    // refusal.
    if (!guild.InGuild()) return ModeReplies::Refuse("You are not in a guild.");
    if (guild.position < kOfficer) return ModeReplies::Refuse("Only the guild's officers may recruit.");
    if (const std::string refusal = RefusalOf(texts); !refusal.empty()) return ModeReplies::Refuse(refusal);
    pbdson::ChatMsg msg;
    msg.set_type(kKindRecruit);
    msg.set_message(texts[0]);
    msg.set_user(OwnUser(guild));
    msg.set_reqTime(NextTime(nowMs));
    Add(kRecruit, std::move(msg));
    // The reply carries the request's own id 107, although the same channel is read with 108.
    return History(kRecruit, 107, At(asked, 0));
}

ChatState::Reply ChatState::Answer(int actionId, const std::vector<int64_t>& asked,
                                   const std::vector<std::string>& texts, const GuildBook& guild,
                                   const HeroState& heroes, int64_t nowMs) {
    if (actionId == kHideVip) {
        const int64_t flag = At(asked, 0);
        // Any value but 0 or 1 is refused before the stored flag changes.
        if (flag != 0 && flag != 1) return ModeReplies::Refuse("Unknown setting.");
        m_hideVip = static_cast<int>(flag);
        return ModeReplies::Numbers(kHideVip, {flag});
    }
    if (actionId == 107) return Recruit(asked, texts, guild, nowMs);
    const Route* route = RouteOf(actionId);
    if (!route) return ModeReplies::Refuse("Unknown chat request.");
    // Reading the guild channel without a guild yields an empty history under the asked id, not an
    // error; only writing is refused.
    if (route->channel == kGuild && !guild.InGuild()) {
        if (route->send) return ModeReplies::Refuse("You are not in a guild.");
        return Reply{actionId, StateTables::Bytes(pbdson::ChatHistory{})};
    }
    if (route->send) return Send(route->channel, actionId, asked, texts, guild, heroes, nowMs);
    return History(route->channel, actionId, At(asked, 0));
}

// An empty result tells the caller that the id is not a chat battle, which differs from a refusal.
std::optional<ChatState::Reply> ChatState::Replay(int64_t battleId) const {
    if (!m_battleIds.contains(battleId)) return std::nullopt;
    pbdson::PbListBattleResult record = ModeReplies::BattleRecord(kReplay, kSharedBattleMode, {});
    // The record is given the asked id, so the reply names the battle the client wanted.
    record.set_battleId(battleId);
    return Reply{kReplay, StateTables::Bytes(record)};
}

}  // namespace devserver
