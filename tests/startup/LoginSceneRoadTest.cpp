// The login scene after the account login: the asset list reply (download, server box, toast or retry),
// the game login reply into the session and on to the initial load, tutorial 2 for a new player, the
// refused login (101), and the publisher SDK's login result.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/AssetBundleManager.h"
#include "content/PanelLoadingAsset.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"
#include "platform/PublisherSdk.h"
#include "startup/BoxServers.h"
#include "startup/LoginBackground.h"
#include "startup/LoginScene.h"
#include "startup/LoginSceneRoad.h"
#include "startup/PanelInitData.h"
#include "startup/SdkBrigdeSerivce.h"
#include "startup/TutorialManager.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"

namespace {

engine::Bytes Text(const std::string& s) { return engine::Bytes(s.begin(), s.end()); }

// Tests drive the loaded scene in two ways: Deliver hands an event straight in, without any web
// request, while the http fake records each request and lets a test answer or fail it. The results
// are read from the scene tree, the session in GameContext, the log and the recorded requests.
class LoginSceneRoadTest : public ServerFeedbackFixture {
protected:
    // The templates and the scene must be registered before LoadScene, which builds from them, and
    // the two popup texts are set to words the tests can compare. The asset list URL is set after
    // the scene has started, so a request counted under that URL was caused by a test step. The
    // user id is zeroed so that a later value shows a login was applied.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PanelLoadingAsset::RegisterTemplate();
        PanelInitData::RegisterTemplate();
        LoginScene::RegisterScene();
        UseWords({{"MISC_2_POUP_LOGIN_ERROR_LOAD_DATA", "Asset list not loaded. Try again?"},
                  {"MISC_2_LOGIN_ERROR_LOAD_DATA_2", "No asset list"}});
        engine::SceneManager::LoadScene(LoginScene::SCENE_NAME);
        RunFrames(2);
        GameContext::GetIntance().dataSender->URL_REQUEST_LIST_ASSET = "http://account.test/pack5";
        GameContext::GetIntance().m_UserId = 0;
    }
    // False both for an object that is hidden, itself or through a parent, and for a path that
    // does not exist. A negative check therefore also passes on a mistyped path.
    bool Shows(const char* path) const {
        engine::SceneObject* o = Find(path);
        return o && o->activeInHierarchy();
    }
    // The web requests sent to this URL so far.
    int Gets(const std::string& prefix) const {
        int n = 0;
        for (const auto& r : http->Requests())
            if (r.url.rfind(prefix, 0) == 0) ++n;
        return n;
    }
};

