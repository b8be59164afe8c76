// The guild war through its widgets on a driven clock: the 2103 numbering, the map and the status box
// only after both member lists (with each side's own totals in either order), the map backdrops, the
// base labels, looks and taps, the registration limits, the log's guild mapping, the history score and the
// side switches kept off the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "formation/FormationTemplates.h"
#include "frame/FrameTestScene.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/pools/VerticalPoolGroup.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "guild/GuildWarScene.h"
#include "guild/PopupGuildWarHistory.h"
#include "guild/PopupGuildWarLog.h"
#include "guild/PopupPrepareGuildWar.h"
#include "guild/war/BoxWarStatus.h"
#include "guild/war/CellWarRegister.h"
#include "guild/war/GuildWarData.h"
#include "guild/war/PopupGuildWarPlayerInfo.h"
#include "guild/war/ScrollWarMapNew.h"
#include "guild/war/WarBase.h"
#include "heroes/CanvasHeroPrefab.h"
#include "net/NetTestSupport.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/GameContext.h"
#include "state/context/StaticData.h"

namespace {

// Own guild, enemy guild and the player's own user id. Roster numbers its members from 1000, 2000
// or higher, so nobody is taken for the player unless a test puts kMe into an entry.
constexpr int kAlly = 11, kEnemy = 22, kMe = 500;

// The name is derived from the id, so user 1002 is called "P1002". A status of 1 means registered
// for the war and 0 means a member who is not.
pbdson::PbWarClanUser User(int id, int status, int position = 0, int level = 10) {
    pbdson::PbWarClanUser user;
    user.set_userId(id);
    user.set_name("P" + std::to_string(id));
    user.set_level(level);
    user.set_status(status);
    user.set_clanPosition(position);
    return user;
}

// Builds one guild's member reply. `registered` counts only those with status 1; the unregistered
// ones come on top and use up ids too. Roster(kAlly, 3, 2) gives 1000 registered, 1001
// unregistered, then 1002 and 1003 registered.
pbdson::PbListWarClanUser Roster(int clan, int registered, int unregisteredEvery = 0, int firstId = 1000) {
    pbdson::PbListWarClanUser list;
    list.set_clanId(clan);
    int id = firstId;
    for (int i = 0; i < registered; ++i) {
        // The zero test comes first, so the default never divides by zero. The extra member is put
        // in before the registered one where the remainder is 1; a value of 1 therefore adds
        // nobody, as i % 1 is 0.
        if (unregisteredEvery && i % unregisteredEvery == 1) list.aUser().push_back(User(id++, 0));
        list.aUser().push_back(User(id++, 1));
    }
    return list;
}

// A status reply is three vectors in a fixed order: the war's state, then the own guild, then the
// enemy. In a guild's numbers index 0 is its id, index 2 its stars and index 3 its attacks, which
// gives 4 and 2 for the allies, 6 and 3 for the enemies.
engine::Bytes Status(int status) {
    pbdson::ListCommonVector list;
    list.aVector().push_back(nettest::Longs({status, 3600, 5}));
    pbdson::CommonVector ally = nettest::Longs({kAlly, 1, 4, 2, 7});
    // The name carries markup on purpose, so that a test can see the label print the tags as
    // letters.
    ally.aString() = {"<b>Ours</b>"};
    pbdson::CommonVector enemy = nettest::Longs({kEnemy, 1, 6, 3, 8});
    enemy.aString() = {"Theirs"};
    list.aVector().push_back(ally);
    list.aVector().push_back(enemy);
    return NetworkController::Selialize(list);
}

class GuildWarTest : public ServerFeedbackFixture {
protected:
    // Templates and scenes are found by name, so they are registered before a test loads a scene
    // or opens a popup. The ids put into the context are the ones the replies below use for the
    // own guild and the own player.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        ItemCellTemplates::RegisterAll();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupGuildWarLog::RegisterTemplate();
        PopupGuildWarHistory::RegisterTemplate();
        PopupPrepareGuildWar::RegisterTemplate();
        GuildWarScene::RegisterScene();
        frametest::RegisterScene("BattleScene");
        GameContext::GetIntance().m_GuildId = kAlly;
        GameContext::GetIntance().m_UserId = kMe;
        // This static outlives a test, and some tests switch to the enemy's map. Setting it here
        // makes each test start from the same side in whatever order they run.
        StaticData::isEnemyMap = false;
    }

