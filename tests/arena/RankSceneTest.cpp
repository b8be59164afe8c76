// The leaderboard scene loaded by name against scripted web replies: both requests sent at start to
// the current server and user (and to a configured account service), three players at 1, 2, 3 in array
// order with plain names, an image naming no sprite and images that are no safe resource key, the own
// line with and without the player in "list", unreadable replies and a failed request leaving the lists
// empty, and the back button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/rank/RankSceneController.h"
#include "arena/rank/RankSceneLists.h"
#include "arena/rank/RankSceneRows.h"
#include "arena/rank/RankSceneView.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/pools/VerticalPoolGroup.h"

namespace {

// The first image matches the sprite registered in SetUp, the second matches none. The leaderboard
// request already carries event 4656 before this reply is delivered, so that id does not come from
// here.
const char* kKinds = R"({"eventList":[{"id":4656,"image":"Images/Rank/icon_power","name":"Power"},
    {"id":4657,"image":"Images/Rank/none","name":"Arena"}]})";
// Id 42 is the user id the start requests carry, so the second entry is the player himself. Its
// name, "player", differs from the screen name "Me", which shows which of the two the own line
// uses.
const char* kPlayers = R"({"list":[{"id":7,"name":"<b>Halden</b>","avatar":"2","sumDesc":"98,000","likeDesc":"12"},
    {"id":42,"name":"player","avatar":"","sumDesc":"91,000","likeDesc":"9"},
    {"id":9,"name":"Corvin","avatar":"1","sumDesc":"87,000","likeDesc":"7"}],
    "maxLike":5,"likeRemain":3,"likeRemainDesc":"3 likes left"})";

class RankSceneTest : public ServerFeedbackFixture {
protected:
    // The base set-up runs first because the lines below build on the state it prepares. The user
    // id is not set here, yet the tests rely on it being 42; m_IdServer "3" returns as serverId/3
    // in the request addresses.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        GameContext& context = GameContext::GetIntance();
        context.m_IdServer = "3";
        context.m_ScreenName = "Me";
        // The back button ends in this scene, so the name has to be registered for the last check
        // of the reply test.
        frametest::RegisterScene("WorldScene");
        engine::Resources::Register("Images/Rank/icon_power", std::make_shared<engine::Sprite>());
        RankSceneController::RegisterScene();
    }
    // Returns the controller found after three frames, or null if the scene did not come up, hence
    // the ASSERT_NE before callers use it.
    RankSceneController* Load() {
        engine::SceneManager::LoadScene(RankSceneController::kSceneName);
        RunFrames(3);
        return engine::SceneObject::FindFirst<RankSceneController>();
    }
    // Answers a request whose address contains the given part, with status 200. "type/8" and
    // "leaderBoard" each occur in just one of the two start addresses, so the part settles which
    // request gets the body. Callers assert the result, so a request that was never sent fails the
    // test there.
    bool Answer(const char* part, const std::string& body) {
        return http->Reply([part](const engine::testing::ScriptedHttp::Request& r) {
            return r.url.find(part) != std::string::npos;
        }, 200, body);
    }
    // Collects the Row component of each active cell in the pool's own order, which lets the tests
    // compare by index with the order of the reply.
    template <class Row>
    static std::vector<Row*> Rows(VerticalPoolGroup* pool) {
        std::vector<Row*> rows;
        for (engine::SceneObject* go : pool->getListGoCellActive()) rows.push_back(go->Get<Row>());
        return rows;
    }
    // Other methods are filtered out, so the counts and indexes in the tests refer to GET requests
    // in the order they were sent.
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& r : http->Requests())
            if (r.method == "GET") urls.push_back(r.url);
        return urls;
    }
};

TEST_F(RankSceneTest, StartAsksBothListsOfThePlayersOwnServerAndUser) {
    ASSERT_NE(Load(), nullptr);
    RunFrames(2);
    const auto urls = Urls();
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_NE(urls[0].find(":65001/events/type/8/serverId/3/userId/42"), std::string::npos) << urls[0];
    EXPECT_NE(urls[1].find(":65001/events/leaderBoard/3/userId/42/eventId/4656"), std::string::npos) << urls[1];
}

