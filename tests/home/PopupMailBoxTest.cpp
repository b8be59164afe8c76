// The mail box through its widgets: the list reply, reading a mail without rewards (handled once),
// claims one by one and all at once, local deletes, delete-all after the question, the reply button and
// the row icons by sender; and the send-mail popup's checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildPaths.h"
#include "HomeFixture.h"
#include "content/ResourceHelper.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/texts/LanguageSources.h"
#include "home/CellMail.h"
#include "home/MailContent.h"
#include "home/PopupMailBox.h"
#include "home/PopupSendMail.h"
#include "net/proto/Messages.h"
#include "requests/DataSender.h"

namespace {

using hometest::ListBytes;
using hometest::Row;

constexpr int64_t kNow = 1704103200000;  // 2024-01-01 10:00 UTC
// One day in milliseconds: 24 * 3600 * 1000.
constexpr int64_t kDay = 86400000;

// The tests fill this by position, so the order of the fields matters: {1, {}, 0, 7} is mail 1
// without rewards, not yet handled, from sender 7. A senderId of 0 is the system, a positive one a
// player and a negative one the guild.
struct Mail {
    int id;
    // A flat list of reward numbers, such as {1, 500}; empty means that the mail carries no
    // reward.
    std::vector<int32_t> bonus = {};
    // With 1 the mail counts as already handled, so showing it sends nothing.
    int receive = 0;
    int senderId = 0;
    int64_t time = kNow;
};

const std::string kBox = "Canvas/PopupMailBox(Clone)/Content/";

// Opens the box and stops before any list has arrived. Each test then plays the server by calling
// List.
class PopupMailBoxTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        PopupMessage::RegisterTemplate();
        PopupMailBox::RegisterTemplate();
        // The time and the zone offset are fixed before the box opens, so the time texts do not
        // depend on the machine running the test.
        SetUtcNowMs(kNow);
        engine::Clock::SetLocalOffsetMinutes(0);
        box = engine::Ref<PopupMailBox>(PopupMailBox::ShowUp());
        ASSERT_TRUE(box);
        RunFor(0.5f);
    }
    // Delivers a complete list reply. It can be called again within a test, and the new list takes
    // the place of the old one.
    void List(const std::vector<Mail>& mails) {
        pbdson::PbListMail list;
        for (const Mail& m : mails) {
            pbdson::PbMail pb;
            pb.set_id(m.id);
            pb.set_title("Title " + std::to_string(m.id));
            pb.set_message("Body " + std::to_string(m.id));
            pb.bonus() = m.bonus;
            pb.set_receive(m.receive);
            pb.set_senderId(m.senderId);
            pb.set_time(m.time);
            list.aMail().push_back(pb);
        }
        Deliver(DataSender::MAIL_REQUEST_LIST, NetworkController::Selialize(list));
        RunFrames(2);
    }
    // Reads the first number of each payload, where -1 stands for all mails. A payload without
    // numbers becomes -999, so it fails the comparison instead of being read out of bounds.
    std::vector<int64_t> SentMailIds(int actionId) const {
        std::vector<int64_t> ids;
        for (const auto& p : SentPayloads(actionId)) ids.push_back(p.aLong().empty() ? -999 : p.aLong()[0]);
        return ids;
    }
    bool Shown(const std::string& path) { return IsActive(kBox + path); }
    // Rows are addressed by their place in the list from 0, not by mail id.
    std::string RowText(int i, const std::string& child) {
        return TextOf(kBox + "ListMail/Viewport/Content/item_" + std::to_string(i) + "/" + child);
    }
    bool RowShows(int i, const std::string& child) {
        return IsActive(kBox + "ListMail/Viewport/Content/item_" + std::to_string(i) + "/" + child);
    }
    engine::Ref<PopupMailBox> box;
};

