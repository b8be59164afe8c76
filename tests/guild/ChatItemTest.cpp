// Chat rows: what each kind of message shows, the administration's avatar, the wrap limit of long texts,
// the action buttons and their callbacks, the profile's actions by sender (own, friend, anyone else),
// and the hero and text sends as the server gets them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "arena/PopupPlayerInfoNew.h"
#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/LayoutElement.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ScreenBoxes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/ButtonTmp.h"
#include "guild/ChatDataManager.h"
#include "guild/chat/ChatItem.h"
#include "heroes/PlayerAvatar.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"
#include "state/models/ChatModel.h"
#include "state/models/FriendModel.h"
#include "state/models/HeroModel.h"
#include "state/models/UserFriendModel.h"

namespace {

constexpr int kOwnId = 42;
// SetUp puts this id in the player's friend list; kStrangerId is left out of it, which is what
// separates the two profile cases.
constexpr int kFriendId = 77;
constexpr int kStrangerId = 88;
constexpr int kHeroKey = 5;

// Builds an ordinary message that the tests then adjust. The screen name and nameInfo differ in
// their capital letter, so a check for "Mira" tells which of the two the row shows. The request
// time and the hero are left unset.
std::shared_ptr<ChatModel> Model(int type, std::string message, int userId = kStrangerId) {
    auto m = std::make_shared<ChatModel>();
    m->type = type;
    m->message = std::move(message);
    m->userId = userId;
    m->screenName = "Mira";
    m->nameInfo = "mira";
    m->level = 48;
    m->typeAvatar = 1;
    m->avatarId = 3;
    m->msgId = 1;
    return m;
}

class ChatItemTest : public ServerFeedbackFixture {
protected:
    // Rows are instantiated from registered templates, so registration has to come before the
    // first call to Row(). The profile popup needs its template too, for the tests that open it
    // from a row.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        FrameTemplates::RegisterAll();
        ChatItem::RegisterTemplates();
        PopupPlayerInfoNew::RegisterTemplate();
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroKey = kHeroKey;
        // The angle brackets are there to show how a name is handled inside rich text.
        hero->m_HeroName = "Ember <Fox>";
        // A hero share finds its name through this table; a key that is not in it, such as 999,
        // counts as an unknown hero.
        DbManager::GetInstance().m_ListHeroModel.push_back(hero);
        GameContext& context = GameContext::GetIntance();
        // A new friend model replaces the one in the context, so kFriendId is the friend these
        // tests rely on.
        context.m_UserFriend = std::make_shared<UserFriendModel>();
        auto pal = std::make_shared<FriendModel>();
        pal->userInfo.set_id(kFriendId);
        context.m_UserFriend->AddFriend(pal);
    }
    void TearDown() override {
        ChatDataManager::Clear();
        ServerFeedbackFixture::TearDown();
    }
    // Picks the template for the player's own messages or for those of others. EXPECT_NE reports a
    // missing row without stopping the test, so the result can be null and callers assert on it
    // before use.
    ChatItem* Row(bool mine = false) {
        engine::SceneObject* row = engine::Instantiate(
            engine::Resources::LoadTemplate(mine ? ChatItem::kTemplateMine : ChatItem::kTemplateOther),
            canvas);
        EXPECT_NE(row, nullptr);
        return row ? row->Get<ChatItem>() : nullptr;
    }
    // Looks at the whole parent chain, so a button that is active itself but sits in a hidden
    // panel does not count as shown. An unset reference counts as hidden.
    static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->activeInHierarchy(); }
};

