// The login and registration boxes of the login scene: prefill from what was used last, the account
// login as sent, the registration checks in their order, the birth-date check (full dates, real
// calendar days), the credentials saved after a good account login (the password only in the
// protected store), the registration reply filling the login box, and the developer switches that a
// release build does not have.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/CredentialStore.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/testing/LogCapture.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/LanguageSources.h"
#include "frame/utils/Utils.h"
#include "platform/InstallAttribution.h"
#include "platform/SocialSignIn.h"
#include "requests/DataSender.h"
#include "startup/BoxLogin.h"
#include "startup/BoxRegister.h"
#include "startup/BoxServers.h"
#include "startup/LoginDevSwitches.h"
#include "startup/LoginScene.h"
#include "startup/PopupSelectServer.h"
#include "state/context/Constants.h"
#include "state/context/FeatureManager.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

using engine::Bytes;
using BirthDate = BoxRegister::BirthDate;

// Object paths in the login scene, each ending in a slash so that a child's name can be appended.
// The message box is an instance of a template and therefore carries the clone suffix.
const std::string kLogin = "Canvas/BoxLogin/";
const std::string kRegister = "Canvas/BoxRegister/";
const std::string kPopup = "Canvas/PopupMessage(Clone)/Content/";

// Every toast and message key reads as itself, so a test sees which one was shown.
const char* const kKeys[] = {"MISC_2_MSG_LENGTH_USER_NAME", "LBL_NEW_PASS_NOT_AVAILABLE",
                             "MSG_MISC_LENGTH_PASS",        "MSG_USER_NAME_SYMBOL_SPECIAL",
                             "LBL_PASS_SYMBOL_SPECIAL",     "MISC_2_FORMAT_BIRTHDAY",
                             "LBL_NOT_ENOUGH_AGE",          "MISC_2_MSG_FILL_PWD_USERNAME",
                             "MISC_2_BOX_REGISTER_DESC_1",  "MISC_2_BOX_REGISTER_DESC_2",
                             "MISC_2_BOX_REGISTER_DESC_3",  "MISC_2_LBL_REGISTER_DESC_4",
                             "MISC_2_BOX_REGISTER_DESC_5",  "LBL_CLOSE"};

// Noon of the given day, so the calendar date stays the same for any local offset of less than 12
// hours.
int64_t UtcMsOf(int y, unsigned m, unsigned d) {
    using namespace std::chrono;
    const sys_days date = year(y) / month(m) / day(d);
    return duration_cast<milliseconds>(date.time_since_epoch()).count() + 12 * 3600 * 1000;
}

// Opens the real login scene with a recorded HTTP layer. Tests type into fields and tap buttons by
// path, then read the toasts and the requests; server answers are handed to the scene through
// Reply instead of arriving over HTTP.
class LoginBoxesTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        // The server popup's template and the scene must be known before a test loads the scene.
        PopupSelectServer::RegisterTemplate();
        LoginScene::RegisterScene();
        std::vector<std::pair<std::string, std::string>> words;
        for (const char* key : kKeys) words.emplace_back(key, key);
        UseWords(words);
        // This flag and the server list are static and outlive a test, so TearDown puts both back.
        Constants::USE_ASSET_BUNDLE = false;
        BoxServers::Reset();
        // The age check reads today's date from this clock, which makes 27/12/2008 the latest
        // birth date that counts as 18.
        SetUtcNowMs(UtcMsOf(2026, 12, 27));
    }
    void TearDown() override {
        Constants::USE_ASSET_BUNDLE = true;
        BoxServers::Reset();
        ServerFeedbackFixture::TearDown();
    }
    // Loads the login scene and waits out its start-up blocker; the login box starts (and prefills)
    // when it first shows.
    void OpenScene() {
        engine::SceneManager::LoadScene(LoginScene::SCENE_NAME);
        RunFrames(3);
        // The blocker has to be seen first; otherwise its absence half a second later would prove
        // nothing.
        EXPECT_TRUE(Shows("Canvas/PanelBlock"));
        RunFor(0.5f);
        EXPECT_FALSE(Shows("Canvas/PanelBlock"));
        // Fetched again on every call, because a test may open the scene several times and the
        // objects of the previous load are gone.
        scene = LoginScene::Instance.get();
        // A failed assertion in a helper leaves only the helper; the calling test runs on.
        ASSERT_NE(scene, nullptr);
        login = Find("Canvas/BoxLogin")->Get<BoxLogin>();
        reg = Find("Canvas/BoxRegister")->Get<BoxRegister>();
        ASSERT_NE(login, nullptr);
        ASSERT_NE(reg, nullptr);
    }
    // Sets the field's text directly. The text stays until it is typed over, so later taps in the
    // same test still see it.
    void Type(const std::string& path, const std::string& text) {
        engine::SceneObject* o = Find(path);
        ASSERT_NE(o, nullptr) << path;
        auto* input = o->Get<engine::InputField>();
        ASSERT_NE(input, nullptr) << path;
        input->SetText(text);
    }
    // Passes the body to the scene as the given event. The bytes live on this stack frame, and the
    // two frames run before they go out of scope.
    void Reply(int id, const std::string& body) {
        Bytes b(body.begin(), body.end());
        scene->ProcessKEvent(id, &b);
        RunFrames(2);
    }
    // The account-service GETs to that path sent so far.
    std::vector<std::string> SentTo(const std::string& path) {
        // Gives a request queued by the last tap one frame to reach the recorder.
        RunFrames(1);
        std::vector<std::string> urls;
        // The slash before and the question mark after the name make the match exact, so "login"
        // does not count requests to "loginInstant" or "loginById".
        for (const auto& r : http->Requests())
            if (r.method == "GET" && r.url.find("/" + path + "?") != std::string::npos) urls.push_back(r.url);
        return urls;
    }
    // The toast a tap showed, "" when none.
    std::string TapFor(const std::string& path) {
        // A rise in the count is what tells a new toast from an old one, since the last text stays
        // readable after later taps.
        const int before = Toast::ShownCount();
        EXPECT_TRUE(Click(path)) << path;
        return Toast::ShownCount() > before ? Toast::LastText() : std::string();
    }
    // A query parameter's (escaped) value; "<none>" when absent.
    static std::string Param(const std::string& url, const std::string& name) {
        // The name must follow a separator, so asking for "id" cannot match the end of a longer
        // parameter name.
        for (const char* sep : {"?", "&"}) {
            const size_t at = url.find(sep + name + "=");
            if (at == std::string::npos) continue;
            // Skips the separator, the name and the equals sign: for "id" that is 2 + 2 = 4
            // characters from the separator.
            const size_t from = at + name.size() + 2;
            // For the last parameter the search finds no "&" and the length becomes huge; substr
            // cuts it off at the end of the string.
            return url.substr(from, url.find('&', from) - from);
        }
        return "<none>";
    }

    // Owned by the scene and valid only until the next load.
    LoginScene* scene = nullptr;
    BoxLogin* login = nullptr;
    BoxRegister* reg = nullptr;
};