// Each row delivers one reply body and names what must follow. A valid list without assets goes on
// to the server box, a body that is no usable list opens the retry popup, and a list with bundles
// starts the download without showing the server box yet.
TEST_F(LoginSceneRoadTest, AssetListRepliesLeadToTheDownloadOrTheServerBox) {
    const struct {
        const char* what;
        std::optional<std::string> body;  // nullopt: an empty body
        bool download;
        bool servers;
        const char* box;
    } cases[] = {
        {"empty assets", R"({"urlPrefix":"http://cdn.test/","assets":[]})", false, true, nullptr},
        {"not JSON", "<html>", false, false, "Asset list not loaded. Try again?"},
        {"no assets array", R"({"urlPrefix":"x"})", false, false, "Asset list not loaded. Try again?"},
        {"two bundles",
         R"({"urlPrefix":"http://cdn.test/b/","assets":[{"id":1,"name":"Data","file":"db.bundle","v":3,"s":""},)"
         R"({"id":2,"name":"Heads","file":"h.bundle?t=1","v":"1","s":1.5}]})",
         true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before may have left the server box or a popup open. Going back to the login box
        // and destroying old popups at once makes sure that whatever is found after the delivery
        // belongs to this row.
        LoginScene::Instance->ShowBoxLogin();
        for (auto* open : engine::SceneObject::FindAll<PopupMessage>())
            engine::DestroyImmediate(open->sceneObject());
        Deliver(LoginScene::EVENT_ASSET_LIST, Text(*c.body));
        RunFrames(2);
        EXPECT_EQ(Shows("Canvas/BoxServers"), c.servers);
        if (c.servers) {
            EXPECT_FALSE(Shows("Canvas/BoxLogin"));
        }
        auto* box = engine::SceneObject::FindFirst<PopupMessage>();
        // Compares presence with expectation in both directions, so an unexpected popup fails as
        // well as a missing one. As an ASSERT it also guards the access to the popup's text below.
        ASSERT_EQ(box != nullptr, c.box != nullptr);
        if (c.box) {
            EXPECT_EQ(box->m_TextMessage->text(), c.box);
        }
        // The scene's own panel downloads, only when there is something to download.
        EXPECT_EQ(PanelLoadingAsset::Instance.get(), LoginScene::Instance->m_PanelLoadingAsset.get());
        // The request count adds up over the rows, so the row that downloads has to be the last
        // one. A row without a download placed after it would still see the earlier requests to
        // the same host and fail.
        EXPECT_EQ(Gets("http://cdn.test/") > 0, c.download);
        if (!c.download) continue;
        const auto& list = AssetBundleManager::GetInstance().m_LstAssetInfo;
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].m_AssetUrl, "http://cdn.test/b/db.bundle");
        // The reply is loosely typed, and both forms must be read. The first bundle's size is an
        // empty string and counts as 0, the second's is the number 1.5. Versions come as the
        // number 3 in one entry and as the string "1" in the other, and neither may make the list
        // unreadable.
        EXPECT_EQ(list[0].m_Size, 0.f);
        EXPECT_EQ(list[0].m_Version, 3);
        // The query part stays in the file name; it is not cut at the question mark.
        EXPECT_EQ(list[1].m_FileName, "h.bundle?t=1");
        EXPECT_EQ(list[1].m_Size, 1.5f);
        EXPECT_GE(Gets("http://cdn.test/b/db.bundle"), 1) << "the download began";
    }
}

TEST_F(LoginSceneRoadTest, AnUnreadableAssetListIsLoggedByItsSizeAndFirstBytesOnly) {
    // The length of 6 is given explicitly for the first piece: escape, bracket, 2, J, line feed
    // and 0xff. With the 1048576 braces of 1u << 20 the body has 1048582 bytes, the size the log
    // line must name.
    std::string body = std::string("\x1b[2J\n\xff", 6) + std::string(1u << 20, '{');
    Deliver(LoginScene::EVENT_ASSET_LIST, Text(body));
    RunFrames(2);
    // Control and non-ASCII bytes must arrive in the log as \x escapes, so the line feed in the
    // body cannot split the entry and the escape byte cannot act on a terminal. The text ends
    // inside the quoted excerpt because only its beginning is compared.
    const std::string line =
        "---- Asset list unreadable: asset list is no JSON object body: 1048582 bytes: "
        "\"\\x1b[2J\\x0a\\xff{{{";
    EXPECT_TRUE(log.Contains(engine::LogType::Error, line));
    // Holds every logged line to fewer than 200 characters, not just the expected one, so the
    // megabyte body cannot get into the log by another message. The failure text is cut as well,
    // to keep the test's own output short.
    for (const auto& l : log.Lines()) EXPECT_LT(l.text.size(), 200u) << l.text.substr(0, 200);
}