    // Loads the scene, gives it two frames to come up, then answers with a war status: 2 is the
    // battle, 1 is not. No member list has arrived on return, so there are no bases yet. The
    // instance can be null, which is why callers assert on it before use.
    GuildWarScene* Enter(int status = 2) {
        engine::SceneManager::LoadScene(GuildWarScene::kSceneName);
        RunFrames(2);
        Deliver(DataSender::GUILD_WAR_STATUS, Status(status));
        RunFrames(2);
        return GuildWarScene::Instance.get();
    }
    // Both guilds' lists come under the same command. The clan id inside the list tells the sides
    // apart, so they can be sent in either order.
    void Send(const pbdson::PbListWarClanUser& list) {
        Deliver(DataSender::GUILD_WAR_GET_REGISTER_MEMBER, NetworkController::Selialize(list));
        RunFrames(2);
    }
    std::string Text(const std::string& path) const {
        engine::SceneObject* o = Find(path);
        auto* t = o ? o->Get<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
};

TEST_F(GuildWarTest, UnregisteredMembersTakeNoPlace) {
    pbdson::PbListWarClanUser list = Roster(kAlly, 3, 2);
    ASSERT_EQ(list.aUser().size(), 4u);  // registered, unregistered, registered, registered
    const auto players = GuildWarPlayer::ListFromReply(list, kAlly);
    ASSERT_EQ(players.size(), 3u);
    // Indexes run on without a gap: 1001 is unregistered and dropped, so 1002 moves up to index 1.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(players[static_cast<size_t>(i)].m_Index, i);
    EXPECT_EQ(players[1].m_PlayerId, 1002);
    EXPECT_EQ(players[0].m_Side, WarSide::Ally);
    // The side follows from comparing the list's clan id with the guild id passed in. The same
    // list read on behalf of kEnemy therefore gives enemies.
    EXPECT_EQ(GuildWarPlayer::ListFromReply(list, kEnemy)[0].m_Side, WarSide::Enemy);
}

TEST_F(GuildWarTest, StatusTotalsFollowBothListsInEitherOrder) {
    for (bool enemyFirst : {false, true}) {
        // The scene is entered anew for each order. Otherwise the second pass would begin with
        // both lists already loaded, and the check after its first list could not hold.
        GuildWarScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        const auto allies = Roster(kAlly, 5), enemies = Roster(kEnemy, 4, 0, 2000);
        Send(enemyFirst ? enemies : allies);
        EXPECT_FALSE(scene->m_HasLoadWarMap) << "one list only";
        EXPECT_TRUE(scene->m_ScrollWarMapNew->Buildings().empty());
        Send(enemyFirst ? allies : enemies);
        ASSERT_TRUE(scene->m_HasLoadWarMap);
        // Ours: 4 stars of 3 x 4 enemies, 2 attacks of 5; theirs: 6 of 3 x 5, 3 of 4.
        EXPECT_EQ(Text("Canvas/TopGroup/GroupStar/TextStarAlly"), "4/12") << enemyFirst;
        EXPECT_EQ(Text("Canvas/TopGroup/GroupStar/TextStarEnemy"), "6/15") << enemyFirst;
        EXPECT_EQ(Text("Canvas/TopGroup/GroupAttack/TextAttackAlly"), "2/5") << enemyFirst;
        EXPECT_EQ(Text("Canvas/TopGroup/GroupAttack/TextAttackEnemy"), "3/4") << enemyFirst;
        // Five bases match the five allies, not the four enemies: the own side is the one shown
        // after entering.
        EXPECT_EQ(scene->m_ScrollWarMapNew->Buildings().size(), 5u);
        EXPECT_TRUE(Find("Canvas/TopGroup/TextNameAlly")->Get<engine::Text>()->text() == "<b>Ours</b>");
        // Rich text is off for the guild's name, so tags written into it stay visible letters and
        // cannot style the status box.
        EXPECT_FALSE(Find("Canvas/TopGroup/TextNameAlly")->Get<engine::Text>()->richText());
    }
}

TEST_F(GuildWarTest, LogButtonOnlyInBattleAndUnknownStatusToasts) {
    GuildWarScene* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(Shows("Canvas/ActionGroup/ButtonWarLog"));
    EXPECT_FALSE(scene->IsWarOnBattle());
    Deliver(DataSender::GUILD_WAR_STATUS, Status(2));
    RunFrames(2);
    EXPECT_TRUE(scene->IsWarOnBattle());
    // Both counts are taken after the battle status has been handled, so requests or toasts it
    // caused are not put down to the unknown status 0 that follows. That one must show a single
    // toast and ask for no member list.
    const int sent = CountSent(DataSender::GUILD_WAR_GET_REGISTER_MEMBER);
    const int toasts = Toast::ShownCount();
    Deliver(DataSender::GUILD_WAR_STATUS, Status(0));
    RunFrames(2);
    EXPECT_EQ(Toast::LastText(), I2LanguagesHelper::GetTranslation("MISC_2_STAGE_ERROR"));
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(CountSent(DataSender::GUILD_WAR_GET_REGISTER_MEMBER), sent);
}

// The backdrop depends on the smaller of the two counts, whichever side it is on: 10 and 40 count
// as 10 and take the first picture, 40 and 25 count as 25 and take the third. Each larger picture
// lowers the content's bottom by a further 640. At 31 against 35 there is no backdrop at all.
TEST_F(GuildWarTest, BackdropByTheSmallerSide) {
    struct Case {
        size_t allies, enemies;
        const char* background;
        float bottom;
    };
    const Case cases[] = {
        {10, 40, "Images/Background/bgr_war_1", 0},     {11, 11, "Images/Background/bgr_war_2", -640},
        {15, 40, "Images/Background/bgr_war_2", -640},  {21, 25, "Images/Background/bgr_war_3", -1280},
        {40, 25, "Images/Background/bgr_war_3", -1280}, {31, 35, nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto backdrop = ScrollWarMapNew::BackdropOf(c.allies, c.enemies);
        // Without a picture the bottom edge is not compared, so such a case says nothing about its
        // value.
        if (!c.background) {
            EXPECT_EQ(backdrop.background, nullptr);
            continue;
        }
        ASSERT_NE(backdrop.background, nullptr) << c.allies;
        EXPECT_STREQ(backdrop.background, c.background) << c.allies;
        EXPECT_EQ(backdrop.bottom, c.bottom) << c.allies;
    }
}

// While a base stands, the number at the end of its sprite is the stars lost plus one: a co-leader
// who lost 2 gets co_main_building_3. At three lost the atlas no longer depends on the side, and
// only the size follows the role, big for the leader and small for the elder.
TEST_F(GuildWarTest, SpriteByRoleAndStarsLost) {
    struct Case {
        GuildRole role;
        WarSide side;
        int lost;
        const char* atlas;
        const char* sprite;
    };
    const Case cases[] = {
        {GuildRole::LEADER, WarSide::Ally, 0, "GuildWarAlly", "main_building_1"},
        {GuildRole::CO_LEADER, WarSide::Enemy, 2, "GuildWarEnemy", "co_main_building_3"},
        {GuildRole::MEMBER, WarSide::Ally, 1, "GuildWarAlly", "member_building_1_2"},
        {GuildRole::LEADER, WarSide::Enemy, 3, "GuildWar", "big"},
        {GuildRole::ELDER, WarSide::Enemy, 3, "GuildWar", "small"},
    };
    for (const Case& c : cases) {
        const WarBase::Look look = WarBase::LookOf(c.role, c.side, c.lost);
        EXPECT_EQ(look.atlas, c.atlas);
        EXPECT_EQ(look.sprite, c.sprite);
    }
}

TEST_F(GuildWarTest, OwnBaseReadsYouAndTapsOpenThePopup) {
    GuildWarScene* scene = Enter(1);
    ASSERT_NE(scene, nullptr);
    pbdson::PbListWarClanUser allies = Roster(kAlly, 2);
    // The second ally becomes the player himself. His label must then read "You" in place of his
    // name, with the place number still in front: index 1 gives "2. You".
    allies.aUser()[1].set_userId(kMe);
    allies.aUser()[0].set_name("<color=red>Bob</color>");
    pbdson::PbListWarClanUser enemies = Roster(kEnemy, 2, 0, 2000);
    // Three stars taken from the second enemy make his base a destroyed one, while the first enemy
    // has no such record and stays open to a tap.
    pbdson::CommonVector hit = nettest::Longs({3});
    hit.aString() = {"Zed"};
    enemies.aUser()[1].set_mostAtk(hit);
    enemies.aUser()[0].aHero().resize(2);  // heroes sent without their looks are kept secret
    Send(allies);
    Send(enemies);
    auto bases = scene->m_ScrollWarMapNew->Buildings();
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[0]->m_TextName->text(), "1. <color=red>Bob</color>");
    EXPECT_FALSE(bases[0]->m_TextName->richText());
    EXPECT_EQ(bases[1]->m_TextName->text(), "2. You");
    // The walk taps bases by these names.
    EXPECT_NE(Find("Canvas/ScrollWarMapNew/Viewport/Content/GroupBuilding/WarTent(Clone)"), nullptr);
    // The focus effect marks the player's own base and no other, so the neighbouring base is
    // checked as well.
    EXPECT_TRUE(bases[1]->m_EffectFocus->activeSelf());
    EXPECT_FALSE(bases[0]->m_EffectFocus->activeSelf());

    // The enemy side in preparation: the popup without the attack button; a destroyed base toasts.
    scene->ButtonToEnemyClick();
    // The clock is run on for the change of side, and the list is then read again, because the
    // copy taken earlier holds the allies' bases.
    RunFor(1.8f);
    bases = scene->m_ScrollWarMapNew->Buildings();
    ASSERT_EQ(bases.size(), 2u);
    // The destroyed base is tapped first: it answers with a toast. The standing base tapped after
    // it opens the popup.
    bases[1]->OnClick();
    RunFrames(1);
    EXPECT_EQ(Toast::LastText(), WarBase::kDestroyedToast);
    bases[0]->OnClick();
    RunFrames(2);
    ASSERT_TRUE(Shows("Canvas/PopupGuildWarPlayerInfo(Clone)"));
    EXPECT_FALSE(Shows("Canvas/PopupGuildWarPlayerInfo(Clone)/Content/Body/ActionGroup"));
    // The first enemy was sent without a mostAtk, and the attack line then holds this placeholder.
    EXPECT_EQ(Text("Canvas/PopupGuildWarPlayerInfo(Clone)/Content/Body/TextAttack"), "____");
    const std::string lineup = "Canvas/PopupGuildWarPlayerInfo(Clone)/Content/Body/Lineup/";
    // Two heroes were sent, so exactly the first two heads appear as hidden ones with a question
    // mark, and the third place stays off.
    EXPECT_TRUE(Shows(lineup + "Head0/HeadHidden"));
    EXPECT_EQ(Text(lineup + "Head1/HeadHidden"), "?");
    EXPECT_FALSE(Shows(lineup + "Head2"));
    // The popup is closed before the next tap. Left open, it would be found under the same path
    // later and could be mistaken for the new one.
    Find("Canvas/PopupGuildWarPlayerInfo(Clone)")->Get<PopupGuildWarPlayerInfo>()->ButtonCloseClick();
    RunFrames(1);

    // In battle the same base offers the attack.
    Deliver(DataSender::GUILD_WAR_STATUS, Status(2));
    RunFrames(2);
    // The bases are not read again after the status reply, so this tap relies on a change of
    // status leaving the buildings in place.
    bases[0]->OnClick();
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/PopupGuildWarPlayerInfo(Clone)/Content/Body/ActionGroup"));
}

// The x-y box of an object's world corners.
struct Box {
    float left, bottom, right, top;
    // The comparisons are strict, so boxes that only share an edge do not meet: one ending at x
    // 100 and another starting at 100 count as apart.
    bool Meets(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
};
// Starts from the first corner and widens over all of them, so the result does not depend on the
// order of the corners or on the object being turned or mirrored.
Box BoxOf(const engine::SceneObject* go) {
    const auto corners = go->transform()->WorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& c : corners) {
        box.left = std::min(box.left, c.x), box.right = std::max(box.right, c.x);
        box.bottom = std::min(box.bottom, c.y), box.top = std::max(box.top, c.y);
    }
    return box;
}

// The bases are drawn only inside the map's viewport (its mask clips them), so a switch off the map
// covers none.
TEST_F(GuildWarTest, TheSideSwitchesLieOutsideTheMap) {
    GuildWarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Send(Roster(kAlly, 10));
    Send(Roster(kEnemy, 10, 0, 2000));
    const Box map = BoxOf(Find("Canvas/ScrollWarMapNew/Viewport"));
    // The order matters: the allies are shown first, so the switch to the enemy is the visible
    // one. The click at the end of that pass brings up the button the second pass looks for.
    for (bool toEnemy : {true, false}) {
        SCOPED_TRACE(toEnemy ? "allies shown" : "enemies shown");
        engine::SceneObject* button = Find(toEnemy ? "Canvas/ButtonToEnemy" : "Canvas/ButtonToAlly");
        ASSERT_NE(button, nullptr);
        // A switch that is not on screen would prove nothing by lying off the map, so it must be
        // active first.
        ASSERT_TRUE(button->activeInHierarchy());
        const Box box = BoxOf(button);
        EXPECT_FALSE(box.Meets(map));
        // All ten bases of the shown side must be there, which makes sure the map was really
        // filled when the boxes were compared.
        ASSERT_EQ(scene->m_ScrollWarMapNew->Buildings().size(), 10u);
        if (toEnemy)
            scene->ButtonToEnemyClick();
        else
            scene->ButtonToAllyClick();
        RunFor(1.8f);
    }
}

TEST_F(GuildWarTest, MorePlayersThanPointsDrawsThoseWithAPoint) {
    GuildWarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Three players more than the map has points. The surplus is left out without failing, and the
    // count drawn stops at kPointCount.
    Send(Roster(kAlly, ScrollWarMapNew::kPointCount + 3));
    Send(Roster(kEnemy, 2, 0, 5000));
    EXPECT_EQ(scene->m_ScrollWarMapNew->Buildings().size(),
              static_cast<size_t>(ScrollWarMapNew::kPointCount));
}

TEST_F(GuildWarTest, RegistrationLimitsAndApplySize) {
    GameContext::GetIntance().m_GuildRole = GuildRole::LEADER;
    PopupPrepareGuildWar* popup = PopupPrepareGuildWar::ShowUp(pbdson::ListCommonVector{});
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    // The popup was opened with an empty reply, so the required number is set by hand. It works
    // both as the most that can be ticked and as the number needed to apply.
    popup->m_NumberMemberRequire = 3;
    pbdson::PbListWarClanUser list;
    list.set_clanId(kAlly);
    // Users 100 to 102 are marked, with levels 20 to 22; 103 and 104 are unmarked with higher
    // levels. The player is unmarked at level 1, so he can come first only because the row is his
    // own. After him 102 leads, since marked rows go before the unmarked 104 at level 24.
    for (int i = 0; i < 5; ++i) list.aUser().push_back(User(100 + i, i < 3 ? 1 : 0, 0, 20 + i));
    list.aUser().push_back(User(kMe, 0, 0, 1));
    Deliver(DataSender::GUILD_WAR_GET_REGISTER_MEMBER, NetworkController::Selialize(list));
    RunFrames(2);
    ASSERT_EQ(popup->m_LstPlayer.size(), 6u);
    EXPECT_EQ(popup->m_LstPlayer[0].m_PlayerId, kMe) << "own row first";
    EXPECT_EQ(popup->m_LstPlayer[1].m_PlayerId, 102) << "marked, higher level first";
    EXPECT_EQ(popup->CountSelected(), 3);
    const int toasts = Toast::ShownCount();
    // Three are ticked already, so a fourth is refused: the call returns false, shows the toast
    // and leaves the selection at three.
    EXPECT_FALSE(popup->OnRowToggle(0, true));
    EXPECT_EQ(Toast::LastText(), I2LanguagesHelper::GetTranslation("MSG_CELL_WAR_REGISTER_MAX_MEMBER"));
    EXPECT_EQ(Toast::ShownCount(), toasts + 1);
    EXPECT_EQ(popup->CountSelected(), 3);
    // Unticking 102 leaves two, one short of the required three, so applying shows the requirement
    // and sends nothing.
    EXPECT_TRUE(popup->OnRowToggle(1, false));
    popup->ButtonApllyClick();
    EXPECT_EQ(Toast::LastText(),
              I2LanguagesHelper::GetTranslation("MSG_PREPARE_GUILD_WAR_REQUIRE_MEMBER") + " 3");
    EXPECT_EQ(CountSent(DataSender::GUILD_WAR_APPLY_MEMBER), 0);
    // With the player ticked the count is three again and the request goes out. It carries the ids
    // of the ticked rows in row order, so his own comes first.
    EXPECT_TRUE(popup->OnRowToggle(0, true));
    popup->ButtonApllyClick();
    RunFrames(2);
    const auto applied = SentPayloads(DataSender::GUILD_WAR_APPLY_MEMBER);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].aLong().size(), 3u);
    EXPECT_EQ(applied[0].aLong()[0], kMe);
}