// A linked account comes first, then the login e-mail, unless the remembered name is a guest's,
// which here begins with "kestrow_". The password is stored in every case but is offered only
// together with an account, so the cases with an empty account expect an empty password too.
TEST_F(LoginBoxesTest, PrefillFollowsTheLinkedAccountThenTheLoginEmail) {
    const struct {
        const char* what;
        const char* link;
        const char* username;
        const char* email;
        const char* account;  // expected fields
        const char* password;
    } cases[] = {
        {"a linked account wins", "linked_1", "rin", "rin@mail.test", "linked_1", "pw-1"},
        {"\"null\" is no linked account", "null", "rin", "rin@mail.test", "rin@mail.test", "pw-1"},
        {"a guest account does not offer its e-mail", "", "kestrow_123", "g@mail.test", "", ""},
        {"\"null\" and a guest account", "null", "kestrow_9", "g@mail.test", "", ""},
        {"nothing remembered", "", "", "", "", ""},
        {"an e-mail with no account name", "", "", "me@mail.test", "me@mail.test", "pw-1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All values are written before the scene opens, because the box reads them once when it
        // starts.
        SettingManager::SaveUsernameLink(c.link);
        SettingManager::SaveUsername(c.username);
        SettingManager::SaveEmailLogin(c.email);
        SettingManager::SavePassword("pw-1");
        SettingManager::SaveWimoId("pub-7");
        OpenScene();
        EXPECT_EQ(TextOf(kLogin + "BoxEmail/FieldUsername"), c.account);
        EXPECT_EQ(login->GetUsernameAndPwd().second, c.password);
        EXPECT_EQ(login->GetWimoId(), "pub-7");
        // The account pane shows; the other logins stay hidden.
        EXPECT_TRUE(Shows(kLogin + "BoxEmail"));
        EXPECT_FALSE(Shows(kLogin + "BoxBrix"));
        EXPECT_FALSE(Shows(kLogin + "GroupAnotherLogin"));
    }
}

TEST_F(LoginBoxesTest, AccountLoginSendsTheTrimmedLowerCasedNameAndTheTrimmedPassword) {
    OpenScene();
    // Capturing starts after the scene has opened, so the lines checked below belong to this
    // login.
    engine::testing::LogCapture log;
    Type(kLogin + "BoxEmail/FieldUsername", "  Rin@Mail.TEST ");
    Type(kLogin + "BoxEmail/FieldPwd", " Secret-Pw9  ");
    EXPECT_EQ(TapFor(kLogin + "ButtonLogin"), "");
    const auto sent = SentTo("login");
    ASSERT_EQ(sent.size(), 1u);
    // The name is trimmed and lower-cased before it is escaped, and "@" travels as %40. The
    // password is trimmed but keeps its case.
    EXPECT_EQ(Param(sent[0], "username"), "rin%40mail.test");
    EXPECT_EQ(Param(sent[0], "password"), "Secret-Pw9");
    // The password may appear in the request only, not in any log line.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("Secret-Pw9"), std::string::npos) << line.text;

    const struct {
        const char* account;
        const char* password;
    } empty[] = {{"", "pw"}, {"rin", ""}, {"   ", "pw"}, {"rin", "  "}};
    // Blanks count as empty because both fields are trimmed before the check; either one being
    // empty is enough to stop the login.
    for (const auto& c : empty) {
        SCOPED_TRACE(std::string(c.account) + "|" + c.password);
        Type(kLogin + "BoxEmail/FieldUsername", c.account);
        Type(kLogin + "BoxEmail/FieldPwd", c.password);
        EXPECT_EQ(TapFor(kLogin + "ButtonLogin"), "MISC_2_MSG_FILL_PWD_USERNAME");
    }
    // The single request is the one from the good login above, so none of the incomplete ones was
    // sent.
    EXPECT_EQ(SentTo("login").size(), 1u);
}

// A guest login needs no typed name or password and goes to its own route. The two boxes replace
// each other, so each step checks both the one shown and the one hidden.
TEST_F(LoginBoxesTest, GuestLoginAndTheRegistrationBoxOpenFromTheLoginBox) {
    OpenScene();
    EXPECT_EQ(TapFor(kLogin + "ButtonPlayNow"), "");
    EXPECT_EQ(SentTo("loginInstant").size(), 1u);
    ASSERT_TRUE(Click(kLogin + "ButtonRegister"));
    EXPECT_TRUE(Shows("Canvas/BoxRegister"));
    EXPECT_FALSE(Shows("Canvas/BoxLogin"));
    ASSERT_TRUE(Click(kRegister + "ButtonBack"));
    EXPECT_TRUE(Shows("Canvas/BoxLogin"));
    EXPECT_FALSE(Shows("Canvas/BoxRegister"));
}

// Starting from hidden, three taps must give clear, hidden and clear again. The third shows that
// the switch goes on working after a full cycle.
TEST_F(LoginBoxesTest, ShowPasswordFlipsTheFieldBetweenHiddenAndClear) {
    OpenScene();
    auto* field = Find(kLogin + "BoxEmail/FieldPwd")->Get<engine::InputField>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->contentType(), engine::InputField::ContentType::Password);
    for (auto expected :
         {engine::InputField::ContentType::Standard, engine::InputField::ContentType::Password,
          engine::InputField::ContentType::Standard}) {
        ASSERT_TRUE(Click(kLogin + "BoxEmail/ButtonShowPass"));
        EXPECT_EQ(field->contentType(), expected);
        // The flag has to agree with the field after every tap, as the next tap would otherwise
        // flip the wrong way.
        EXPECT_EQ(login->showPass, expected == engine::InputField::ContentType::Standard);
    }
}

