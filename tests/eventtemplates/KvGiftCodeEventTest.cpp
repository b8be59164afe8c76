// The gift-code panel of the event host over its template: the entry hidden until the detail comes, what
// a typed code becomes in the redemption URL (codes that mean something in a URL stay one value and
// never take in the session), and what each kind of reply shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneObject.h"
#include "eventtemplates/KvRewardTestSupport.h"
#include "eventtemplates/reward/KvGiftCodeEvent.h"

namespace {

using P = KvGiftCodeEvent;

// The placeholders stay in the reply; the panel keeps the URL unfilled and puts in the code and
// the session only when the button is pressed.
constexpr const char* kDetail =
    R"({"image":"Images/Ev/gift","useCodeUrl":"events/gift/5102?code={code}&sessionId={sessionId}"})";

class KvGiftCodeEventTest : public kvrewardtest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        UseWords({{"MSG_POPUP_GIFT_CODE_NOT_ENTER_GIFT_CODE", "Enter a code"}}, "English", "gift_words");
    }
    // Gives a panel that already has its redemption URL. A panel that failed to open is passed on
    // as null for the caller to assert on.
    P* Ready() {
        P* panel = Open<P>(P::kTemplatePath, 5102, 24);
        if (panel) Reply(P::SV_LOAD_EVENT_DETAIL(), kDetail);
        return panel;
    }
    // Types the text, presses the button and returns the URLs asked since they were last
    // collected, so one panel can serve many cases. The text is read back from the field because
    // the field may not keep everything that was typed.
    std::vector<std::string> Redeem(P* panel, const std::string& typed) {
        panel->m_InputGiftCode->SetText(typed);
        typedText = panel->m_InputGiftCode->text();
        panel->OnButtonActionClick();
        RunFrames(1);
        return Urls();
    }
    std::string typedText;  // what the field took of the last typed text
};

TEST_F(KvGiftCodeEventTest, TheEntryShowsOnceTheDetailArrives) {
    std::vector<std::string> urls;
    P* panel = Open<P>(P::kTemplatePath, 5102, 24, &urls);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(urls, std::vector<std::string>{"http://ev.test/events/detail/5102?userId=77"});
    EXPECT_FALSE(panel->m_GroupGiftCode->activeSelf());
    EXPECT_FALSE(panel->m_ImageBackground->sceneObject()->activeSelf());
    // Nothing to send before the detail: no URL yet.
    EXPECT_TRUE(Redeem(panel, "abc").empty());
    // A JSON array parses but has no fields to read, so the entry must stay hidden as if no detail
    // had come.
    Reply(P::SV_LOAD_EVENT_DETAIL(), "[1,2]");
    EXPECT_FALSE(panel->m_GroupGiftCode->activeSelf()) << "a detail that is no object changes nothing";
    Reply(P::SV_LOAD_EVENT_DETAIL(), kDetail);
    EXPECT_TRUE(panel->m_GroupGiftCode->activeSelf());
    EXPECT_TRUE(panel->m_ImageBackground->sceneObject()->activeSelf());
    EXPECT_EQ(panel->_urlAction, "events/gift/5102?code={code}&sessionId={sessionId}");
}

// The expected value is the trimmed, upper-cased and percent-escaped text. "a&sessionId=x" becomes
// "A%26SESSIONID%3DX": with & and = escaped it stays inside the code parameter and adds no second
// session. Only the outer blanks are trimmed; the one inside "welcome kv" is sent as %20.
TEST_F(KvGiftCodeEventTest, ATypedCodeIsTrimmedUpperCasedAndSentAsOneValue) {
    const std::string tail = "&sessionId=s3cr3t-session";
    const struct {
        const char* typed;
        const char* code;  // nullptr: nothing sent, the blank toast
    } cases[] = {
        {"  welcome kv \t", "WELCOME%20KV"},
        {"a&sessionId=x", "A%26SESSIONID%3DX"},
        {"../a/b", "..%2FA%2FB"},
        {"x?y=1", "X%3FY%3D1"},
        {"gift#frag", "GIFT%23FRAG"},
        {"{sessionId}", "%7BSESSIONID%7D"},
        {"100%", "100%25"},
        {"   ", nullptr},
        {"", nullptr},
    };
    P* panel = Ready();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int toasts = Toast::ShownCount();
        const std::vector<std::string> urls = Redeem(panel, c.typed);
        if (c.code) {
            EXPECT_EQ(urls, std::vector<std::string>{
                                "http://ev.test/events/gift/5102?code=" + std::string(c.code) + tail});
            EXPECT_EQ(Toast::ShownCount(), toasts);
            EXPECT_EQ(panel->m_InputGiftCode->text(), typedText) << "the input is kept";
        } else {
            EXPECT_TRUE(urls.empty());
            EXPECT_EQ(Toast::LastText(), "Enter a code");
        }
    }
    // The session is part of every URL sent above, yet its value must not turn up in the log.
    EXPECT_FALSE(log.Contains("s3cr3t-session"));
}

