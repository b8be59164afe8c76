// The login scene's account-service replies: bodies (good, failing, maintenance, bad JSON, empty) to
// the session, prompts and server box; the failed-request record routed by its service id; the
// store-review check; and nothing of a reply in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/DbTableRecords.h"
#include "events/HttpEventLoader.h"
#include "engine/Application.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/testing/LogCapture.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "home/PopupAccountInfo.h"
#include "home/PopupNotifyNew.h"
#include "startup/AccountReply.h"
#include "startup/BoxServers.h"
#include "startup/LoginScene.h"
#include "startup/PopupSelectServer.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"

namespace {

using engine::Bytes;

Bytes BytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }
// Packs the id as four bytes, lowest first, the layout the failed-request record is read in. For
// 7894 (0x1ED6) the result is D6 1E 00 00.
Bytes IdBytes(int id) {
    return {uint8_t(id & 0xff), uint8_t((id >> 8) & 0xff), uint8_t((id >> 16) & 0xff),
            uint8_t((id >> 24) & 0xff)};
}

const std::string kPopup = "Canvas/PopupMessage(Clone)/Content/";

// One successful reply that several tests share, so changing a value here moves their expectations
// too. "level" is a number sent as text, and "notices" is a JSON array packed inside a JSON
// string, which is why its quotes are escaped. The second notice has a title and nothing else.
// Server 1 is at level 0 and server 2 at level 7, so the choice between them can be seen.
const char* kGood = R"({"status": 0, "username": "rin", "sessionId": "S-SECRET-1", "email": "a@b.c",
  "emailInGame": "longer@b.c", "level": "12", "notice": "Hello", "apiEventRoot": "https://ev.test/",
  "apiEventListUrl": "https://ev.test/list", "usernameLink": "link-1",
  "notices": "[{\"title\":\"T0\",\"content\":\"C0\",\"imgTxt\":\"B0\",\"image\":\"i0\",\"badge\":{\"type\":2,\"text\":\"New\"}},{\"title\":\"T1\"}]",
  "topUrls": [{"title": "Top", "url": "https://top.test"}],
  "servers": [{"id": 1, "name": "S1", "address": "http://gs1.test", "level": 0},
              {"id": 2, "name": "S2", "address": "http://gs2.test", "level": 7, "screenName": "Rin"}]})";

// Loads the real login scene for each test and hands it reply bodies directly through
// ProcessKEvent, then reads the result from scene paths, static state and recorded requests. The
// boxes, context and static fields outlive a single reply, so tests that loop over a table put the
// boxes they check into a known state before each row.
class LoginRepliesTest : public ServerFeedbackFixture {
protected:
    // The templates and the scene are registered before LoadScene, and three frames run before
    // Instance is read, so the scene object exists by then. The asset bundle switch is off so that
    // a good login leads straight to the server box; with it on, the asset list is asked for
    // first.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PopupSelectServer::RegisterTemplate();
        PopupNotifyNew::RegisterTemplate();
        LoginScene::RegisterScene();
        UseWords({{"LBL_CLOSE", "Close"}, {"MISC_2_POUP_LOGIN_ERROR_LOAD_DATA", "Could not load data"}});
        Constants::USE_ASSET_BUNDLE = false;
        BoxServers::Reset();
        engine::SceneManager::LoadScene(LoginScene::SCENE_NAME);
        RunFrames(3);
        scene = LoginScene::Instance.get();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // scene.
        ASSERT_NE(scene, nullptr);
    }
    // These statics would carry over into the next test. The bundle switch goes back to true
    // because SetUp turned it off, and the review flag because replies in some tests set it. The
    // base fixture is taken down last, the reverse of SetUp.
    void TearDown() override {
        Constants::USE_ASSET_BUNDLE = true;
        StaticData::IsSummitingStore = false;
        BoxServers::Reset();
        ServerFeedbackFixture::TearDown();
    }
    // Delivers a body as if the service with this id had answered. The scene gets a pointer to a
    // local buffer, which stays alive through the two frames run here and is gone once Reply
    // returns.
    void Reply(int id, const std::string& body) {
        Bytes b = BytesOf(body);
        scene->ProcessKEvent(id, &b);
        RunFrames(2);
    }
    bool Shows(const std::string& path) const { return IsActive(path); }
    std::string Message() const { return TextOf(kPopup + "TextMessage"); }

    // Borrowed from LoginScene::Instance and read once in SetUp. A test that loads the scene again
    // must not go on using this pointer without reading Instance anew.
    LoginScene* scene = nullptr;
};

