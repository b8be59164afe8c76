// The stand-in server's battle-tool roster for the sample account: status, roster, imports from the pool
// up to the maximum, removals, equipping, genes, the treasure rows, the kept workspace text and the
// generated attack records with their replays; refusals with push 1 that change nothing.
#include <gtest/gtest.h>

#include <span>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;
using e2e::Ask;
using Longs = std::vector<int64_t>;

// Copies the parsed message out of the deserializer's result, and turns a failed parse into
// nullopt so a test can stop on it with ASSERT_TRUE.
template <class T>
std::optional<T> Decode(const std::vector<uint8_t>& bytes) {
    auto msg = pbdson::PbMethodSerializer::DeserializeBytes<T>(std::span(bytes));
    return msg ? std::optional<T>(*msg) : std::nullopt;
}

// An empty list gives a message with no text at all, while a list holding "" gives one empty text;
// the workspace test relies on the two being different requests.
std::vector<uint8_t> AskText(const std::vector<std::string>& texts) {
    pbdson::CommonVector v;
    v.aString() = texts;
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(v);
    return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

// SetUp loads the sample account again for each test, so the ids and counts expected below start
// from its four heroes, whatever another test imported or removed.
class ToolStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        // A fatal failure in SetUp keeps the test body from running, so no test reaches a null
        // m_State.
        ASSERT_NE(m_State, nullptr) << error;
    }
    // An action left without an answer fails the test here and yields a default Reply, so the
    // caller can go on. EXPECT is used because the ASSERT macros need a function returning void. A
    // test that wants no answer must call Answer itself.
    PlayerState::Reply Step(int action, const std::vector<uint8_t>& request) {
        auto reply = m_State->Answer(action, request);
        EXPECT_TRUE(reply.has_value()) << action;
        return reply.value_or(PlayerState::Reply{});
    }
    PlayerState::Reply Step(int action, Longs numbers) { return Step(action, Ask(std::move(numbers))); }
    Longs Status() {
        auto list = Decode<pbdson::ListCommonVector>(Step(820, Longs{}).payload);
        return list && !list->aVector().empty() ? list->aVector()[0].aLong() : Longs{};
    }
    // A payload that does not decode gives the same empty list as one without heroes.
    static Longs Ids(const std::vector<uint8_t>& payload) {
        Longs ids;
        if (auto list = Decode<pbdson::PbListHero>(payload))
            for (const auto& hero : list->aHero()) ids.push_back(hero.id());
        return ids;
    }
    Longs Roster() { return Ids(Step(825, Longs{}).payload); }
    // Asks for the roster anew on each call, so the hero shows the state after the last step;
    // nullopt means the id is not in the roster.
    std::optional<pbdson::PbHero> Hero(int64_t id) {
        if (auto list = Decode<pbdson::PbListHero>(Step(825, Longs{}).payload))
            for (const auto& hero : list->aHero())
                if (hero.id() == id) return hero;
        return std::nullopt;
    }
    std::shared_ptr<PlayerState> m_State;
};

TEST_F(ToolStateTest, StatusAndRosterAtStart) {
    // The first number is the roster's size, the second its maximum: four heroes now, room for
    // three more.
    EXPECT_EQ(Status(), (Longs{4, 7, 100}));
    EXPECT_EQ(Roster(), (Longs{5001, 5002, 5003, 5004}));
    auto nft = Hero(5004);
    ASSERT_TRUE(nft);
    EXPECT_TRUE(nft->nft());
    EXPECT_EQ(nft->aItem()[4], 301);
    EXPECT_EQ(nft->treasure(), 2);
    ASSERT_TRUE(nft->bodyPart());
    EXPECT_EQ(nft->bodyPart()->hand(), 4);
    EXPECT_EQ(nft->bodyPart()->faction(), 4);
    EXPECT_EQ(nft->point().size(), 14u);
}

