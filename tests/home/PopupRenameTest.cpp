// Renaming through the popup: name lengths after trimming, the free path for a player without a name,
// the paid path, and what the replies change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/InputField.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "home/PopupRename.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using hometest::Row;
using hometest::VectorBytes;

const std::string kPopup = "Canvas/PopupRename(Clone)/Content/";

// Open shows the popup for a given current name, Save types and taps, and Deliver plays the
// server's part. The outcome is read from the sent payloads, the names collected in renamed, and
// whether popup still refers to a living object.
class PopupRenameTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupRename::RegisterTemplate();
    }
    // The name goes into the context before ShowUp, because the popup picks its free or paid form
    // from it: empty gives ButtonSaveFree, anything else ButtonSave at the price of 50 passed
    // here.
    void Open(const std::string& currentName, bool allowClose = true) {
        GameContext::GetIntance().m_ScreenName = currentName;
        popup = engine::Ref<PopupRename>(PopupRename::ShowUp(50, allowClose));
        ASSERT_TRUE(popup);
        // Collecting every call in a list lets a test see a missing or a doubled callback as well
        // as a wrong name.
        popup->m_RenameSuccessCb = [this](const std::string& name) { renamed.push_back(name); };
        RunFor(0.5f);
    }
    // Types the name and taps the shown save button; "toast:" and the toast it gave, or "".
    std::string Save(const std::string& name) {
        Find(kPopup + "InputName")->Get<engine::InputField>()->SetText(name);
        // The count is taken before the tap because LastText alone can't tell a new toast from one
        // left by an earlier save.
        const int toasts = Toast::ShownCount();
        const std::string button = IsActive(kPopup + "ButtonSaveFree") ? "ButtonSaveFree" : "ButtonSave";
        EXPECT_TRUE(Click(kPopup + button));
        RunFrames(2);
        return Toast::ShownCount() > toasts ? "toast:" + Toast::LastText() : std::string();
    }
    engine::Ref<PopupRename> popup;
    std::vector<std::string> renamed;
};

TEST_F(PopupRenameTest, NameLengthsAreCountedAfterTrimming) {
    Open("Old");
    const std::string refused = I2LanguagesHelper::GetTranslation("MSG_POPUP_RENAME_LENGTH_SCREEN_NAME");
    // The accepted range is 4 to 20 characters after trimming. "  abc   " has 8 characters as
    // typed but 3 trimmed, so it is refused; 20 letters with two spaces on each side are 24 as
    // typed and still pass.
    struct Case {
        std::string typed;
        bool sent;
    } cases[] = {
        {"abc", false},
        {"  abc   ", false},
        {"abcd", true},
        {" abcd ", true},
        {std::string(20, 'n'), true},
        {std::string(21, 'n'), false},
        {"  " + std::string(20, 'n') + "  ", true},
        {"", false},
    };
    // A running total over one open popup: no reply is delivered, so the popup stays for the next
    // case. Refused names must leave the total where it was, and the table ends at 4.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.typed + "]");
        EXPECT_EQ(Save(c.typed), c.sent ? "" : "toast:" + refused);
        if (c.sent) ++sent;
        EXPECT_EQ(SentPayloads(DataSender::ACCOUNT_RENAME).size(), sent);
    }
    EXPECT_EQ(SentPayloads(DataSender::ACCOUNT_RENAME)[0].aString(), (std::vector<std::string>{"abcd"}));
    EXPECT_EQ(CountSent(DataSender::UPDATE_NAME_FREE), 0);
}

TEST_F(PopupRenameTest, APlayerWithoutANameSetsItForFree) {
    Open("", false);
    EXPECT_TRUE(IsActive(kPopup + "ButtonSaveFree"));
    EXPECT_FALSE(IsActive(kPopup + "ButtonSave"));
    EXPECT_FALSE(IsActive(kPopup + "ButtonClose"));
    EXPECT_EQ(TextOf(kPopup + "TextTitle"), I2LanguagesHelper::GetTranslation("LBL_SET_NAME"));
    EXPECT_EQ(Save(" Rinka "), "");
    auto sent = SentPayloads(DataSender::UPDATE_NAME_FREE);
    ASSERT_EQ(sent.size(), 1u);
    // The free request carries two strings, the trimmed name and an empty one.
    EXPECT_EQ(sent[0].aString(), (std::vector<std::string>{"Rinka", ""}));
    EXPECT_EQ(CountSent(DataSender::ACCOUNT_RENAME), 0);
    // Sending alone doesn't close the popup; it waits for the reply.
    EXPECT_TRUE(popup);
    Deliver(DataSender::UPDATE_NAME_FREE, VectorBytes(Row{{}, {"Rinka"}}));
    RunFrames(2);
    EXPECT_EQ(renamed, (std::vector<std::string>{"Rinka"}));
    // The reference turns false once the popup object is destroyed, so this checks that it closed.
    EXPECT_FALSE(popup);
}

TEST_F(PopupRenameTest, PaidRenameShowsTheCurrentNameAndTheReplySetsTheGems) {
    GameContext::GetIntance().m_Gem = 500;
    Open("Rin");
    EXPECT_TRUE(IsActive(kPopup + "ButtonSave"));
    EXPECT_FALSE(IsActive(kPopup + "ButtonSaveFree"));
    EXPECT_TRUE(IsActive(kPopup + "ButtonClose"));
    EXPECT_EQ(TextOf(kPopup + "ButtonSave/TextCost"), "50");
    EXPECT_EQ(Find(kPopup + "InputName")->Get<engine::InputField>()->text(), "Rin");
    // An empty result means that no toast appeared, so the name was accepted; the gems change only
    // with the reply below.
    EXPECT_EQ(Save("Rinka"), "");
    // An error push leaves the popup as it is.
    Deliver(DataSender::ACCOUNT_RENAME);
    RunFrames(2);
    EXPECT_TRUE(popup);
    // The paid reply holds a number as well as the name: 450, the gems left after 500 less the
    // price of 50.
    Deliver(DataSender::ACCOUNT_RENAME, VectorBytes(Row{{450}, {"Rinka"}}));
    RunFrames(2);
    EXPECT_EQ(GameContext::GetIntance().m_Gem, 450);
    EXPECT_EQ(renamed, (std::vector<std::string>{"Rinka"}));
    EXPECT_FALSE(popup);
}

}  // namespace
