// Every text key the client's sources name (literal "LBL_", "MSG_", "MISC_" and "ACTION_" keys, the
// built-in templates included) has a text in both languages among the language sources the client puts
// in place, every source of the shipped client texts is one of them, and each file gives a key once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/SceneObject.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/LanguageSources.h"
#include "frame/texts/LoadLanguageScript.h"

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

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TextKeysTest : public engine::testing::EngineFixture {
protected:
    // The shipped texts put in place as the client does it: through the language script's list.
    void LoadShippedTexts() {
        LanguageSources::SetFolder(std::string(KESTROW_DATA_DIR) + "/texts");
        auto* holder = engine::SceneObject::Create("Languages");
        holder->Add<LoadLanguageScript>()->parrentLanguage = holder;
        RunFrames(1);
    }
};

TEST_F(TextKeysTest, EveryKeyTheSourcesNameHasATextInBothLanguages) {
    const std::set<std::string> keys = KeysNamedBySources();
    // The scan itself works: keys of the hub, the mail box and the gates are among them.
    for (const char* known : {"LBL_COMING_SOON", "MSG_POPUP_SEND_MAIL_ID_EMPTY", "MSG_REQUIRE_QUEST_LEVEL"})
        EXPECT_TRUE(keys.count(known)) << known;

    LoadShippedTexts();
    for (const char* language : {"English", "Vietnamese"}) {
        ASSERT_TRUE(LanguageSources::SetCurrentLanguage(language)) << language;
        for (const std::string& key : keys) {
            const auto text = LanguageSources::Find(key);
            EXPECT_TRUE(text && !text->empty()) << key << " has no " << language << " text";
        }
    }
}

TEST_F(TextKeysTest, EverySourceOfTheShippedTextsIsPutInPlace) {
    LoadShippedTexts();
    const std::vector<std::string> live = LanguageSources::Names();
    const std::set<std::string> loaded(live.begin(), live.end());
    ASSERT_FALSE(LanguageSources::Loaded().empty());
    for (const auto& source : LanguageSources::Loaded())
        EXPECT_TRUE(loaded.count(source->name)) << source->name << " is read but never put in place";
    // The sources that once were read and left out are among them.
    for (const char* name : {"I2Languages_pets", "I2Languages_store", "I2Languages_event_centre"})
        EXPECT_TRUE(loaded.count(name)) << name;
}

// A second text of a key, in the same source or another, is never read: the first live source's wins.
TEST(TextDuplicateKeysTest, AKeyGivenTwiceInAFileIsNamedWithItsLines) {
    const auto text = ReadFile(fs::path(KESTROW_TEST_DATA) / "texts" / "duplicate-keys.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(LanguageSources::DuplicateKeys(*text), std::vector<std::string>{"MSG_TWICE (lines 4, 5, 8)"});
    EXPECT_TRUE(LanguageSources::DuplicateKeys("[I2Languages_common]\r\nLBL_A=a\r\nLBL_B=b\r\n").empty());
}

TEST(TextDuplicateKeysTest, EachShippedTextFileGivesEveryKeyOnce) {
    for (const char* file : {"en.txt", "vi.txt"}) {
        const auto text = ReadFile(fs::path(KESTROW_DATA_DIR) / "texts" / file);
        ASSERT_TRUE(text) << file;
        for (const std::string& duplicate : LanguageSources::DuplicateKeys(*text))
            ADD_FAILURE() << file << " gives " << duplicate;
    }
}

}  // namespace