TEST_F(PopupMailBoxTest, StartAsksForTheListAndAnEmptyListShowsOnlyTheNoMailBox) {
    // The box asks for its list by itself as it opens. Until the reply comes neither panel is
    // shown, so the player does not see "no mail" too early.
    EXPECT_EQ(CountSent(DataSender::MAIL_REQUEST_LIST), 1);
    EXPECT_FALSE(Shown("BoxMail"));
    EXPECT_FALSE(Shown("BoxNoMail"));
    List({});
    EXPECT_TRUE(Shown("BoxNoMail"));
    EXPECT_FALSE(Shown("BoxMail"));
}

TEST_F(PopupMailBoxTest, TodaysMailShowsItsTimeOlderOnesTheirDate) {
    // 10:00 plus one hour and 30 minutes is 11:30 on the same day. Three days before 1 January
    // 2024 is 29 December 2023.
    List({{1, {1, 500}, 0, 0, kNow + 3600000 + 30 * 60000}, {2, {1, 500}, 0, 0, kNow - 3 * kDay}});
    EXPECT_EQ(RowText(0, "TextTime"), "11:30 AM");
    EXPECT_EQ(RowText(1, "TextTime"), "29/12/2023");
    EXPECT_EQ(RowText(0, "TextTitle"), "Title 1");
}

TEST_F(PopupMailBoxTest, ReadingAMailWithoutRewardsHandlesItOnce) {
    List({{1, {}, 0, 7}, {2, {}, 0, 0}});
    // The first mail is shown at once, and handled.
    EXPECT_EQ(TextOf(kBox + "BoxMail/TextContent"), "Body 1");
    // No click was needed: showing a mail without rewards sends its id and clears its unread tag,
    // while the second mail stays unread.
    EXPECT_EQ(SentMailIds(DataSender::MAIL_COLLECT_BONUS), (std::vector<int64_t>{1}));
    EXPECT_FALSE(RowShows(0, "TagUnread"));
    EXPECT_TRUE(RowShows(1, "TagUnread"));
    // A player's mail can be answered; no rewards: delete, no claim.
    EXPECT_TRUE(Shown("BoxMail/ButtonReply"));
    EXPECT_TRUE(Shown("BoxMail/ButtonDelete"));
    EXPECT_FALSE(Shown("BoxMail/ButtonClaim"));
    EXPECT_FALSE(Shown("BoxMail/BoxBonus"));

    EXPECT_TRUE(Click(kBox + "ListMail/Viewport/Content/item_1"));
    RunFrames(2);
    EXPECT_EQ(TextOf(kBox + "BoxMail/TextContent"), "Body 2");
    EXPECT_FALSE(Shown("BoxMail/ButtonReply"));  // the system's
    EXPECT_TRUE(RowShows(1, "BgrActive"));
    EXPECT_FALSE(RowShows(0, "BgrActive"));
    EXPECT_TRUE(Click(kBox + "ListMail/Viewport/Content/item_0"));
    RunFrames(2);
    // Going back to the first mail adds no second request for it.
    EXPECT_EQ(SentMailIds(DataSender::MAIL_COLLECT_BONUS), (std::vector<int64_t>{1, 2}));
}

TEST_F(PopupMailBoxTest, MembersMailShowsPlainTheSystemsKeepsItsMarkup) {
    struct Case {
        int senderId;
        bool rich;
    };
    // One sender of each kind: guild, player and system.
    for (const Case& c : {Case{-3, false}, Case{7, false}, Case{0, true}}) {
        List({{1, {}, 0, c.senderId}});
        auto* text = Find(kBox + "BoxMail/TextContent");
        ASSERT_NE(text, nullptr);
        // With rich text off, tags written by a member appear as plain characters instead of
        // changing the look of the mail.
        EXPECT_EQ(text->Get<engine::Text>()->richText(), c.rich) << c.senderId;
        EXPECT_EQ(TextOf(kBox + "BoxMail/TextContent"), "Body 1");
    }
}

