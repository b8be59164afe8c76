// The stand-in server's owners of the game actions: one owner an action id, and a second claim stops the
// server's start with both owners' names.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ActionOwners.h"
#include "BuildPaths.h"
#include "GameServer.h"
#include "PlayerState.h"
#include "Routes.h"

namespace {

namespace fs = std::filesystem;
using devserver::ActionOwners;

// Each case feeds its claims in order to a fresh ActionOwners and compares the conflict text,
// which stays empty when nothing is thrown. In "one id, two owners" tower takes 216 and 96, then
// help texts asks for 96, so the message names the earlier holder first. In "the later of a list"
// 2100 is free and 97 is not, so a clash past the first id must be found too.
TEST(ActionOwnersStateTest, ASecondClaimOfAnIdFailsWithBothOwnersNames) {
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::vector<int>>> claims;
        const char* conflict;  // null: every claim holds
    } cases[] = {
        {"separate ids", {{"tower", {216, 217}}, {"arena", {327}}}, nullptr},
        {"one owner twice", {{"tower", {216}}, {"tower", {216, 217}}}, nullptr},
        {"one id, two owners",
         {{"tower", {216, 96}}, {"help texts", {96}}},
         "action 96 is claimed by tower and by help texts"},
        {"the later of a list",
         {{"arena", {97}}, {"guild war", {2100, 97}}},
         "action 97 is claimed by arena and by guild war"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ActionOwners owners;
        std::string error;
        try {
            for (const auto& [owner, ids] : c.claims) owners.Claim(owner, ids);
        } catch (const ActionOwners::Conflict& conflict) {
            error = conflict.what();
        }
        EXPECT_EQ(error, c.conflict ? c.conflict : "");
    }
    ActionOwners owners;
    // The predicate holds for 1, 3, 5, 7 and 9, hence the five ids below. A negative odd id gives
    // -1 for id % 2 and does not match.
    owners.ClaimWhere("odd", [](int id) { return id % 2 == 1 && id < 10; });
    EXPECT_EQ(owners.All().size(), 5u);
    EXPECT_EQ(*owners.OwnerOf(7), "odd");
    EXPECT_EQ(owners.OwnerOf(8), nullptr);
}

TEST(ActionOwnersStateTest, EveryActionOfTheSamplePlayerHasOneOwner) {
    ActionOwners owners;
    // ClaimActions needs no loaded player, so a clash among the kept actions shows up without any
    // server.
    ASSERT_NO_THROW(devserver::PlayerState::ClaimActions(owners));
    for (int id : {96, 97, 100, 119, 200, 207, 251, 360, 437, 2100})
        EXPECT_NE(owners.OwnerOf(id), nullptr) << id;
    EXPECT_EQ(*owners.OwnerOf(96), "help texts");
    EXPECT_EQ(*owners.OwnerOf(97), "battle replays");
    httplib::Server server;
    devserver::Config config;
    config.dataDir = KESTROW_DATA_DIR;
    // Registering the routes also claims the fixture files' actions, so this covers the shipped
    // data as a whole.
    EXPECT_NO_THROW(devserver::AddGameServerRoutes(server, config));
}

// The sample data with one more answer of 96, a fixture file beside the help texts: the start fails.
TEST(ActionOwnersStateTest, AFixtureFileClaimingAKeptActionStopsTheStart) {
    // The process id keeps test runs at the same time out of each other's directory; a leftover
    // with the same name is removed first, since the links and copies below fail on existing
    // entries.
    const fs::path data = fs::temp_directory_path() / ("kestrow-owners-" + std::to_string(::getpid()));
    fs::remove_all(data);
    const fs::path real = KESTROW_DATA_DIR;
    fs::create_directories(data / "devserver/game");
    // Everything is linked except devserver and its game directory, which must be real
    // directories: a file written through a link would land in the real sample data.
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "devserver")
            fs::create_directory_symlink(entry.path(), data / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "devserver"))
        if (entry.path().filename() != "game")
            fs::create_directory_symlink(entry.path(), data / "devserver" / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "devserver/game"))
        fs::copy_file(entry.path(), data / "devserver/game" / entry.path().filename());
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // server reads it.
    std::ofstream(data / "devserver/game/96.hex") << "0a00\n";

    httplib::Server server;
    devserver::Config config;
    config.dataDir = data;
    std::string error;
    try {
        devserver::AddGameServerRoutes(server, config);
    } catch (const ActionOwners::Conflict& conflict) {
        error = conflict.what();
    }
    EXPECT_EQ(error, "action 96 is claimed by help texts and by game/96.hex");
    // remove_all deletes the links themselves and not what they point to. The check above is an
    // EXPECT, so a mismatch still reaches this cleanup.
    fs::remove_all(data);
}

}  // namespace
