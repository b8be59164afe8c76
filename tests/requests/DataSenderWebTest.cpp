// The web-service requests as they leave through the network controller: exact URLs with their ordered,
// once-escaped parameters, salts and checksums against a pinned clock, the password-length rule, the
// URL switches, the leaderboard and event templates, and a log that never shows a secret.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Url.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "net/HttpParam.h"
#include "net/NetTestSupport.h"
#include "platform/MakerHelper.h"
#include "requests/DataSender.h"
#include "requests/RequestTestSupport.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

using namespace requesttest;

namespace {

// Device and build facts holding every character that must be escaped: a value escaped twice, or not
// at all, changes the URL.
constexpr const char* kUdid = "dev&id=1#%";
// The escaped form is written out by hand rather than computed, so the expected URLs do not depend
// on the escaping code under test: & is %26, = is %3D, # is %23 and % is %25. A second escape
// would turn %26 into %2526.
constexpr const char* kUdidEscaped = "dev%26id%3D1%23%25";
// Already escaped, with a space as %20 and not as +. The device id stays out of it because its
// place in the URL differs between requests.
constexpr const char* kTail = "device=Pixel%207&version=1.3.4&operator=Mobi%3DFone";
constexpr const char* kPassword = "p#ss=w%rd";

// Pins every input that ends up in a web URL (clock, device, account, version, carrier, hosts), so
// a test can compare whole URLs as literals. The base fixture supplies the sender and the scripted
// transport.
class DataSenderWebTest : public RequestFixture {
protected:
    // The base SetUp has to run first: it assigns sender, which the last line here uses. A value
    // changed in this method changes the literals in the tests below, checksums included.
    void SetUp() override {
        RequestFixture::SetUp();
        SetUtcNowMs(kStartUtcMs + 7);  // salt "7"
        SetDevice("Pixel 7", "inst-42", "Android");
        GameContext& context = GameContext::GetIntance();
        context.m_Udid = kUdid;
        context.m_IdServer = "3";
        context.m_Username = "kit&cat";
        Constants::VERSION = "1.3.4";
        SettingManager::SaveCp("ch&7");
        auto maker = std::make_shared<platform::DesktopMakerHelper>();
        maker->carrierName = "Mobi=Fone";
        platform::MakerHelper::Set(maker);
        StaticData::URL_GAME_PREFIX = "https://acct.test";
        StaticData::URL_LINK_ACCOUNT = "https://link.test";
        // The trailing slash is deliberate, and the main prefix has none. The switch test expects
        // it to be gone before the port is appended.
        StaticData::URL_GAME_PREFIX_TEST = "https://acct-test.test/";
        StaticData::URL_LINK_ACCOUNT_TEST = "https://link-test.test";
        // The sender already exists when the hosts above are assigned, so its URL members have to
        // be rebuilt from them. Without this call the tests would see URLs made from the earlier
        // values.
        sender->ResetUrlToMainNet();
    }