// The checks run in this order and the first failing one names the toast; all passing sends the
// registration with the lower-cased name.
TEST_F(LoginBoxesTest, RegistrationChecksInTheirOrder) {
    // Names and passwords may have 4 to 25 characters, so 3 and 26 fail while 4 and 25 pass.
    const std::string n25(25, 'a'), n26(26, 'a'), p25(25, 'p'), p26(26, 'p');
    // Several rows break two rules at once to fix the order. "abc" with "ab" and "cd" reports the
    // name's length, not the mismatch; "ab_cd" with two different passwords reports the mismatch,
    // not the underscore. In passwords, printable signs such as "!" and "~" pass, while a space, a
    // no-break space and an accented letter do not.
    const struct {
        std::string name, pwd1, pwd2;
        const char* toast;  // "" = sent
    } cases[] = {
        {"abc", "pass1", "pass1", "MISC_2_MSG_LENGTH_USER_NAME"},
        {n26, "pass1", "pass1", "MISC_2_MSG_LENGTH_USER_NAME"},
        {"abc", "ab", "cd", "MISC_2_MSG_LENGTH_USER_NAME"},
        {"abcd", "pass1", "pass1", ""},
        {n25, "pass1", "pass1", ""},
        {"abcd", "ab", "cd", "LBL_NEW_PASS_NOT_AVAILABLE"},
        {"ab_cd", "pass1", "pass2", "LBL_NEW_PASS_NOT_AVAILABLE"},
        {"abcd", "abc", "abc", "MSG_MISC_LENGTH_PASS"},
        {"abcd", p26, p26, "MSG_MISC_LENGTH_PASS"},
        {"abcd", "pass", "pass", ""},
        {"abcd", p25, p25, ""},
        {"ab cd", "pass1", "pass1", "MSG_USER_NAME_SYMBOL_SPECIAL"},
        {"ab_cd", "pass1", "pass1", "MSG_USER_NAME_SYMBOL_SPECIAL"},
        {"abcđ", "pass1", "pass1", "MSG_USER_NAME_SYMBOL_SPECIAL"},
        {"ab_cd", "pa ss", "pa ss", "MSG_USER_NAME_SYMBOL_SPECIAL"},
        {"abcd", "pa ss", "pa ss", "LBL_PASS_SYMBOL_SPECIAL"},
        {"abcd", "passé", "passé", "LBL_PASS_SYMBOL_SPECIAL"},
        {"abcd", "pa\u00a0ss", "pa\u00a0ss", "LBL_PASS_SYMBOL_SPECIAL"},
        {"abcd", "!pa~ss}", "!pa~ss}", ""},
        {"  abcd  ", " pass1 ", "pass1  ", ""},
    };
    OpenScene();
    scene->ShowBoxRegister();
    // The request list only grows, so this running count tells whether the current row added one.
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " | " + c.pwd1 + " | " + c.pwd2);
        // All three fields are typed for every row, since the box stays open and keeps the
        // previous row's text.
        Type(kRegister + "FieldUsername", c.name);
        Type(kRegister + "FieldPwd1", c.pwd1);
        Type(kRegister + "FieldPwd2", c.pwd2);
        EXPECT_EQ(TapFor(kRegister + "ButtonRegister"), c.toast);
        const auto urls = SentTo("register");
        // A non-empty toast means that a check failed, and then the number of requests must not
        // have changed.
        if (*c.toast) {
            EXPECT_EQ(urls.size(), sent);
            continue;
        }
        // Exactly one new request is expected, and it is the last in the list.
        ASSERT_EQ(urls.size(), ++sent);
        // The accepted names in the table are all lower case, so trimming alone gives the expected
        // value; the mixed-case name after the loop covers the lower-casing.
        EXPECT_EQ(Param(urls.back(), "username"), std::string(Utils::TrimWhiteSpace(c.name)));
    }
    Type(kRegister + "FieldUsername", "MixedCase1");
    Type(kRegister + "FieldPwd1", "pass1");
    Type(kRegister + "FieldPwd2", "pass1");
    // The phone number is optional, as the rows above were sent without one. When given, it is
    // trimmed and sent as "mobile".
    Type(kRegister + "FieldPhone", " 0901 ");
    EXPECT_EQ(TapFor(kRegister + "ButtonRegister"), "");
    const auto urls = SentTo("register");
    ASSERT_FALSE(urls.empty());
    EXPECT_EQ(Param(urls.back(), "username"), "mixedcase1");
    EXPECT_EQ(Param(urls.back(), "mobile"), "0901");
}

