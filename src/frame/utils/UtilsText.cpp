// The "{n}" formatter, white space and path texts.
#include "frame/utils/Utils.h"

namespace {

// Formats numbered placeholders, trims Unicode white space and cuts paths. Trimming decodes UTF-8
// one code point at a time through DecodeAt and tests it here, so multi-byte spaces such as U+3000
// count too. IsStringEmpty builds on that trimming, and the formatter and path functions work on
// plain bytes.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The code point of a well-formed UTF-8 sequence starting at text[pos], and its length; an invalid
// sequence reads as one byte that is no space.
char32_t DecodeAt(std::string_view text, size_t pos, size_t& length) {
    unsigned char lead = static_cast<unsigned char>(text[pos]);
    size_t n = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xE  ? 3
               : (lead >> 3) == 0x1E ? 4
                                     : 0;
    // Covers a stray continuation byte and a sequence cut off by the end of the text. A length of
    // 1 keeps callers moving.
    if (n == 0 || pos + n > text.size()) {
        length = 1;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's payload bits: for three bytes 0x7F >> 3 is 0x0F, so E3 80 80
    // becomes 3, then 0xC0, then 0x3000.
    char32_t c = n == 1 ? lead : lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        unsigned char b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            length = 1;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    length = n;
    return c;
}

}  // namespace

namespace Utils {

std::optional<std::string> FormatPattern(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            // A single closing brace outside a placeholder rejects the whole pattern.
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view index = pattern.substr(i + 1, close - i - 1);
        size_t n = 0;
        auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), n);
        // The whole text between the braces must be one number below the argument count; "{}",
        // "{-1}" and "{0:N}" all fail.
        if (index.empty() || ec != std::errc() || end != index.data() + index.size() || n >= args.size())
            return std::nullopt;
        // Inserted text is not scanned again, so braces inside an argument stay as they are.
        out += args[n];
        i = close;
    }
    return out;
}

// Returns a view into the caller's text, which must outlive the result.
std::string_view TrimWhiteSpace(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        size_t length = 0;
        if (!IsWhiteSpace(DecodeAt(text, begin, length))) break;
        begin += length;
    }
    size_t end = text.size();
    while (end > begin) {
        // Steps back over continuation bytes to the start of the last character: in "a" followed
        // by E3 80 80, start moves from 3 to 1.
        size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        size_t length = 0;
        char32_t c = DecodeAt(text, start, length);
        // The character must end exactly at end; a broken sequence stops the trimming instead of
        // being cut.
        if (start + length != end || !IsWhiteSpace(c)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

bool IsStringEmpty(std::string_view str) { return TrimWhiteSpace(str).empty(); }

std::string GetLastPathElement(std::string_view pathInput) {
    if (pathInput.empty()) return "";
    return GetLastElementInPath(pathInput);
}

std::string GetLastElementInPath(std::string_view path) {
    size_t slash = path.rfind('/');
    // "a/b" gives "b", a text without a slash is returned whole, and "a/" gives an empty string.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace Utils
