// Server choice: the "servers" reply array read into records, preselection, the three-tab list and its
// order, tapping a cell, and entering a server (game-server URL set, game login sent).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/Toast.h"
#include "frame/settings/SettingManager.h"
#include "frame/widgets/TabManager.h"
#include "startup/BoxServers.h"
#include "startup/CellServer.h"
#include "startup/PopupSelectServer.h"
#include "startup/ServerInfoReader.h"
#include "state/context/GameContext.h"
#include "state/context/ServerInfo.h"
#include "state/context/StaticData.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using List = std::vector<std::shared_ptr<ServerInfo>>;

// These tests follow the server list from the reply's JSON text to ServerInfo records, through
// preselection in BoxServers and the tabs of PopupSelectServer, to the login sent to the chosen
// server. The helpers here build such records directly, so most tests skip the JSON step. The
// selection lives in GameContext and the last list in a static member of BoxServers, while the
// remembered name is stored per account; the fixture therefore resets the first two and fixes the
// username before each test. A level of 0 means that the player has no character on that server.
std::shared_ptr<ServerInfo> Server(int id, int level = 0, std::string name = "") {
    if (name.empty()) name = "S" + std::to_string(id);
    auto s = std::make_shared<ServerInfo>(id, name, "http://gs" + std::to_string(id) + ".test");
    s->m_PlayerLevel = level;
    if (level > 0) s->m_PlayerName = "Hero" + std::to_string(id);
    return s;
}

// Servers 1..n at level 0 but for the (id, level) pairs given.
List Servers(int n, std::vector<std::pair<int, int>> levels = {}) {
    List list;
    for (int id = 1; id <= n; ++id) {
        // Servers(4, {{2, 10}}) gives S1 to S4 with a character on S2 only. A pair with an id
        // outside 1..n has no effect, and the last of several pairs for one id wins.
        int level = 0;
        for (auto [sid, lv] : levels)
            if (sid == id) level = lv;
        list.push_back(Server(id, level));
    }
    return list;
}

// Keeps order and repeats, so a list's sorting can be compared in one step.
std::vector<int> Ids(const List& list) {
    std::vector<int> ids;
    for (const auto& s : list) ids.push_back(s->m_ServerId);
    return ids;
}

TEST(ServerInfoReaderTest, ReadsEveryKeyAsTextOrBareValueAndAbsentKeysAsEmpty) {
    // The flag is static; with it off, names come through as sent.
    StaticData::IsSummitingStore = false;
    const auto list = ServerInfoReader::ReadListText(R"([
        {"id": 3, "name": "Alpha", "address": "https://a.test/", "avatar": 12, "level": 40,
         "screenName": "Rin", "new": true},
        {"id": "7", "level": "2", "new": "true", "avatar": "5"},
        "not a server",
        {}
    ])");
    // Four entries give three records: the bare text is skipped, while the empty object still
    // makes a record with zeros and empty texts. That is why list[2] is the last entry.
    ASSERT_EQ(list.size(), 3u);
    const ServerInfo& a = *list[0];
    EXPECT_EQ(a.m_ServerId, 3);
    EXPECT_EQ(a.m_ServerName, "Alpha");
    EXPECT_EQ(a.m_ServerUrl, "https://a.test/");
    EXPECT_EQ(a.m_PlayerAvatarId, 12);
    EXPECT_EQ(a.m_PlayerLevel, 40);
    EXPECT_EQ(a.m_PlayerName, "Rin");
    EXPECT_TRUE(a.m_IsNew);
    EXPECT_FALSE(a.m_LastLogin);
    EXPECT_EQ(list[1]->m_ServerId, 7);
    EXPECT_EQ(list[1]->m_PlayerLevel, 2);
    EXPECT_EQ(list[1]->m_PlayerAvatarId, 5);
    EXPECT_TRUE(list[1]->m_IsNew);
    EXPECT_EQ(list[2]->m_ServerId, 0);
    EXPECT_EQ(list[2]->m_PlayerLevel, 0);  // absent: no character there
    EXPECT_EQ(list[2]->m_ServerName, "");
    EXPECT_FALSE(list[2]->m_IsNew);
}

