/*
 * Folds and lower-cases UTF-8 text in one shared walk: a code point is decoded, passed through a
 * mapping and encoded again, so the result can be shorter or longer in bytes than the input.
 * Folding looks the code point up in a table built once from the header's rows. Lower-casing is
 * computed from the layout of the Unicode blocks and depends on no locale.
 */
#include "tools/VietnameseSigns.h"

#include <cstdint>
#include <unordered_map>

namespace {

// Above 0x10FFFF, the highest value Decode accepts, so it cannot be mistaken for a decoded
// character.
constexpr char32_t kInvalid = 0xFFFFFFFF;

// The code point at s[i] and its length in bytes; kInvalid and 1 for a byte that starts no valid sequence.
char32_t Decode(std::string_view s, size_t i, size_t& len) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    len = 1;
    if (b0 < 0x80) return b0;
    size_t n = 0;
    char32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) {
        n = 2;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        n = 3;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        n = 4;
        cp = b0 & 0x07;
    } else {
        return kInvalid;
    }
    // A sequence cut off by the end of the text fails with len still 1, so the caller steps over
    // the lead byte only and tries again at the next one.
    if (i + n > s.size()) return kInvalid;
    for (size_t k = 1; k < n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return kInvalid;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. It rejects
    // overlong forms: C1 81 would decode to 0x41, which is below 0x80. The surrogate range is
    // rejected too.
    constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    len = n;
    return cp;
}

// Expects a valid code point, as Decode returns. For example đ, 0x111, takes two bytes: 0xC0 | 4
// and 0x80 | 0x11, that is C4 91.
void Encode(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Walks the text by code point, copying invalid bytes as they are.
template <class Map>
std::string MapCodePoints(std::string_view str, Map map) {
    std::string out;
    out.reserve(str.size());
    for (size_t i = 0; i < str.size();) {
        size_t len = 1;
        const char32_t cp = Decode(str, i, len);
        if (cp == kInvalid)
            out += str[i];
        else
            Encode(map(cp), out);
        i += len;
    }
    return out;
}

const std::unordered_map<char32_t, char32_t>& FoldTable() {
    // Built on the first call and only read afterwards; the language makes the initialisation of a
    // local static run once even with several threads.
    static const std::unordered_map<char32_t, char32_t> table = [] {
        std::unordered_map<char32_t, char32_t> t;
        const std::string_view plain = VietnameseSigns::kVietnameseSigns[0];
        for (size_t k = 1; k < std::size(VietnameseSigns::kVietnameseSigns); ++k) {
            const std::string_view row = VietnameseSigns::kVietnameseSigns[k];
            for (size_t i = 0; i < row.size();) {
                size_t len = 1;
                const char32_t cp = Decode(row, i, len);
                // Row k pairs with letter k - 1 of row 0: đ is in row 11 and folds to plain[10],
                // 'd'. The rows must keep the order of that string.
                t.emplace(cp, static_cast<unsigned char>(plain[k - 1]));
                i += len;
            }
        }
        return t;
    }();
    return table;
}

// Latin Extended-A pairs its capitals on the even code points, but for these stretches on the odd ones.
bool OddCapitalOfExtendedA(char32_t cp) {
    return (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E);
}

char32_t Lower(char32_t cp) {
    if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
    if (cp < 0x80) return cp;
    // 0xD7 is the multiplication sign, which sits among the capitals but has no lower case.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 0x20;
    if (cp >= 0x100 && cp <= 0x17F) {
        // Characters outside the alternating pairs; the parity rule below would turn them into an
        // unrelated neighbour.
        if (cp == 0x130 || cp == 0x131 || cp == 0x138 || cp == 0x149 || cp == 0x17F) return cp;
        // Ÿ has its small letter back in Latin-1, not beside it.
        if (cp == 0x178) return 0xFF;
        if (OddCapitalOfExtendedA(cp)) return cp % 2 == 1 ? cp + 1 : cp;
        return cp % 2 == 0 ? cp + 1 : cp;
    }
    if (cp == 0x1A0 || cp == 0x1AF) return cp + 1;  // Ơ, Ư
    // Capitals are even here, so Ạ (0x1EA0) becomes 0x1EA1. The excluded stretch does not follow
    // the pairing.
    if (cp >= 0x1E00 && cp <= 0x1EFF && !(cp >= 0x1E96 && cp <= 0x1E9F)) return cp % 2 == 0 ? cp + 1 : cp;
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2) return cp + 0x20;
    if (cp >= 0x410 && cp <= 0x42F) return cp + 0x20;
    if (cp >= 0x400 && cp <= 0x40F) return cp + 0x50;
    return cp;
}

}  // namespace

std::string VietnameseSigns::RemoveSign4VietnameseString(std::string_view str) {
    const auto& table = FoldTable();
    return MapCodePoints(str, [&table](char32_t cp) {
        auto it = table.find(cp);
        return it == table.end() ? cp : it->second;
    });
}

std::string VietnameseSigns::ToLower(std::string_view str) { return MapCodePoints(str, Lower); }
