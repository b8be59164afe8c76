#pragma once
// The tour's parts: a walk file each (tests/data/tour/<name>.walk), walked from the hub over the stand-in
// server's sample player, some at another campaign stage or over data changed for the part. The tour and
// the layout tour walk the same parts; the tour checks what each feature of a part shows and asks
// (TourFeatureChecks.h).
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <span>
#include <string>

#include "BuildPaths.h"
#include "ClientWalk.h"

namespace e2e::tour {

// The sanitizer builds, where every step of the client is several times slower.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
#else
inline constexpr bool kSanitized = false;
#endif

// The part's own changes to a copy of the stand-in's data.
using DataChange = void (*)(const std::filesystem::path& dir);

struct Part {
    const char* name;
    int stage;  // the sample player's campaign stage; 0: as the sample player has it
    DataChange change = nullptr;
};

// ctest names the cases by part.
inline void PrintTo(const Part& part, std::ostream* os) { *os << part.name; }

// The sample player's own campaign stage.
constexpr int kSampleStage = 159;

// Moves the events of ids, in that order, to just below the month tab's first entry of the stand-in's
// event lists in dir.
inline void EventsFirstInMonth(const std::filesystem::path& dir, std::span<const int> ids) {
    const std::filesystem::path lists = dir / "devserver/events/lists.json";
    nlohmann::json all = nlohmann::json::parse(std::ifstream(lists));
    nlohmann::json& month = all["3"];
    nlohmann::json moved = nlohmann::json::array();
    for (int id : ids)
        for (auto it = month.begin(); it != month.end(); ++it)
            if ((*it)["id"] == id) {
                moved.push_back(*it);
                month.erase(it);
                break;
            }
    month.insert(month.begin() + 1, moved.begin(), moved.end());
    std::ofstream(lists, std::ios::trunc) << all.dump(2);
}

// The event battles: the month tab lists the broken space, its rift boss and a pack first. They lie far
// down its list, which a walk cannot scroll.
inline constexpr int kBattleEvents[] = {5401, 5402, 5501};
inline void BattleEventsFirst(const std::filesystem::path& dir) { EventsFirstInMonth(dir, kBattleEvents); }

// The guild: the player holds the Pelk the home's donation costs.
inline void PelkForTheDonation(const std::filesystem::path& dir) {
    const std::filesystem::path player = dir / "devserver/player/player.json";
    nlohmann::json all = nlohmann::json::parse(std::ifstream(player));
    all["user"]["pelk"] = all["user"].value("pelk", 0) + 2000;
    std::ofstream(player, std::ios::trunc) << all.dump(2);
}

// The guild war starts in its registration (status 1) instead of waiting a phase for it.
inline void WarAtRegistration(const std::filesystem::path& dir) {
    const std::filesystem::path guild = dir / "devserver/player/guild.json";
    nlohmann::json all = nlohmann::json::parse(std::ifstream(guild));
    all["war"]["firstStatus"] = 1;
    std::ofstream(guild, std::ios::trunc) << all.dump(2);
}

// The account: the guest has linked no e-mail yet (the game server sends "null" for one not set), so its
// account popup offers to link one.
inline void NoEmailLinked(const std::filesystem::path& dir) {
    const std::filesystem::path login = dir / "devserver/account/loginInstant.json";
    nlohmann::json all = nlohmann::json::parse(std::ifstream(login));
    all["email"] = "null";
    all["emailInGame"] = "null";
    std::ofstream(login, std::ios::trunc) << all.dump(2);
}

// The guild's leader: the player starts as the leader of the open guild (its officers, members and
// waiting applicants) and holds the Pelk a rename costs; the guild summon's pool holds seven rewards, so
// its reward list takes the large form.
inline void LeaderOfTheGuild(const std::filesystem::path& dir) {
    PelkForTheDonation(dir);
    const std::filesystem::path guild = dir / "devserver/player/guild.json";
    nlohmann::json all = nlohmann::json::parse(std::ifstream(guild));
    all["startIn"] = {{"guild", 7001}, {"position", 3}};
    std::ofstream(guild, std::ios::trunc) << all.dump(2);
    const std::filesystem::path fund = dir / "devserver/player/guildfund.json";
    nlohmann::json funds = nlohmann::json::parse(std::ifstream(fund));
    funds["summon"]["pool"].push_back({1, 16, 1});
    funds["summon"]["pool"].push_back({1, 33, 1});
    std::ofstream(fund, std::ios::trunc) << funds.dump(2);
}

// The first steps: the sample player is a new one (newplayer.json), whose first tutorial greets it at the
// hub and asks for its name.
inline void NewPlayer(const std::filesystem::path& dir) {
    const std::filesystem::path players = dir / "devserver/player";
    std::filesystem::copy_file(players / "newplayer.json", players / "player.json",
                               std::filesystem::copy_options::overwrite_existing);
}

// The part's data folder, named after prefix and the part: none for the shared data, else a copy with
// its stage and changes.
inline std::filesystem::path DataFor(const std::string& prefix, const Part& part) {
    if (part.stage == 0 && !part.change) return {};
    const std::filesystem::path dir = DataAtStage(prefix + part.name, part.stage ? part.stage : kSampleStage);
    if (part.change) part.change(dir);
    return dir;
}

// The arena counts the player as new: the crystal crown and the trial of champions show their newbie
// ladders (the trial's open).
inline void ArenaNewbie(const std::filesystem::path& dir) {
    const std::filesystem::path arena = dir / "devserver/player/arena.json";
    nlohmann::json all = nlohmann::json::parse(std::ifstream(arena));
    all["newbie"] = true;
    all["season"]["trialNewbieState"] = 1;
    std::ofstream(arena, std::ios::trunc) << all.dump(2);
}

// Groups of features that walk from the hub and back; ctest runs them side by side.
inline constexpr Part kParts[] = {
    {"heroes", 0},
    {"hero-screen", 0},
    {"pets-bag", 0},
    {"forge-altar-breed", 251},
    {"campaign-towers", 0},
    {"shop-spins", 0},
    {"island-raid", 271},
    {"trial-dungeon", 0},
    {"labyrinth", 0},
    {"arena", 0},
    {"arena-newbie", 0, ArenaNewbie},
    {"guild", 0, PelkForTheDonation},
    {"social", 0},
    {"events", 0},
    {"event-battles", 0, BattleEventsFirst},
    {"guild-war-registration", 0, WarAtRegistration},
    {"account", 0, NoEmailLinked},
    {"dungeon-smash", 271},
    {"guild-leader", 0, LeaderOfTheGuild},
    {"campaign-feature", 120},
    {"first-steps", 0, NewPlayer},
};

inline std::filesystem::path WalkFileOf(const Part& part) {
    return std::filesystem::path(KESTROW_TEST_DATA) / "tour" / (std::string(part.name) + ".walk");
}

// The arguments every part is walked with: the publisher SDK's sample answers (the store's products) and
// the development key the stand-in signs its script bundle with.
inline std::vector<std::string> WalkArguments() {
    return {"--sdk-script", std::string(KESTROW_DATA_DIR) + "/devserver/player/sdk-answers.json",
            "--dev-bundle-key", std::string(KESTROW_TEST_DATA) + "/bundles/dev-public-key.hex"};
}

}  // namespace e2e::tour