TEST_F(ToolStateTest, ImportTakesPoolHeroesInOrderUpToTheMaximum) {
    // Already listed, not in the pool, a 64-bit id, then past the maximum of 7.
    const auto reply = Step(821, Longs{5001, 9999, 4294967301, 5005, 5006, 5008});
    EXPECT_EQ(reply.actionId, 821);
    // The reply lists only the heroes added. 5001 and 9999 are passed over without using up room,
    // so 4 + 3 reaches 7 and 5008 is left out. 4294967301 is 2^32 + 5 and would come back as 5 if
    // an id were cut to 32 bits.
    EXPECT_EQ(Ids(reply.payload), (Longs{4294967301, 5005, 5006}));
    EXPECT_EQ(Roster(), (Longs{5001, 5002, 5003, 5004, 4294967301, 5005, 5006}));
    EXPECT_EQ(Status()[0], 7);
    EXPECT_TRUE(Ids(Step(821, Longs{5008}).payload).empty());
}

TEST_F(ToolStateTest, RemovalsOneOrMany) {
    EXPECT_EQ(Step(822, Longs{5002}).actionId, 822);
    EXPECT_EQ(Roster(), (Longs{5001, 5003, 5004}));
    // The unknown 9999 does not stop the other two from being removed: of the three heroes left,
    // one remains.
    Step(822, Longs{5001, 5004, 9999});
    EXPECT_EQ(Roster(), (Longs{5003}));
    EXPECT_EQ(Status()[0], 1);
    // A removed hero may come back from the pool.
    EXPECT_EQ(Ids(Step(821, Longs{5002}).payload), (Longs{5002}));
}

TEST_F(ToolStateTest, EquipAnswersTheChangedHeroAndShowsInTheTreasureRows) {
    // A copy is needed: the hero returned here is a temporary, and the points must be those from
    // before the equip.
    const std::vector<float> before = Hero(5001)->point();
    // The hero's id comes first, then the artifact (read back as aItem 4) and the treasure; the
    // last two numbers come back only in the treasure row below.
    const auto reply = Step(823, Longs{5001, 302, 3, 1, 2});
    ASSERT_EQ(reply.actionId, 823);
    auto list = Decode<pbdson::PbListHero>(reply.payload);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->aHero().size(), 1u);
    const auto& hero = list->aHero()[0];
    EXPECT_EQ(hero.id(), 5001);
    EXPECT_EQ(hero.aItem()[4], 302);
    EXPECT_EQ(hero.treasure(), 3);
    // The amulet raises health and the artifact attack; the other points stay.
    ASSERT_EQ(hero.point().size(), before.size());
    // Points 0 and 1 must differ from before and those from 2 on must be equal, so a bonus landing
    // on the wrong point fails too.
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(hero.point()[i] != before[i], i <= 1) << "point " << i;
    EXPECT_EQ(Hero(5001)->aItem()[4], 302);

    // One row a slot in the asked order; an NFT hero names itself, an empty or unknown slot is zeros.
    auto rows = Decode<pbdson::ListCommonVector>(Step(828, Longs{5001, 0, 5004, 9999, 0, 0}).payload);
    ASSERT_TRUE(rows);
    std::vector<Longs> got;
    for (const auto& v : rows->aVector()) got.push_back(v.aLong());
    const Longs none = {0, 0, 0, 0};
    // The first row is 5001's: 0 as it is no NFT, then the 3, 1, 2 just equipped. 5004 leads with
    // its own id and still has its starting treasure 2.
    EXPECT_EQ(got, (std::vector<Longs>{{0, 3, 1, 2}, none, {5004, 2, 0, 0}, none, none, none}));
}

TEST_F(ToolStateTest, GenesChangeTheHeroAndTheNextRoster) {
    // After the hero's id come seven values in the order hair, eyes, mouth, hand, ears, tail,
    // faction, so the hand is 7. The answer is a single hero, not a list as for equipping.
    const auto reply = Step(829, Longs{5002, 4, 5, 6, 7, 8, 9, 3});
    ASSERT_EQ(reply.actionId, 829);
    auto hero = Decode<pbdson::PbHero>(reply.payload);
    ASSERT_TRUE(hero && hero->bodyPart());
    const auto& body = *hero->bodyPart();
    EXPECT_EQ((Longs{body.hair(), body.eyes(), body.mouth(), body.hand(), body.ears(), body.tail(),
                     body.faction()}),
              (Longs{4, 5, 6, 7, 8, 9, 3}));
    EXPECT_EQ(Hero(5002)->bodyPart()->hand(), 7);
}

