// The help and FAQ panel inside the settings window: its three tabs, the rows and the detail view,
// the FAQ text with and without questions, and a tab chosen twice not rebuilding its list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Ref.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "frame/SettingsFixture.h"
#include "frame/settings/FAQModel.h"
#include "frame/settings/PanelSettingFAQ.h"
#include "frame/settings/PopupSettings.h"

namespace {

using engine::Ref;
using Texts = std::vector<std::string>;

// Ends with a slash so that child names can be appended directly. Open cuts the slash off to find
// the panel itself.
const std::string kPanel = "Canvas/PopupSettings(Clone)/Content/Body/PanelHelp/PanelFAQ/";

std::shared_ptr<HelpModel> Help(std::string header, std::string content) {
    auto model = std::make_shared<HelpModel>();
    model->header = std::move(header);
    model->content = std::move(content);
    return model;
}

std::shared_ptr<FAQModel> Faq(std::string header, std::vector<FAQModel::QuestModel> quests) {
    auto model = std::make_shared<FAQModel>();
    model->header = std::move(header);
    model->listQuest = std::move(quests);
    return model;
}

class PanelSettingFAQTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        DbManager& db = DbManager::GetInstance();
        // Filled before the window opens because the rows are built from these lists when a tab is
        // shown. The second question of "Account" is empty on purpose, to reach the path that
        // writes an answer alone.
        db.listHelpUser = {Help("Heroes", "Collect and raise heroes."),
                           Help("Battles", "Teams fight alone.")};
        db.listFAQ = {Faq("Account", {{"How do I log in?", "With your name."}, {"", "Ask support."}})};
        GameContext::GetIntance().m_Notice = "Maintenance at noon";
    }

    // Opens the settings window on its help tab.
    Ref<PanelSettingFAQ> Open() {
        PopupSettings::ShowUp();
        RunFor(0.5f);
        // The help tab can only be clicked once the window is up, and the panel inside it needs
        // one more frame to start before its rows and views can be read.
        EXPECT_TRUE(Click("Canvas/PopupSettings(Clone)/Content/TabBar/TabHelp"));
        RunFrames(1);  // the panel starts
        engine::SceneObject* panel = Find(kPanel.substr(0, kPanel.size() - 1));
        // A missing panel gives an empty Ref instead of a crash, and the caller's ASSERT_TRUE
        // reports it.
        return Ref<PanelSettingFAQ>(panel ? panel->Get<PanelSettingFAQ>() : nullptr);
    }
    // The labels of the rows a player sees, top first.
    Texts Rows() const {
        Texts rows;
        for (int i = 0;; ++i) {
            engine::SceneObject* row = Find(kPanel + "ListItem/Viewport/Content/item_" + std::to_string(i));
            // An inactive row ends the count just as a missing one does. After a change from the
            // two help topics to the single FAQ topic, a second row that was merely switched off
            // is not counted.
            if (!row || !row->activeSelf()) break;
            rows.push_back(
                TextOf(kPanel + "ListItem/Viewport/Content/item_" + std::to_string(i) + "/TextLabel"));
        }
        return rows;
    }
    // Which of the list, the detail and the notice show.
    std::vector<bool> Views() const {
        return {IsActive(kPanel + "ListItem"), IsActive(kPanel + "Content"),
                IsActive(kPanel + "ContentNotify")};
    }
    // The lit state of the help, FAQ and notice tabs, in that order.
    std::vector<bool> TabsOn() const {
        return {IsActive(kPanel + "TabGroup/TabHelp/On"), IsActive(kPanel + "TabGroup/TabFAQ/On"),
                IsActive(kPanel + "TabGroup/TabNotify/On")};
    }
};

