/*
 * Drives the battle-log tools from the command sender through the hub to its result panels, and
 * checks separately the functions that turn server rows into display items. The panel tests use no
 * real server: outgoing requests are captured by a scripted HTTP object and decoded by TakeSent,
 * and answers are queued on the network controller. Both directions need frames to run, so a test
 * acts, runs frames and then looks. TakeSent returns what was sent since its last call, so tests
 * also call it to discard earlier requests, such as the one the hub makes on opening.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "requests/DataSender.h"
#include "battle/BattleRecordGenerator.h"
#include "battle/record/ListBattleData.h"
#include "campaign/island/PopupInfoBuilding.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/testing/LogCapture.h"
#include "engine/Template.h"
#include "engine/Text.h"
#include "engine/testing/ScriptedHttp.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/PopupHelp.h"
#include "frame/popups/Toast.h"
#include "net/proto/Messages.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"
#include "tools/DevChannel.h"
#include "tools/battlelog/BattleLogPanels.h"
#include "tools/battlelog/BattleLogRecords.h"
#include "tools/battlelog/BattleLogSender.h"
#include "tools/battlelog/ItemBattleLog.h"

namespace {

using BattleLog::BattleLogSender;
using engine::testing::ScriptedHttp;
using tooltest::Longs;

// Cut to 32 bits it would become 705032705, so an id narrowed anywhere on the way fails its
// comparison.
constexpr int64_t kBig = 5000000001;  // above 2^32

// One decoded action. The payload flag tells an action sent without data from one whose lists are
// empty.
struct Sent {
    int id;
    Longs longs;
    std::vector<std::string> texts;
    bool payload;
};

// The meaning of info depends on the user's place in a history: the first user carries the group
// id, later ones carry row id, wins and battles. Each team pair is a hero id, which may need 64
// bits, and a hero key.
pbdson::PbUser User(const std::string& name, Longs info, std::vector<std::pair<int64_t, int>> team = {}) {
    pbdson::PbUser user;
    user.set_name(name);
    user.set_power(1000);
    user.set_level(7);
    // The second element is the one read as the avatar, so rows built from this user show 12.
    user.avatar() = {0, 12};
    for (auto [id, key] : team) {
        pbdson::PbTeamHeroInfo hero;
        hero.set_id(id);
        hero.set_heroId(key);
        user.team().push_back(hero);
    }
    pbdson::CommonVector v;
    v.aLong() = std::move(info);
    user.set_info(v);
    return user;
}

pbdson::ListCommonVector HeroRows(std::vector<Longs> rows) { return tooltest::Vectors(std::move(rows)); }

class BattleLogTest : public ToolsFixture {
protected:
    // The popup template is registered here because the attack reply opens that popup. The server
    // setting must be present before a command is sent, or nothing goes out.
    void SetUp() override {
        ToolsFixture::SetUp();
        PopupInfoBuilding::RegisterTemplate();
        http = std::make_unique<ScriptedHttp>();
        GameContext& context = GameContext::GetIntance();
        context.m_UserId = 42;
        context.m_Session = "player-session";
        // Deliberately different from the battle-log server, so a test can show that log commands
        // leave the game server's address alone.
        network()->m_UrlGameServer = "http://game.test";
        engine::SettingsStore::Current().SetString(DevChannel::KEY_BATTLE_LOG_SERVER, "http://127.0.0.1:7003");
    }
    // The base is torn down first, so the scripted HTTP object still exists while that runs.
    void TearDown() override {
        ToolsFixture::TearDown();
        http.reset();
    }
    // Looked up on each call; the data sender keeps ownership.
    static NetworkController* network() { return GameContext::GetIntance().dataSender->m_NetworkController.get(); }

    // The review scene's root, started.
    PanelInfoBattleLog* OpenHub() {
        engine::SceneObject* root =
            engine::Instantiate(engine::Resources::LoadTemplate(PanelInfoBattleLog::kTemplatePath), nullptr);
        // A fatal assertion cannot be used in a function that returns a value, so a failed load is
        // reported here and null is returned for the caller to assert on.
        EXPECT_TRUE(root);
        RunFrames(2);
        return root ? root->Get<PanelInfoBattleLog>() : nullptr;
    }
    // The actions sent to the battle-log server since the last look.
    std::vector<Sent> TakeSent() {
        // Commands are sent while frames run, so one is run before looking.
        RunFrames(1);
        std::vector<Sent> out;
        // The position is kept between calls, so taking the requests also consumes them.
        for (; seen < http->Count(); ++seen) {
            const auto& request = http->At(seen);
            // rfind with position 0 matches only at the start, which makes this a test that the
            // request went to the battle-log server.
            EXPECT_EQ(request.url.rfind("http://127.0.0.1:7003/i/", 0), 0u) << request.url;
            // One request can carry several actions; they are flattened into a single list in
            // sending order.
            auto batch = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::RequestData>(request.body);
            if (!batch) continue;
            for (const auto& a : batch->actions()) {
                Sent sent{a.actionId(), {}, {}, a.data().has_value()};
                if (a.data())
                    if (auto v = NetworkController::ParsePb<pbdson::CommonVector>(*a.data())) {
                        sent.longs = v->aLong();
                        sent.texts = v->aString();
                    }
                out.push_back(std::move(sent));
            }
        }
        return out;
    }
    // Queues an answer as if the server had sent it and runs the frames in which it is handled. A
    // null message makes an answer without data.
    void Reply(int id, const pbdson::Message* message) {
        network()->QueueReceivedAction(NetworkController::GenAction(id, message));
        RunFrames(2);
    }
    static void Type(const engine::Ref<engine::InputField>& input, const std::string& text) {
        // Being fatal, this leaves only the helper; the test that called it goes on.
        ASSERT_TRUE(input);
        input->SetText(text);
    }
    template <class Cell>
    static std::vector<Cell*> Cells(const engine::Ref<VerticalPoolGroup>& pool) {
        std::vector<Cell*> out;
        // A missing pool gives an empty list, and rows for which the pool has no object are
        // skipped, so the result can be shorter than the adapter.
        for (int i = 0; pool && i < static_cast<int>(pool->adapter.size()); ++i)
            if (engine::SceneObject* go = pool->getGameObject(i)) out.push_back(go->Get<Cell>());
        return out;
    }
    // The ids and their descriptions are parallel lists: id 3 goes with "group 3". No frame is run
    // here, so the caller has to run them before the hub shows the groups.
    static void Status(PanelInfoBattleLog* hub, Longs ids) {
        pbdson::CommonVector v;
        v.aLong() = ids;
        for (int64_t id : ids) v.aString().push_back("group " + std::to_string(id));
        (void)hub;
        network()->QueueReceivedAction(NetworkController::GenAction(BattleLogSender::BATTLE_LOG_STATUS, &v));
    }

    std::unique_ptr<ScriptedHttp> http;
    // Index of the first captured request that TakeSent has not yet returned.
    size_t seen = 0;
};

// The table fixes the action ids and the order of the numbers on the wire; for the tower attack
// that is tower, user, level, count. The status request is the one command without a payload.
TEST_F(BattleLogTest, EachCommandSendsItsNumbersInOrder) {
    BattleLogSender& s = *BattleLogSender::GetInstance();
    const struct {
        std::function<void()> send;
        Sent expected;
    } cases[] = {
        {[&] { s.RequestBattleLogStatus(); }, {11000, {}, {}, false}},
        {[&] { s.RequestBattleLogAttack(1001, 3, 10); }, {11001, {1001, 3, 10}, {}, true}},
        {[&] { s.RequestBattleLogInfoAvg(7); }, {11002, {7}, {}, true}},
        {[&] { s.RequestBattleLogInfoBattle(7); }, {11003, {7}, {}, true}},
        {[&] { s.RequestBattleLogInfoBattleDetail(kBig); }, {11004, {kBig}, {}, true}},
        {[&] { s.RequestBattleLogHistory(4100); }, {11005, {4100}, {}, true}},
        {[&] { s.AddbattleGroup({5, 9}, "x"); }, {11006, {5, 9}, {"x"}, true}},
        {[&] { s.ReplayBattle(kBig); }, {11007, {kBig}, {}, true}},
        {[&] { s.RequestBattleTowerAttack(2, 1001, 30, 5); }, {11008, {2, 1001, 30, 5}, {}, true}},
    };
    for (const auto& c : cases) {
        c.send();
        // Taken after each command, so the size check also proves that one call sends exactly one
        // action.
        const auto sent = TakeSent();
        ASSERT_EQ(sent.size(), 1u) << c.expected.id;
        EXPECT_EQ(sent[0].id, c.expected.id);
        EXPECT_EQ(sent[0].longs, c.expected.longs) << c.expected.id;
        EXPECT_EQ(sent[0].texts, c.expected.texts) << c.expected.id;
        EXPECT_EQ(sent[0].payload, c.expected.payload) << c.expected.id;
    }
    // Sending to the other server must not have redirected the game's own traffic.
    EXPECT_EQ(network()->m_UrlGameServer, "http://game.test");
}

// SetUp stores the setting, so it is removed again here. The command returns false, and the raw
// request count is checked instead of TakeSent, so that a request of any shape would be noticed.
TEST_F(BattleLogTest, WithoutTheServerSettingNothingIsSent) {
    engine::SettingsStore::Current().DeleteKey(DevChannel::KEY_BATTLE_LOG_SERVER);
    EXPECT_FALSE(BattleLogSender::GetInstance()->RequestBattleLogStatus());
    RunFrames(2);
    EXPECT_EQ(http->Count(), 0u);
}

TEST_F(BattleLogTest, HubAsksForTheGroupsAndListsThem) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11000);
    EXPECT_FALSE(sent[0].payload);
    Status(hub, {3, 7});
    RunFrames(2);
    ASSERT_TRUE(hub->m_DropdownGroup);
    ASSERT_EQ(hub->m_DropdownGroup->options().size(), 2u);
    EXPECT_EQ(hub->m_DropdownGroup->options()[0].text, "3");
    EXPECT_EQ(hub->m_DropdownGroup->options()[1].text, "7");
    // The first group is selected without any user action; dropdown value 1 then selects the
    // second, 7.
    EXPECT_EQ(hub->groupIdSelected, 3);
    hub->m_DropdownGroup->SetValue(1);
    EXPECT_EQ(hub->groupIdSelected, 7);
    Type(hub->m_InUserId, "1001");
    Type(hub->m_InNumberAtk, "10");
    hub->ButtonAttackBattleClick();
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11001);
    // The group chosen in the dropdown goes between the user id and the number of attacks.
    EXPECT_EQ(sent[0].longs, (Longs{1001, 7, 10}));
}

// A missing group or an empty field is answered with a toast, while text that is no number is
// refused silently. In neither case may a request go out.
TEST_F(BattleLogTest, AttackRefusedWithoutInputOrGroup) {
    const struct {
        const char* name;
        Longs groups;
        const char* user;
        const char* count;
        bool toast;
    } cases[] = {
        {"no group", {}, "1001", "10", true},
        {"no user", {3}, "", "10", true},
        {"no count", {3}, "1001", "", true},
        {"not a number", {3}, "abc", "10", false},
    };
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    // Discards the hub's opening request, which would otherwise make the first case look as if it
    // had sent something.
    TakeSent();
    for (const auto& c : cases) {
        // Each case sends its own group list, and an empty list must leave the hub with no group
        // to attack.
        Status(hub, c.groups);
        RunFrames(2);
        Type(hub->m_InUserId, c.user);
        Type(hub->m_InNumberAtk, c.count);
        // The toast count keeps growing over the cases, so only the difference is checked.
        const int before = Toast::ShownCount();
        hub->ButtonAttackBattleClick();
        EXPECT_TRUE(TakeSent().empty()) << c.name;
        EXPECT_EQ(Toast::ShownCount(), before + (c.toast ? 1 : 0)) << c.name;
        if (c.toast) {
            EXPECT_EQ(Toast::LastText(), "Chưa nhập đủ thông tin") << c.name;
        }
    }
}

// The new log id is followed from the reply to the popup, then to the input of the other tab, and
// finally into the request made from it. It must stay whole at each stop.
TEST_F(BattleLogTest, AttackReplyShowsTheNewLogAndFillsTheReviewInput) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    pbdson::CommonVector v;
    v.aLong() = {kBig};
    Reply(11001, &v);
    EXPECT_EQ(hub->battleLogId, kBig);
    auto popups = engine::SceneObject::FindAll<PopupInfoBuilding>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->m_Title->text(), "Đánh thành công");
    EXPECT_EQ(popups[0]->m_Content->text(), "BattleLog Id :   5000000001");
    // Switching the tab is what brings the remembered log id into the input and swaps the two
    // forms.
    hub->OnTabActive(0, PanelInfoBattleLog::TAB_REVIEW);
    EXPECT_EQ(hub->m_InGroupBattle->text(), "5000000001");
    EXPECT_TRUE(hub->m_GoFormReview->activeSelf());
    EXPECT_FALSE(hub->m_GoFormAttack->activeSelf());
    TakeSent();
    hub->ButtonReviewBattleClick();
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11005);
    EXPECT_EQ(sent[0].longs, Longs{kBig});
}

// An answer without a payload and one whose payload is an empty list must be treated alike, for
// the attack as well as for the history.
TEST_F(BattleLogTest, RepliesWithoutDataToast) {
    const struct {
        int id;
        bool empty;
    } cases[] = {{11001, false}, {11001, true}, {11005, false}, {11005, true}};
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    for (const auto& c : cases) {
        const int before = Toast::ShownCount();
        pbdson::CommonVector empty;
        pbdson::PbListUser none;
        // The empty message has the type that belongs to the reply: a number list for 11001, a
        // user list for 11005. The cast gives both branches the common base pointer that the
        // conditional needs.
        const pbdson::Message* message = c.empty ? (c.id == 11001 ? static_cast<const pbdson::Message*>(&empty) : &none)
                                                 : nullptr;
        Reply(c.id, message);
        EXPECT_EQ(Toast::ShownCount(), before + 1) << c.id;
        EXPECT_EQ(Toast::LastText(), "Lỗi không trả dữ liệu") << c.id;
    }
    EXPECT_FALSE(hub->m_PanelHistory->sceneObject()->activeSelf());
}

// The steps share one editor and depend on their order: each expected list is what the steps so
// far have built up. A null toast means that none may appear.
TEST_F(BattleLogTest, GroupEditorKeepsIdsAndSendsTheGroup) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    hub->OnTabActive(0, PanelInfoBattleLog::TAB_ADD_GROUP);
    PanelAddGroup* editor = hub->m_PanelAddGroup.get();
    ASSERT_TRUE(editor && editor->sceneObject()->activeSelf());
    TakeSent();
    const struct {
        const char* step;
        std::function<void()> act;
        const char* toast;
        Longs list;
    } steps[] = {
        {"add empty", [&] { Type(editor->m_TextID, ""); editor->ButtonAddIdClick(); }, "Cần nhập user Id", {}},
        {"delete empty", [&] { editor->ButtonDelIdClick(); }, "Không thể xóa", {}},
        {"group without ids", [&] { editor->ButtonAddGroupClick(); }, "Cần ít nhất 1 battle Id", {}},
        {"add 5", [&] { Type(editor->m_TextID, "5"); editor->ButtonAddIdClick(); }, nullptr, {5}},
        {"add 5 again", [&] { Type(editor->m_TextID, "5"); editor->ButtonAddIdClick(); }, "Bạn đã thêm id này rồi", {5}},
        {"add 9", [&] { Type(editor->m_TextID, "9"); editor->ButtonAddIdClick(); }, nullptr, {5, 9}},
        {"group without text", [&] { editor->ButtonAddGroupClick(); }, "Cần nhập mô tả group", {5, 9}},
    };
    for (const auto& s : steps) {
        const int before = Toast::ShownCount();
        s.act();
        EXPECT_EQ(editor->listId, s.list) << s.step;
        if (s.toast) {
            EXPECT_EQ(Toast::ShownCount(), before + 1) << s.step;
            EXPECT_EQ(Toast::LastText(), s.toast) << s.step;
        } else {
            EXPECT_EQ(Toast::ShownCount(), before) << s.step;
        }
    }
    // Each id is followed by a separator, the last one included.
    EXPECT_EQ(editor->m_TextListId->text(), "5 - 9 - ");
    // Accepting the 9 has emptied the input.
    EXPECT_EQ(editor->m_TextID->text(), "");
    // None of the steps, refused or accepted, may have sent anything; the group goes out only once
    // it has both ids and a description.
    EXPECT_TRUE(TakeSent().empty());
    Type(editor->m_TextDesc, "x");
    editor->ButtonAddGroupClick();
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11006);
    EXPECT_EQ(sent[0].longs, (Longs{5, 9}));
    EXPECT_EQ(sent[0].texts, std::vector<std::string>{"x"});
    // Closing asks for the groups again and goes back to the attack form.
    editor->ButtonCloseClick();
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11000);
    EXPECT_FALSE(editor->sceneObject()->activeSelf());
    EXPECT_TRUE(hub->m_GoFormAttack->activeSelf());
}

// The tower dropdown counts from 0 and the wire from 1, so value 1 is sent as tower 2.
TEST_F(BattleLogTest, TowerAttackSendsTheTowerAndTakesItsLog) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    hub->OnTabActive(0, PanelInfoBattleLog::TAB_TOWER);
    PanelAttackTower* tower = hub->m_PanelAttackTower.get();
    ASSERT_TRUE(tower && tower->sceneObject()->activeSelf());
    TakeSent();
    tower->ButtonAttackBattleClick();
    EXPECT_EQ(Toast::LastText(), "Chưa nhập đủ thông tin");
    tower->m_Dropdown->SetValue(1);
    Type(tower->m_UserId, "1001");
    Type(tower->m_TowerLevel, "30");
    Type(tower->m_NumberAttack, "5");
    tower->ButtonAttackBattleClick();
    const auto sent = TakeSent();
    // A size of one also shows that the earlier click with empty fields sent nothing, since
    // nothing was taken in between.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11008);
    EXPECT_EQ(sent[0].longs, (Longs{2, 1001, 30, 5}));
    pbdson::CommonVector v;
    v.aLong() = {4101};
    Reply(11008, &v);
    EXPECT_EQ(tower->battleLogId, 4101);
    // The tower panel keeps its own log id; the hub's is left at 0.
    EXPECT_EQ(hub->battleLogId, 0);
}

// The first user is the tester, whose info gives the group id 4100; each later user becomes a row
// paired with the tester's team. The status is 1 only when wins exceed battles: 11 of 10 gives 1,
// while 4 of 10 and 10 of 10 give 0.
TEST(BattleLogRecords, HistoryRowsWinsAgainstBattles) {
    const struct {
        Longs info;
        int status;
    } cases[] = {{{11, 4, 10}, 0}, {{12, 11, 10}, 1}, {{13, 10, 10}, 0}};
    pbdson::PbListUser list;
    list.aUser().push_back(User("Tester", {4100}, {{3000000001, 3}, {3000000002, 5}}));
    for (const auto& c : cases) list.aUser().push_back(User("Rival", c.info, {{kBig, 7}}));
    // Two info values are too few for a row id, wins and battles, so this user yields no row and
    // three remain.
    list.aUser().push_back(User("Broken", {1, 2}));
    const auto rows = BattleLogRecords::RowsOfHistory(list);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(BattleLogRecords::GroupOfHistory(list), 4100);
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].m_AvgId, cases[i].info[0]);
        EXPECT_EQ(rows[i].m_CountWin, cases[i].info[1]);
        EXPECT_EQ(rows[i].m_MaxAtk, cases[i].info[2]);
        EXPECT_EQ(rows[i].m_Status, cases[i].status);
        ASSERT_EQ(rows[i].m_Info.size(), 2u);
        EXPECT_EQ(rows[i].m_Info[0].m_ListHero, (Longs{3000000001, 3000000002}));
        EXPECT_EQ(rows[i].m_Info[1].m_ListHero, Longs{kBig});
        EXPECT_EQ(rows[i].m_Info[1].m_ListHeroAvatar, std::vector<int>{7});
        EXPECT_EQ(rows[i].m_Info[1].avatarUser, 12);
    }
}

// The second element is used when there is one, and further elements are ignored. With fewer than
// two the avatar is 0, so {5} does not give 5.
TEST(BattleLogRecords, AvatarNeedsTwoElements) {
    const struct {
        std::vector<int32_t> avatar;
        int expected;
    } cases[] = {{{}, 0}, {{5}, 0}, {{0, 9}, 9}, {{1, 4, 8}, 4}};
    for (const auto& c : cases) {
        pbdson::PbUser user;
        user.avatar() = c.avatar;
        EXPECT_EQ(DataTeamInfo::Of(user).avatarUser, c.expected);
    }
}

TEST(BattleLogRecords, BattlePairsAndAnOddLastValue) {
    // These tests have no fixture to capture the log, so the capture must be in place before the
    // first call.
    engine::testing::LogCapture log;
    DataItemBattleLog row;
    // The row's id and battle count are carried over into each battle made from it.
    row.m_AvgId = 11;
    row.m_CountWin = 1;
    row.m_MaxAtk = 2;
    // The values come in pairs of battle id and status. In {101, 1, 102} the last id has no
    // status, so one battle results and the leftover is logged as an error.
    const struct {
        Longs values;
        std::vector<std::pair<int64_t, int>> battles;
        bool logged;
    } cases[] = {
        {{101, 1, 102, 0}, {{101, 1}, {102, 0}}, false},
        {{101, 1, 102}, {{101, 1}}, true},
        {{kBig, 1, kBig + 1, 0}, {{kBig, 1}, {kBig + 1, 0}}, false},
        {{}, {}, false},
    };
    for (const auto& c : cases) {
        const auto battles = BattleLogRecords::BattlesOfRow(row, c.values);
        ASSERT_EQ(battles.size(), c.battles.size());
        for (size_t i = 0; i < battles.size(); ++i) {
            EXPECT_EQ(battles[i].m_BattleId, c.battles[i].first);
            EXPECT_EQ(battles[i].m_Status, c.battles[i].second);
            EXPECT_EQ(battles[i].m_AvgId, 11);
            EXPECT_EQ(battles[i].m_MaxAtk, 2);
        }
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "dropped"));
}

// A row starts with hero id, key and team, so column 3 is the first value. Each bar is the value
// divided by the column's largest: 50 of 100 gives 0.5. A largest value of 0 gives empty bars
// instead of a division, and a row too short for the column counts as 0.
TEST(BattleLogRecords, ColumnBarsAgainstTheLargest) {
    const struct {
        const char* name;
        std::vector<Longs> rows;
        int column;
        std::vector<float> bars;
        std::vector<std::string> texts;
    } cases[] = {
        {"50 and 100", {{1, 3, 1, 0, 0, 50}, {2, 5, 2, 0, 0, 100}}, 5, {0.5f, 1.f}, {"50", "100"}},
        {"all zero", {{1, 3, 1, 0, 0, 0}, {2, 5, 2, 0, 0, 0}}, 5, {0.f, 0.f}, {"0", "0"}},
        {"short row", {{1, 3, 1, 40}, {2, 5, 2, 0, 0, 80}}, 5, {0.f, 1.f}, {"0", "80"}},
        {"past 2^24", {{1, 3, 1, 16777217}, {2, 5, 2, 16777216}}, 3, {1.f, 16777216.f / 16777217.f}, {"16777217", "16777216"}},
    };
    // In the last case the texts do the real work: a float cannot hold 16777217, so both bars come
    // out as 1, and only the text shows whether the value was kept whole.
    for (const auto& c : cases) {
        const auto result = BattleLogRecords::CaculatorData(HeroRows(c.rows), c.column);
        ASSERT_EQ(result.items.size(), c.bars.size()) << c.name;
        for (size_t i = 0; i < c.bars.size(); ++i) {
            EXPECT_FLOAT_EQ(result.items[i].sliderValue, c.bars[i]) << c.name;
            EXPECT_EQ(result.items[i].textValue, c.texts[i]) << c.name;
        }
    }
}

// There is one item per row, three here, but one entry per hero in the value map. The repeated id
// keeps the values 10 and 20 of its first row instead of the later 99s.
TEST(BattleLogRecords, HeroIdsStayWholeAndTheFirstRowWins) {
    const int64_t low = 3000000001;
    // A map keyed by 32-bit ids would merge this hero with the first one.
    const int64_t high = low + (int64_t{1} << 32);  // the same low 32 bits
    const auto result = BattleLogRecords::CaculatorData(
        HeroRows({{low, 3, 1, 10, 20}, {high, 4, 2, 30, 40}, {low, 3, 1, 99, 99}}), 3);
    ASSERT_EQ(result.items.size(), 3u);
    EXPECT_EQ(result.items[1].heroId, high);
    ASSERT_EQ(result.heroValues.size(), 2u);
    EXPECT_EQ(result.heroValues.at(low), (Longs{10, 20}));
    EXPECT_EQ(result.heroValues.at(high), (Longs{30, 40}));
    EXPECT_EQ(result.items[0].team, 1);
    EXPECT_EQ(result.items[1].team, 2);
}

// Follows one log down through the panels. Each click must send the id of the clicked row, and
// each reply must open the next panel, so the steps cannot be reordered.
TEST_F(BattleLogTest, LogToBattlesToResultToOneHero) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    pbdson::PbListUser list;
    list.aUser().push_back(User("Tester", {4100}, {{3000000001, 3}}));
    list.aUser().push_back(User("Rook", {11, 4, 10}, {{3000000101, 7}}));
    list.aUser().push_back(User("Wren", {12, 11, 10}, {{3000000201, 8}}));
    Reply(11005, &list);
    PanelHistory* history = hub->m_PanelHistory.get();
    ASSERT_TRUE(history->sceneObject()->activeSelf());
    EXPECT_EQ(history->m_TextHeader->text(), "Battle group Id : 4100");
    auto rows = Cells<ItemBattleLog>(history->m_Pool);
    // Three users give two rows, because the first one is the tester.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->m_GoWin->activeSelf());
    EXPECT_FALSE(rows[0]->m_GoLost->activeSelf());
    EXPECT_EQ(rows[0]->m_TextWin->text(), "4/10");
    EXPECT_TRUE(rows[1]->m_GoLost->activeSelf());
    EXPECT_EQ(rows[1]->m_TextLost->text(), "11/10");
    EXPECT_EQ(rows[0]->m_TextPower1->text(), "LC : 1000");
    EXPECT_EQ(rows[0]->m_TextName2->text(), "Rook");

    TakeSent();
    rows[0]->ButtonInfoClick();
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11003);
    EXPECT_EQ(sent[0].longs, Longs{11});
    pbdson::CommonVector pairs;
    // Pairs of battle id and status: the first battle has status 1 and shows the win mark, the
    // second has 0 and shows the lost mark.
    pairs.aLong() = {kBig, 1, kBig + 1, 0};
    Reply(11003, &pairs);
    PanelHistoryDetail* detail = hub->m_PanelHistoryDetail.get();
    ASSERT_TRUE(detail->sceneObject()->activeSelf());
    auto battles = Cells<ItemBattleLogDetail>(detail->m_Pool);
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_TRUE(battles[0]->m_GoWin->activeSelf());
    EXPECT_FALSE(battles[0]->m_GoLost->activeSelf());
    EXPECT_TRUE(battles[1]->m_GoLost->activeSelf());
    EXPECT_EQ(battles[1]->m_TextBattleId->text(), "Battle Id : 5000000002");
    EXPECT_EQ(battles[0]->m_TextPower2->text(), "LC: 1000");

    // The battle with status 0 is opened, so the result panel must show team 1 as the loser and
    // team 2 as the winner.
    battles[1]->ButtonInfoClick();
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11004);
    EXPECT_EQ(sent[0].longs, Longs{kBig + 1});
    // After hero id, key and team come three values per hero, which give the three columns here
    // and the three turns in the one-hero panel. The first column, 50 and 100, is the one shown on
    // opening.
    auto heroes = HeroRows({{3000000001, 3, 1, 50, 20, 10}, {3000000101, 7, 2, 100, 0, 0}});
    heroes.aVector()[0].aString() = {"start 100%"};
    Reply(11004, &heroes);
    PanelResult* result = hub->m_PanelResult.get();
    ASSERT_TRUE(result->sceneObject()->activeSelf());
    EXPECT_TRUE(result->m_ButtonReplay->activeSelf());
    EXPECT_FALSE(result->m_Team1Win->activeSelf());
    EXPECT_TRUE(result->m_Team1Lost->activeSelf());
    EXPECT_TRUE(result->m_Team2Win->activeSelf());
    EXPECT_EQ(result->m_Columns->childCount(), 3);
    auto items = Cells<ItemResultAll>(result->m_Pool);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_TextValue->text(), "50");
    EXPECT_EQ(items[1]->m_TextValue->text(), "100");
    // The fills are checked on different channels: blue for the hero of team 1, red for the hero
    // of team 2.
    EXPECT_EQ(items[0]->m_ImageFill->color().b, 1.f);
    EXPECT_EQ(items[1]->m_ImageFill->color().r, 204.f / 255.f);

    // The replay asks for the whole battle id.
    result->ButtonReplayClick();
    sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11007);
    EXPECT_EQ(sent[0].longs, Longs{kBig + 1});

    // The head opens the panel for that hero with the values after the first three fields. One
    // bar, for turn 1, is shown at the start.
    items[0]->ButtonHeadClick();
    PanelResultOneHero* one = result->m_PanelOneHero.get();
    ASSERT_TRUE(one->sceneObject()->activeSelf());
    EXPECT_EQ(one->data, (Longs{50, 20, 10}));
    EXPECT_EQ(one->m_Turns->childCount(), 3);
    auto bars = Cells<ItemSilder>(one->m_Pool);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->m_TextId->text(), "1");
    EXPECT_EQ(bars[0]->m_TextValue->text(), "50");
}

// The summary covers a whole row of battles, so unlike a single battle it offers no replay. Status
// 1 marks team 1 as the winner, the reverse of the battle opened in the test above.
TEST_F(BattleLogTest, SummaryHasNoReplayAndNoRowsToasts) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    PanelHistory* history = hub->m_PanelHistory.get();
    DataItemBattleLog row;
    row.m_AvgId = 12;
    row.m_Status = 1;
    history->RowAllInfoClick(row);
    auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 2u);  // the hub's 11000, then the summary
    EXPECT_EQ(sent[1].id, 11002);
    EXPECT_EQ(sent[1].longs, Longs{12});
    auto heroes = HeroRows({{1, 3, 1, 7}});
    Reply(11002, &heroes);
    PanelResult* result = hub->m_PanelResult.get();
    ASSERT_TRUE(result->sceneObject()->activeSelf());
    EXPECT_FALSE(result->m_ButtonReplay->activeSelf());
    EXPECT_TRUE(result->m_Team1Win->activeSelf());
    EXPECT_TRUE(result->m_Team2Lost->activeSelf());
    ASSERT_EQ(Cells<ItemResultAll>(result->m_Pool).size(), 1u);

    // An answer without rows only raises a toast.
    pbdson::ListCommonVector none;
    const int before = Toast::ShownCount();
    Reply(11002, &none);
    EXPECT_EQ(Toast::ShownCount(), before + 1);
    EXPECT_EQ(Toast::LastText(), "Không có dữ liệu từ server");
    // The list is left as it was.
    EXPECT_EQ(Cells<ItemResultAll>(result->m_Pool).size(), 1u);
}

// A press counts from 0 and the shown ids from 1, so press 0 removes bar 1 and press 2 adds bar 3.
// The bars stay sorted by id whatever the order of presses, and press 9 changes nothing because
// there are four values.
TEST_F(BattleLogTest, OneHeroBarsToggleSortAndRescale) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    PanelResultOneHero* one = hub->m_PanelResult->m_PanelOneHero.get();
    ASSERT_TRUE(one);
    auto ids = [&] {
        std::vector<int> out;
        for (const DataItemSlider& b : one->lstSlider) out.push_back(b.Id);
        return out;
    };
    one->Init({10, 40, 20, 80}, 3);
    // The largest value is taken over all the hero's values, although only the first bar is shown.
    EXPECT_EQ(one->maxValue, 80);
    EXPECT_EQ(ids(), std::vector<int>{1});
    const struct {
        int press;
        std::vector<int> shown;
    } steps[] = {{0, {}}, {2, {3}}, {1, {2, 3}}, {3, {2, 3, 4}}, {9, {2, 3, 4}}, {2, {2, 4}}};
    for (const auto& s : steps) {
        one->ButtoToggerClick(s.press);
        EXPECT_EQ(ids(), s.shown) << s.press;
    }
    // The bars left are 2 and 4, with values 40 and 80 against the largest, 80.
    EXPECT_FLOAT_EQ(one->lstSlider[0].m_ValueSlider, 0.5f);
    EXPECT_FLOAT_EQ(one->lstSlider[1].m_ValueSlider, 1.f);
    // A second hero shows only its own bars, against its own largest value.
    one->Init({5, 10}, 4);
    EXPECT_EQ(ids(), std::vector<int>{1});
    EXPECT_FLOAT_EQ(one->lstSlider[0].m_ValueSlider, 0.5f);
    // All zero: every bar at 0; a value past 2^24 is kept whole.
    one->Init({0, 0}, 4);
    EXPECT_FLOAT_EQ(one->lstSlider[0].m_ValueSlider, 0.f);
    one->Init({16777217, 1}, 4);
    EXPECT_EQ(one->maxValue, 16777217);
    EXPECT_FLOAT_EQ(one->lstSlider[0].m_ValueSlider, 1.f);
}

TEST_F(BattleLogTest, SceneLoadsByNameAndAsksForTheGroups) {
    // Asserted before loading, so a missing registration is reported as such and not as an empty
    // scene.
    ASSERT_TRUE(engine::SceneManager::IsRegistered(PanelInfoBattleLog::kSceneName));
    engine::SceneManager::LoadScene(PanelInfoBattleLog::kSceneName);
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), PanelInfoBattleLog::kSceneName);
    // A second hub would also ask for the groups, so a single instance goes together with the
    // single request below.
    EXPECT_EQ(engine::SceneObject::FindAll<PanelInfoBattleLog>().size(), 1u);
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].id, 11000);
}

// The hub's help lists one line per group, id and description, in the order received. A hero's
// details open a popup only when there is text to show.
TEST_F(BattleLogTest, HelpTextsOfGroupsAndHeroDetails) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    Status(hub, {3, 7});
    RunFrames(2);
    hub->ButtonInfoClick();
    RunFrames(1);
    auto helps = engine::SceneObject::FindAll<PopupHelp>();
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0]->content_lb->text(), "3   :   group 3\n7   :   group 7\n");

    // The popup counts are cumulative: the hub's help stays open, so an empty detail leaves 1 and
    // a filled one makes 2.
    const struct {
        const char* detail;
        size_t popups;
    } cases[] = {{"", 1}, {"start 100%", 2}};
    for (const auto& c : cases) {
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(ItemResultAll::kTemplatePath), canvas);
        auto* item = go->Get<ItemResultAll>();
        DataItemResultAll data;
        data.heroKey = 3;
        data.m_InfoDetail = c.detail;
        item->SetData(data);
        item->ButtonInfoClick();
        RunFrames(1);
        helps = engine::SceneObject::FindAll<PopupHelp>();
        ASSERT_EQ(helps.size(), c.popups) << c.detail;
    }
    // Relies on the search listing the newer popup last.
    EXPECT_EQ(helps.back()->content_lb->text(), "start 100%");
    EXPECT_EQ(helps.back()->m_TextTitle->text(), "Chỉ số phần trăm máu khi bắt đầu lượt");
}

TEST_F(BattleLogTest, ReplayRecordOpensTheBattleThatReturnsHere) {
    PanelInfoBattleLog* hub = OpenHub();
    ASSERT_TRUE(hub);
    PanelResult* result = hub->m_PanelResult.get();
    DataItemBattleLog battle;
    battle.m_BattleId = kBig;
    // The panel is set up directly, without going through the history, so a replay reply finds a
    // battle to belong to.
    result->Init(0, HeroRows({{1, 3, 1, 5}}), battle, kBig);
    // Both are static and may still hold what an earlier test left, so they are cleared before the
    // replies are judged by them.
    StaticData::m_SceneBackAfterBattle.clear();
    StaticData::m_ListBattleData.reset();

    const int before = Toast::ShownCount();
    // Without a record the return scene must stay unset, since no battle is opened.
    Reply(11007, nullptr);
    EXPECT_EQ(Toast::ShownCount(), before + 1);
    EXPECT_EQ(Toast::LastText(), "Lỗi không trả dữ liệu");
    EXPECT_TRUE(StaticData::m_SceneBackAfterBattle.empty());

    battlegen::Options options;
    options.turns = 2;
    const pbdson::PbListBattleResult record = battlegen::Generate(options);
    // Queued by hand instead of through Reply, so that one frame is run rather than two before the
    // stored data is checked.
    network()->QueueReceivedAction(NetworkController::GenAction(11007, &record));
    RunFrames(1);
    // The record is kept for the battle, and the name of this scene is stored as the place to come
    // back to afterwards.
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, "BattleLog");
    ASSERT_TRUE(StaticData::m_ListBattleData);
}

}  // namespace