// Unlike the delivered events above, each row here makes a real request and answers it at the http
// level. An error status, an unreadable body and no reply at all must end in the same popup, and
// its first button must send the request again.
TEST_F(LoginSceneRoadTest, EveryFailureOfTheAssetListOverTheWireOffersToAskAgain) {
    const struct {
        const char* what;
        int status;  // 0: no reply (time-out, refused connection)
        const char* body;
    } cases[] = {
        {"a server error page", 500, "<html><body>Internal Server Error</body></html>"},
        {"garbage", 200, "\x01\x02not a list"},
        {"a server error with a JSON body", 500, R"({"error":"internal"})"},
        {"no reply", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoginScene::Instance->ShowBoxLogin();
        for (auto* open : engine::SceneObject::FindAll<PopupMessage>())
            engine::DestroyImmediate(open->sceneObject());
        // Each row adds two requests, the first one and the retry, so the checks are relative to
        // the count at the start of the row. If a row starts at 2, it expects 3 after asking and 4
        // after the button.
        const int asked = Gets("http://account.test/pack5");
        GameContext::GetIntance().dataSender->RequestAssetBundleInfo();
        RunFrames(2);
        ASSERT_EQ(Gets("http://account.test/pack5"), asked + 1);
        // Picks the request that is still open. The test for answered matters for the second reply
        // of a row: the failed request has the same URL, and only this flag tells the retry from
        // it.
        auto pending = [](const auto& r) {
            return !r.answered && r.url.rfind("http://account.test/pack5", 0) == 0;
        };
        if (c.status == 0) {
            ASSERT_TRUE(http->Fail(pending, "Operation timed out"));
        } else {
            ASSERT_TRUE(http->Reply(pending, c.status, c.body));
        }
        RunFrames(3);
        EXPECT_FALSE(Shows("Canvas/BoxServers")) << "not sent on without the downloads";
        auto* box = engine::SceneObject::FindFirst<PopupMessage>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->m_TextMessage->text(), "Asset list not loaded. Try again?");
        box->ButtonAction1Click();
        RunFrames(2);
        EXPECT_EQ(Gets("http://account.test/pack5"), asked + 2) << "OK asks for the list again";
        // Answers the retry with a good, empty list. This closes the row's last open request, so
        // in the next row pending can match only the new one.
        ASSERT_TRUE(http->Reply(pending, 200, R"({"urlPrefix":"http://cdn.test/","assets":[]})"));
        RunFrames(3);
    }
}

// An event without any bytes is told apart from an unreadable body: the popup has its own text,
// yet offers the same retry. Since the event was delivered directly, no request went out before,
// and the one counted at the end comes from the button.
TEST_F(LoginSceneRoadTest, AnEmptyAssetListBodyOffersToAskAgain) {
    Deliver(LoginScene::EVENT_ASSET_LIST, engine::Bytes{});
    auto* box = engine::SceneObject::FindFirst<PopupMessage>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_TextMessage->text(), "No asset list");
    EXPECT_FALSE(Shows("Canvas/BoxServers"));
    box->ButtonAction1Click();
    RunFrames(2);
    EXPECT_EQ(Gets("http://account.test/pack5"), 1);
}

// Builds a login reply with session "s" and a user of id 42, level 10 and name "Rin". The fill
// function runs after these defaults and may override them, and before the user is moved into the
// reply, since later changes to the local user would not reach it.
pbdson::Login LoginWith(std::function<void(pbdson::PbUser&)> fill) {
    pbdson::Login login;
    login.set_session("s");
    pbdson::PbUser user;
    user.set_id(42);
    user.set_level(10);
    user.set_name("Rin");
    fill(user);
    login.set_user(std::move(user));
    return login;
}

// Calls ApplyUser directly, with no scene event between. The lists are positional, and distinct
// numbers are used so that a swapped index shows up.
TEST_F(LoginSceneRoadTest, UserRecordMapping) {
    pbdson::PbUser user;
    user.set_id(7);
    user.set_gold(100);
    user.set_gem(20);
    user.set_level(12);
    user.set_name("Rin");
    user.set_exp(345);
    user.set_pelk(9);
    user.avatar() = {3, 55};
    user.vipInfo() = {4, 1200};
    pbdson::CommonVector clan;
    // The guild id is read from entry 0 and the flag from entry 2, so 88 and 6 are expected below.
    // The 3 between them is not checked.
    clan.aLong() = {88, 3, 6};
    clan.aString() = {"Cats"};
    user.set_clanInfo(clan);
    GameContext& c = GameContext::GetIntance();
    LoginSceneRoad::ApplyUser(user, c);
    EXPECT_EQ(c.m_UserId, 7);
    EXPECT_EQ(c.m_Gold, 100);
    EXPECT_EQ(c.m_Gem, 20);
    EXPECT_EQ(c.m_PlayerLevel, 12);
    EXPECT_EQ(c.m_ScreenName, "Rin");
    EXPECT_EQ(c.m_TypeAvatar, 3);
    EXPECT_EQ(c.m_PlayerAvatarId, 55);
    EXPECT_EQ(c.m_Exp, 345);
    EXPECT_EQ(c.m_PelkToken, 9);
    EXPECT_EQ(c.m_LevelVIP, 4);
    EXPECT_EQ(c.m_ExpVIP, 1200.f);
    EXPECT_EQ(c.m_GuildId, 88);
    EXPECT_EQ(c.m_GuildName, "Cats");
    EXPECT_EQ(c.m_GuildFlagId, 6);

    // Short lists: the values they lack stay as they were, the guild is -1.
    const struct {
        const char* what;
        // A single entry is not enough here: with {1} the level keeps its earlier 4 instead of
        // becoming 1. The avatar list behaves differently, as its first entry is taken alone: {2}
        // changes the type and leaves the id at 55.
        std::vector<int32_t> vip;
        std::optional<pbdson::CommonVector> clan;
        int guildId;
        int flag;
    } cases[] = {
        {"no guild", {1}, std::nullopt, -1, 6},
        {"one long",
         {},
         [] {
             pbdson::CommonVector v;
             v.aLong() = {88};
             return v;
         }(),
         -1,
         0},
    };
    // The rows run on the same context as the full record above and depend on their order. The
    // first has no guild record, so the id becomes -1 while the flag keeps the 6 from above. The
    // second has a record with only one number: 88 is not taken as the id, which stays -1, and the
    // flag becomes 0.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        pbdson::PbUser u;
        u.avatar() = {2};
        u.vipInfo() = k.vip;
        u.set_clanInfo(k.clan);
        LoginSceneRoad::ApplyUser(u, c);
        EXPECT_EQ(c.m_TypeAvatar, 2);
        EXPECT_EQ(c.m_PlayerAvatarId, 55) << "a one-entry avatar list leaves the id";
        EXPECT_EQ(c.m_LevelVIP, 4);
        EXPECT_EQ(c.m_GuildId, k.guildId);
        EXPECT_EQ(c.m_GuildName, "Cats") << "the name stays";
        EXPECT_EQ(c.m_GuildFlagId, k.flag);
    }
}

