/*
 * Reads texts from LanguageSources and turns a missing key into an empty string. The two main
 * lookups go through Guarded, which logs exceptions; the raw and test variants call Lookup
 * directly.
 */
#include "frame/texts/I2LanguagesHelper.h"

#include <exception>
#include <optional>

#include "engine/Debug.h"
#include "frame/texts/LanguageSources.h"
#include "frame/utils/Utils.h"

namespace {

using engine::Debug;

// Gives nullopt both for an unknown key and for a lookup that threw; only the latter is logged
// here.
std::optional<std::string> Guarded(std::string_view key,
                                   std::optional<std::string> (*lookup)(std::string_view)) {
    try {
        return lookup(key);
    } catch (const std::exception& e) {
        Debug::LogError(std::string(e.what()) + " " + std::string(key));
    } catch (...) {
        Debug::LogError("Unknown error " + std::string(key));
    }
    return std::nullopt;
}

std::optional<std::string> Lookup(std::string_view key) { return LanguageSources::Find(std::string(key)); }

}  // namespace

std::string I2LanguagesHelper::GetTranslation(std::string_view i2Key) {
    return Guarded(i2Key, Lookup).value_or("");
}

std::string I2LanguagesHelper::GetTranslationFormat(std::string_view i2Key,
                                                    const std::vector<std::string>& values) {
    std::optional<std::string> text = Guarded(i2Key, Lookup);
    // An empty text counts as missing here, while GetTranslation returns it without logging. After
    // a lookup that threw, this line comes second, behind the one from Guarded.
    if (!text || text->empty()) {
        Debug::LogError("Missing text " + std::string(i2Key));
        return "";
    }
    // For example, "Clear campaign stage {0}-{1} to unlock" with the values 2 and 5 gives "Clear
    // campaign stage 2-5 to unlock".
    std::optional<std::string> formatted = Utils::FormatPattern(*text, values);
    if (!formatted) {
        Debug::LogError("Invalid format pattern " + std::string(i2Key));
        return "";
    }
    return *formatted;
}

std::string I2LanguagesHelper::GetTranslationRaw(std::string_view i2Key) {
    return Lookup(i2Key).value_or("");
}

std::string I2LanguagesHelper::GetTranslationTest(std::string_view i2Key) {
    Debug::Log("------- Count language source: " + std::to_string(LanguageSources::Count()));
    for (const std::string& name : LanguageSources::Names()) Debug::Log("------ " + name);
    return Lookup(i2Key).value_or("");
}

std::string I2LanguagesHelper::ProcessLanguageString(std::string inputString) { return inputString; }