// The rule takes today's date as arguments, so it needs neither a scene nor a clock. The text must
// be exactly dd/mm/yyyy and name a real calendar day; only then is the age worked out from year,
// month and day together. Someone born on 29 February 2008 turns 18 on 1 March 2026, as 2026 has
// no leap day.
TEST(BoxRegisterRules, BirthDatesAgainstToday) {
    const struct {
        const char* birth;
        int y, m, d;  // today
        BirthDate expected;
    } cases[] = {
        {"27/12/2008", 2026, 12, 27, BirthDate::Adult},     // 18 today
        {"28/12/2008", 2026, 12, 27, BirthDate::TooYoung},  // 18 tomorrow: the year alone would pass it
        {"31/12/2008", 2026, 12, 27, BirthDate::TooYoung},
        {"01/01/2009", 2026, 12, 27, BirthDate::TooYoung},  // 17 by the year
        {"01/01/2008", 2026, 12, 27, BirthDate::Adult},
        {" 15/06/1990 ", 2026, 12, 27, BirthDate::Adult},  // trimmed
        {"29/02/2000", 2026, 12, 27, BirthDate::Adult},    // a leap day that exists
        {"29/02/2008", 2026, 2, 28, BirthDate::TooYoung},  // not yet 18 on the 28th
        {"29/02/2008", 2026, 3, 1, BirthDate::Adult},
        {"01/01/2030", 2026, 12, 27, BirthDate::TooYoung},    // not born yet
        {"1/12/2000", 2026, 12, 27, BirthDate::BadlyFormed},  // one-digit day
        {"01/1/2000", 2026, 12, 27, BirthDate::BadlyFormed},
        {"01/12/00", 2026, 12, 27, BirthDate::BadlyFormed},    // two-digit year
        {"31/02/2000", 2026, 12, 27, BirthDate::BadlyFormed},  // no such day
        {"29/02/2001", 2026, 12, 27, BirthDate::BadlyFormed},
        {"31/04/2000", 2026, 12, 27, BirthDate::BadlyFormed},
        {"15/13/2000", 2026, 12, 27, BirthDate::BadlyFormed},  // no such month
        {"00/01/2000", 2026, 12, 27, BirthDate::BadlyFormed},
        {"01/00/2000", 2026, 12, 27, BirthDate::BadlyFormed},
        {"01/01/0000", 2026, 12, 27, BirthDate::BadlyFormed},
        {"aa/01/2000", 2026, 12, 27, BirthDate::BadlyFormed},  // not a number
        {"+1/01/2000", 2026, 12, 27, BirthDate::BadlyFormed},
        {"01/01/2000/", 2026, 12, 27, BirthDate::BadlyFormed},
        {"01-01-2000", 2026, 12, 27, BirthDate::BadlyFormed},
        {"", 2026, 12, 27, BirthDate::BadlyFormed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        EXPECT_EQ(BoxRegister::CheckBirthDate(c.birth, c.y, c.m, c.d), c.expected);
    }
}

// A certified registration asks for the birth date after the other checks; a bad date or a player
// under 18 gets a message box and nothing is sent; "Ok" on the age message empties the identity fields.
TEST_F(LoginBoxesTest, CertifiedRegistrationChecksTheAgeOnTodaysDate) {
    OpenScene();
    // Set after the scene has opened, when the box can be found, and before it is shown, so that
    // it appears with its identity fields.
    reg->isCertification = true;
    scene->ShowBoxRegister();
    RunFrames(1);
    // Valid account fields get every case below past the earlier checks, leaving the birth date as
    // the only thing that decides.
    Type(kRegister + "FieldUsername", "abcd");
    Type(kRegister + "FieldPwd1", "pass1");
    Type(kRegister + "FieldPwd2", "pass1");
    // The last two rows are one day apart around the 18th birthday on the fixture's date: born on
    // the 28th is still 17, born on the 27th is 18.
    const struct {
        const char* birth;
        const char* message;  // "" = sent
    } cases[] = {{"1/01/2000", "MISC_2_FORMAT_BIRTHDAY"},
                 {"30/02/2000", "MISC_2_FORMAT_BIRTHDAY"},
                 {"28/12/2008", "LBL_NOT_ENOUGH_AGE"},
                 {"27/12/2008", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.birth);
        Type(kRegister + "GroupBirth/Field", c.birth);
        // Taken anew for each case because the list of requests is cumulative.
        const size_t before = SentTo("register").size();
        EXPECT_TRUE(Click(kRegister + "ButtonRegister"));
        RunFrames(1);
        EXPECT_EQ(SentTo("register").size(), before + (*c.message ? 0 : 1));
        // With no message box there is nothing to find, which reads as the empty text that a sent
        // registration expects.
        EXPECT_EQ(Find("Canvas/PopupMessage(Clone)") ? TextOf(kPopup + "TextMessage") : "", c.message);
        // Destroyed at once, so that the next case cannot find this message under the same path or
        // have its tap covered by it.
        if (engine::SceneObject* popup = Find("Canvas/PopupMessage(Clone)")) engine::DestroyImmediate(popup);
    }
    // The identity fields are filled only now, so that the check after "Ok" can see them being
    // emptied.
    Type(kRegister + "GroupFullName/Field", "Rin Lake");
    Type(kRegister + "GroupEmail/Field", "rin@mail.test");
    Type(kRegister + "FieldPhone", "0901");
    // Sixteen on the fixture's date, so the format is accepted and the age message appears.
    Type(kRegister + "GroupBirth/Field", "01/01/2010");
    EXPECT_TRUE(Click(kRegister + "ButtonRegister"));
    ASSERT_EQ(TextOf(kPopup + "TextMessage"), "LBL_NOT_ENOUGH_AGE");
    EXPECT_EQ(TextOf(kPopup + "ButtonAction1"), "Ok");
    RunFor(0.3f);  // the box's opening
    ASSERT_TRUE(Click(kPopup + "ButtonAction1"));
    RunFrames(1);
    // The phone number belongs to the identity fields and is emptied with them, although it has no
    // group of its own.
    for (const char* f : {"GroupFullName/Field", "GroupEmail/Field", "GroupBirth/Field", "FieldPhone"})
        EXPECT_EQ(TextOf(kRegister + f), "") << f;
    // The titles of the emptied fields must show their descriptions again rather than stay blank.
    EXPECT_EQ(TextOf(kRegister + "GroupBirth/Title"), "MISC_2_BOX_REGISTER_DESC_3");
    EXPECT_EQ(TextOf(kRegister + "TitlePhone"), "MISC_2_BOX_REGISTER_DESC_5");
    // The account fields stay.
    EXPECT_EQ(TextOf(kRegister + "FieldUsername"), "abcd");
}

// Without certification the birth date is neither shown nor checked, so filling in the account
// fields alone is enough to send the registration.
TEST_F(LoginBoxesTest, IdentityFieldsShowOnlyForACertifiedRegistration) {
    OpenScene();
    scene->ShowBoxRegister();
    RunFrames(1);
    EXPECT_FALSE(Shows(kRegister + "GroupBirth"));
    EXPECT_FALSE(Shows(kRegister + "GroupFullName"));
    // Uncertified: no birth date is asked for.
    Type(kRegister + "FieldUsername", "abcd");
    Type(kRegister + "FieldPwd1", "pass1");
    Type(kRegister + "FieldPwd2", "pass1");
    EXPECT_TRUE(Click(kRegister + "ButtonRegister"));
    EXPECT_EQ(SentTo("register").size(), 1u);
}

TEST_F(LoginBoxesTest, AGoodAccountLoginSavesTheCredentialsOnlyWithATypedPassword) {
    // The reply carries two addresses; the one expected in the settings below is the in-game one.
    const char* kReply = R"({"status":0,"username":"rin","sessionId":"S-1","email":"r@m.t",
        "emailInGame":"rin@game.test","servers":[{"id":1,"name":"A"}]})";
    // Event 7891 answers an account login and 7792 a guest login. Only the first, with a password
    // that is not blank, may save anything; the guest case has a password typed too, to show that
    // the event decides.
    const struct {
        const char* what;
        int event;
        const char* password;
        bool saved;
    } cases[] = {{"account login with a password", 7891, "pw-9", true},
                 {"account login with blanks only", 7891, "   ", false},
                 {"guest login", 7792, "pw-9", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both stores outlive a scene load, so without clearing them the credentials of the first
        // case would still be found in the next ones.
        engine::SettingsStore::Current().DeleteAll();
        engine::CredentialStore::Delete(SettingManager::KEY_PASSWORD);
        OpenScene();
        Type(kLogin + "BoxEmail/FieldUsername", "Rin");
        Type(kLogin + "BoxEmail/FieldPwd", c.password);
        // No login button is tapped: the reply alone makes the scene save what the fields hold at
        // that moment.
        Reply(c.event, kReply);
        EXPECT_EQ(GameContext::GetIntance().m_Session, "S-1");
        // The login type is remembered for every good login, 1 for an account and 2 for a guest,
        // even when no credentials are saved.
        EXPECT_EQ(SettingManager::GetLastLoginType(), c.event == 7891 ? 1 : 2);
        // The name was typed as "Rin" and is saved in lower case.
        EXPECT_EQ(SettingManager::GetUsername(), c.saved ? "rin" : "");
        EXPECT_EQ(SettingManager::EmailLogin(), c.saved ? "rin@game.test" : "");
        // A missing entry reads as empty, so the cases that save nothing can be compared in the
        // same way.
        EXPECT_EQ(engine::CredentialStore::Get(SettingManager::KEY_PASSWORD).value_or(""),
                  c.saved ? "pw-9" : "");
        // Never in the settings store.
        EXPECT_FALSE(engine::SettingsStore::Current().HasKey(SettingManager::KEY_PASSWORD));
        // The attribution service hears the account name of every good login.
        auto& attribution =
            dynamic_cast<platform::RecordingInstallAttribution&>(platform::InstallAttribution::Current());
        // Calls pile up over the cases, so only the latest one is looked at.
        ASSERT_FALSE(attribution.calls.empty());
        EXPECT_EQ(attribution.calls.back().name, "TrackLogin");
        EXPECT_EQ(attribution.calls.back().userId, "rin");
    }
}

