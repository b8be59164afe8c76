// Account linking through the two popups: trimming and lower-casing, the client-side refusals, the
// diagnostic codes, the eye buttons, what goes to the linking service (and never to the log), and the
// one-time-code reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/InputField.h"
#include "engine/testing/LogCapture.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "home/PopupLinkAccount.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

const std::string kEmailPopup = "Canvas/PopupLinkAccount(Clone)/Content/";
const std::string kOtpPopup = "Canvas/PopupLinkAccountOTP(Clone)/Content/";

// The http object from the base fixture records the requests, so the tests can read the exact URLs
// or show that none were made.
class PopupLinkAccountTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupMessage::RegisterTemplate();
        PopupLinkAccount::RegisterTemplate();
        PopupLinkAccountOTP::RegisterTemplate();
        // A known host is set before any popup opens, so the start of the URL can be compared
        // exactly.
        GameContext::GetIntance().dataSender->URL_LINK_ACCOUNT = "http://link.test";
    }
    // Replaces the whole text of the field, so one popup can be reused for many inputs.
    void Type(const std::string& path, const std::string& text) {
        auto* o = engine::SceneObject::Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->Get<engine::InputField>()->SetText(text);
    }
    // The toast the tap showed, or "" when none.
    std::string Tap(const std::string& path) {
        // LastText keeps the text of an earlier toast, so the counter decides whether this tap
        // showed a new one.
        const int toasts = Toast::ShownCount();
        EXPECT_TRUE(Click(path));
        RunFrames(2);
        return Toast::ShownCount() > toasts ? Toast::LastText() : std::string();
    }
    // Filters on the service path, so other requests made through the same http object do not
    // disturb the count.
    std::vector<std::string> LinkUrls(const std::string& path) const {
        std::vector<std::string> urls;
        for (const auto& r : http->Requests())
            if (r.url.find(path) != std::string::npos) urls.push_back(r.url);
        return urls;
    }
    // Returns the value still percent-encoded. For the last parameter find gives npos, and the
    // huge length that results makes substr run to the end of the URL.
    static std::string Param(const std::string& url, const std::string& name) {
        const size_t at = url.find(name + "=");
        if (at == std::string::npos) return "<none>";
        const size_t start = at + name.size() + 1;
        return url.substr(start, url.find('&', start) - start);
    }
};

TEST_F(PopupLinkAccountTest, EmailLinkSendsTrimmedLowerCasedAddressAndNeverLogsThePassword) {
    ASSERT_NE(PopupLinkAccount::ShowUp(), nullptr);
    RunFor(0.5f);
    // Capturing starts before the typing, so both the input and the request are covered.
    engine::testing::LogCapture log;
    Type(kEmailPopup + "FieldEmail", "  Rin@Mail.TEST ");
    // The spaces are on different sides in the two password fields. They match only because both
    // are trimmed before being compared.
    Type(kEmailPopup + "FieldPassword", " Secret-Pw9");
    Type(kEmailPopup + "FieldRePassword", "Secret-Pw9  ");
    // An empty result means that no toast appeared, so the link was not refused.
    EXPECT_EQ(Tap(kEmailPopup + "ButtonLink"), "");
    const auto urls = LinkUrls("/rest/user/ingame/setupEmail");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0].rfind("http://link.test/rest/user/ingame/setupEmail?", 0), 0u);
    // The address is trimmed, lower-cased and then encoded, which turns the @ into %40.
    EXPECT_EQ(Param(urls[0], "email"), "rin%40mail.test");
    // The password is trimmed but keeps its capitals, unlike the address.
    EXPECT_EQ(Param(urls[0], "password"), "Secret-Pw9");
    EXPECT_EQ(Param(urls[0], "userId"), "42");
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("Secret-Pw9"), std::string::npos) << line.text;
}

TEST_F(PopupLinkAccountTest, EmailLinkRefusalsAndDiagnosticCodesSendNothing) {
    ASSERT_NE(PopupLinkAccount::ShowUp(), nullptr);
    RunFor(0.5f);
    // The toast is only the expected beginning of the text, because the diagnostic messages go on
    // after "Network:" and "CP:".
    struct Case {
        const char* email;
        const char* password;
        const char* repeat;
        std::string toast;
    } cases[] = {
        {"", "pw1", "pw1", "NA"},
        {"a@b.c", "  ", "pw1", "NA"},
        {"a@b.c", "pw1", "", "NA"},
        {"a@b.c", "pw1", "PW1", "Re-password is incorrect, please try again!"},
        {" QJ ", "xq", "other", "Network:"},
        {"qj", "abc", "JY", "CP:"},
        // Codes mean nothing without the e-mail code.
        {"a@b.c", "xq", "jy", "Re-password is incorrect, please try again!"},
    };
    // The rows cover blank fields, where spaces count as blank, then a repeat that differs only in
    // case, then the codes. The codes are trimmed and matched without regard to case, and they are
    // answered before the two passwords are compared: "xq" with "other" gives "Network:" and not
    // the mismatch toast.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.email) + "|" + c.password + "|" + c.repeat);
        Type(kEmailPopup + "FieldEmail", c.email);
        Type(kEmailPopup + "FieldPassword", c.password);
        Type(kEmailPopup + "FieldRePassword", c.repeat);
        // rfind with position 0 can match only at the start, so a result of 0 means that the toast
        // begins with the expected text.
        EXPECT_EQ(Tap(kEmailPopup + "ButtonLink").rfind(c.toast, 0), 0u) << Toast::LastText();
    }
    // Checked once after the loop, so it covers every row above.
    EXPECT_TRUE(http->Requests().empty());
}