TEST_F(RankSceneTest, AConfiguredAccountServiceServesTheLeaderboards) {
    // The setting is stored before the reset, and both come before Load, because the requests go
    // out as the scene starts. Comparing whole addresses proves that host and port come from the
    // setting too, where the test above looks for a part of the address.
    engine::SettingsStore::Current().SetString(DataSender::KEY_ACCOUNT_SERVICE, "http://127.0.0.1:4567");
    GameContext::GetIntance().dataSender->ResetUrlToMainNet();
    ASSERT_NE(Load(), nullptr);
    RunFrames(2);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"http://127.0.0.1:4567/events/type/8/serverId/3/userId/42",
                                                "http://127.0.0.1:4567/events/leaderBoard/3/userId/42/eventId/4656"}));
}

TEST_F(RankSceneTest, BothRepliesFillTheListsAndTheOwnLine) {
    RankSceneController* scene = Load();
    ASSERT_NE(scene, nullptr);
    RunFrames(2);
    // The replies in either order.
    ASSERT_TRUE(Answer("leaderBoard", kPlayers));
    RunFrames(3);
    ASSERT_TRUE(Answer("type/8", kKinds));
    RunFrames(3);

    auto kinds = Rows<RankSceneRankItem>(scene->m_TabRank->m_PoolGroup.get());
    ASSERT_EQ(kinds.size(), 2u);
    EXPECT_EQ(kinds[0]->m_TextTitle->text(), "Power");
    EXPECT_TRUE(kinds[0]->m_ImageIcon->enabled());
    EXPECT_NE(kinds[0]->m_ImageIcon->sprite(), nullptr);
    // An image naming no sprite: the title with an empty icon.
    EXPECT_EQ(kinds[1]->m_TextTitle->text(), "Arena");
    EXPECT_EQ(kinds[1]->m_ImageIcon->sprite(), nullptr);

    auto players = Rows<RankSceneFigureRankItem>(scene->m_FigureRank->m_PoolGroup.get());
    ASSERT_EQ(players.size(), 3u);
    const char* positions[] = {"1", "2", "3"};
    const char* names[] = {"<b>Halden</b>", "player", "Corvin"};
    // The expected position is the array index plus one: Corvin at index 2 shows "3". With rich
    // text off, the tags in the first name appear as plain characters instead of making it bold.
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players[i]->m_TextIndex->text(), positions[i]);
        EXPECT_EQ(players[i]->m_TextName->text(), names[i]);
        EXPECT_FALSE(players[i]->m_TextName->richText());
    }
    EXPECT_EQ(players[0]->m_TextSumDesc->text(), "98,000");
    EXPECT_EQ(players[2]->m_TextLikeDesc->text(), "7");

    // The player (42) stands second: his position and score, his own name, the likes left.
    RankSceneView* view = scene->m_View.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_TextIndex->text(), "2");
    // The name is the context's m_ScreenName, not the "player" of the list entry, while position
    // and score do come from that entry. The "3" below is likeRemain, not the maxLike of 5.
    EXPECT_EQ(view->m_TextName->text(), "Me");
    EXPECT_EQ(view->m_TextSumDesc->text(), "91,000");
    EXPECT_EQ(view->m_TextLikeRemain->text(), "3");
    EXPECT_EQ(view->m_TextLikeDesc->text(), "3 likes left");

    view->ButtonBackHome();
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "WorldScene");
}

TEST_F(RankSceneTest, TheOwnLineWithoutThePlayerInTheList) {
    // Set before Load, since the user id is part of the requests sent at start. No entry in
    // kPlayers has id 5, so position and score have no source, but the likes text stands outside
    // "list" and is still shown.
    GameContext::GetIntance().m_UserId = 5;
    RankSceneController* scene = Load();
    ASSERT_NE(scene, nullptr);
    RunFrames(2);
    ASSERT_TRUE(Answer("leaderBoard", kPlayers));
    RunFrames(3);
    EXPECT_EQ(scene->m_View->m_TextIndex->text(), "-");
    EXPECT_EQ(scene->m_View->m_TextName->text(), "Me");
    EXPECT_EQ(scene->m_View->m_TextSumDesc->text(), "");
    EXPECT_EQ(scene->m_View->m_TextLikeDesc->text(), "3 likes left");
}

