// The real client program walked with --walk against the stand-in server into the tool battle: from the
// hub's tool button (820, 827, 825), three tool heroes placed from the list, an attack (824) replayed and
// back with the line-up restored, the team saved (828, 826, 827), the tool hero panel opened, a gene
// change (829) and the panel closed, which reloads the scene. A program without the developer tools
// keeps the tool button hidden, so a walk to it fails naming it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

// The tool actions among the requests, in order.
std::vector<int> ToolRequests(const std::vector<int>& requests) {
    std::vector<int> out;
    for (int id : requests)
        if (id >= 820 && id <= 829) out.push_back(id);
    return out;
}

// "5004_5001_0" -> {5004, 5001, 0}
[[maybe_unused]] std::vector<int64_t> IdsOf(const std::string& line) {
    std::vector<int64_t> ids;
    size_t start = 0;
    while (start <= line.size()) {
        const size_t end = std::min(line.find('_', start), line.size());
        ids.push_back(std::stoll(line.substr(start, end - start)));
        start = end + 1;
    }
    return ids;
}

class ToolBattleWalkE2ETest : public e2e::WalkFixture {
protected:
    ToolBattleWalkE2ETest() : WalkFixture("toolbattlewalk") {}
};

#ifdef KESTROW_E2E_PROGRAM_HAS_TOOLS

TEST_F(ToolBattleWalkE2ETest, TheHubToolButtonLeadsThroughAnAttackATeamSaveAndAGeneChange) {
    const e2e::WalkRun run = Walk(WalkFile({
        "Canvas/ButtonToolBattle",  // 820, 827, 825
        "ButtonShowHeroList",
        "item_0/Thumb",
        "item_1/Thumb",
        "item_2/Thumb",
        "ButtonAttack",  // 824
        "ButtonSpeed",
        "ButtonSpeed",
        "text GoContinue/TextContinue",
        "PopupBattleEnd(Clone)",  // back to the tool scene
        "ButtonShowSelectTeam",
        "SaveBox/ButtonSave",  // 828, 826, 827
        "ButtonEquipment",     // the panel asks 827
        "TabBar/TabChangeGen",
        "PanelChangeGen/ButtonChangeGen",                        // 829
        "PanelHeroInfoToolBattleV2(Clone)/Content/ButtonClose",  // the scene reloads
        "text ButtonAttack",
    }));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto scenes = e2e::LinesStarting(run.out, "scene: ");
    EXPECT_EQ(std::vector<std::string>(scenes.begin() + 2, scenes.end()),
              (std::vector<std::string>{"Home2Scene", "ToolBattleV2", "BattleScene", "ToolBattleV2",
                                        "ToolBattleV2"}));
    EXPECT_EQ(e2e::LinesStarting(run.out, "popup: PanelHeroInfoToolBattleV2").size(), 1u);
    EXPECT_EQ(ToolRequests(Requests()), (std::vector<int>{820, 827, 825, 824, 820, 827, 825, 828, 826, 827,
                                                          827, 829, 827, 820, 827, 825}));
    // The three placed heroes: attacked with, restored after the replay and after the panel's reload.
    const auto lineUps = e2e::LinesStarting(run.out, "[Error] team 1 _");
    ASSERT_EQ(lineUps.size(), 3u) << run.out;
    EXPECT_EQ(lineUps[0], "0_0_0_0_0_0");
    EXPECT_EQ(lineUps[1], lineUps[2]);
    // Three tool heroes in the first three slots, the rest empty.
    const std::vector<int64_t> ids = IdsOf(lineUps[1]);
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(std::count_if(ids.begin(), ids.begin() + 3, [](int64_t id) { return id > 0; }), 3);
    EXPECT_EQ(std::count(ids.begin() + 3, ids.end(), 0), 3);
}

#else

TEST_F(ToolBattleWalkE2ETest, WithoutTheToolsTheHubToolButtonIsNotThereThoughRowSixIsOpen) {
    const e2e::WalkRun run = Walk(WalkFile({"Canvas/ButtonToolBattle"}));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("walk: not found: Canvas/ButtonToolBattle"), std::string::npos) << run.out;
    EXPECT_TRUE(ToolRequests(Requests()).empty());
}

#endif

}  // namespace