    // The one GET a call queued; a test failure (and "") when it queued another count or a game action.
    std::string SentUrl() {
        // Flush runs a frame, which also moves the driven clock. A test that checks a salt must
        // therefore set the time again before its next request.
        SentRequests sent = Flush();
        EXPECT_TRUE(sent.actions.empty());
        // EXPECT and not ASSERT, because a gtest ASSERT cannot be used in a function that returns
        // a value. The return below therefore has to cope with an empty list itself.
        EXPECT_EQ(sent.urls.size(), 1u);
        return sent.urls.empty() ? "" : sent.urls.front();
    }
};

// One row: a call on the sender and the complete URL it must produce, from host to last parameter,
// so a moved, missing or extra parameter fails the comparison.
struct WebCase {
    const char* name;
    std::function<void(DataSender&)> send;
    std::string url;
};

std::string Udid() { return std::string("udid=") + kUdidEscaped; }

// Each row is sent in a frame of its own and compared as a whole string. The name in a row is used
// only to label a failure.
TEST_F(DataSenderWebTest, EveryRequestLeavesWithItsParametersInOrderEscapedOnce) {
    const std::string tail = kTail;
    // Shared by the Facebook, Google and Apple logins, which differ only in their path. It starts
    // with "?" because it holds the complete query, while the two tails below start with "&" and
    // follow a first parameter. The fixture sets the system as "Android", and the URL must carry
    // it in capitals.
    const std::string social =
        "?accessToken=tok%3Den%26x&cp=ch%267&os=ANDROID&osVersion=ANDROID&device=Pixel%207&" + Udid() +
        "&version=1.3.4&operator=Mobi%3DFone";
    const std::string publisherTail = "&os=ANDROID&osVersion=ANDROID&" + tail + "&cp=ch%267&" + Udid();
    // The + of the phone number must leave as %2B, since servers commonly read a bare + in a query
    // as a space: "+84 90" becomes %2B84%2090.
    const std::string linkTail = "&mobile=%2B84%2090&os=ANDROID&cp=ch%267&" + Udid() + "&" + tail;
    // Account names are not treated alike: Register and changePassWord send "Abc" and "ABC" as
    // "abc", while LoginByAccount keeps the capitals of "Kit&Cat". The two asset bundle calls
    // expect the same URL, so only the service id test below tells them apart. The leaderboard
    // calls use port 65001 and put their values in the path. RequestEvent must pass its URL
    // through untouched, query included.
    const std::vector<WebCase> cases = {
        {"LoginByAccount", [](DataSender& s) { s.LoginByAccount("Kit&Cat", kPassword); },
         "https://acct.test:8443/login?username=Kit%26Cat&password=p%23ss%3Dw%25rd&salt=7"
         "&checksum=059703660b6914a084566167b0dc30cc&session=true&os=ANDROID&cp=ch%267&" +
             Udid() + "&" + tail + "&afid=inst-42"},
        {"LoginNow", [](DataSender& s) { s.LoginNow(); },
         "https://acct.test:8443/loginInstant?" + Udid() +
             "&salt=7&checksum=f73d46ceb4ff2215b18a12554cfd7fdc&os=ANDROID&cp=ch%267&" + tail +
             "&afid=inst-42"},
        {"Register", [](DataSender& s) { s.Register("Abc", "pw&1", "+84 90"); },
         "https://acct.test:8443/register?username=abc&password=pw%261&salt=7"
         "&checksum=fdb8b664222ba4aecd18de9bc7052631&mobile=%2B84%2090&" +
             Udid() + "&os=ANDROID&device=Pixel%207&cp=ch%267&version=1.3.4&operator=Mobi%3DFone"},
        {"changePassWord", [](DataSender& s) { s.changePassWord("ABC", "old%1", "new#pass"); },
         "https://acct.test:8443/"
         "changePassword?username=abc&oldPassword=old%251&salt=7&newPassword=new%23pass"
         "&checksum=0d65474dc02519c3b9150262057316cf"},
        {"LoginFaceBook", [](DataSender& s) { s.LoginFaceBook("tok=en&x"); },
         "https://acct.test:8443/loginFB" + social},
        {"LoginGoogle", [](DataSender& s) { s.LoginGoogle("tok=en&x"); },
         "https://acct.test:8443/loginGoogle" + social},
        {"LoginApple", [](DataSender& s) { s.LoginApple("tok=en&x"); },
         "https://acct.test:8443/loginApple" + social},
        {"LoginWimo", [](DataSender& s) { s.LoginWimo("tok=en&x"); },
         "https://acct.test:8443/loginWimo?accessToken=tok%3Den%26x" + publisherTail},
        {"LoginWimoById", [](DataSender& s) { s.LoginWimoById("77#1"); },
         "https://acct.test:8443/loginById?id=77%231" + publisherTail},
        {"LinkAccountForEmail", [](DataSender& s) { s.LinkAccountForEmail("42", "a+b@c.d", kPassword); },
         "https://link.test/rest/user/ingame/setupEmail?userId=42&email=a%2Bb%40c.d&password=p%23ss%3Dw%25rd"
         "&salt=7&checksum=cde2b75b67cec542ac17d3f27b1bf369&os=ANDROID&cp=ch%267&" +
             Udid() + "&" + tail},
        {"LinkAccountViaOTP", [](DataSender& s) { s.LinkAccountViaOTP("42", "kit&cat", "12 34"); },
         "https://link.test/rest/user/ingame/linkMarketUser?userId=42&email=kit%26cat&" + Udid() +
             "&otp=12%2034"},
        {"LinkAccountForQuickLogin",
         [](DataSender& s) { s.LinkAccountForQuickLogin("kit", kPassword, "+84 90"); },
         "https://acct.test:8443/linkAcc?usernameLink=kit&passwordLink=p%23ss%3Dw%25rd&salt=7"
         "&checksum=3c1daf20e53bb4f3ed76e245565d92c7" +
             linkTail},
        {"LinkAccountForFbLogin",
         [](DataSender& s) { s.LinkAccountForFbLogin("kit", kPassword, "+84 90", "fb=me"); },
         "https://acct.test:8443/"
         "linkAcc?fbUsername=fb%3Dme&usernameLink=kit&passwordLink=p%23ss%3Dw%25rd&salt=7"
         "&checksum=21ab720498e00ed70f4b3e5cf71a8576" +
             linkTail},
        {"RequestAssetBundleInfo", [](DataSender& s) { s.RequestAssetBundleInfo(); },
         "https://acct.test:8443/pack5?os=ANDROID&version=1.3.4&cp=ch%267"},
        {"RequestAssetBundleInfoToDebug", [](DataSender& s) { s.RequestAssetBundleInfoToDebug(); },
         "https://acct.test:8443/pack5?os=ANDROID&version=1.3.4&cp=ch%267"},
        {"RequestCheckDummy", [](DataSender& s) { s.RequestCheckDummy(); },
         "https://acct.test:8443/sub?os=ANDROID&version=1.3.4&op=VW5rb3du&model=Pixel%207"},
        {"GetInfoMonthCard", [](DataSender& s) { s.GetInfoMonthCard(); },
         "https://acct.test:8443/topupInfo?username=kit%26cat&serverId=3"},
        {"BangXepHangGetStatus", [](DataSender& s) { s.BangXepHangGetStatus(); },
         "https://acct.test:65001/events/type/8/serverId/3/userId/42"},
        {"BangXepHangGetPlayerRatings(77)", [](DataSender& s) { s.BangXepHangGetPlayerRatings(77); },
         "https://acct.test:65001/events/leaderBoard/3/userId/42/eventId/77"},
        {"GetListSpecialEvent(false)", [](DataSender& s) { s.GetListSpecialEvent(false); },
         "https://acct.test:8443/specialEventIcons?userId=42&lua=true"},
        {"RequestEvent", [](DataSender& s) { s.RequestEvent(8001, "https://ev.test/tab/9?x=1"); },
         "https://ev.test/tab/9?x=1"},
    };
    for (const WebCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUtcNowMs(kStartUtcMs + 7);  // frames move the driven clock on
        c.send(*sender);
        EXPECT_EQ(SentUrl(), c.url);
    }
}

// URLs alone cannot show which reply handler will run, so every row is answered and the id that
// comes back is compared.
TEST_F(DataSenderWebTest, EachRequestGoesOutUnderItsServiceId) {
    // The reply is dispatched under the id the request was queued with.
    struct Row {
        std::function<void(DataSender&)> send;
        int serviceId;
    };
    // The email, quick login and Facebook link calls share LINK_ACCOUNT, and only the OTP call has
    // its own id. The new password "cdef" has four characters because anything shorter is refused
    // and nothing would be sent. RequestEvent has no fixed id: it goes out under the number the
    // caller passes, here 8005.
    const std::vector<Row> rows = {
        {[](DataSender& s) { s.LoginByAccount("a", "b"); }, DataSender::LOGIN_ACCOUNT},
        {[](DataSender& s) { s.LoginNow(); }, DataSender::LOGIN_QUICK},
        {[](DataSender& s) { s.Register("a", "b", "c"); }, DataSender::REGISTER},
        {[](DataSender& s) { s.changePassWord("a", "b", "cdef"); }, DataSender::CHANGE_PASS},
        {[](DataSender& s) { s.LoginFaceBook("t"); }, DataSender::LOGIN_FB},
        {[](DataSender& s) { s.LoginGoogle("t"); }, DataSender::LOGIN_GOOGLE},
        {[](DataSender& s) { s.LoginApple("t"); }, DataSender::LOGIN_APPLE},
        {[](DataSender& s) { s.LoginWimo("t"); }, DataSender::LOGIN_WIMO},
        {[](DataSender& s) { s.LoginWimoById("1"); }, DataSender::LOGIN_WIMO_BY_ID},
        {[](DataSender& s) { s.LinkAccountForEmail("1", "e", "p"); }, DataSender::LINK_ACCOUNT},
        {[](DataSender& s) { s.LinkAccountViaOTP("1", "e", "o"); }, DataSender::LINK_ACCOUNT_OTP},
        {[](DataSender& s) { s.LinkAccountForQuickLogin("u", "p", "m"); }, DataSender::LINK_ACCOUNT},
        {[](DataSender& s) { s.LinkAccountForFbLogin("u", "p", "m", "f"); }, DataSender::LINK_ACCOUNT},
        {[](DataSender& s) { s.RequestAssetBundleInfo(); }, DataSender::REQUEST_LIST_ASSEST_BUNLDE},
        {[](DataSender& s) { s.RequestAssetBundleInfoToDebug(); },
         DataSender::REQUEST_LIST_ASSEST_BUNLDE_TO_DEBUG},
        {[](DataSender& s) { s.RequestCheckDummy(); }, DataSender::REQUEST_LIST_CHECK_DUMMY},
        {[](DataSender& s) { s.GetInfoMonthCard(); }, DataSender::GET_INFO_MONTH_CARD},
        {[](DataSender& s) { s.BangXepHangGetStatus(); }, DataSender::GET_BANG_XEP_HANG},
        {[](DataSender& s) { s.BangXepHangGetPlayerRatings(); }, DataSender::GET_LIST_PLAYER_RATINGS},
        {[](DataSender& s) { s.GetListSpecialEvent(true); }, DataSender::GET_LIST_SPECIAL_EVENT},
        {[](DataSender& s) { s.RequestBuyHorn(1, "/h", 2); }, DataSender::EXCHANGE_BUY_HORN},
        {[](DataSender& s) { s.RequestEvent(8005, "https://ev.test/hit"); }, 8005},
    };
    // Created once, before any reply arrives, and reused for all rows.
    auto* handler = engine::SceneObject::Create("Handler")->Add<nettest::Recorder>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.serviceId);
        // Without this the ids of earlier rows would remain, and the comparison with a single id
        // would fail from the second row on.
        handler->got.clear();
        row.send(*sender);
        // This call also runs the frame that puts the request on the transport, so it has to come
        // before Pending is read.
        EXPECT_FALSE(SentUrl().empty());
        // ASSERT stops the test before front() can be called on an empty list. A count of one also
        // shows that the request of the previous row is no longer pending.
        ASSERT_EQ(http->Pending().size(), 1u);
        http->Reply(http->Pending().front(), 200, "{}");
        RunFrames(2);  // polled, then dispatched
        EXPECT_EQ(handler->ids(), std::vector<int>{row.serviceId});
    }
}

