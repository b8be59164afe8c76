// The hub's button groups: the campaign gates, the bottom-left flags and red dots, the friend status,
// the bag red dot and the village switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/Application.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/utils/Utils.h"
#include "frame/popups/RevealTemplates.h"
#include "heroes/list/HeroListNewScene.h"
#include "home/PanelHome2Groups.h"
#include "home/PopupMailBox.h"
#include "guild/ChatDataManager.h"
#include "guild/chat/PopupChatNew.h"
#include "state/models/UserFriendModel.h"

namespace {

using hubtest::List;
using hubtest::Longs;
using hubtest::Vector;

class PanelHome2GroupsTest : public hubtest::HubFixture {};

TEST_F(PanelHome2GroupsTest, CampaignGatesToastBelowTheirLevelAndOpenAbove) {
    struct Case {
        const char* button;
        int gate;
        int level;
        bool opens;
    };
    // Each button is tried on both sides of its gate, because the gates do not agree on the edge.
    // The first two open only past their level, refused at 150 and open at 151. The land button
    // opens on reaching it, refused at 220 and open at 221.
    const Case cases[] = {
        {"Canvas/PanelBottom/GroupButton/ButtonMonster", 150, 150, false},
        {"Canvas/PanelBottom/GroupButton/ButtonMonster", 150, 151, true},
        {"Canvas/PanelBottom/GroupButton/ButtonSummonOrb", 59, 59, false},
        {"Canvas/PanelBottom/GroupButton/ButtonSummonOrb", 59, 60, true},
        {"Canvas/PanelBottomRight/ButtonLand", 221, 220, false},
        {"Canvas/PanelBottomRight/ButtonLand", 221, 221, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at " + std::to_string(c.level));
        StaticData::m_LastCampaignLevelId = c.level;
        Enter();
        // Drops what entering and the earlier cases logged, so the warning looked for below can
        // come only from this click.
        log.Clear();
        ASSERT_TRUE(Click(c.button));
        // None of these features has its screen here, so passing the gate shows as the
        // not-available warning. A refusal shows as the toast that names the level to clear.
        if (c.opens)
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "---- Feature not available yet: "));
        else
            EXPECT_TRUE(ToastSaid(Utils::GetTextRequireClearCampagin(c.gate)));
    }
}

TEST_F(PanelHome2GroupsTest, TheHeroButtonOpensTheHeroList) {
    RevealTemplates::RegisterAll();
    // With the scene registered the same button really loads it, where it would otherwise end in
    // the not-available warning.
    HeroListNewScene::RegisterScene();
    Enter();
    log.Clear();
    ASSERT_TRUE(Click("Canvas/PanelBottom/GroupButton/ButtonHeroes"));
    RunFrames(3);
    EXPECT_FALSE(log.Contains(engine::LogType::Warning, HubEntries::kNotAvailableLog));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), HeroListNewScene::kSceneName);
}

TEST_F(PanelHome2GroupsTest, TheGuildButtonAsksTheGuildStatusAbove61) {
    StaticData::m_LastCampaignLevelId = 61;
    Enter();
    ASSERT_TRUE(Click("Canvas/PanelBottom/GroupButton/ButtonGuild"));
    RunFrames(2);
    EXPECT_TRUE(ToastSaid(Utils::GetTextRequireClearCampagin(61)));
    // A refused click must stop before the request goes out, not merely show the toast as well.
    EXPECT_EQ(SentCount(427), 0u);
    // The level changes without entering again, so the second click also shows that the gate reads
    // it at the moment of the click.
    StaticData::m_LastCampaignLevelId = 62;
    ASSERT_TRUE(Click("Canvas/PanelBottom/GroupButton/ButtonGuild"));
    RunFrames(2);
    EXPECT_EQ(SentCount(427), 1u);
}

TEST_F(PanelHome2GroupsTest, TheForgeWaitsForQuestFifteen) {
    // Quest 14 has to be in the table although the gate is about quest 15: the refusal quotes its
    // number and title.
    AddQuests({hubtest::Quest(14, HomeQuestTemplate::QUEST_TOWER),
               hubtest::Quest(15, HomeQuestTemplate::QUEST_TOWER)});
    Enter();
    // The first number is the state, here in progress, and the second the quest the player is on.
    // Being on quest 14 means it is not done yet, so the forge stays shut.
    Deliver(261, Vector({1, 14}));
    ASSERT_TRUE(Click("Canvas/PanelBottom/GroupButton/ButtonForge"));
    EXPECT_TRUE(ToastSaid("Requires complete quest \n14. Quest title 14"));
    // Once the player is on quest 15, quest 14 is behind him and the gate lets the click through
    // to the absent scene.
    Deliver(261, Vector({1, 15}));
    ASSERT_TRUE(Click("Canvas/PanelBottom/GroupButton/ButtonForge"));
    EXPECT_TRUE(NotAvailableShown("ForgeScene"));
}

