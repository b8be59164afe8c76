// The client-wide pushes and the web-service reply rules, dispatched through the real network controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/NotificationManager.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/Slide.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"
#include "platform/InstallAttribution.h"
#include "requests/DataSender.h"
#include "state/DbFixture.h"
#include "state/bonus/BonusOnlineObject.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/context/Constants.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/context/ShopNotification.h"
#include "state/context/StaticData.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"
#include "state/models/UserFriendModel.h"

using engine::LogType;
using nettest::Action;

namespace {

const std::string kBox = "Canvas/PopupMessage(Clone)";
// Built from kBox, so it has to stay below it: constants of one source file are initialised in the
// order they are defined.
const std::string kContent = kBox + "/Content/";
const std::string kReveal = "Canvas/PopupShowBonusEffect(Clone)";

// Dereferences the serializer's result at once, so it is meant for messages that can be encoded;
// broken payloads are written as raw bytes.
engine::Bytes Encode(const pbdson::Message& message) {
    return *pbdson::PbMethodSerializer::SerializeToBytes(message);
}

// The general payload of numbers and texts. Nothing in it is named, so what a number means depends
// on its place and on the push that carries it.
pbdson::CommonVector Vector(std::vector<int64_t> longs, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    v.aString() = std::move(texts);
    return v;
}

// Web-service replies arrive as raw text and not as an encoded message.
engine::Bytes Text(const std::string& text) { return engine::Bytes(text.begin(), text.end()); }

// Delivers pushes by action id and reads the outcome from the shared state, the toasts and the
// scene objects. Push encodes a message, PushBytes passes bytes as they are, for payloads that
// must not decode, and Web sends JSON text.
class GlobalPushesTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        NetworkController::RegisterTemplate();
        PopupShowBonusEffect::RegisterTemplate();
        ItemCellTemplates::RegisterAll();
        UseWords({{"ACTION_ACCEPT", "Accept"}, {"MSG_FEED_BACK_SUSS", "Thanks"}, {"LBL_SHARD", "Shard"}});
        dbfixture::AddConsumable(ItemConsumable::ITEM_KEY_GOLD);  // rewards of gold show as this item
        recording = std::make_shared<platform::RecordingInstallAttribution>();
        // Tracking calls land in this recorder, where a test can read them. TearDown sets null, so
        // one test's recorder is not left installed for the next.
        platform::InstallAttribution::Set(recording);
    }
    void TearDown() override {
        platform::InstallAttribution::Set(nullptr);
        ServerFeedbackFixture::TearDown();
    }

    void Push(int id, const pbdson::Message& payload) { PushBytes(id, Encode(payload)); }
    void PushBytes(int id, engine::Bytes data) { Deliver(id, std::move(data)); }
    void Web(int id, const std::string& json) { PushBytes(id, Text(json)); }

    static pbdson::PbHero Hero(int64_t id, int heroKey) {
        pbdson::PbHero hero;
        hero.set_id(id);
        hero.set_heroId(heroKey);
        hero.set_level(1);
        hero.set_star(1);
        return hero;
    }
    // A static hero whose copies have power 115.
    static void AddStrongHero(int key) {
        // The power of 115 is the unit of the sums in the hero tests: two such heroes make 230.
        auto hero = dbfixture::AddHero(key, 3, HeroFaction::DARK);
        hero->mp_Attack = 10;
        hero->mp_Armor = 5;
        hero->mp_HpMax = 600;
    }
    static GameContext& gc() { return GameContext::GetIntance(); }
    static PlayerInventory& inv() { return PlayerInventory::GetInstance(); }

    std::shared_ptr<platform::RecordingInstallAttribution> recording;
};

// ---- messages for the player

TEST_F(GlobalPushesTest, ToastMessageAndSlideShowTheirTexts) {
    // The toast takes the first text alone.
    Push(DataSender::TOAST_MSG, Vector({}, {"Hello", "ignored"}));
    EXPECT_EQ(Toast::LastText(), "Hello");

    Push(DataSender::POPUP_MSG, Vector({}, {"Read me"}));
    ASSERT_TRUE(Shows(kBox));
    EXPECT_EQ(TextOf(kContent + "TextMessage"), "Read me");
    // The push has no title, so the title label is empty, and unlike the forced login this box can
    // be closed.
    EXPECT_EQ(TextOf(kContent + "TextTitle"), "");
    EXPECT_TRUE(IsActive(kContent + "ButtonClose"));

    // All texts run together into one line, each followed by three spaces, the last one included.
    Push(DataSender::SLIDE_MSG, Vector({}, {"one", "two"}));
    ASSERT_TRUE(Slide::m_Instance);
    EXPECT_EQ(Slide::m_Instance->m_Text->text(), "one   two   ");
}