// The salt is the part of the time below one second, printed as a plain number: 5042 ms gives 42,
// not "042" and not "5042". The first row gives "0" only because kStartUtcMs falls on a whole
// second.
TEST_F(DataSenderWebTest, TheSaltIsTheMillisecondOfTheClockWithoutLeadingZeros) {
    struct Row {
        int64_t ms;
        const char* salt;
        const char* checksum;  // of the escaped device id + salt
    };
    // The row for 7 repeats the LoginNow checksum of the URL table above; the two must be changed
    // together.
    const std::vector<Row> rows = {
        {0, "0", "8733031377c9e59706ca057f1cab8ef8"},
        {7, "7", "f73d46ceb4ff2215b18a12554cfd7fdc"},
        {999, "999", "0f469df07b9b6a603911b44eb487b68f"},
        {5042, "42", "4e5bed5f5f0b34557e51f3c76de67b9b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.ms);
        // Set right before the call, with no frame in between, because the frame run for the
        // previous row has moved the clock.
        SetUtcNowMs(kStartUtcMs + row.ms);
        sender->LoginNow();
        const std::string url = SentUrl();
        // The search text begins and ends with "&", so both values must match in full; a salt of
        // "042" or a longer checksum would not be found.
        EXPECT_NE(url.find(std::string("&salt=") + row.salt + "&checksum=" + row.checksum + "&"),
                  std::string::npos)
            << url;
    }
}

// SendHttpRequest takes values that are already escaped and must not escape them again: "1&2%"
// arrives as 1%262%25 and has to stay so, where a second pass would give 1%25262%2525. The later
// a=3 is dropped and does not replace the first value.
TEST_F(DataSenderWebTest, ARepeatedNameKeepsItsFirstValueAndNothingIsEscapedTwice) {
    sender->SendHttpRequest(
        DataSender::LOGIN_QUICK, "https://acct.test:8443/x",
        {HttpParam("a", engine::EscapeURL("1&2%")), HttpParam("b", "x"), HttpParam("a", "3")});
    EXPECT_EQ(SentUrl(), "https://acct.test:8443/x?a=1%262%25&b=x");
}

// The two non-ASCII rows tell the ways of counting apart. Three é are 6 bytes but 3 units, so
// counting bytes would wrongly accept them. Two emoji are 2 code points but 4 units, a surrogate
// pair each, so counting code points would wrongly refuse them. The old password is empty in every
// row, which shows that its length is not checked.
TEST_F(DataSenderWebTest, ThePasswordChangeTakesFourToTwentyFiveUtf16UnitsAndTestsOnlyTheNewPassword) {
    struct Row {
        const char* newPass;
        bool sent;
    };
    const std::vector<Row> rows = {
        {"abc", false},
        {"abcd", true},
        {"\xC3\xA9\xC3\xA9\xC3\xA9", false},         // 3 units in 6 bytes
        {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},  // 2 code points above U+FFFF: 4 units
        {"abcdefghijklmnopqrstuvwxy", true},         // 25
        {"abcdefghijklmnopqrstuvwxyz", false},       // 26
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.newPass);
        // ShownCount keeps counting across rows, so each row compares against the value just
        // before its call.
        const int toasts = Toast::ShownCount();
        sender->changePassWord("Kit", "", row.newPass);
        // Flush is used instead of SentUrl because a refused password sends nothing, which SentUrl
        // would report as a failure.
        SentRequests sent = Flush();
        // A refusal must be visible to the player: either one request and no toast, or no request
        // and one toast.
        EXPECT_EQ(sent.urls.size(), row.sent ? 1u : 0u);
        EXPECT_EQ(Toast::ShownCount(), toasts + (row.sent ? 0 : 1));
    }
}