// The reply holds nothing but a status, so the name and password passed on to the login box come
// from the registration fields, trimmed. The player still has to tap the login button.
TEST_F(LoginBoxesTest, ARegistrationAcceptedFillsTheLoginBoxWithoutLoggingIn) {
    OpenScene();
    scene->ShowBoxRegister();
    Type(kRegister + "FieldUsername", " newbie1 ");
    Type(kRegister + "FieldPwd1", " pass1 ");
    Type(kRegister + "FieldPwd2", "pass1");
    Reply(LoginScene::EVENT_REGISTER, R"({"status": 0})");
    EXPECT_TRUE(Shows("Canvas/BoxLogin"));
    EXPECT_EQ(login->GetUsernameAndPwd(), std::make_pair(std::string("newbie1"), std::string("pass1")));
    EXPECT_TRUE(SentTo("login").empty());
}

TEST_F(LoginBoxesTest, ReleaseBuildsHaveNoDeveloperSwitches) {
    if (LoginDevSwitches::Enabled()) GTEST_SKIP() << "a developer build";
    engine::SettingsStore& settings = engine::SettingsStore::Current();
    // Every switch is turned on in the settings before the scene opens, so whatever is absent
    // below is absent because of the build and not for lack of a setting.
    settings.SetInt(SettingManager::KEY_LOGIN_ID_ENABLE, 1);
    settings.SetInt(SettingManager::KEY_BOX_DOMAIN, 1);
    settings.SetString(LoginDevSwitches::KEY_DEV_EMAIL, "dev@studio.test");
    settings.SetString(LoginDevSwitches::KEY_DEV_CODE_USER, "zq");
    settings.SetString(LoginDevSwitches::KEY_DEV_CODE_NETWORK, "nw");
    OpenScene();
    EXPECT_FALSE(Shows(kLogin + "TabBar/TabBrix"));
    EXPECT_EQ(Find("Canvas/BoxDomain"), nullptr);
    // A bare publisher id logs nobody in.
    login->OnTabActive(0, BoxLogin::TAB_BUTTON_WIMO);
    Type(kLogin + "BoxBrix/FieldWimoId", "12345");
    EXPECT_TRUE(Click(kLogin + "BoxBrix/ButtonLoginWimo"));
    EXPECT_TRUE(Click(kLogin + "BoxBrix/ButtonLoginBattleTest"));
    // Both buttons accept the tap but send nothing, even with an id typed in.
    EXPECT_TRUE(SentTo("loginById").empty());
    // The developer e-mail and the codes are plain logins.
    login->OnTabActive(0, BoxLogin::TAB_BUTTON_BRIX);
    // Kept for comparison: the developer e-mail would switch the login address to another network.
    const std::string mainNet = GameContext::GetIntance().dataSender->URL_SERVER_LOGIN;
    Type(kLogin + "BoxEmail/FieldUsername", "dev@studio.test");
    Type(kLogin + "BoxEmail/FieldPwd", "pw");
    EXPECT_EQ(TapFor(kLogin + "ButtonLogin"), "");
    EXPECT_EQ(GameContext::GetIntance().dataSender->URL_SERVER_LOGIN, mainNet);
    Type(kLogin + "BoxEmail/FieldUsername", "ZQ");
    Type(kLogin + "BoxEmail/FieldPwd", "nw");
    EXPECT_EQ(TapFor(kLogin + "ButtonLogin"), "");
    // One request for the e-mail and one for the codes: both pairs went out as ordinary accounts.
    EXPECT_EQ(SentTo("login").size(), 2u);
}

