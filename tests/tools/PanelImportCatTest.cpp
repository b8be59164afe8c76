// The cat import popup: the typed pieces counted against the roster's room, the grey button's toast,
// the hand-over of the text, and a popup opened before the roster status arrived.
#include <gtest/gtest.h>

#include <string>

#include "BuildPaths.h"
#include "ToolsFixture.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "frame/popups/Toast.h"
#include "frame/texts/LanguageSources.h"
#include "frame/texts/LoadLanguageScript.h"
#include "net/proto/Envelope.h"
#include "state/context/StaticData.h"
#include "tools/HeroBattleToolData.h"
#include "tools/PanelImportCat.h"

namespace {

constexpr const char* kPanel = "Canvas/PanelImportCat(Clone)";

class PanelImportCatTest : public ToolsFixture {
protected:
    // Replaces the store with a fresh one and gives it a status in the order held, max, and a
    // third value that is 0 here. The popup reads its counter from this status, so call it before
    // Open.
    void Roster(int held, int max) {
        StaticData::m_ToolBattle = std::make_shared<HeroBattleToolData>();
        pbdson::CommonVector cv;
        cv.aLong() = {held, max, 0};
        StaticData::m_ToolBattle->SetStatus(cv);
    }
    PanelImportCat* Open() {
        PanelImportCat* panel = PanelImportCat::ShowUp();
        RunFrames(1);
        return panel;
    }
    // The grey look is a material on the button's image; an enabled button has none. The button
    // still takes clicks while grey, which is how its toast can appear.
    bool Grey(PanelImportCat* panel) const {
        return panel->ButtonImport->sceneObject()->Get<engine::Image>()->material() != nullptr;
    }
    // True means that the click reached the button, not that the import ran: the grey button
    // returns true as well.
    bool ClickImport() { return Click(std::string(kPanel) + "/Content/ButtonImport"); }
    // The shipped texts put in place as the client does it.
    void LoadShippedTexts() {
        // The folder must be set before the loader is added, because the loader reads the texts
        // from it in the frame that follows.
        LanguageSources::SetFolder(std::string(KESTROW_DATA_DIR) + "/texts");
        auto* holder = engine::SceneObject::Create("Languages");
        holder->Add<LoadLanguageScript>()->parrentLanguage = holder;
        RunFrames(1);
    }
};

TEST_F(PanelImportCatTest, TheCounterAndTheButtonFollowTheTypedPieces) {
    struct Case {
        int held;
        const char* text;  // null: as opened
        const char* counter;
        bool enabled;
    };
    // The counter is held cats plus comma-separated pieces, and a total equal to the maximum is
    // still allowed: 8 + 2 = 10 is enabled, 8 + 3 = 11 is not. A trailing comma adds an empty
    // piece, so "5,6," counts 3 and 7 + 3 = 10. A popup just opened counts no piece, and there a
    // full roster of 10/10 is already grey.
    const Case cases[] = {
        {8, nullptr, "8/10", true},   {8, "5", "9/10", true},        {8, "5,6", "10/10", true},
        {8, "5,6,7", "11/10", false}, {10, nullptr, "10/10", false}, {7, "5,6,", "10/10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << " " << (c.text ? c.text : "(opened)"));
        Roster(c.held, 10);
        PanelImportCat* panel = Open();
        ASSERT_NE(panel, nullptr);
        // A null text leaves the input untouched. Setting an empty string is a different case,
        // because it makes the popup count again.
        if (c.text) panel->input->SetText(c.text);
        EXPECT_EQ(TextOf(std::string(kPanel) + "/Content/TextNumberHero"), c.counter);
        EXPECT_EQ(Grey(panel), !c.enabled);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelImportCatTest, AnEmptiedTextCountsOnePiece) {
    Roster(8, 10);
    PanelImportCat* panel = Open();
    panel->input->SetText("5,6,7");
    panel->input->SetText("");
    // An empty text still splits into one piece, so the counter shows 8 + 1 = 9, whereas a popup
    // in which nothing was typed shows 8/10.
    EXPECT_EQ(TextOf(std::string(kPanel) + "/Content/TextNumberHero"), "9/10");
    EXPECT_FALSE(Grey(panel));
}

TEST_F(PanelImportCatTest, AGreyButtonToastsTheLimitAndSendsNothing) {
    LoadShippedTexts();
    Roster(8, 10);
    PanelImportCat* panel = Open();
    int calls = 0;
    // The callback is set before the click, so a count of 0 means that the popup held the text
    // back and not that nobody listened.
    panel->Action([&calls](const std::string&) { ++calls; });
    panel->input->SetText("5,6,7");
    EXPECT_TRUE(ClickImport());
    EXPECT_EQ(Toast::LastText(), "The number of cats has exceeded the limit 10");
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Shows(kPanel));
}

TEST_F(PanelImportCatTest, TheToastsAreTheShippedTextsOfEitherLanguage) {
    LoadShippedTexts();
    struct Case {
        const char* language;
        const char* limit;
        const char* noStatus;
    };
    for (const Case& c :
         {Case{"English", "The number of cats has exceeded the limit 10",
               "The roster status has not arrived yet"},
          Case{"Vietnamese", "Số mèo đã vượt quá giới hạn 10", "Trạng thái danh sách chưa về"}}) {
        SCOPED_TRACE(c.language);
        // The language is switched before the popup opens, so its texts and toasts are all looked
        // up in the new one.
        ASSERT_TRUE(LanguageSources::SetCurrentLanguage(c.language));
        Roster(8, 10);
        PanelImportCat* panel = Open();
        panel->input->SetText("5,6,7");
        EXPECT_TRUE(ClickImport());
        EXPECT_EQ(Toast::LastText(), c.limit);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
        // With no store there is no status either, which leads to the second toast. The next pass
        // calls Roster again and so gets its store back.
        StaticData::m_ToolBattle = nullptr;
        panel = Open();
        EXPECT_TRUE(ClickImport());
        EXPECT_EQ(Toast::LastText(), c.noStatus);
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

TEST_F(PanelImportCatTest, ImportHandsTheTextOverOnceAndCloses) {
    Roster(7, 10);
    PanelImportCat* panel = Open();
    std::vector<std::string> texts;
    panel->Action([&texts](const std::string& t) { texts.push_back(t); });
    panel->input->SetText("5,6,");
    EXPECT_TRUE(ClickImport());
    RunFor(1);
    // The text is handed over exactly as typed, with its trailing comma; splitting it is left to
    // the receiver.
    EXPECT_EQ(texts, std::vector<std::string>{"5,6,"});
    EXPECT_FALSE(Shows(kPanel));
}

TEST_F(PanelImportCatTest, BeforeTheRosterStatusTheButtonStaysGreyAndSaysSo) {
    LoadShippedTexts();
    // The status can be missing in two ways: there is no store at all, or there is a store on
    // which SetStatus was not called. Both must give the same result.
    for (bool store : {false, true}) {
        SCOPED_TRACE(store ? "store without status" : "no store");
        StaticData::m_ToolBattle = store ? std::make_shared<HeroBattleToolData>() : nullptr;
        PanelImportCat* panel = Open();
        int calls = 0;
        panel->Action([&calls](const std::string&) { ++calls; });
        panel->input->SetText("5");
        // A typed piece does not enable the button, because without a maximum there is nothing to
        // compare the count with; the counter shows "?/?" for the same reason.
        EXPECT_TRUE(Grey(panel));
        EXPECT_EQ(TextOf(std::string(kPanel) + "/Content/TextNumberHero"), "?/?");
        EXPECT_TRUE(ClickImport());
        EXPECT_EQ(Toast::LastText(), "The roster status has not arrived yet");
        EXPECT_EQ(calls, 0);
        EXPECT_TRUE(
            log.Contains(engine::LogType::Error, "----- Import cats before the roster status arrived"));
        engine::Destroy(panel->sceneObject());
        RunFrames(1);
    }
}

}  // namespace
