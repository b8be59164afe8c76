// The real client program walked with --walk against the stand-in server: a path that never shows names
// itself and ends the run with status 1, and a walk file that names nothing is refused. The tour walks
// the pet scene itself (its "pets-bag" part: a pet activated, levelled, a skill raised).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientWalk.h"

namespace {

using e2e::LinesStarting;
using e2e::WalkRun;

class PetsWalkE2ETest : public e2e::WalkFixture {
protected:
    PetsWalkE2ETest() : WalkFixture("petswalk") {}
};

TEST_F(PetsWalkE2ETest, APathThatNeverShowsIsNamedAndTheRunFails) {
    const WalkRun run = Walk(WalkFile({"PanelBottom/GroupButton/ButtonMonster", "BoxPet/NoSuchCard"}));
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_EQ(LinesStarting(run.out, "walk: not found: "),
              (std::vector<std::string>{"BoxPet/NoSuchCard (no such object)"}));
}

TEST_F(PetsWalkE2ETest, AWalkFileThatNamesNothingIsRefused) {
    const WalkRun run = Walk(WalkFile({}));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.out.find("kestrow: --walk: "), std::string::npos) << run.out;
}

}  // namespace