// Tutorial 2 needs both conditions, level 1 and an empty name. The other two rows each break one
// of them: a named player at level 1, and a nameless one at level 2.
TEST_F(LoginSceneRoadTest, GameLoginStartsTheInitialLoadAndTutorialTwoOnlyForANewPlayer) {
    const struct {
        int level;
        const char* name;
        bool tutorial;
    } cases[] = {{1, "", true}, {1, "Rin", false}, {2, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " '" + c.name + "'");
        // Clears the tutorial that the first row starts; otherwise the later rows would find it
        // still current. The server box is shown again for the same reason, as each login must
        // hide it.
        TutorialManager::GetInstance().Reset();
        LoginScene::Instance->ShowBoxServers();
        // Overrides the level 10 and the name "Rin" that LoginWith has already set; the id stays
        // 42.
        auto login = LoginWith([&](pbdson::PbUser& u) {
            u.set_level(c.level);
            u.set_name(c.name);
        });
        Deliver(DataSender::LOGIN_GAME, *pbdson::PbMethodSerializer::SerializeToBytes(login));
        EXPECT_EQ(GameContext::GetIntance().m_UserId, 42);
        EXPECT_FALSE(Shows("Canvas/BoxServers"));
        EXPECT_FALSE(Shows("Canvas/ButtonClearAsset"));
        auto* panel = engine::SceneObject::FindFirst<PanelInitData>();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->m_GoImageBottomBar->activeSelf());
        // With no tutorial started after the reset, IsTutorialCompleted answers true, so it is
        // expected to be the opposite of the row's flag. The ASSERT also protects the next step,
        // which uses the current tutorial.
        ASSERT_EQ(TutorialManager::GetInstance().IsTutorialCompleted(), !c.tutorial);
        if (c.tutorial) {
            // The running tutorial is recognised by its number of steps, compared with the stored
            // steps under TUT_SET_NAME.
            EXPECT_EQ(TutorialManager::GetInstance().getCurrentTutorial()->size(),
                      TutorialManager::GetInstance().m_DicTutData.at(TutorialManager::TUT_SET_NAME).size());
        }
        // Removed at once, so that FindFirst in the next row can find only the panel that row's
        // login created.
        engine::DestroyImmediate(panel->sceneObject());
    }
}

