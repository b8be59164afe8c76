/*
 * Checks text lookup by key, from loading the language sources to formatting a found text.
 * LoadLanguageScript creates the source objects under a holder, each source joins the list in
 * LanguageSources, and I2LanguagesHelper searches that list in order for the current language. The
 * folder, the current language and the source list are shared static state, so a test picks its
 * folder before it loads. Some tests use small word lists or temporary files, others the shipped
 * texts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "BuildPaths.h"
#include "engine/Instantiate.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"
#include "frame/TestWords.h"
#include "frame/texts/GroupI2Langs.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/LanguageSources.h"
#include "frame/texts/LoadLanguageScript.h"
#include "state/context/Constants.h"

namespace {

class I2LanguagesHelperTest : public engine::testing::EngineFixture {
protected:
    // A language holder as the group template makes it; its sources appear on the next frame.
    engine::SceneObject* LoadLanguages() {
        auto* holder = engine::SceneObject::Create("Languages");
        auto* script = holder->Add<LoadLanguageScript>();
        script->parrentLanguage = holder;
        RunFrames(1);
        return holder;
    }
    // Call this before LoadLanguages, because the folder is read when the sources are made. Binary
    // mode keeps the byte-order mark and the line ends exactly as the test wrote them.
    void WriteTexts(const std::string& file, const std::string& text) {
        std::filesystem::path dir = std::filesystem::path(dataPath()) / "texts";
        std::filesystem::create_directories(dir);
        std::ofstream(dir / file, std::ios::binary) << text;
        LanguageSources::SetFolder(dir.string());
    }
};

TEST_F(I2LanguagesHelperTest, BuiltInTextsWithoutADataFolder) {
    // The flag is static, so it is cleared first; otherwise the check after loading could pass on
    // a value left from before.
    Constants::IsInitLanguage = false;
    engine::SceneObject* holder = LoadLanguages();
    EXPECT_TRUE(Constants::IsInitLanguage);
    // Only the sources the content has are made, under the holder, in list order; no warning for the rest.
    EXPECT_EQ(
        LanguageSources::Names(),
        (std::vector<std::string>{"I2Languages_celestialscene", "I2Languages_common", "I2Languages_misc_2"}));
    EXPECT_EQ(holder->childCount(), 3);
    // The scene object carries the "(Clone)" suffix of an instantiated copy, while Names() lists
    // the same source without it.
    EXPECT_EQ(holder->GetChild(1)->name(), "I2Languages_common(Clone)");
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);

    EXPECT_EQ(I2LanguagesHelper::GetTranslation("LBL_DAY"), "Days");
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("MISC_2_LBL_CITY_HALL"), "City Hall");
    EXPECT_TRUE(LanguageSources::HasLanguage("Vietnamese"));
    ASSERT_TRUE(LanguageSources::SetCurrentLanguage("Vietnamese"));
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("LBL_DAY"), "Ngày");
    // A language that no source has is refused, and the current one stays in force instead of
    // falling back to a default.
    EXPECT_FALSE(LanguageSources::SetCurrentLanguage("French"));
    EXPECT_EQ(LanguageSources::CurrentLanguage(), "Vietnamese");
}

TEST_F(I2LanguagesHelperTest, MissingKeysGiveEmptyTextsNeverTheKey) {
    UseWords({{"HELLO", "Hello {0}"}, {"EMPTY", ""}});
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("NO_SUCH_KEY"), "");
    EXPECT_EQ(I2LanguagesHelper::GetTranslationRaw("HELLO"), "Hello {0}");
    EXPECT_EQ(I2LanguagesHelper::GetTranslationFormat("HELLO", {"Ann"}), "Hello Ann");
    // The error count is taken here, before the formatted lookups below log errors on purpose. It
    // shows that a plain lookup of a missing key is silent.
    EXPECT_EQ(log.Count(engine::LogType::Error), 0u);

    // The formatted lookup gives an empty text and logs the key in three cases: the key is absent,
    // its text is empty, or a placeholder has no value. "HELLO" worked above with "Ann" and fails
    // below with no values, so the outcome depends on the arguments as well as the text.
    EXPECT_EQ(I2LanguagesHelper::GetTranslationFormat("NO_SUCH_KEY", {"x"}), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, " NO_SUCH_KEY"));
    EXPECT_EQ(I2LanguagesHelper::GetTranslationFormat("EMPTY", {}), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, " EMPTY"));
    EXPECT_EQ(I2LanguagesHelper::GetTranslationFormat("HELLO", {}), "");  // {0} without a value
    EXPECT_TRUE(log.Contains(engine::LogType::Error, " HELLO"));
    EXPECT_EQ(I2LanguagesHelper::ProcessLanguageString("as is"), "as is");
}

TEST_F(I2LanguagesHelperTest, DiagnosticLookupListsTheSources) {
    UseWords({{"A", "a"}}, "English", "first");
    // The second call adds a source and leaves the first in place, which is why the lookup below
    // reports a count of 2 and can find "B" in the later one.
    UseWords({{"B", "b"}}, "English", "second");
    EXPECT_EQ(I2LanguagesHelper::GetTranslationTest("B"), "b");
    EXPECT_EQ(I2LanguagesHelper::GetTranslationTest("C"), "");
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------- Count language source: 2"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ first"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ second"));
}

TEST_F(I2LanguagesHelperTest, EarlierSourcesWinAndDestroyedSourcesLeave) {
    // The file names common before arena, yet arena must come out first, so the order of the
    // sources does not follow the file. The leading byte-order mark has to be skipped or the first
    // section header would not be recognised. NL holds a backslash and an n in the file, which the
    // lookup returns as a real line break.
    WriteTexts("en.txt",
               "\xEF\xBB\xBF[I2Languages_common]\nK=common\nNL=one\\ntwo\n[I2Languages_arena]\nK=arena\nA="
               "arena only\n");
    engine::SceneObject* holder = LoadLanguages();
    EXPECT_EQ(LanguageSources::Names(),
              (std::vector<std::string>{"I2Languages_arena", "I2Languages_common"}));
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("K"), "arena");  // arena comes first in the list
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("NL"), "one\ntwo");
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("LBL_DAY"), "");  // the built-in copy is not used
    // Only en.txt was written, so the folder offers no Vietnamese, although the built-in texts do.
    EXPECT_FALSE(LanguageSources::HasLanguage("Vietnamese"));

    // Child 0 is the arena source. Once it is gone, "K" falls through to common, and "A", which
    // only arena had, becomes empty. The extra frame lets the destruction take effect before the
    // lookups.
    engine::Destroy(holder->GetChild(0));
    RunFrames(1);
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("K"), "common");
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("A"), "");
}

TEST_F(I2LanguagesHelperTest, FolderWithoutTextsFallsBackToBuiltIn) {
    LanguageSources::SetFolder(dataPath() + "/nothing-here");
    LoadLanguages();
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "------- No client texts in"));
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("LBL_RECENTLY"), "Recently");
}

// Every word the frame looks up is in both shipped languages.
TEST_F(I2LanguagesHelperTest, ShippedTextsHaveTheFrameWordsInBothLanguages) {
    LanguageSources::SetFolder((std::string(KESTROW_DATA_DIR) + "/texts"));
    LoadLanguages();
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    for (const char* key : {"LBL_DAY",
                            "LBL_DAY_AGO",
                            "LBL_HOUR",
                            "LBL_HOURS_AGO",
                            "LBL_MINUTE_2",
                            "LBL_MINUTE_AGO",
                            "LBL_SECOND",
                            "LBL_RECENTLY",
                            "LBL_ONE_MONTH_AGO",
                            "MSG_REQUIRE_CAMPAIGN_LEVEL",
                            "MISC_2_LBL_CITY_HALL",
                            "LBL_BUILDING_AGI",
                            "LBL_BUILDING_MILI",
                            "LBL_MINE_GOLD",
                            "LBL_MINE_GEM",
                            "LBL_MINE_MAGIC_DUST",
                            "LBL_TECH_HARVEST_NAME",
                            "LBL_DAFFODIL_NAME",
                            "LBL_TECK_ATK_NAME",
                            "LBL_TECH_HP_NAME"}) {
        for (const char* language : {"English", "Vietnamese"}) {
            // This has to stop the test on failure: the previous language would stay current, and
            // the lookups below would pass or fail for the wrong one.
            ASSERT_TRUE(LanguageSources::SetCurrentLanguage(language));
            EXPECT_FALSE(I2LanguagesHelper::GetTranslation(key).empty()) << key << " " << language;
        }
    }
}

// Every shipped term has a text in both languages, so no screen shows an empty line in one of them.
TEST_F(I2LanguagesHelperTest, ShippedTextsGiveEveryTermInBothLanguages) {
    LanguageSources::SetFolder((std::string(KESTROW_DATA_DIR) + "/texts"));
    // Both files are parsed into this one list without any scene objects. The second Parse call
    // adds its texts to the sources made by the first, so in each term index 0 is English and
    // index 1 is Vietnamese.
    std::vector<std::shared_ptr<LanguageSource>> sources;
    for (const char* file : {"en.txt", "vi.txt"}) {
        auto text = LanguageSources::ReadTextFile(file);
        ASSERT_TRUE(text) << file;
        // Wrapping the literal in std::string makes this compare characters; two char pointers
        // would be compared by address.
        LanguageSources::Parse(*text, file == std::string("en.txt") ? "English" : "Vietnamese", sources);
    }
    // With no sources the loops below would check nothing and the test would pass.
    ASSERT_FALSE(sources.empty());
    for (const auto& source : sources) {
        ASSERT_EQ(source->languages, (std::vector<std::string>{"English", "Vietnamese"})) << source->name;
        for (const auto& [key, texts] : source->terms) {
            // The size is asserted first because the next lines index both entries.
            ASSERT_EQ(texts.size(), 2u) << key;
            EXPECT_FALSE(texts[0].empty()) << source->name << " " << key << " has no English text";
            EXPECT_FALSE(texts[1].empty()) << source->name << " " << key << " has no Vietnamese text";
        }
    }
}

// The start-up road's words, looked up as its screens do; the update line fills its placeholder.
TEST_F(I2LanguagesHelperTest, ShippedTextsHaveTheStartUpWords) {
    LanguageSources::SetFolder((std::string(KESTROW_DATA_DIR) + "/texts"));
    LoadLanguages();
    for (const char* language : {"English", "Vietnamese"}) {
        ASSERT_TRUE(LanguageSources::SetCurrentLanguage(language));
        for (const char* key :
             {"MSG_LOADING_DATA_ERROR", "ACTION_TRY", "LBL_LOADING_DATA", "LBL_LOADING_HERO",
              "MISC_2_LOGIN_ERROR_2", "MISC_2_LOGIN_ERROR_LOAD_DATA_2", "MISC_2_POUP_LOGIN_ERROR_LOAD_DATA",
              "MISC_2_MSG_NO_HAVE_LIST_SEVER", "MSG_TUTORIAL_ACTION_SET_NAME", "MSG_TUTORIAL_ACTION_CAMP_1"})
            EXPECT_FALSE(I2LanguagesHelper::GetTranslation(key).empty()) << key << " " << language;
        // Only the filled-in value is looked for, so translators may word the line and place {0}
        // as they like. A failed format would give an empty text and miss "3/7".
        const std::string update = I2LanguagesHelper::GetTranslationFormat("LBL_UPDATE_DATA", {"3/7"});
        EXPECT_NE(update.find("3/7"), std::string::npos) << language << ": " << update;
    }
    EXPECT_FALSE(log.Contains("Missing text"));
    EXPECT_FALSE(log.Contains("Invalid format pattern"));
}

TEST_F(I2LanguagesHelperTest, OneLanguageGroupSurvivesSceneLoads) {
    // The template must be registered before it can be found by its path.
    GroupI2Langs::RegisterTemplate();
    auto tpl = engine::Templates::Find(GroupI2Langs::kTemplatePath);
    ASSERT_TRUE(tpl);
    engine::SceneObject* first = engine::Instantiate(tpl);
    engine::Instantiate(tpl);  // a second group removes itself
    RunFrames(1);
    // The first group keeps the shared instance pointer; the later one leaves it untouched and is
    // gone after the frame. The child count of 3 below shows that the duplicate did not add a
    // second set of sources to the surviving group.
    EXPECT_EQ(GroupI2Langs::mInstance.get(), first->Get<GroupI2Langs>());
    EXPECT_TRUE(first->isPersistent());
    EXPECT_EQ(engine::SceneObject::FindAll<GroupI2Langs>().size(), 1u);
    EXPECT_EQ(first->childCount(), 3);  // the sources live under the group
    EXPECT_EQ(I2LanguagesHelper::GetTranslation("LBL_SECOND"), "seconds");
}

}  // namespace