TEST_F(PopupMailBoxTest, ClaimSendsTheMailAndTheReplyMarksItCollected) {
    List({{5, {1, 500}, 0, 0}});
    EXPECT_TRUE(Shown("BoxMail/ButtonClaim"));
    EXPECT_FALSE(Shown("BoxMail/ButtonDelete"));
    EXPECT_FALSE(Shown("BoxMail/TickCollected"));
    EXPECT_TRUE(Shown("BoxMail/BoxBonus"));
    // Unlike a mail without rewards, this one is not handled by being shown; the request waits for
    // the claim button.
    EXPECT_TRUE(SentMailIds(DataSender::MAIL_COLLECT_BONUS).empty());
    EXPECT_TRUE(Click(kBox + "BoxMail/ButtonClaim"));
    RunFrames(2);
    EXPECT_EQ(SentMailIds(DataSender::MAIL_COLLECT_BONUS), (std::vector<int64_t>{5}));
    // The reward comes back in two vectors, joined.
    Deliver(DataSender::MAIL_COLLECT_BONUS, ListBytes({Row{{1}}, Row{{500}}}));
    RunFrames(2);
    EXPECT_TRUE(Shown("BoxMail/TickCollected"));
    EXPECT_TRUE(Shown("BoxMail/ButtonDelete"));
    EXPECT_FALSE(Shown("BoxMail/ButtonClaim"));
    // The mail is marked in the local list, and the count below is still the one request from
    // opening, so a single claim does not reload the list.
    EXPECT_TRUE(box->m_LstMail[0]->m_DoneProcessed);
    EXPECT_EQ(CountSent(DataSender::MAIL_REQUEST_LIST), 1);
}

TEST_F(PopupMailBoxTest, ClaimAllOnlyWhenSomethingWaitsThenTheListIsAskedAgain) {
    // Nothing can be claimed here: mail 1 has rewards but they are already received, and mail 2
    // has none.
    List({{1, {1, 500}, 1, 0}, {2, {}, 0, 0}});
    // A baseline is taken because showing a mail can itself send this request; only the effect of
    // the button is measured.
    const size_t before = SentMailIds(DataSender::MAIL_COLLECT_BONUS).size();
    EXPECT_TRUE(Click(kBox + "ButtonClaimAll"));
    RunFrames(2);
    EXPECT_EQ(SentMailIds(DataSender::MAIL_COLLECT_BONUS).size(), before);

    List({{1, {1, 500}, 1, 0}, {3, {1, 300}, 0, 0}});
    EXPECT_TRUE(Click(kBox + "ButtonClaimAll"));
    RunFrames(2);
    // Mail 3 still has a reward waiting, so one request goes out with -1 instead of one for each
    // mail.
    EXPECT_EQ(SentMailIds(DataSender::MAIL_COLLECT_BONUS).back(), -1);
    const int lists = CountSent(DataSender::MAIL_REQUEST_LIST);
    Deliver(DataSender::MAIL_COLLECT_BONUS, ListBytes({Row{{1, 300}}}));
    RunFrames(2);
    // After claiming everything the client asks the server for the list again, where a single
    // claim only updates its own copy.
    EXPECT_EQ(CountSent(DataSender::MAIL_REQUEST_LIST), lists + 1);
}

