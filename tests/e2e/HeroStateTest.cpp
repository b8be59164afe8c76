// The stand-in server's kept heroes: every hero request priced from the tables of data/, its reply, and
// the hero record the next 207 shows; refusals with push 1 that change nothing.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <span>

#include "BuildPaths.h"
#include "KeptStateAsk.h"
#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace {

using devserver::PlayerState;

using e2e::Ask;
using e2e::Numbers;

using Longs = std::vector<int64_t>;
using Ints = std::vector<int32_t>;

// Consumable keys: the state's counters are read by them and the reply's item records carry them.
constexpr int kSpirit = 1, kPromotionStone = 2, kEpicOre = 2028, kResetItem = 600652;

// Copies the message out of the serializer's result. Bytes that don't decode become nullopt, so a
// caller can tell a bad payload from a message with no entries.
template <class T>
std::optional<T> Decode(const std::vector<uint8_t>& bytes) {
    auto msg = pbdson::PbMethodSerializer::DeserializeBytes<T>(std::span(bytes));
    return msg ? std::optional<T>(*msg) : std::nullopt;
}

// Keeps the borders between the inner lists, which matters for replies made of several vectors. A
// payload that fails to decode gives an empty list, so the comparison in the test fails instead of
// the helper.
std::vector<Longs> Vectors(const PlayerState::Reply& reply) {
    std::vector<Longs> out;
    if (auto list = Decode<pbdson::ListCommonVector>(reply.payload))
        for (const auto& v : list->aVector()) out.push_back(v.aLong());
    return out;
}

// The strings of a reply. Refusals carry their reason here, so this is also used to print why a
// request was turned down.
std::vector<std::string> Texts(const PlayerState::Reply& reply) {
    auto v = Decode<pbdson::CommonVector>(reply.payload);
    return v ? v->aString() : std::vector<std::string>{};
}

// The counters the sample player starts with.
struct Start {
    // Handed to the expected-reply functions of the case table, which capture nothing and so can't
    // read the fixture's own counters.
    int64_t gold = 0, spirit = 0, stones = 0;
};

// Each test talks to a freshly loaded state through numbered requests and then looks at the result
// through 207, the way the client would see it, or through the state's counters.
class HeroStateTest : public ::testing::Test {
protected:
    // A fatal failure in here keeps gtest from running the test body, so the bodies may use
    // m_State without checking it.
    void SetUp() override { Reload(); }
    // Also called between table cases, so that no case sees what an earlier one spent or changed.
    void Reload() {
        std::string error;
        m_State = PlayerState::Load(KESTROW_DATA_DIR, "player.json", &error);
        ASSERT_NE(m_State, nullptr) << error;
        // The counters are read before any request, so they stay the baseline that expected totals
        // are worked out from.
        m_Gold = m_State->Gold();
        m_Spirit = m_State->Consumable(kSpirit);
        m_Stones = m_State->Consumable(kPromotionStone);
        m_Start = {m_Gold, m_Spirit, m_Stones};
    }
    // Sends one request to the kept state; effects add up from step to step until the next Reload.
    // A request without an answer is recorded as a failure and gives an empty reply, so the test
    // goes on to its own checks.
    PlayerState::Reply Step(int action, Longs numbers) {
        auto reply = m_State->Answer(action, Ask(std::move(numbers)));
        EXPECT_TRUE(reply.has_value()) << action;
        return reply.value_or(PlayerState::Reply{});
    }
    // The hero as the next 207 shows it; nullopt when 207 leaves it out.
    std::optional<pbdson::PbHero> Hero(int64_t id) {
        // Asking with a single id means the first entry of the list is that hero, and an empty
        // list means the server left it out.
        const auto reply = Step(207, {id});
        EXPECT_EQ(reply.actionId, 207);
        auto list = Decode<pbdson::PbListHero>(reply.payload);
        if (!list || list->aHero().empty()) return std::nullopt;
        return list->aHero()[0];
    }
    // Everything a refused request might have changed, as bytes.
    std::vector<uint8_t> Snapshot() {
        // Heroes that 207 leaves out add nothing to these bytes, so a refusal that wrongly made
        // one visible would change the snapshot too.
        std::vector<uint8_t> all = Step(207, kAllHeroes).payload;
        const auto gems = Step(900, {}).payload;
        all.insert(all.end(), gems.begin(), gems.end());
        // Each counter is appended as eight bytes, lowest first, so 258 begins 2, 1 and then six
        // zeros. The fixed width keeps two different sets of counters from giving the same bytes.
        for (int64_t n : {m_State->Gold(), m_State->Gem(), m_State->Pelk(), m_State->Consumable(kSpirit),
                          m_State->Consumable(kPromotionStone), m_State->Consumable(kEpicOre),
                          m_State->Consumable(kResetItem)})
            for (int shift = 0; shift < 64; shift += 8)
                all.push_back(static_cast<uint8_t>(n >> shift & 0xff));
        return all;
    }

