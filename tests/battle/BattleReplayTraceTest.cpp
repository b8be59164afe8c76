// Every record under tests/data/battles/ played through the real battle scene on a driven clock: its
// trace (event starts, every unit's HP and rage after each chain, deaths, battle ends, the result
// screen's texts) must equal X.trace beside it, and a second play must give the same trace.
// Set KESTROW_WRITE_BATTLE_FIXTURES=1 to rewrite every X.trace after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "BattleScreensFixture.h"
#include "BuildPaths.h"
#include "battle/BattleRecordGenerator.h"
#include "battle/replay/BattleReplayRun.h"
#include "battle/replay/BattleScene.h"
#include "battle/units/BattleHero.h"
#include "battle/units/BattlePet.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/PbMethodSerializer.h"
#include "state/context/Constants.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(KESTROW_TEST_DATA) / "battles";

std::vector<std::string> RecordNames() {
    std::set<std::string> names;
    if (fs::is_directory(kFolder))
        for (const auto& entry : fs::directory_iterator(kFolder))
            if (entry.path().extension() == ".pb") names.insert(entry.path().stem().string());
    return {names.begin(), names.end()};
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class BattleReplayTraceTest : public BattleScreensFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        BattleScreensFixture::SetUp();
        battlegen::InstallTables();
        BattleScene::RegisterScene();
        BattleHero::RegisterTemplate();
        BattlePet::RegisterTemplate();
        Constants::DEBUG_BATTLE = false;
    }
    std::string Play() {
        std::ifstream in(kFolder / (GetParam() + ".pb"), std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto record =
            pbdson::PbMethodSerializer::DeserializeBytes<pbdson::PbListBattleResult>(bytes, nullptr);
        if (!record) return "not a record";
        BattleReplayRun::Result played = BattleReplayRun::Play(ListBattleData::Parse(*record, false));
        EXPECT_TRUE(played.finished);
        std::string text;
        for (const auto& line : played.lines) text += line + "\n";
        // The result closes, so the next play starts from a clean scene hand-over.
        ClosePopups();
        return text;
    }
};

TEST_P(BattleReplayTraceTest, PlaysToItsTraceAndAgainToTheSame) {
    const std::string first = Play();
    const fs::path expected = kFolder / (GetParam() + ".trace");
    if (std::getenv("KESTROW_WRITE_BATTLE_FIXTURES")) std::ofstream(expected, std::ios::binary) << first;
    EXPECT_EQ(first, ReadText(expected));
    EXPECT_EQ(Play(), first);
}

INSTANTIATE_TEST_SUITE_P(Records, BattleReplayTraceTest, ::testing::ValuesIn(RecordNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
