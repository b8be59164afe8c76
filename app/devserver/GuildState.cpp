/*
 * Runs the guild requests of one player against the guilds loaded from guild.json: searching,
 * founding, joining, leaving, roles, applications, roll call and red dots. Two records overlap:
 * the caller's GuildBook describes the player's own guild, while m_guilds holds all guilds along
 * with motto, activity and applications. Pull copies the book over the matching guild at the start
 * of Answer and again after edits, so name, flag and members must be changed in the book, or the
 * next Pull undoes the change. Join goes the other way and fills the book from a guild. Currency
 * is changed through the caller's purse once the checks have passed.
 */
#include "GuildState.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;

constexpr int kRedDotAction = 114;
// RedDots adds dot 10 while today's roll call is unanswered and dot 12 while applications wait for
// an officer.
constexpr int kRollCallDot = 10;
constexpr int kApplicationDot = 12;
// Positions are ordered by rank, so an officer check is position >= kCoLeader; a player who joins
// through a request starts at 0.
constexpr int kLeader = 3;
constexpr int kCoLeader = 2;
// Name and mail limits count characters after trimming, while kMaxMotto counts bytes.
constexpr int kMinName = 6;
constexpr int kMaxName = 20;
constexpr int kMinMail = 10;
constexpr size_t kMaxMotto = 120;
// Type codes placed before a balance and its change in the replies.
constexpr int kBonusGold = 1;
constexpr int kBonusGem = 2;
constexpr int kBonusPelk = 12;

// The ids have gaps, so Answers searches this list. A new case in Answer needs its id here too, or
// Answers will deny it.
constexpr int kActions[] = {114, 400, 401, 402, 403, 405, 406, 407, 408, 410, 427, 428, 429, 463, 466};

GuildState::Reply Refuse(const std::string& text) { return StateTables::RefusalReply<GuildState::Reply>(text); }
GuildState::Reply Numbers(int actionId, std::vector<int64_t> numbers) {
    return StateTables::NumbersReply<GuildState::Reply>(actionId, std::move(numbers));
}
// The plain success reply, for requests whose result needs no numbers.
GuildState::Reply Empty(int actionId) { return Numbers(actionId, {}); }

