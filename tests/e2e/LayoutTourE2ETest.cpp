// The layout tour: the real client program walked through every part of the tour (TourParts.h) in
// Vietnamese with --layout-check, so every screen and popup the walk opens is checked once it has settled
// (render/LayoutCheck.h: bounds, overlaps, texts that do not fit, buttons without caption or picture,
// popups without a way out). A case passes when its walk ends, each scene and popup it opened was checked,
// and every finding is one of tests/data/tour/layout-findings.txt (known findings, each under its cause; a
// finding leaves that file when its cause is mended, and no new one may join it). The tour itself checks
// its parts in English the same way, in the run that draws their pictures (TourE2ETest.cpp).
// In a build with the developer tools each tool scene is loaded by a "scene NAME" line, and the tool
// battle's hero list and team picker opened, and checked the same way (English); those cases run where
// the tools are built (CI's sanitizer build), the tour where it is fast (the optimised build).
//
// KESTROW_LAYOUT_FINDINGS=DIR keeps each case's findings as DIR/<case>.txt (to rebuild the known list).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientWalk.h"
#include "LayoutFindings.h"
#include "TourParts.h"

namespace layouttour {
namespace {

namespace fs = std::filesystem;

using e2e::tour::CaseName;
using e2e::tour::Findings;
using e2e::tour::Keep;
using e2e::tour::KnownFile;
using e2e::tour::kSanitized;
using e2e::tour::NewFindings;
using e2e::tour::ReadFindings;
using e2e::tour::ReadKnown;

class LayoutTourE2ETest : public e2e::WalkFixture, public ::testing::WithParamInterface<e2e::tour::Part> {
protected:
    LayoutTourE2ETest()
        : WalkFixture(std::string("layout-") + GetParam().name + "-Vietnamese",
                      e2e::tour::DataFor("layout-Vietnamese-", GetParam())) {}
};

TEST(LayoutFindingsListTest, EveryKnownFindingIsAKeyUnderItsCause) {
    const e2e::tour::Known known = ReadKnown();
    for (const std::string& line : known.withoutCause) ADD_FAILURE() << "no cause given for: " << line;
    for (const auto& [key, cause] : known.causes) {
        const size_t bars = static_cast<size_t>(std::count(key.begin(), key.end(), '|'));
        EXPECT_EQ(bars, 2u) << "not SCREEN | KIND | PATHS: " << key;
    }
}

TEST_P(LayoutTourE2ETest, EveryScreenItOpensFitsAndReads) {
    if (kSanitized)
        GTEST_SKIP() << "the layout check's drawing of every screen runs in the optimised build; the "
                        "sanitizer builds walk the tour without it";
    const fs::path file = m_home / "layout.txt";
    std::vector<std::string> args = e2e::tour::WalkArguments();
    args.insert(args.end(), {"--layout-check", file.string(), "--language", "Vietnamese"});
    const e2e::WalkRun run = Walk(e2e::tour::WalkFileOf(GetParam()), args);
    Keep(file, CaseName(std::string(GetParam().name) + "_Vietnamese"));
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_FALSE(e2e::LinesStarting(run.out, "walk: done").empty()) << run.out;
    e2e::tour::ExpectCheckedAndKnown(run.out, file);
    e2e::tour::ExpectScreensOfPartOpened(GetParam().name, run.out);
}

INSTANTIATE_TEST_SUITE_P(LayoutTour, LayoutTourE2ETest, ::testing::ValuesIn(e2e::tour::kParts),
                         [](const ::testing::TestParamInfo<e2e::tour::Part>& info) {
                             return CaseName(std::string(info.param.name) + "_Vietnamese");
                         });

#ifdef KESTROW_E2E_PROGRAM_HAS_TOOLS

// The developer tool screens: each tool scene loaded from the hub by its name, and the tool battle's hero
// list and team picker opened from the hub's tool button. The walk waits for each scene to show and for
// every check due to run; the panels open no popup, so the walk asks for their check.
struct ToolWalk {
    const char* name;
    std::vector<std::string> lines;
    const char* checked;  // a moment the check must have run for
    const char* screen;   // the scene whose findings are the tool screen's
};

// shown: an object of the scene the walk waits for.
ToolWalk SceneWalk(const char* scene, const char* shown = "Canvas") {
    return {scene, {std::string("scene ") + scene, std::string("text ") + shown}, scene, scene};
}

// A panel of the tool battle scene, opened by its button and checked once it has come to rest.
ToolWalk PanelWalk(const char* name, const char* button) {
    return {name, {"Canvas/ButtonToolBattle", button, std::string("check ") + name}, name, "ToolBattleV2"};
}

void PrintTo(const ToolWalk& walk, std::ostream* os) { *os << walk.name; }

const ToolWalk kToolWalks[] = {
    SceneWalk("ToolBattle"),
    SceneWalk("ToolBattleV2"),
    SceneWalk("BattleTest"),
    SceneWalk("BattleTestV2"),
    SceneWalk("BattleLog"),
    SceneWalk("EquipScene"),
    SceneWalk("LiveStream"),
    SceneWalk("ToolGenImage"),
    SceneWalk("CatPosePrint", "CatPose"),  // a world scene, without a canvas
    SceneWalk("TestTeleport"),
    SceneWalk("TestScene"),
    PanelWalk("ToolHeroList", "ButtonShowHeroList"),
    PanelWalk("ToolTeamPicker", "ButtonShowSelectTeam"),
};

class LayoutToolsE2ETest : public e2e::WalkFixture, public ::testing::WithParamInterface<ToolWalk> {
protected:
    LayoutToolsE2ETest() : WalkFixture(std::string("layout-tool-") + GetParam().name) {}
};

TEST_P(LayoutToolsE2ETest, TheToolScreenFitsAndReads) {
    const fs::path file = m_home / "layout.txt";
    const e2e::WalkRun run = Walk(WalkFile(GetParam().lines), {"--layout-check", file.string()});
    Keep(file, std::string("tool_") + GetParam().name);
    ASSERT_EQ(run.status, 0) << run.out;
    Findings found = ReadFindings(file);
    EXPECT_TRUE(found.checked.count(GetParam().checked)) << GetParam().checked << " was not checked";
    // The tool screen's own findings: the login and the hub on the way are the tour's.
    const std::string screen = GetParam().screen;
    std::erase_if(found.lines, [&](const std::string& line) {
        return !line.starts_with(screen + " | ") && !line.starts_with(screen + " > ");
    });
    size_t count = 0;
    const std::string listed = NewFindings(found, ReadKnown(), count);
    EXPECT_EQ(count, 0u) << count << " findings not in " << KnownFile().string() << ":" << listed;
}

INSTANTIATE_TEST_SUITE_P(LayoutTools, LayoutToolsE2ETest, ::testing::ValuesIn(kToolWalks),
                         [](const ::testing::TestParamInfo<ToolWalk>& info) {
                             return std::string(info.param.name);
                         });

#endif

}  // namespace
}  // namespace layouttour
