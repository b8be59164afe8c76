/*
 * Checks the mapping between plain structs and JSON text. A struct lists its members once, in a
 * static JsonFields tuple of names and member pointers, and Record uses that list both to write
 * and to read. Writing is compared with exact text; reading covers defaults, nested records, lists
 * and refusals. A refused read returns false, logs a warning that gives the path to a bad member
 * or element, and leaves the target as it was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/JsonRecord.h"
#include "engine/testing/LogCapture.h"

using engine::LogType;
namespace json = engine::json;

namespace {

// The order of the tuple is the order in the written text. The names are the keys looked up when
// reading, so changing one changes the format.
struct HeroesTeam {
    // Six zeros are the starting value, so a text without this key still yields six entries, while
    // an array in the text replaces them whatever its length.
    std::vector<int64_t> m_LineUpHeroID = std::vector<int64_t>(6);
    int32_t m_PetId = 0;
    static auto JsonFields() {
        return std::tuple(json::Field("m_LineUpHeroID", &HeroesTeam::m_LineUpHeroID),
                          json::Field("m_PetId", &HeroesTeam::m_PetId));
    }
    bool operator==(const HeroesTeam&) const = default;
};

struct HeroesFormation {
    std::vector<HeroesTeam> m_Team;
    static auto JsonFields() { return std::tuple(json::Field("m_Team", &HeroesFormation::m_Team)); }
    bool operator==(const HeroesFormation&) const = default;
};

// Every supported member kind, declared in an order other than alphabetical.
struct Everything {
    // The defaults of the scalars differ from zero and false, so a reader that cleared absent
    // members instead of keeping them would be noticed.
    std::string name = "default";
    bool on = true;
    int32_t small = 7;
    int64_t big = -1;
    float ratio = 0.5f;
    double precise = 0.25;
    HeroesTeam team;
    std::vector<std::string> tags;
    // std::vector<bool> hands out proxies instead of bool references, so its elements can't be
    // filled through a plain bool pointer as those of the other lists can.
    std::vector<bool> flags;
    std::vector<float> weights;
    std::vector<double> values;
    std::vector<int32_t> counts;
    static auto JsonFields() {
        return std::tuple(
            json::Field("name", &Everything::name), json::Field("on", &Everything::on),
            json::Field("small", &Everything::small), json::Field("big", &Everything::big),
            json::Field("ratio", &Everything::ratio), json::Field("precise", &Everything::precise),
            json::Field("team", &Everything::team), json::Field("tags", &Everything::tags),
            json::Field("flags", &Everything::flags), json::Field("weights", &Everything::weights),
            json::Field("values", &Everything::values), json::Field("counts", &Everything::counts));
    }
    bool operator==(const Everything&) const = default;
};

// Gives a bare array a record around it, under the key array. It has no equality operator, so
// tests compare the member itself.
template <class T>
struct Wrapper {
    std::vector<T> array;
    static auto JsonFields() { return std::tuple(json::Field("array", &Wrapper::array)); }
};

struct OneFloat {
    float f = 0;
    static auto JsonFields() { return std::tuple(json::Field("f", &OneFloat::f)); }
};
struct OneDouble {
    double d = 0;
    static auto JsonFields() { return std::tuple(json::Field("d", &OneDouble::d)); }
};

}  // namespace

TEST(JsonRecord, ALineUpIsWrittenCompactInDeclarationOrder) {
    HeroesFormation formation;
    EXPECT_EQ(json::Record<HeroesFormation>::ToJson(formation), R"({"m_Team":[]})");

    HeroesTeam team;
    team.m_LineUpHeroID[0] = 2051;
    team.m_LineUpHeroID[1] = 2077;
    team.m_PetId = 3;
    formation.m_Team.push_back(team);
    EXPECT_EQ(json::Record<HeroesFormation>::ToJson(formation),
              R"({"m_Team":[{"m_LineUpHeroID":[2051,2077,0,0,0,0],"m_PetId":3}]})");

    HeroesFormation back;
    ASSERT_TRUE(
        json::Record<HeroesFormation>::FromJson(json::Record<HeroesFormation>::ToJson(formation), back));
    EXPECT_EQ(back, formation);
}

TEST(JsonRecord, EveryMemberKindRoundTripsWithExactText) {
    Everything e;
    e.name = "quote\" back\\ nl\n tab\t ctl\x01 vi Nguyễn";
    e.on = false;
    e.small = std::numeric_limits<int32_t>::min();
    e.big = std::numeric_limits<int64_t>::max();
    // Written with just enough digits to read back as the same float: 0.1, not the longer decimal
    // form of its value as a double. The double sum below needs seventeen digits,
    // 0.30000000000000004.
    e.ratio = 0.1f;
    e.precise = 0.1 + 0.2;
    e.team.m_LineUpHeroID = {9007199254740993, -4};  // above 2^53: kept as an integer, not a double
    e.team.m_PetId = 12;
    e.tags = {"a", ""};
    e.flags = {true, false, true};
    // Negative zero equals zero under ==, so the exact text, -0, is what proves that the sign
    // survives. The last two values are the largest float and the smallest one above zero.
    e.weights = {1.0f, -0.0f, 3.4028235e38f, 1e-45f};
    e.values = {1e21, 5e-324, -2.5};
    e.counts = {};

    const std::string text = json::Record<Everything>::ToJson(e);
    EXPECT_EQ(
        text,
        R"({"name":"quote\" back\\ nl\n tab\t ctl\u0001 vi Nguyễn","on":false,"small":-2147483648,)"
        R"("big":9223372036854775807,"ratio":0.1,"precise":0.30000000000000004,)"
        R"("team":{"m_LineUpHeroID":[9007199254740993,-4],"m_PetId":12},"tags":["a",""],)"
        R"("flags":[true,false,true],"weights":[1,-0,3.4028235e+38,1e-45],"values":[1e+21,5e-324,-2.5],)"
        R"("counts":[]})");

    Everything back;
    // Reading has to replace a list, not append to it; a leftover entry would break the
    // comparison.
    back.tags = {"stale"};
    ASSERT_TRUE(json::Record<Everything>::FromJson(text, back));
    EXPECT_EQ(back, e);
}

TEST(JsonRecord, NonFiniteNumbersAreWrittenAsNull) {
    // JSON has no notation for NaN or infinity, so the value itself is lost in the text.
    EXPECT_EQ(json::Record<OneFloat>::ToJson({std::numeric_limits<float>::quiet_NaN()}), R"({"f":null})");
    EXPECT_EQ(json::Record<OneDouble>::ToJson({-std::numeric_limits<double>::infinity()}), R"({"d":null})");
}

TEST(JsonRecord, AbsentMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    Everything e;
    ASSERT_TRUE(json::Record<Everything>::FromJson("{}", e));
    EXPECT_EQ(e, Everything());

    // e still holds its defaults after the empty object, so a member missing from this text shows
    // up as its default.
    ASSERT_TRUE(json::Record<Everything>::FromJson(
        R"( { "small" : 42, "unknown": {"deep": [1, 2]}, "team": {"m_PetId": 5}, "ratio": 2 } )", e));
    Everything expected;
    expected.small = 42;
    expected.team.m_PetId = 5;  // the team's ids keep their six zeros
    expected.ratio = 2;         // an integer is a fine float
    EXPECT_EQ(e, expected);

    HeroesFormation formation;
    ASSERT_TRUE(json::Record<HeroesFormation>::FromJson(R"({"m_Team":[{"m_PetId":1}]})", formation));
    ASSERT_EQ(formation.m_Team.size(), 1u);
    EXPECT_EQ(formation.m_Team[0].m_LineUpHeroID, std::vector<int64_t>(6))
        << "new elements start as defaults";
}

TEST(JsonRecord, AWrapperReadsAnArrayThatWasWrappedInAnObject) {
    Wrapper<int64_t> longs;
    ASSERT_TRUE(json::Record<Wrapper<int64_t>>::FromJson("{ \"array\": [5, 7, -9000000000]}", longs));
    EXPECT_EQ(longs.array, (std::vector<int64_t>{5, 7, -9000000000}));

    Wrapper<HeroesTeam> teams;
    // Two elements are there beforehand to show that an empty array clears the list rather than
    // leaving it alone.
    teams.array.resize(2);
    ASSERT_TRUE(json::Record<Wrapper<HeroesTeam>>::FromJson("{ \"array\": []}", teams));
    EXPECT_TRUE(teams.array.empty());
}

TEST(JsonRecord, AListOfRecordsIsReadFromOneTopLevelArray) {
    std::vector<HeroesTeam> teams;
    ASSERT_TRUE(
        json::Record<HeroesTeam>::ListFromJson(R"([{"m_PetId": 4}, {"m_LineUpHeroID": [1, 2]}, {}])", teams));
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0].m_PetId, 4);
    EXPECT_EQ(teams[0].m_LineUpHeroID.size(), 6u);  // absent: the default
    EXPECT_EQ(teams[1].m_LineUpHeroID, (std::vector<int64_t>{1, 2}));
    EXPECT_EQ(teams[2], HeroesTeam());

    struct Case {
        const char* text;
        const char* warning;
    };
    // Paths in a list start with the element's index. In the third row element 0 is fine and
    // element 1 is not, yet the whole list is refused.
    const Case cases[] = {
        {R"({"m_PetId": 4})", "JsonRecord: the top level is an object, not an array"},
        {"", "JsonRecord: not valid JSON"},
        {R"([{"m_PetId": 4}, 5])", "JsonRecord: [1]: expected an object, found an integer"},
        {R"([{"m_PetId": "4"}])", "JsonRecord: [0].m_PetId: expected an integer, found a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case, created before the read, keeps a warning from an earlier
        // case from satisfying this one.
        engine::testing::LogCapture log;
        // One default element stands for earlier content; the comparison below would notice both
        // clearing and appending.
        std::vector<HeroesTeam> kept(1);
        EXPECT_FALSE(json::Record<HeroesTeam>::ListFromJson(c.text, kept));
        EXPECT_TRUE(log.Contains(LogType::Warning, c.warning));
        EXPECT_EQ(kept, std::vector<HeroesTeam>(1));
    }
}

TEST(JsonRecord, RefusesWithAWarningAndLeavesTheRecordUntouched) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // The path names each member and index on the way down. 2147483648 is one past the largest
    // int32_t, and 18446744073709551615, the largest uint64_t, doesn't fit int64_t; both are
    // refused rather than wrapped.
    const Case cases[] = {
        {"[1,2]", "JsonRecord: the top level is an array, not an object"},
        {"5", "JsonRecord: the top level is an integer, not an object"},
        {R"("text")", "JsonRecord: the top level is a string, not an object"},
        {"null", "JsonRecord: the top level is null, not an object"},
        {"", "JsonRecord: not valid JSON"},
        {"{\"m_Team\":[}", "JsonRecord: not valid JSON"},
        {R"({"m_Team":{}})", "JsonRecord: m_Team: expected an array, found an object"},
        {R"({"m_Team":[5]})", "JsonRecord: m_Team[0]: expected an object, found an integer"},
        {R"({"m_Team":[{"m_PetId":"3"}]})",
         "JsonRecord: m_Team[0].m_PetId: expected an integer, found a string"},
        {R"({"m_Team":[{"m_PetId":3.5}]})",
         "m_Team[0].m_PetId: expected an integer, found a fractional number"},
        {R"({"m_Team":[{"m_PetId":2147483648}]})", "JsonRecord: m_Team[0].m_PetId: integer out of range"},
        {R"({"m_Team":[{"m_PetId":null}]})", "m_Team[0].m_PetId: expected an integer, found null"},
        {R"({"m_Team":[{"m_LineUpHeroID":[1,true]}]})",
         "JsonRecord: m_Team[0].m_LineUpHeroID[1]: expected an integer, found a boolean"},
        {R"({"m_Team":[{"m_LineUpHeroID":[18446744073709551615]}]})",
         "JsonRecord: m_Team[0].m_LineUpHeroID[0]: integer out of range"},
    };
    HeroesFormation original;
    original.m_Team.resize(1);
    // A value other than the default, so a record that was reset can't pass as untouched.
    original.m_Team[0].m_PetId = 77;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::testing::LogCapture log;
        HeroesFormation f = original;
        EXPECT_FALSE(json::Record<HeroesFormation>::FromJson(c.text, f));
        EXPECT_TRUE(log.Contains(LogType::Warning, c.warning));
        EXPECT_EQ(f, original);
    }

    engine::testing::LogCapture log;
    Everything e;
    EXPECT_FALSE(json::Record<Everything>::FromJson(R"({"on":1})", e));
    EXPECT_FALSE(json::Record<Everything>::FromJson(R"({"ratio":"0.5"})", e));
    EXPECT_FALSE(json::Record<Everything>::FromJson(R"({"name":5})", e));
    // Exactly one warning per refused read; a bool takes no 1 and a float no quoted number.
    EXPECT_EQ(log.Count(LogType::Warning), 3u);
    EXPECT_EQ(e, Everything());
}
