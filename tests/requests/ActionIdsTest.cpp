// The id registry: one row per name, every value distinct but for the two known aliases, game and web
// ids in their ranges, the global pushes marked as such, and the constants equal to their rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "requests/ActionIds.h"
#include "requests/DataSender.h"

namespace {

// The constants are the table's rows, under the names the protocol gives them.
static_assert(DataSender::TOAST_MSG == 1);
// Checked while compiling: a constant whose number moves stops the build before a test can run.
static_assert(DataSender::LOGIN_GAME == 100);
static_assert(DataSender::HERO_LIST == 200);
static_assert(DataSender::TARVEN_STATUS == 222);
static_assert(DataSender::GUILD_WAR_PREVIEW_REWARD == 2108);
// The spellings here are the constants' real names. Changing one in the header alone breaks this
// build.
static_assert(DataSender::REQUEST_LIST_ASSEST_BUNLDE == 7894);
static_assert(DataSender::SERVICE_ERRROR_NETWORK == 7895);
static_assert(DataSender::REQUEST_LIST_CHECK_DUMMY == 8015);
// These pairs share one number each, 97 and 125, which the table test below expects as its two
// shared values.
static_assert(DataSender::BATTLE_REPLAY == DataSender::BATTLE_TEST_REPLAY);
static_assert(DataSender::VERIFY_FB == DataSender::REQUEST_TOP_MY_RANK);

// Returns a pointer into the table itself, or null for a name it does not have, so callers must
// test the result before using it.
const ActionIdInfo* Find(std::string_view name) {
    for (const ActionIdInfo& row : ActionIds::kAll)
        if (row.name == name) return &row;
    return nullptr;
}

TEST(ActionIdsTest, EveryNameOnceEveryValueOnceButTheTwoAliases) {
    // A row added or removed has to change this count too.
    EXPECT_EQ(std::size(ActionIds::kAll), 423u);
    std::set<std::string_view> names;
    std::map<int32_t, std::vector<std::string_view>> byValue;
    for (const ActionIdInfo& row : ActionIds::kAll) {
        // insert reports false in second when the name is already there, which names the repeated
        // row in the failure.
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        byValue[row.id].push_back(row.name);
    }
    std::map<int32_t, std::vector<std::string_view>> shared;
    for (auto& [id, rowNames] : byValue)
        if (rowNames.size() > 1) {
            // Values with one name are left out. Sorting makes the comparison independent of the
            // order of rows in the table, which is why the expected names below are written in
            // alphabetical order.
            std::sort(rowNames.begin(), rowNames.end());
            shared[id] = rowNames;
        }
    const std::map<int32_t, std::vector<std::string_view>> aliases = {
        {97, {"BATTLE_REPLAY", "BATTLE_TEST_REPLAY"}},
        {125, {"REQUEST_TOP_MY_RANK", "VERIFY_FB"}},
    };
    // Comparing the whole map catches a third shared value as well as an alias that has gone
    // missing.
    EXPECT_EQ(shared, aliases);
}

TEST(ActionIdsTest, GameIdsAndWebIdsKeepToTheirRanges) {
    for (const ActionIdInfo& row : ActionIds::kAll) {
        SCOPED_TRACE(std::string(row.name));
        // An id between the ranges, such as 5000, fits neither and fails whatever its kind.
        const bool game = row.id >= 1 && row.id <= 2108;
        const bool web = row.id >= 7792 && row.id <= 8015;
        EXPECT_TRUE(game || web) << row.id;
        // The kind decides which range is required. Declared rows may lie in either:
        // GUILD_TECH_NEXT_LEVEL_STATUS is 468 and BUY_GROWTH_FUND_EVENT is 8003, and both are
        // Declared.
        const bool webKind = row.kind == ActionKind::Web || row.kind == ActionKind::ClientMade;
        if (webKind) {
            EXPECT_TRUE(web) << row.id;
        } else if (row.kind != ActionKind::Declared) {
            EXPECT_TRUE(game) << row.id;
        }
    }
    // The screens' own blocks stay outside.
    for (const ActionIdInfo& row : ActionIds::kAll) {
        EXPECT_FALSE(row.id >= 10100) << row.name;
        EXPECT_FALSE(row.id >= 11000 && row.id <= 11008) << row.name;
    }
}

TEST(ActionIdsTest, TheGlobalPushesAreExactlyThePushedRowsTheControllerHandles) {
    // Kept by hand. Each id here must have a row of a pushed kind, and each RequestAlsoPushed row
    // must be listed here. A plain Push row may be absent, as 663 is, so adding one does not fail
    // this test.
    const std::set<int32_t> global = {1,   2,   3,   5,   7,   8,   9,   10,  112, 114, 115,
                                      116, 117, 126, 127, 135, 200, 207, 448, 904, 1004};
    std::set<int32_t> requestedAndPushed;
    for (const ActionIdInfo& row : ActionIds::kAll)
        if (row.kind == ActionKind::RequestAlsoPushed) requestedAndPushed.insert(row.id);
    for (int32_t id : global) {
        SCOPED_TRACE(id);
        // Takes the first row with the id. That is enough because the shared ids 97 and 125 are
        // not in the list.
        const auto row = std::find_if(std::begin(ActionIds::kAll), std::end(ActionIds::kAll),
                                      [id](const ActionIdInfo& r) { return r.id == id; });
        // An ASSERT, since the next line reads through the iterator and must not do so at the end
        // of the table.
        ASSERT_NE(row, std::end(ActionIds::kAll));
        EXPECT_TRUE(row->kind == ActionKind::Push || row->kind == ActionKind::RequestAlsoPushed);
    }
    for (int32_t id : requestedAndPushed) EXPECT_TRUE(global.count(id)) << id;
}

TEST(ActionIdsTest, KindsOfTheRowsTheClientTreatsSpecially) {
    struct Row {
        std::string_view name;
        int32_t id;
        ActionKind kind;
    };
    // Neighbouring numbers do not imply one kind: 8000 is Web while 8003 is Declared. The kind has
    // to be read from the row.
    const std::vector<Row> rows = {
        {"LOGIN_GAME_FAIL", 101, ActionKind::Answer},
        {"SV_QUEST_STATUS", 261, ActionKind::Request},
        {"NOTIFY_SEALED_LAND_STATUS", 663, ActionKind::Push},
        {"GUILD_TECH_NEXT_LEVEL_STATUS", 468, ActionKind::Declared},
        {"SERVICE_ERRROR_NETWORK", 7895, ActionKind::ClientMade},
        {"BUY_GROWTH_FUND_EVENT", 8003, ActionKind::Declared},
        {"GET_LIST_EVENT", 8000, ActionKind::Web},
        {"UPDATE_RESOURCE", 5, ActionKind::RequestAlsoPushed},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name));
        const ActionIdInfo* row = Find(r.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, r.id);
        EXPECT_EQ(row->kind, r.kind);
    }
}

}  // namespace
