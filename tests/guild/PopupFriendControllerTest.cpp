// The friends popup against scripted replies: tab 3 below and at level 36, the friend list kept for 60 s
// and asked again once a request was answered, the cells' attack and boss buttons, recommendations
// without the player's friends, requests refused all at once and the badge, the send-and-receive-all
// button by heart state, the friend boss popup's requests, and the stamina tick over a long pause.
#include <gtest/gtest.h>

#include <algorithm>

#include "GuildFundFixture.h"
#include "arena/PopupPlayerInfoNew.h"
#include "content/DbManager.h"
#include "engine/InputField.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "formation/FormationTemplates.h"
#include "frame/FrameTestScene.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupEnemyInfo.h"
#include "frame/popups/PopupSmashBoss.h"
#include "frame/popups/Toast.h"
#include "guild/PopupFriendController.h"
#include "guild/friends/FriendCells.h"
#include "guild/friends/FriendPanels.h"
#include "guild/friends/PanelScout.h"
#include "guild/friends/PopupAtkBossScout.h"
#include "guild/friends/TabFriend.h"
#include "heroes/CanvasHeroPrefab.h"
#include "heroes/HeroesLineup.h"
#include "state/context/GameContext.h"
#include "state/models/FriendModel.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"
#include "state/models/UserFriendModel.h"

