/*
 * Checks the texts for server messages: how files are read into a key table and how a message is
 * built from it. SetLanguage empties the table, reads the file list and imports each listed file
 * for that language, while ImportLanguageData feeds lines in directly. BuildMessage then takes a
 * JSON array whose first item is a key and whose other items fill the placeholders. The work goes
 * through one shared instance, so table contents carry over from call to call within a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildPaths.h"
#include "engine/testing/EngineFixture.h"
#include "frame/texts/LanguageSources.h"
#include "frame/texts/ServerLocalization.h"

namespace {

class ServerLocalizationTest : public engine::testing::EngineFixture {
protected:
    ServerLocalization& sl() { return ServerLocalization::Instance(); }
    // A server-text file under a temporary data folder.
    void WriteFile(const std::string& name, const std::string& text) {
        std::filesystem::path path = std::filesystem::path(dataPath()) / "texts" / "server" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        LanguageSources::SetFolder(dataPath() + "/texts");
    }
};

TEST_F(ServerLocalizationTest, FileLineRules) {
    // A line is split at its first "=", so KEY_EQ keeps "a=b". Blanks around key and value go,
    // then one enclosing pair of quotes, and backslashes vanish from keys. "\r\n", "\n" and a lone
    // "\r" each end a line. "# comment=1" is skipped, while " #HASH=yes" is kept under the key
    // "#HASH".
    sl().ImportLanguageData(
        "  ERR_2 = \"Not enough {0}\"  \r\n"
        "# comment=1\n"
        " #HASH=yes\r"
        "; semi=1\n"
        "'quote=1\n"
        "ERR\\5=five\n"
        "no equals here\n"
        "\n"
        "KEY_Q='single'\n"
        "KEY_ONE=\"\n"
        "KEY_INNER=\"say \"hi\"\"\n"
        "KEY_EQ=a=b\n"
        "ERR_2=second\n");
    EXPECT_EQ(sl().GetTermValue("ERR_2"), "Not enough {0}");  // the first occurrence wins
    EXPECT_EQ(sl().GetTermValue("#HASH"), "yes");
    EXPECT_EQ(sl().GetTermValue("ERR5"), "five");
    EXPECT_EQ(sl().GetTermValue("KEY_Q"), "single");
    // A single quote mark is not a pair, so it stays as the value.
    EXPECT_EQ(sl().GetTermValue("KEY_ONE"), "\"");
    EXPECT_EQ(sl().GetTermValue("KEY_INNER"), "say \"hi\"");
    EXPECT_EQ(sl().GetTermValue("KEY_EQ"), "a=b");
    for (const char* absent : {"# comment", "comment", "; semi", "'quote", "no equals here"})
        EXPECT_FALSE(sl().m_DictTerm.contains(absent)) << absent;
    EXPECT_EQ(sl().m_DictTerm.size(), 7u);
    // An unknown key comes back as itself, so the caller still has something to show.
    EXPECT_EQ(sl().GetTermValue("UNKNOWN"), "UNKNOWN");

    EXPECT_EQ(ServerLocalization::PurgeLanguageKey(""), "");
    EXPECT_EQ(ServerLocalization::PurgeLanguageKey("A\\B\\"), "AB");
}

TEST_F(ServerLocalizationTest, ListedFilesLoadInOrderAndTheFirstKeyWins) {
    // The list holds base names. The language code and the extension are added on loading, so
    // "msg_event" becomes msg_event_en.txt for English.
    WriteFile("db_file_language_server.json", R"(["msg_common", "msg_event", "msg_missing"])");
    WriteFile("msg_common_en.txt",
              "\xEF\xBB\xBF"
              "ERR_1=common\n");  // with a byte-order mark
    WriteFile("msg_event_en.txt", "ERR_1=event\nEV_ONLY=event only\n");
    WriteFile("msg_common_vi.txt", "ERR_1=chung\n");
    sl().SetLanguage(Language::EN);
    EXPECT_EQ(sl().GetTermValue("ERR_1"), "common");
    EXPECT_EQ(sl().GetTermValue("EV_ONLY"), "event only");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ Load server message file:msg_event_en"));
    // The log line names a file even when it does not exist, and its absence does not undo what
    // the other files gave.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ Load server message file:msg_missing_en"));

    sl().SetLanguage(Language::VI);  // starts from an empty table
    EXPECT_EQ(sl().GetTermValue("ERR_1"), "chung");
    // EV_ONLY has no Vietnamese file here. Getting the key back shows that the English entry did
    // not survive the switch.
    EXPECT_EQ(sl().GetTermValue("EV_ONLY"), "EV_ONLY");
}

TEST_F(ServerLocalizationTest, BadOrEmptyFileListLeavesAnEmptyTable) {
    // This entry is there to be removed: an empty table afterwards proves that SetLanguage clears
    // old texts even when the list is unusable. The list is an object here, not the expected
    // array.
    sl().ImportLanguageData("OLD=1");
    WriteFile("db_file_language_server.json", R"({"msg_common": 1})");
    sl().SetLanguage(Language::EN);
    EXPECT_TRUE(sl().m_DictTerm.empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------ ERROR loading file list server language!!!"));

    WriteFile("db_file_language_server.json", "");
    sl().ImportLanguageData("OLD=1");
    sl().SetLanguage(Language::EN);
    EXPECT_TRUE(sl().m_DictTerm.empty());
}

TEST_F(ServerLocalizationTest, ShippedServerTexts) {
    LanguageSources::SetFolder((std::string(KESTROW_DATA_DIR) + "/texts"));
    sl().SetLanguage(Language::EN);
    EXPECT_EQ(sl().BuildMessage(R"(["ERR_NOT_ENOUGH","gold"])"), "Not enough gold");
    sl().SetLanguage(Language::VI);
    EXPECT_EQ(sl().BuildMessage(R"(["ERR_NOT_ENOUGH","vàng"])"), "Không đủ vàng");
}

TEST_F(ServerLocalizationTest, BuildMessage) {
    sl().ImportLanguageData(
        "ERR_2 = \"Not enough {0}\"\n"
        "TWO_LINES=one\\ntwo\n"
        "BR=one<br>two\n"
        "TEN={0}|{10}\n"
        "ELEVEN={0}|{11}\n"
        "BRACES={0} {\n"
        "BAD={x}\n"
        "MSG_A=A: {0}\n"
        "MSG_B=B{0}\n");
    struct Case {
        const char* input;
        const char* output;
    };
    // Input that is not wholly a JSON array starting at the first character is returned unchanged,
    // as are an empty array and a message whose format fails. Numbers keep their written form, so
    // 1.50 stays "1.50", while arrays and objects as arguments become empty. A string argument may
    // itself be a message: ["MSG_B",5] gives "B5", which then fills "A: {0}" to make "A: B5".
    // Placeholder {10} without a value becomes empty, but {11} fails the format. Without arguments
    // the text is not formatted, so the open brace in BRACES does no harm there.
    for (const Case& c : {
             Case{"Hello", "Hello"},
             Case{"", ""},
             Case{"[]", "[]"},
             Case{"[broken", "[broken"},
             Case{" [\"ERR_2\"]", " [\"ERR_2\"]"},
             Case{R"(["ERR_2","gold"] tail)", R"(["ERR_2","gold"] tail)"},
             Case{R"(["ERR_2","gold"])", "Not enough gold"},
             Case{R"(["NO_SUCH_KEY"])", "NO_SUCH_KEY"},
             Case{R"(["ERR_2", 1.50])", "Not enough 1.50"},
             Case{R"(["ERR_2", -7e2])", "Not enough -7e2"},
             Case{R"(["ERR_2", true])", "Not enough true"},
             Case{R"(["ERR_2", [1, 2]])", "Not enough "},
             Case{R"(["ERR_2", {"a": "]"}])", "Not enough "},
             Case{R"(["MSG_A","[\"MSG_B\",5]"])", "A: B5"},
             Case{R"(["TWO_LINES"])", "one\ntwo"},
             Case{R"(["BR"])", "one\ntwo"},
             Case{R"(["TEN","a"])", "a|"},
             Case{R"(["ELEVEN","a"])", R"(["ELEVEN","a"])"},
             Case{R"(["BRACES"])", "{0} {"},
             Case{R"(["BRACES","a"])", R"(["BRACES","a"])"},
             Case{R"(["BAD","a"])", R"(["BAD","a"])"},
             Case{R"(["ERR_2","%s%n"])", "Not enough %s%n"},
         }) {
        EXPECT_EQ(sl().BuildMessage(c.input), c.output) << c.input;
    }
    // The depth must be back at zero after each outcome, including failed formats and nested
    // messages, or later calls would start with a count left from earlier ones.
    EXPECT_EQ(sl()._recursiveDepth, 0);
}

}  // namespace