    // With the altar's, breeding's and fusion's heroes.
    static inline const Longs kAllHeroes = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010,
                                            1011, 1012, 1013, 1014, 1101, 1102, 1103, 1104, 1105, 1110,
                                            1111, 1112, 1113, 1114, 1120, 1121, 2001, 2002, 2003, 2004,
                                            2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013};
    // Replaced as a whole by Reload. Its getters give the current counters, unlike the members
    // below.
    std::shared_ptr<PlayerState> m_State;
    // Values at load time; they don't follow later requests. A test that has already spent
    // something must read the state again for that counter.
    int64_t m_Gold = 0, m_Spirit = 0, m_Stones = 0;
    Start m_Start;
};

// A reward record of a consumable: [3, 1, key, total, change].
Longs Item(int key, int64_t total, int64_t change) { return {3, 1, key, total, change}; }

// Joins records into the one flat list that Numbers is compared with: {2, 1} and {1, 980, -20}
// become {2, 1, 1, 980, -20}. Use Vectors instead where the borders between records should be
// checked.
Longs Cat(std::initializer_list<Longs> parts) {
    Longs out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One row per request: send it, compare the reply's numbers if the row gives them, then check the
// hero that 207 shows. Rows are independent, so new ones can go anywhere in the table.
TEST_F(HeroStateTest, EachRequestsReplyAndThe207AfterIt) {
    using Check = std::function<void(const pbdson::PbHero&)>;
    // Six numbers are compared: four gear pieces, then the artifact's id and its star. The
    // expected list is captured by value because the check runs long after this call has returned.
    auto gear = [](Ints expected) {
        return Check([=](const pbdson::PbHero& h) { EXPECT_EQ(h.aItem(), expected); });
    };
    // Four gem slots counted from 0, with 0 for an empty one.
    auto gems = [](Longs expected) {
        return Check([=](const pbdson::PbHero& h) { EXPECT_EQ(h.gems(), expected); });
    };
    struct Case {
        const char* name;
        int action;
        Longs asked;
        int64_t shown;                             // the hero whose 207 is checked
        // Takes the starting counters, because the reply holds totals after the payment as well as
        // the changes.
        std::function<Longs(const Start&)> reply;  // the reply's numbers; none: not checked
        Check check;
    };
    // Levels cost 10 gold and 20 spirit a level by the level table.
    const Case cases[] = {
        {"one level",
         470,
         {1004, 1},
         1004,
         [](const Start& t) {
             // Level 2 costs 2 x 20 = 40 spirit and 2 x 10 = 20 gold. The reply opens with the new
             // level and the tier; the record starting with 1 is gold.
             return Cat({{2, 1}, Item(kSpirit, t.spirit - 40, -40), {1, t.gold - 20, -20}, {0, 0, 0, 0}});
         },
         [](const pbdson::PbHero& h) { EXPECT_EQ(h.level(), 2); }},
        {"ten levels",
         470,
         {1004, 10},
         1004,
         [](const Start& t) {
             // Levels 2 to 11 add up to 65, so ten levels cost 65 x 20 = 1300 spirit and 65 x 10 =
             // 650 gold.
             return Cat(
                 {{11, 1}, Item(kSpirit, t.spirit - 1300, -1300), {1, t.gold - 650, -650}, {0, 0, 0, 0}});
         },
         [](const pbdson::PbHero& h) { EXPECT_EQ(h.level(), 11); }},
        {"ten levels stop at the tier's cap",
         470,
         {1013, 10},
         1013,
         [](const Start& t) {
             // The hero stands at 59 and tier 2 ends at 60, so just one of the ten levels is given
             // and paid: 60 x 20 spirit and 60 x 10 gold.
             return Cat(
                 {{60, 2}, Item(kSpirit, t.spirit - 1200, -1200), {1, t.gold - 600, -600}, {0, 0, 0, 0}});
         },
         [](const pbdson::PbHero& h) { EXPECT_EQ(h.level(), 60); }},
        {"equip boots",
         201,
         {1005, 203},
         1005,
         [](const Start&) {
             return Longs{1005, 203};
         },
         gear({0, 0, 0, 203, 0, 0})},
        {"equip an artifact",
         202,
         {1005, 302, 1},
         1005,
         [](const Start&) {
             // The star travels with the artifact's id, and both end up in the last two numbers of
             // the hero's items.
             return Longs{1005, 302, 1};
         },
         gear({0, 0, 0, 0, 302, 1})},
        // The armor's only copy is worn by 1006; the crown (quality 3) beats the orb.
        {"quick equip", 203, {1005}, 1005, nullptr, gear({200, 0, 202, 203, 302, 1})},
        {"unequip the armor", 208, {1006, 2}, 1006, nullptr, gear({0, 0, 0, 0, 302, 1})},
        {"unequip the artifact", 208, {1006, 5}, 1006, nullptr, gear({0, 201, 0, 0, 0, 0})},
        {"unequip everything", 208, {1006, 0}, 1006, nullptr, gear({0, 0, 0, 0, 0, 0})},
        {"lock",
         240,
         {1004, 1},
         1004,
         [](const Start&) {
             return Longs{1004, 1};
         },
         [](const pbdson::PbHero& h) {
             // Four flags come back, and the lock request sets the first one and leaves the other
             // three at 0.
             EXPECT_EQ(h.locked(), (Ints{1, 0, 0, 0}));
         }},
        {"unlock",
         240,
         {1011, 0},
         1011,
         nullptr,
         [](const pbdson::PbHero& h) {
             EXPECT_EQ(h.locked(), (Ints{0, 0, 0, 0}));
         }},
        // Stone 1: 2 Pelk and, for the hero's faction, 2 epic ore; keeping the effect costs 5 gems.
        {"upgrade the stone",
         232,
         {1005, 0},
         1005,
         [](const Start&) {
             // The leading 2 is the new stone. The sample holds 50 ore and 12 Pelk, so 48 and 10
             // remain; the 12 that opens the last record marks it as Pelk and is not an amount.
             return Cat({{2}, Item(kEpicOre, 48, -2), {12, 10, -2}});
         },
         [](const pbdson::PbHero& h) { EXPECT_EQ(h.treasure(), 2); }},
        {"upgrade the stone keeping its effect",
         232,
         {1005, 1},
         1005,
         [](const Start&) {
             // The gem record, 860 - 5 = 855, comes before the ore and Pelk. The totals are
             // literals because Start carries neither gems, ore nor Pelk.
             return Cat({{2}, {2, 855, -5}, Item(kEpicOre, 48, -2), {12, 10, -2}});
         },
         [](const pbdson::PbHero& h) { EXPECT_EQ(h.treasure(), 2); }},
        // Star 6 costs 20 promotion stones by the max-level table.
        {"awaken",
         206,
         {1006},
         1006,
         [](const Start& t) { return Item(kPromotionStone, t.stones - 20, -20); },
         [](const pbdson::PbHero& h) { EXPECT_EQ(h.star(), 6); }},
        {"switch an e-skill",
         243,
         {1011, 2, 1},
         1011,
         [](const Start&) {
             return Longs{1011, 2, 1};
         },
         [](const pbdson::PbHero& h) {
             // The sample starts this hero at {2, 0}. The request names group 2 and index 1, so
             // the second number changes and the first group's choice stays.
             EXPECT_EQ(h.skills(), (Ints{2, 1}));
         }},
        {"pick the first group's e-skill",
         243,
         {1010, 1, 2},
         1010,
         nullptr,
         [](const pbdson::PbHero& h) { EXPECT_EQ(h.skills(), (Ints{2})); }},
        {"wear a gem",
         901,
         {1007, 14, 1},
         1007,
         [](const Start&) {
             // The reply names the hero and the gem but not the slot; that the gem went into slot
             // 1 beside gem 12 shows in the 207 check.
             return Longs{1007, 14};
         },
         gems({12, 14, 0, 0})},
        {"auto gems take the free gem of the class",
         902,
         {1008},
         1008,
         [](const Start&) {
             // Here the reply is the whole row of slots after the change, the same four numbers
             // the hero then shows.
             return Longs{13, 15, 0, 0};
         },
         gems({13, 15, 0, 0})},
        {"take a gem off", 903, {12}, 1007, [](const Start&) { return Longs{1007}; }, gems({0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload();
        const auto reply = Step(c.action, c.asked);
        // On a refusal the failure message carries the server's reason. Being fatal, it also ends
        // the test, so the rows after it don't run.
        ASSERT_EQ(reply.actionId, c.action) << (Texts(reply).empty() ? "" : Texts(reply)[0]);
        // A row with nullptr holds an empty function, which tests as false; such a row is judged
        // by the hero alone.
        if (c.reply) {
            EXPECT_EQ(Numbers(reply), c.reply(m_Start));
        }
        const auto hero = Hero(c.shown);
        ASSERT_TRUE(hero.has_value());
        c.check(*hero);
    }
}

// All rows run against one state without a reload, which works because none of them may change it.
TEST_F(HeroStateTest, RefusalsArePushOneAndChangeNothing) {
    struct Case {
        const char* name;
        int action;
        Longs asked;
    };
    // Rows lean on the sample: 1007 is at level 100 with 5 stars, its cap and top tier, 1006 wears
    // the only copy of piece 201, and 1008 wears gem 13. Changing those heroes can make a row be
    // refused for another reason.
    const Case cases[] = {
        {"a level count other than 1 or 10", 470, {1004, 3}},
        {"a level at the tier's cap", 470, {1007, 1}},
        {"an unknown hero", 470, {4242, 1}},
        {"a hero the client was not told of yet", 470, {1012, 1}},
        {"no hero id", 470, {}},
        {"tier up below the cap", 205, {1006}},
        {"tier up past the star's top tier", 205, {1007}},
        {"awaken at 4 stars", 206, {1004}},
        {"awaken below the top tier", 206, {1013}},
        {"equip a piece whose copies are worn", 201, {1005, 201}},
        {"equip an unknown piece", 201, {1005, 999}},
        {"equip an artifact star not held", 202, {1005, 301, 1}},
        {"unequip an empty slot", 208, {1004, 1}},
        {"unequip slot 6", 208, {1004, 6}},
        {"open the stone slot below level 40", 231, {1002}},
        {"open the stone slot of a hero that is no NFT", 231, {1004}},
        {"open a stone slot that holds a stone", 231, {1005}},
        {"upgrade without a stone", 232, {1001, 0}},
        {"keep a convert that never happened", 238, {}},
        {"an e-skill at 10 stars", 243, {1009, 1, 0}},
        {"an e-skill index past the group", 243, {1011, 1, 3}},
        {"an e-skill group above the stars", 243, {1011, 3, 0}},
        {"special equipment of a hero of quality 4", 264, {1007}},
        {"special equipment below level 140", 264, {1003}},
        {"reset at level 1", 773, {1004}},
        {"a gem below level 100", 901, {1006, 16, 0}},
        {"a gem another hero wears", 901, {1007, 13, 1}},
        {"a gem of another class", 901, {1007, 15, 1}},
        {"gem slot 4", 901, {1007, 14, 4}},
        {"take off an unknown gem", 903, {999}},
    };
    // Taken once, so if a request does change something, its own row fails and so do the rows
    // after it.
    const auto before = Snapshot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto reply = Step(c.action, c.asked);
        EXPECT_EQ(reply.actionId, 1);
        // Exactly one text: the reason for the refusal.
        EXPECT_EQ(Texts(reply).size(), 1u);
        EXPECT_EQ(Snapshot(), before);
    }
}

// 1013 (level 59, tier 2, 5 stars) to 61: the first step pays its level only; level 61 adds its tier
// gold and stones and raises the tier.
TEST_F(HeroStateTest, LevelUpToATargetIsPricedByTheServerAndOtherNumbersAreRefused) {
    // Gold is 600 for level 60, 610 for level 61 and 1500 for the tier, 2710 in all; spirit is 20
    // x 121 = 2420. The server must reach the same sums itself.
    const int64_t gold = 600 + 610 + 1500, spirit = 20 * (60 + 61), stones = 20;
    struct Case {
        const char* name;
        Longs asked;
    };
    // The numbers are hero, target level, target tier, gold, spirit and stones. The first four
    // rows each spoil one number of the request accepted below, so a server that skips that
    // comparison is caught.
    const Case refused[] = {
        {"less gold", {1013, 61, 3, gold - 1, spirit, stones}},
        {"more spirit", {1013, 61, 3, gold, spirit + 1, stones}},
        {"no stones", {1013, 61, 3, gold, spirit, 0}},
        {"the tier kept", {1013, 61, 2, gold, spirit, stones}},
        {"beyond the star's limit", {1013, 101, 4, gold, spirit, stones}},
        {"not above the level", {1013, 59, 2, 0, 0, 0}},
        {"short numbers", {1013, 61, 3, gold, spirit}},
    };
    const auto before = Snapshot();
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Step(471, c.asked).actionId, 1);
        EXPECT_EQ(Snapshot(), before);
    }
    // Sent on the same state after the refusals, so it also shows that the hero is still at 59 and
    // nothing was paid.
    const auto reply = Step(471, {1013, 61, 3, gold, spirit, stones});
    ASSERT_EQ(reply.actionId, 471);
    EXPECT_EQ(Vectors(reply), (std::vector<Longs>{{61, 3},
                                                  Cat({Item(kSpirit, m_Spirit - spirit, -spirit),
                                                       Item(kPromotionStone, m_Stones - stones, -stones),
                                                       {1, m_Gold - gold, -gold}}),
                                                  {0, 0, 0, 0}}));
    const auto hero = Hero(1013);
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->level(), 61);
    EXPECT_EQ(hero->tier(), 3);
}

