// Every text key the client's sources name (literal "LBL_", "MSG_", "MISC_" and "ACTION_" keys, the
// built-in templates included) has a text in both languages of the shipped client texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/LanguageSources.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> KeysNamedBySources() {
    static const std::regex kKey(R"re("((?:LBL|MSG|MISC|ACTION)_[A-Z0-9_]+)")re");
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(KESTROW_DATA_DIR) / ".." / "src")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), kKey), end; it != end; ++it)
            keys.insert((*it)[1].str());
    }
    return keys;
}

class TextKeysTest : public engine::testing::EngineFixture {};

TEST_F(TextKeysTest, EveryKeyTheSourcesNameHasATextInBothLanguages) {
    const std::set<std::string> keys = KeysNamedBySources();
    // The scan itself works: keys of the hub, the mail box and the gates are among them.
    for (const char* known : {"LBL_COMING_SOON", "MSG_POPUP_SEND_MAIL_ID_EMPTY", "MSG_REQUIRE_QUEST_LEVEL"})
        EXPECT_TRUE(keys.count(known)) << known;

    LanguageSources::SetFolder(std::string(KESTROW_DATA_DIR) + "/texts");
    for (const auto& source : LanguageSources::Loaded()) LanguageSources::Add(source);
    for (const char* language : {"English", "Vietnamese"}) {
        ASSERT_TRUE(LanguageSources::SetCurrentLanguage(language)) << language;
        for (const std::string& key : keys) {
            const auto text = LanguageSources::Find(key);
            EXPECT_TRUE(text && !text->empty()) << key << " has no " << language << " text";
        }
    }
}

}  // namespace
