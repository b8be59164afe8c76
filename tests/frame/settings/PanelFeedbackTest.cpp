// The feedback box: the diagnostic words answered with toasts and never sent, the translation probes,
// the minimum length at its boundary, and the server's confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Ref.h"
#include "engine/testing/LogCapture.h"
#include "frame/SettingsFixture.h"
#include "frame/popups/PopupFeedBack.h"
#include "frame/popups/Toast.h"
#include "frame/settings/PanelFeedback.h"
#include "frame/settings/SettingManager.h"
#include "frame/utils/UtilsScene.h"
#include "state/context/Constants.h"

namespace {

using engine::LogType;
using engine::Ref;
using Texts = std::vector<std::string>;

const std::string kPopup = "Canvas/PopupFeedback(Clone)";
const std::string kInput = kPopup + "/Content/InputText";
const std::string kSend = kPopup + "/Content/ButtonAction";

class PanelFeedbackTest : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        // The popup must be open and have had its half second before the panel is looked up, since
        // the tests type and click straight away.
        ASSERT_TRUE(PopupFeedBack::ShowUp());
        RunFor(0.5f);
        panel = Find(kPopup)->Get<PanelFeedback>();
        ASSERT_TRUE(panel);
    }

    // Types the text and taps the send button; the toast it showed, or "" when none.
    std::string Submit(const std::string& text) {
        // The count decides whether this submit raised a toast. LastText alone would not do, as it
        // still holds the text of an earlier toast when the new submit shows none.
        const int toasts = Toast::ShownCount();
        Type(kInput, text);
        EXPECT_TRUE(Click(kSend));
        return Toast::ShownCount() > toasts ? Toast::LastText() : std::string();
    }

    // Turns false once the panel is destroyed, which the confirmation test relies on.
    Ref<PanelFeedback> panel;
};

TEST_F(PanelFeedbackTest, DiagnosticWordsAnswerInAnyCaseAndAreNeverSent) {
    GameContext::GetIntance().m_Udid = "udid-7";
    SettingManager::SaveCp("store");
    SetDevice("Pixel 9", "", "");
    Constants::TAI_TRUC_TIEP = true;
    // Asked from the same helper the panel's answer is compared with, so the expected text fits
    // whatever machine runs the test.
    const std::string network = Utils::GetNetworkOperatorName();
    struct Case {
        const char* typed;
        std::string toast;
    };
    // The spellings mix upper and lower case, and one has blanks around it, so the text must be
    // trimmed and compared without regard to case.
    const Case cases[] = {
        {"vuqa", "Udid: udid-7"},
        {"  VUQA  ", "Udid: udid-7"},
        {"Fralux", "Cp: store"},
        {"wopsendrika", "Direct download: True"},
        {"JarkoPlinth", "Device: Pixel 9"},
        {"trabelquinz", "Network: " + network},
        {"brunzEloq", network},
        {"BRUNZELOQ", network},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Submit(c.typed), c.toast);
    }
    // Checked once after the loop: the list of sent texts would still hold anything an earlier
    // word had let through.
    EXPECT_EQ(FeedbackSent(), Texts{});
}

TEST_F(PanelFeedbackTest, ChannelWordsStoreTheirCode) {
    EXPECT_EQ(Submit("dorvimpla"), "Cp updated: test");
    EXPECT_EQ(SettingManager::GetCp(), "test");
    // The second word overwrites the code stored by the first, so GetCp changes from "test" to
    // "fk".
    EXPECT_EQ(Submit("QuelBanto"), "Cp updated: fk");
    EXPECT_EQ(SettingManager::GetCp(), "fk");
    EXPECT_EQ(FeedbackSent(), Texts{});
}

TEST_F(PanelFeedbackTest, SafeAreaWordOpensThePreviewOfTheCanvas) {
    // The empty result means no toast: this word answers by opening a popup instead.
    EXPECT_EQ(Submit("MILTONEB"), "");
    EXPECT_TRUE(Shows("Canvas/PopupSafeArea(Clone)"));
    EXPECT_EQ(FeedbackSent(), Texts{});
}