TEST_F(LoginBoxesTest, DeveloperSwitchesReadTheirValuesFromSettings) {
    if (!LoginDevSwitches::Enabled()) GTEST_SKIP() << "a release build";
    engine::SettingsStore& settings = engine::SettingsStore::Current();
    // The values have to be stored before the scene opens and the boxes start.
    settings.SetInt(SettingManager::KEY_LOGIN_ID_ENABLE, 1);
    settings.SetString(LoginDevSwitches::KEY_DEV_CODE_USER, "zq");
    settings.SetString(LoginDevSwitches::KEY_DEV_CODE_NETWORK, "nw");
    settings.SetString(LoginDevSwitches::KEY_DEV_CODE_CP, "cx");
    settings.SetString(LoginDevSwitches::KEY_DEV_EMAIL, "Dev@Studio.test");
    OpenScene();
    EXPECT_TRUE(Shows(kLogin + "TabBar/TabBrix"));
    const struct {
        const char* account;
        const char* password;
        const char* toast;
    } codes[] = {{"ZQ", "NW", "Network:"}, {"zq", "cx", "CP:fk"}};
    // The codes match whatever their case: "ZQ" with "NW" works although the settings hold "zq"
    // and "nw". Each recognized pair answers with a toast.
    for (const auto& c : codes) {
        Type(kLogin + "BoxEmail/FieldUsername", c.account);
        Type(kLogin + "BoxEmail/FieldPwd", c.password);
        EXPECT_EQ(TapFor(kLogin + "ButtonLogin"), c.toast);
    }
    // A recognized code ends the tap there, so no login request follows.
    EXPECT_TRUE(SentTo("login").empty());
    // The e-mail matches as typed only.
    const std::string mainNet = GameContext::GetIntance().dataSender->URL_SERVER_LOGIN;
    // The setting has capitals and this text has none, so it must count as an ordinary account and
    // leave the login address alone.
    Type(kLogin + "BoxEmail/FieldUsername", "dev@studio.test");
    Type(kLogin + "BoxEmail/FieldPwd", "pw");
    EXPECT_TRUE(Click(kLogin + "ButtonLogin"));
    EXPECT_EQ(GameContext::GetIntance().dataSender->URL_SERVER_LOGIN, mainNet);
    Type(kLogin + "BoxEmail/FieldUsername", "Dev@Studio.test");
    // The password typed before is still in its field, so only the spelling of the e-mail differs
    // from the previous tap.
    EXPECT_TRUE(Click(kLogin + "ButtonLogin"));
    EXPECT_NE(GameContext::GetIntance().dataSender->URL_SERVER_LOGIN, mainNet);
    // The publisher-id tab, tapped.
    ASSERT_TRUE(Click(kLogin + "TabBar/TabBrix"));
    EXPECT_TRUE(Shows(kLogin + "BoxBrix"));
    EXPECT_FALSE(Shows(kLogin + "BoxEmail"));
    // Blanks are trimmed away, and an empty id gets a prompt instead of a request.
    Type(kLogin + "BoxBrix/FieldWimoId", "   ");
    EXPECT_EQ(TapFor(kLogin + "BoxBrix/ButtonLoginWimo"), "Nhập wimo ID");
    Type(kLogin + "BoxBrix/FieldWimoId", " Pub-7 ");
    EXPECT_EQ(TapFor(kLogin + "BoxBrix/ButtonLoginWimo"), "");
    const auto sent = SentTo("loginById");
    ASSERT_EQ(sent.size(), 1u);
    // The id is trimmed and lower-cased like an account name.
    EXPECT_EQ(Param(sent[0], "id"), "pub-7");
}

