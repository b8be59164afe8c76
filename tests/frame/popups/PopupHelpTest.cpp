// The help popup: a given text with its line breaks, a keyed popup asking the game server through the
// real network controller, the caller's title kept, a keyed popup taking only the reply to its key.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/testing/ScriptedHttp.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/popups/PopupHelp.h"
#include "net/NetTestSupport.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "requests/DataSender.h"
#include "state/context/GameContext.h"

namespace {

using engine::LogType;
using engine::Ref;

const std::string kHelp = "Canvas/PopupHelp(Clone)/Content/";

// Two ways of answering are offered: ReplyHelp goes through the scripted HTTP exchange and needs
// an open request, while Deliver skips HTTP and works for a popup that asked for nothing.
class PopupHelpTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        // The popup's default title comes from this word, so "Help" in the tests below stands for
        // LBL_HELP.
        UseWords({{"LBL_HELP", "Help"}});
    }

    // The help keys of the game actions sent so far, in order.
    std::vector<std::string> HelpRequests() const {
        std::vector<std::string> keys;
        // A help request carries exactly one string, the key, and no numbers. Payloads of another
        // shape under the same action are left out of the result.
        for (const auto& payload : SentPayloads(DataSender::REQUEST_HELP_TEXT))
            if (payload.aLong().empty() && payload.aString().size() == 1) keys.push_back(payload.aString()[0]);
        return keys;
    }
    // Answers the first open exchange with a help reply of these texts; it is dispatched two frames on.
    void ReplyHelp(std::vector<std::string> texts) {
        // The key goes first and the text second, in the order the caller lists them. The ASSERT
        // below leaves only this helper when nothing is pending; the calling test runs on and
        // fails at its own checks.
        pbdson::CommonVector reply;
        reply.aString() = std::move(texts);
        ASSERT_FALSE(http->Pending().empty());
        http->Reply(http->Pending().front(), 200,
                    nettest::ResponseBytes({nettest::Action(DataSender::REQUEST_HELP_TEXT,
                                                            NetworkController::Selialize(reply))}));
        RunFrames(2);
    }

    // A help reply of these texts handed straight to the next dispatch pass.
    void Deliver(std::vector<std::string> texts) {
        pbdson::CommonVector reply;
        reply.aString() = std::move(texts);
        // The qualified name is needed: this class's own Deliver hides the fixture's, which takes
        // an action and its bytes.
        ServerFeedbackFixture::Deliver(DataSender::REQUEST_HELP_TEXT, NetworkController::Selialize(reply));
    }
};

TEST_F(PopupHelpTest, GivenTextShowsAtOnceWithItsLineBreaksUnderTheHelpTitle) {
    // The argument holds a backslash and the letter n, two characters, as the server's texts do.
    // The popup turns the pair into a real line break.
    ASSERT_TRUE(PopupHelp::showYourself("First line\\nSecond line"));
    EXPECT_EQ(TextOf(kHelp + "TextContent"), "First line\nSecond line");
    EXPECT_EQ(TextOf(kHelp + "TextTitle"), "Help");
    // The frames give a request time to go out, as a keyed popup sends its own within two. A given
    // text must cause none.
    RunFrames(3);
    EXPECT_TRUE(HelpRequests().empty());
}

TEST_F(PopupHelpTest, KeyedPopupAsksWhenItStartsAndShowsTheReply) {
    Ref<PopupHelp> help(PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_TOWER));
    ASSERT_TRUE(help);
    // The log line is written during the call itself, but the request waits until the popup
    // starts, so the list of sent keys is still empty here.
    EXPECT_TRUE(log.Contains(LogType::Info, "----- Request help:help_tower"));
    EXPECT_TRUE(HelpRequests().empty());  // nothing before it starts
    RunFrames(2);
    ASSERT_EQ(http->Count(), 1u);
    EXPECT_EQ(http->At(0).url, "http://game.test/i/96/42");
    EXPECT_EQ(HelpRequests(), std::vector<std::string>{"help_tower"});
    // The body stays empty between the request and its reply.
    EXPECT_EQ(TextOf(kHelp + "TextContent"), "");

    ReplyHelp({"help_tower", "Climb a floor a day.\\nBosses every ten."});
    EXPECT_EQ(TextOf(kHelp + "TextContent"), "Climb a floor a day.\nBosses every ten.");
    EXPECT_EQ(TextOf(kHelp + "TextTitle"), "Help");
}