TEST_F(GuildWarTest, LogRowsMatchNeitherGuildAndHistoryScore) {
    pbdson::ListCommonVector log;
    // Guild ids 77 and 88 belong to neither side. Such a row still gets names and flags: the enemy
    // as the first guild and the own one as the second. The 3 at index 7 is the number of stars
    // and the 555 at index 9 the battle's id.
    pbdson::CommonVector row = nettest::Longs({77, 88, 10, 20, 1, 2, 0, 3, 0, 555, 60});
    row.aString() = {"A", "B"};
    log.aVector().push_back(row);
    const auto rows = GuildWarLog::ListFromReply(log, {kAlly, 7, "Ours"}, {kEnemy, 8, "Theirs"});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_ClanName1, "Theirs");
    EXPECT_EQ(rows[0].m_FlagClan1, 8);
    EXPECT_EQ(rows[0].m_ClanName2, "Ours");
    EXPECT_EQ(rows[0].m_NumStarWin, 3);
    EXPECT_EQ(rows[0].m_BattleId, 555);

    pbdson::ListCommonVector history;
    history.aVector().push_back(nettest::Longs({1, 20, 11, 3, 4}));
    // A row with a single number is still listed as a war. Its missing scores read as "0-0" and it
    // is not a win.
    history.aVector().push_back(nettest::Longs({0}));
    const auto wars = GuildWarHistory::ListFromReply(history);
    ASSERT_EQ(wars.size(), 2u);
    EXPECT_EQ(wars[0].m_StrPoint, "20-11");
    EXPECT_TRUE(wars[0].m_IsWin);
    EXPECT_EQ(wars[1].m_StrPoint, "0-0");
    EXPECT_FALSE(wars[1].m_IsWin);
}