namespace {

using guildtest::Longs;

// The monster links to the hero, and SetUp enters both in the tables. The boss tests name the
// monster by this id in a friend's numbers.
constexpr int kMonster = 9001, kMonsterHero = 31;
const std::string kPopup = "Canvas/PopupFriend(Clone)/";
const std::string kPanels = kPopup + "Content/Panels/";
// Rows are named item_0, item_1 and so on below these paths, in the order of the list.
const std::string kFriendRows = kPanels + "PanelListFriend/ListFriend/Viewport/Content/";
const std::string kApplyRows = kPanels + "PanelListApply/ListApply/Viewport/Content/";

// A player record: [receive, give, last login] and, with boss groups, the limit, the boss power and
// four numbers per monster.
struct Player {
    int id;
    // A boss makes this longer: {0, 0, 0, 999, 5000, kMonster, 10, 40, 100} has the three states,
    // the limit, the boss power 5000 and one monster. The third number of a monster's four, here
    // 40, is its HP left.
    Longs info;
    // The power of the friend's team. The default is above 0, so the attack button shows unless a
    // case sets 0.
    int64_t power = 1000;
    std::string name = "friend";
};

pbdson::PbUser UserOf(const Player& p) {
    pbdson::PbUser user;
    user.set_id(p.id);
    user.set_name(p.name);
    user.set_level(30);
    user.avatar() = {1, 2};
    user.set_info(nettest::Longs(p.info));
    user.set_power(p.power);
    return user;
}

// Friends, applicants and recommendations all arrive as such a list of users, so one helper serves
// all three replies.
engine::Bytes Users(const std::vector<Player>& players) {
    pbdson::PbListUser list;
    for (const Player& p : players) list.aUser().push_back(UserOf(p));
    return NetworkController::Selialize(list);
}

// Drives the popup through its buttons and through delivered replies. The panels read the friends
// from the book in the game context, so a test can either deliver a list or fill the book itself
// and have the panel redraw.
class PopupFriendControllerTest : public GuildFundFixture {
protected:
    void SetUp() override {
        GuildFundFixture::SetUp();
        CanvasHeroPrefab::RegisterTemplate();
        HeroPrefabDragDrop::RegisterTemplate();
        FormationTemplates::RegisterAll();
        PopupSmashBoss::RegisterTemplate();
        PopupEnemyInfo::RegisterTemplate();
        PanelScout::RegisterTemplate();
        PopupAtkBossScout::RegisterTemplate();
        PopupFriendController::RegisterTemplate();
        frametest::RegisterScene("BattleScene");
        DbManager& db = DbManager::GetInstance();
        // A fatal failure here ends SetUp, and the test body is then not run.
        ASSERT_TRUE(db.LoadDbConfigFunction(R"([{"id": 1, "function_name": "scout", "is_open": 0}])"));
        auto monster = std::make_shared<MonsterModel>();
        monster->m_MonsterId = kMonster;
        monster->m_HeroLink = kMonsterHero;
        // The tables must know the monster named in the friends' boss numbers and the hero it
        // links to.
        db.m_ListMonsterModel.push_back(monster);
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = kMonsterHero;
        db.m_ListHeroModel.push_back(hero);
        UseWords({{"MSG_REQUIRE_LEVEL_2", "Reach level {0} to unlock"},
                  {"MSG_TITLE_LIST_FRIEND", "Friends"},
                  {"MSG_TITLE_SCOUT", "Scout"}});
        GameContext& context = GameContext::GetIntance();
        // A new book for each test, so no friends, hearts or stamina carry over. The limit of 30
        // is the second number in the title "Friends (0/30)".
        context.m_UserFriend = std::make_shared<UserFriendModel>();
        context.m_UserFriend->limitFriend = 30;
        // Above the 36 that scouting needs. Only the level test sets another value.
        context.m_PlayerLevel = 40;
        context.isGetAllFriend = false;
    }
    void TearDown() override {
        DbManager::ClearInstance();
        NotificationManager::Instance().Reset();
        GuildFundFixture::TearDown();
    }
    // Looks the book up on each call. Some tests replace it in the game context, and a reference
    // kept from before would then point at the old one.
    UserFriendModel& Book() { return *GameContext::GetIntance().m_UserFriend; }
    PopupFriendController* Open(int tab) {
        PopupFriendController* popup = PopupFriendController::ShowYourself(tab);
        RunFor(0.5f);  // past the opening animation, so taps land where they aim
        return popup;
    }
    // The friend list as the server sends it, read by the push handling and the popup.
    void DeliverFriends(const std::vector<Player>& players) { Deliver(DataSender::FRIEND_LIST, Users(players)); }
    int Rows(const std::string& rows) const {
        // Counts upwards from item_0 and stops at the first row that is not shown, so a hidden row
        // also hides the ones after it from the count.
        int n = 0;
        while (Shows(rows + "item_" + std::to_string(n))) ++n;
        return n;
    }
};

TEST_F(PopupFriendControllerTest, ScoutingOpensFromLevel36AndBelowItAToastLeavesEveryTabOff) {
    struct Case {
        int level;
        bool opens;
    };
    // 35 and 36 stand on both sides of the required level. The closed case has to come first,
    // because the request count below is taken over the whole test: 0 after the first case, 1
    // after the second.
    for (const Case c : {Case{35, false}, Case{36, true}}) {
        SCOPED_TRACE(c.level);
        GameContext::GetIntance().m_PlayerLevel = c.level;
        const int toasts = Toast::ShownCount();
        PopupFriendController* popup = Open(PopupFriendController::TAB_SCOUT);
        ASSERT_NE(popup, nullptr);
        // -1 means that no tab is chosen. The refused tab does not fall back to another one.
        EXPECT_EQ(popup->currTab, c.opens ? PopupFriendController::TAB_SCOUT : -1);
        EXPECT_EQ(Toast::ShownCount() - toasts, c.opens ? 0 : 1);
        if (!c.opens) {
            EXPECT_EQ(Toast::LastText(), "Reach level 36 to unlock");
        }
        EXPECT_EQ(Shows(kPanels + "PanelScout"), c.opens);
        // The panel exists in both cases. Below the level it is just not shown.
        EXPECT_NE(popup->m_PanelScout.get(), nullptr);
        // Below the level every tab must be off, including the one that was asked for. At 36 only
        // the tab with id 3 is on.
        for (const auto& tab : popup->m_Tabs) EXPECT_EQ(tab->isOn(), c.opens && tab->tabId == 3) << tab->tabId;
        EXPECT_EQ(CountSent(DataSender::FRIEND_SCOUT_STATUS), c.opens ? 1 : 0);
        engine::Destroy(popup->sceneObject());
        RunFrames(2);
    }
}

TEST_F(PopupFriendControllerTest, TheFriendListIsKeptFor60SecondsAndAskedAgainOnceARequestWasAnswered) {
    PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CountSent(DataSender::FRIEND_LIST), 1);
    // The reply fills the rows, but the title is only written when a tab is chosen, so it still
    // shows 0 friends until the next visit.
    DeliverFriends({{7101, {0, 0, 0}}, {7102, {0, 0, 60}}});
    RunFrames(1);
    EXPECT_EQ(Rows(kFriendRows), 2);
    EXPECT_EQ(TextOf(kPopup + "Content/TextTitle"), "Friends (0/30)");  // set when the tab was chosen

