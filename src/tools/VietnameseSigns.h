#pragma once
// Folding of the precomposed Vietnamese letters to plain Latin ones, for the developer screens' name
// searches, and the lower-casing those searches apply first. Both work by code point on UTF-8 text;
// bytes that are not valid UTF-8 pass through unchanged.
#include <string>
#include <string_view>

class VietnameseSigns {
public:
    // Row 0 holds the plain letters; every letter of row k (1-14) folds to letter k - 1 of row 0.
    static constexpr const char* kVietnameseSigns[15] = {
        "aAeEoOuUiIdDyY",
        "áàạảãâấầậẩẫăắằặẳẵ",
        "ÁÀẠẢÃÂẤẦẬẨẪĂẮẰẶẲẴ",
        "éèẹẻẽêếềệểễ",
        "ÉÈẸẺẼÊẾỀỆỂỄ",
        "óòọỏõôốồộổỗơớờợởỡ",
        "ÓÒỌỎÕÔỐỒỘỔỖƠỚỜỢỞỠ",
        "úùụủũưứừựửữ",
        "ÚÙỤỦŨƯỨỪỰỬỮ",
        "íìịỉĩ",
        "ÍÌỊỈĨ",
        "đ",
        "Đ",
        "ýỳỵỷỹ",
        "ÝỲỴỶỸ",
    };

    // Every precomposed letter of the table replaced by its plain letter, case kept; a letter written
    // with a combining accent stays as it is.
    static std::string RemoveSign4VietnameseString(std::string_view str);
    // Lower case for the Latin (Vietnamese letters included), Greek and Cyrillic capitals.
    static std::string ToLower(std::string_view str);
};
