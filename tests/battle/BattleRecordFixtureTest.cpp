// Every record under tests/data/battles/ is a regression test: X.pb decodes, writes back to the same
// bytes, and its replay text equals X.replay. X.txtpb beside it is its text form (protoc's).
// Set KESTROW_WRITE_BATTLE_FIXTURES=1 to rewrite the generated records and every X.replay.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "BuildPaths.h"
#include "battle/BattleRecordGenerator.h"
#include "battle/record/BattleData.h"
#include "battle/record/BattleReplayText.h"
#include "battle/record/HeroBattleInfo.h"
#include "battle/record/ListBattleData.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/DbFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(KESTROW_TEST_DATA) / "battles";

// The name is both the file stem and the test's name, so it may hold only letters, digits and
// underscores.
struct Generated {
    const char* name;
    battlegen::Options options;
};

// The generated records kept as fixtures.
const Generated kGenerated[] = {
    {"gen_seed7_4x30", {.seed = 7, .battles = 4, .turns = 30}},
    {"gen_seed11_2v2_nopets", {.seed = 11, .battles = 2, .turns = 12, .teamSize = 2, .pets = false}},
    {"gen_seed23_3x60", {.seed = 23, .battles = 3, .turns = 60, .teamSize = 5, .mode = 15}},
};

// Only the presence of the variable counts: set to "0" it still turns writing on.
bool Writing() { return std::getenv("KESTROW_WRITE_BATTLE_FIXTURES") != nullptr; }

// A missing file gives an empty vector, not an error, so callers have to check for that
// themselves.
std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opened as binary so that line ends are compared exactly as stored on every platform.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary that closes at the end of the statement, so a
// read straight after it finds all of the text.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Every line gets a "\n", the last one too, so a .replay file has to end with one.
std::string ReplayText(const pbdson::PbListBattleResult& record) {
    std::string text;
    for (const auto& line : BattleReplayLines(*ListBattleData::Parse(record, false))) text += line + "\n";
    return text;
}

// Joins the generated names with the .pb files found in the folder; the set drops those found
// twice and keeps the order stable. Generated names are listed even without a file, so writing can
// create them and a lost record fails instead of dropping out of the run.
std::vector<std::string> RecordNames() {
    std::set<std::string> names;
    for (const auto& g : kGenerated) names.insert(g.name);
    // directory_iterator throws on a folder that does not exist.
    if (fs::is_directory(kFolder)) {
        for (const auto& entry : fs::directory_iterator(kFolder)) {
            if (entry.path().extension() == ".pb") names.insert(entry.path().stem().string());
        }
    }
    return {names.begin(), names.end()};
}

class BattleRecordFixtureTest : public DbFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        battlegen::InstallTables();
    }
};

TEST_P(BattleRecordFixtureTest, DecodesToItsReplayText) {
    const fs::path pb = kFolder / (GetParam() + ".pb");
    if (Writing()) {
        // Only records in kGenerated are made anew. For any other .pb the bytes stay as they are
        // and writing renews just its .replay.
        for (const auto& g : kGenerated) {
            if (GetParam() != g.name) continue;
            auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(battlegen::Generate(g.options));
            ASSERT_TRUE(bytes);
            Write(pb, std::string(bytes->begin(), bytes->end()));
        }
    }
    // Read back from disk even right after writing, so the decoder gets what was really stored.
    std::vector<uint8_t> bytes = ReadBytes(pb);
    ASSERT_FALSE(bytes.empty()) << pb;
    std::string error;
    auto record = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(bytes, &error);
    ASSERT_TRUE(record) << error;
    // A field the message types do not know would be kept here, and the replay text could not show
    // it.
    EXPECT_EQ(record->GetUnknownFields(), nullptr);
    EXPECT_EQ(pbdson::PbMethodSerializer::SerializeToBytes(*record), bytes);

    std::string text = ReplayText(*record);
    const fs::path expected = kFolder / (GetParam() + ".replay");
    // Written before the comparison, so in a writing run the text is checked against the file just
    // made.
    if (Writing()) Write(expected, text);
    EXPECT_EQ(text, ReadText(expected));
}

INSTANTIATE_TEST_SUITE_P(Records, BattleRecordFixtureTest, ::testing::ValuesIn(RecordNames()),
                         [](const auto& info) { return info.param; });

class BattleRecordGeneratorTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        battlegen::InstallTables();
    }
};

// Two separate runs with the same options must give the same bytes, so nothing but the options may
// steer the generator. The result is then held against the stored .pb, so a change in the
// generator's output means writing the fixtures again.
TEST_F(BattleRecordGeneratorTest, SameSeedSameRecordAndTheFixturesAreItsOutput) {
    for (const auto& g : kGenerated) {
        auto a = pbdson::PbMethodSerializer::SerializeToBytes(battlegen::Generate(g.options));
        auto b = pbdson::PbMethodSerializer::SerializeToBytes(battlegen::Generate(g.options));
        ASSERT_TRUE(a);
        EXPECT_EQ(a, b) << g.name;
        EXPECT_EQ(*a, ReadBytes(kFolder / (std::string(g.name) + ".pb"))) << g.name;
    }
}

// Records of every size decode fully: every unit resolves, every event names a side and a slot, and
// deaths, revivals, streaks, pets and merged passives all occur somewhere.
TEST_F(BattleRecordGeneratorTest, RecordsOfAnySizeDecodeWhole) {
    struct Case {
        battlegen::Options options;
    } cases[] = {
        {{.seed = 1, .battles = 1, .turns = 1, .teamSize = 1}},
        {{.seed = 2, .battles = 3, .turns = 30, .teamSize = 3}},
        {{.seed = 3, .battles = 10, .turns = 40, .teamSize = 6}},
        {{.seed = 4, .battles = 2, .turns = 200, .teamSize = 6, .pets = false, .geneUnits = false}},
    };
    // Counted over all cases together, because a small one, such as the single battle of one turn,
    // need not contain every kind of event.
    int deaths = 0, revivals = 0, streaks = 0, petEvents = 0;
    for (const auto& c : cases) {
        auto record = battlegen::Generate(c.options);
        ASSERT_EQ(static_cast<int>(record.aBattle().size()), c.options.battles);
        auto data = ListBattleData::Parse(record, false);
        // Each battle adds exactly one point to one of the two scores, so together they equal the
        // number of battles.
        EXPECT_EQ(data->m_Team1Score + data->m_Team2Score, c.options.battles);
        for (const auto& battle : data->m_LstBattleData) {
            EXPECT_EQ(static_cast<int>(battle->m_LstHeroInfo_T1.size()), c.options.teamSize);
            EXPECT_EQ(static_cast<int>(battle->m_LstHeroInfo_T2.size()), c.options.teamSize);
            EXPECT_FALSE(battle->m_LstBattleEvent.empty());
            for (const auto& event : battle->m_LstBattleEvent) {
                EXPECT_GE(event.m_HeroFieldInfoAction.m_TeamId, 0);
                EXPECT_LE(event.m_HeroFieldInfoAction.m_TeamId, 2);
                EXPECT_LE(event.m_HeroFieldInfoAction.m_SlotIndex, 6);
                // Slot 6 is the pet's: teams have at most six units, which leaves it free after
                // slots 0 to 5.
                if (event.m_HeroFieldInfoAction.m_SlotIndex == 6) ++petEvents;
                streaks += static_cast<int>(event.m_LstKillStreakData.size());
                for (const auto& list : event.m_ChainListEffect.m_ListOfListEffect) {
                    EXPECT_FALSE(list.empty());
                    for (const auto& e : list) {
                        // Effect 3 counts as a death only when its first value is 0. at() throws
                        // on an empty list, so such an effect without data fails the test.
                        if (e.m_EffectId == 3 && e.m_EffectData.at(0) == 0) ++deaths;
                        if (e.m_EffectId == 61) ++revivals;
                        EXPECT_NE(e.m_EffectId, 84);
                    }
                }
            }
        }
    }
    EXPECT_FALSE(log.Contains(engine::LogType::Error, "battle unit left out"));
    EXPECT_GT(deaths, 0);
    EXPECT_GT(revivals, 0);
    EXPECT_GT(streaks, 0);
    EXPECT_GT(petEvents, 0);
    // The merging of passives leaves no count in the parsed data, so the log line is the evidence
    // that it took place.
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "MERGE LIST EFFECT TO PREV BATTLE EVENT"));
}

}  // namespace
