/*
 * Turns the account service's server array into ServerInfo records, from parsed JSON or from its
 * text. Each record's name passes through CleanServerName, whose result depends on
 * StaticData::IsSummitingStore at the moment of reading, so a later change of that flag does not
 * alter lists already read.
 */
#include "startup/ServerInfoReader.h"

#include <string_view>

#include "content/TableJson.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"

namespace ServerInfoReader {

namespace {

using Json = tablejson::Value;

const Json* Member(const Json& o, std::string_view key) { return tablejson::MemberOf(o, key); }
int Int(const Json& o, std::string_view key) { return tablejson::MemberInt(o, key); }
std::string Text(const Json& o, std::string_view key) { return tablejson::MemberText(o, key); }

// Accepts true, the listed spellings and any number that reads as non-zero; "yes", null or an
// absent key is false.
bool Flag(const Json& o, std::string_view key) {
    const Json* v = Member(o, key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        const std::string_view s = v->str();
        return s == "true" || s == "True" || s == "TRUE" || s == "1";
    }
    if (v->is_number()) return tablejson::ValueInt(*v) != 0;
    return false;
}

// Goes on behind the inserted text, so a replacement is never searched again. from must not be
// empty, or the loop would not end.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

std::string CleanServerName(std::string name) {
    if (!StaticData::IsSummitingStore) return name;
    // Only the tag goes, not the space before it: "S1 (testnet)" becomes "S1 ", and "S1 (mainnet)"
    // becomes "S1 (Main)".
    ReplaceAll(name, "(testnet)", "");
    ReplaceAll(name, "(Testnet)", "");
    ReplaceAll(name, "(mainnet)", "(Main)");
    ReplaceAll(name, "(Mainnet)", "(Main)");
    return name;
}

ServerList ReadList(const Json& servers) {
    ServerList list;
    if (!servers.is_array()) return list;
    for (const Json& s : servers) {
        // Skipped entries leave no gap, so a record's index may differ from its index in the
        // array.
        if (!s.is_object()) continue;
        auto info =
            std::make_shared<ServerInfo>(Int(s, "id"), CleanServerName(Text(s, "name")), Text(s, "address"));
        info->m_PlayerAvatarId = Int(s, "avatar");
        info->m_PlayerLevel = Int(s, "level");
        info->m_PlayerName = Text(s, "screenName");
        info->m_IsNew = Flag(s, "new");
        list.push_back(std::move(info));
    }
    return list;
}

ServerList ReadListText(const std::string& text) {
    auto json = tablejson::TryParse(text);
    return json ? ReadList(*json) : ServerList{};
}

}  // namespace ServerInfoReader
