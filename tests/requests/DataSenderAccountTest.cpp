// Account and common requests: every method's action and payload as it leaves through the network
// controller, the game login's texts and language word, the line-up slot map and the requests that
// send nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "frame/TestWords.h"
#include "frame/settings/SettingManager.h"
#include "frame/texts/LanguageSources.h"
#include "requests/DataSender.h"
#include "requests/LineupType.h"
#include "requests/RequestCaseTable.h"
#include "state/context/Constants.h"

using namespace requesttest;

namespace {

// A battle id above 2^32: a request that cut it to 32 bits would send another number.
constexpr int64_t kBattle = 9'000'000'001;

// Pins the two stored values that the game login sends along, so the expected payloads can spell
// them out as "1.3.4" and "ch7".
class DataSenderAccountTest : public RequestTableTest {
protected:
    void SetUp() override {
        RequestTableTest::SetUp();
        Constants::VERSION = "1.3.4";
        SettingManager::SaveCp("ch7");
    }
};

// The language is a global read when the request is made, so the test changes it between groups of
// cases and expects the last text to follow.
TEST_F(DataSenderAccountTest, GameLoginCarriesTheClientTextsAndTheLanguageWordOfTheMoment) {
    Constants::DEFAULT_LANGUAGE = Language::EN;
    // The expected action is 100 with one number and five texts, in this order: the caller's text,
    // the version, the platform word, the stored "ch7" and the language word.
    ExpectEach({{"LoginGame English", [](DataSender& s) { s.LoginGame(3, "abc"); },
                 Longs(100, {3}, {"abc", "1.3.4", "ANDROID", "ch7", "EN"})}});
    Constants::DEFAULT_LANGUAGE = Language::VI;
    // Capitals and the space in "Abc Def" must arrive as given.
    ExpectEach({{"LoginGame Vietnamese", [](DataSender& s) { s.LoginGame(3, "Abc Def"); },
                 Longs(100, {3}, {"Abc Def", "1.3.4", "ANDROID", "ch7", "VI"})}});
    // Client texts in Vietnamese ask the server for Vietnamese texts too, whatever the word of the moment.
    Constants::DEFAULT_LANGUAGE = Language::EN;
    // The default was just set back to English, so a "VI" in the payload can come only from the
    // language of the loaded texts. The switch is asserted because without it the case would prove
    // nothing.
    UseWords({{"LBL_BACK", "Trở về"}}, "Vietnamese");
    ASSERT_TRUE(LanguageSources::SetCurrentLanguage("Vietnamese"));
    ExpectEach({{"LoginGame Vietnamese texts", [](DataSender& s) { s.LoginGame(3, "abc"); },
                 Longs(100, {3}, {"abc", "1.3.4", "ANDROID", "ch7", "VI"})}});
}

// An empty key still goes out as one empty text, which is not the same as sending no text. The "&"
// and "=" in the account texts have a meaning in URLs and must come through unchanged.
TEST_F(DataSenderAccountTest, ConfigurationTextsAndRedDots) {
    ExpectEach({
        {"RequestConfigData", [](DataSender& s) { s.RequestConfigData(); }, NoPayload(113)},
        {"RequestHelpText", [](DataSender& s) { s.RequestHelpText("client_config"); },
         Longs(96, {}, {"client_config"})},
        {"RequestHelpText empty key", [](DataSender& s) { s.RequestHelpText(""); }, Longs(96, {}, {""})},
        {"RequestListNotification", [](DataSender& s) { s.RequestListNotification(); }, Longs(114, {1})},
        {"VerifyAccountByFb", [](DataSender& s) { s.VerifyAccountByFb("app&1", "tok=en"); },
         Longs(125, {}, {"app&1", "tok=en"})},
    });
}

// The free rename sends the new name before the old one. The frame id -1 is passed on as it is,
// neither refused nor raised to zero.
TEST_F(DataSenderAccountTest, NameAvatarAndFrame) {
    ExpectEach({
        {"AccountRename", [](DataSender& s) { s.AccountRename("Kit Cat"); }, Longs(110, {}, {"Kit Cat"})},
        {"AccountRenameFree", [](DataSender& s) { s.AccountRenameFree("new", "old"); },
         Longs(133, {}, {"new", "old"})},
        {"AccountGetListAvatar", [](DataSender& s) { s.AccountGetListAvatar(); }, NoPayload(111)},
        {"AccountChangeAvatar", [](DataSender& s) { s.AccountChangeAvatar(1, 0); }, Longs(112, {1, 0})},
        {"GetAccountAvatarFrameList", [](DataSender& s) { s.GetAccountAvatarFrameList(); }, NoPayload(134)},
        {"AccountChangAvatarFrame", [](DataSender& s) { s.AccountChangAvatarFrame(-1); }, Longs(135, {-1})},
    });
}

// ShareBattle takes battle, text and target, but the payload keeps numbers and texts in separate
// lists, so the target 0 or 1 follows the battle id. The last element of those cases is the log
// line expected, which must show the long battle id uncut too.
TEST_F(DataSenderAccountTest, NoticesTopPlayersReplayAndSharing) {
    ExpectEach({
        {"NotifyEventRaidRequest", [](DataSender& s) { s.NotifyEventRaidRequest(); }, NoPayload(355)},
        {"NotifyArenaRequest", [](DataSender& s) { s.NotifyArenaRequest(); }, NoPayload(356)},
        {"RequestTopPlayer", [](DataSender& s) { s.RequestTopPlayer(7); }, Longs(124, {7})},
        {"BattleReplay", [](DataSender& s) { s.BattleReplay(kBattle); }, Longs(97, {kBattle})},
        {"ShareBattle world",
         [](DataSender& s) { s.ShareBattle(kBattle, "look", 0); },
         Longs(109, {kBattle, 0}, {"look"}),
         {"IdBattleShare===> 9000000001"}},
        {"ShareBattle guild",
         [](DataSender& s) { s.ShareBattle(5, "", 1); },
         Longs(109, {5, 1}, {""}),
         {"IdBattleShare===> 5"}},
    });
}

TEST_F(DataSenderAccountTest, LineUpKindsGoAsTheServersSlotNumbers) {
    // Builds one case per kind. The kind is an int cast to the enum so that values outside it can
    // be tried as well, and the expected log line shows the slot, not the kind.
    auto row = [](const char* name, int kind, int64_t slot) {
        return RequestCase{name,
                           [kind](DataSender& s) { s.GetPlayerLineUp(42, static_cast<LineupType>(kind)); },
                           Longs(119, {42, slot}),
                           {"-------- Type line up: " + std::to_string(slot)}};
    };
    // Kinds 1 to 7 map to the slot one lower, so 7 asks for slot 6. Anything else gets slot 1, the
    // same as FRIEND, where plain subtraction would give 7 for kind 8 and -4 for kind -3.
    ExpectEach({
        row("CAMPAIGN", 1, 0),
        row("FRIEND", 2, 1),
        row("CELESTIAL", 3, 2),
        row("GUILD_BOSS", 4, 3),
        row("ARENA_CRYSTAL", 5, 4),
        row("ARENA_TRIAL_CHAMPION", 6, 5),
        row("ARENA_ALL_STARS_LEAGUE", 7, 6),
        // Kinds the server does not know ask for slot 1.
        row("kind 0", 0, 1),
        row("kind 8", 8, 1),
        row("kind -3", -3, 1),
    });
}

// The two notice calls leave just a log line, and the frame list is dropped even though it holds
// ids.
TEST_F(DataSenderAccountTest, NoticesThatOnlyComeAsPushesAndTheFrameListSendNothing) {
    sender->NotifySealedLandRequest();
    sender->NotifyAspenDungeonRequest();
    sender->AvatarFrameRequestInfo({4, 5});
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Error Comment status sealand"));
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "Error Comment status dungeon"));
    const SentRequests sent = Flush();
    EXPECT_TRUE(sent.actions.empty());
    EXPECT_TRUE(sent.urls.empty());
    // Beyond the empty lists, no HTTP request may have gone out, so an empty batch would fail
    // here.
    EXPECT_EQ(http->Count(), 0u);
}