TEST_F(PanelHome2GroupsTest, StatusRepliesRaiseTheRedDotsAndCollectRepliesLowerThem) {
    Enter();
    // Entering the hub asks for each of these statuses exactly once, before any reply is delivered
    // by the test.
    for (int id : {307, 430, 607, 309}) EXPECT_EQ(SentCount(id), 1u) << id;
    NotificationManager& notices = NotificationManager::Instance();
    // Daily quests and invitations skip their first vector.
    Deliver(307, List({Longs({0, 1}), Longs({5, 0})}));
    Deliver(607, List({Longs({1}), Longs({0})}));
    // Challenges have no vector to skip: the flag is read from the first one, whose second number
    // is 0 here and 1 further down.
    Deliver(309, List({Longs({3, 0})}));
    EXPECT_FALSE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_QUEST));
    EXPECT_FALSE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_INVITE_FRIEND));
    EXPECT_FALSE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_CHALLENGES));

    // Now the 1 stands in the vectors that count and 0 in the skipped ones, the reverse of the
    // first round. Reading the wrong vector would fail one round or the other.
    Deliver(307, List({Longs({0, 0}), Longs({5, 1})}));
    Deliver(607, List({Longs({0}), Longs({1})}));
    Deliver(309, List({Longs({3, 1})}));
    EXPECT_TRUE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_QUEST));
    EXPECT_TRUE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_INVITE_FRIEND));
    EXPECT_TRUE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_CHALLENGES));

    // A later status without a reward does not lower a flag; the collect replies do.
    Deliver(307, List({Longs({0, 0})}));
    EXPECT_TRUE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_QUEST));
    // 308, 608 and 310 are the collect replies to the statuses 307, 607 and 309. Their arrival is
    // enough to lower the flag; the payload is empty.
    for (int id : {308, 608, 310}) Deliver(id, Vector({}));
    EXPECT_FALSE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_QUEST));
    EXPECT_FALSE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_INVITE_FRIEND));
    EXPECT_FALSE(notices.ContainsNotifyId(NotificationManager::ID_NOTIFY_CHALLENGES));
}

TEST_F(PanelHome2GroupsTest, FriendStatusFillsTheFriendBookAndReadsMissingValuesAsZero) {
    Enter();
    GameContext& context = GameContext::GetIntance();
    // Read by position, counting from 0: heart 5, friend limit 30, stamina 2 of 10, countdown 60;
    // position 6 tells of a waiting request, 7 of a scout, and the team starts at 8. Only one team
    // number is sent, so the second reads as 0 and the team is {1234, 0}.
    Deliver(430, Vector({5, 30, 2, 10, 60, 100, 1, 0, 1234}));
    ASSERT_TRUE(context.m_UserFriend);
    EXPECT_EQ(context.m_Heart, 5);
    EXPECT_EQ(context.m_UserFriend->limitFriend, 30);
    EXPECT_EQ(context.m_UserFriend->maxnumberStamina, 10);
    EXPECT_EQ(context.m_UserFriend->timeCountdownStamina.time, 60);
    EXPECT_TRUE(context.m_UserFriend->haveReqApply);
    EXPECT_FALSE(context.m_UserFriend->haveScout);
    EXPECT_EQ(context.m_UserFriend->team, (std::vector<int>{1234, 0}));
    // The icon on the chat button follows the waiting request: shown for the 1 at position 6 and
    // hidden again by the 0 in the next reply.
    EXPECT_TRUE(Find("Canvas/PanelBottomLeft/ButtonChat/IconNotifyFriend")->activeSelf());

    Deliver(430, Vector({5, 30, 2, 10, 60, 100, 0, 1, 1, 2, 3, 4, 5, 6, 7}));
    // Positions 8 to 14 hold seven numbers and all are taken. They replace the former team instead
    // of being added to it.
    EXPECT_EQ(context.m_UserFriend->team, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(context.m_UserFriend->haveScout);
    EXPECT_FALSE(Find("Canvas/PanelBottomLeft/ButtonChat/IconNotifyFriend")->activeSelf());

    // Three values only: the rest reads 0 and the team stays.
    Deliver(430, Vector({9, 12, 3}));
    EXPECT_EQ(context.m_Heart, 9);
    EXPECT_EQ(context.m_UserFriend->numberStamina, 3);
    EXPECT_EQ(context.m_UserFriend->maxnumberStamina, 0);
    EXPECT_FALSE(context.m_UserFriend->haveScout);
    // The reply ends before position 8, so there is no team to read. The single values fall back
    // to 0, but the team of the previous reply is kept.
    EXPECT_EQ(context.m_UserFriend->team, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PanelHome2GroupsTest, CampaignLevelOneAsksTheCampaignStatus) {
    // Set before entering, because the campaign status is asked for on the way into the hub.
    StaticData::m_LastCampaignLevelId = 1;
    Enter();
    EXPECT_EQ(SentCount(300), 1u);
    // The level is the second number of the first vector; 42 takes the place of the 1 set above.
    pbdson::CommonVector v = Longs({0, 42});
    Deliver(300, List({v}));
    EXPECT_EQ(StaticData::m_LastCampaignLevelId, 42);
}

TEST_F(PanelHome2GroupsTest, TheOtherGroupsOpenWhatThisClientHas) {
    Enter();
    ASSERT_TRUE(Click("Canvas/PanelBottomRight/ButtonAltar"));
    EXPECT_TRUE(ToastSaid(HubEntries::ComingSoonText()));
    PopupMailBox::RegisterTemplate();
    ASSERT_TRUE(Click("Canvas/PanelTopRight/ButtonMail"));
    EXPECT_FALSE(NotAvailableShown("PopupMailBox"));
    auto* mailBox = engine::SceneObject::FindFirst<PopupMailBox>();
    ASSERT_NE(mailBox, nullptr);
    // The mailbox is closed before the checks move on to the other groups.
    mailBox->ButtonCloseClick();
    RunFrames(1);
    EXPECT_FALSE(Find("Canvas/PanelTopRight/BtnTest")->activeSelf());
    ASSERT_TRUE(Click("Canvas/PanelLeft/GroupButton/ButtonFeedback"));
    auto* input = engine::SceneObject::FindFirst<PopupTextInput>();
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->m_ActionCb);
    // Calls the callback directly in place of a player confirming the text. The feedback then goes
    // out as action 115 with the text as its only string.
    input->m_ActionCb("The arena lags at night");
    RunFrames(2);
    auto sent = SentPayloads(115);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aString(), (std::vector<std::string>{"The arena lags at night"}));
    Enter();
    ASSERT_TRUE(Click("Canvas/PanelLeft/GroupButton/ButtonFriend"));
    RunFrames(1);
    auto* friends = engine::SceneObject::FindFirst<PopupFriendController>();
    ASSERT_NE(friends, nullptr);
    EXPECT_EQ(friends->currTab, PopupFriendController::TAB_FRIEND_LIST);
}