TEST_F(LoginRepliesTest, StartShowsTheLoginBoxAndAsksForTheStoreReview) {
    EXPECT_TRUE(Shows("Canvas/BoxLogin"));
    EXPECT_FALSE(Shows("Canvas/BoxServers"));
    // The review request is looked for after a short run of time, not right after loading. One
    // recorded address containing "/sub?" is enough, wherever it stands among the requests.
    RunFor(0.2f);
    bool asked = false;
    for (const auto& r : http->Requests()) asked |= r.url.find("/sub?") != std::string::npos;
    EXPECT_TRUE(asked);
}

TEST_F(LoginRepliesTest, SuccessfulLoginFillsTheSessionAndOpensTheServerBox) {
    Reply(7792, kGood);
    const GameContext& c = GameContext::GetIntance();
    // The login type follows from the event id 7792, since the body does not carry one. It has to
    // reach both the running context and the stored setting.
    EXPECT_EQ(c.m_LoginType, LoginScene::LOGIN_TYPE_QUICK);
    EXPECT_EQ(SettingManager::GetLastLoginType(), LoginScene::LOGIN_TYPE_QUICK);
    EXPECT_EQ(c.m_Username, "rin");
    EXPECT_EQ(c.m_Session, "S-SECRET-1");
    EXPECT_EQ(c.m_UserEmail, "a@b.c");
    EXPECT_EQ(c.m_UserEmailInGame, "longer@b.c");
    EXPECT_EQ(c.m_Notice, "Hello");
    EXPECT_EQ(c.m_UrlBase, "https://ev.test/");
    EXPECT_EQ(HttpEventLoader::URL_EVENT_LIST, "https://ev.test/list");
    EXPECT_EQ(Constants::level, 12);
    EXPECT_EQ(SettingManager::GetUsernameLink(), "link-1");
    // The notices text is parsed a second time into entries. The entry with no content, badge or
    // image is still kept, and its tab index is its position in the array.
    ASSERT_EQ(scene->lstDataNotifyNew.size(), 2u);
    EXPECT_EQ(scene->lstDataNotifyNew[0].typeBadge, 2);
    EXPECT_EQ(scene->lstDataNotifyNew[0].strBadgeTab, "New");
    EXPECT_EQ(scene->lstDataNotifyNew[0].dataTextBanner, "B0");
    EXPECT_EQ(scene->lstDataNotifyNew[1].indexTab, 1);
    EXPECT_EQ(c.listShowBuyIAP,
              (std::vector<std::pair<std::string, std::string>>{{"Top", "https://top.test"}}));
    // A server with a level: the box looks for the remembered one, then the first with a character.
    ASSERT_TRUE(c.m_ServerGame);
    EXPECT_EQ(c.m_ServerGame->m_ServerId, 2);
    EXPECT_TRUE(Shows("Canvas/BoxServers"));
    EXPECT_FALSE(Shows("Canvas/BoxLogin"));
}