TEST_F(PopupLinkAccountTest, EyeButtonsFlipTheirFieldBetweenMaskedAndShown) {
    PopupLinkAccount* popup = PopupLinkAccount::ShowUp();
    ASSERT_NE(popup, nullptr);
    RunFor(0.5f);
    using CT = engine::InputField::ContentType;
    EXPECT_EQ(popup->m_FieldPassword->contentType(), CT::Password);
    EXPECT_TRUE(Click(kEmailPopup + "FieldPassword/ButtonShowPass"));
    RunFrames(2);
    EXPECT_TRUE(popup->m_ShowPass);
    EXPECT_EQ(popup->m_FieldPassword->contentType(), CT::Standard);
    // The other field stays masked: each button acts on its own field.
    EXPECT_EQ(popup->m_FieldRePassword->contentType(), CT::Password);
    EXPECT_TRUE(Click(kEmailPopup + "FieldPassword/ButtonShowPass"));
    RunFrames(2);
    EXPECT_EQ(popup->m_FieldPassword->contentType(), CT::Password);
}

TEST_F(PopupLinkAccountTest, OtpLinkChecksBothFieldsAndKeepsTheCodeOutOfTheLog) {
    ASSERT_NE(PopupLinkAccountOTP::ShowUp(), nullptr);
    RunFor(0.5f);
    engine::testing::LogCapture log;
    // The code typed next is valid, so the toast can only be about the name, which is blank after
    // trimming.
    Type(kOtpPopup + "FieldEmailOrUsn", "  ");
    Type(kOtpPopup + "FieldOTP", "123456");
    EXPECT_EQ(Tap(kOtpPopup + "ButtonLink"), "Please fill username or email");
    Type(kOtpPopup + "FieldEmailOrUsn", " rin ");
    Type(kOtpPopup + "FieldOTP", " ");
    EXPECT_EQ(Tap(kOtpPopup + "ButtonLink"), "Please fill valid OPT number");
    EXPECT_TRUE(http->Requests().empty());
    // The name typed for the previous attempt is still in its field, so correcting the code is
    // enough to send.
    Type(kOtpPopup + "FieldOTP", " 918273 ");
    EXPECT_EQ(Tap(kOtpPopup + "ButtonLink"), "");
    const auto urls = LinkUrls("/rest/user/ingame/linkMarketUser");
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(Param(urls[0], "otp"), "918273");
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("918273"), std::string::npos) << line.text;
}

TEST_F(PopupLinkAccountTest, OtpReplyCode200LogsOutAfterOkOtherCodesOnlyShowTheMessage) {
    ASSERT_NE(PopupLinkAccountOTP::ShowUp(), nullptr);
    RunFor(0.5f);
    const std::string box = "Canvas/PopupMessage(Clone)/Content/";
    // Delivers the JSON text as the raw bytes of the reply and waits for the message box to open.
    auto reply = [&](const std::string& json) {
        Deliver(DataSender::LINK_ACCOUNT_OTP, engine::Bytes(json.begin(), json.end()));
        RunFor(0.5f);
    };
    reply(R"({"code":401,"message":"Wrong code"})");
    EXPECT_EQ(TextOf(box + "TextMessage"), "Wrong code");
    // The first box is closed before the next reply, because both boxes are found under the same
    // path.
    EXPECT_TRUE(Click(box + "ButtonAction1"));
    RunFor(0.5f);
    // The user id is untouched, so a refused code leaves the player logged in.
    EXPECT_EQ(GameContext::GetIntance().m_UserId, 42);

    reply(R"({"code":200,"message":""})");
    // On 200 the text is the server's message, a newline and kAfterVerify. With an empty message
    // it therefore starts with the newline.
    EXPECT_EQ(TextOf(box + "TextMessage"), std::string("\n") + PopupLinkAccountOTP::kAfterVerify);
    EXPECT_EQ(TextOf(box + "ButtonAction1/TextAction1"), "OK");
    EXPECT_TRUE(Click(box + "ButtonAction1"));
    RunFrames(2);
    // An id of 0 means logged out, and this happens after OK is clicked rather than when the reply
    // arrives.
    EXPECT_EQ(GameContext::GetIntance().m_UserId, 0);
}

}  // namespace
