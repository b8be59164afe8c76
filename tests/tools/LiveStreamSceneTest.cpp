// The live-stream viewer: the popup's battle type and ids (89 to the live-stream server once per user,
// the mode mark), ids that are not numbers, the profile replies filling each side's six figures (an
// entry without a body part, an unknown hero key, the statistics of a long point list), team switches,
// the fight (90) and its replay, and both sides shown again after the replay.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ToolsFixture.h"
#include "battle/record/ListBattleData.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroHome2.h"
#include "heroes/PlayerAvatar.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "state/context/StaticData.h"
#include "tools/DevChannel.h"
#include "tools/LiveSteamTeam.h"
#include "tools/LiveStreamScene.h"
#include "tools/PopupSettingLive.h"

namespace {

using tooltest::Encode;
using Longs = std::vector<int64_t>;

// LiveSent recognises the live-stream server's requests by this prefix, and SetUp stores the same
// text as the server setting.
constexpr const char* kLiveServer = "http://127.0.0.1:47/dev";

// Builds one team entry whose values give away their origin: the level is 30 plus the key, the
// name ends in the key, and each body part has its own number. Without withBody the body part
// stays unset, which is different from an empty one.
pbdson::PbTeamHeroInfo Entry(int key, bool withBody = true, std::vector<int64_t> point = {}) {
    pbdson::PbTeamHeroInfo e;
    e.set_heroId(key);
    e.set_level(30 + key);
    e.set_star(3);
    e.point() = std::move(point);
    if (withBody) {
        pbdson::PbBodyPart body;
        body.set_faction(4);
        body.set_factionColor(2);
        body.set_clazz(1);
        body.set_ears(101);
        body.set_hair(201);
        body.set_mouth(301);
        body.set_tail(401);
        body.set_eyes(501);
        body.set_hand(601);
        body.set_clothing(7);
        body.set_name("Body " + std::to_string(key));
        e.set_bodyPart(body);
    }
    return e;
}

// The team is one flat list without marks between teams. The viewer cuts it into groups of six, so
// entries 0 to 5 are team 0 and entries 6 to 11 are team 1.
pbdson::PbUser User(int id, std::vector<pbdson::PbTeamHeroInfo> team) {
    pbdson::PbUser user;
    user.set_id(id);
    user.set_name("Player " + std::to_string(id));
    user.set_level(20);
    user.avatar() = {1, 3};
    user.teamPet() = {4};
    user.team() = std::move(team);
    return user;
}

std::vector<pbdson::PbTeamHeroInfo> Keys(std::vector<int> keys) {
    std::vector<pbdson::PbTeamHeroInfo> team;
    for (int k : keys) team.push_back(Entry(k));
    return team;
}

// Tests open the viewer, act on it or its popup, and hand it server replies with Deliver. What
// went out is read back from the recorded requests by LiveSent, and what is on screen by Shown and
// Loaded.
class LiveStreamSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        RegisterToolTemplates();
        // Keys 1 to 8 are the heroes the tables know. Tests use 77 as an unknown key and 9 as a
        // mark, so neither may be added here.
        for (int key = 1; key <= 8; ++key) dbfixture::AddHero(key, 3, HeroFaction::DARK);
        engine::SettingsStore::Current().SetString(DevChannel::KEY_LIVE_STREAM_SERVER, kLiveServer);
    }
    // Each call makes a new viewer. Tests that open a second one destroy the first and run a frame
    // before that, but the static members of LiveStreamScene, such as the mode, the user ids and
    // the profiles, outlive the object.
    LiveStreamScene* Open() {
        auto* object = engine::Instantiate(engine::Resources::LoadTemplate(LiveStreamScene::kTemplatePath), nullptr);
        object->SetName("Canvas");
        object->SetActive(true);
        RunFrames(2);
        return object->Get<LiveStreamScene>();
    }
    // The actions sent to the live-stream server, with their numbers.
    std::vector<std::pair<int, Longs>> LiveSent() const {
        // Collects every matching request since the start of the test, so a caller that wants only
        // the new ones must remember the earlier size.
        std::vector<std::pair<int, Longs>> sent;
        for (const auto& request : http->Requests()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // "starts with" test.
            if (request.url.rfind(kLiveServer, 0) != 0) continue;
            auto body = NetworkController::ParsePb<pbdson::RequestData>(&request.body);
            if (!body) continue;
            for (const auto& action : body->actions()) {
                // Stays empty when the action has no data or the data does not decode. The action
                // is still listed, so a malformed one shows up as a mismatch instead of vanishing.
                Longs numbers;
                if (action.data())
                    if (auto v = NetworkController::ParsePb<pbdson::CommonVector>(*action.data())) numbers = v->aLong();
                sent.emplace_back(action.actionId(), numbers);
            }
        }
        return sent;
    }
    static std::vector<bool> Shown(const LiveSteamTeam& team) {
        std::vector<bool> out;
        for (const auto& figure : team.lstHero) out.push_back(figure->sceneObject()->activeSelf());
        return out;
    }
    // Gives 0 for a figure without a model. A hidden figure still reports the model it holds, so
    // this must be read together with Shown.
    static std::vector<int> Loaded(const LiveSteamTeam& team) {
        std::vector<int> out;
        for (const auto& figure : team.lstHero) out.push_back(figure->m_HeroModel ? figure->m_HeroModel->m_HeroKey : 0);
        return out;
    }
};