    // Within 60 s a visit to tab 0 reads the book.
    popup->TabOnClick(PopupFriendController::TAB_APPLY);
    // Moves the clock without running frames. About 50 s after the reply the list is still inside
    // its 60 s, so the count of requests stays at 1.
    SetUtcNowMs(engine::Clock::UtcNowMs() + 50'000);
    popup->TabOnClick(PopupFriendController::TAB_FRIEND_LIST);
    RunFrames(1);
    EXPECT_EQ(CountSent(DataSender::FRIEND_LIST), 1);
    EXPECT_EQ(TextOf(kPopup + "Content/TextTitle"), "Friends (2/30)");

    // A request accepted on tab 2 makes the next visit ask again.
    popup->TabOnClick(PopupFriendController::TAB_APPLY_LIST);
    Deliver(DataSender::FRIEND_APPLY_LIST, Users({{7201, {0, 0, 0}}}));
    ASSERT_TRUE(Click(kApplyRows + "item_0/ButtonYes"));
    RunFrames(1);
    // The answer is a pair: the applicant's id, then 1 to accept. Refusing sends 0 in the same
    // place.
    ASSERT_EQ(SentPayloads(DataSender::FRIEND_RESPONES_APPLY).back().aLong(), (Longs{7201, 1}));
    Deliver(DataSender::FRIEND_RESPONES_APPLY, guildtest::Vector({7201, 1}));
    // The reply alone moves the applicant into the book, before any new list is fetched.
    EXPECT_NE(Book().GetFiendById(7201), nullptr);
    popup->TabOnClick(PopupFriendController::TAB_FRIEND_LIST);
    RunFrames(1);
    // Less than 60 s have passed since the list came in, so the second request comes from the
    // answered application and not from the list's age.
    EXPECT_EQ(CountSent(DataSender::FRIEND_LIST), 2);

    // Past 60 s the list is asked again as well.
    DeliverFriends({{7101, {0, 0, 0}}});
    popup->TabOnClick(PopupFriendController::TAB_APPLY);
    // A list was delivered just before, which settles the earlier reason for asking. Only the 61 s
    // can cause the third request.
    SetUtcNowMs(engine::Clock::UtcNowMs() + 61'000);
    popup->TabOnClick(PopupFriendController::TAB_FRIEND_LIST);
    RunFrames(1);
    EXPECT_EQ(CountSent(DataSender::FRIEND_LIST), 3);
}

TEST_F(PopupFriendControllerTest, AnEmptyFriendListOffersToFindFriends) {
    PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
    ASSERT_NE(popup, nullptr);
    // The message box comes from an empty reply, not from opening the tab. An empty book alone
    // says nothing until the server has answered.
    DeliverFriends({});
    RunFrames(1);
    ASSERT_TRUE(Shows("Canvas/PopupMessage(Clone)"));
    ASSERT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    RunFrames(2);
    EXPECT_EQ(popup->currTab, PopupFriendController::TAB_APPLY);
    // The button does more than change the tab: the tab it leads to asks for its recommendations.
    EXPECT_EQ(CountSent(DataSender::FRIEND_RECOMMEND), 1);
}

TEST_F(PopupFriendControllerTest, TheCellShowsAttackForATeamWithPowerAndBossForABossWithHpLeft) {
    struct Case {
        const char* name;
        Player player;
        bool attack, boss;
    };
    // One monster with 40 HP left. The cases below change only the HP or the team power, to show
    // that the two buttons do not depend on each other.
    const Longs alive{0, 0, 0, 999, 5000, kMonster, 10, 40, 100};
    // The boss counts as alive by the sum of the HP of its monsters, so two monsters at 0 hide the
    // button and a single HP shows it. Power 0 hides the attack but not the boss.
    const Case cases[] = {
        {"team, no boss", {7101, {0, 0, 0}, 1200}, true, false},
        {"power 0", {7102, {0, 0, 0}, 0}, false, false},
        {"boss with HP", {7103, alive, 1200}, true, true},
        {"boss HP summing to 0", {7104, {0, 0, 0, 999, 5000, kMonster, 10, 0, 100, kMonster, 10, 0, 100}, 1200},
         true, false},
        {"boss with 1 HP", {7105, {0, 0, 0, 40, 5000, kMonster, 10, 1, 100}, 0}, false, true},
    };
    PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        // Each case gets a book with a single friend, so its row is always item_0. FillData then
        // redraws the open panel from the new book, without a reply.
        GameContext::GetIntance().m_UserFriend = std::make_shared<UserFriendModel>();
        Book().AddFriend(std::make_shared<FriendModel>(UserOf(c.player)));
        popup->m_PanelListFriend->FillData();
        RunFrames(1);
        const std::string row = kFriendRows + "item_0";
        ASSERT_TRUE(Shows(row)) << c.name;
        EXPECT_EQ(Shows(row + "/ButtonAttack"), c.attack) << c.name;
        EXPECT_EQ(Shows(row + "/ButtonBoss"), c.boss) << c.name;
        // Both heart states are 0 in every case, which means nothing to send and nothing to
        // collect, so neither button shows.
        EXPECT_FALSE(Shows(row + "/ButtonSend")) << c.name;
        EXPECT_FALSE(Shows(row + "/ButtonReceive")) << c.name;
    }
    // The row is the one from the last case. Its last login is 0, and that reads as online.
    EXPECT_EQ(TextOf(kFriendRows + "item_0/TextLastLogin"), "Online");
}

TEST_F(PopupFriendControllerTest, TappingAFriendsAvatarOpensItsProfileWithTheSixHeroesOfItsTeam) {
    LineUp::RegisterTemplate();
    PopupPlayerInfoNew::RegisterTemplate();
    pbdson::PbUser user = UserOf({7101, {0, 0, 0}, 1200, "Mirela"});
    // Six heroes with the keys 101 to 106. Each needs a model in the tables as well as an entry in
    // the friend's team, since the entry carries only the id and the level.
    for (int key = 1; key <= 6; ++key) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = 100 + key;
        hero->genWeapon = 1;
        DbManager::GetInstance().m_ListHeroModel.push_back(hero);
        pbdson::PbTeamHeroInfo entry;
        entry.set_heroId(100 + key);
        entry.set_level(10 * key);
        user.team().push_back(entry);
    }
    Book().AddFriend(std::make_shared<FriendModel>(user));
    PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
    ASSERT_NE(popup, nullptr);
    // The friend was put into the book by hand and no reply is delivered, so the panel has to be
    // told to draw.
    popup->m_PanelListFriend->FillData();
    RunFrames(1);
    // The avatar lies inside the row. The tap must reach the avatar itself for the profile to
    // open.
    ASSERT_TRUE(Click(kFriendRows + "item_0/PlayerAvatar")) << "the avatar takes its own tap";
    RunFrames(1);
    auto* profile = engine::SceneObject::FindFirst<PopupPlayerInfoNew>();
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->m_TextPlayername->text(), "Mirela");
    ASSERT_EQ(profile->m_Rows.size(), 1u);
    engine::SceneObject* row = profile->m_Rows[0].get();
    for (int i = 0; i < 6; ++i) {
        // Heads 0 to 2 stand in the front line and 3 to 5 in the back line, numbered through: the
        // fourth hero is Back/Head3, not Back/Head0.
        const std::string head = std::string(i < 3 ? "Front" : "Back") + "/Head" + std::to_string(i);
        engine::SceneObject* shown = row->FindChild(head);
        ASSERT_NE(shown, nullptr) << head;
        EXPECT_TRUE(shown->activeInHierarchy()) << head;
    }
    EXPECT_TRUE(profile->m_GroupAction->activeSelf()) << "send-message and delete actions";
}

