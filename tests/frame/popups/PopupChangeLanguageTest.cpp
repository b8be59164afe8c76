// The language picker: rows ticked by the stored language, a pick moving the tick, and closing: no
// question when the pick is the language it opened with; otherwise accept stores and calls back
// once, and "no" stores nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/testing/LogCapture.h"
#include "frame/SettingsFixture.h"
#include "frame/popups/PopupChangeLanguage.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/Language.h"

namespace {

using engine::LogType;
using engine::Ref;

const std::string kPicker = "Canvas/PopupChangeLanguage(Clone)";
// The question is a separate message popup on the same canvas, not a part of the picker, so each
// is looked up and checked for closing on its own.
const std::string kBox = "Canvas/PopupMessage(Clone)/Content/";

class PopupChangeLanguageTest : public SettingsFixture {
protected:
    // Opens the picker with a callback that counts into changes, then waits for it to slide in. It
    // reads the stored language, so a test that needs another one must save it before calling
    // this.
    Ref<PopupChangeLanguage> Open() {
        Ref<PopupChangeLanguage> picker(PopupChangeLanguage::ShowUp([this] { ++changes; }));
        RunFor(0.5f);
        return picker;
    }
    // The row of that language.
    ButtonLanguage* Row(const PopupChangeLanguage& picker, Language code) const {
        // Searches by language code, not by position, and gives null if no row has that code.
        // Empty entries in the list are passed over.
        for (const auto& row : picker._listBtnLanguage)
            if (row && row->GetLanguageInfo().m_LanguageCode == code) return row.get();
        return nullptr;
    }
    bool Ticked(const PopupChangeLanguage& picker, Language code) const {
        ButtonLanguage* row = Row(picker, code);
        // A missing row counts as not ticked, so a check for false means something only beside a
        // check for true on another row.
        return row && row->m_GoTick->activeSelf();
    }
    // Needs a picker that has a row for the code, since the row is used without a null check.
    void Pick(const PopupChangeLanguage& picker, Language code) { Press(Row(picker, code)->sceneObject()); }
    // What the store holds (0 when nothing was chosen).
    static int Stored() { return SettingManager::GetClientLanguage(0); }

    // Runs of the change callback. Only an accepted change may raise it, and by one.
    int changes = 0;
};

TEST_F(PopupChangeLanguageTest, ListsBothLanguagesWithTheStoredOneTicked) {
    Ref<PopupChangeLanguage> picker = Open();
    ASSERT_TRUE(picker);
    ASSERT_EQ(picker->_listBtnLanguage.size(), 2u);
    EXPECT_EQ(picker->_listBtnLanguage[0]->GetLanguageInfo().m_Name, "English");
    EXPECT_EQ(picker->_listBtnLanguage[0]->GetLanguageInfo().m_PathFlag, "Images/Common/flag_english");
    EXPECT_EQ(picker->_listBtnLanguage[1]->GetLanguageInfo().m_Name, "Vietnamese");
    EXPECT_EQ(picker->_listBtnLanguage[1]->GetLanguageInfo().m_PathFlag, "Images/Common/flag_viet");
    // Before a choice is saved, the English row carries the tick.
    EXPECT_TRUE(Ticked(*picker, Language::EN));
    EXPECT_FALSE(Ticked(*picker, Language::VI));
    for (const auto& row : picker->_listBtnLanguage) EXPECT_TRUE(row->sceneObject()->activeInHierarchy());

    // The tick is set from the store at opening, so the old picker goes and a new one is opened
    // after the save.
    engine::Destroy(picker->sceneObject());
    RunFrames(1);
    SettingManager::SaveClientLanguage(static_cast<int>(Language::VI));
    Ref<PopupChangeLanguage> again = Open();
    EXPECT_TRUE(Ticked(*again, Language::VI));
    EXPECT_FALSE(Ticked(*again, Language::EN));
}

TEST_F(PopupChangeLanguageTest, AcceptingAnotherLanguageStoresItAndCallsBackOnce) {
    Ref<PopupChangeLanguage> picker = Open();
    Pick(*picker, Language::VI);
    EXPECT_TRUE(log.Contains(LogType::Info, "-------- Change new language: VI"));
    // The tick moves with the pick, while the store keeps its old value until the question is
    // answered.
    EXPECT_TRUE(Ticked(*picker, Language::VI));
    EXPECT_FALSE(Ticked(*picker, Language::EN));

    ASSERT_TRUE(Click(kPicker + "/Content/ButtonClose"));
    RunFor(0.5f);  // the question slides in
    EXPECT_EQ(TextOf(kBox + "TextMessage"), "Change the language?");
    EXPECT_EQ(TextOf(kBox + "ButtonAction1/TextAction1"), "Accept");
    EXPECT_EQ(TextOf(kBox + "ButtonAction2/TextAction2"), "No");
    EXPECT_EQ(Stored(), 0);  // nothing before the answer
    EXPECT_EQ(changes, 0);

    ASSERT_TRUE(Click(kBox + "ButtonAction1"));
    // Storing and calling back both happen within the click, before the popups have finished
    // closing.
    EXPECT_EQ(Stored(), static_cast<int>(Language::VI));
    EXPECT_EQ(changes, 1);
    RunFor(0.5f);
    EXPECT_FALSE(picker);
    // Counted again after the closing time, so that a second call at the end of the animation
    // would be caught.
    EXPECT_EQ(changes, 1);
}

TEST_F(PopupChangeLanguageTest, PickingTheFirstLanguageAgainClosesWithoutAQuestion) {
    Ref<PopupChangeLanguage> picker = Open();
    Pick(*picker, Language::VI);
    // Two picks end on the language the picker opened with. What counts is the last pick against
    // the first language, not whether something was pressed.
    Pick(*picker, Language::EN);
    ASSERT_TRUE(Click(kPicker + "/Content/ButtonClose"));
    // Looked for at once, before the picker has had time to go, so a question that opened with the
    // click would still be there.
    EXPECT_EQ(Find("Canvas/PopupMessage(Clone)"), nullptr);
    RunFor(0.5f);
    EXPECT_FALSE(picker);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(changes, 0);
}

TEST_F(PopupChangeLanguageTest, NoClosesThePickerAndStoresNothing) {
    Ref<PopupChangeLanguage> picker = Open();
    Pick(*picker, Language::VI);
    ASSERT_TRUE(Click(kPicker + "/Content/ButtonClose"));
    RunFor(0.5f);
    // Refusing does not lead back to the list: both popups close and the Vietnamese pick is
    // dropped.
    ASSERT_TRUE(Click(kBox + "ButtonAction2"));
    RunFor(0.5f);
    EXPECT_FALSE(picker);
    EXPECT_EQ(Find("Canvas/PopupMessage(Clone)"), nullptr);
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(changes, 0);
}

}  // namespace