TEST(ServerInfoReaderTest, BadJsonOrNoArrayGivesNoServers) {
    // Parsing is all or nothing: the array that is cut off after a complete server yields no
    // record, and a lone object is not taken as a list of one.
    for (const char* body : {"", "not json", "{\"id\":1}", "null", "[{\"id\":1}", "42"}) {
        SCOPED_TRACE(body);
        EXPECT_TRUE(ServerInfoReader::ReadListText(body).empty());
    }
}

TEST(ServerInfoReaderTest, NamesAreCleanedOnlyDuringTheStoreReview) {
    // In "Gold (Testnet)(mainnet)" the first tag is removed and the second becomes "(Main)". Each
    // occurrence is replaced, with a small or a capital first letter, and the space before a
    // removed tag stays, hence "Gold " with its trailing space.
    const struct {
        bool review;
        const char* sent;
        const char* shown;
    } cases[] = {
        {false, "Gold (testnet)", "Gold (testnet)"},
        {true, "Gold (testnet)", "Gold "},
        {true, "Gold (Testnet)(mainnet)", "Gold (Main)"},
        {true, "(Mainnet) Sun (mainnet)", "(Main) Sun (Main)"},
        {true, "Plain", "Plain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        StaticData::IsSummitingStore = c.review;
        EXPECT_EQ(ServerInfoReader::CleanServerName(c.sent), c.shown);
    }
    // Left on, the static flag would change the names in whatever test reads a list next.
    StaticData::IsSummitingStore = false;
}

class ServerChoiceTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PopupSelectServer::RegisterTemplate();
        // The last list is static and outlives the box, so it is cleared here and again in
        // TearDown; otherwise one test's servers would carry over to the next.
        BoxServers::Reset();
        // The remembered server name is stored under this account, so the tests need a known one.
        GameContext::GetIntance().m_Username = "rin";
        GameContext::GetIntance().m_ServerGame = nullptr;
        SceneObject* o = SceneObject::CreateUi("BoxServers", canvas);
        SceneObject* name = SceneObject::CreateUi("TextServerName", o);
        SceneObject* tag = SceneObject::CreateUi("TagNew", o);
        box = o->Add<BoxServers>();
        // The box is put together by hand, so the references it writes the name and the tag to
        // must be filled before any server is selected.
        box->m_TextServerName = Ref<engine::Text>(name->Add<engine::Text>());
        box->m_GoTagNew = Ref<SceneObject>(tag);
    }
    void TearDown() override {
        BoxServers::Reset();
        ServerFeedbackFixture::TearDown();
    }
    int Selected() const {
        auto s = GameContext::GetIntance().m_ServerGame;
        // -1 stands for no selection, which no server made by these tests has as its id.
        return s ? s->m_ServerId : -1;
    }
    PopupSelectServer* Open(const List& list) {
        PopupSelectServer* popup = PopupSelectServer::ShowUp(list);
        // The popup gets two frames to come up before its lists, tabs and cells are read.
        RunFrames(2);
        return popup;
    }

    BoxServers* box = nullptr;
};