TEST_F(LoginSceneRoadTest, AnUnreadableGameLoginChangesNothingAndARefusalReturnsToTheServerBox) {
    LoginScene::Instance->ShowBoxServers();
    // A marker value: if the unreadable bytes were applied even in part, the 5 would be likely to
    // change. The server box must also stay open and no loading panel may appear.
    GameContext::GetIntance().m_UserId = 5;
    Deliver(DataSender::LOGIN_GAME, Text("\xff\xff not a message"));
    EXPECT_EQ(GameContext::GetIntance().m_UserId, 5);
    EXPECT_TRUE(Shows("Canvas/BoxServers"));
    EXPECT_EQ(engine::SceneObject::FindFirst<PanelInitData>(), nullptr);

    // The first half left the server box open. Hiding it makes its return proof that the refusal
    // brought it back.
    LoginScene::Instance->HideAllBox();
    Deliver(DataSender::LOGIN_GAME_FAIL);
    EXPECT_TRUE(Shows("Canvas/BoxServers"));
    EXPECT_EQ(Toast::LastText(), "Login fail");
}

// In this mode ShowBoxServers logs in directly and shows no box. Without a chosen server it must
// stop at a toast and send nothing; with one it sends the login.
TEST_F(LoginSceneRoadTest, BattleToolModeLogsInToTheDeveloperServerOrSaysNullServer) {
    StaticData::m_ModeLogin = ModeLogin::TOOL_BATTLE_V2;
    GameContext::GetIntance().m_ServerGame = nullptr;
    LoginSceneRoad::ShowBoxServers(*LoginScene::Instance.get());
    RunFrames(2);
    EXPECT_EQ(Toast::LastText(), "NULL server");
    EXPECT_TRUE(SentPayloads(100).empty());
    EXPECT_FALSE(Shows("Canvas/BoxServers"));

    engine::SettingsStore::Current().SetString(LoginSceneRoad::KEY_DEV_TOOL_GAME_SERVER, "http://tool.test");
    GameContext::GetIntance().m_ServerGame = std::make_shared<ServerInfo>(9, "Nine", "http://gs9.test");
    LoginSceneRoad::ShowBoxServers(*LoginScene::Instance.get());
    RunFrames(2);
    EXPECT_EQ(net->m_UrlGameServer, "http://tool.test");
    EXPECT_EQ(GameContext::GetIntance().m_IdServer, "9");
    ASSERT_EQ(SentPayloads(100).size(), 1u);
    EXPECT_EQ(SentPayloads(100)[0].aLong(), (std::vector<int64_t>{9}));
    EXPECT_FALSE(Shows("Canvas/BoxServers"));
    // The mode is static and outlives this test, so it is set back for the ones that follow.
    StaticData::m_ModeLogin = ModeLogin::NORMAL;
}