TEST_F(DataSenderAccountTest, TheAccessTokenNeverReachesTheLog) {
    sender->VerifyAccountByFb("app1", "tok-5ecret");
    const SentRequests sent = Flush();
    ASSERT_EQ(sent.actions.size(), 1u);
    // The payload is checked first: a token missing from the log means something only if it was
    // really sent.
    EXPECT_TRUE(Matches(sent.actions[0], Longs(125, {}, {"app1", "tok-5ecret"})));
    // Runs after the flush, so lines logged while sending are searched along with those from the
    // call itself.
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find("tok-5ecret"), std::string::npos) << line.text;
}

// Three calls before one flush must share a single HTTP request.
TEST_F(DataSenderAccountTest, RequestsOfOneFrameLeaveInOneBatchInCallOrder) {
    sender->RequestConfigData();
    sender->RequestHelpText("client_config");
    sender->RequestListNotification();
    const SentRequests sent = Flush();
    ASSERT_EQ(sent.actions.size(), 3u);
    // The order is that of the calls, not of the numbers: 96 stays between 113 and 114.
    EXPECT_TRUE(Matches(sent.actions[0], NoPayload(113)));
    EXPECT_TRUE(Matches(sent.actions[1], Longs(96, {}, {"client_config"})));
    EXPECT_TRUE(Matches(sent.actions[2], Longs(114, {1})));
    ASSERT_EQ(http->Count(), 1u);
    // The ids of the batch are joined with underscores in the path, in the same order as the
    // payloads.
    EXPECT_EQ(http->At(0).url, "http://game.test/i/113_96_114/42");
}

}  // namespace
