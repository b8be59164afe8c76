// The real client program walked with --walk against the stand-in server: from the splash through the
// hub into "MonsterScene", activating a pet (361), opening its popup, levelling it (362), raising its
// first skill (364) and back to the hub; the server records the requests in that order. A path that
// never shows names itself and ends the run with status 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

constexpr const char* kPetWalk[] = {
    "PanelBottom/GroupButton/ButtonMonster",     // the hub's pet button
    "BoxPet/Card2/ButtonActivate",               // the third pet, not owned yet
    "BoxPet/Card2/ButtonDetail",                 // owned now: its popup
    "Content/BoxInfo/PanelLevel/ButtonUpLevel",  // level 1 -> 2
    "Content/BoxInfo/Tabs/TabBuff",              // the skill tab, skill 1 selected
    "Content/BoxInfo/PanelBuff/ButtonUpSkill",   // skill 1 -> 2
    "Content/ButtonClose",
    "ButtonBack",
};

using e2e::LinesStarting;
using e2e::WalkRun;

class PetsWalkE2ETest : public e2e::WalkFixture {
protected:
    PetsWalkE2ETest() : WalkFixture("petswalk") {}
};

TEST_F(PetsWalkE2ETest, FromTheHubIntoThePetSceneActivateLevelRaiseASkillAndBack) {
    const WalkRun run = Walk(WalkFile({std::begin(kPetWalk), std::end(kPetWalk)}));
    ASSERT_EQ(run.status, 0) << run.out;
    const auto scenes = LinesStarting(run.out, "scene: ");
    EXPECT_EQ(scenes, (std::vector<std::string>{"SplashScene", "LoginScene", "Home2Scene", "MonsterScene",
                                                "Home2Scene"}));
    const auto popups = LinesStarting(run.out, "popup: ");
    EXPECT_NE(std::find(popups.begin(), popups.end(), "PopupPet"), popups.end()) << run.out;
    EXPECT_EQ(LinesStarting(run.out, "walk: tap ").size(), std::size(kPetWalk));
    std::vector<int> petSteps;
    for (int id : Requests())
        if (id >= 361 && id <= 366) petSteps.push_back(id);
    EXPECT_EQ(petSteps, (std::vector<int>{361, 362, 364}));
}

TEST_F(PetsWalkE2ETest, APathThatNeverShowsIsNamedAndTheRunFails) {
    const WalkRun run = Walk(WalkFile({"PanelBottom/GroupButton/ButtonMonster", "BoxPet/NoSuchCard"}));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(LinesStarting(run.out, "walk: not found: "), (std::vector<std::string>{"BoxPet/NoSuchCard (no such object)"}));
}

TEST_F(PetsWalkE2ETest, AWalkFileThatNamesNothingIsRefused) {
    const WalkRun run = Walk(WalkFile({}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("kestrow: --walk: "), std::string::npos) << run.out;
}

}  // namespace