TEST_F(DataSenderWebTest, TheSwitchesRebuildEveryUrlAndMainRestoresTheConstructorsExactly) {
    // Copies of the URLs as SetUp left them, so later switches do not alter them. The order
    // matters twice: main[0] and main[3] are read by position below, and the list at the end of
    // the test must name the members in the same order.
    const std::vector<std::string> main = {sender->URL_SERVER_LOGIN,           sender->URL_REQUEST_LIST_ASSET,
                                           sender->URL_REQUEST_CHECK_DUMMY,    sender->URL_LINK_ACCOUNT,
                                           sender->URL_SPECIAL_EVENT_LIST,     sender->URL_GET_BANG_XEP_HANG,
                                           sender->URL_GET_LIST_PLAYER_RATINGS};
    EXPECT_EQ(main[0], "https://acct.test:8443/");
    EXPECT_EQ(main[3], "https://link.test");

    sender->RequestAssetBundleInfo();  // queued before the switch: keeps its URL
    sender->ResetUrlToTestNet();
    EXPECT_EQ(sender->URL_SERVER_LOGIN, "https://acct-test.test:8443/");  // no "/" before the port
    EXPECT_EQ(sender->URL_REQUEST_LIST_ASSET, "https://acct-test.test:8443/pack5");
    EXPECT_EQ(sender->URL_REQUEST_CHECK_DUMMY, "https://acct-test.test:8443/sub");
    EXPECT_EQ(sender->URL_LINK_ACCOUNT, "https://link-test.test");
    // The member keeps its {userId} placeholder after a switch; the number is filled in only when
    // a list is requested, as userId=42 in the URL table.
    EXPECT_EQ(sender->URL_SPECIAL_EVENT_LIST,
              "https://acct-test.test:8443/specialEventIcons?userId={userId}");
    // Queued after the switch but sent in the same frame as the request queued before it, so one
    // Flush shows both hosts side by side, in queue order.
    sender->RequestCheckDummy();
    SentRequests sent = Flush();
    ASSERT_EQ(sent.urls.size(), 2u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the URL
    // begins with this text.
    EXPECT_EQ(sent.urls[0].rfind("https://acct.test:8443/pack5?", 0), 0u);
    EXPECT_EQ(sent.urls[1].rfind("https://acct-test.test:8443/sub?", 0), 0u);

    sender->ResetUrlToMainNet();
    EXPECT_EQ((std::vector<std::string>{sender->URL_SERVER_LOGIN, sender->URL_REQUEST_LIST_ASSET,
                                        sender->URL_REQUEST_CHECK_DUMMY, sender->URL_LINK_ACCOUNT,
                                        sender->URL_SPECIAL_EVENT_LIST, sender->URL_GET_BANG_XEP_HANG,
                                        sender->URL_GET_LIST_PLAYER_RATINGS}),
              main);
}

// The server and user are changed after the sender was set up, so the URLs must be filled from the
// context at the time of the call. For the event, the caller's argument comes first, then the
// stored setting, then the default 4656.
TEST_F(DataSenderWebTest, LeaderboardsFollowTheCurrentServerUserAndEvent) {
    GameContext& context = GameContext::GetIntance();
    context.m_IdServer = "12";
    context.m_UserId = 90001;
    sender->BangXepHangGetStatus();
    EXPECT_EQ(SentUrl(), "https://acct.test:65001/events/type/8/serverId/12/userId/90001");

    sender->BangXepHangGetPlayerRatings();  // no event from the caller and none set
    EXPECT_EQ(SentUrl(), "https://acct.test:65001/events/leaderBoard/12/userId/90001/eventId/4656");
    engine::SettingsStore::Current().SetInt(DataSender::KEY_LEADERBOARD_EVENT_ID, 5120);
    sender->BangXepHangGetPlayerRatings();
    EXPECT_EQ(SentUrl(), "https://acct.test:65001/events/leaderBoard/12/userId/90001/eventId/5120");
    // The stored 5120 is still in place here, so getting 6001 proves that the argument wins over
    // the setting.
    sender->BangXepHangGetPlayerRatings(6001);
    EXPECT_EQ(SentUrl(), "https://acct.test:65001/events/leaderBoard/12/userId/90001/eventId/6001");
}

TEST_F(DataSenderWebTest, TheSpecialEventListAddsARandomNumberOnlyWhenForced) {
    // Scripted numbers make the random parameter predictable: the first forced call takes 1234 and
    // the second 9999, so each forced call draws a new one.
    engine::Random::Script({1234, 9999});
    sender->GetListSpecialEvent(true);
    EXPECT_EQ(SentUrl(), "https://acct.test:8443/specialEventIcons?userId=42&lua=true&a=1234");
    sender->GetListSpecialEvent(true);
    EXPECT_EQ(SentUrl(), "https://acct.test:8443/specialEventIcons?userId=42&lua=true&a=9999");
    // Unforced after two forced calls: the URL must be free of the a parameter, so no number may
    // stick to the stored address.
    sender->GetListSpecialEvent(false);
    EXPECT_EQ(SentUrl(), "https://acct.test:8443/specialEventIcons?userId=42&lua=true");
}

// The path is appended to the event root and every placeholder is replaced, including the second
// {userId} in the query. The session "se/ss" must be escaped to se%2Fss, or its slash would add a
// path segment. The first argument fills {times} and the last fills {eventId}.
TEST_F(DataSenderWebTest, BuyHornFillsItsTemplateFromTheEventRootAndTheSession) {
    GameContext& context = GameContext::GetIntance();
    context.m_UrlBase = "https://ev.test/api";
    context.m_Session = "se/ss";
    sender->RequestBuyHorn(3, "/buy/{userId}/{sessionId}/{eventId}/{times}?u={userId}", 4656);
    EXPECT_EQ(SentUrl(), "https://ev.test/api/buy/42/se%2Fss/4656/3?u=42");
}

// A frame passes between the two calls and moves the clock, so equal URLs also show that nothing
// in them depends on the time.
TEST_F(DataSenderWebTest, TheStoreReviewCheckSendsTheSameOpEveryTime) {
    sender->RequestCheckDummy();
    const std::string first = SentUrl();
    sender->RequestCheckDummy();
    EXPECT_EQ(SentUrl(), first);
    EXPECT_NE(first.find("&op=VW5rb3du&"), std::string::npos);
}

TEST_F(DataSenderWebTest, NoSecretReachesTheLogOnTheWayOutOrBack) {
    GameContext& context = GameContext::GetIntance();
    context.m_Session = "SESSION-7f3a";
    // These hold only letters, digits and hyphens, which escaping leaves as they are (compare
    // afid=inst-42 above). A logged URL would therefore contain them literally and the plain
    // search below would find them.
    const std::vector<std::string> secrets = {"Pw-9xq2",  "Old-4kz8",   "New-8hj1",
                                              "OTP-5521", "TOKEN-a8b9", "SESSION-7f3a"};
    sender->LoginByAccount("kit", "Pw-9xq2");
    sender->Register("kit", "Pw-9xq2", "0901");
    sender->changePassWord("kit", "Old-4kz8", "New-8hj1");
    sender->LinkAccountForEmail("42", "a@b.c", "Pw-9xq2");
    sender->LinkAccountViaOTP("42", "a@b.c", "OTP-5521");
    sender->LinkAccountForQuickLogin("kit", "Pw-9xq2", "0901");
    sender->LoginFaceBook("TOKEN-a8b9");
    sender->RequestBuyHorn(1, "/h/{sessionId}", 2);
    SentRequests sent = Flush();
    ASSERT_EQ(sent.urls.size(), 8u);

    std::vector<std::string> checksums;
    for (const std::string& url : sent.urls) {
        // "checksum=" is 9 characters long and the value has 32, hence the offset and the length.
        // Requests without a checksum are skipped.
        const size_t at = url.find("checksum=");
        if (at != std::string::npos) checksums.push_back(url.substr(at + 9, 32));
    }
    // Of the eight requests, the OTP link, the Facebook login and the horn purchase carry no
    // checksum, which leaves five. Without this count, an empty list would let the checksum search
    // below pass without testing anything.
    ASSERT_EQ(checksums.size(), 5u);
    // Half the replies fail: both outcomes write their own lines.
    const auto pending = http->Pending();
    // The loop walks a copy of the pending list taken beforehand, so answering a request cannot
    // shift the ones still to come. Even positions get a 500 reply with a body, odd ones a
    // connection error.
    for (size_t i = 0; i < pending.size(); ++i) {
        if (i % 2)
            http->Fail(pending[i], "Couldn't connect to server");
        else
            http->Reply(pending[i], 500, "{\"status\":1}");
    }
    RunFrames(3);

    // An empty log would satisfy every check below, so there must be at least one line to search.
    ASSERT_FALSE(log.Lines().empty());
    for (const auto& line : log.Lines()) {
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        for (const std::string& checksum : checksums)
            EXPECT_EQ(line.text.find(checksum), std::string::npos) << line.text;
        // Stricter than the secret list: no line may contain a question mark at all, so a URL
        // logged with its query fails even when its parameters are harmless. New log messages on
        // this path must avoid the character too.
        EXPECT_EQ(line.text.find('?'), std::string::npos) << line.text;
    }
}

}  // namespace