TEST_F(LoginSceneRoadTest, PublisherLoginResultSendsTheTokenLoginOrWaitsForTheNextResult) {
    SdkBrigdeSerivce* sdk = SdkBrigdeSerivce::Api();
    // The handler is used up by a result. After status 0 it must be in place again, or the second
    // message below would find nobody to take it; after the successful status 1 it must stay
    // empty.
    sdk->_sdkLoginCallback = LoginSceneRoad::OnWimoLoginCallback;
    sdk->HandleNativeMessage(R"(Login;{"status":0})");
    ASSERT_TRUE(sdk->_sdkLoginCallback) << "a failure registers the handler again";
    // The message is a name, a semicolon and a JSON body. The token contains a semicolon itself,
    // so only the first one may separate the parts. Cut at the second, the token would end at
    // "tok"; kept whole, it appears in the URL as tok%3Ben.
    sdk->HandleNativeMessage(
        R"(Login;{"status":1,"userid":"7","username":"wimo_rin","accesstoken":"tok;en"})");
    RunFrames(2);
    EXPECT_EQ(GameContext::GetIntance().m_WimoUsername, "wimo_rin");
    ASSERT_FALSE(http->Requests().empty());
    EXPECT_NE(http->Requests().back().url.find("loginWimo"), std::string::npos);
    EXPECT_NE(http->Requests().back().url.find("tok%3Ben"), std::string::npos) << "the whole token";
    EXPECT_FALSE(sdk->_sdkLoginCallback);
}

TEST_F(LoginSceneRoadTest, ThePublisherButtonSignsInThroughTheSdkAndALogoutSignsOutOfIt) {
    auto sdk = std::make_shared<platform::ScriptedPublisherSdk>();
    // Each entry gives the message the scripted SDK returns for a call of that name, in the same
    // form of name, semicolon and JSON. The inner quotes are escaped because the message is itself
    // a JSON string.
    ASSERT_TRUE(sdk->LoadScript(
        R"({"Login": "Login;{\"status\":1,\"username\":\"wimo_rin\",\"accesstoken\":\"tok-1\"}",)"
        R"( "Logout": "Logout;{\"status\":1}"})"));
    EXPECT_FALSE(Shows("Canvas/BoxLogin/ButtonLoginPublisher")) << "no SDK login to offer without a script";
    // The scene from SetUp started without an SDK and hides the button. The SDK is therefore set
    // first and the scene loaded again, so that its start finds it.
    platform::PublisherSdk::Set(sdk);
    engine::SceneManager::LoadScene(LoginScene::SCENE_NAME);
    RunFor(0.6f);  // the start-up blocker
    ASSERT_TRUE(Shows("Canvas/BoxLogin/ButtonLoginPublisher"));
    ASSERT_TRUE(Click("Canvas/BoxLogin/ButtonLoginPublisher"));
    RunFrames(3);
    EXPECT_EQ(sdk->awaited, (std::vector<std::string>{"Login"}));
    EXPECT_EQ(GameContext::GetIntance().m_WimoUsername, "wimo_rin");
    ASSERT_FALSE(http->Requests().empty());
    EXPECT_NE(http->Requests().back().url.find("loginWimo"), std::string::npos);
    EXPECT_NE(http->Requests().back().url.find("tok-1"), std::string::npos);
    // Signed in through the publisher: the logout tells the SDK too, once; a guest's does not.
    LoginSceneRoad::SignOutPublisher();
    RunFrames(2);
    EXPECT_EQ(sdk->awaited, (std::vector<std::string>{"Login", "Logout"}));
    EXPECT_TRUE(log.Contains("---- Publisher logout done"));
    // An empty publisher name stands for a guest. The second sign-out must then leave the SDK
    // alone, so the list of awaited calls stays at two.
    GameContext::GetIntance().m_WimoUsername.clear();
    LoginSceneRoad::SignOutPublisher();
    EXPECT_EQ(sdk->awaited.size(), 2u);
    // The SDK is held globally, so it is taken out again before other tests load the scene.
    platform::PublisherSdk::Set(nullptr);
}

TEST_F(LoginSceneRoadTest, LoginBackgroundFromTheBuiltInTemplateOrNothingWithoutACachedBundle) {
    // Of gives back the same object on a second call for the same scene, so loads through either
    // pointer fill the same container.
    LoginBackground* background = LoginBackground::Of(*LoginScene::Instance.get());
    ASSERT_EQ(background, LoginBackground::Of(*LoginScene::Instance.get())) << "one per scene";
    ASSERT_TRUE(background->m_TfThemeBgrContainer);
    EXPECT_EQ(background->m_TfThemeBgrContainer->siblingIndex(), 0) << "behind the boxes";
    const struct {
        const char* what;
        const char* setting;
        const char* warning;
    } misses[] = {
        {"no setting", "", "----- Login theme not found in caching!!!!"},
        {"not JSON", "{oops", "----- Asset theme not found in caching"},
        {"not cached", R"({"url":"http://cdn.test/bgr.bundle","v":3})",
         "----- Asset theme not found in caching"},
    };
    for (const auto& m : misses) {
        SCOPED_TRACE(m.what);
        // The second and third rows expect the same warning. Without clearing, the third would
        // pass on the line the second one logged.
        log.Clear();
        engine::SettingsStore::Current().SetString(AssetBundleManager::KEY_URL_ASS_LOGIN_BGR, m.setting);
        background->LoadBackgroundLogin();
        RunFrames(2);
        EXPECT_TRUE(log.Contains(engine::LogType::Warning, m.warning));
        EXPECT_EQ(background->m_TfThemeBgrContainer->childCount(), 0);
        EXPECT_EQ(Gets("http://cdn.test/"), 0) << "it never downloads";
    }
    // The built-in template is registered only now, because with it the misses above would have
    // filled the container. The setting still names the bundle that is not cached, so this load
    // shows the fallback to the template.
    engine::Templates::Register(LoginBackground::kBuiltInPath,
                                [](engine::TreeBuilder& b) { b.Name("BackgroundLogin"); });
    // Switched on by hand, so that finding it off at the end proves that this load lifted it.
    if (background->m_GoPanelBlock) background->m_GoPanelBlock->SetActive(true);
    background->LoadBackgroundLogin();
    RunFrames(1);
    ASSERT_EQ(background->m_TfThemeBgrContainer->childCount(), 1);
    ASSERT_TRUE(background->m_GoPanelBlock);
    EXPECT_FALSE(background->m_GoPanelBlock->activeSelf());
}

}  // namespace