TEST_F(PopupMailBoxTest, DeleteIsLocalAtOnceAndTheFirstRemainingMailBecomesActive) {
    // The mails are marked as handled so that showing them sends no collect requests.
    List({{1, {}, 1, 0}, {2, {}, 1, 0}, {3, {}, 1, 0}});
    // The last mail is selected, so the test can tell a jump to the first mail (1) from a step to
    // the neighbour (2).
    EXPECT_TRUE(Click(kBox + "ListMail/Viewport/Content/item_2"));
    RunFrames(2);
    EXPECT_TRUE(Click(kBox + "BoxMail/ButtonDelete"));
    RunFrames(2);
    EXPECT_EQ(SentMailIds(DataSender::MAIL_DELETE), (std::vector<int64_t>{3}));
    // No reply has been delivered yet: the mail leaves the local list as soon as the delete is
    // sent.
    ASSERT_EQ(box->m_LstMail.size(), 2u);
    EXPECT_EQ(box->m_CurrentMail->m_MailId, 1);
    EXPECT_TRUE(box->m_LstMail[0]->m_Active);
    EXPECT_EQ(TextOf(kBox + "BoxMail/TextContent"), "Body 1");
    // After each delete the first remaining mail becomes active, so the same button removes 1 and
    // then 2 without a new selection.
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(Click(kBox + "BoxMail/ButtonDelete"));
        RunFrames(2);
    }
    EXPECT_EQ(SentMailIds(DataSender::MAIL_DELETE), (std::vector<int64_t>{3, 1, 2}));
    EXPECT_TRUE(Shown("BoxNoMail"));
    // A single delete's reply asks for nothing.
    const int lists = CountSent(DataSender::MAIL_REQUEST_LIST);
    Deliver(DataSender::MAIL_DELETE);
    RunFrames(2);
    EXPECT_EQ(CountSent(DataSender::MAIL_REQUEST_LIST), lists);
}

TEST_F(PopupMailBoxTest, DeleteAllAsksFirstAndRelistsAfterTheReply) {
    List({{1, {}, 1, 0}});
    EXPECT_TRUE(Click(kBox + "ButtonDeleteAll"));
    RunFrames(2);
    // The button only opens the question; the delete is sent once the first action of the message
    // box is clicked.
    EXPECT_TRUE(SentMailIds(DataSender::MAIL_DELETE).empty());
    ASSERT_TRUE(IsActive("Canvas/PopupMessage(Clone)"));
    EXPECT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    RunFrames(2);
    EXPECT_EQ(SentMailIds(DataSender::MAIL_DELETE), (std::vector<int64_t>{-1}));
    const int lists = CountSent(DataSender::MAIL_REQUEST_LIST);
    Deliver(DataSender::MAIL_DELETE);
    RunFrames(2);
    // The reply to a delete of all mails reloads the list, while the reply to a single delete does
    // not.
    EXPECT_EQ(CountSent(DataSender::MAIL_REQUEST_LIST), lists + 1);
}

TEST_F(PopupMailBoxTest, RowIconBySenderAndRewards) {
    // The material and the sprites are registered before List, because the rows look them up when
    // they are filled.
    auto grey = std::make_shared<engine::Material>();
    engine::Resources::Register<engine::Material>(ResourceHelper::PATH_MATERIAL_GRAY, grey);
    // Registers a tiny sprite under the path and returns the same pointer, so a row's icon can be
    // compared by identity.
    auto picture = [](const char* path) {
        auto sprite =
            engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
        engine::Resources::Register<engine::Sprite>(path, sprite);
        return sprite;
    };
    auto guild = picture(CellMail::kIconGuild);
    auto system = picture(CellMail::kIconSystem);
    // The rows in order: a player's mail, the guild's, the system's, one with rewards already
    // collected and one with rewards waiting.
    List({{1, {}, 1, 9}, {2, {}, 1, -4}, {3, {}, 1, 0}, {4, {1, 500}, 1, 0}, {5, {1, 500}, 0, 0}});
    // A player's mail without rewards shows no icon at all.
    EXPECT_FALSE(RowShows(0, "MailIcon"));
    auto icon = [&](int i) {
        return Find(kBox + "ListMail/Viewport/Content/item_" + std::to_string(i) + "/MailIcon")
            ->Get<engine::Image>();
    };
    ASSERT_TRUE(RowShows(1, "MailIcon"));
    EXPECT_TRUE(RowShows(2, "MailIcon"));
    EXPECT_EQ(icon(3)->material(), grey);  // collected
    EXPECT_EQ(icon(1)->sprite(), guild);
    EXPECT_EQ(icon(2)->sprite(), system);
    // The reward still waiting keeps the default material, so grey marks collected rewards.
    EXPECT_EQ(icon(4)->material(), nullptr);
    EXPECT_TRUE(RowShows(4, "MailIcon"));
}

