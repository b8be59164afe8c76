#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "BuildPaths.h"
#include "content/TableFixture.h"
#include "content/TableGen.h"
#include "state/models/CampaignLevelInfo.h"
#include "state/models/HeroModel.h"
#include "state/models/MonsterModel.h"

namespace {

namespace fs = std::filesystem;

class TableGenTest : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        m_dir = fs::temp_directory_path() /
                ("tablegen_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        TableFixture::TearDown();
    }

    static std::string Data(const std::string& name) {
        return std::string(KESTROW_TEST_DATA) + "/tables/" + name;
    }
    std::string Out(const std::string& name) const { return (m_dir / name).string(); }
    int Run(std::vector<std::string> args) {
        m_out.str("");
        m_err.str("");
        return TableGen::Run(args, m_out, m_err);
    }
    static engine::Bytes Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return engine::Bytes(std::istreambuf_iterator<char>(in), {});
    }

    fs::path m_dir;
    std::stringstream m_out;
    std::stringstream m_err;
};

TEST_F(TableGenTest, HeroJsonFormBecomesTheBinaryTableTheLoaderReads) {
    ASSERT_EQ(Run({"heroes", Data("db_heroes.json"), Out("db_heroes_bin"), "--max-level",
                   Data("db_hero_max_level.json"), "--body-skills", Data("db_res_body_skill.json")}),
              0)
        << m_err.str();
    ASSERT_TRUE(db().LoadDbHeroesBin(Bytes(Out("db_heroes_bin"))));
    ASSERT_EQ(db().m_ListHeroModel.size(), 3u);
    const HeroModel& ash = *db().m_ListHeroModel[0];
    EXPECT_EQ(ash.m_HeroName, "Ash");
    EXPECT_EQ(ash.m_Star, 7);
    EXPECT_EQ(ash.m_MaxLevel, 200);
    EXPECT_EQ(*ash.m_ListSkillId, std::vector<int>({9001, 9002, 9003, 9004}));
    EXPECT_FALSE(fs::exists(Out("db_heroes_bin.tmp")));
}

TEST_F(TableGenTest, MonsterAndCampaignFormsAndTheMemberFormRoundTrip) {
    ASSERT_EQ(Run({"monsters", Data("db_quai.json"), Out("db_quai_bin")}), 0) << m_err.str();
    ASSERT_EQ(Run({"campaign", Data("db_vuotai.json"), Out("db_vuotai_bin")}), 0) << m_err.str();
    db().LoadDbMonsterBin(Bytes(Out("db_quai_bin")));
    db().LoadDbCampaignLevelInfoBin(Bytes(Out("db_vuotai_bin")));
    EXPECT_EQ(db().GetMonsterModelCopy(9001)->m_LevelShow, 81);
    EXPECT_EQ(db().GetCampaignLevelInfo(13)->lstTeamMonster.size(), 3u);

    // Dump, rebuild from the dump, dump again: the same text.
    ASSERT_EQ(Run({"--dump", "campaign", Out("db_vuotai_bin")}), 0) << m_err.str();
    const std::string dump = m_out.str();
    EXPECT_NE(dump.find("\"m_LevelId\": 13"), std::string::npos);
    std::ofstream(Out("members.json")) << dump;
    ASSERT_EQ(Run({"--members", "campaign", Out("members.json"), Out("again_bin")}), 0) << m_err.str();
    EXPECT_EQ(Bytes(Out("again_bin")), Bytes(Out("db_vuotai_bin")));
}

TEST_F(TableGenTest, BadInputsAndCommandLines) {
    std::ofstream(Out("bad.json")) << R"([{"id": 1, "point": "[1, 2"}])";
    std::ofstream(Out("typo.json")) << R"([{"m_HeroKee": 1}])";
    std::ofstream(Out("old_bin")) << "keep me";
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const Case cases[] = {
        {{}, 2, "no command"},
        {{"dragons", "a", "b"}, 2, "unknown table"},
        {{"heroes", Data("db_heroes.json")}, 2, "wrong number of arguments"},
        {{"monsters", Data("db_quai.json"), Out("x"), "--max-level", "f"}, 2, "is for the hero table"},
        {{"heroes", Data("db_heroes.json"), Out("x"), "--max-level"}, 2, "needs a file"},
        {{"heroes", Data("db_heroes.json"), Out("x"), "--fast"}, 2, "unknown option"},
        {{"--dump", "heroes"}, 2, "wrong number of arguments"},
        {{"heroes", Out("missing.json"), Out("old_bin")}, 1, "cannot read"},
        {{"heroes", Out("bad.json"), Out("old_bin")}, 1, "bad.json"},
        {{"--members", "heroes", Out("typo.json"), Out("old_bin")}, 1, "unknown member \"m_HeroKee\""},
        {{"--dump", "heroes", Out("old_bin")}, 1, "not a binary table"},
        {{"heroes", Data("db_heroes.json"), (m_dir / "no_such_dir" / "out").string()}, 1, "cannot write"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.status) << c.message;
        EXPECT_NE(m_err.str().find(c.message), std::string::npos) << c.message << ": " << m_err.str();
    }
    // A failed run leaves the old file as it was.
    std::ifstream old(Out("old_bin"));
    std::string kept((std::istreambuf_iterator<char>(old)), {});
    EXPECT_EQ(kept, "keep me");
    EXPECT_EQ(Run({"--help"}), 0);
    EXPECT_NE(m_out.str().find("tablegen --members"), std::string::npos);
}

}  // namespace