TEST_F(ToolStateTest, RefusalsChangeNothing) {
    struct Case {
        const char* name;
        int action;
        Longs asked;
    };
    // Each case breaks one rule: an equip takes five numbers and a gene request eight, and 5005
    // can be imported but is not in the roster yet.
    const Case cases[] = {
        {"equip too short", 823, {5001, 302, 3, 1}},
        {"equip a hero outside the roster", 823, {5005, 302, 3, 1, 2}},
        {"equip a negative artifact", 823, {5001, -1, 3, 1, 2}},
        {"genes too short", 829, {5002, 1, 1, 1, 1, 1, 1}},
        {"genes of a hero outside the roster", 829, {9999, 1, 1, 1, 1, 1, 1, 1}},
        {"faction 0", 829, {5002, 1, 1, 1, 1, 1, 1, 0}},
        {"faction 7", 829, {5002, 1, 1, 1, 1, 1, 1, 7}},
        {"a negative gene", 829, {5002, 1, -1, 1, 1, 1, 1, 1}},
    };
    // The raw bytes are compared, so a change to any field the roster sends is noticed, not just
    // to the ids.
    const auto before = Step(825, Longs{}).payload;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Step(c.action, c.asked);
        EXPECT_EQ(reply.actionId, 1);
        auto text = Decode<pbdson::CommonVector>(reply.payload);
        ASSERT_TRUE(text);
        EXPECT_EQ(text->aString().size(), 1u);
        EXPECT_EQ(Step(825, Longs{}).payload, before);
    }
}

TEST_F(ToolStateTest, WorkspaceTextIsKeptUntilReplaced) {
    auto text = [&] {
        auto v = Decode<pbdson::CommonVector>(Step(827, Longs{}).payload);
        return v && !v->aString().empty() ? v->aString()[0] : std::string("<none>");
    };
    EXPECT_EQ(text(), "");
    const std::string saved = R"([{"lstTeamCached":[],"lstSlotAA":[],"lstRelics":[]}])";
    EXPECT_EQ(Step(826, AskText({saved})).actionId, 826);
    EXPECT_EQ(text(), saved);
    // A save without a text is refused and keeps the workspace.
    EXPECT_EQ(Step(826, AskText({})).actionId, 1);
    EXPECT_EQ(text(), saved);
    // An empty text still counts as a text, so this save is accepted and clears the workspace.
    EXPECT_EQ(Step(826, AskText({""})).actionId, 826);
    EXPECT_EQ(text(), "");
}

TEST_F(ToolStateTest, AttacksGetRecordsInOrderAndReplaysGiveThemBack) {
    Longs ids;
    // The whole payloads are kept so that a replay can be compared byte for byte with what the
    // attack was sent.
    std::vector<std::vector<uint8_t>> sent;
    for (int i = 0; i < 3; ++i) {
        const auto reply = Step(824, Longs{});
        ASSERT_EQ(reply.actionId, 824);
        auto record = Decode<pbdson::PbListBattleResult>(reply.payload);
        ASSERT_TRUE(record);
        EXPECT_FALSE(record->aBattle().empty());
        ids.push_back(record->battleId());
        sent.push_back(reply.payload);
    }
    EXPECT_EQ(ids, (Longs{8240001, 8240002, 8240003}));
    EXPECT_NE(sent[0], sent[1]);
    // Both replay actions find a record by its battle id, here out of order: the second attack's,
    // then the first's.
    EXPECT_EQ(Step(97, Longs{8240002}).payload, sent[1]);
    EXPECT_EQ(Step(93, Longs{8240001}).payload, sent[0]);
    // Ids no attack was given are left to the other answers.
    EXPECT_FALSE(m_State->Answer(97, Ask({8240004})));
    // Answer is called directly because Step would count the missing answer as a failure. 8240004
    // above is the id right after the last one given.
    EXPECT_FALSE(m_State->Answer(93, Ask({123})));
    EXPECT_FALSE(m_State->Answer(97, Ask({})));
}

}  // namespace
