#pragma once
// Percent-escaping of URL components.
#include <string>
#include <string_view>

namespace engine {

// Escapes the UTF-8 bytes of s: A-Z a-z 0-9 - _ . ~ stay, every other byte becomes %XX (upper-case hex),
// so a space is "%20", "&" is "%26" and "#" is "%23".
std::string EscapeURL(std::string_view s);

}  // namespace engine