TEST_F(ChatItemTest, EachKindShowsItsContent) {
    pbdson::PbTeamHeroInfo known;
    known.set_heroId(kHeroKey);
    pbdson::PbTeamHeroInfo unknown;
    unknown.set_heroId(999);
    // The name labels failures, content is the text expected after initData, and details tells
    // whether the text's own button shows.
    struct Case {
        const char* name;
        int type;
        std::string message;
        std::optional<pbdson::PbTeamHeroInfo> hero;
        std::string content;
        bool richText;
        bool details;
    } const cases[] = {
        {"text", ChatModel::TYPE_MSG_NORMAL, "hi <b>all</b>", std::nullopt, "hi <b>all</b>", false, false},
        {"recruit", ChatModel::TYPE_MSG_CLAN_RECRUIT, "join us", std::nullopt, "join us", false, false},
        {"battle", ChatModel::TYPE_MSG_SHARE_BATTLE, "look", std::nullopt, "look", false, false},
        {"hero", ChatModel::TYPE_MSG_SHOW_HERO, "", known, "[<color=\"#9CC4FF\">Ember <lt>Fox></color>]",
         true, true},
        // A hero share without a hero, or with one the tables do not know, keeps the text as it was.
        {"hero without data", ChatModel::TYPE_MSG_SHOW_HERO, "", std::nullopt, "before", false, false},
        {"unknown hero", ChatModel::TYPE_MSG_SHOW_HERO, "", unknown, "before", false, false},
    };
    for (const Case& c : cases) {
        ChatItem* row = Row();
        ASSERT_NE(row, nullptr);
        // Plain mode and a known text are set first, so each case shows what initData changes. The
        // two hero cases without usable data must leave both as they are.
        row->content->SetRichText(false);
        row->content->SetText("before");
        auto model = Model(c.type, c.message);
        model->infoHero = c.hero;
        row->initData(model);
        // Comparing shared pointers compares addresses, so the row must hold the very model it was
        // given.
        EXPECT_EQ(row->modelCache, model) << c.name;
        EXPECT_EQ(row->content->text(), c.content) << c.name;
        // Typed text stays plain, so "<b>" shows as written. Only the hero link, whose markup the
        // row builds itself, turns rich text on, and there the "<" of "Ember <Fox>" becomes "<lt>"
        // so that the name cannot start a tag.
        EXPECT_EQ(row->content->richText(), c.richText) << c.name;
        EXPECT_EQ(Shown(row->btn_ActText), c.details) << c.name;
        EXPECT_EQ(row->user_name->text(), "Mira") << c.name;
        EXPECT_FALSE(row->user_name->richText()) << c.name;
        EXPECT_EQ(row->user_name->color(), ChatItem::NameColor()) << c.name;
        EXPECT_EQ(row->level->text(), "48") << c.name;
        // Both action buttons stay hidden after initData; they appear only once SetActionCallback
        // gives them a title.
        EXPECT_FALSE(Shown(row->btn_Act1)) << c.name;
        EXPECT_FALSE(Shown(row->btn_Act2)) << c.name;
    }
}

TEST_F(ChatItemTest, TheTimeShowsTodayAsTheHourAndOtherDaysWithTheDate) {
    SetUtcNowMs(1'767'000'000'000);  // a fixed "now"
    ChatItem* row = Row();
    ASSERT_NE(row, nullptr);
    auto today = Model(0, "x");
    today->reqTime = 1'767'000'000'000;
    row->initData(today);
    const std::string shown = row->time->text();
    // front() and back() need a text that is not empty, so the size is asserted first.
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.front(), '[');
    EXPECT_EQ(shown.back(), ']');
    // A slash appears only in the date, so its absence means that the hour stands alone.
    EXPECT_EQ(shown.find('/'), std::string::npos) << shown;
    auto older = Model(0, "x");
    // The LL suffix makes the product 64 bits wide: forty days are 3,456,000,000 ms, more than a
    // 32-bit int holds.
    older->reqTime = 1'767'000'000'000 - 40LL * 24 * 3600 * 1000;
    row->initData(older);
    const std::string dated = row->time->text();
    // "[dd/MM/yyyy hh:mm tt]"
    ASSERT_EQ(dated.size(), 1 + 10 + 1 + 5 + 1 + 2 + 1) << dated;
    // Index 0 is the bracket, so the slashes of dd/MM/yyyy fall at 3 and 6.
    EXPECT_EQ(dated[3], '/');
    EXPECT_EQ(dated[6], '/');
    EXPECT_TRUE(dated.find("AM") != std::string::npos || dated.find("PM") != std::string::npos) << dated;
}