TEST_F(PopupFriendControllerTest, AFriendsBossIsFoughtAs442AndSmashedAs447WithTheFriendIdInFront) {
    Book().numberStamina = 4;
    Book().maxnumberStamina = 10;
    PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
    ASSERT_NE(popup, nullptr);
    DeliverFriends({{7103, {0, 0, 0, 999, 5000, kMonster, 10, 40, 100}}});
    RunFrames(1);
    ASSERT_TRUE(Click(kFriendRows + "item_0/ButtonBoss"));
    RunFrames(2);
    auto* boss = engine::SceneObject::Find("Canvas/PopupAtkBossScout(Clone)");
    ASSERT_NE(boss, nullptr);
    PopupAtkBossScout* attack = boss->Get<PopupAtkBossScout>();
    ASSERT_NE(attack, nullptr);
    // The test calls the two callbacks directly, in place of choosing a team on screen. Both must
    // be set before that.
    ASSERT_TRUE(attack->battleCallback && attack->smashCallback);
    const Longs lineUp{1011, 0, 0, 0, 0, 0, -1};
    attack->battleCallback(lineUp);
    Longs smash{3};
    // A smash carries one number more than a fight, in front of the line-up, here 3. The list
    // becomes {3, 1011, 0, 0, 0, 0, 0, -1} before the next line replaces the hero.
    smash.insert(smash.end(), lineUp.begin(), lineUp.end());
    // Only the low 32 bits are kept, so 0x1'0000'0001 is sent as 1.
    smash[1] = 0x1'0000'0001;  // a hero id past 32 bits goes narrowed
    attack->smashCallback(smash);
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::FRIEND_HELP_FIGHT).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::FRIEND_HELP_FIGHT)[0].aLong(), (Longs{7103, 1011, 0, 0, 0, 0, 0, -1}));
    ASSERT_EQ(SentPayloads(DataSender::SMASH_HELP_FIGT_BOSS).size(), 1u);
    // The friend's id goes in front of whatever the callback was given: 7103, then the 3, then the
    // line-up.
    EXPECT_EQ(SentPayloads(DataSender::SMASH_HELP_FIGT_BOSS)[0].aLong(), (Longs{7103, 3, 1, 0, 0, 0, 0, 0, -1}));
}

