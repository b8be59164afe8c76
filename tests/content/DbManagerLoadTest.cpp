/*
 * Checks the two-phase table load: a read phase that fills dicFileDb from the files over engine
 * frames, then a parse phase that works through the stored entries and sets either the done or the
 * failed flag. The step table is checked first, since its order, keys and missing-file rules shape
 * both phases. The manager is shared through GetInstance, so tests that loop over cases clear it,
 * the resources and the log before each round. LoadAllDb2 runs here on the test's own thread,
 * after the read phase has ended. The last tests cover the older loaders, which set the same done
 * flag.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DbLoaderFixture.h"
#include "content/DbManager.h"
#include "content/HeroPackMapper.h"
#include "engine/Time.h"

namespace {

using engine::LogType;

class DbManagerLoadTest : public DbLoaderFixture {};

// There are more files than steps because a pair step carries a second key and file: 64 steps, two
// of them pairs, give 64 + 2 = 66. The sets drop duplicates, so a key or file name used twice
// would leave them short.
TEST(DbLoadSteps, SixtyFourStepsOfSixtySixFilesInParseOrder) {
    const auto steps = DbManager::ParseSteps();
    ASSERT_EQ(steps.size(), 64u);
    std::set<std::string> keys, files;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Step numbers count from 1, so step 40 sits at index 39 of the parse order.
        EXPECT_EQ(steps[i].number, static_cast<int>(i) + 1);
        keys.insert(steps[i].key);
        files.insert(steps[i].file);
        if (steps[i].secondKey) {
            keys.insert(steps[i].secondKey);
            files.insert(steps[i].secondFile);
        }
        const DbParseOp& op = steps[i].parse;
        // Both checks work in two directions: a bytes parser on a text step fails here just as a
        // bytes step without one does.
        EXPECT_EQ(op.bytes != nullptr, steps[i].form == DbFileForm::Bytes) << steps[i].key;
        EXPECT_EQ(op.pair != nullptr, steps[i].secondKey != nullptr) << steps[i].key;
    }
    EXPECT_EQ(keys.size(), 66u);
    EXPECT_EQ(files.size(), 66u);
    EXPECT_STREQ(steps[0].key, "DbBodyPartSkill");
    EXPECT_STREQ(steps[2].key, "DbHeroes");
    EXPECT_STREQ(steps[63].key, "DbSetGem");
}

TEST(DbLoadSteps, ReadOrderMovesOnlyTheHandSkillsToEighteenth) {
    const auto read = DbManager::ReadSteps();
    ASSERT_EQ(read.size(), 64u);
    EXPECT_STREQ(read[16]->key, "DbPetRuin");
    EXPECT_STREQ(read[17]->key, "BattleHandSkill");
    EXPECT_STREQ(read[18]->key, "DbPetRuinScale");
    // With step 40 left out, the other numbers must still rise strictly, which shows that no other
    // step changed its place.
    std::vector<int> others;
    for (const auto* step : read)
        if (step->number != 40) others.push_back(step->number);
    for (size_t i = 1; i < others.size(); ++i) EXPECT_LT(others[i - 1], others[i]);
}

TEST_F(DbManagerLoadTest, ReadPhaseWithinItsBudgetReadsEveryStepInOneFrameAfterAWait) {
    PutAllFiles();
    auto& db = DbManager::GetInstance();
    std::vector<std::pair<int, float>> reports;
    db.LoadAllDbFile(HostComponent(), 0.1f, 0.2f,
                     [&](float v) { reports.emplace_back(engine::Time::frameCount(), v); });
    EXPECT_TRUE(reports.empty());  // the first frame only waits
    // The test leaves readFrameBudget at its default and relies on that being enough for 66 tiny
    // files in one frame.
    RunFrames(1);
    // The start value, then one report per step, all in this frame.
    ASSERT_EQ(reports.size(), 65u);
    EXPECT_TRUE(db.HasInitDbLoadFile());
    // Reading alone doesn't set this flag; it waits for the parse phase.
    EXPECT_FALSE(db.HasInitDb());
    // The range of 0.2 is split evenly over 64 steps, 0.2 / 64 = 0.003125 each. Step 1 reports
    // 0.103125 and step 64 reports 0.3.
    for (size_t n = 1; n < reports.size(); ++n) {
        EXPECT_EQ(reports[n].first, reports[0].first) << n;
        EXPECT_NEAR(reports[n].second, 0.1f + n * 0.003125f, 1e-5) << n;
    }
    EXPECT_EQ(db.dicFileDb.size(), 66u);
}

TEST_F(DbManagerLoadTest, ReadPhaseOverItsBudgetGoesOnInTheNextFrameWithTheSameReports) {
    PutAllFiles();
    auto& db = DbManager::GetInstance();
    db.readFrameBudget = std::chrono::microseconds(0);  // every step uses the frame's budget up
    std::vector<std::pair<int, float>> reports;
    db.LoadAllDbFile(HostComponent(), 0.1f, 0.2f,
                     [&](float v) { reports.emplace_back(engine::Time::frameCount(), v); });
    RunFrames(1);
    ASSERT_EQ(reports.size(), 2u);  // the start value and the first step
    // From here each frame handles one step. The first frame gave two reports, so 62 more frames
    // make 64, which is the start value and 63 steps. One step is left, so the flag must still be
    // false.
    RunFrames(62);
    EXPECT_EQ(reports.size(), 64u);
    EXPECT_FALSE(db.HasInitDbLoadFile());
    RunFrames(1);
    EXPECT_EQ(reports.size(), 65u);
    EXPECT_TRUE(db.HasInitDbLoadFile());  // in the frame of the last step

    EXPECT_FLOAT_EQ(reports.front().second, 0.1f);
    for (size_t n = 1; n < reports.size(); ++n)
        EXPECT_NEAR(reports[n].second, 0.1f + n * 0.003125f, 1e-5) << n;
    EXPECT_NEAR(reports.back().second, 0.3f, 1e-5);
    EXPECT_EQ(reports[0].first, reports[1].first);
    // Starts at 2 because the start value and step 1 share a frame; from step 2 on, each report
    // comes exactly one frame after the one before.
    for (size_t n = 2; n < reports.size(); ++n) EXPECT_EQ(reports[n].first, reports[n - 1].first + 1);
    EXPECT_EQ(db.dicFileDb.size(), 66u);
}

TEST_F(DbManagerLoadTest, ParsePhaseReportsFromStartToEndAndSetsTheFlag) {
    PutAllFiles();
    auto& db = DbManager::GetInstance();
    ReadAll(db);
    std::vector<float> reports;
    EXPECT_TRUE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, [&](float v) { reports.push_back(v); }));
    EXPECT_TRUE(db.HasInitDb());
    EXPECT_FALSE(db.HasFailedDb());
    // The start value and 64 steps. A pair counts as one step, so the 66 stored entries don't give
    // 67 reports.
    ASSERT_EQ(reports.size(), 65u);
    EXPECT_FLOAT_EQ(reports.front(), 0.3f);
    // The second number is the length of the range, not its end: 0.3 + 0.3 = 0.6.
    EXPECT_NEAR(reports.back(), 0.6f, 1e-5);
    EXPECT_EQ(db.dicFileDb.size(), 66u);  // kept after the parse
}

// One missing file and what both phases must make of it: what the read phase stores and logs, and
// where the parse phase then stops, if it does. A missing file can be harmless, in which case
// keptKey is set and failsAt is null.
struct MissingCase {
    const char* file;
    std::vector<const char*> absentKeys;  // not stored
    const char* keptKey;                  // stored as found (or null)
    LogType lineType;
    const char* line;     // expected log line (null: none naming the file)
    const char* failsAt;  // parse step that fails (null: the load goes on)
};

// The cases show two outcomes. A kept table gets an empty entry and the load succeeds; for the
// others the key is left out and the parse fails at that step. The log lines differ in wording, in
// the number of dashes and, for db_tower2, in type, so each case spells out its own.
TEST_F(DbManagerLoadTest, EachWhenMissingRule) {
    const MissingCase cases[] = {
        {"db_buff", {"DbBuff"}, nullptr, LogType::Error, nullptr, "DbBuff"},
        {"db_vip", {}, "VipBenefit", LogType::Error, nullptr, nullptr},
        {"db_quai_bin",
         {},
         "Monster",
         LogType::Error,
         "-------------- Error loading db file: db_quai_bin",
         nullptr},
        {"db_hero_body_effects",
         {"BattleEffect", "BattleEffectBuff"},
         nullptr,
         LogType::Error,
         "------ Error loading db file: db_hero_body_effects",
         "BattleEffect"},
        {"db_home_quest_template",
         {"HomeQuest", "HomeQuest1"},
         nullptr,
         LogType::Error,
         "------ Error loading db file: db_home_quest_template",
         "HomeQuest"},
        {"db_celestial_upgrade",
         {"CelesitalUpgrade"},
         nullptr,
         LogType::Error,
         "------ Error loading db file: db_celestial_upgrade",
         "CelesitalUpgrade"},
        {"db_item_equipment",
         {"ItemEquip"},
         nullptr,
         LogType::Error,
         "-------- Error loading db file: db_item_equipment",
         "ItemEquip"},
        {"db_tower2", {"Tower2"}, nullptr, LogType::Info, "Error loading db file", "Tower2"},
        {"db_res_avatar", {"ItemAvatar"}, nullptr, LogType::Error, nullptr, "ItemAvatar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Each round needs a clean start. The old manager would still hold its entries and flags,
        // the old resources would still offer the file this case leaves out, and old log lines
        // could upset the Contains checks below.
        DbManager::ClearInstance();
        engine::Resources::Reset();
        log.Clear();
        PutAllFiles({c.file});
        auto& db = DbManager::GetInstance();
        ReadAll(db);
        for (const char* key : c.absentKeys) EXPECT_EQ(db.dicFileDb.count(key), 0u) << key;
        if (c.keptKey) {
            ASSERT_EQ(db.dicFileDb.count(c.keptKey), 1u);
            // The entry exists but holds neither text nor bytes, which sets it apart from the
            // absent keys above.
            const auto& entry = db.dicFileDb.at(c.keptKey);
            EXPECT_TRUE(entry.text.empty());
            EXPECT_FALSE(entry.hasBytes);
        }
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.lineType, c.line));
        } else {
            // This runs before the parse phase, so it covers only what was logged up to the end of
            // reading.
            EXPECT_FALSE(log.Contains(c.file));
        }
        // The second file of a pair is not even read when the first is missing.
        EXPECT_FALSE(log.Contains("db_hero_buff_effects"));
        // Contains would be too loose here, because db_home_quest is also the start of
        // db_home_quest_template, whose error line one case expects. Comparing whole lines keeps
        // the two names apart.
        for (const auto& line : log.Lines())
            EXPECT_NE(line.text, "------ Error loading db file: db_home_quest");

        const bool parsed = db.LoadAllDb2(nullptr, 0.3f, 0.3f, {});
        // The return value and the two flags must agree: a parse that succeeds sets only
        // HasInitDb, one that fails sets only HasFailedDb.
        EXPECT_EQ(parsed, c.failsAt == nullptr);
        EXPECT_EQ(db.HasInitDb(), c.failsAt == nullptr);
        EXPECT_EQ(db.HasFailedDb(), c.failsAt != nullptr);
        if (c.failsAt) {
            EXPECT_EQ(db.FailedStepName(), c.failsAt);
            EXPECT_TRUE(log.Contains(LogType::Error, std::string("Error parsing db step ") + c.failsAt));
        }
    }
}

// Every kept table: an empty or blank text leaves it empty and the load goes on, with at most one
// warning for the table.
TEST_F(DbManagerLoadTest, KeptTablesWithABlankTextStayEmptyAndTheLoadGoesOn) {
    for (const DbLoadStep& step : DbManager::ParseSteps()) {
        // Steps with another rule are skipped because a blank text can count as a missing file for
        // them, as the db_hero_skill test further down shows.
        if (step.whenMissing != DbWhenMissing::Kept || step.form != DbFileForm::Text) continue;
        for (const char* text : {"", " \n\t "}) {
            SCOPED_TRACE(std::string(step.key) + " with \"" + text + "\"");
            DbManager::ClearInstance();
            engine::Resources::Reset();
            log.Clear();
            // The file is left out here and then registered with the blank text, so it can be
            // found but has nothing in it to parse.
            PutAllFiles({step.file});
            dbloader::PutFile(dbloader::BuiltInPath(step, step.file), text);
            auto& db = DbManager::GetInstance();
            ReadAll(db);
            ASSERT_EQ(db.dicFileDb.count(step.key), 1u);
            EXPECT_TRUE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, {}));
            EXPECT_TRUE(db.HasInitDb());
            EXPECT_FALSE(log.Contains(LogType::Error, "Error parsing db step"));
            size_t warnings = 0;
            // The bool adds 0 or 1 per line, so a table may stay silent or warn once, but not
            // twice.
            for (const auto& line : log.Lines())
                warnings += line.type == LogType::Warning && line.text.find(step.key) != std::string::npos;
            EXPECT_LE(warnings, 1u);
        }
    }
}

TEST_F(DbManagerLoadTest, SecondFileOfAPairMissingFailsItsStep) {
    PutAllFiles({"db_hero_buff_effects"});
    auto& db = DbManager::GetInstance();
    ReadAll(db);
    // The first file is already stored when the second turns out to be missing, so one half of the
    // pair stays in dicFileDb. The parse still fails, and it names the step by its first key.
    EXPECT_EQ(db.dicFileDb.count("BattleEffect"), 1u);
    EXPECT_EQ(db.dicFileDb.count("BattleEffectBuff"), 0u);
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Error loading db file: db_hero_buff_effects"));
    EXPECT_FALSE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, {}));
    EXPECT_EQ(db.FailedStepName(), "BattleEffect");
}

TEST_F(DbManagerLoadTest, WhiteSpaceCountsAsMissing) {
    PutAllFiles();
    // The file exists, but its text is only white space. The read phase treats that like no file
    // at all: the same error line and no entry.
    dbloader::PutFile("_Pack/Db_En/db_hero_skill", " \n\t ");
    auto& db = DbManager::GetInstance();
    ReadAll(db);
    EXPECT_EQ(db.dicFileDb.count("HeroSkill"), 0u);
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Error loading db file: db_hero_skill"));
}

TEST_F(DbManagerLoadTest, ParsePhaseHandsTheMapTableToTheHeroPackMap) {
    PutAllFiles();
    dbloader::PutFile("_Pack/Db_En/db_herospine_map_pack", R"([{"key":190,"pack_id":4}])");
    auto& db = DbManager::GetInstance();
    ReadAll(db);
    ASSERT_TRUE(db.LoadAllDb2(nullptr, 0.3f, 0.3f, {}));
    // Pack 4 comes back as bundle id 10000 + 4. The plain pack id has its own getter, used in the
    // last test of this file.
    EXPECT_EQ(HeroPackMapper::Instance().GetBundleIdByHeroSpineKey(190), 10004);
}

TEST_F(DbManagerLoadTest, ClearInstanceGivesAFreshManager) {
    PutAllFiles();
    auto* first = &DbManager::GetInstance();
    ReadAll(*first);
    ASSERT_TRUE(first->LoadAllDb2(nullptr, 0.3f, 0.3f, {}));
    DbManager::ClearInstance();
    // Fetched again, because first points to the manager that was just cleared.
    auto& fresh = DbManager::GetInstance();
    EXPECT_FALSE(fresh.HasInitDbLoadFile());
    EXPECT_FALSE(fresh.HasInitDb());
    EXPECT_FALSE(fresh.HasFailedDb());
    EXPECT_TRUE(fresh.dicFileDb.empty());
    EXPECT_TRUE(fresh._listTracking.empty());
    EXPECT_TRUE(fresh.m_ListHeroModel.empty());
    EXPECT_EQ(fresh.m_benefit, nullptr);
    EXPECT_EQ(fresh.dictionaryMessage, nullptr);
}

TEST_F(DbManagerLoadTest, AReadPhaseOfAClearedManagerStopsQuietly) {
    PutAllFiles();
    DbManager::GetInstance().readFrameBudget = std::chrono::microseconds(0);
    DbManager::GetInstance().LoadAllDbFile(HostComponent(), 0.1f, 0.2f, {});
    // With a zero budget each frame reads one step, so the manager is cleared after 5 of the 64
    // steps, in the middle of its read phase.
    RunFrames(5);
    DbManager::ClearInstance();
    // More frames than the 59 steps left. A read that carried on would by now have filled the new
    // manager or set its flag.
    RunFrames(70);
    EXPECT_FALSE(DbManager::GetInstance().HasInitDbLoadFile());
    EXPECT_TRUE(DbManager::GetInstance().dicFileDb.empty());
}

TEST_F(DbManagerLoadTest, LegacyHeroLoadSetsTheFlagEvenWithEveryFileMissing) {
    auto& db = DbManager::GetInstance();
    // No file is registered in this test, so each reader it calls meets a missing one. The flag is
    // set all the same, so after this loader it doesn't show that the tables have rows.
    db.LoadHeroesDb();
    EXPECT_TRUE(db.HasInitDb());
    EXPECT_TRUE(log.Contains(LogType::Error, "Khong Con dung ham nay de load DB nua"));
    for (const char* file :
         {"db_res_body_skill", "db_battle_heroes", "db_hero_skill", "db_hand_skill", "db_mf_relic"})
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("------ Error loading db file: ") + file))
            << file;
    // The loaders that pass on whatever they got log nothing of their own.
    EXPECT_FALSE(log.Contains("Error loading db file: db_herospine_map_pack"));

    db.LoadSplashDb();
    EXPECT_TRUE(log.Contains(LogType::Error, "------ Error loading db file: db_heroes_bin"));
}

TEST_F(DbManagerLoadTest, LegacyLoaderHandsItsFileToTheSameParse) {
    dbloader::PutFile("_Pack/Db_En/db_herospine_map_pack", R"([{"key":7,"pack_id":2}])");
    // The other files are missing again, yet the one that exists is still parsed: a miss in one
    // table doesn't hold up this one.
    DbManager::GetInstance().LoadHeroesDb();
    EXPECT_EQ(HeroPackMapper::Instance().GetHeroPackIdByHeroSpineKey(7), 2);
}

}  // namespace