TEST_F(PopupMailBoxTest, ReplyOpensTheSendMailPopupWithTheSenderFixed) {
    List({{1, {}, 1, 77}});
    EXPECT_TRUE(Click(kBox + "BoxMail/ButtonReply"));
    RunFrames(2);
    auto* send = engine::SceneObject::Find("PopupSendMail(Clone)");
    ASSERT_NE(send, nullptr);
    auto* uid = send->Get<PopupSendMail>()->fieldUID.get();
    EXPECT_EQ(uid->text(), "77");
    // The recipient is filled in from the mail's sender and cannot be edited, so a reply goes back
    // to sender 77.
    EXPECT_FALSE(uid->interactable());
}

// Opens the send popup on its own with an id of 0 and false, which leaves the recipient field for
// the test to fill.
class PopupSendMailTest : public hometest::HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        // The shipped texts, so a toast is checked by what it says.
        LanguageSources::SetFolder(std::string(KESTROW_DATA_DIR) + "/texts");
        for (const auto& source : LanguageSources::Loaded()) LanguageSources::Add(source);
        PopupSendMail::RegisterTemplate();
        popup = engine::Ref<PopupSendMail>(PopupSendMail::ShowUp(0, false));
        ASSERT_TRUE(popup);
        RunFor(0.5f);
    }
    engine::Ref<PopupSendMail> popup;
};

// The number must fill the whole field and fit the id's range: "12ab" is refused although it
// starts with digits, and 99999999999 is above the 32-bit limit of 2147483647.
TEST_F(PopupSendMailTest, RefusedFieldsToastAndSendNothing) {
    struct Case {
        const char* uid;
        const char* text;
        std::string toast;
    } cases[] = {
        {"", "hello", "Enter the recipient's ID"},
        {"  ", "hello", "Enter the recipient's ID"},
        {"12", "", "Write a message first"},
        {"12ab", "hello", PopupSendMail::kRecipientNotNumber},
        {"99999999999", "hello", PopupSendMail::kRecipientNotNumber},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        popup->fieldUID->SetText(c.uid);
        popup->fieldContent->SetText(c.text);
        // Neighbouring rows expect the same text, so the counter is needed to show that each click
        // raised its own toast.
        const int toasts = Toast::ShownCount();
        EXPECT_TRUE(Click("Canvas/PopupSendMail(Clone)/Content/ButtonSend"));
        RunFrames(2);
        EXPECT_EQ(Toast::ShownCount(), toasts + 1);
        EXPECT_EQ(Toast::LastText(), c.toast);
    }
    EXPECT_EQ(CountSent(DataSender::FRIEND_SEND_MAIL), 0);
}

TEST_F(PopupSendMailTest, SendsAndClosesOnlyOnTheReply) {
    // The spaces around the id are trimmed before it is parsed, so " 12 " is sent as the number
    // 12.
    popup->fieldUID->SetText(" 12 ");
    popup->fieldContent->SetText("hi there");
    EXPECT_TRUE(Click("Canvas/PopupSendMail(Clone)/Content/ButtonSend"));
    RunFrames(2);
    auto sent = SentPayloads(DataSender::FRIEND_SEND_MAIL);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{12}));
    EXPECT_EQ(sent[0].aString(), (std::vector<std::string>{"hi there"}));
    // The popup is still open after sending; it is the reply delivered next that closes it.
    EXPECT_TRUE(popup);
    Deliver(DataSender::FRIEND_SEND_MAIL);
    RunFor(1.f);
    EXPECT_FALSE(popup);
}

}  // namespace
