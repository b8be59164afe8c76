#pragma once
// The one entry point through which screens read client texts: a lookup by key in the current
// language of the localization store (LanguageSources). Lookups never throw to the caller.
#include <string>
#include <string_view>
#include <vector>

class I2LanguagesHelper {
public:
    // The key's text; a key no source has gives "" (never the key). A failing lookup logs
    // the error's text + " " + key as an error and gives "".
    static std::string GetTranslation(std::string_view i2Key);
    // The text used as a "{n}" pattern with values; a missing text or a pattern that does not fit the
    // values is logged like a failing lookup and gives "".
    static std::string GetTranslationFormat(std::string_view i2Key, const std::vector<std::string>& values);
    // The lookup without the error handling.
    static std::string GetTranslationRaw(std::string_view i2Key);
    // Diagnostic: logs "------- Count language source: " + count and "------ " + each source's name,
    // then gives the key's text or "".
    static std::string GetTranslationTest(std::string_view i2Key);
    static std::string ProcessLanguageString(std::string inputString);
};