TEST_F(PopupFriendControllerTest, RecommendationsLeaveOutThePlayersFriends) {
    Book().AddFriend(std::make_shared<FriendModel>(UserOf({7101, {0, 0, 0}})));
    PopupFriendController* popup = Open(PopupFriendController::TAB_APPLY);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(CountSent(DataSender::FRIEND_RECOMMEND), 1);
    // The friend 7101 stands in the middle of the reply, which shows that leaving it out keeps the
    // order of the others: 7301, 7302.
    Deliver(DataSender::FRIEND_RECOMMEND, Users({{7301, {0, 0, 0}}, {7101, {0, 0, 0}}, {7302, {0, 0, 0}}}));
    RunFrames(1);
    std::vector<int> ids;
    for (const auto& f : popup->m_PanelApply->listFriendRecommend) ids.push_back(f->userInfo.id());
    EXPECT_EQ(ids, (std::vector<int>{7301, 7302}));
    EXPECT_EQ(Rows(kPanels + "PanelApply/ListRecommend/Viewport/Content/"), 2);

    // Back on the tab the kept list shows without a new request; applying from a row drops it.
    popup->TabOnClick(PopupFriendController::TAB_APPLY_LIST);
    popup->TabOnClick(PopupFriendController::TAB_APPLY);
    RunFrames(1);
    EXPECT_EQ(CountSent(DataSender::FRIEND_RECOMMEND), 1);
    ASSERT_TRUE(Click(kPanels + "PanelApply/ListRecommend/Viewport/Content/item_0/ButtonApply"));
    RunFrames(1);
    // The row stood for 7301, the first recommendation. It leaves the list with the tap, before
    // any reply, so the same player cannot be asked twice from it.
    EXPECT_EQ(SentPayloads(DataSender::FRIEND_APPLY).back().aLong(), (Longs{7301}));
    EXPECT_EQ(popup->m_PanelApply->listFriendRecommend.size(), 1u);
}

TEST_F(PopupFriendControllerTest, ATypedIdIsSentOnlyWhenItIsAWholePositiveNumber) {
    struct Case {
        const char* typed;
        // Empty when nothing may be sent for this text.
        std::optional<int64_t> sent;
    };
    // Blanks around the number are allowed. "12x" must not be read as 12, and 0 and -5 are numbers
    // but not valid ids.
    const Case cases[] = {{"7301", 7301}, {" 7302 ", 7302}, {"", std::nullopt},     {"abc", std::nullopt},
                          {"12x", std::nullopt}, {"-5", std::nullopt}, {"0", std::nullopt}};
    PopupFriendController* popup = Open(PopupFriendController::TAB_APPLY);
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        // Payloads add up over the cases, so a refused text is recognised by the count not
        // growing.
        const size_t before = SentPayloads(DataSender::FRIEND_APPLY).size();
        popup->m_PanelApply->m_InputId->SetText(c.typed);
        ASSERT_TRUE(Click(kPanels + "PanelApply/ButtonApply"));
        RunFrames(1);
        const auto sent = SentPayloads(DataSender::FRIEND_APPLY);
        ASSERT_EQ(sent.size(), before + (c.sent ? 1 : 0)) << c.typed;
        if (c.sent) {
            EXPECT_EQ(sent.back().aLong(), (Longs{*c.sent})) << c.typed;
        }
    }
}