TEST_F(ChatItemTest, LongTextsWrapAtTheBoxWidthAndGrowTheRow) {
    ChatItem* row = Row();
    ASSERT_NE(row, nullptr);
    row->initData(Model(0, "short"));
    // The width limit is off for a short text, so the box can shrink to fit it.
    EXPECT_FALSE(row->m_ContentLimit->enabled());
    const engine::Vec2 small = row->contentSize();
    std::string longText;
    for (int i = 0; i < 30; ++i) longText += "word" + std::to_string(i) + " ";
    // The same row is filled again, as happens when rows are reused, so the limit has to be
    // switched on by initData.
    row->initData(Model(0, longText));
    EXPECT_TRUE(row->m_ContentLimit->enabled());
    // The half unit allows for rounding in the layout.
    EXPECT_LE(row->content->transform()->rect().width, ChatItem::MAX_SIZE_BOX + 0.5f);
    const engine::Vec2 tall = row->contentSize();
    EXPECT_GT(tall.y, small.y + 20);
    // Back to a short text: the limit goes off again.
    row->initData(Model(0, "short"));
    // initData decides on the limit for each message; if it only ever switched it on, the short
    // text would keep the long one's setting.
    EXPECT_FALSE(row->m_ContentLimit->enabled());
    EXPECT_FLOAT_EQ(row->contentSize().y, small.y);
}

// A name of up to twenty characters stops short of the level, and the level of the time, in the
// others' rows and the player's own.
TEST_F(ChatItemTest, ALongNameStopsShortOfTheLevelAndTheTime) {
    for (bool mine : {false, true}) {
        SCOPED_TRACE(mine ? "mine" : "others");
        ChatItem* row = Row(mine);
        ASSERT_NE(row, nullptr);
        auto m = Model(0, "hello");
        // This name is exactly twenty characters long and has no space where it could break.
        m->screenName = "Bartholomew_Longname";
        // Three digits make the level wider than the usual 48, which leaves the name less room.
        m->level = 100;
        // From an earlier day, so the time shows the whole date.
        m->reqTime = 1'767'000'000'000 - 40LL * 24 * 3600 * 1000;
        row->initData(m);
        // The boxes are measured after a frame has run, so the layout has had its turn with the
        // new texts.
        RunFrames(1);
        const screenboxes::Box name = screenboxes::InkOf(*row->user_name);
        const screenboxes::Box level = screenboxes::InkOf(*row->level);
        const screenboxes::Box time = screenboxes::InkOf(*row->time);
        const screenboxes::Box timeBox = screenboxes::BoxOf(*row->time->sceneObject());
        EXPECT_FALSE(screenboxes::Overlap(name, level)) << name << " over " << level;
        EXPECT_FALSE(screenboxes::Overlap(level, time)) << level << " over " << time;
        // Name and time are compared directly as well, because a name running past the level could
        // reach the time.
        EXPECT_FALSE(screenboxes::Overlap(name, time)) << name << " over " << time;
        // The drawn text must also stay within its own box on both sides, give or take half a
        // unit.
        EXPECT_GE(time.left, timeBox.left - 0.5f) << row->time->text() << ": " << time << " in " << timeBox;
        EXPECT_LE(time.right, timeBox.right + 0.5f) << row->time->text() << ": " << time << " in " << timeBox;
        // The row goes at once, so the next pass does not share the canvas with it.
        engine::DestroyImmediate(row->sceneObject());
    }
}

