/*
 * Checks the conversion of hero, monster and campaign records between JSON, binary tables and
 * in-memory models. The round-trip tests read a JSON fixture, write it to bytes, read those back
 * and compare the JSON of both lists, with a freshly constructed record as the baseline for
 * defaults. The Stream builder lays out bytes by hand, so the reader also meets input that the
 * writer would not make. The last test covers the JSON side, which rejects unknown members where
 * the binary reader skips them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "BuildPaths.h"
#include "content/BinaryTable.h"
#include "heroes/EpicEquipment.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {

using Json = nlohmann::json;

std::string ReadFixture(const std::string& name) {
    // A file that cannot be opened yields an empty string here; the JSON parse in the caller then
    // reports the failure.
    std::ifstream in(std::string(KESTROW_TEST_DATA) + "/tables/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The keys of the member form of a default record: the record's whole member list.
std::set<std::string> KeysOf(const Json& object) {
    // A set makes the later comparisons independent of the order in which members are written.
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

// Every member of the fixture's first record differs from the default and survives JSON -> binary ->
// record -> JSON unchanged; the fixture names every member of the record.
template <class List>
void ExpectEveryMemberRoundTrips(
    const std::string& fixture, size_t memberCount,
    std::function<std::optional<List>(std::string_view, std::string*)> fromJson,
    std::function<BinaryTable::Bytes(const List&)> write,
    std::function<std::optional<List>(std::span<const uint8_t>, std::string*)> read,
    std::function<std::string(const List&)> toJson, const Json& defaults) {
    const std::string text = ReadFixture(fixture);
    std::string error;
    auto rows = fromJson(text, &error);
    ASSERT_TRUE(rows) << error;
    const BinaryTable::Bytes bytes = write(*rows);
    auto back = read(bytes, &error);
    ASSERT_TRUE(back) << error;
    // Checked before the element comparisons, which index into both lists.
    ASSERT_EQ(back->size(), rows->size());

    const Json expected = Json::parse(toJson(*rows));
    const Json actual = Json::parse(toJson(*back));
    EXPECT_EQ(actual, expected);
    const Json doc = Json::parse(text);
    const Json& first = doc[0];
    EXPECT_EQ(KeysOf(first), KeysOf(defaults));
    // The count is a deliberate tripwire: a member added to the record and its JSON form fails
    // here until the fixture and the number passed in are updated.
    EXPECT_EQ(KeysOf(defaults).size(), memberCount);
    for (const auto& [key, value] : first.items()) {
        // A member lost on the way through the bytes would come back with its default, so the loss
        // shows only if the fixture holds some other value.
        EXPECT_NE(actual[0][key], defaults[key]) << key << " keeps its default, so it proves nothing";
        EXPECT_EQ(actual[0][key], value) << key;
    }
}

TEST(BinaryTableTest, EveryHeroMemberRoundTrips) {
    const Json defaults = Json::parse(BinaryTable::HeroesToJson({std::make_shared<HeroModel>()}))[0];
    // The list type is spelled out because it cannot be deduced from plain functions that convert
    // to std::function parameters.
    ExpectEveryMemberRoundTrips<BinaryTable::HeroList>("heroes_members.json", 79, BinaryTable::HeroesFromJson,
                                                       BinaryTable::WriteHeroes, BinaryTable::ReadHeroes,
                                                       BinaryTable::HeroesToJson, defaults);
}

// The hero round trip compares epicEquipment as one value, so a single nested member still at its
// default would go unnoticed there. This test repeats the check one level down, member by member.
TEST(BinaryTableTest, EveryEpicEquipmentMemberRoundTrips) {
    std::string error;
    auto heroes = BinaryTable::HeroesFromJson(ReadFixture("heroes_members.json"), &error);
    ASSERT_TRUE(heroes) << error;
    auto back = BinaryTable::ReadHeroes(BinaryTable::WriteHeroes(*heroes), &error);
    ASSERT_TRUE(back) << error;
    auto hero = std::make_shared<HeroModel>();
    // The record has to be attached so that the JSON holds an object whose keys and defaults can
    // be listed.
    hero->epicEquipment = std::make_shared<EpicEquipment>();
    const Json defaults = Json::parse(BinaryTable::HeroesToJson({hero}))[0]["epicEquipment"];
    const Json fixture = Json::parse(ReadFixture("heroes_members.json"))[0]["epicEquipment"];
    const Json actual = Json::parse(BinaryTable::HeroesToJson(*back))[0]["epicEquipment"];
    EXPECT_EQ(KeysOf(defaults).size(), 25u);
    EXPECT_EQ(KeysOf(fixture), KeysOf(defaults));
    for (const auto& [key, value] : fixture.items()) {
        EXPECT_NE(value, defaults[key]) << key;
        EXPECT_EQ(actual[key], value) << key;
    }
    // A null record stays null; the hero around it keeps its other defaults.
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1]->epicEquipment, nullptr);
    EXPECT_EQ((*back)[1]->m_HeroKey, 7);
    EXPECT_EQ((*back)[1]->m_HeroDesc, "Hero description");
    EXPECT_EQ((*back)[1]->mp_HpMax, 200);
    // Checks the model's own value; the JSON comparisons see only its written form.
    EXPECT_EQ((*back)[0]->m_TimeAdult, std::chrono::hours(1));
}

TEST(BinaryTableTest, EveryMonsterMemberRoundTrips) {
    const Json defaults = Json::parse(BinaryTable::MonstersToJson({std::make_shared<MonsterModel>()}))[0];
    ExpectEveryMemberRoundTrips<BinaryTable::MonsterList>(
        "monsters_members.json", 10, BinaryTable::MonstersFromJson, BinaryTable::WriteMonsters,
        BinaryTable::ReadMonsters, BinaryTable::MonstersToJson, defaults);
}

TEST(BinaryTableTest, EveryCampaignMemberRoundTrips) {
    const Json defaults =
        Json::parse(BinaryTable::CampaignToJson({std::make_shared<CampaignLevelInfo>()}))[0];
    ExpectEveryMemberRoundTrips<BinaryTable::CampaignList>(
        "campaign_members.json", 22, BinaryTable::CampaignFromJson, BinaryTable::WriteCampaign,
        BinaryTable::ReadCampaign, BinaryTable::CampaignToJson, defaults);
    // The helper compares JSON only, so the levels are read once more to look at the nested lists
    // and records as C++ objects.
    std::string error;
    auto levels = BinaryTable::ReadCampaign(
        BinaryTable::WriteCampaign(*BinaryTable::CampaignFromJson(ReadFixture("campaign_members.json"))),
        &error);
    ASSERT_TRUE(levels) << error;
    const auto& first = *(*levels)[0];
    ASSERT_EQ(first.lstTeamMonster.size(), 2u);
    EXPECT_EQ(first.lstTeamMonster[1].m_LstMonsterId, std::vector<int>{9003});
    ASSERT_NE(first.m_RewardBeatingLevel, nullptr);
    EXPECT_EQ(first.m_RewardBeatingLevel->m_ItemShardId, 5001);
    // The second level gives only its id: the rest are the constructor's values.
    const auto& second = *(*levels)[1];
    EXPECT_EQ(second.m_LevelId, 14);
    EXPECT_EQ(second.m_RequireLevel, 1);
    EXPECT_EQ(second.m_GoldPer5s, 1);
    EXPECT_EQ(second.m_RewardBeatingLevel, nullptr);
}

// ---- Hand-made streams.

class Stream {
public:
    // Starts with the header the reader expects: three magic bytes and the version. The malformed
    // cases below change one or the other to get different errors.
    Stream() { bytes = {'K', 'T', 'B', 1}; }
    Stream& Tag(uint8_t t) { return Byte(t); }
    Stream& Byte(uint8_t b) {
        bytes.push_back(b);
        return *this;
    }
    // Writes seven bits per byte, lowest group first, with the top bit set while more follow. For
    // example 500 (0x1F4) becomes F4 03: the low byte with its top bit set, then 500 >> 7 = 3.
    Stream& Varint(uint64_t v) {
        while (v >= 0x80) {
            bytes.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        return Byte(static_cast<uint8_t>(v));
    }
    // Writes the byte length and the raw bytes without a type tag, which suits member and class
    // names. A text used as a value needs Tag(6) in front.
    Stream& Text(const std::string& s) {
        Varint(s.size());
        for (char c : s) bytes.push_back(static_cast<uint8_t>(c));
        return *this;
    }
    // Writes the tag and then four bytes, lowest first, so 77 becomes 02 4D 00 00 00. The cast to
    // unsigned keeps the shifts well defined for negative values.
    Stream& Int32(int32_t v) {
        Tag(2);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    // Writes only the head of a record. The caller must append as many name and value pairs as it
    // announced, unless the mismatch is the point of the test.
    Stream& Record(const std::string& cls, size_t members) { return Tag(8).Text(cls).Varint(members); }
    Stream& List(size_t count) { return Tag(7).Varint(count); }
    // The cases below return this from a temporary Stream; their lambdas return by value, so the
    // bytes are copied before the temporary is gone.
    BinaryTable::Bytes bytes;
};

TEST(BinaryTableTest, UnknownMembersAreSkippedAndMissingOnesKeepDefaults) {
    Stream s;
    // The four members are m_MonsterId, m_Future, m_Later and m_Star. The known ones stand around
    // the unknown ones, so a skip that is off by even one byte spoils the reading of m_Star.
    s.List(1).Record("MonsterModel", 4);
    s.Text("m_MonsterId").Int32(77);
    // Unknown members of every kind, nested ones too.
    s.Text("m_Future").Tag(7).Varint(2).Tag(6).Text("x").Tag(8).Text("Other").Varint(1).Text("a").Tag(9);
    s.Text("m_Later").Tag(10);
    // Tag 10 is followed by an eight-byte payload.
    for (int i = 0; i < 8; ++i) s.Byte(0);
    s.Text("m_Star").Int32(4);
    std::string error;
    auto monsters = BinaryTable::ReadMonsters(s.bytes, &error);
    ASSERT_TRUE(monsters) << error;
    ASSERT_EQ(monsters->size(), 1u);
    const MonsterModel& m = *(*monsters)[0];
    EXPECT_EQ(m.m_MonsterId, 77);
    EXPECT_EQ(m.m_Star, 4);
    EXPECT_EQ(m.m_HeroLink, -1);
    EXPECT_EQ(m.m_Faction, HeroFaction::UNKNOWN);
}

TEST(BinaryTableTest, MalformedBytesFailWithAReason) {
    struct Case {
        const char* name;
        std::function<BinaryTable::Bytes()> bytes;
        const char* reason;
    };
    // A valid table to start from; the cut and trailing cases change only its end, so what comes
    // before cannot be the cause of the error.
    const BinaryTable::Bytes good = BinaryTable::WriteMonsters({std::make_shared<MonsterModel>()});
    const Case cases[] = {
        {"empty", [] { return BinaryTable::Bytes{}; }, "not a binary table"},
        {"other magic", [] { return BinaryTable::Bytes{'P', 'K', 3, 4, 7, 0}; }, "not a binary table"},
        {"other version", [] { return BinaryTable::Bytes{'K', 'T', 'B', 9, 7, 0}; }, "unknown version"},
        {"cut short", [&] { return BinaryTable::Bytes(good.begin(), good.end() - 3); }, "end of data"},
        {"trailing byte",
         [&] {
             auto b = good;
             b.push_back(0);
             return b;
         },
         "trailing"},
        {"unknown tag", [] { return Stream().List(1).Tag(42).bytes; }, "unknown type tag"},
        {"root not a list", [] { return Stream().Int32(1).bytes; }, "expected list"},
        {"count beyond the data", [] { return Stream().List(1000000).bytes; }, "beyond the data"},
        {"text beyond the data", [] { return Stream().List(1).Tag(8).Varint(500).bytes; }, "beyond the data"},
        {"other class", [] { return Stream().List(1).Record("HeroModel", 0).bytes; },
         "expected class MonsterModel"},
        {"member of another type",
         [] { return Stream().List(1).Record("MonsterModel", 1).Text("m_Hp").Int32(5).bytes; },
         "m_Hp: expected 64-bit integer"},
        {"endless varint",
         [] {
             Stream s;
             s.List(1).Tag(8);
             // A 64-bit value needs at most ten groups of seven bits. Eleven bytes that all
             // announce another one must be stopped by a limit on length.
             for (int i = 0; i < 11; ++i) s.Byte(0xff);
             return s.bytes;
         },
         "malformed length"},
        {"nested too deep",
         [] {
             Stream s;
             s.List(1).Record("MonsterModel", 1).Text("x");
             // The lists sit under an unknown member, so the depth limit has to hold while
             // skipping as well. It must be reached before the 40 lists run out, or the error
             // would be a different one.
             for (int i = 0; i < 40; ++i) s.List(1);
             return s.bytes;
         },
         "nested deeper"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BinaryTable::ReadMonsters(c.bytes(), &error)) << c.name;
        // Matches a part of the message, so the surrounding wording may change but the reason may
        // not.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(BinaryTableTest, MemberFormRefusesUnknownKeysAndWrongTypes) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The value 3000000000 is a valid JSON integer but exceeds 2147483647, the largest 32-bit
    // signed value, so it must be reported and not wrapped. The last case shows that a syntax
    // error comes back through the error string too.
    const Case cases[] = {
        {R"([{"m_MonsterId": 1, "m_Typo": 2}])", "unknown member \"m_Typo\""},
        {R"([{"m_MonsterId": "1"}])", "m_MonsterId: expected an integer"},
        {R"([{"m_MonsterId": 3000000000}])", "m_MonsterId: out of range"},
        {R"([{"m_percentHp": true}])", "expected a number"},
        {R"({"m_MonsterId": 1})", "expected an array"},
        {R"([1)", "parse error"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BinaryTable::MonstersFromJson(c.json, &error)) << c.json;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.json << ": " << error;
    }
}

}  // namespace
