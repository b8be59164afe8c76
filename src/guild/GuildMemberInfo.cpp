/*
 * Converts clan and user messages into guild rows and holds the rules for naming, ordering and
 * role choices. Clan members pass one by one through FromClanMember, which also works out what the
 * viewer may do to each row. Those permissions are a snapshot of the viewer's role and the
 * session's user id, so they must be recalculated when either changes.
 */
#include "guild/GuildMemberInfo.h"

#include <algorithm>

#include "frame/texts/I2LanguagesHelper.h"
#include "frame/timers/Timer.h"
#include "frame/utils/Utils.h"
#include "net/proto/Messages.h"
#include "state/context/GameContext.h"

namespace {

struct RoleText {
    GuildRole role;
    const char* key;
};

constexpr RoleText kRoleTexts[] = {
    {GuildRole::ELDER, "MISC_2_CAPTAIN_2"},
    {GuildRole::CO_LEADER, "MISC_2_MATE"},
    {GuildRole::LEADER, "MISC_2_CAPTAIN"},
};
// Fallback for a role without a row in the table, which includes MEMBER.
constexpr const char* kCrewKey = "MISC_2_CREW";

}  // namespace

GuildInfo GuildInfo::FromClan(const pbdson::ClanInfor& clan) {
    GuildInfo info(clan.id(), clan.name(), clan.level(), clan.numberMember(), clan.maxMember());
    info.m_GuildAvatar = clan.avatar();
    return info;
}

GuildMemberInfo GuildMemberInfo::FromClanMember(const pbdson::ClanMember& member, GuildRole myRole) {
    GuildMemberInfo info(member.id(), Utils::GetListValue(member.avatar(), 0), Utils::GetListValue(member.avatar(), 1),
                         member.name(), member.level(), Utils::GetGuildRoleFromServerPosition(member.position()));
    info.SetAvatarFrameId(member.avatarFrame().empty() ? 0 : member.avatarFrame()[0]);
    // Reads the row's own id and role, so it has to follow the construction above.
    info.CalculateActionAllow(myRole);
    return info;
}

std::vector<GuildMemberInfo> GuildMemberInfo::FromClan(const pbdson::ClanInfor& clan, GuildRole myRole,
                                                       bool withLastAction) {
    std::vector<GuildMemberInfo> members;
    members.reserve(clan.member().size());
    for (const auto& member : clan.member()) {
        GuildMemberInfo info = FromClanMember(member, myRole);
        if (withLastAction) info.m_CountTimeLastAction = member.lastAction();
        // Taken before the push, so the first member gets 0 + 1 = 1 and ranks follow reply order.
        info.m_Rank = static_cast<int>(members.size()) + 1;
        members.push_back(std::move(info));
    }
    return members;
}

void GuildMemberInfo::CalculateActionAllow(GuildRole myRole) {
    m_AllowPromote = myRole == GuildRole::LEADER && m_UserId != GameContext::GetIntance().m_UserId;
    // Compares the enum's numeric values, so reordering GuildRole changes who can be kicked. The
    // comparison is strict: an equal role is never kickable.
    m_AllowKick = static_cast<int>(m_Role) < static_cast<int>(myRole);
}

std::string GuildMemberInfo::GetGuildRoleText(GuildRole role) {
    for (const RoleText& row : kRoleTexts)
        if (row.role == role) return I2LanguagesHelper::GetTranslation(row.key);
    return I2LanguagesHelper::GetTranslation(kCrewKey);
}

std::string GuildMemberInfo::GetGuildRoleText() const { return GetGuildRoleText(m_Role); }

std::string GuildMemberInfo::GetStrOnlineTime() const {
    // A negative time marks a member as online; 0 already goes to the time display.
    if (m_CountTimeLastAction < 0) return I2LanguagesHelper::GetTranslation("MISC_2_GUILD_MEMBER_ONLINE");
    return Timer::getTimeDisplay(m_CountTimeLastAction);
}

GuildApplicationInfo GuildApplicationInfo::FromUser(const pbdson::PbUser& user) {
    GuildApplicationInfo info(user.id(), user.name(), Utils::GetListValue(user.avatar(), 0),
                              Utils::GetListValue(user.avatar(), 1), user.level());
    const auto& userInfo = user.userInfo();
    info.SetAvatarFrameId(userInfo ? static_cast<int>(Utils::GetListValue(userInfo->aLong(), 0)) : 0);
    return info;
}

namespace GuildRules {

std::string Trim(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    // The text kept is [begin, end). For " ab " the loops stop at 1 and 3, giving substr(1, 2);
    // for all blanks begin meets end and the result is empty.
    size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

int CharacterCount(const std::string& text) {
    int count = 0;
    // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). The two bytes C3 A9 count
    // once, since A9 & C0 is 80.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

bool IsNameAllowed(const std::string& name) {
    // Only the measurement is trimmed; the caller's string keeps its outer blanks.
    const int length = CharacterCount(Trim(name));
    return length >= kMinNameLength && length <= kMaxNameLength;
}

std::string FlagSprite(int flagId) { return "guild_flag_" + std::to_string(flagId); }

void SortHall(std::vector<GuildMemberInfo>& members) {
    // Leader first, then higher levels; ties keep their order and m_Rank is left as it was.
    std::stable_sort(members.begin(), members.end(), [](const GuildMemberInfo& a, const GuildMemberInfo& b) {
        const bool leaderA = a.m_Role == GuildRole::LEADER, leaderB = b.m_Role == GuildRole::LEADER;
        if (leaderA != leaderB) return leaderA;
        return a.m_Level > b.m_Level;
    });
}

void SortManager(std::vector<GuildMemberInfo>& members) {
    std::stable_sort(members.begin(), members.end(),
                     [](const GuildMemberInfo& a, const GuildMemberInfo& b) { return a.m_Level > b.m_Level; });
    // Ranks are positions after sorting, so levels 30, 20, 20 become 1, 2, 3 with no shared rank.
    int rank = 1;
    for (auto& member : members) member.m_Rank = rank++;
}

std::vector<GuildRole> PromoteChoices(GuildRole current) {
    std::vector<GuildRole> choices;
    // ELDER is never offered, so an elder gets three choices and a holder of a listed role gets
    // two.
    for (GuildRole role : {GuildRole::MEMBER, GuildRole::CO_LEADER, GuildRole::LEADER})
        if (role != current) choices.push_back(role);
    return choices;
}

// A guild exactly at kWarDotLevel shows no dot, even when marked.
bool ShowsWarDot(int guildLevel, bool marked) { return marked && guildLevel > kWarDotLevel; }

}  // namespace GuildRules