TEST_F(GuildWarTest, HistoryNoticeAndEmptyBox) {
    PopupGuildWarHistory::ShowUp(kAlly, true);
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/PopupGuildWarHistory(Clone)/Content/BoxMsgNoWar"));
    // An empty history is a valid answer: the box for no wars takes the place of the scroll list.
    Deliver(DataSender::GUILD_WAR_GET_HISTORY, NetworkController::Selialize(pbdson::ListCommonVector{}));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/PopupGuildWarHistory(Clone)/Content/BoxNone"));
    EXPECT_FALSE(Shows("Canvas/PopupGuildWarHistory(Clone)/Content/BoxScroll"));
}

}  // namespace

namespace {

// Rows between the two known guilds. The stars run through 0 to 3 and the battle ids count up from
// 100, so no two rows are the same.
pbdson::ListCommonVector LogRows(int n) {
    pbdson::ListCommonVector log;
    for (int i = 0; i < n; ++i) {
        pbdson::CommonVector row = nettest::Longs({kAlly, kEnemy, 10, 20, 1, 2, 0, i % 4, 0, 100 + i, 60});
        row.aString() = {"A" + std::to_string(i), "B"};
        log.aVector().push_back(row);
    }
    return log;
}

TEST_F(GuildWarTest, TheLogRemembersItsFirstVisibleRowAcrossVisits) {
    // The remembered row is static and outlives both the popup and the test, so it is put back to
    // the top before the first visit.
    PopupGuildWarLog::IndexScrollTo = 0;
    PopupGuildWarLog* log = PopupGuildWarLog::ShowUp(kAlly, 7, "Ours", kEnemy, 8, "Theirs");
    ASSERT_NE(log, nullptr);
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::GUILD_WAR_GET_BATTLE_LOG), 1);
    Deliver(DataSender::GUILD_WAR_GET_BATTLE_LOG, NetworkController::Selialize(LogRows(30)));
    RunFrames(2);
    ASSERT_EQ(log->m_Logs.size(), 30u);
    log->m_PoolGroup->scrollTo(12, 0, false);
    RunFor(1.2f);
    // Row 12 was asked for, but the check here only wants 10 or later. The second visit is held to
    // the exact remembered value instead.
    const int remembered = PopupGuildWarLog::IndexScrollTo;
    EXPECT_GE(remembered, 10);
    log->ButtonCloseClick();
    RunFrames(1);

    log = PopupGuildWarLog::ShowUp(kAlly, 7, "Ours", kEnemy, 8, "Theirs");
    RunFrames(2);
    // The reopened popup is a new object that needs its own reply. Only the static carries over,
    // and the position can be restored once the rows are there.
    Deliver(DataSender::GUILD_WAR_GET_BATTLE_LOG, NetworkController::Selialize(LogRows(30)));
    RunFrames(2);
    EXPECT_EQ(log->FirstVisibleIndex(), remembered);
}