namespace {

// The server box shows the chosen server's name, its "new" tag and the three buttons, each in its own
// place: none covers another.
TEST_F(LoginSceneRoadTest, TheServerBoxShowsTheChosenServerAndItsButtonsApart) {
    LoginScene::Instance->ShowBoxServers();
    auto server = std::make_shared<ServerInfo>(7, "Amber", "http://game.test/7");
    server->m_IsNew = true;
    // The list holds a single server, and the check of the name shows that it became the chosen
    // one. It is marked as new beforehand so that the tag has a reason to appear.
    LoginScene::Instance->m_BoxServers->Get<BoxServers>()->SetListServer({server}, true);
    EXPECT_EQ(TextOf("Canvas/BoxServers/TextServerName"), "Amber");
    const char* pieces[] = {"TextServerName", "TagNew", "ButtonSelectServer", "ButtonEnter", "ButtonBack"};
    for (const char* piece : pieces)
        EXPECT_TRUE(Shows((std::string("Canvas/BoxServers/") + piece).c_str())) << piece;
    // Starting b after a compares each pair once and no piece with itself: five pieces give ten
    // pairs.
    for (size_t a = 0; a < std::size(pieces); ++a) {
        for (size_t b = a + 1; b < std::size(pieces); ++b) {
            const auto p = Find(std::string("Canvas/BoxServers/") + pieces[a])->transform()->WorldCorners();
            const auto q = Find(std::string("Canvas/BoxServers/") + pieces[b])->transform()->WorldCorners();
            // Corner 0 is the lower end of both axes and corner 2 the upper, so two rectangles are
            // apart if one ends before the other begins on either axis. Touching edges count as
            // apart: a piece from x 0 to 100 and one from 100 to 180 pass, because 100 <= 100. One
            // starting at 99 would need a gap in y.
            const bool apart = p[2].x <= q[0].x || q[2].x <= p[0].x || p[2].y <= q[0].y || q[2].y <= p[0].y;
            EXPECT_TRUE(apart) << pieces[a] << " covers " << pieces[b];
        }
    }
}

}  // namespace