TEST_F(ChatItemTest, TheAdministrationHasNoLevelAndNoProfile) {
    ChatItem* row = Row();
    ASSERT_NE(row, nullptr);
    auto admin = Model(0, "maintenance");
    // The avatar id is what marks the administration; the sender's id is still that of a stranger.
    // Level 1 is set, so the hidden tag does not come from a missing level.
    admin->avatarId = ChatItem::AVATAR_ID_ADMIN;
    admin->level = 1;
    row->initData(admin);
    ASSERT_TRUE(row->avatar);
    EXPECT_FALSE(row->avatar->m_GoTagLevel->activeSelf());
    row->ButtonAvatarClick();
    // Two frames give a popup or a request time to appear, so finding neither means that the click
    // started nothing.
    RunFrames(2);
    EXPECT_EQ(engine::SceneObject::Find("PopupPlayerInfoNew(Clone)"), nullptr);
    EXPECT_EQ(CountSent(DataSender::COMMON_GET_PLAYER_LINEUP), 0);
    // Anyone else's avatar opens the profile, asking for the sender's line-up.
    row->initData(Model(0, "hi"));
    // The row was used for the administration just before, so initData has to bring the level tag
    // back.
    EXPECT_TRUE(row->avatar->m_GoTagLevel->activeSelf());
    row->ButtonAvatarClick();
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::COMMON_GET_PLAYER_LINEUP), 1);
}

TEST_F(ChatItemTest, TheProfileOffersWhatTheSenderAllows) {
    // The captions come from the same translation helper as the expected texts, so the test does
    // not depend on the wording of one language.
    const std::string add = I2LanguagesHelper::GetTranslation("LBL_ADD_FRIEND");
    const std::string send = I2LanguagesHelper::GetTranslation("LBL_SEND_MSG");
    struct Case {
        const char* name;
        int userId;
        // The order matters: for a stranger, adding a friend comes before sending a message, and
        // the next test relies on that by running actions[0].
        std::vector<std::string> captions;
    } const cases[] = {
        {"own message", kOwnId, {}},
        {"a friend", kFriendId, {send}},
        {"anyone else", kStrangerId, {add, send}},
    };
    for (const Case& c : cases) {
        ChatItem* row = Row(c.userId == kOwnId);
        ASSERT_NE(row, nullptr);
        row->initData(Model(0, "hi", c.userId));
        std::vector<std::string> captions;
        for (const ButtonTmp& b : row->ProfileActions()) {
            captions.push_back(b.m_text);
            EXPECT_EQ(b.m_Type, ButtonTmp::YELLOW) << c.name;
            EXPECT_EQ(b.m_colorText, engine::Color::white()) << c.name;
        }
        EXPECT_EQ(captions, c.captions) << c.name;
    }
}

TEST_F(ChatItemTest, AddFriendFromTheProfileGivesTheSendersId) {
    ChatItem* row = Row();
    ASSERT_NE(row, nullptr);
    row->initData(Model(0, "hi", kStrangerId));
    int asked = 0;
    row->SetAddFriendCallback([&](int userId) { asked = userId; });
    row->SetAddFriendCallback(nullptr);  // an empty callback keeps the one given
    auto actions = row->ProfileActions();
    // The size is asserted before the list is indexed.
    ASSERT_EQ(actions.size(), 2u);
    // Runs the button's action directly, without opening the popup; the callback must get the id
    // of the message's sender.
    actions[0].m_action();
    EXPECT_EQ(asked, kStrangerId);
    // The profile itself gets both buttons.
    row->ShowProfile();
    RunFrames(1);
    auto* popup = engine::SceneObject::Find("PopupPlayerInfoNew(Clone)");
    ASSERT_NE(popup, nullptr);
    auto* info = popup->Get<PopupPlayerInfoNew>();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->m_ActionSet);
    int shown = 0;
    // Each active child adds 1, so buttons the group holds but keeps hidden are not counted.
    for (int i = 0; i < info->m_GroupAction->childCount(); ++i)
        shown += info->m_GroupAction->GetChild(i)->activeSelf();
    EXPECT_EQ(shown, 2);
}