// The client id and secret are empty unless configured. The box takes the secret from the settings
// when it starts, so a value stored later shows only after the scene is opened again.
TEST_F(LoginBoxesTest, TheUnwiredSignInCarriesNoSecretOfItsOwn) {
    OpenScene();
    EXPECT_EQ(login->googleWebClientId, "");
    EXPECT_EQ(login->googleWebClientSecret, "");
    engine::SettingsStore::Current().SetString(BoxLogin::KEY_GOOGLE_WEB_CLIENT_SECRET, "from-config");
    OpenScene();
    EXPECT_EQ(login->googleWebClientSecret, "from-config");
}

TEST_F(LoginBoxesTest, TheAccountServiceAddressIsASetting) {
    DataSender& sender = *GameContext::GetIntance().dataSender;
    EXPECT_EQ(sender.URL_SERVER_LOGIN, "https://game.kestrow.example:8443/");
    engine::SettingsStore::Current().SetString(DataSender::KEY_ACCOUNT_SERVICE, "http://127.0.0.1:4567");
    // The setting is read when the addresses are rebuilt, so storing it alone does not change the
    // sender.
    sender.ResetUrlToMainNet();
    // The setting was given without a closing slash; the login address gets one added, and the
    // other routes are built from the same base.
    EXPECT_EQ(sender.URL_SERVER_LOGIN, "http://127.0.0.1:4567/");
    EXPECT_EQ(sender.URL_REQUEST_CHECK_DUMMY, "http://127.0.0.1:4567/sub");
    EXPECT_EQ(sender.URL_REQUEST_LIST_ASSET, "http://127.0.0.1:4567/pack5");
    // The linking routes are joined with "/rest/...", so the prefix carries no slash of its own.
    EXPECT_EQ(sender.URL_LINK_ACCOUNT, "http://127.0.0.1:4567");
    // The test network keeps its own.
    sender.ResetUrlToTestNet();
    // The stored account service applies to the main network only; switching to the test network
    // ignores it.
    EXPECT_EQ(sender.URL_SERVER_LOGIN, "https://game-test.kestrow.example:8443/");
}

