/*
 * Turns the URL patterns of the event service into requests for the current player. The public
 * builders differ in the placeholders they fill; apart from the list URL they go through Build,
 * where ResolveUrl joins the URL to URL_BASE and compares origins before FillPlaceholders puts the
 * values in. User, server and session are read from GameContext during the call, so a URL built
 * earlier keeps the old session. Both static URLs must be set before anything is built.
 */
#include "events/HttpEventLoader.h"

#include <algorithm>
#include <cctype>

#include "engine/Debug.h"
#include "engine/Shutdown.h"
#include "engine/Url.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"

std::string HttpEventLoader::URL_BASE;
std::string HttpEventLoader::URL_EVENT_LIST;

namespace {

// The comma expression gives the registration a value, so the hook is registered during static
// initialisation; when it runs, both texts are emptied.
const bool kResetRegistered = (engine::RegisterShutdownHook([] {
                                   HttpEventLoader::URL_BASE.clear();
                                   HttpEventLoader::URL_EVENT_LIST.clear();
                               }),
                               true);

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for the negative values that
    // a plain char may give for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Only four letters are compared, so "httpx/y" also counts as absolute; it has no "://", gets no
// origin and is refused by ResolveUrl.
bool StartsWithHttp(const std::string& url) { return Lower(std::string_view(url).substr(0, 4)) == "http"; }

// Scheme, host and effective port in lower case ("https://ev.test:443"); empty when url has none.
std::string Origin(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return {};
    const std::string scheme = Lower(std::string_view(url).substr(0, colon));
    const size_t hostStart = colon + 3;
    size_t hostEnd = url.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) hostEnd = url.size();
    std::string authority = Lower(std::string_view(url).substr(hostStart, hostEnd - hostStart));
    // User information would let "root@evil" pass for the root's host.
    if (authority.empty() || authority.find('@') != std::string::npos) return {};
    std::string port;
    const size_t portAt = authority.rfind(':');
    // A colon inside brackets belongs to an IPv6 address: in "[::1]" a "]" follows the last colon
    // and nothing is cut, while "[::1]:8080" splits into "[::1]" and "8080".
    if (portAt != std::string::npos && authority.find(']', portAt) == std::string::npos) {
        port = authority.substr(portAt + 1);
        authority.resize(portAt);
    }
    if (port.empty()) port = scheme == "https" ? "443" : scheme == "http" ? "80" : "";
    if (authority.empty()) return {};
    return scheme + "://" + authority + ":" + port;
}

std::string UserId() { return std::to_string(GameContext::GetIntance().m_UserId); }
// Empty while no server is set, in which case {serverId} is replaced by nothing.
std::string ServerId() {
    const auto& server = GameContext::GetIntance().m_ServerGame;
    return server ? std::to_string(server->m_ServerId) : std::string();
}
const std::string& Session() { return GameContext::GetIntance().m_Session; }

// base + url with the placeholders filled; "" when the url is refused.
std::string Build(const std::string& url,
                  const std::vector<std::pair<std::string_view, std::string>>& fills) {
    std::string out = HttpEventLoader::ResolveUrl(HttpEventLoader::URL_BASE, url);
    // Only an empty result for a non-empty url means refusal. An empty url resolves to the root
    // itself when the root has an origin.
    if (out.empty() && !url.empty()) return out;
    HttpEventLoader::FillPlaceholders(out, fills);
    return out;
}

// The row index is sent under the name {buttonPos}.
std::string RowAction(const std::string& url, int eventId, int rowIndex) {
    return Build(url, {{"{userId}", UserId()},
                       {"{eventId}", std::to_string(eventId)},
                       {"{sessionId}", Session()},
                       {"{buttonPos}", std::to_string(rowIndex)}});
}

}  // namespace

std::string HttpEventLoader::ResolveUrl(const std::string& root, const std::string& url) {
    // A relative URL is checked once joined: after a root without a final "/", "@host/x" or ".host/x"
    // would name another host.
    const std::string joined = StartsWithHttp(url) ? url : root + url;
    if (joined.empty()) return {};
    const std::string origin = Origin(joined);
    // The empty case is tested first, because a root without an origin would otherwise equal a URL
    // without one.
    if (!origin.empty() && origin == Origin(root)) return joined;
    // The origin only: the rest of the URL may name the player.
    engine::Debug::LogWarning("---- Refused event URL outside the event service: " +
                              (origin.empty() ? std::string("(no host)") : origin));
    return {};
}