TEST_F(PanelHome2GroupsTest, BothChatButtonsOpenTheChatOnTheWorldChannel) {
    PopupChatNew::RegisterTemplate();
    for (const char* button : {"Canvas/PanelBottomLeft/ButtonChat", "Canvas/PanelLeft/GroupButton/ButtonChat"}) {
        SCOPED_TRACE(button);
        // The chat data is static. It is cleared for each button, and once more at the end so that
        // nothing reaches other tests.
        ChatDataManager::Clear();
        Enter();
        const size_t asked = SentCount(103);
        ASSERT_TRUE(Click(button));
        RunFrames(2);
        EXPECT_FALSE(NotAvailableShown("PopupChatNew"));
        auto* chat = engine::SceneObject::FindFirst<PopupChatNew>();
        ASSERT_NE(chat, nullptr);
        EXPECT_EQ(chat->m_CurrentTabId, PopupChatNew::TAB_WORLD);
        // Only a lower bound: opening the chat must ask for messages, but may do so more than
        // once.
        EXPECT_GE(SentCount(103), asked + 1);
        chat->ButtonCloseClick();
        // Gives the popup half a second to close. One left open would be found by the next pass in
        // place of its own.
        RunFor(0.5f);
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupChatNew>(), nullptr);
    }
    ChatDataManager::Clear();
}

TEST_F(PanelHome2GroupsTest, TheCommunityPageOpensTheAppLinkAndTheWebOnlyWhenTheAppDidNotTakeOver) {
    engine::Application::AllowUrlScheme("fb");
    Enter();
    ASSERT_TRUE(Click("Canvas/PanelTopRight/ButtonFacebook"));
    // The web page follows the app link only after a wait, and 1.1 seconds is enough to see it.
    // Both addresses are then in the list, the app link first.
    RunFor(1.1f);
    const auto& opened = engine::Application::OpenedUrls();
    ASSERT_EQ(opened.size(), 2u);
    // rfind with position 0 looks only at the start of the text, so this is a test for the prefix.
    EXPECT_EQ(opened[0].rfind(PanelHome2TopRight::kAppLinkPrefix, 0), 0u);
    EXPECT_EQ(opened[1].rfind(PanelHome2TopRight::kWebLinkPrefix, 0), 0u);

    ASSERT_TRUE(Click("Canvas/PanelTopRight/ButtonFacebook"));
    // Pausing and resuming stands for the other app coming to the front. The web page is then held
    // back, so the total goes from 2 to 3 and not to 4.
    Pause();
    RunFrames(1);
    Resume();
    RunFor(1.1f);
    EXPECT_EQ(engine::Application::OpenedUrls().size(), 3u);
    // The mark that the app was left must be down again, or the next click would start with it
    // already set.
    EXPECT_FALSE(Find("Canvas/PanelTopRight")->Get<PanelHome2TopRight>()->_leftApp);
}

}  // namespace