TEST_F(PopupFriendControllerTest, RefusingAllIsOne435AndTheBadgeClearsWhenNoRequestIsLeft) {
    // The flag in the book and the entry in the notifications are two separate states. The end of
    // the test checks that both are cleared.
    Book().haveReqApply = true;
    NotificationManager::Instance().EnableNotifyId(NotificationManager::ID_NOTIFY_FRIEND);
    PopupFriendController* popup = Open(PopupFriendController::TAB_APPLY_LIST);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shows(kPopup + "Content/Tabs/Tab2/Notify"));
    EXPECT_EQ(CountSent(DataSender::FRIEND_APPLY_LIST), 1);
    Deliver(DataSender::FRIEND_APPLY_LIST, Users({{7201, {0, 0, 0}}, {7202, {0, 0, 300}}, {7203, {0, 0, 0}}}));
    RunFrames(1);
    EXPECT_EQ(TextOf(kPanels + "PanelListApply/TextCount"), "3");
    ASSERT_TRUE(Click(kPanels + "PanelListApply/ButtonDeleteAll"));
    RunFrames(1);
    const auto sent = SentPayloads(DataSender::FRIEND_RESPONES_APPLY);
    ASSERT_EQ(sent.size(), 1u);
    // One request holds all three refusals as pairs of id and 0, in the order of the list, instead
    // of a request for each applicant.
    EXPECT_EQ(sent[0].aLong(), (Longs{7201, 0, 7202, 0, 7203, 0}));

    // A reply naming some of them (and one unknown id) keeps the badge.
    Deliver(DataSender::FRIEND_RESPONES_APPLY, guildtest::Vector({7201, 0, 9999, 0}));
    RunFrames(1);
    // Of the three applicants only 7201 is named in the reply, which leaves 2. The unknown id 9999
    // takes nothing away.
    EXPECT_EQ(TextOf(kPanels + "PanelListApply/TextCount"), "2");
    EXPECT_TRUE(Book().haveReqApply);
    EXPECT_TRUE(Shows(kPopup + "Content/Tabs/Tab2/Notify"));
    // Names the last two. Only when the list becomes empty do the flag, the notification and the
    // tab's badge go off together.
    Deliver(DataSender::FRIEND_RESPONES_APPLY, guildtest::Vector({7202, 0, 7203, 0}));
    RunFrames(1);
    EXPECT_EQ(TextOf(kPanels + "PanelListApply/TextCount"), "0");
    EXPECT_FALSE(Book().haveReqApply);
    EXPECT_FALSE(NotificationManager::Instance().ContainsNotifyId(NotificationManager::ID_NOTIFY_FRIEND));
    EXPECT_FALSE(Shows(kPopup + "Content/Tabs/Tab2/Notify"));
    EXPECT_EQ(Book().GetNumberFriend(), 0);  // refused, none became a friend
}