TEST_F(ServerChoiceTest, PreselectionFollowsTheRememberedNameThenACharacterThenTheFirst) {
    // The order of precedence is: the first entry if newFirst is set, then the remembered name,
    // then a server with a character, then the first entry. With equal names the last one wins, so
    // "Twin" selects 3 and not 1. Among characters the list order decides and not the level:
    // server 3 at level 5 comes before server 7 at level 9.
    const struct {
        const char* what;
        List list;
        std::string remembered;
        bool newFirst;
        int selected;
    } cases[] = {
        {"new server first even with a remembered match", Servers(4), "S3", true, 1},
        {"remembered name", Servers(4, {{2, 10}}), "S3", false, 3},
        {"remembered name, the last of equal names",
         {Server(1, 0, "Twin"), Server(2, 0, "Other"), Server(3, 0, "Twin")},
         "Twin",
         false,
         3},
        {"gone name, no character", Servers(4), "Gone", false, 1},
        {"gone name, characters on 3 and 7 in that order",
         {Server(1), Server(3, 5), Server(7, 9), Server(2)},
         "Gone",
         false,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Saved anew for each case because selecting a server overwrites it: after the "Gone"
        // cases the stored name is that of the server chosen instead.
        SettingManager::SaveLastLoginServerName(c.remembered);
        box->SetListServer(c.list, c.newFirst);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(SettingManager::GetLastLoginServerName(),
                  GameContext::GetIntance().m_ServerGame->m_ServerName);
        EXPECT_EQ(box->m_TextServerName->text(), GameContext::GetIntance().m_ServerGame->m_ServerName);
    }
}

TEST_F(ServerChoiceTest, RememberedServerIsKeptPerAccount) {
    SettingManager::SaveLastLoginServerName("S2");
    GameContext::GetIntance().m_Username = "kai";
    // Nothing is stored for "kai", so the first server is taken and its name saved under that
    // account. Back on "rin", S2 must still be there.
    box->SetListServer(Servers(4), false);
    EXPECT_EQ(Selected(), 1);
    GameContext::GetIntance().m_Username = "rin";
    box->SetListServer(Servers(4), false);
    EXPECT_EQ(Selected(), 2);
}

TEST_F(ServerChoiceTest, NewTagFollowsTheSelectedServer) {
    List list = Servers(2);
    list[1]->m_IsNew = true;
    box->SelectServer(list[1]);
    EXPECT_TRUE(box->m_GoTagNew->activeSelf());
    box->SelectServer(list[0]);
    EXPECT_FALSE(box->m_GoTagNew->activeSelf());
    // Null is ignored and server 1 stays selected.
    box->SelectServer(nullptr);
    EXPECT_EQ(Selected(), 1);
}

TEST_F(ServerChoiceTest, EmptyListShowsTheToastAndKeepsTheSelection) {
    // The toast shows the word behind this key, so the key needs a known text here.
    UseWords({{"MISC_2_MSG_NO_HAVE_LIST_SEVER", "No server list"}});
    box->SetListServer(Servers(3), false);
    // An empty list must not replace the three servers already held, or the selection would point
    // to a server no longer listed.
    box->SetListServer({}, false);
    EXPECT_EQ(Toast::LastText(), "No server list");
    EXPECT_EQ(Selected(), 1);
    EXPECT_EQ(BoxServers::m_LstServerInfo.size(), 3u);
}

TEST_F(ServerChoiceTest, EnteringWithoutAServerSendsNothing) {
    box->ButtonEnterClick();
    RunFrames(2);
    EXPECT_EQ(Toast::LastText(), "NULL server");
    EXPECT_TRUE(SentActions().empty());
}

TEST_F(ServerChoiceTest, EnteringSetsTheGameServerAndSendsTheGameLogin) {
    // No name is saved in this test, so the only server with a character, 4, is preselected.
    box->SetListServer(Servers(5, {{4, 20}}), false);
    box->ButtonEnterClick();
    RunFrames(2);
    // The id is kept as text in the context but goes out as a number in the login payload.
    EXPECT_EQ(GameContext::GetIntance().m_IdServer, "4");
    EXPECT_EQ(net->m_UrlGameServer, "http://gs4.test");
    auto payloads = SentPayloads(100);
    ASSERT_EQ(payloads.size(), 1u);
    ASSERT_FALSE(payloads[0].aLong().empty());
    EXPECT_EQ(payloads[0].aLong()[0], 4);
    ASSERT_FALSE(payloads[0].aString().empty());
    EXPECT_EQ(payloads[0].aString()[0], "rin");
    ASSERT_FALSE(http->Requests().empty());
    // rfind from position 0 is a prefix test. The address must be set before the login is sent, or
    // the request would go to the former one.
    EXPECT_EQ(http->Requests().back().url.rfind("http://gs4.test", 0), 0u);
}

TEST_F(ServerChoiceTest, HasCharacterTabTopsUpWithTheNewestServersInOrder) {
    // Servers with a character come first, by falling level and then by falling id, hence 5 before
    // 2 at level 40. The four highest ids follow, without those already listed: in the second case
    // 8 (level 7) and 9 (level 3) lead, so only 7 and 6 are added. With two servers in all, the
    // list simply ends early.
    const struct {
        const char* what;
        List list;
        std::vector<int> hasCharacter;
    } cases[] = {
        {"equal levels on 2 and 5", Servers(9, {{2, 40}, {5, 40}}), {5, 2, 9, 8, 7, 6}},
        {"newest already listed", Servers(9, {{9, 3}, {8, 7}}), {8, 9, 7, 6}},
        {"fewer than four servers", Servers(2, {{1, 1}}), {1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PopupSelectServer* popup = Open(c.list);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Ids(popup->_lstHasCharacterServer), c.hasCharacter);
        EXPECT_EQ(popup->m_TabMng->m_CurrentTabIdActive, PopupSelectServer::TAB_BTN_HAS_CHARACTER);
        // Closed on each pass, with a frame to go away, so the next case does not open on top of
        // this popup.
        popup->ButtonCloseClick();
        RunFrames(1);
    }
}

TEST_F(ServerChoiceTest, NewPlayerSeesOnlyRecommendedAndAllStartingOnRecommended) {
    List list = {Server(3), Server(1), Server(2)};
    PopupSelectServer* popup = Open(list);
    ASSERT_NE(popup, nullptr);
    // Both lists are sorted by id whatever the order of the input, here 3, 1, 2: rising for all,
    // falling for recommended.
    EXPECT_EQ(Ids(popup->_lstAllServer), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(popup->_lstRecommendServer), (std::vector<int>{3, 2, 1}));
    // The top-up with the newest servers applies only if there is at least one character;
    // otherwise the list stays empty and its tab is hidden.
    EXPECT_TRUE(popup->_lstHasCharacterServer.empty());
    EXPECT_FALSE(IsActive("Canvas/PopupSelectServer(Clone)/Content/TabBar/TabHasCharacter"));
    EXPECT_EQ(popup->m_TabMng->m_CurrentTabIdActive, PopupSelectServer::TAB_BTN_RECOMMEND);
    // The grid shows the recommended order; the all tab the ascending one.
    auto firstCell = [this] {
        // Looks the cell up by path on every call, so a read after the tab change does not rest on
        // a cell from the former tab.
        return TextOf(
            "Canvas/PopupSelectServer(Clone)/Content/ListServer/Viewport/Content/item_0/"
            "TextServerName");
    };
    EXPECT_EQ(firstCell(), "S3");
    EXPECT_TRUE(Click("Canvas/PopupSelectServer(Clone)/Content/TabBar/TabAll"));
    RunFrames(1);
    EXPECT_EQ(firstCell(), "S1");
}

TEST_F(ServerChoiceTest, TappingACellSelectsItOnceAndClosesTheList) {
    box->SetListServer(Servers(3, {{2, 8}}), false);
    int changes = 0;
    box->ButtonSelectServerClick();
    RunFrames(2);
    auto* popup = Find("Canvas/PopupSelectServer(Clone)")->Get<PopupSelectServer>();
    // Set once the popup is open, in place of what the field held before; a single tap must call
    // it exactly once.
    popup->cbClickChangeServer = [&changes] { ++changes; };
    // Has-character tab: server 2 first, then 3, 1.
    EXPECT_TRUE(Click("Canvas/PopupSelectServer(Clone)/Content/ListServer/Viewport/Content/item_0"));
    RunFrames(2);
    EXPECT_EQ(Selected(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Find("Canvas/PopupSelectServer(Clone)"), nullptr);
}

TEST_F(ServerChoiceTest, CellShowsThePlayerOnlyWhereTheyHaveACharacter) {
    SceneObject* o = engine::Instantiate(engine::Resources::LoadTemplate(CellServer::kTemplatePath), canvas);
    auto* cell = o->Get<CellServer>();
    auto mine = Server(4, 33);
    mine->m_IsNew = true;
    cell->SetServerInfo(mine);
    EXPECT_TRUE(cell->m_GoNew->activeSelf());
    EXPECT_TRUE(cell->m_GoAvatar->activeSelf());
    EXPECT_EQ(cell->m_TextLevel->text(), "33");
    EXPECT_EQ(cell->m_TextPlayerName->text(), "Hero4");
    EXPECT_FALSE(cell->m_ImageAvatar->sceneObject()->activeSelf());  // no such avatar sprite
    // The same cell is filled a second time, so all that server 4 left behind, the tag, the avatar
    // and "Hero4", has to be hidden or emptied.
    cell->SetServerInfo(Server(5));
    EXPECT_FALSE(cell->m_GoNew->activeSelf());
    EXPECT_FALSE(cell->m_GoAvatar->activeSelf());
    EXPECT_EQ(cell->m_TextPlayerName->text(), "");
    EXPECT_EQ(cell->m_TextServerName->text(), "S5");
}

}  // namespace