TEST_F(ChatItemTest, ActionButtonsShowByTitleAndCallBackWithTheRow) {
    ChatItem* row = Row();
    ASSERT_NE(row, nullptr);
    auto model = Model(ChatModel::TYPE_MSG_SHARE_BATTLE, "look");
    row->initData(model);
    // The height without buttons is the base for the later checks, which expect the row to grow
    // when a button shows and to return to this height.
    const engine::Vec2 bare = row->contentSize();
    std::shared_ptr<ChatModel> got1, got2, gotText;
    // The title decides: "Replay" shows button 1 and stores its callback, while the empty title
    // keeps button 2 hidden and its callback is dropped.
    row->SetActionCallback(
        "Replay", [&](std::shared_ptr<ChatModel> m) { got1 = m; }, "",
        [&](std::shared_ptr<ChatModel> m) { got2 = m; });
    EXPECT_TRUE(Shown(row->btn_Act1));
    EXPECT_FALSE(Shown(row->btn_Act2));
    EXPECT_EQ(row->m_TextAct1->text(), "Replay");
    EXPECT_GT(row->contentSize().y, bare.y);
    // The click methods are called directly, so a hidden button would still run a callback if one
    // had been stored.
    row->ButtonAct1Click();
    EXPECT_EQ(got1, model);
    // A hidden button's callback was not taken.
    row->ButtonAct2Click();
    // The callback passed with the empty title would have set got2, so null shows that it was
    // dropped.
    EXPECT_EQ(got2, nullptr);
    // The text's own button has a separate callback that needs no title.
    row->SetActionText([&](std::shared_ptr<ChatModel> m) { gotText = m; });
    row->ButtonActTextClick();
    EXPECT_EQ(gotText, model);
    // A new message hides both buttons again; measuring shows button 1.
    row->initData(Model(0, "plain"));
    EXPECT_FALSE(Shown(row->btn_Act1));
    // Hidden buttons take no height, so a one-line text brings the row back to its earlier size.
    EXPECT_FLOAT_EQ(row->contentSize().y, bare.y);
    // Shows button 1 without a title or a callback, so a row can be measured at the height it will
    // have with its button.
    row->ShowPanelActiton();
    EXPECT_TRUE(Shown(row->btn_Act1));
    EXPECT_GT(row->contentSize().y, bare.y);
}

TEST_F(ChatItemTest, AHeroSendCarriesNoTextAndATextSendOnlyTwoNumbers) {
    DataSender& sender = *GameContext::GetIntance().dataSender;
    struct Case {
        int action;
        // The three channel sends share one signature, so a pointer to the method lets one loop
        // cover them all.
        void (DataSender::*send)(int64_t, int, int64_t, const std::string&);
    } const cases[] = {
        {DataSender::GLOBAL_CHAT, &DataSender::sendChatWorld},
        {DataSender::CLAN_CHAT, &DataSender::sendChatClan},
        {DataSender::CHAT_PRIVATE_SERVER, &DataSender::SendChatPrivateServer},
    };
    // Each channel sends a hero share first and a text second, and the payloads are read back in
    // that order.
    for (const Case& c : cases) {
        (sender.*c.send)(5000, ChatModel::TYPE_MSG_SHOW_HERO, 1011, "");
        (sender.*c.send)(6000, ChatModel::TYPE_MSG_NORMAL, 0, "hello");
    }
    RunFrames(2);
    for (const Case& c : cases) {
        auto payloads = SentPayloads(c.action);
        ASSERT_EQ(payloads.size(), 2u) << c.action;
        // The numbers travel in argument order: 5000, then type 1 for a hero share, then the third
        // argument, 1011.
        EXPECT_EQ(payloads[0].aLong(), (std::vector<int64_t>{5000, 1, 1011})) << c.action;
        // The empty text is left out of the payload altogether; no empty string is sent in its
        // place.
        EXPECT_TRUE(payloads[0].aString().empty()) << c.action;
        // For a plain text the third argument is left out too, so the server gets two numbers and
        // not a trailing 0.
        EXPECT_EQ(payloads[1].aLong(), (std::vector<int64_t>{6000, 0})) << c.action;
        EXPECT_EQ(payloads[1].aString(), (std::vector<std::string>{"hello"})) << c.action;
    }
}

}  // namespace