TEST_F(GuildWarTest, AMemberSeesTicksOnlyAndASavedLineUpClosesThePopup) {
    GameContext::GetIntance().m_GuildRole = GuildRole::MEMBER;
    PopupPrepareGuildWar* popup = PopupPrepareGuildWar::ShowUp(pbdson::ListCommonVector{});
    ASSERT_NE(popup, nullptr);
    RunFrames(2);
    pbdson::PbListWarClanUser list;
    list.set_clanId(kAlly);
    list.aUser().push_back(User(kMe, 1));
    list.aUser().push_back(User(101, 0));
    Deliver(DataSender::GUILD_WAR_GET_REGISTER_MEMBER, NetworkController::Selialize(list));
    RunFrames(3);
    EXPECT_FALSE(popup->m_AllowEdit);
    EXPECT_FALSE(Shows("Canvas/PopupPrepareGuildWar(Clone)/Content/ButtonApply"));
    // Counts over the rows in use, where each true adds one. The player is marked and 101 is not,
    // so one tick is expected. That tick also proves rows were built, so finding no toggles means
    // something.
    int ticks = 0, toggles = 0;
    for (engine::SceneObject* go : popup->m_PoolGroup->getListGoCellActive()) {
        auto* cell = go->Get<CellWarRegister>();
        ASSERT_NE(cell, nullptr);
        ticks += cell->m_GoTick->activeSelf();
        toggles += cell->m_ToggleTick->sceneObject()->activeSelf();
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(toggles, 0);

    // The count is taken just before the reply, so that the one request more can only come from
    // handling the saved line-up.
    const int statusBefore = CountSent(DataSender::GUILD_WAR_STATUS);
    Deliver(DataSender::GUILD_WAR_REGISTER_LINEUP);
    RunFrames(3);
    EXPECT_FALSE(Shows("Canvas/PopupPrepareGuildWar(Clone)"));
    EXPECT_EQ(CountSent(DataSender::GUILD_WAR_STATUS), statusBefore + 1);
}

TEST_F(GuildWarTest, TheMapGrowsItsContentWithTheSmallerSide) {
    GuildWarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // The smaller side has 21, so the third picture is taken and the content reaches down to
    // -1280. This checks on the live map what BackdropOf returns by itself.
    Send(Roster(kAlly, 21));
    Send(Roster(kEnemy, 25, 0, 3000));
    EXPECT_EQ(scene->m_ScrollWarMapNew->m_BackgroundPath, "Images/Background/bgr_war_3");
    EXPECT_EQ(scene->m_ScrollWarMapNew->m_ContentSize->offsetMin().y, -1280);
    EXPECT_EQ(scene->m_ScrollWarMapNew->Buildings().size(), 21u);
}

}  // namespace
