#pragma once
// The stand-in's one answer to action 96 [key], "the help text": [key, text].
//   "client_config"  the sample player's "clientConfig" object as JSON text (the client's switches);
//   any other key    its text in dataDir/devserver/player/help.json, {"en": {key: text}, "vi": {...}},
//                    in the language the player's login named ("EN" or "VI" with 100; English until
//                    then); a text given as an object (the arena hub's "arena_inform") goes as its JSON
//                    text. A key the file lacks gets an empty text, as from a server without that page.
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "BagState.h"

namespace devserver {

class HelpTexts {
public:
    static constexpr int kAction = 96;
    static constexpr const char* kClientConfig = "client_config";

    static bool Answers(int actionId) { return actionId == kAction; }
    void Load(const nlohmann::json& player, const std::filesystem::path& dataDir);
    // The language of the login's fifth text: "VI" Vietnamese, anything else English.
    void SetLanguage(const std::string& loginLanguage);
    BagState::Reply Answer(const std::vector<std::string>& asked) const;
    // The text of a key in a language ("en" or "vi"); empty when there is none.
    std::string Text(const std::string& language, const std::string& key) const;

private:
    std::string m_clientConfig = "{}";
    std::map<std::string, std::map<std::string, std::string>> m_texts;  // language -> key -> text
    std::string m_language = "en";
};

}  // namespace devserver