TEST_F(PanelSettingFAQTest, OpensOnTheHelpTopicsAndShowsAChosenOne) {
    Ref<PanelSettingFAQ> panel = Open();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->currTab, PanelSettingFAQ::TAB_HELP);
    EXPECT_EQ(TabsOn(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Views(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Rows(), (Texts{"Heroes", "Battles"}));

    ASSERT_TRUE(Click(kPanel + "ListItem/Viewport/Content/item_1"));
    // The detail opens over the list, which stays active beneath it.
    EXPECT_EQ(Views(), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(TextOf(kPanel + "Content/TitleContent"), "Battles");
    EXPECT_EQ(TextOf(kPanel + "Content/ScrollContent/Viewport/Content/TextContent"), "Teams fight alone.");

    // Closing the detail empties it and puts its text back at the top.
    engine::Transform* detail = panel->m_ScrollContent->content.get();
    // Moves the text away from the top by hand. Without this the position would be 0 from the
    // start and the check after closing would show nothing.
    detail->SetAnchoredPosition({0, 120});
    ASSERT_TRUE(Click(kPanel + "Content/ButtonBack"));
    EXPECT_EQ(Views(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(TextOf(kPanel + "Content/ScrollContent/Viewport/Content/TextContent"), "");
    EXPECT_EQ(detail->anchoredPosition().y, 0);
}

TEST_F(PanelSettingFAQTest, FaqTabListsTopicsAndFormsTheirQuestions) {
    Open();
    ASSERT_TRUE(Click(kPanel + "TabGroup/TabFAQ"));
    EXPECT_EQ(TabsOn(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Rows(), (Texts{"Account"}));
    ASSERT_TRUE(Click(kPanel + "ListItem/Viewport/Content/item_0"));
    EXPECT_EQ(TextOf(kPanel + "Content/TitleContent"), "Account");
    // The first pair writes its question and answer under their headings and ends with a blank
    // line. The second has no question, so its answer follows bare, with no heading and no line
    // break after it.
    EXPECT_EQ(TextOf(kPanel + "Content/ScrollContent/Viewport/Content/TextContent"),
              "Question:\nHow do I log in?\nAnswer:\nWith your name.\n\nAsk support.");
}

TEST_F(PanelSettingFAQTest, FormFaqPutsAnswersWithoutQuestionsBackToBack) {
    struct Case {
        const char* name;
        std::vector<FAQModel::QuestModel> quests;
        std::string text;
    };
    // A question of blanks alone counts as none, so "One." and "Two." join without a separator.
    // Each pair with a question closes with two line breaks, even the last, while an answer alone
    // adds nothing after itself, which is why "Intro." runs straight into "Question:".
    const Case cases[] = {
        {"none", {}, ""},
        {"answers alone", {{"", "One."}, {"  ", "Two."}}, "One.Two."},
        {"questions",
         {{"Q1", "A1"}, {"Q2", "A2"}},
         "Question:\nQ1\nAnswer:\nA1\n\nQuestion:\nQ2\nAnswer:\nA2\n\n"},
        {"mixed", {{"", "Intro."}, {"Q", "A"}}, "Intro.Question:\nQ\nAnswer:\nA\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PanelSettingFAQ::FormFAQ(c.quests), c.text);
    }
}

TEST_F(PanelSettingFAQTest, ChoosingTheOpenTabAgainDoesNotRebuildTheList) {
    Open();
    ASSERT_TRUE(Click(kPanel + "TabGroup/TabFAQ"));
    // Changes the source list while its tab is open, so a rebuild would show up as a second row.
    // Clicking the open tab again leaves "Account" alone; going to the help tab and back reads the
    // list anew and brings in "Shop".
    DbManager::GetInstance().listFAQ.push_back(Faq("Shop", {}));
    ASSERT_TRUE(Click(kPanel + "TabGroup/TabFAQ"));
    EXPECT_EQ(Rows(), (Texts{"Account"}));
    ASSERT_TRUE(Click(kPanel + "TabGroup/TabHelp"));
    ASSERT_TRUE(Click(kPanel + "TabGroup/TabFAQ"));
    EXPECT_EQ(Rows(), (Texts{"Account", "Shop"}));
}

TEST_F(PanelSettingFAQTest, NoticeTabShowsTheLoginNotice) {
    Ref<PanelSettingFAQ> panel = Open();
    ASSERT_TRUE(Click(kPanel + "TabGroup/TabNotify"));
    EXPECT_EQ(TabsOn(), (std::vector<bool>{false, false, true}));
    // Unlike the detail, which leaves the list active, the notice takes the place of both.
    EXPECT_EQ(Views(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(TextOf(kPanel + "ContentNotify/TextNotify"), "Maintenance at noon");

    panel->TabOnClick(7);  // an unknown tab shows nothing
    // The notice was showing just before, so the unknown number must also switch off what the
    // previous tab had turned on.
    EXPECT_EQ(Views(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(TabsOn(), (std::vector<bool>{false, false, false}));
}

}  // namespace