std::string Trim(const std::string& text) {
    // Text made only of blanks becomes empty. Past that check a non-blank character exists, so the
    // search from the end must succeed.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

int Characters(const std::string& text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        // Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10. A
        // two-byte letter such as C3 A9 counts once, since A9 & C0 is 80.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 127 become where char is signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A number missing from the request reads as 0, which the cases below rely on: flag 0 is refused,
// and guild 0 in a 405 means the player's own.
int64_t At(const std::vector<int64_t>& v, size_t i) { return i < v.size() ? v[i] : 0; }

// The pointer goes into book.members, so it must not be used once that list grows or shrinks.
// Returns null for an unknown id.
GuildMember* MemberOf(GuildBook& book, int64_t id) {
    for (auto& m : book.members)
        if (m.id == id) return &m;
    return nullptr;
}

std::vector<int> Pair(const json& row, const char* key, int a, int b) {
    auto it = row.find(key);
    // Falls back to the given pair unless the key holds an array of at least two entries; further
    // entries are ignored.
    if (it == row.end() || !it->is_array() || it->size() < 2) return {a, b};
    return {(*it)[0].get<int>(), (*it)[1].get<int>()};
}

}  // namespace

bool GuildState::Answers(int actionId) {
    return std::find(std::begin(kActions), std::end(kActions), actionId) != std::end(kActions);
}

void GuildState::Load(const std::filesystem::path& dataDir, Player player, int64_t nowSeconds) {
    // The player is stored before the file is looked at, so Me works even when no guild data is
    // found.
    m_player = std::move(player);
    const json root = StateTables::ReadJson(dataDir / "devserver" / "player" / "guild.json");
    if (!root.is_object()) return;
    m_createCostGem = StateTables::Cell(root, "createCostGem");
    m_renameCostPelk = StateTables::Cell(root, "renameCostPelk");
    m_rollCallGold = StateTables::Cell(root, "rollCallGold");
    m_rollCallAmount = StateTables::Cell(root, "rollCallAmount");
    // At least 1, so that a missing or negative limit still leaves room for a founder.
    m_maxMember = static_cast<int>(std::max<int64_t>(1, StateTables::Cell(root, "maxMember")));
    for (const json& id : root.value("redDots", json::array()))
        if (id.is_number_integer()) m_redDots.push_back(id.get<int64_t>());
    const json start = root.value("startIn", json::object());
    m_startGuild = StateTables::Cell(start, "guild");
    // Clamped to the known ranks 0 to 3, since later checks compare positions by size.
    m_startPosition = static_cast<int>(std::clamp<int64_t>(StateTables::Cell(start, "position"), 0, kLeader));
    for (const json& row : root.value("guilds", json::array())) {
        Guild g;
        g.id = StateTables::Cell(row, "id");
        g.name = row.value("name", std::string());
        g.level = static_cast<int>(StateTables::Cell(row, "level"));
        g.exp = StateTables::Cell(row, "exp");
        g.maxExp = StateTables::Cell(row, "maxExp");
        g.flag = static_cast<int>(StateTables::Cell(row, "flag"));
        g.open = row.value("open", false);
        g.motto = row.value("motto", std::string());
        for (const json& m : row.value("members", json::array())) {
            GuildMember member;
            member.id = StateTables::Cell(m, "id");
            member.name = m.value("name", std::string());
            member.level = static_cast<int>(StateTables::Cell(m, "level"));
            member.position = static_cast<int>(StateTables::Cell(m, "position"));
            const auto avatar = Pair(m, "avatar", 1, 1);
            member.avatarType = avatar[0];
            member.avatarKey = avatar[1];
            member.avatarFrame = static_cast<int>(StateTables::Cell(m, "frame"));
            member.lastAction = m.value("lastAction", int64_t{-1});
            // Power isn't read from the file but derived as a thousand per level, the same rule as
            // in Me and for accepted applicants.
            member.power = member.level * 1000;
            g.members.push_back(std::move(member));
        }
        // The file gives the age of each line in seconds, which becomes a timestamp in
        // milliseconds: with now at 1000, an age of 60 is stored as 940000. Malformed entries are
        // skipped. Lines are kept in file order, and Info reads them backwards, so the file should
        // list the oldest first.
        for (const json& a : row.value("activity", json::array()))
            if (a.is_array() && a.size() >= 2 && a[0].is_number() && a[1].is_string())
                g.activity.emplace_back((nowSeconds - a[0].get<int64_t>()) * 1000, a[1].get<std::string>());
        for (const json& w : row.value("waiting", json::array())) {
            Applicant applicant;
            applicant.id = StateTables::Cell(w, "id");
            applicant.name = w.value("name", std::string());
            applicant.level = static_cast<int>(StateTables::Cell(w, "level"));
            const auto avatar = Pair(w, "avatar", 1, 1);
            applicant.avatarType = avatar[0];
            applicant.avatarKey = avatar[1];
            applicant.frame = static_cast<int>(StateTables::Cell(w, "frame"));
            g.waiting.push_back(std::move(applicant));
        }
        m_guilds.push_back(std::move(g));
    }
    m_loaded = true;
}

// Returns a pointer into m_guilds, which stops being valid when a guild is added; null for an
// unknown id.
GuildState::Guild* GuildState::Find(int64_t id) {
    for (auto& g : m_guilds)
        if (g.id == id) return &g;
    return nullptr;
}

// Copies the player's book over the matching guild. The member list is replaced as a whole, so a
// member added only to the guild would vanish here. Motto, open flag, activity and applications
// aren't touched, and a book without a guild, or with an unknown one, changes nothing.
void GuildState::Pull(const GuildBook& book) {
    if (!book.InGuild()) return;
    Guild* g = Find(book.guildId);
    if (!g) return;
    g->name = book.guildName;
    g->flag = book.flag;
    g->level = book.level;
    g->exp = book.exp;
    g->maxExp = book.maxExp;
    g->members = book.members;
}

// The player as a guild member, with the position left for Join to set.
GuildMember GuildState::Me() const {
    GuildMember me;
    me.id = m_player.id;
    me.name = m_player.name;
    me.level = m_player.level;
    me.avatarType = m_player.avatarType;
    me.avatarKey = m_player.avatarKey;
    me.avatarFrame = 1;
    me.lastAction = -1;
    me.power = m_player.level * 1000;
    return me;
}

void GuildState::Join(GuildBook& book, Guild& guild, int position, int64_t nowSeconds) {
    GuildMember me = Me();
    me.position = position;
    // The player enters the guild's list before that list is copied to the book, so both hold the
    // same members.
    guild.members.push_back(me);
    // Joining settles the player's own pending application to this guild, so officers don't see a
    // member among the applicants.
    guild.waiting.erase(std::remove_if(guild.waiting.begin(), guild.waiting.end(),
                                       [this](const Applicant& a) { return a.id == m_player.id; }),
                        guild.waiting.end());
    book.guildId = guild.id;
    book.guildName = guild.name;
    book.position = position;
    book.flag = guild.flag;
    book.level = guild.level;
    book.exp = guild.exp;
    book.maxExp = guild.maxExp;
    book.members = guild.members;
    Note(guild, m_player.name + " joined the guild", nowSeconds);
}

void GuildState::StartIn(GuildBook& book, int64_t nowSeconds) {
    Guild* guild = m_startGuild > 0 ? Find(m_startGuild) : nullptr;
    // A player who already has a guild keeps it, and a start guild that is 0 or unknown means
    // starting without one.
    if (!guild || book.InGuild()) return;
    // A player who starts as leader takes the place of the file's leader, who drops to co-leader.
    // This comes before Join, which copies the changed list into the book.
    if (m_startPosition == kLeader)
        for (GuildMember& m : guild->members)
            if (m.position == kLeader) m.position = kCoLeader;
    Join(book, *guild, m_startPosition, nowSeconds);
}

void GuildState::Note(Guild& guild, const std::string& line, int64_t nowSeconds) {
    // Stored in milliseconds and appended, which keeps the newest line last, as Info expects.
    guild.activity.emplace_back(nowSeconds * 1000, line);
}

std::vector<int64_t> GuildState::RedDots(const GuildBook& book, int64_t nowSeconds) const {
    // The loaded dots are sent whether or not the player has a guild; the computed ones below need
    // one.
    std::vector<int64_t> dots = m_redDots;
    if (!book.InGuild()) return dots;
    // Compares day numbers, not elapsed time: second 172799 is day 1 and 172800 is day 2, so the
    // dot returns at the day boundary however late the last answer came.
    if (m_rollCallDay != nowSeconds / 86400) dots.push_back(kRollCallDot);
    // Only officers can answer applications, so lower ranks don't get this dot.
    if (book.position >= kCoLeader)
        for (const Guild& g : m_guilds)
            if (g.id == book.guildId && !g.waiting.empty()) dots.push_back(kApplicationDot);
    return dots;
}

// Serves both as the reply to 114 and as the source of the payload that withDots attaches to other
// replies.
GuildState::Reply GuildState::RedDotPush(const GuildBook& book, int64_t nowSeconds) const {
    pbdson::ListCommonVector list;
    pbdson::CommonVector v;
    v.aLong() = RedDots(book, nowSeconds);
    list.aVector().push_back(std::move(v));
    return Reply{kRedDotAction, Bytes(list)};
}

// Reads members, name and flag from the guild record, not the book, so it depends on the Pull at
// the start of Answer to show the player's own guild up to date. Activity lines go out as the
// timestamp, an underscore and the text.
GuildState::Reply GuildState::Info(const Guild& g) const {
    pbdson::ClanInfor clan;
    clan.set_id(static_cast<int32_t>(g.id));
    clan.set_name(g.name);
    clan.set_numberMember(static_cast<int32_t>(g.members.size()));
    clan.set_maxMember(m_maxMember);
    clan.set_status(g.motto);
    clan.set_avatar(g.flag);
    clan.set_level(g.level);
    clan.set_exp(g.exp);
    clan.set_maxExp(g.maxExp);
    // Newest first, as a log reads.
    for (auto it = g.activity.rbegin(); it != g.activity.rend(); ++it)
        clan.activityLog().push_back(std::to_string(it->first) + "_" + it->second);
    for (const GuildMember& m : g.members) {
        pbdson::ClanMember member;
        member.set_id(static_cast<int32_t>(m.id));
        member.set_name(m.name);
        member.set_level(m.level);
        member.set_position(m.position);
        member.avatar() = {m.avatarType, m.avatarKey};
        member.avatarFrame() = {m.avatarFrame};
        member.set_lastAction(m.lastAction);
        clan.member().push_back(std::move(member));
    }
    return Reply{405, Bytes(clan)};
}

GuildState::Reply GuildState::Search(const std::string& text) const {
    const std::string wanted = Lower(Trim(text));
    pbdson::ClanList list;
    for (const Guild& g : m_guilds) {
        // A blank search lists every guild. Otherwise the id must match in full, while any part of
        // the name will do, in either case: 12 finds guild 12 and a guild named Team12, but not
        // guild 112 by its id.
        const bool match = wanted.empty() || std::to_string(g.id) == wanted ||
                           Lower(g.name).find(wanted) != std::string::npos;
        if (!match) continue;
        pbdson::ClanInfor clan;
        clan.set_id(static_cast<int32_t>(g.id));
        clan.set_name(g.name);
        clan.set_level(g.level);
        clan.set_numberMember(static_cast<int32_t>(g.members.size()));
        clan.set_maxMember(m_maxMember);
        clan.set_avatar(g.flag);
        list.clan().push_back(std::move(clan));
    }
    return Reply{408, Bytes(list)};
}

GuildState::Reply GuildState::Waiting(const GuildBook& book) {
    pbdson::PbListUser list;
    // A player who isn't an officer gets an empty list, not a refusal.
    Guild* g = book.InGuild() && book.position >= kCoLeader ? Find(book.guildId) : nullptr;
    if (g)
        for (const Applicant& a : g->waiting) {
            pbdson::PbUser user;
            user.set_id(static_cast<int32_t>(a.id));
            user.set_name(a.name);
            user.set_level(a.level);
            user.avatar() = {a.avatarType, a.avatarKey};
            pbdson::CommonVector info;
            info.aLong() = {a.frame};
            user.set_userInfo(std::move(info));
            list.aUser().push_back(std::move(user));
        }
    return Reply{401, Bytes(list)};
}

GuildState::Reply GuildState::Answer(int actionId, const std::vector<int64_t>& asked,
                                     const std::vector<std::string>& texts, GuildBook& book, Purse purse,
                                     int64_t nowSeconds) {
    // Takes over changes made to the book since the last request, before any case reads the guild.
    Pull(book);
    const std::string text = texts.empty() ? std::string() : texts[0];
    // Null without a guild or when the book names one not in m_guilds; the cases that need the
    // guild test this first. Founding a guild can move the elements of m_guilds, but that case
    // requires a player without a guild, so this pointer is null there.
    Guild* mine = book.InGuild() ? Find(book.guildId) : nullptr;
    // Adds a fresh red dot push behind the reply. The dots are worked out from the book when this
    // is called, so it has to come after the change that affects them.
    auto withDots = [&](Reply reply) {
        reply.after.emplace_back(kRedDotAction, RedDotPush(book, nowSeconds).payload);
        return reply;
    };
    switch (actionId) {
        case kRedDotAction:
            return RedDotPush(book, nowSeconds);
        case 427: {
            pbdson::CommonVector v;
            v.aString() = {book.InGuild() ? book.guildName : std::string()};
            v.aLong() = {book.InGuild() ? book.guildId : 0, book.InGuild() ? book.position : 0};
            return Reply{427, Bytes(v)};
        }
        case 408:
            return Search(text);
        // All checks on name, flag and gems come before the payment, so a refusal costs nothing.
        // Names are compared in lower case, so two guilds can't differ by case alone.
        case 400: {
            if (book.InGuild()) return Refuse("You are already in a guild");
            const std::string name = Trim(text);
            if (Characters(name) < kMinName || Characters(name) > kMaxName)
                return Refuse("A guild name has 6 to 20 characters");
            for (const Guild& g : m_guilds)
                if (Lower(g.name) == Lower(name)) return Refuse("This guild name is taken");
            const int64_t flag = At(asked, 0);
            if (flag < 1 || flag > 10) return Refuse("Pick a guild flag");
            if (purse.gem < m_createCostGem) return Refuse("Not enough gems");
            purse.gem -= m_createCostGem;
            Guild g;
            // The new id is one above the highest in use: ids 3 and 7 give 8, and the first guild
            // of an empty list gets 1.
            for (const Guild& other : m_guilds) g.id = std::max(g.id, other.id);
            g.id += 1;
            g.name = name;
            g.flag = static_cast<int>(flag);
            g.open = true;
            m_guilds.push_back(std::move(g));
            // Uses the stored element, because g has been moved from and Join has to change the
            // guild that stays in the list.
            Join(book, m_guilds.back(), kLeader, nowSeconds);
            // After the guild id comes the gem entry: 500 gems and a cost of 100 give 2, 400,
            // -100.
            return withDots(Numbers(400, {book.guildId, kBonusGem, purse.gem, -m_createCostGem}));
        }
        case 402: {
            if (book.InGuild()) return Refuse("You are already in a guild");
            Guild* g = Find(At(asked, 0));
            if (!g) return Refuse("Guild not found");
            if (static_cast<int>(g->members.size()) >= m_maxMember) return Refuse("This guild is full");
            // A closed guild only queues the player and answers 0, while an open one lets the
            // player in at once and answers 1. Asking again gives the same answer without a second
            // application.
            if (!g->open) {
                const bool asking = std::any_of(g->waiting.begin(), g->waiting.end(),
                                                [this](const Applicant& a) { return a.id == m_player.id; });
                if (!asking)
                    g->waiting.push_back({m_player.id, m_player.name, m_player.level, m_player.avatarType,
                                          m_player.avatarKey, 1});
                return Numbers(402, {0});
            }
            Join(book, *g, 0, nowSeconds);
            return withDots(Numbers(402, {1}));
        }
        case 401:
            return Waiting(book);
        case 403: {
            if (!mine || book.position < kCoLeader) return Refuse("Only officers answer applications");
            const int64_t id = At(asked, 0);
            auto it = std::find_if(mine->waiting.begin(), mine->waiting.end(),
                                   [id](const Applicant& a) { return a.id == id; });
            if (it == mine->waiting.end()) return Refuse("This application is no longer waiting");
            // 1 accepts and any other number declines; either way the application is removed. A
            // full guild refuses before that, so the application stays waiting.
            if (At(asked, 1) == 1) {
                if (static_cast<int>(book.members.size()) >= m_maxMember) return Refuse("The guild is full");
                GuildMember member;
                member.id = it->id;
                member.name = it->name;
                member.level = it->level;
                member.avatarType = it->avatarType;
                member.avatarKey = it->avatarKey;
                member.avatarFrame = it->frame;
                member.lastAction = 0;
                member.power = it->level * 1000;
                // Goes into the book, not into mine->members, because the Pull below replaces that
                // list with the book's.
                book.members.push_back(member);
                Note(*mine, it->name + " joined the guild", nowSeconds);
            }
            // Must follow the last use of it, since erasing makes the iterator invalid.
            mine->waiting.erase(it);
            Pull(book);
            return withDots(Empty(403));
        }
        case 405: {
            const int64_t id = At(asked, 0);
            // Without a positive id, this shows the guild the player is in.
            const Guild* g = Find(id > 0 ? id : book.guildId);
            if (!g) return Refuse("Guild not found");
            return Info(*g);
        }
        case 406: {
            if (!mine) return Refuse("You are not in a guild");
            const int64_t id = At(asked, 0);
            GuildMember* target = MemberOf(book, id);
            if (!target || id == m_player.id) return Refuse("This player is not a member");
            // Only a strictly lower rank can be expelled: a co-leader can't remove another
            // co-leader.
            if (target->position >= book.position) return Refuse("You may not expel this member");
            // A copy, because target points into the list that is about to shrink and the name is
            // still needed for the activity line.
            const std::string name = target->name;
            book.members.erase(std::remove_if(book.members.begin(), book.members.end(),
                                              [id](const GuildMember& m) { return m.id == id; }),
                               book.members.end());
            Pull(book);
            Note(*mine, name + " was expelled", nowSeconds);
            return Empty(406);
        }
        case 407: {
            if (!mine) return Refuse("You are not in a guild");
            auto& members = book.members;
            members.erase(std::remove_if(members.begin(), members.end(),
                                         [this](const GuildMember& m) { return m.id == m_player.id; }),
                          members.end());
            // When the leader leaves, the highest rank takes over, and the higher level decides
            // between equals: among rank 2 level 30, rank 2 level 45 and rank 0 level 80, the
            // second becomes leader. If nobody remains, there is no successor.
            if (book.position == kLeader && !members.empty()) {
                auto next = std::max_element(members.begin(), members.end(), [](const auto& a, const auto& b) {
                    return a.position != b.position ? a.position < b.position : a.level < b.level;
                });
                next->position = kLeader;
            }
            // Has to run while the book still holds the remaining members and the new leader; the
            // reset two lines down wipes them.
            Pull(book);
            Note(*mine, m_player.name + " left the guild", nowSeconds);
            book = GuildBook{};
            return Empty(407);
        }
        case 410: {
            if (!mine || book.position != kLeader) return Refuse("Only the leader changes roles");
            const int64_t id = At(asked, 0), position = At(asked, 1);
            GuildMember* target = MemberOf(book, id);
            if (!target || id == m_player.id) return Refuse("This player is not a member");
            if (position < 0 || position > kLeader) return Refuse("Unknown role");
            target->position = static_cast<int>(position);
            // Naming a new leader hands the post over, so the guild keeps one leader. The player's
            // rank is kept twice, in book.position and in the member row, and both must drop to
            // co-leader.
            if (position == kLeader) {
                book.position = kCoLeader;
                if (GuildMember* me = MemberOf(book, m_player.id)) me->position = kCoLeader;
            }
            const std::string name = target->name;
            Pull(book);
            Note(*mine, name + " has a new role", nowSeconds);
            return Empty(410);
        }
        case 428:
            if (!mine || book.position < kCoLeader) return Refuse("Only officers mail the members");
            // Blanks around the text don't count toward the ten characters.
            if (Characters(Trim(text)) < kMinMail) return Refuse("The mail is too short");
            return Empty(428);
        case 429: {
            if (!mine || book.position != kLeader) return Refuse("Only the leader renames the guild");
            const std::string name = Trim(text);
            if (Characters(name) < kMinName || Characters(name) > kMaxName)
                return Refuse("A guild name has 6 to 20 characters");
            for (const Guild& g : m_guilds)
                if (g.id != mine->id && Lower(g.name) == Lower(name)) return Refuse("This guild name is taken");
            if (purse.pelk < m_renameCostPelk) return Refuse("Not enough Pelk");
            purse.pelk -= m_renameCostPelk;
            // Renames the book and lets Pull carry it over; a name set only on the guild would be
            // overwritten by the old one at the next request.
            book.guildName = name;
            Pull(book);
            Note(*mine, "The guild is now called " + name, nowSeconds);
            return Numbers(429, {kBonusPelk, purse.pelk, -m_renameCostPelk});
        }
        case 463: {
            if (!mine) return Refuse("You are not in a guild");
            if (m_rollCallDay == nowSeconds / 86400) return Refuse("You have answered today's roll call");
            // Marks the day before paying, so a second answer on the same day is refused and the
            // red dot is gone from the push attached below.
            m_rollCallDay = nowSeconds / 86400;
            purse.gold += m_rollCallGold;
            Note(*mine, m_player.name + " answered the roll call", nowSeconds);
            return withDots(Numbers(463, {0, 0, m_rollCallAmount, 0, kBonusGold, purse.gold, m_rollCallGold}));
        }
        case 466: {
            if (!mine || book.position < kCoLeader) return Refuse("Only officers edit the guild");
            const int64_t flag = At(asked, 0);
            if (flag < 1 || flag > 10) return Refuse("Pick a guild flag");
            const std::string motto = Trim(text);
            // Measured in bytes, so letters outside ASCII use up the limit of 120 faster: sixty
            // two-byte letters fill it.
            if (motto.size() > kMaxMotto) return Refuse("The motto is too long");
            book.flag = static_cast<int>(flag);
            // The motto is written to the guild itself because Pull doesn't carry it, while the
            // flag goes through the book.
            mine->motto = motto;
            Pull(book);
            return Empty(466);
        }
        default:
            return Refuse("Unknown guild request");
    }
}

}  // namespace devserver