TEST_F(PopupFriendControllerTest, SendAndReceiveAllIsSentOnlyWithAPendingHeart) {
    struct Case {
        const char* name;
        std::vector<Player> friends;
        bool sends;
    };
    // The first number is the receive state and the second the give state. Only the value 1 is
    // pending: {0, 1} can give and {1, 2} can collect, while 0 and 2 leave nothing to do on either
    // side.
    const Case cases[] = {
        {"none pending", {{7101, {0, 0, 0}}, {7102, {2, 2, 0}}, {7103, {2, 0, 0}}}, false},
        {"a heart to give", {{7101, {0, 0, 0}}, {7102, {0, 1, 0}}}, true},
        {"a heart to collect", {{7101, {2, 2, 0}}, {7102, {1, 2, 0}}}, true},
        {"no friends", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameContext::GetIntance().m_UserFriend = std::make_shared<UserFriendModel>();
        // The friends go into the book before the popup opens, and Book() already returns the new
        // one set in the line above.
        for (const Player& p : c.friends) Book().AddFriend(std::make_shared<FriendModel>(UserOf(p)));
        PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
        ASSERT_NE(popup, nullptr);
        popup->m_PanelListFriend->FillData();
        const int before = CountSent(DataSender::FRIEND_SEND_AND_RECEIVE);
        // The button can be tapped in every case. Whether a request goes out is decided by the
        // heart states.
        ASSERT_TRUE(Click(kPanels + "PanelListFriend/ButtonSendAndReceive"));
        RunFrames(1);
        EXPECT_EQ(CountSent(DataSender::FRIEND_SEND_AND_RECEIVE) - before, c.sends ? 1 : 0);
        engine::Destroy(popup->sceneObject());
        RunFrames(2);
    }
}

TEST_F(PopupFriendControllerTest, TheSendAndReceiveReplyPaysTheHeartsAndSettlesEveryPendingState) {
    GameContext::GetIntance().m_Heart = 5;
    PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
    ASSERT_NE(popup, nullptr);
    // The three friends cover both states pending, only giving, and only collecting.
    DeliverFriends({{7101, {1, 1, 0}}, {7102, {0, 1, 0}}, {7103, {1, 0, 0}}});
    RunFrames(1);
    Deliver(DataSender::FRIEND_SEND_AND_RECEIVE, guildtest::Vector({3, 1, 21, 9, 4}));
    RunFrames(2);
    // 9 is the fourth number of the reply and also the 5 hearts held before plus its last number,
    // 4.
    EXPECT_EQ(GameContext::GetIntance().m_Heart, 9);
    EXPECT_EQ(TextOf(kPanels + "PanelListFriend/TextHeart"), "9");
    for (int id : {7101, 7102, 7103}) {
        auto f = Book().GetFiendById(id);
        ASSERT_NE(f, nullptr);
        // Only rules out the pending states, for each friend in turn. The reply names no friends,
        // so the whole book has to be settled from it.
        EXPECT_NE(f->giveHeartStatus, FriendModel::STT_ENABLE_GIVE) << id;
        EXPECT_NE(f->receiveHeartStt, FriendModel::STT_HAVE_RECEIVE) << id;
    }
    EXPECT_FALSE(Book().CheckEnableSendAndReceive());
}

TEST_F(PopupFriendControllerTest, AfterALongPauseTheStaminaTickGivesOnePointAndRestartsTheCountdown) {
    UserFriendModel& book = Book();
    book.numberStamina = 0;
    book.maxnumberStamina = 5;
    // 600 s for each further point, with 10 s left until the first one.
    book.timeRefreshStamina = 600;
    book.timeCountdownStamina = TimeStruct(10);
    PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(kPanels + "PanelListFriend/TextStamina"), "00:00:10");
    // 5'000 s pass in a single step. That is 4'990 s beyond the countdown, enough for eight more
    // periods of 600 s, yet the tick gives one point and does not catch up.
    SetUtcNowMs(engine::Clock::UtcNowMs() + 5'000'000);
    RunFrames(1);
    EXPECT_EQ(book.numberStamina, 1);
    // The countdown starts again from the full 600 s. The time by which it was overrun is not
    // taken off.
    EXPECT_EQ(book.timeCountdownStamina.time, 600);
    // The label shows the countdown while there is no stamina, and the amount as soon as there is
    // some.
    EXPECT_EQ(TextOf(kPanels + "PanelListFriend/TextStamina"), "1 / 5");
}

}  // namespace

namespace {

TEST_F(PopupFriendControllerTest, FriendAndApplicantNamesShowAsWritten) {
    // Players choose their names, so a name can contain markup. It has to appear letter by letter
    // instead of colouring the text.
    const std::string name = "<color=red>Tamsin</color>";
    Book().AddFriend(std::make_shared<FriendModel>(UserOf({7103, {0, 0, 0}, 1000, name})));
    PopupFriendController* popup = Open(PopupFriendController::TAB_FRIEND_LIST);
    ASSERT_NE(popup, nullptr);
    popup->m_PanelListFriend->FillData();
    popup->TabOnClick(PopupFriendController::TAB_APPLY_LIST);
    Deliver(DataSender::FRIEND_APPLY_LIST, Users({{7201, {0, 0, 0}, 0, name}}));
    RunFrames(1);
    for (const std::string& label : {kFriendRows + "item_0/TextName", kApplyRows + "item_0/TextName"}) {
        // Looks the label up by Find and not by Shows, because the friend list is no longer the
        // open tab. The check for null keeps a missing label from crashing the test before the
        // assertion reports it.
        auto* text = Find(label) ? Find(label)->Get<engine::Text>() : nullptr;
        ASSERT_NE(text, nullptr) << label;
        EXPECT_EQ(text->text(), name) << label;
        // The text alone would be equal even if the markup were applied on screen. Only with rich
        // text switched off are the tags drawn as written.
        EXPECT_FALSE(text->richText()) << label;
    }
}

}  // namespace
