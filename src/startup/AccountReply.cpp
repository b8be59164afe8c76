/*
 * Turns the text of an account-service reply into an AccountReply and answers the login scene's
 * questions about it. Parse gives up only when the body is not a JSON object; an unusable
 * "notices" or "topUrls" just leaves its list empty. The member rules then work on the parsed
 * fields without changing them. The functions at the end need no reply object: they sort event and
 * service ids and read raw bodies, and they keep no state between calls.
 */
#include "startup/AccountReply.h"

#include "content/TableJson.h"
#include "state/context/ServerInfo.h"

namespace {

using Json = tablejson::Value;

const Json* Member(const Json& o, std::string_view key) { return tablejson::MemberOf(o, key); }
int Int(const Json& o, std::string_view key) { return tablejson::MemberInt(o, key); }
std::string Text(const Json& o, std::string_view key) { return tablejson::MemberText(o, key); }

// Accepts true, the exact text "true" or a number whose integer value is not 0. The texts "1" and
// "True" therefore read as false, while the number 1 reads as true.
bool Flag(const Json& o, std::string_view key) {
    const Json* v = Member(o, key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) return v->str() == "true";
    return v->is_number() && tablejson::ValueInt(*v) != 0;
}

// "notices" is a text holding a JSON array; an array value is taken as it is.
std::vector<DataNotifyNew> ReadNotices(const Json& o) {
    std::vector<DataNotifyNew> out;
    const Json* v = Member(o, "notices");
    if (!v) return out;
    // Holds its own JSON tree, so an array value and an array parsed from text go through the same
    // loop below.
    std::optional<tablejson::Json> parsed;
    if (v->is_array())
        parsed = tablejson::Json(*v);
    else if (v->is_string())
        parsed = tablejson::TryParse(v->str());
    if (!parsed || !parsed->is_array()) return out;
    int index = 0;
    for (const Json& n : *parsed) {
        DataNotifyNew d;
        // The index advances for entries that are not objects too, and these are still added with
        // empty texts. For ["x", {"title": "A"}] the first notice is blank with tab 0 and "A" gets
        // tab 1.
        d.indexTab = index++;
        if (n.is_object()) {
            d.title = Text(n, "title");
            d.content = Text(n, "content");
            d.dataTextBanner = Text(n, "imgTxt");
            d.image = Text(n, "image");
            if (const Json* badge = Member(n, "badge"); badge && badge->is_object()) {
                d.typeBadge = Int(*badge, "type");
                d.strBadgeTab = Text(*badge, "text");
            }
        }
        out.push_back(std::move(d));
    }
    return out;
}

// Unlike the notices, entries that are not objects are dropped, so a position in the result can
// differ from the one in the reply. A missing title or URL stays as an empty text.
std::vector<std::pair<std::string, std::string>> ReadTopUrls(const Json& o) {
    std::vector<std::pair<std::string, std::string>> out;
    const Json* v = Member(o, "topUrls");
    if (!v || !v->is_array()) return out;
    for (const Json& t : *v)
        if (t.is_object()) out.emplace_back(Text(t, "title"), Text(t, "url"));
    return out;
}

}  // namespace

std::optional<AccountReply> AccountReply::Parse(std::string_view body) {
    auto json = tablejson::TryParse(body);
    if (!json || !json->is_object()) return std::nullopt;
    const Json& o = *json;
    AccountReply r;
    r.status = Int(o, "status");
    r.desc = Text(o, "desc");
    r.endAt = Text(o, "endAt");
    r.link = Text(o, "link");
    r.apiEventRoot = Text(o, "apiEventRoot");
    r.apiEventListUrl = Text(o, "apiEventListUrl");
    r.username = Text(o, "username");
    r.sessionId = Text(o, "sessionId");
    r.usernameLink = Text(o, "usernameLink");
    r.email = Text(o, "email");
    r.emailInGame = Text(o, "emailInGame");
    r.level = Int(o, "level");
    r.notices = ReadNotices(o);
    r.notice = Text(o, "notice");
    r.topUrls = ReadTopUrls(o);
    // Without the key the list stays empty, and ShowNewServerFirst then returns true.
    if (const Json* servers = Member(o, "servers")) r.servers = ServerInfoReader::ReadList(*servers);
    r.forceUpdate = Flag(o, "forceUpdate");
    r.showUpdate = Int(o, "showUpdate");
    r.latestVersion = Text(o, "latestVersion");
    r.latestVersionUrl = Text(o, "latestVersionUrl");
    return r;
}

// The stronger answer is tested first: "forceUpdate" true with "showUpdate" 1 gives UPDATE_FORCE.
// A value outside 1 and 2, such as 7, asks for nothing.
int AccountReply::UpdatePrompt() const {
    if (forceUpdate || showUpdate == UPDATE_FORCE) return UPDATE_FORCE;
    if (showUpdate == UPDATE_RECOMMEND) return UPDATE_RECOMMEND;
    return UPDATE_NONE;
}

// Returns a reference to a member, so it must not be used after the reply is gone.
const std::string& AccountReply::EmailToRemember() const {
    return emailInGame.size() > email.size() ? emailInGame : email;
}

bool AccountReply::ShowNewServerFirst() const {
    // Null entries are skipped; one server with a level above 0 settles the answer.
    for (const auto& s : servers)
        if (s && s->m_PlayerLevel > 0) return false;
    return true;
}

namespace AccountReplies {

// 7795 and 7796 count as login services in IsLoginService but have no type of their own here, so
// they give 100.
int LoginTypeOf(int eventId) {
    switch (eventId) {
        case 7891:
            return 1;
        case 7792:
            return 2;
        case 7793:
            return 3;
        case 7798:
            return 4;
        case 7799:
            return 5;
        default:
            return 100;
    }
}

std::optional<int> FailedServiceId(const engine::Bytes* data) {
    if (!data || data->size() < 4) return std::nullopt;
    const auto& b = *data;
    // Each byte is made unsigned before widening, since a negative char would set all the higher
    // bits. The bytes 70 1E 00 00 give 112 + 30 * 256 = 7792; bytes after the fourth are ignored.
    const uint32_t v = uint32_t(uint8_t(b[0])) | uint32_t(uint8_t(b[1])) << 8 |
                       uint32_t(uint8_t(b[2])) << 16 | uint32_t(uint8_t(b[3])) << 24;
    return static_cast<int32_t>(v);
}

bool IsUnderStoreReview(std::string_view body) { return body.find("true") != std::string_view::npos; }

bool IsLoginService(int serviceId) {
    constexpr int kLoginServices[] = {7792, 7793, 7795, 7796, 7798, 7799, 7891};
    for (int id : kLoginServices)
        if (id == serviceId) return true;
    return false;
}

}  // namespace AccountReplies
