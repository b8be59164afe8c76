/*
 * Loads the help texts once and then answers each request from memory, taking the client
 * configuration from the player's data and the other keys from the file, in the language last set.
 */
#include "HelpTexts.h"

#include <nlohmann/json.hpp>

#include "StateTables.h"
#include "net/proto/Envelope.h"

namespace devserver {

void HelpTexts::Load(const nlohmann::json& player, const std::filesystem::path& dataDir) {
    const nlohmann::json config = player.value("clientConfig", nlohmann::json::object());
    // Set before the file is read, so the client configuration is answered even without a help
    // file; anything but an object becomes "{}".
    m_clientConfig = config.is_object() ? config.dump() : "{}";
    const nlohmann::json file = StateTables::ReadJson(dataDir / "devserver/player/help.json");
    if (!file.is_object()) return;
    for (const auto& [language, texts] : file.items()) {
        if (!texts.is_object()) continue;
        auto& into = m_texts[language];
        // Values that are neither text nor an object are skipped, and their keys then read as
        // empty.
        for (const auto& [key, text] : texts.items())
            if (text.is_string())
                into[key] = text.get<std::string>();
            else if (text.is_object())
                into[key] = text.dump();
    }
}

void HelpTexts::SetLanguage(const std::string& loginLanguage) {
    m_language = loginLanguage == "VI" ? "vi" : "en";
}

std::string HelpTexts::Text(const std::string& language, const std::string& key) const {
    auto texts = m_texts.find(language);
    if (texts == m_texts.end()) return {};
    auto it = texts->second.find(key);
    return it == texts->second.end() ? std::string() : it->second;
}

BagState::Reply HelpTexts::Answer(const std::vector<std::string>& asked) const {
    // A request without a key is looked up as the empty key.
    const std::string key = asked.empty() ? std::string() : asked[0];
    pbdson::CommonVector v;
    v.aString() = {key, key == kClientConfig ? m_clientConfig : Text(m_language, key)};
    return BagState::Reply{kAction, StateTables::Bytes(v)};
}

}  // namespace devserver
