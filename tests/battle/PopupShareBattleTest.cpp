// Sharing a battle: the text limit, the channel rule, sending, and the server's answer to action 109.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/ui/PopupShareBattle.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"

namespace {

using engine::Ref;

// Drives the share popup through its input field, dropdown and send button, and plays the server's
// part by delivering replies.
class PopupShareBattleTest : public BattleScreensFixture {
protected:
    Ref<PopupShareBattle> Open() {
        Ref<PopupShareBattle> popup(PopupShareBattle::ShowUp());
        RunFrames(1);  // started
        return popup;
    }
    // Appends whole copies of s, so a character of several bytes is never broken up by the helper
    // itself.
    static std::string Repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }
};

TEST_F(PopupShareBattleTest, StartsWithTheWorldChannelAndAnEmptyCounter) {
    Ref<PopupShareBattle> popup = Open();
    ASSERT_TRUE(popup);
    // Asserted rather than expected, because the next line indexes the first option.
    ASSERT_EQ(popup->m_DropDown->options().size(), 1u);
    EXPECT_EQ(popup->m_DropDown->options()[0].text, "World");
    EXPECT_EQ(popup->m_TextCharLeft->text(), "0/150");
    EXPECT_EQ(popup->m_PosShare, PopupShareBattle::POS_SHARE_WORLD);
}

TEST_F(PopupShareBattleTest, TypedTextIsTrimmedCountedAndCutAtTheLimit) {
    // Trimming always affects the counter but changes the input only when the text is too long. "
    // hello  " stays as typed and counts 5. Two spaces, 151 letters and two spaces make 155
    // characters: trimmed to 151, then cut to 150. The two-byte character repeated 151 times is
    // cut from 302 bytes to 300, which is 150 characters.
    const struct {
        std::string typed;
        std::string kept;  // the input's text afterwards
        const char* counter;
    } cases[] = {
        {"  hello  ", "  hello  ", "5/150"},
        {std::string(150, 'a'), std::string(150, 'a'), "150/150"},
        {std::string(151, 'a'), std::string(150, 'a'), "150/150"},
        {"  " + std::string(151, 'b') + "  ", std::string(150, 'b'), "150/150"},
        {Repeat("\xC3\xA9", 151), Repeat("\xC3\xA9", 150), "150/150"},  // counted in characters, never split
        {"   ", "   ", "0/150"},
    };
    Ref<PopupShareBattle> popup = Open();
    // One popup takes all the cases in turn, so each text also replaces the one before it, and the
    // counter must drop again after a full field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        popup->m_InputText->SetText(c.typed);
        EXPECT_EQ(popup->m_InputText->text(), c.kept);
        EXPECT_EQ(popup->m_TextCharLeft->text(), c.counter);
    }
}

TEST_F(PopupShareBattleTest, SendingHandsTheTrimmedTextAndChannelOverAndStaysOpen) {
    Ref<PopupShareBattle> popup = Open();
    std::vector<std::pair<std::string, int>> sent;
    popup->m_ActionCb = [&](const std::string& text, int channel) { sent.emplace_back(text, channel); };
    // Spaces alone trim to nothing, yet the send still goes through: the callback receives an
    // empty string, the first pair expected below.
    popup->m_InputText->SetText("   ");
    EXPECT_TRUE(Click("PopupShareBattle(Clone)/Content/ButtonSend"));
    popup->m_InputText->SetText(" gg ");
    // Calls the handler directly where the first send went through the button; both routes must
    // report the same way.
    popup->ButtonActionClick();
    RunFrames(1);
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, int>>{{"", 0}, {"gg", 0}}));
    EXPECT_TRUE(popup);
    popup->m_ActionCb = nullptr;
    popup->ButtonActionClick();  // no callback: nothing
}

TEST_F(PopupShareBattleTest, TheGuildChannelNeedsAGuild) {
    // Membership starts at an id of 1, so both -1 and 0 count as having no guild.
    for (int guild : {-1, 0, 5}) {
        SCOPED_TRACE(guild);
        GameContext::GetIntance().m_GuildId = guild;
        Ref<PopupShareBattle> popup = Open();
        // The popup opens with the world channel alone. The guild entry is added here at index 1
        // so that the dropdown has something to select.
        popup->m_DropDown->AddOptions(std::vector<std::string>{"Guild"});
        popup->m_DropDown->SetValue(PopupShareBattle::POS_SHARE_GUILD);
        const bool member = guild >= 1;
        EXPECT_EQ(popup->m_PosShare, member ? 1 : 0);
        // Without a guild the dropdown itself is put back to 0, not only the stored channel, so
        // the screen and the value that would be sent agree.
        EXPECT_EQ(popup->m_DropDown->value(), member ? 1 : 0);
        if (!member) {
            EXPECT_EQ(Toast::LastText(), "Join a guild first");
        }
        // Each round needs a popup opened under its own guild id, so this one is closed first.
        ClosePopups();
    }
}

TEST_F(PopupShareBattleTest, TheShareAnswerAppliesItsRewardsToastsAndCloses) {
    Ref<PopupShareBattle> popup = Open();
    GameContext::GetIntance().m_PelkToken = 50;
    // Another reply or a payload that does not decode changes nothing.
    Deliver(DataSender::SHARE_BATTLE - 1, NetworkController::Selialize(pbdson::CommonVector()));
    // The action number is right but the bytes are no valid message, so the popup must stay open
    // and the tokens stay at 50.
    Deliver(DataSender::SHARE_BATTLE, engine::Bytes{0xFF, 0xFF, 0xFF});
    RunFrames(1);
    EXPECT_TRUE(popup);
    EXPECT_EQ(GameContext::GetIntance().m_PelkToken, 50);

    pbdson::CommonVector reply;
    // The new total agrees with the balance set above: 50 less the 5 spent is 45.
    reply.aLong() = {12, 45, -5};  // tokens: new total 45, 5 spent
    Deliver(DataSender::SHARE_BATTLE, NetworkController::Selialize(reply));
    RunFrames(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(Toast::LastText(), "Battle shared");
    EXPECT_EQ(GameContext::GetIntance().m_PelkToken, 45);
}

}  // namespace