// RedeemUrl is called directly, without the panel's upper-casing, so "{sessionId}" reaches it with
// its exact spelling. Escaping turns the braces into %7B and %7D, and the session step that
// follows finds only the placeholder of the template. Filled in the other order, or left
// unescaped, the code would pull the session into its own value.
TEST_F(KvGiftCodeEventTest, TheCodeIsFilledBeforeTheSessionSoItCannotTakeItIn) {
    const struct {
        const char* code;
        const char* url;
    } cases[] = {
        {"{sessionId}", "http://ev.test/g?code=%7BsessionId%7D&s=s3cr3t-session"},
        {"&s={sessionId}", "http://ev.test/g?code=%26s%3D%7BsessionId%7D&s=s3cr3t-session"},
        {"a/../../b", "http://ev.test/g?code=a%2F..%2F..%2Fb&s=s3cr3t-session"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P::RedeemUrl("g?code={code}&s={sessionId}", c.code), c.url) << c.code;
    EXPECT_EQ(P::RedeemUrl("", "A"), "");
    EXPECT_EQ(P::RedeemUrl("https://elsewhere.test/g?code={code}&s={sessionId}", "A"), "")
        << "a URL off the event service is refused";
}

// A toast needs a status that is present and equal to 0, where the text "0" counts too. Any other
// status puts "desc" into a message, and a missing status shows nothing. 4294967296 is 2 to the
// power 32, whose low 32 bits are all zero, so it would pass if cut to an int. The reveal needs
// "detail" as well as success.
TEST_F(KvGiftCodeEventTest, TheSuccessToastNeedsAStatusOfZero) {
    const struct {
        const char* reply;
        const char* toast;  // nullptr: none
        const char* message;
        bool reveal;
    } cases[] = {
        {R"({"status":0,"desc":"Redeemed","detail":"[1,10500,500]"})", "Redeemed", "", true},
        {R"({"status":0,"desc":"Nothing new"})", "Nothing new", "", false},
        {R"({"desc":"No status here"})", nullptr, "", false},
        {R"({"status":2,"desc":"This gift code has been used"})", nullptr, "This gift code has been used",
         false},
        {R"({"status":"0","desc":"Text zero"})", "Text zero", "", false},
        // Past 32 bits a status is still not 0.
        {R"({"status":4294967296,"desc":"Far off","detail":"[1,10500,500]"})", nullptr, "Far off", false},
        {R"({"status":"error","desc":"Odd status","detail":"[1,10500,500]"})", nullptr, "Odd status", false},
        {"[]", nullptr, "", false},
        {"not json", nullptr, "", false},
    };
    P* panel = Ready();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each reply follows a redemption of its own. The call also collects the URL it caused, so
        // the later check for no URLs sees only what the reply sets off.
        Redeem(panel, "code");
        const int toasts = Toast::ShownCount();
        Reply(P::SV_EXCHANGE_GIFT_CODE(), c.reply);
        RunFrames(1);
        EXPECT_EQ(Toast::ShownCount() - toasts, c.toast ? 1 : 0);
        if (c.toast) {
            EXPECT_EQ(Toast::LastText(), c.toast);
        }
        EXPECT_EQ(MessageText(), c.message);
        EXPECT_EQ(RevealOpen(), c.reveal);
        EXPECT_TRUE(Urls().empty()) << "the panel does not reload";
        // Open popups would otherwise be read as the result of the next case.
        CloseAll();
        RunFrames(1);
    }
}

// The helper returns an empty optional for anything but an object with a zero status. A null
// status counts as missing, and the bare number 0 is valid JSON but no object.
TEST_F(KvGiftCodeEventTest, SuccessToastReadsOnlyObjectsWithAStatus) {
    const struct {
        const char* reply;
        bool toast;
    } cases[] = {{R"({"status":0,"desc":"a"})", true},
                 {R"({"desc":"a"})", false},
                 {R"({"status":1})", false},
                 {R"({"status":null,"desc":"a"})", false},
                 {"", false},
                 {"0", false}};
    for (const auto& c : cases) EXPECT_EQ(P::SuccessToast(c.reply).has_value(), c.toast) << c.reply;
}

}  // namespace
