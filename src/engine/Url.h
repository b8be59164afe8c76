#pragma once
// Percent-escaping of URL components, and the check of a web address taken from outside.
#include <string>
#include <string_view>

namespace engine {

// Escapes the UTF-8 bytes of s: A-Z a-z 0-9 - _ . ~ stay, every other byte becomes %XX (upper-case hex),
// so a space is "%20", "&" is "%26" and "#" is "%23".
std::string EscapeURL(std::string_view s);

// True when url is an absolute http or https URL with a host and, when it names one, a port in 1-65535.
// Otherwise false with why set to a short reason.
bool IsWebUrl(std::string_view url, std::string* why = nullptr);
// IsWebUrl, and no user information, query or fragment: an address kept in the settings and written
// into log lines with every request.
bool IsServerUrl(std::string_view url, std::string* why = nullptr);

// url without its user information ("user:password@").
std::string WithoutUserInfo(std::string_view url);
// url as a log line may show it: without user information, query or fragment.
std::string LoggedUrl(std::string_view url);

}  // namespace engine