TEST_F(RankSceneTest, ImagesThatAreNoSafeResourceKeyAreRefusedOnce) {
    // In a raw string the doubled backslashes reach the parser as they stand, and JSON reads each
    // pair as one, so the third image is \share\icon. The four refused forms are a climb to the
    // parent, an absolute path, backslashes and a drive letter.
    const char* reply = R"({"eventList":[{"id":1,"image":"../secret","name":"A"},{"id":2,"image":"/etc/icon","name":"B"},
        {"id":3,"image":"\\share\\icon","name":"C"},{"id":4,"image":"C:icon","name":"D"},
        {"id":5,"image":"Images/Rank/icon_power","name":"E"}]})";
    const auto items = RankSceneController::ParseRankItem(reply);
    ASSERT_EQ(items.size(), 5u);
    // A refused image costs the entry its icon, not its place: the names still run from A at index
    // 0 to D at index 3.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].m_Icon, "") << i;
        EXPECT_EQ(items[i].m_RankType, std::string(1, static_cast<char>('A' + i)));
    }
    EXPECT_EQ(items[4].m_Icon, "Images/Rank/icon_power");
    // One parse of four refused images must log four lines, one per image; the comparison adds 1
    // for a matching line and 0 otherwise.
    size_t refused = 0;
    for (const auto& line : log.Lines())
        refused += line.text.find(RankSceneController::kRefusedIconLog) != std::string::npos;
    EXPECT_EQ(refused, 4u);
}

TEST_F(RankSceneTest, UnreadableRepliesAndAFailedRequestLeaveTheListsEmpty) {
    const char* replies[] = {"", "not json", "[1,2]", R"({"list":{"id":1}})", R"({"eventList":"x"})",
                             R"({"list":[1,"a",null,{"id":"12","name":5}]})"};
    // The last reply does hold a readable player list, so for players the loop checks positions
    // and not emptiness. It has no "eventList" and no id 42, which is why the other two checks
    // hold for it as well.
    for (const char* text : replies) {
        EXPECT_TRUE(RankSceneController::ParseRankItem(text).empty()) << text;
        for (const auto& p : RankSceneController::ParsePlayerRankInfo(text)) EXPECT_GE(p.m_IndexRank, 1);
        EXPECT_EQ(RankSceneController::ParseMyRank(text, 42).index, 0) << text;
    }
    // Odd elements still count their position; a number in text form is read, another kind becomes text.
    const auto odd = RankSceneController::ParsePlayerRankInfo(R"({"list":[1,{"id":"12","name":5}]})");
    // The bare 1 takes a row of its own and position 1, which puts the object after it at position
    // 2.
    ASSERT_EQ(odd.size(), 2u);
    EXPECT_EQ(odd[1].m_IndexRank, 2);
    EXPECT_EQ(odd[1].m_Id, 12);
    EXPECT_EQ(odd[1].m_Name, "5");

    RankSceneController* scene = Load();
    ASSERT_NE(scene, nullptr);
    RunFrames(2);
    // Two ways to end up with nothing: a request that fails outright, and one that succeeds with
    // status 200 but carries a body that is not JSON. Both must leave the scene standing, with "-"
    // as the own position.
    ASSERT_TRUE(http->Fail([](const auto& r) { return r.url.find("type/8") != std::string::npos; }));
    ASSERT_TRUE(Answer("leaderBoard", "<html>502</html>"));
    RunFrames(3);
    EXPECT_EQ(scene->m_TabRank->m_PoolGroup->adapter.size(), 0u);
    EXPECT_EQ(scene->m_FigureRank->m_PoolGroup->adapter.size(), 0u);
    EXPECT_EQ(scene->m_View->m_TextIndex->text(), "-");
}

}  // namespace