TEST_F(HeroStateTest, TierUpAtTheCapPaysTheNextLevelsTierCosts) {
    // From 59 to 60, the cap of tier 2, because a tier-up below the cap is refused.
    ASSERT_EQ(Step(470, {1013, 1}).actionId, 470);
    // Read again, as the level just bought took 600 gold. Levels cost no stones, so m_Stones still
    // holds for the check below.
    const int64_t gold = m_State->Gold();
    const auto reply = Step(205, {1013});
    ASSERT_EQ(reply.actionId, 205);
    // Level 61's tier costs: 1500 gold, 20 stones; tier 3 caps at 80.
    EXPECT_EQ(Numbers(reply),
              Cat({{3, 80}, Item(kPromotionStone, m_Stones - 20, -20), {1, gold - 1500, -1500}}));
    EXPECT_EQ(Hero(1013)->tier(), 3);
    EXPECT_EQ(Step(205, {1013}).actionId, 1) << "below the new cap";
    // The preview shows the stats of the next tier, greater than the current ones.
    const auto now = Hero(1013)->point();
    const auto preview = Numbers(Step(239, {1013}));
    // Fatal, since the loop below indexes four entries.
    ASSERT_EQ(preview.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_GT(preview[i], int64_t(now[i])) << i;
}

TEST_F(HeroStateTest, ResetReturnsWhatTheTablesSayForTheLevelsAndTiers) {
    std::ifstream in((std::string(KESTROW_DATA_DIR) + "/resources/_Pack/Db_En/db_hero_upgrade.json"));
    const auto rows = nlohmann::json::parse(in);
    // 1006: level 99, tier 4, so levels 2-99 and the tier-ups past the caps 40, 60 and 80.
    int64_t gold = 0, spirit = 0, stones = 0;
    // The expected refund is added up from the table itself, so the test follows changes to its
    // prices.
    for (const auto& row : rows) {
        const int level = row["level"].get<int>();
        // A row holds the price of reaching its level. Level 1 is where a hero starts, so nothing
        // was paid for it.
        if (level >= 2 && level <= 99) {
            gold += row["gold"].get<int64_t>();
            spirit += row["spirit"].get<int64_t>();
        }
        // The price of a tier-up sits in the row of the first level past the cap: 41, 61 and 81
        // for the caps 40, 60 and 80.
        if (level == 41 || level == 61 || level == 81) {
            gold += row["upgrade_gold"].get<int64_t>();
            stones += row["upgrade_stones"].get<int64_t>();
        }
    }
    const auto reply = Step(773, {1006});
    ASSERT_EQ(reply.actionId, 773);
    EXPECT_EQ(Numbers(reply), Cat({Item(kResetItem, 1, -1),
                                   Item(kSpirit, m_Spirit + spirit, spirit),
                                   Item(kPromotionStone, m_Stones + stones, stones),
                                   {1, m_Gold + gold, gold}}));
    const auto hero = Hero(1006);
    EXPECT_EQ(hero->level(), 1);
    EXPECT_EQ(hero->tier(), 1);
    // This refusal must not use up a reset item, or the reset of 1007 next would fail.
    EXPECT_EQ(Step(773, {1006}).actionId, 1) << "level 1 now";
    // Two reset items: the second reset takes the last, the third is refused.
    EXPECT_EQ(Step(773, {1007}).actionId, 773);
    // 1008 is at level 140, so the missing item is the reason for the refusal, not its level; the
    // text confirms it.
    const auto refused = Step(773, {1008});
    EXPECT_EQ(refused.actionId, 1);
    EXPECT_EQ(Texts(refused), (std::vector<std::string>{"Not enough resource"}));
    EXPECT_EQ(Hero(1008)->level(), 140);
}

TEST_F(HeroStateTest, TheStoneInfoConvertAndKeepShowTheEffects) {
    // Effects are compared as whole strings, so the order of the keys and the spacing count.
    const std::string first = R"({"clazz":0,"faction":0,"point":[0,10]})";
    const std::string second = R"({"clazz":0,"faction":0,"point":[2,20]})";
    const std::string nextStone = R"({"clazz":0,"faction":0,"point":[0,20]})";
    // Two texts: the effect the hero has now and the one of the next stone.
    EXPECT_EQ(Texts(Step(236, {1005})), (std::vector<std::string>{first, nextStone}));
    // A convert is paid at once, 1 ore and 1 Pelk, but the new effect is just an offer until 238
    // takes it.
    const auto convert = Step(235, {1005});
    ASSERT_EQ(convert.actionId, 235);
    EXPECT_EQ(Numbers(convert), Cat({{1}, Item(kEpicOre, 49, -1), {12, 11, -1}}));
    EXPECT_EQ(Texts(convert), (std::vector<std::string>{second}));
    EXPECT_EQ(Texts(Step(236, {1005}))[0], first) << "not kept yet";
    // 238 names no hero, so the server has to remember the last convert; keeping it clears the
    // offer.
    ASSERT_EQ(Step(238, {}).actionId, 238);
    EXPECT_EQ(Texts(Step(236, {1005}))[0], second);
    EXPECT_EQ(Step(238, {}).actionId, 1) << "kept once";
    // 11 Pelk left pay stone 1's 2 and stone 2's 4, not stone 3's 6.
    ASSERT_EQ(Step(232, {1005, 0}).actionId, 232);
    // Pelk goes 11 - 2 = 9, then 9 - 4 = 5, which is less than the 6 the third upgrade needs.
    ASSERT_EQ(Step(232, {1005, 0}).actionId, 232);
    const auto refused = Step(232, {1005, 0});
    EXPECT_EQ(refused.actionId, 1);
    EXPECT_EQ(Texts(refused), (std::vector<std::string>{"Not enough pelk"}));
    EXPECT_EQ(Hero(1005)->treasure(), 3);
    // 12 at the start less 1, 2 and 4: the refused upgrade took nothing.
    EXPECT_EQ(m_State->Pelk(), 5);
}

TEST_F(HeroStateTest, SpecialEquipmentIsLockedUntilTheFirstUnlock) {
    // Asking about locked equipment is answered with a lone 0 and is not a refusal.
    EXPECT_EQ(Vectors(Step(267, {1008})), (std::vector<Longs>{{0}}));
    const auto unlocked = Vectors(Step(264, {1008}));
    // Fatal, because the checks below index up to the ninth vector.
    ASSERT_EQ(unlocked.size(), 9u);
    EXPECT_EQ(unlocked[0], (Longs{1, 100, 1, 5, 1, 100, 1, 5, 200, 10, 200, 10}));
    EXPECT_EQ(unlocked[1], (Longs{1, 2000}));  // the next enhance: 1000 gold a level
    EXPECT_EQ(unlocked[2], (Longs{3, 1, kEpicOre, 10}));
    EXPECT_EQ(unlocked[7], (Longs{1, 1, 1, 1})) << "5000 gold and 50 ore pay each next step";
    EXPECT_EQ(unlocked[8], (Longs{100, 10}));
    // 267 gives the same nine vectors afterwards, so the unlock was kept and not just reported.
    EXPECT_EQ(Vectors(Step(267, {1008})), unlocked);
    EXPECT_EQ(Step(264, {1008}).actionId, 1) << "unlocked once";
    EXPECT_EQ(Vectors(Step(267, {1007})), (std::vector<Longs>{{0}})) << "not eligible";
}

TEST_F(HeroStateTest, GemsWornShowInTheGemListAndFreeGemsAreOfferedAgain) {
    // Asks for the list anew on each call, so it shows the current wearer: the first number is the
    // gem, the third the hero, 0 when it is free.
    auto wearer = [&](int64_t gem) {
        for (const auto& v : Vectors(Step(900, {})))
            if (v.at(0) == gem) return v.at(2);
        // A gem missing from the list gives -1, so it can't be taken for a free one.
        return int64_t{-1};
    };
    EXPECT_EQ(wearer(14), 0);
    ASSERT_EQ(Step(901, {1007, 14, 1}).actionId, 901);
    EXPECT_EQ(wearer(14), 1007);
    ASSERT_EQ(Step(903, {12}).actionId, 903);
    // A known gem that is already free is answered with 0, while an unknown gem is refused.
    EXPECT_EQ(Numbers(Step(903, {12})), (Longs{0})) << "a gem nobody wears names no hero";
    EXPECT_EQ(wearer(12), 0);
    // Replacing slot 1 frees the gem it held.
    ASSERT_EQ(Step(901, {1007, 12, 1}).actionId, 901);
    EXPECT_EQ(wearer(14), 0);
    // Slot 0 stays empty because gem 12 was taken off before it was put into slot 1.
    EXPECT_EQ(Hero(1007)->gems(), (Longs{0, 12, 0, 0}));
}

TEST_F(HeroStateTest, CapacitySyncAndSharesAnswer) {
    // 50 gems for 5 more, 10 more gems each time.
    EXPECT_EQ(Numbers(Step(234, {})), (Longs{60, 125, 2, 810, -50}));
    // The price announced before, 60, is paid now: 810 - 60 = 750 gems. Capacity goes from 125 to
    // 130 and the next price is 70.
    EXPECT_EQ(Numbers(Step(234, {})), (Longs{70, 130, 2, 750, -60}));
    // 1012 reaches the client with the first sync only.
    EXPECT_FALSE(Hero(1012).has_value());
    // The first sync hands over the hero and marks it as told, so the second comes back empty and
    // 207 begins to show it.
    auto synced = Decode<pbdson::PbListHero>(Step(1004, {}).payload);
    ASSERT_TRUE(synced);
    ASSERT_EQ(synced->aHero().size(), 1u);
    EXPECT_EQ(synced->aHero()[0].id(), 1012);
    EXPECT_TRUE(Decode<pbdson::PbListHero>(Step(1004, {}).payload)->aHero().empty());
    EXPECT_EQ(Hero(1012)->level(), 60);
    // A hero shared in the world channel comes back as the newest message; the guild channel refuses a
    // player without a guild.
    const auto world = Step(102, {0, 1, 1005});
    EXPECT_EQ(world.actionId, 102);
    auto history = Decode<pbdson::ChatHistory>(world.payload);
    ASSERT_TRUE(history);
    ASSERT_FALSE(history->aChat().empty());
    // A reference into history, which has to stay alive for the checks below.
    const auto& shared = history->aChat().back();
    EXPECT_EQ(shared.type(), 1);
    ASSERT_TRUE(shared.hero());
    EXPECT_EQ(shared.hero()->id(), 1005);
    EXPECT_EQ(Step(104, {0, 1, 1005}).actionId, 1);
}

TEST_F(HeroStateTest, TheLoginHeroListCarriesThe207Records) {
    auto listed = Decode<pbdson::PbListHero>(Step(200, {}).payload);
    ASSERT_TRUE(listed);
    // 39 ids less 1012, so 38 heroes.
    ASSERT_EQ(listed->aHero().size(), kAllHeroes.size() - 1) << "all but the unsynced hero";
    for (const auto& hero : listed->aHero()) {
        SCOPED_TRACE(hero.id());
        // Comparing the serialized bytes covers the whole record, so a field filled in by just one
        // of the two replies shows up.
        EXPECT_EQ(pbdson::PbMethodSerializer::SerializeToBytes(hero),
                  pbdson::PbMethodSerializer::SerializeToBytes(*Hero(hero.id())));
    }
    // The sample covers the hero screen: levels 1, 99, 100 and 140, stars 4-6 and 10-12, an NFT hero
    // with a stone, an epic-eligible hero, e-skill choices of a 12-star hero.
    const auto nft = Hero(1005);
    EXPECT_TRUE(nft->nft());
    EXPECT_EQ(nft->treasure(), 1);
    // The first row spells out std::tuple so the list's element type can be deduced; the plain
    // braces after it are converted to that type.
    for (auto [id, level, star] : {std::tuple{1004, 1, 4},
                                   {1006, 99, 5},
                                   {1007, 100, 5},
                                   {1008, 140, 6},
                                   {1009, 150, 10},
                                   {1010, 160, 11},
                                   {1011, 170, 12}}) {
        EXPECT_EQ(Hero(id)->level(), level) << id;
        EXPECT_EQ(Hero(id)->star(), star) << id;
    }
    // The e-skill rows of the request table start from these choices, so changing the sample
    // affects them as well.
    EXPECT_EQ(Hero(1011)->skills(), (Ints{2, 0}));
    EXPECT_EQ(Hero(1010)->skills(), (Ints{1})) << "one group open at 11 stars";
}

}  // namespace
