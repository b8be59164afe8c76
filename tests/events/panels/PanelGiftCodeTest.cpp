// The gift-code panel built from its template: what a typed code becomes in the redemption URL, the
// blank code's toast, and the reply's toast that clears the input. The filled URL is never logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/InputField.h"
#include "events/EventPanelTestSupport.h"
#include "events/GameEventData.h"
#include "events/panels/PanelGiftCode.h"
#include "state/context/GameContext.h"

namespace {

// Drives a gift-code panel the way a player would: a code goes into its input, the action handler
// runs, and the test reads back the URLs sent and the last toast. The fixture sets the toast's
// words and the session before the panel loads its event, then flushes, so that a later look at
// the sent URLs finds just what the click caused. Replies take the other way, through the network
// queue into the same panel, and are judged by the toast and the input's text.
class PanelGiftCodeTest : public eventtest::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        UseWords({{"MSG_POPUP_GIFT_CODE_NOT_ENTER_GIFT_CODE", "Enter a code"}}, "English", "gift_words");
        GameContext::GetIntance().m_Session = "s3cr3t-session";
        panel = Make<PanelGiftCode>(PanelGiftCode::kTemplatePath);
        auto e = std::make_shared<GiftCodeEventData>();
        // The panel fills both placeholders; the expected URLs show the host put in front and the
        // session from above at the end.
        e->urlAction = "gift?code={code}&sessionId={sessionId}";
        panel->LoadEvent(e);
        RunFrames(1);
        Flush();
    }
    std::vector<std::string> Redeem(const std::string& typed) {
        panel->inputGiftCode->SetText(typed);
        panel->OnButtonActionClick();
        std::vector<std::string> urls;
        SentIds(&urls);
        return urls;
    }
    PanelGiftCode* panel = nullptr;
};

// One panel serves the four rows. For "abc&x=1" the upper-cased "ABC&X=1" is escaped to
// "ABC%26X%3D1", so a typed "&" or "=" cannot add a parameter of its own to the URL.
TEST_F(PanelGiftCodeTest, TheCodeIsTrimmedUpperCasedAndEscaped) {
    const struct {
        const char* typed;
        const char* url;  // "" = nothing sent, the blank toast
    } cases[] = {
        {"  kestrow 2027 \t", "http://ev.test/gift?code=KESTROW%202027&sessionId=s3cr3t-session"},
        {"abc&x=1", "http://ev.test/gift?code=ABC%26X%3D1&sessionId=s3cr3t-session"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::vector<std::string> urls = Redeem(c.typed);
        // The first character is tested: an empty expected URL starts with the terminator and
        // takes the toast branch.
        if (*c.url) {
            EXPECT_EQ(urls, std::vector<std::string>{c.url});
        } else {
            EXPECT_TRUE(urls.empty());
            EXPECT_EQ(Toast::LastText(), "Enter a code");
        }
    }
    EXPECT_FALSE(log.Contains("s3cr3t-session"));
}

TEST_F(PanelGiftCodeTest, TheRepliesDescIsToastedAndTheInputCleared) {
    Redeem("kestrow");
    Reply(PanelGiftCode::EVENT_GIFT_CODE, R"({"status":3,"desc":"This gift code is not valid"})",
          "http://ev.test/x");
    EXPECT_EQ(Toast::LastText(), "This gift code is not valid");
    EXPECT_EQ(panel->inputGiftCode->text(), "");
    // A game action of that number is not the service's answer.
    panel->inputGiftCode->SetText("kept");
    sender->m_NetworkController->QueueReceivedAction(
        nettest::Action(PanelGiftCode::EVENT_GIFT_CODE, engine::Bytes{1}),
        NetworkController::ReplyLink::GameServer, "");
    RunFrames(1);
    // The first reply emptied the input, so surviving text here means that the second action never
    // reached the handler.
    EXPECT_EQ(panel->inputGiftCode->text(), "kept");
}

TEST_F(PanelGiftCodeTest, CleanCodes) {
    const struct {
        const char* typed;
        const char* clean;  // nullptr: blank
    } cases[] = {{" a b ", "A B"}, {"\n\t", nullptr}, {"Ünï", "ÜNï"}, {"x", "X"}};
    // "Ünï" becomes "ÜNï": the plain "n" is raised while the bytes of "ï" stay as they are, so the
    // upper-casing covers ASCII letters.
    for (const auto& c : cases) {
        const auto clean = PanelGiftCode::CleanCode(c.typed);
        EXPECT_EQ(clean.has_value(), c.clean != nullptr) << c.typed;
        // Both sides are checked because a mismatch in the expectation above does not stop the
        // loop, and either dereference would then be invalid.
        if (clean && c.clean) {
            EXPECT_EQ(*clean, c.clean);
        }
    }
}

}  // namespace
