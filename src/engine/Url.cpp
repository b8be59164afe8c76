/*
 * Escapes text for use in a URL, checks URLs and strips the parts that should not be shown. The
 * checks build on each other: IsServerUrl first runs IsWebUrl, which parses with libcurl, and then
 * searches the raw text for parts it does not accept. LoggedUrl likewise cuts the text before
 * handing it to WithoutUserInfo. Those two only slice the string and accept text that is no valid
 * URL. No state is kept between calls.
 */
#include "engine/Url.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {

namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}
}  // namespace

// Works byte by byte, so a UTF-8 "é" becomes "%C3%A9". "/" and "%" are escaped too: pass single
// components, not whole URLs, and only once, or "%20" turns into "%2520".
std::string EscapeURL(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        // char may be signed; without the cast a byte above 127 could give a negative index into
        // kHex.
        auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

// why may be null and is written only on refusal.
bool IsWebUrl(std::string_view url, std::string* why) {
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    struct UrlDeleter {
        void operator()(CURLU* u) const { curl_url_cleanup(u); }
    };
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) return refuse("out of memory");
    // No default scheme is guessed: "example.com" is not taken for "http://example.com".
    if (curl_url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), CURLU_NON_SUPPORT_SCHEME) !=
        CURLUE_OK)
        return refuse("not a URL");
    // Copies the part out before freeing curl's buffer; a part the URL lacks comes back empty.
    auto part = [&](CURLUPart which) {
        char* text = nullptr;
        std::string out;
        if (curl_url_get(parsed.get(), which, &text, 0) == CURLUE_OK && text) out = text;
        curl_free(text);
        return out;
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    if (scheme != "http" && scheme != "https") return refuse("the scheme must be http or https");
    // curl reads "http:///path" as the host "path"; the host must follow the "//" itself.
    const size_t authority = url.find("://");
    if (part(CURLUPART_HOST).empty() || authority == std::string_view::npos ||
        url.substr(authority + 3).starts_with('/'))
        return refuse("no host");
    const std::string port = part(CURLUPART_PORT);
    // The length test comes first, which keeps the number small enough for stol. An empty port
    // means none was written and is fine.
    if (!port.empty() && (port.size() > 5 || std::stol(port) < 1 || std::stol(port) > 65535))
        return refuse("the port must be 1-65535");
    return true;
}

bool IsServerUrl(std::string_view url, std::string* why) {
    if (!IsWebUrl(url, why)) return false;
    auto refuse = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    // IsWebUrl has already refused text without "://", so find cannot fail here.
    const size_t authority = url.find("://") + 3;
    const std::string_view host = url.substr(authority, url.find_first_of("/?#", authority) - authority);
    if (host.find('@') != std::string_view::npos) return refuse("it carries user information");
    if (url.find('?') != std::string_view::npos) return refuse("it carries a query");
    if (url.find('#') != std::string_view::npos) return refuse("it carries a fragment");
    return true;
}

std::string WithoutUserInfo(std::string_view url) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string_view::npos ? 0 : scheme + 3;
    const size_t end = std::min(url.size(), url.find_first_of("/?#", start));
    // The last "@" of the authority ends the user information; a password may itself hold "@".
    const size_t at = url.substr(start, end - start).rfind('@');
    if (at == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, start)) + std::string(url.substr(start + at + 1));
}

std::string LoggedUrl(std::string_view url) { return WithoutUserInfo(url.substr(0, url.find_first_of("?#"))); }

}  // namespace engine