TEST_F(GlobalPushesTest, UndecodablePayloadOfTheMessagePushesToastsAnError) {
    // Each byte has its top bit set, which in the protobuf encoding means that the number goes on.
    // The data ends first, so decoding fails for any message type.
    const engine::Bytes garbage = {0xff, 0xff, 0xff};
    for (int id : {DataSender::TOAST_MSG, DataSender::POPUP_MSG, DataSender::SLIDE_MSG}) {
        const int before = Toast::ShownCount();
        PushBytes(id, garbage);
        EXPECT_EQ(Toast::ShownCount(), before + 1) << id;
        EXPECT_EQ(Toast::LastText(), "Error message") << id;
    }
    // The error toast is all the player gets: neither a message box nor a slide is left half
    // built.
    EXPECT_FALSE(Shows(kBox));
    EXPECT_FALSE(Slide::m_Instance);
}

TEST_F(GlobalPushesTest, SlideIsDroppedInTheBattleScene) {
    // A scene of that name with nothing but a canvas is enough, because the slide depends on which
    // scene is active.
    engine::SceneManager::Register("BattleScene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
    engine::SceneManager::LoadScene("BattleScene");
    RunFrames(1);
    const int before = Toast::ShownCount();
    Push(DataSender::SLIDE_MSG, Vector({}, {"news"}));
    // In this scene even an undecodable slide stays silent, while elsewhere it raises the error
    // toast. The toast count taken before both pushes covers the good one and the broken one.
    PushBytes(DataSender::SLIDE_MSG, engine::Bytes{0xff, 0xff});
    EXPECT_FALSE(Slide::m_Instance);
    EXPECT_EQ(Toast::ShownCount(), before);
}

TEST_F(GlobalPushesTest, ForcedReloginHasNoCloseControlAndItsButtonGoesToTheLogin) {
    // Registered so that the button has a scene to load; the last check needs it to become the
    // active one.
    engine::SceneManager::Register("LoginScene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
    Deliver(DataSender::RE_LOGIN);
    ASSERT_TRUE(Shows(kBox));
    EXPECT_EQ(TextOf(kContent + "TextMessage"), "You have to re-login");
    EXPECT_EQ(TextOf(kContent + "ButtonAction1/TextAction1"), "Accept");
    // The player must not get past this box without logging in again, so the accept button is the
    // one control offered.
    EXPECT_FALSE(IsActive(kContent + "ButtonClose"));

    RunFor(0.5f);  // the box opens with its tween
    ASSERT_TRUE(Click(kContent + "ButtonAction1"));
    EXPECT_FALSE(Shows(kBox));
    // The box is gone at once after the click, but the scene change needs frames to finish.
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LoginScene");
}

TEST_F(GlobalPushesTest, FeedbackThanksAndTrackingGoesToTheAttributionService) {
    Deliver(DataSender::FEED_BACK);
    EXPECT_EQ(Toast::LastText(), "Thanks");

    Push(DataSender::TRACKING_REQUEST, Vector({}, {"af_purchase", "9.99", "usd"}));
    // A tracking push without texts has no event name, so it is dropped; the one recorded call
    // comes from the push before it.
    Push(DataSender::TRACKING_REQUEST, Vector({}, {}));
    ASSERT_EQ(recording->calls.size(), 1u);
    EXPECT_EQ(recording->calls[0].name, "LogEvent");
    EXPECT_EQ(recording->calls[0].texts, (std::vector<std::string>{"af_purchase", "9.99", "usd"}));
}

// ---- rewards and counters

TEST_F(GlobalPushesTest, ResourcePushesApplyTheirRewards) {
    // In these reward numbers the second is the new total of gold and the third the amount given.
    // The total is set, not added, so the pushes below take the gold from 500 to 900 with 400
    // given and on to 1000 with 100 given.
    Push(DataSender::UPDATE_RESOURCE, Vector({1, 500, 20}));
    EXPECT_EQ(gc().m_Gold, 500);

    // An empty reward is allowed and changes nothing.
    Push(DataSender::UPDATE_BONUS, Vector({}));
    EXPECT_EQ(gc().m_Gold, 500);
    Push(DataSender::UPDATE_BONUS, Vector({1, 900, 400}));
    EXPECT_EQ(gc().m_Gold, 900);

    Push(DataSender::PLAYER_LEVEL_UP, Vector({1, 1000, 100}));
    EXPECT_EQ(gc().m_Gold, 1000);
    // The level-up reward is also kept in the static data, where other code can pick it up, as the
    // push itself opens no reveal.
    ASSERT_NE(StaticData::m_BonusLevelUp, nullptr);
    EXPECT_FALSE(Shows(kReveal));  // nothing is shown by these pushes
}

TEST_F(GlobalPushesTest, OnlineRewardIsStoredOnlyWithRewardNumbers) {
    // A countdown alone brings no reward, so nothing is stored, just as for an empty push.
    Push(DataSender::BONUS_ONLINE_STATUS, Vector({300}));
    EXPECT_EQ(gc().bonusOnline, nullptr);
    Push(DataSender::BONUS_ONLINE_STATUS, Vector({}));
    EXPECT_EQ(gc().bonusOnline, nullptr);

    // The first number is the countdown and the rest is the reward, kept as raw numbers without
    // the countdown.
    Push(DataSender::BONUS_ONLINE_STATUS, Vector({300, 1, 50, 5}));
    ASSERT_NE(gc().bonusOnline, nullptr);
    EXPECT_EQ(gc().bonusOnline->timeCountdown.Time(), 300);
    EXPECT_EQ(gc().bonusOnline->listBonus, (std::vector<int64_t>{1, 50, 5}));
}

TEST_F(GlobalPushesTest, AccountNumbersFollowTheirPushes) {
    // The avatar's type, then its id. Both are needed, so the later push with one number changes
    // neither.
    Push(DataSender::ACCOUNT_CHANGE_AVATAR, Vector({1, 7}));
    EXPECT_EQ(gc().m_TypeAvatar, 1);
    EXPECT_EQ(gc().m_PlayerAvatarId, 7);
    Push(DataSender::ACCOUNT_CHANGE_AVATAR, Vector({2}));  // too short: unchanged
    EXPECT_EQ(gc().m_TypeAvatar, 1);

    Push(DataSender::AVATAR_FRAME_CHOOSE, Vector({4}));
    EXPECT_EQ(gc().m_AvatarFrameId, 4);
    // An empty push keeps the frame that was chosen before.
    Push(DataSender::AVATAR_FRAME_CHOOSE, Vector({}));
    EXPECT_EQ(gc().m_AvatarFrameId, 4);

    Push(DataSender::UPDATE_HERO_SLOT, Vector({150}));
    EXPECT_EQ(MiscData::m_HeroCapacity, 150);
    EXPECT_TRUE(log.Contains(LogType::Error, "-- Hero slot update:150"));
    // The slot push has another rule than the avatar pushes: without a number the capacity becomes
    // 0 and the old 150 is not kept.
    Push(DataSender::UPDATE_HERO_SLOT, Vector({}));
    EXPECT_EQ(MiscData::m_HeroCapacity, 0);
}

// ---- red dots

TEST_F(GlobalPushesTest, NotifyListGoesToTheRedDotRegistry) {
    // Set by hand before each push, so that the check shows the push itself cleared it; an empty
    // list counts as an answer too.
    gc().m_NeedUpdateNotify = true;
    pbdson::ListCommonVector empty;
    Push(DataSender::NOTIFY_GAME, empty);
    EXPECT_FALSE(gc().m_NeedUpdateNotify);
    EXPECT_TRUE(NotificationManager::Instance().m_ListNotifyId.empty());

    gc().m_NeedUpdateNotify = true;
    pbdson::ListCommonVector lists;
    // Only the first vector is read, so the 9 does not appear. 0x100000007 is 4294967303, that is
    // 2^32 + 7; the registry keeps ids as int, which leaves 7, while the log line still shows the
    // full number.
    lists.aVector() = {Vector({3, 5, 0x100000007}), Vector({9})};
    Push(DataSender::NOTIFY_GAME, lists);
    EXPECT_FALSE(gc().m_NeedUpdateNotify);
    EXPECT_EQ(NotificationManager::Instance().m_ListNotifyId, (std::vector<int>{3, 5, 7}));
    EXPECT_TRUE(log.Contains("-------- List notify server: 3,5,4294967303"));
}

TEST_F(GlobalPushesTest, NotifyUpdateAddsOnlyNewIds) {
    gc().listNotify = {3};
    pbdson::ListCommonVector lists;
    // The 3 is already known and the second 4 repeats the first, so a single 4 is added. The order
    // of the list is kept.
    lists.aVector() = {Vector({3, 4, 4})};
    Push(DataSender::NOTIFY_GAME_UPDATE, lists);
    EXPECT_EQ(gc().listNotify, (std::vector<int64_t>{3, 4}));
    // A push without any vector adds nothing and, unlike a full list, clears nothing.
    Push(DataSender::NOTIFY_GAME_UPDATE, pbdson::ListCommonVector());
    EXPECT_EQ(gc().listNotify, (std::vector<int64_t>{3, 4}));
}

TEST_F(GlobalPushesTest, ShopNotificationWaitsForItsSwitch) {
    Push(DataSender::SHOPPING_NOTIFY, Vector({}, {"{}"}));
    EXPECT_TRUE(StaticData::m_ShopNotification.empty());
    // The switch is a static that outlives the test, so it is turned off again right after the
    // push.
    Constants::ENABLE_POPUP_HEN_GIO = true;
    Push(DataSender::SHOPPING_NOTIFY, Vector({}, {"{}"}));
    Constants::ENABLE_POPUP_HEN_GIO = false;
    EXPECT_EQ(StaticData::m_ShopNotification.size(), 1u);
    EXPECT_TRUE(log.Contains("Data notify bonus gift tra ve"));
}

// ---- heroes, friends, gems

TEST_F(GlobalPushesTest, HeroListReplacesTheHeroesAndSumsTheirPower) {
    AddStrongHero(101);
    AddStrongHero(102);
    pbdson::PbListHero list;
    // The middle hero has a key with no static hero. It is logged and left out while the other two
    // are kept, so the count logged is 3, the inventory holds 2 and the power is 2 x 115 = 230.
    list.aHero() = {Hero(1, 101), Hero(2, 999), Hero(3, 102)};
    Push(DataSender::HERO_LIST, list);

    EXPECT_TRUE(log.Contains("----- Count inventory hero : 3"));
    EXPECT_TRUE(log.Contains("HeroList - Invalid hero key: 999"));
    ASSERT_EQ(inv().m_LstHeroModel.size(), 2u);
    EXPECT_EQ(gc().m_PlayerPower, 230);
}

TEST_F(GlobalPushesTest, SyncHeroAddsRemovesAndIgnoresIdZero) {
    AddStrongHero(101);
    pbdson::PbListHero added;
    // The sign of the id says what to do: a positive one adds the hero, a negative one removes the
    // hero with that id, and 0 does neither.
    added.aHero() = {Hero(5, 101), Hero(6, 101)};
    Push(DataSender::SYNC_HERO, added);
    EXPECT_EQ(inv().m_LstHeroModel.size(), 2u);
    EXPECT_EQ(gc().m_PlayerPower, 230);

    pbdson::PbListHero zero;
    zero.aHero() = {Hero(0, 101)};
    Push(DataSender::SYNC_HERO, zero);
    EXPECT_EQ(inv().m_LstHeroModel.size(), 2u);
    EXPECT_EQ(gc().m_PlayerPower, 230);

    pbdson::PbListHero removed;
    // -5 takes hero 5 out. Hero 6 stays, and the total power is worked out again, from 230 down to
    // 115.
    removed.aHero() = {Hero(-5, 101)};
    Push(DataSender::SYNC_HERO, removed);
    ASSERT_EQ(inv().m_LstHeroModel.size(), 1u);
    EXPECT_EQ(inv().m_LstHeroModel[0]->m_HeroId, 6);
    EXPECT_EQ(gc().m_PlayerPower, 115);
}

TEST_F(GlobalPushesTest, FriendListFillsTheBookAndMarksItFresh) {
    pbdson::PbListUser users;
    pbdson::PbUser a;
    a.set_id(11);
    pbdson::PbUser b;
    b.set_id(12);
    users.aUser() = {a, b};
    Push(DataSender::FRIEND_LIST, users);
    ASSERT_NE(gc().m_UserFriend, nullptr);
    EXPECT_TRUE(gc().isGetAllFriend);
    // The push also starts the cache time of the friend list, so the list does not count as
    // expired right after it.
    EXPECT_FALSE(gc().ExpiredTimeCache(DataSender::FRIEND_LIST));
    const size_t count = gc().m_UserFriend->dictFriend.size();
    EXPECT_EQ(count, 2u);

    users.aUser() = {a};  // a list without b keeps b, and a again replaces a
    Push(DataSender::FRIEND_LIST, users);
    // The friends are kept by id and merged: the second push overwrites the entry of 11 and leaves
    // 12 alone, so the size does not change.
    EXPECT_EQ(gc().m_UserFriend->dictFriend.size(), 2u);
}

TEST_F(GlobalPushesTest, GemPushMakesOneGemPerVectorAndSkipsMalformedOnes) {
    pbdson::ListCommonVector gems;
    // The six numbers are item key, NFT id, hero id, set type, class and quality. The first text
    // holds the gem's points and the second the points of its set, both as flat lists read in
    // pairs, so 1,100,2,50 becomes (1, 100) and (2, 50).
    gems.aVector() = {
        Vector({301, 0, 77, 2, 1, 3}, {"1,100,2,50", ""}),
        Vector({302, 9, 0, 4, 5, 2}, {"", "3,7"}),
        Vector({303, 0, 0, 1, 1}, {"", ""}),         // five numbers
        Vector({304, 0, 0, 1, 1, 1}, {"1,2,3", ""}),  // odd points text
        Vector({305, 0, 0, 1, 1, 1}, {"1,x", ""}),    // not a number
    };
    Push(DataSender::GEM_UPDATE_NEW, gems);

    ASSERT_EQ(inv().m_LstItemGem.size(), 2u);
    const auto& worn = *inv().m_LstItemGem[0];
    EXPECT_EQ(worn.m_ItemKey, 301);
    EXPECT_EQ(worn.m_HeroId, 77);
    // The payload has no count, so each vector stands for one gem.
    EXPECT_EQ(worn.m_Number, 1);
    EXPECT_EQ(worn.m_SetType, 2);
    EXPECT_EQ(worn.m_Class, HeroClass::MAGE);
    EXPECT_EQ(static_cast<int>(worn.m_Quality), 3);
    ASSERT_EQ(worn.lstPoint->size(), 2u);
    EXPECT_EQ((*worn.lstPoint)[0].points, (std::vector<int>{1, 100}));
    EXPECT_EQ((*worn.lstPoint)[1].points, (std::vector<int>{2, 50}));
    // An empty text is valid and gives an empty list; only text that cannot be split into pairs of
    // numbers spoils the gem.
    EXPECT_TRUE(worn.lstPointSet->empty());

    const auto& loose = *inv().m_LstItemGem[1];
    EXPECT_EQ(loose.m_NftId, 9);
    EXPECT_EQ(loose.m_Class, HeroClass::ASSASSIN);
    ASSERT_EQ(loose.lstPointSet->size(), 1u);
    EXPECT_EQ((*loose.lstPointSet)[0].points, (std::vector<int>{3, 7}));
    // One warning for each of the three vectors left out.
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
}

TEST_F(GlobalPushesTest, AMalformedPushDoesNotStopThePass) {
    // A listener in the scene that notes the ids it is handed, to show that the pushes also get
    // past the global handling.
    auto* later = engine::SceneObject::Create("Recorder")->Add<nettest::Recorder>();
    // Queued by hand so that all three wait for the same frame. A failure in the first must not
    // cost the later ones their turn.
    net->QueueReceivedAction(Action(DataSender::HERO_LIST, engine::Bytes{0xff}));
    net->QueueReceivedAction(Action(DataSender::AVATAR_FRAME_CHOOSE, Encode(Vector({}))));
    net->QueueReceivedAction(Action(DataSender::TOAST_MSG, Encode(Vector({}, {"after"}))));
    RunFrames(1);
    // The list that could not be decoded is still passed on, in its place in the order.
    EXPECT_EQ(later->ids(),
              (std::vector<int>{DataSender::HERO_LIST, DataSender::AVATAR_FRAME_CHOOSE, DataSender::TOAST_MSG}));
    EXPECT_EQ(Toast::LastText(), "after");
}

// ---- web-service replies

TEST_F(GlobalPushesTest, WebReplyWithARewardAppliesItAndOpensTheReveal) {
    // The detail is a string that itself holds a JSON array, so it is parsed in a second step. Its
    // numbers follow the same layout as the reward pushes: 500 is the new gold and 20 the amount
    // given, which is what the reveal shows.
    Web(8003, R"({"status":0,"detail":"[1,500,20]"})");
    EXPECT_EQ(gc().m_Gold, 500);
    EXPECT_TRUE(log.Contains("detail:[1,500,20]"));
    EXPECT_TRUE(Shows(kReveal));
}

TEST_F(GlobalPushesTest, WebReplyRules) {
    struct Case {
        const char* name;
        int action;
        std::string json;
        int64_t gold;     // after the reply, from 0
        bool toast;       // a failure toast
        bool reveal;
    };
    // Each row differs from a good reply in one point. A missing or null status counts as success,
    // any flaw in the detail drops the whole reward without a toast, and a reward whose amount is
    // 0 still sets the total, here 700, but has nothing to reveal.
    const Case cases[] = {
        {"MoveAppliesNothing", DataSender::MOVE, R"({"status":0,"detail":"[1,500,20]"})", 0, false, false},
        {"SpecialEventListIsNotExamined", DataSender::GET_LIST_SPECIAL_EVENT, R"({"status":1,"desc":"x"})", 0,
         false, false},
        {"FailureToastsAndGivesNoReward", 8003, R"({"status":1,"desc":"Sold out","detail":"[1,500,20]"})", 0,
         true, false},
        {"AbsentStatusIsSuccess", 8003, R"({"detail":"[1,700,20]"})", 700, false, true},
        {"NullStatusIsAbsent", 8003, R"({"status":null,"detail":"[1,700,20]"})", 700, false, true},
        {"NoDetail", 8003, R"({"status":0})", 0, false, false},
        {"EmptyArray", 8003, R"({"status":0,"detail":"[]"})", 0, false, false},
        {"DetailNotAnArray", 8003, R"({"status":0,"detail":"{\"a\":1}"})", 0, false, false},
        {"DetailNotNumbers", 8003, R"({"status":0,"detail":"[1,\"x\",20]"})", 0, false, false},
        {"NotJson", 8003, "no json here", 0, false, false},
        {"ArrayReply", 8003, "[1,500,20]", 0, false, false},
        {"EmptyText", 8003, "", 0, false, false},
        {"NothingGiven", 8003, R"({"status":0,"detail":"[1,700,0]"})", 700, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gold is set as a total, so starting from 0 makes an applied reward show as its own
        // number and a refused one as 0.
        gc().m_Gold = 0;
        const int toasts = Toast::ShownCount();
        Web(c.action, c.json);
        EXPECT_EQ(gc().m_Gold, c.gold);
        EXPECT_EQ(Toast::ShownCount(), toasts + (c.toast ? 1 : 0));
        EXPECT_EQ(Shows(kReveal), c.reveal);
        // No frame runs between the rows, so the reveal is destroyed at once; left open, it would
        // make the next row look as if it had one.
        if (engine::SceneObject* reveal = Find(kReveal)) {
            engine::DestroyImmediate(reveal);
        }
    }
}

TEST_F(GlobalPushesTest, TheStoreReviewCheckIsReadAsTextWithoutAWarning) {
    const int toasts = Toast::ShownCount();
    // Bare words and a number are not reply objects, and the last body would raise a failure toast
    // under another action. For this action none of them is judged by the general reply rules.
    for (const char* body : {"false", "true", "1", R"({"status":1,"desc":"x"})"}) {
        SCOPED_TRACE(body);
        Web(DataSender::REQUEST_LIST_CHECK_DUMMY, body);
        EXPECT_FALSE(log.Contains(engine::LogType::Warning, "Web reply")) << "only the login scene reads it";
    }
    EXPECT_EQ(Toast::ShownCount(), toasts);
}

TEST_F(GlobalPushesTest, ScreensStillGetTheWebReplyAfterAFailure) {
    auto* screen = engine::SceneObject::Create("Screen")->Add<nettest::Recorder>();
    // The failure is handled globally, but the screen still gets the reply, since it may be
    // waiting for an answer of either kind.
    Web(8003, R"({"status":2,"desc":"No"})");
    EXPECT_EQ(screen->ids(), std::vector<int>{8003});
    Deliver(8003);  // no payload: nothing examined, still delivered
    EXPECT_EQ(screen->ids(), (std::vector<int>{8003, 8003}));
}

}  // namespace