// Each row sends one body and checks three things together: the message popup's text, the server
// box and the login box. The update rows carry a server as well, to show that a prompt holds back
// the server box while showUpdate 3 lets it open.
TEST_F(LoginRepliesTest, RepliesAsATableOfBodies) {
    const struct {
        const char* what;
        int event;
        std::string body;
        std::string message;  // the message box's text, "" for none
        bool serverBox;
        bool loginBox;  // failures and prompts leave the login box as it was (shown)
    } cases[] = {
        {"failure shows desc", 7891, R"({"status": 3, "desc": "Wrong password"})", "Wrong password", false,
         true},
        {"maintenance without end is a failure", 7792, R"({"status": 5, "desc": "Closed"})", "Closed", false,
         true},
        {"maintenance with end opens the maintenance popup instead", 7792,
         R"({"status": 5, "desc": "Closed", "endAt": "10:00"})", "", false, true},
        {"bad JSON", 7792, "{not json", "", false, true},
        {"empty body", 7792, "", "", false, true},
        {"an array is not a reply", 7792, "[1,2]", "", false, true},
        {"all servers at level 0", 7792,
         R"({"status":0,"servers":[{"id":4,"name":"A","level":0},{"id":3,"name":"B","level":0}]})", "", true,
         false},
        {"force update wins over show update 1", 7792,
         R"({"status":0,"forceUpdate":true,"showUpdate":1,"latestVersion":"2.0","servers":[{"id":1}]})",
         "New version was available 2.0. You need to update to experience the latest features!", false, true},
        {"show update 2 is the forced prompt", 7792,
         R"({"status":0,"showUpdate":2,"latestVersion":"2.1","servers":[{"id":1}]})",
         "New version was available 2.1. You need to update to experience the latest features!", false, true},
        {"show update 1 recommends", 7792,
         R"({"status":0,"showUpdate":1,"latestVersion":"2.2","servers":[{"id":1}]})",
         "New version was available 2.2. Do you want to update to experience the latest features?", false,
         true},
        {"show update 3 gives no prompt", 7792, R"({"status":0,"showUpdate":3,"servers":[{"id":1}]})", "",
         true, false},
        {"topUrls null", 7792, R"({"status":0,"topUrls":null,"servers":[{"id":1}]})", "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An earlier row may have left the server box open. Starting from the login box makes a
        // true loginBox mean that the reply did not move away from it.
        scene->ShowBoxLogin();
        Reply(c.event, c.body);
        // The text is read only if the popup exists, so an absent popup compares as "" and matches
        // the rows that expect no message.
        EXPECT_EQ(Find("Canvas/PopupMessage(Clone)") ? Message() : "", c.message);
        EXPECT_EQ(Shows("Canvas/BoxServers"), c.serverBox);
        EXPECT_EQ(Shows("Canvas/BoxLogin"), c.loginBox);
        // A popup left over would be found by the next row and read as that row's message, so it
        // is removed at once.
        if (engine::SceneObject* popup = Find("Canvas/PopupMessage(Clone)")) {
            engine::DestroyImmediate(popup);
            RunFrames(1);
        }
    }
}

// The link decides two separate things. A missing or empty link hides the go-to button, while a
// link with a scheme that may not be opened still shows the button but opens nothing when clicked.
TEST_F(LoginRepliesTest, MaintenanceWithAnEndShowsItsPopupAndClosingReturnsToTheLoginBox) {
    const std::string kMaintenance = "Canvas/PopupMaintenance(Clone)/Content/";
    const struct {
        const char* link;  // "-" for no "link" key
        bool goTo;
        bool opens;
    } cases[] = {{"-", false, false},
                 {"", false, false},
                 {"https://status.test/", true, true},
                 {"javascript:alert(1)", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // With every box hidden first, the login box seen at the end can only come from closing
        // the popup.
        scene->HideAllBox();
        std::string body = R"({"status": 5, "desc": "Back soon", "endAt": "2026-12-28 10:00")";
        // The body is still without its closing brace here, so the link can be appended as one
        // more key. The brace is added when the reply is sent.
        if (std::string(c.link) != "-") body += std::string(R"(, "link": ")") + c.link + "\"";
        Reply(7792, body + "}");
        EXPECT_EQ(Find("Canvas/PopupMessage(Clone)"), nullptr);
        EXPECT_EQ(TextOf(kMaintenance + "TextMessage"), "Back soon");
        EXPECT_EQ(TextOf(kMaintenance + "TextEndTime"), "2026-12-28 10:00");
        EXPECT_EQ(Shows(kMaintenance + "ButtonGoTo"), c.goTo);
        // The list of opened addresses keeps growing over the rows, so a click is judged by
        // whether the count rose and not by the list being empty.
        const size_t opened = engine::Application::OpenedUrls().size();
        if (c.goTo) {
            ASSERT_TRUE(Click(kMaintenance + "ButtonGoTo"));
            EXPECT_EQ(engine::Application::OpenedUrls().size() > opened, c.opens);
        }
        EXPECT_FALSE(Shows("Canvas/BoxLogin"));
        ASSERT_TRUE(Click(kMaintenance + "ButtonClose"));
        RunFrames(2);
        EXPECT_EQ(Find("Canvas/PopupMaintenance(Clone)"), nullptr);
        EXPECT_TRUE(Shows("Canvas/BoxLogin"));
    }
}

TEST_F(LoginRepliesTest, ClosingAFailureReturnsToTheLoginBox) {
    scene->HideAllBox();
    Reply(7891, R"({"status": 9, "desc": "Banned"})");
    // The login box stays hidden while the message is up. It is the popup's button that brings it
    // back, not the arrival of the failure.
    EXPECT_FALSE(Shows("Canvas/BoxLogin"));
    ASSERT_TRUE(Click(kPopup + "ButtonAction1"));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/BoxLogin"));
}

// The record's body names the service that failed, and that id picks the outcome: back to the
// login box for 7792, 7891 and 7796, a retry popup for 7894, and no box for 7892 and 8015. The
// error line is logged in all six cases.
TEST_F(LoginRepliesTest, FailedRequestIsRoutedByItsServiceId) {
    const struct {
        int service;
        bool loginBox;
        bool retryBox;
    } cases[] = {{7792, true, false}, {7891, true, false},  {7796, true, false},
                 {7894, false, true}, {7892, false, false}, {8015, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.service);
        scene->HideAllBox();
        engine::testing::LogCapture log;
        Bytes body = IdBytes(c.service);
        scene->ProcessKEvent(LoginScene::EVENT_SERVICE_FAILED, &body);
        RunFrames(2);
        EXPECT_TRUE(
            log.Contains(engine::LogType::Error, "------- Service id error: " + std::to_string(c.service)));
        EXPECT_EQ(Shows("Canvas/BoxLogin"), c.loginBox);
        // The popup from the 7894 row is not destroyed by the test. The rows after it expect none,
        // so pressing its button must also close it.
        EXPECT_EQ(Find("Canvas/PopupMessage(Clone)") != nullptr, c.retryBox);
        if (c.retryBox) {
            EXPECT_EQ(Message(), "Could not load data");
            const size_t before = http->Requests().size();
            ASSERT_TRUE(Click(kPopup + "ButtonAction1"));
            RunFrames(2);
            ASSERT_GT(http->Requests().size(), before);
            // The retry has to send a fresh request, and the newest one must be for the pack, so
            // the last entry is checked as well as the count.
            EXPECT_NE(http->Requests().back().url.find("/pack5?"), std::string::npos);
        }
    }
    // A short record routes nowhere.
    Bytes shortBody{1, 2};
    scene->HideAllBox();
    scene->ProcessKEvent(LoginScene::EVENT_SERVICE_FAILED, &shortBody);
    EXPECT_FALSE(Shows("Canvas/BoxLogin"));
}

// The body is searched as plain text, not parsed: "xxuntrue!" counts because it contains "true",
// and "TRUE" does not because case matters. The rows expecting false come after rows that set the
// flag, so they also show that a later reply clears it.
TEST_F(LoginRepliesTest, StoreReviewCountsAnyTrueInTheBody) {
    const struct {
        const char* body;
        bool review;
    } cases[] = {{"true", true}, {"xxuntrue!", true}, {"", false}, {"false", false}, {"TRUE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        Reply(LoginScene::EVENT_STORE_REVIEW, c.body);
        EXPECT_EQ(StaticData::IsSummitingStore, c.review);
        EXPECT_EQ(StaticData::LinkAccountMethod, c.review ? 1 : 2);
    }
}

TEST_F(LoginRepliesTest, UnderStoreReviewServerNamesAreCleaned) {
    // The review reply must come first, because the names are cleaned while the login reply fills
    // the server list.
    Reply(LoginScene::EVENT_STORE_REVIEW, "true");
    // The raw string needs the j delimiter: the names end in a parenthesis followed by a quote,
    // which would close a plain R"( literal early.
    Reply(7792,
          R"j({"status":0,"servers":[{"id":1,"name":"Gold (testnet)"},{"id":2,"name":"Sun (Mainnet)"}]})j");
    ASSERT_EQ(BoxServers::m_LstServerInfo.size(), 2u);
    // The whole "(testnet)" goes but the space before it stays, while "(Mainnet)" keeps its
    // brackets and becomes "(Main)".
    EXPECT_EQ(BoxServers::m_LstServerInfo[0]->m_ServerName, "Gold ");
    EXPECT_EQ(BoxServers::m_LstServerInfo[1]->m_ServerName, "Sun (Main)");
}

// A refused registration keeps the register box open so that the player can try another name, and
// the reason is a toast instead of a message popup. Status 0 moves on to the login box.
TEST_F(LoginRepliesTest, RegistrationFailureShowsDescAsAToast) {
    scene->ShowBoxRegister();
    Reply(LoginScene::EVENT_REGISTER, R"({"status": 2, "desc": "Name taken"})");
    EXPECT_EQ(Toast::LastText(), "Name taken");
    EXPECT_TRUE(Shows("Canvas/BoxRegister"));
    Reply(LoginScene::EVENT_REGISTER, R"({"status": 0})");
    EXPECT_TRUE(Shows("Canvas/BoxLogin"));
}

// Covers text that is not JSON, a body cut off midway, an empty body and a valid JSON array. None
// of them is an object, so all take the same path: one toast naming the event id, no message
// popup, and a box the player can go on from.
TEST_F(LoginRepliesTest, ABodyThatIsNoJsonObjectShowsTheServiceErrorToastAndLeavesItsBoxUsable) {
    const struct {
        int event;
        std::string body;
        const char* box;  // the box the reply leaves shown
    } cases[] = {{7792, "<html>not json", "Canvas/BoxLogin"},
                 {7891, R"({"status": 0, "username": "ri)", "Canvas/BoxLogin"},
                 {7795, "", "Canvas/BoxLogin"},
                 {LoginScene::EVENT_REGISTER, "", "Canvas/BoxRegister"},
                 {LoginScene::EVENT_REGISTER, "[0]", "Canvas/BoxRegister"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + " " + c.body);
        // Registration replies start from their own box, which must survive. For the login events
        // everything is hidden, so the reply itself has to bring the login box back.
        if (c.event == LoginScene::EVENT_REGISTER)
            scene->ShowBoxRegister();
        else
            scene->HideAllBox();
        const int toasts = Toast::ShownCount();
        Reply(c.event, c.body);
        // The count is compared, not just the text, so a second toast for the same reply would
        // fail the test.
        EXPECT_EQ(Toast::ShownCount(), toasts + 1);
        EXPECT_EQ(Toast::LastText(), "Error occurs while sending service:" + std::to_string(c.event));
        EXPECT_TRUE(Shows(c.box));
        EXPECT_FALSE(Shows("Canvas/BoxServers"));
        EXPECT_EQ(Find("Canvas/PopupMessage(Clone)"), nullptr);
    }
}

// The failing reply brings event addresses of its own. They must be ignored, because a status
// other than 0 may not redirect later event requests. The root is held in both GameContext and
// HttpEventLoader, so both copies are checked.
TEST_F(LoginRepliesTest, AFailedLoginKeepsTheEventRootsOfTheLastSuccessfulOne) {
    Reply(7792, kGood);
    Reply(7891, R"({"status": 3, "desc": "bad", "apiEventRoot": "https://evil.test/", "apiEventListUrl": "https://evil.test/l"})");
    EXPECT_EQ(GameContext::GetIntance().m_UrlBase, "https://ev.test/");
    EXPECT_EQ(HttpEventLoader::URL_BASE, "https://ev.test/");
    EXPECT_EQ(HttpEventLoader::URL_EVENT_LIST, "https://ev.test/list");
}

TEST_F(LoginRepliesTest, NoReplyReachesTheLog) {
    engine::testing::LogCapture log;
    Reply(7792, kGood);
    Reply(7891, R"({"status": 3, "desc": "bad", "sessionId": "S-SECRET-2"})");
    // The missing closing brace makes this body fail to parse, which covers the error path, where
    // quoting the body in a message would be tempting.
    Reply(7792, "{\"sessionId\": \"S-SECRET-3\"");
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("S-SECRET"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("a@b.c"), std::string::npos) << line.text;
    }
}

// The address comes from the server's reply, so just http and https may open, whatever the case of
// the scheme. An address with no scheme is refused too. Allowing "fb" in the application first
// means that its refusal here must come from the login scene's own check.
TEST_F(LoginRepliesTest, UpdateOpensOnlyHttpAndHttpsAddresses) {
    engine::Application::AllowUrlScheme("fb");  // the client allows it for typed links, not for servers
    const struct {
        const char* url;
        bool opened;
    } cases[] = {{"https://store.test/app", true},
                 {"HTTP://store.test/app", true},
                 {"fb://page/1", false},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"store.test/app", false},
                 {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const size_t before = engine::Application::OpenedUrls().size();
        Reply(7792,
              std::string(R"({"status":0,"forceUpdate":true,"servers":[{"id":1}],"latestVersionUrl":")") +
                  c.url + "\"}");
        ASSERT_TRUE(Click(kPopup + "ButtonAction1"));
        RunFrames(2);
        EXPECT_EQ(engine::Application::OpenedUrls().size() > before, c.opened);
        // The popup may still be there after the click. Removing it keeps the next row from
        // clicking a button that belongs to the previous reply.
        if (engine::SceneObject* popup = Find("Canvas/PopupMessage(Clone)")) engine::DestroyImmediate(popup);
    }
}

const std::string kBoard = "Canvas/PopupNotifyNew(Clone)/Content/";

// The rows tell an empty value from a missing key: "empty text" holds two quote characters and so
// sends "notices":"", while "absent" is an empty string and the key is left out. In both cases the
// server box opens without the board.
TEST_F(LoginRepliesTest, TheNoticeBoardOpensWithTheServerBoxWhenTheReplyHasNotices) {
    const struct {
        const char* what;
        std::string notices;  // the "notices" text of the reply
        bool board;
        const char* body;  // the board's first text
        int tabs;
    } cases[] = {
        {"two notices", R"("[{\"title\":\"T0\",\"content\":\"C0\"},{\"title\":\"T1\",\"content\":\"C1\"}]")",
         true, "C0", 2},
        {"one notice", R"("[{\"title\":\"Only\",\"content\":\"Body\"}]")", true, "Body", 1},
        {"empty list", R"("[]")", false, "", 0},
        {"empty text", R"("")", false, "", 0},
        {"absent", "", false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string body = R"({"status":0,"servers":[{"id":1}])";
        if (!c.notices.empty()) body += R"(,"notices":)" + c.notices;
        Reply(7792, body + "}");
        EXPECT_TRUE(Shows("Canvas/BoxServers"));
        EXPECT_EQ(IsActive("Canvas/PopupNotifyNew(Clone)"), c.board);
        if (c.board) {
            EXPECT_EQ(TextOf(kBoard + "TxtNotifyContent"), c.body);
            // Tabs are counted over all scene objects, so a board surviving from the previous row
            // would add its tabs. That is why the board is destroyed immediately at the end of
            // each row.
            EXPECT_EQ(static_cast<int>(engine::SceneObject::FindAll<CellTabNotifyNew>().size()), c.tabs);
        }
        if (engine::SceneObject* board = Find("Canvas/PopupNotifyNew(Clone)"))
            engine::DestroyImmediate(board);
    }
}

TEST_F(LoginRepliesTest, TheNoticeBoardWaitsForTheServerBoxBehindTheAssetList) {
    // Set after SetUp, which had turned it off, so the switch is on when the reply arrives.
    Constants::USE_ASSET_BUNDLE = true;
    Reply(7792, kGood);
    EXPECT_FALSE(IsActive("Canvas/PopupNotifyNew(Clone)")) << "the asset list is asked for first";
    // The test opens the server box itself in place of a finished asset list. The board showing
    // "C0" proves that the notices were kept from the reply until then.
    scene->ShowBoxServers();
    RunFrames(1);
    EXPECT_TRUE(IsActive("Canvas/PopupNotifyNew(Clone)"));
    EXPECT_EQ(TextOf(kBoard + "TxtNotifyContent"), "C0");
}

// Loads the login scene again with the state the account popup leaves behind. The login to the
// game is sent only when both the flag and the server data are present. The flag alone keeps the
// session but stops at the login box, and without the flag the old session is dropped. Checks go
// through scene paths, since the fixture's scene pointer dates from the first load.
TEST_F(LoginRepliesTest, AServerChangeFromTheAccountPopupLogsStraightIntoThatServer) {
    const struct {
        const char* what;
        bool flag;
        bool data;
        bool gameLogin;
        bool sessionKept;
    } cases[] = {
        {"flag and server", true, true, true, true},
        {"flag without a server", true, false, false, true},
        {"no flag", false, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sent payloads add up over the rows, so the count from before the load shows whether this
        // visit sent one.
        const size_t sentBefore = SentPayloads(DataSender::LOGIN_GAME).size();
        GameContext::GetIntance().m_Session = "S-1";
        PopupAccountInfo::NeedProcessChangeServer = c.flag;
        StaticData::m_SwitchingServerData.reset();
        if (c.data) {
            auto data = std::make_shared<SwitchServerData>();
            data->m_ServerInfo = std::make_shared<ServerInfo>(7, "Seven", "http://gs7.test");
            data->m_Username = "rin";
            StaticData::m_SwitchingServerData = data;
        }
        engine::testing::LogCapture log;
        engine::SceneManager::LoadScene(LoginScene::SCENE_NAME);
        RunFrames(3);
        const auto sent = SentPayloads(DataSender::LOGIN_GAME);
        EXPECT_EQ(sent.size() > sentBefore, c.gameLogin);
        // The size is tested again because EXPECT_EQ does not stop the test, and back() on an
        // empty list would be undefined.
        if (c.gameLogin && sent.size() > sentBefore) {
            EXPECT_EQ(sent.back().aLong(), (std::vector<int64_t>{7}));
            ASSERT_FALSE(sent.back().aString().empty());
            EXPECT_EQ(sent.back().aString()[0], "rin");
            EXPECT_TRUE(log.Contains(engine::LogType::Info, "--------- Switch server: 7 - rin"));
        }
        EXPECT_EQ(Shows("Canvas/BoxLogin"), !c.gameLogin);
        EXPECT_FALSE(Shows("Canvas/BoxServers"));
        EXPECT_EQ(GameContext::GetIntance().m_Session == "S-1", c.sessionKept);
        if (c.gameLogin) {
            // Used once: the next visit starts at the login box.
            EXPECT_FALSE(PopupAccountInfo::NeedProcessChangeServer);
            EXPECT_FALSE(StaticData::m_SwitchingServerData);
        }
    }
}

// Runs on the parsed reply alone, without scene or fixture.
TEST(AccountReplyTest, RulesOfTheReply) {
    EXPECT_EQ(AccountReplies::LoginTypeOf(7891), 1);
    EXPECT_EQ(AccountReplies::LoginTypeOf(7793), 3);
    EXPECT_EQ(AccountReplies::LoginTypeOf(7799), 5);
    EXPECT_EQ(AccountReplies::LoginTypeOf(7796), 100);
    // The in-game address wins only when it is strictly longer: "xyz" ties with "abc" at three
    // characters, so "abc" stays, while "wxyz" with four replaces it.
    auto equal = AccountReply::Parse(R"({"email":"abc","emailInGame":"xyz"})");
    ASSERT_TRUE(equal);
    EXPECT_EQ(equal->EmailToRemember(), "abc");
    auto longer = AccountReply::Parse(R"({"email":"abc","emailInGame":"wxyz"})");
    EXPECT_EQ(longer->EmailToRemember(), "wxyz");
    EXPECT_TRUE(AccountReply::Parse(R"({"servers":[{"id":1,"level":0}]})")->ShowNewServerFirst());
    // A level sent as text counts like a number, so "3" means that there is a character and the
    // new server is not put first.
    EXPECT_FALSE(AccountReply::Parse(R"({"servers":[{"id":1,"level":"3"}]})")->ShowNewServerFirst());
    EXPECT_FALSE(AccountReply::Parse(""));
    // "null" is valid JSON but not an object, so it yields no reply, just like an empty body.
    // Empty notices text, by contrast, gives a valid reply with an empty list.
    EXPECT_FALSE(AccountReply::Parse("null"));
    EXPECT_TRUE(AccountReply::Parse(R"({"notices": ""})")->notices.empty());
}

}  // namespace
