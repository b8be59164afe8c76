// The layout tour: the real client program walked through every part of the tour (TourParts.h) in English
// and in Vietnamese with --layout-check, so every screen and popup the walk opens is checked once it has
// settled (render/LayoutCheck.h: bounds, overlaps, texts that do not fit, buttons without caption or
// picture, popups without a way out). A case passes when its walk ends, each scene and popup it opened was
// checked, and every finding is one of tests/data/tour/layout-findings.txt (known findings, each under
// its cause; a finding leaves that file when its cause is mended, and no new one may join it).
// In a build with the developer tools each tool scene is loaded by a "scene NAME" line, and the tool
// battle's hero list and team picker opened, and checked the same way (English); those cases run where
// the tools are built (CI's sanitizer build), the tour where it is fast (the optimised build).
//
// KESTROW_LAYOUT_FINDINGS=DIR keeps each case's findings as DIR/<case>.txt (to rebuild the known list).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "ClientWalk.h"
#include "TourParts.h"

namespace layouttour {
namespace {

namespace fs = std::filesystem;

using e2e::tour::kSanitized;

fs::path KnownFile() { return fs::path(KESTROW_TEST_DATA) / "tour/layout-findings.txt"; }

// The known findings by key, each with its cause: a "#" line gives the cause of the keys under it, up to
// the next blank line.
struct Known {
    std::map<std::string, std::string> causes;
    std::vector<std::string> withoutCause;
};

Known ReadKnown() {
    Known known;
    std::ifstream in(KnownFile());
    std::string cause;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            cause.clear();
        } else if (line.starts_with("#")) {
            const size_t start = line.find_first_not_of("# ");
            cause += (cause.empty() ? "" : " ") + (start == std::string::npos ? "" : line.substr(start));
        } else if (cause.empty()) {
            known.withoutCause.push_back(line);
        } else {
            known.causes[line] = cause;
        }
    }
    return known;
}

// "SCREEN | KIND | PATHS | NUMBERS" -> "SCREEN | KIND | PATHS"; empty for a line of another form.
std::string KeyOf(const std::string& line) {
    size_t at = 0;
    for (int field = 0; field < 3; ++field) {
        at = line.find(" | ", at);
        if (at == std::string::npos) return {};
        if (field < 2) at += 3;
    }
    return line.substr(0, at);
}

struct Findings {
    std::set<std::string> checked;  // what the check ran for ("# checked NAME")
    std::vector<std::string> lines;
};

Findings ReadFindings(const fs::path& file) {
    Findings found;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("# checked "))
            found.checked.insert(line.substr(10));
        else if (!line.empty())
            found.lines.push_back(line);
    }
    return found;
}

// The findings whose keys the known list lacks, one a line.
std::string NewFindings(const Findings& found, const Known& known, size_t& count) {
    std::string listed;
    count = 0;
    for (const std::string& line : found.lines) {
        if (known.causes.count(KeyOf(line))) continue;
        ++count;
        listed += "\n  " + line;
    }
    return listed;
}

void Keep(const fs::path& file, const std::string& name) {
    const char* dir = std::getenv("KESTROW_LAYOUT_FINDINGS");
    if (!dir || !*dir) return;
    std::error_code ec;
    fs::create_directories(dir, ec);
    fs::copy_file(file, fs::path(dir) / (name + ".txt"), fs::copy_options::overwrite_existing, ec);
}

std::string CaseName(std::string name) {
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

struct Case {
    e2e::tour::Part part;
    const char* language;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.part.name << " in " << c.language; }

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const char* language : {"English", "Vietnamese"})
        for (const e2e::tour::Part& part : e2e::tour::kParts) cases.push_back({part, language});
    return cases;
}

class LayoutTourE2ETest : public e2e::WalkFixture, public ::testing::WithParamInterface<Case> {
protected:
    LayoutTourE2ETest()
        : WalkFixture(
              std::string("layout-") + GetParam().part.name + "-" + GetParam().language,
              e2e::tour::DataFor(std::string("layout-") + GetParam().language + "-", GetParam().part)) {}
};

TEST(LayoutFindingsListTest, EveryKnownFindingIsAKeyUnderItsCause) {
    const Known known = ReadKnown();
    for (const std::string& line : known.withoutCause) ADD_FAILURE() << "no cause given for: " << line;
    for (const auto& [key, cause] : known.causes) {
        const size_t bars = static_cast<size_t>(std::count(key.begin(), key.end(), '|'));
        EXPECT_EQ(bars, 2u) << "not SCREEN | KIND | PATHS: " << key;
    }
}

TEST_P(LayoutTourE2ETest, EveryScreenItOpensFitsAndReads) {
    if (kSanitized)
        GTEST_SKIP()
            << "the whole world walked under a sanitizer on a busy machine outruns the walk's patience";
    const fs::path file = m_home / "layout.txt";
    std::vector<std::string> args = e2e::tour::WalkArguments();
    args.insert(args.end(), {"--layout-check", file.string(), "--language", GetParam().language});
    const e2e::WalkRun run = Walk(e2e::tour::WalkFileOf(GetParam().part), args);
    Keep(file, CaseName(std::string(GetParam().part.name) + "_" + GetParam().language));
    ASSERT_EQ(run.status, 0) << run.out;
    ASSERT_FALSE(e2e::LinesStarting(run.out, "walk: done").empty()) << run.out;

    const Findings found = ReadFindings(file);
    for (const char* start : {"scene: ", "popup: "})
        for (const std::string& name : e2e::LinesStarting(run.out, start))
            EXPECT_TRUE(found.checked.count(name)) << name << " opened but was not checked";
    size_t count = 0;
    const std::string listed = NewFindings(found, ReadKnown(), count);
    EXPECT_EQ(count, 0u) << count << " findings not in " << KnownFile().string() << ":" << listed;
}

INSTANTIATE_TEST_SUITE_P(LayoutTour, LayoutTourE2ETest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return CaseName(std::string(info.param.part.name) + "_" + info.param.language);
                         });

#ifdef KESTROW_E2E_PROGRAM_HAS_TOOLS

// The developer tool screens: each tool scene loaded from the hub by its name, and the tool battle's hero
// list and team picker opened from the hub's tool button. The two reads at the end hold the screen for
// longer than the check waits for it to settle.
struct ToolWalk {
    const char* name;
    std::vector<std::string> lines;
    const char* checked;  // a scene or popup the check must have run for
};

// held: an object of the scene the reads wait on.
ToolWalk SceneWalk(const char* scene, const char* held = "Canvas") {
    return {scene,
            {std::string("scene ") + scene, std::string("text ") + held, std::string("text ") + held},
            scene};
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
    {"ToolHeroList",
     {"Canvas/ButtonToolBattle", "ButtonShowHeroList", "text Canvas", "text Canvas"},
     "ToolBattleV2"},
    {"ToolTeamPicker",
     {"Canvas/ButtonToolBattle", "ButtonShowSelectTeam", "text Canvas", "text Canvas"},
     "ToolBattleV2"},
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
    const std::string screen = GetParam().checked;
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
