#include "engine/TextUtf8.h"

namespace engine::utf8 {

namespace {

// The bytes that may follow a lead byte as its first continuation, [low, high]; low > high for a byte
// that starts no sequence (a continuation, C0 and C1 whose forms are all overlong, F5 and up past
// U+10FFFF). E0, F0 lose their overlong forms, ED the surrogates, F4 what lies past U+10FFFF.
struct Lead {
    size_t extra;
    unsigned char low;
    unsigned char high;
};

Lead LeadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
    if (b == 0xE0) return {2, 0xA0, 0xBF};
    if (b == 0xED) return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
    if (b == 0xF0) return {3, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
    if (b == 0xF4) return {3, 0x80, 0x8F};
    return {0, 1, 0};
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        const Lead lead = LeadOf(b);
        char32_t cp = b & (0x3F >> lead.extra);
        // The lead and the continuations read so far: an ill-formed sequence is one U+FFFD for the
        // longest start of a valid one, and the byte that broke it begins the next.
        size_t taken = 1;
        while (taken <= lead.extra && i + taken < text.size()) {
            const auto c = static_cast<unsigned char>(text[i + taken]);
            const bool fits = taken == 1 ? c >= lead.low && c <= lead.high : (c & 0xC0) == 0x80;
            if (!fits) break;
            cp = (cp << 6) | (c & 0x3F);
            ++taken;
        }
        out.push_back(lead.extra > 0 && taken == lead.extra + 1 ? cp : U'\uFFFD');
        i += taken;
    }
    return out;
}

void Append(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = U'\uFFFD';
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t cp : codePoints) Append(out, cp);
    return out;
}

size_t Utf16Length(std::u32string_view codePoints) {
    size_t n = 0;
    for (char32_t cp : codePoints) n += cp > 0xFFFF ? 2 : 1;
    return n;
}

}  // namespace engine::utf8