TEST_F(PanelFeedbackTest, TranslationProbesNeedExactlyOneColonAndALowerCasePrefix) {
    struct Case {
        const char* typed;
        std::string toast;
        Texts sent;
    };
    // The sent column is the whole list so far, not what one case adds, so the order of the cases
    // matters. "k7:LBL_SEND:x" has two colons and is swallowed, neither answered nor sent. "K7:ab"
    // has exactly five characters and goes out, while "W4:a" has four, raises the length toast and
    // leaves the list at two.
    const Case cases[] = {
        {"k7:LBL_SEND", "Text: Send", {}},
        {"w4:LBL_SEND", "Text: Send", {}},
        {"k7:LBL_SEND:x", "", {}},
        {"w4:", "Text: ", {}},
        // Upper case is no probe: a text as any other, sent once long enough.
        {"K7:LBL_SEND", "", {"K7:LBL_SEND"}},
        {"K7:ab", "", {"K7:LBL_SEND", "K7:ab"}},
        {"W4:a", "Write at least 5 characters", {"K7:LBL_SEND", "K7:ab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(Submit(c.typed), c.toast);
        EXPECT_EQ(FeedbackSent(), c.sent);
    }
    EXPECT_TRUE(log.Contains(LogType::Info, "LBL_SEND"));
    EXPECT_TRUE(log.Contains(LogType::Info, "------- Count language source: "));
}

TEST_F(PanelFeedbackTest, MinimumLengthCountsTheTrimmedTextInUtf16Units) {
    struct Case {
        const char* typed;
        bool sent;
    };
    // "   abcd   " is ten characters as typed but four once trimmed, so it is refused. Two emoji
    // and a letter make 2 + 2 + 1 = 5 units although they are three code points. Two emoji alone
    // make 4 units and are refused, although they take eight bytes in UTF-8.
    const Case cases[] = {
        {"abcde", true},
        {"abcd", false},
        {"   abcd   ", false},
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
         "a",
         true},  // two emoji of two units each, and one letter
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const size_t before = FeedbackSent().size();
        std::string toast = Submit(c.typed);
        // The list keeps growing over the cases, so each one is measured against its size just
        // before the submit.
        EXPECT_EQ(FeedbackSent().size(), before + (c.sent ? 1 : 0));
        EXPECT_EQ(toast, c.sent ? "" : "Write at least 5 characters");
    }
    EXPECT_EQ(FeedbackSent().front(), "abcde");
}

TEST_F(PanelFeedbackTest, ConfirmationEmptiesTheBoxThanksAndRemovesThePopup) {
    Type(kInput, "the game is great");
    ASSERT_TRUE(Click(kSend));
    EXPECT_EQ(FeedbackSent(), Texts{"the game is great"});
    std::vector<std::string> shown;
    // Added after the typing and the send, so it records only changes made by the confirmation:
    // one, to the empty string.
    Find(kInput)->Get<engine::InputField>()->onValueChanged.AddListener(
        [&shown](const std::string& text) { shown.push_back(text); });

    Deliver(DataSender::FEED_BACK);
    EXPECT_EQ(shown, Texts{""});
    EXPECT_EQ(Toast::LastText(), "Thanks!");
    EXPECT_FALSE(panel);
    EXPECT_EQ(Find(kPopup), nullptr);
}

TEST_F(PanelFeedbackTest, OtherRepliesLeaveItAndCloseRemovesIt) {
    EXPECT_EQ(TextOf(kPopup + "/Content/TextTitle"), "Feedback");
    EXPECT_EQ(TextOf(kSend + "/TextAction"), "Send");
    // A reply of another kind must not be taken for the feedback confirmation, so the popup stays
    // until its close button is clicked.
    Deliver(DataSender::VERIFY_FB);
    EXPECT_TRUE(Shows(kPopup));
    ASSERT_TRUE(Click(kPopup + "/Content/ButtonClose"));
    EXPECT_EQ(Find(kPopup), nullptr);
}

}  // namespace