TEST_F(LiveStreamSceneTest, TheBattleTypeIndexIsSentPlusOneOncePerUserAndShowsTheModeMarkOnlyForIndexOne) {
    struct Case {
        int index;
        bool modeShown;
    };
    const Case cases[] = {{0, false}, {1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        LiveStreamScene* scene = Open();
        // The requests of the first case are still recorded in the second, so the checks below
        // index from here.
        const size_t before = LiveSent().size();
        scene->ShowSetting();
        RunFrames(1);
        auto popups = engine::SceneObject::FindAll<PopupSettingLive>();
        ASSERT_EQ(popups.size(), 1u);
        PopupSettingLive* popup = popups[0];
        popup->mDropTypeBattle->SetValue(c.index);
        popup->mUser1->SetText("7001");
        popup->mUser2->SetText("7002");
        popup->OnClickSetTeam();
        RunFrames(2);
        const auto sent = LiveSent();
        ASSERT_EQ(sent.size(), before + 2);
        // For index 1 the action carries {2, 7001}: the type on the wire is the dropdown index
        // plus one, while currentMode below keeps the plain index.
        EXPECT_EQ(sent[before], (std::pair<int, Longs>{89, {c.index + 1, 7001}}));
        EXPECT_EQ(sent[before + 1], (std::pair<int, Longs>{89, {c.index + 1, 7002}}));
        EXPECT_EQ(LiveStreamScene::currentMode, c.index);
        EXPECT_EQ(LiveStreamScene::userID1, 7001);
        EXPECT_EQ(LiveStreamScene::userID2, 7002);
        EXPECT_EQ(scene->mode->activeSelf(), c.modeShown);
        EXPECT_TRUE(engine::SceneObject::FindAll<PopupSettingLive>().empty()) << "closed";
        engine::Destroy(scene->sceneObject());
        RunFrames(1);
    }
    // Nothing went to the game server.
    EXPECT_EQ(CountSent(89), static_cast<int>(LiveSent().size()));
    // Here npos means that the address does not begin with the game server's.
    for (const auto& request : http->Requests()) EXPECT_EQ(request.url.rfind("http://game.test", 0), std::string::npos);
}

TEST_F(LiveStreamSceneTest, AnIdThatIsNotANumberSendsNothingAndKeepsThePopupOpen) {
    LiveStreamScene* scene = Open();
    scene->ShowSetting();
    RunFrames(1);
    PopupSettingLive* popup = engine::SceneObject::FindAll<PopupSettingLive>()[0];
    // The first id is valid in every round, so the second alone causes the refusal. "12a" shows
    // that leading digits are not enough.
    for (const char* bad : {"", "12a", "x"}) {
        SCOPED_TRACE(bad);
        popup->mUser1->SetText("7001");
        popup->mUser2->SetText(bad);
        popup->OnClickSetTeam();
        RunFrames(2);
        EXPECT_TRUE(LiveSent().empty());
        EXPECT_EQ(engine::SceneObject::FindAll<PopupSettingLive>().size(), 1u);
        // The valid first id is not stored either: both must be numbers before anything changes.
        EXPECT_EQ(LiveStreamScene::userID1, 0);
    }
}

TEST_F(LiveStreamSceneTest, ProfilesFillEachSideAndAnyOtherIdIsTheSecondPlayer) {
    LiveStreamScene* scene = Open();
    // Must come before the replies, since a profile is placed by comparing its id with the first
    // player's id set here.
    ASSERT_TRUE(scene->OnSetTeam(0, "7001", "7002"));
    // This id is neither of the two and arrives first, yet it lands on the second side. Placement
    // depends on the id and not on the order of arrival.
    Deliver(89, Encode(User(9999, Keys({4, 5, 6, 7, 8, 1}))));
    Deliver(89, Encode(User(7001, Keys({1, 2, 3, 4, 5, 6}))));
    EXPECT_EQ(scene->team1->mName->text(), "Player 7001");
    EXPECT_EQ(scene->team2->mName->text(), "Player 9999");
    ASSERT_NE(scene->team1->m_AvatarUser.get(), nullptr);
    ASSERT_NE(scene->team1->m_AvatarUser->m_TextLevel.get(), nullptr);
    EXPECT_EQ(Loaded(*scene->team1), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Loaded(*scene->team2), (std::vector<int>{4, 5, 6, 7, 8, 1}));
    ASSERT_NE(LiveStreamScene::pUser1, nullptr);
    EXPECT_EQ(LiveStreamScene::pUser1->id(), 7001);
    EXPECT_EQ(LiveStreamScene::pUser2->id(), 9999);
    EXPECT_TRUE(log.Contains("UserID = 7001"));
    // The body part fills the figure's model.
    const HeroModel& model = *scene->team1->lstHero[0]->m_HeroModel;
    EXPECT_EQ(model.m_HeroName, "Body 1");
    EXPECT_TRUE(model.m_IsHeroNFT);
    EXPECT_EQ(model.m_Level, 31);
    EXPECT_EQ(model.m_Star, 3);
    // The profile and the model name their parts differently: hair 201 becomes genHat, hand 601
    // becomes genWeapon, clothing 7 becomes shirtID and factionColor 2 becomes bodyColor. Tail
    // stands before eye here, matching 401 and 501.
    EXPECT_EQ((std::vector<int>{model.bodyColor, model.genEar, model.genHat, model.genMouth, model.genTail,
                                model.genEye, model.genWeapon, model.shirtID}),
              (std::vector<int>{2, 101, 201, 301, 401, 501, 601, 7}));
}

TEST_F(LiveStreamSceneTest, AnEntryWithoutABodyPartHidesItsSlotAndAnUnknownKeyUsesNone) {
    struct Case {
        const char* what;
        std::vector<pbdson::PbTeamHeroInfo> team;
        std::vector<bool> shown;
        std::vector<int> loaded;  // 9 marks the figure left from before
    };
    // Puts the odd entry at index 2, between good ones, so that any shift of the later entries can
    // be seen.
    auto third = [](pbdson::PbTeamHeroInfo e) {
        auto team = Keys({1, 2});
        team.push_back(std::move(e));
        for (int k : {4, 5, 6}) team.push_back(Entry(k));
        return team;
    };
    // An entry without a body part uses up its slot: figure 2 is hidden with its old model 9, and
    // 4, 5, 6 keep their places. An unknown key uses no slot: 4, 5, 6 move up into figures 2 to 4,
    // and figure 5 is left over, still shown with its old model.
    const Case cases[] = {
        {"third without a body part", third(Entry(3, false)), {true, true, false, true, true, true}, {1, 2, 9, 4, 5, 6}},
        {"third of an unknown key", third(Entry(77)), {true, true, true, true, true, true}, {1, 2, 4, 5, 6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LiveStreamScene* scene = Open();
        LiveSteamTeam& team = *scene->team1;
        // Marks every figure with key 9, which no entry uses, so a figure that ShowData did not
        // load can be told from a loaded one.
        for (auto& figure : team.lstHero) {
            figure->m_HeroModel = std::make_shared<HeroModel>();
            figure->m_HeroModel->m_HeroKey = 9;
        }
        team.ShowData(0, std::make_shared<pbdson::PbUser>(User(7001, c.team)));
        EXPECT_EQ(Shown(team), c.shown);
        EXPECT_EQ(Loaded(team), c.loaded);
        engine::Destroy(scene->sceneObject());
        RunFrames(1);
    }
    EXPECT_TRUE(log.Contains("HeroList - Invalid hero key: 77"));
}

TEST_F(LiveStreamSceneTest, ALongPointListSetsTheStatisticsAndAShortOneKeepsTheTables) {
    std::vector<int64_t> twenty;
    // Each value is 1000 plus its index, so an expected number names the place it is read from:
    // mp_HpMax at 1016 comes from index 16.
    for (int64_t i = 0; i < 20; ++i) twenty.push_back(1000 + i);
    // Equals 4294967301; its low 32 bits are 5, the attack expected below.
    twenty[0] = (int64_t{1} << 32) + 5;  // cut to 32 bits
    auto withStats = LiveSteamTeam::ModelOf(Entry(2, true, twenty));
    ASSERT_NE(withStats, nullptr);
    EXPECT_EQ(withStats->mp_Attack, 5);
    EXPECT_EQ(withStats->mp_Armor, 1001);
    EXPECT_EQ(withStats->mp_Hp, 1002);
    EXPECT_EQ(withStats->mp_Speed, 1003);
    EXPECT_FLOAT_EQ(withStats->mp_SkillDamage, 1005);
    EXPECT_FLOAT_EQ(withStats->mp_HolyDamage, 1013);
    EXPECT_EQ(withStats->mp_HpMax, 1016);
    EXPECT_EQ(withStats->mp_RageMax, 1018);
    const auto table = dbfixture::Db().GetHeroModelCopy(2);
    // One value short of twenty. The list is then ignored as a whole, and none of its sevens may
    // reach the model.
    auto short19 = LiveSteamTeam::ModelOf(Entry(2, true, std::vector<int64_t>(19, 7)));
    EXPECT_EQ(short19->mp_Attack, table->mp_Attack);
    EXPECT_EQ(short19->mp_HpMax, table->mp_HpMax);
    EXPECT_EQ(LiveSteamTeam::ModelOf(Entry(77)), nullptr);
}

TEST_F(LiveStreamSceneTest, ChangingTeamShowsTheSameTeamIndexOnBothSides) {
    LiveStreamScene* scene = Open();
    ASSERT_TRUE(scene->OnSetTeam(0, "7001", "7002"));
    // Joins two teams of six into one list of twelve, the form in which a profile carries several
    // teams.
    auto two = [](std::vector<int> a, std::vector<int> b) {
        auto team = Keys(a);
        for (auto& e : Keys(b)) team.push_back(e);
        return team;
    };
    Deliver(89, Encode(User(7001, two({1, 2, 3, 4, 5, 6}, {7, 8, 1, 2, 3, 4}))));
    Deliver(89, Encode(User(7002, two({6, 5, 4, 3, 2, 1}, {8, 7, 6, 5, 4, 3}))));
    scene->ChangeTeam(1);
    EXPECT_EQ(Loaded(*scene->team1), (std::vector<int>{7, 8, 1, 2, 3, 4}));
    EXPECT_EQ(Loaded(*scene->team2), (std::vector<int>{8, 7, 6, 5, 4, 3}));
    // Team 5 would begin at entry 30 of a list of 12.
    scene->ChangeTeam(5);  // past the teams: nothing changes
    EXPECT_EQ(Loaded(*scene->team1), (std::vector<int>{7, 8, 1, 2, 3, 4}));
}

TEST_F(LiveStreamSceneTest, TheFightSendsTypeAndBothIdsAndItsRecordReplaysBackHere) {
    LiveStreamScene* scene = Open();
    ASSERT_TRUE(scene->OnSetTeam(1, "7001", "7002"));
    scene->Fight();
    RunFrames(2);
    const auto sent = LiveSent();
    ASSERT_FALSE(sent.empty());
    // Looks at the last action only, whatever setting the teams sent before it. One action carries
    // the type, index 1 plus one, followed by both ids.
    EXPECT_EQ(sent.back(), (std::pair<int, Longs>{90, {2, 7001, 7002}}));
    pbdson::PbListBattleResult record;
    // A single battle left at its defaults is enough for the viewer to name itself as the scene to
    // return to.
    record.aBattle().emplace_back();
    Deliver(90, Encode(record));
    EXPECT_EQ(StaticData::m_SceneBackAfterBattle, LiveStreamScene::kSceneName);
}

TEST_F(LiveStreamSceneTest, ARepliesThatDoNotDecodeToastAndChangeNothing) {
    LiveStreamScene* scene = Open();
    for (int action : {89, 90}) {
        SCOPED_TRACE(action);
        const int toasts = Toast::ShownCount();
        // Every byte has its continuation bit set, so the first protobuf varint never ends and
        // decoding must fail.
        Deliver(action, engine::Bytes{0xff, 0xff, 0xff});
        EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    }
    EXPECT_EQ(LiveStreamScene::pUser1, nullptr);
    EXPECT_EQ(scene->team1->pUser, nullptr);
}

TEST_F(LiveStreamSceneTest, EveryCutOfAProfileReplyIsReadOrRefusedWithoutHarm) {
    LiveStreamScene* scene = Open();
    // Mixes the special entries into one reply: no body part, an unknown key and a list of twenty
    // points, so the cuts fall inside each of them.
    auto team = Keys({1, 2});
    team.push_back(Entry(3, false));
    team.push_back(Entry(77));
    team.push_back(Entry(5, true, std::vector<int64_t>(20, 9)));
    const engine::Bytes whole = Encode(User(7001, team));
    // Starts at 0 and includes the full size, so both the empty payload and the complete reply are
    // delivered.
    for (size_t n = 0; n <= whole.size(); ++n) {
        const engine::Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        // Hands the payload straight to the scene. The bytes live only for this round of the loop,
        // so the scene must not keep the pointer after the call.
        scene->ProcessKEvent(LiveStreamScene::LIVE_STREAM_INFOR, &cut);
        // Runs after each cut, so whatever a partial profile left behind is used. Index -1 is
        // below the range, and 1 and 2 lie past the five entries.
        for (int index = -1; index < 3; ++index) scene->ChangeTeam(index);
    }
    // The whole reply, last, shows the player.
    ASSERT_NE(scene->team2->pUser, nullptr);
    // No ids were set in this test, so 7001 is not known as the first player and lands on the
    // second side.
    EXPECT_EQ(scene->team2->pUser->id(), 7001);
}

TEST_F(LiveStreamSceneTest, ASecondVisitShowsBothPlayersAgainWithTheFirstTeam) {
    LiveStreamScene* scene = Open();
    ASSERT_TRUE(scene->OnSetTeam(1, "7001", "7002"));
    Deliver(89, Encode(User(7001, Keys({1, 2, 3, 4, 5, 6}))));
    Deliver(89, Encode(User(7002, Keys({6, 5, 4, 3, 2, 1}))));
    scene->ChangeTeam(1);
    // Destroys the viewer but not the static profiles and mode. The second viewer fills its names,
    // figures and mode mark from those, with no new reply delivered.
    engine::Destroy(scene->sceneObject());
    RunFrames(1);
    LiveStreamScene* again = Open();
    EXPECT_EQ(again->team1->mName->text(), "Player 7001");
    EXPECT_EQ(Loaded(*again->team2), (std::vector<int>{6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(again->mode->activeSelf());
}

TEST_F(LiveStreamSceneTest, WithoutTheServerSettingNothingIsSent) {
    // SetUp stored this setting, so it has to be removed before the viewer is opened.
    engine::SettingsStore::Current().DeleteKey(DevChannel::KEY_LIVE_STREAM_SERVER);
    LiveStreamScene* scene = Open();
    // Still true: the result does not tell whether anything was sent.
    EXPECT_TRUE(scene->OnSetTeam(0, "7001", "7002"));
    scene->Fight();
    RunFrames(2);
    EXPECT_TRUE(http->Requests().empty());
}

}  // namespace