TEST_F(PopupHelpTest, CallersTitleStaysWhenTheTextArrives) {
    PopupHelp* help = PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_SUMMON_RATE);
    // The title is set before the request has even been sent, so the later reply has every chance
    // to overwrite it. It may fill in the body only.
    help->SetTitle("Rates");
    RunFrames(2);
    ReplyHelp({"hero_summon", "Rare 10%"});
    EXPECT_EQ(TextOf(kHelp + "TextTitle"), "Rates");
    EXPECT_EQ(TextOf(kHelp + "TextContent"), "Rare 10%");
}

TEST_F(PopupHelpTest, KeyedPopupsTakeOnlyTheReplyToTheirKeyAndAnUnkeyedOneTakesAny) {
    Ref<PopupHelp> tower(PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_TOWER));
    Ref<PopupHelp> altar(PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_ALTAR));
    Ref<PopupHelp> plain(PopupHelp::showYourself("given"));
    RunFrames(2);
    // Requests appear in the order the popups were opened, and the third popup, which has no key,
    // adds none.
    EXPECT_EQ(HelpRequests(), (std::vector<std::string>{"help_tower", "help_altar"}));

    // The key inside the reply decides who takes it, not the order of asking: the tower popup
    // asked first and still stays empty. The popup without a key has nothing to compare and swaps
    // its given text for the reply's.
    ReplyHelp({"help_altar", "Offer heroes."});
    EXPECT_EQ(tower->content_lb->text(), "");
    EXPECT_EQ(altar->content_lb->text(), "Offer heroes.");
    EXPECT_EQ(plain->content_lb->text(), "Offer heroes.");

    // A second reply, now for the tower, must leave the altar's text alone, while the unkeyed
    // popup changes again.
    Deliver({"help_tower", "Climb."});
    EXPECT_EQ(tower->content_lb->text(), "Climb.");
    EXPECT_EQ(altar->content_lb->text(), "Offer heroes.");
    EXPECT_EQ(plain->content_lb->text(), "Climb.");
}

TEST_F(PopupHelpTest, KeyedPopupLeavesItsTextForRepliesToOtherKeys) {
    // Each entry fails the match in its own way: another real key, a key one letter short (so a
    // prefix is not enough), an empty key, and no strings at all, where there is no first element
    // to read.
    const std::vector<std::vector<std::string>> others = {
        {PopupHelp::KEY_CLIENT_CONFIG, "{\"cfg\":1}"},
        {"help_altar", "Offer heroes."},
        {"help_towe", "prefix of the key"},
        {"", "no key"},
        {},
    };
    Ref<PopupHelp> help(PopupHelp::showYourselfWithKey(PopupHelp::KEY_HELP_TOWER));
    // A known text goes in first, so that a popup which wrongly empties its body can be told from
    // one that leaves it alone.
    help->ShowContentHelp("before");
    RunFrames(2);
    for (const auto& reply : others) {
        Deliver(reply);
        // The message picks a fixed label for the empty reply, because reply[0] on an empty vector
        // is undefined.
        EXPECT_EQ(help->content_lb->text(), "before") << (reply.empty() ? "(no texts)" : reply[0]);
    }
    // The payload is a raw byte instead of a serialized CommonVector, so decoding fails. The popup
    // must then keep its text, just as for a foreign key.
    net->QueueReceivedAction(nettest::Action(DataSender::REQUEST_HELP_TEXT, engine::Bytes{0xFF}));
    RunFrames(1);
    EXPECT_EQ(help->content_lb->text(), "before") << "undecodable reply";
}

TEST_F(PopupHelpTest, ReplyWithoutTheTextEmptiesTheBody) {
    // A popup without a key is used because it takes any help reply, so this one reaches the body
    // whatever its key is.
    Ref<PopupHelp> help(PopupHelp::showYourself("old text"));
    RunFrames(1);
    // The lambda is called on the spot to build the action. Its vector has a key but no second
    // string, which is shown as an empty body instead of leaving "old text" in place.
    net->QueueReceivedAction([] {
        pbdson::CommonVector keyOnly;
        keyOnly.aString() = {"help_pet"};
        return nettest::Action(DataSender::REQUEST_HELP_TEXT, NetworkController::Selialize(keyOnly));
    }());
    RunFrames(1);
    EXPECT_EQ(help->content_lb->text(), "");
}

TEST_F(PopupHelpTest, CloseControlClosesThePopup) {
    Ref<PopupHelp> help(PopupHelp::showYourself("text"));
    // Time passes before the click so the popup can open, and again after it, because closing is
    // not immediate and the Ref is checked only once it has had 0.5 s.
    RunFor(0.5f);
    ASSERT_TRUE(Click(kHelp + "ButtonClose"));
    RunFor(0.5f);
    EXPECT_FALSE(help);
}

}  // namespace