void HttpEventLoader::FillPlaceholders(std::string& url,
                                       const std::vector<std::pair<std::string_view, std::string>>& fills) {
    // Escaped values hold no braces, so a value never brings in a placeholder filled later.
    for (const auto& fill : fills) {
        const std::string value = engine::EscapeURL(fill.second);
        // The search goes on behind the inserted value, so the loop ends even if a value held the
        // text it replaces.
        for (size_t pos = url.find(fill.first); pos != std::string::npos;
             pos = url.find(fill.first, pos + value.size()))
            url.replace(pos, fill.first.size(), value);
    }
}

std::string HttpEventLoader::GetUrlListEvents(int type) {
    // Works on a copy, so URL_EVENT_LIST keeps its placeholders for the next call.
    std::string url = URL_EVENT_LIST;
    FillPlaceholders(url,
                     {{"{serverId}", ServerId()}, {"{userId}", UserId()}, {"{type}", std::to_string(type)}});
    return url;
}

std::string HttpEventLoader::GetUrlEventDetail(const std::string& url, int eventId) {
    return Build(
        url, {{"{userId}", UserId()}, {"{eventId}", std::to_string(eventId)}, {"{serverId}", ServerId()}});
}

std::string HttpEventLoader::GetUrlGetRewardEventCommon(const std::string& url, int eventId, int rowIndex) {
    return RowAction(url, eventId, rowIndex);
}

std::string HttpEventLoader::GetUrlGetReward7DaysLoginEvent(const std::string& url, int eventId,
                                                            int rowIndex) {
    return RowAction(url, eventId, rowIndex);
}

std::string HttpEventLoader::GetUrlGetRewardAccumulatedEvent(const std::string& url, int eventId,
                                                             int rowIndex) {
    return RowAction(url, eventId, rowIndex);
}

std::string HttpEventLoader::GetUrlGetRewardGrowthFundEvent(const std::string& url, int eventId,
                                                            int rowIndex) {
    return RowAction(url, eventId, rowIndex);
}

std::string HttpEventLoader::GetUrlStrikeBattlegroundEvent(const std::string& url, int eventId,
                                                           int campIndex) {
    // The camp index travels in the {buttonPos} slot that takes the row index elsewhere.
    return RowAction(url, eventId, campIndex);
}

std::string HttpEventLoader::GetUrlGetRewardExchangeItemEvent(const std::string& url, int eventId,
                                                              int rowIndex, int numberBuy) {
    engine::Debug::Log("numberBuy=== " + std::to_string(numberBuy));
    return Build(url, {{"{times}", std::to_string(numberBuy)},
                       {"{userId}", UserId()},
                       {"{eventId}", std::to_string(eventId)},
                       {"{sessionId}", Session()},
                       {"{buttonPos}", std::to_string(rowIndex)}});
}

std::string HttpEventLoader::GetUrlEventHitBoss(const std::string& url, int eventId) {
    return Build(
        url, {{"{userId}", UserId()}, {"{eventId}", std::to_string(eventId)}, {"{sessionId}", Session()}});
}

std::string HttpEventLoader::GetUrlExchangeItemEvent(const std::string& url, int eventId,
                                                     const std::string& selectedItem) {
    return Build(url, {{"{userId}", UserId()},
                       {"{eventId}", std::to_string(eventId)},
                       {"{sessionId}", Session()},
                       {"{selectedItem}", selectedItem}});
}

std::string HttpEventLoader::GetUrlBXHBattlegroundEvent(const std::string& url) {
    return Build(url, {{"{userId}", UserId()}, {"{serverId}", ServerId()}});
}

std::string HttpEventLoader::GetUrlAccumulatedRewardsBattlegroundEvent(const std::string& url) {
    return Build(url, {{"{userId}", UserId()}});
}

std::string HttpEventLoader::GetUrlTripDetail(const std::string& url, int eventId) {
    return Build(url, {{"{userId}", UserId()}, {"{eventId}", std::to_string(eventId)}});
}

std::string HttpEventLoader::GetUrlMove(const std::string& url) {
    // Only the session is filled; any other placeholder in this URL would stay in it as it stands.
    return Build(url, {{"{sessionId}", Session()}});
}

std::string HttpEventLoader::GetRewardNodeTrip(const std::string& url) {
    return Build(url, {{"{sessionId}", Session()}});
}

std::string HttpEventLoader::GetUrlInfoMission7DaysEvents(const std::string& url) {
    return Build(url, {{"{serverId}", ServerId()}, {"{userId}", UserId()}});
}

std::string HttpEventLoader::GetUrlDiscountEvents(const std::string& url, int eventId) {
    return Build(url, {{"{userId}", UserId()}, {"{eventId}", std::to_string(eventId)}});
}

std::string HttpEventLoader::GetUrlBuyDiscount(const std::string& url, int eventId, int rowIndex) {
    return RowAction(url, eventId, rowIndex);
}

std::string HttpEventLoader::GetUrlEasterPray(const std::string& url) {
    return Build(url, {{"{sessionId}", Session()}});
}