TEST_F(LoginBoxesTest, SceneStartShowsTheVersionAndTheAgeLogoAndUnlocksEveryFeature) {
    // Both locks are set before the scene opens, so finding them open afterwards shows that the
    // scene's start released them.
    StaticData::m_FeatureManager.AddFeatureLock(FeatureLock::SHOME_CHAT, true);
    StaticData::m_FeatureManager.AddFeatureLock(FeatureLock::PSETTING_CHANGER_SEVER, true);
    // The build label is static, which is why the end of the test empties it for the tests that
    // follow.
    Constants::BUILD = "b-77";
    OpenScene();
    EXPECT_EQ(TextOf("Canvas/TextVersion"), "v" + Constants::VERSION);
    EXPECT_EQ(TextOf("Canvas/TextBuild"), "b-77");
    EXPECT_TRUE(Find("Canvas/ImageLogo18Plus")->Get<engine::Image>()->enabled());
    EXPECT_FALSE(StaticData::m_FeatureManager.FeatureIsLock(FeatureLock::SHOME_CHAT));
    EXPECT_FALSE(StaticData::m_FeatureManager.FeatureIsLock(FeatureLock::PSETTING_CHANGER_SEVER));
    // Opening the scene also sets application-wide values: the default language, the frame rate
    // and running in the background.
    EXPECT_EQ(Constants::DEFAULT_LANGUAGE, Language::EN);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::runInBackground());
    // The test words are English: the language is set, not reported missing.
    EXPECT_EQ(LanguageSources::CurrentLanguage(), "English");
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "Not found language"));
    Constants::BUILD.clear();
}

TEST_F(LoginBoxesTest, SocialSignInSendsItsTokenOrShowsTheFailure) {
    // Answers within the Login call itself, so the outcome of a click can be checked straight
    // away. The flag chooses between the two callbacks, and exactly one of them is called.
    struct Answering : platform::SocialSignIn {
        bool succeed = true;
        void Init() override {}
        void Login(Success onSuccess, Failure onFail) override {
            if (succeed)
                onSuccess("fb-user", "fb-token-1");
            else
                onFail("cancelled");
        }
    };
    auto service = std::make_shared<Answering>();
    // Set before the scene opens, so the box never sees the platform's default service.
    platform::SocialSignIn::Set(service);
    OpenScene();
    // Calls the handler directly instead of tapping a button.
    login->ButtonLoginFbClick();
    const auto sent = SentTo("loginFB");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Param(sent[0], "accessToken"), "fb-token-1");
    service->succeed = false;
    const int toasts = Toast::ShownCount();
    login->ButtonLoginFbClick();
    EXPECT_GT(Toast::ShownCount(), toasts);
    EXPECT_EQ(Toast::LastText(), "Facebook SignIn Error");
    // The count still stands at the one request from the successful sign-in, so a failure sends
    // nothing to the server.
    EXPECT_EQ(SentTo("loginFB").size(), 1u);
    // The desktop form answers neither way.
    platform::SocialSignIn::Set(nullptr);
    login->ButtonLoginFbClick();
    EXPECT_EQ(SentTo("loginFB").size(), 1u);
}

}  // namespace
