/*
 * Checks the shape of a test battle, stores the first team's hero count under a new battle id, and
 * builds the record from that id and count whenever it is wanted. A new fight and a later replay
 * both end in Replay, so they use equal generator options. The two fight actions decode their own
 * messages from the raw bytes, while most replay actions take the id from the numbers already
 * decoded. Battles are kept in memory, and only an id fought here can be replayed.
 */
#include "DevTestGameState.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>

#include "StateTables.h"
#include "battle/BattleRecordGenerator.h"
#include "net/proto/BattleMessages.h"
#include "net/proto/Envelope.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

constexpr int kTestV2 = 87, kTestV1 = 88, kReplayText = 91, kReplayNew = 93, kTest = 94, kReplayOld = 97;
constexpr size_t kVectorsV1 = 7;
constexpr size_t kPlaces = 6;
constexpr size_t kTeams = 2;

using StateTables::Bytes;

DevTestGameState::Reply Refuse(const char* text) {
    return StateTables::RefusalReply<DevTestGameState::Reply>(text);
}

template <class T>
std::optional<T> Decode(const std::vector<uint8_t>& request) {
    return pbdson::PbMethodSerializer::DeserializeBytes<T>(std::span(request.data(), request.size()));
}

}  // namespace

bool DevTestGameState::Answers(int actionId) {
    switch (actionId) {
        case kTestV2:
        case kTestV1:
        case kReplayText:
        case kReplayNew:
        case kTest:
        case kReplayOld:
            return true;
        default:
            return false;
    }
}

std::optional<DevTestGameState::Reply> DevTestGameState::Answer(int actionId,
                                                                const std::vector<int64_t>& asked,
                                                                const std::vector<uint8_t>& request) {
    switch (actionId) {
        case kTestV1:
            return FirstTest(request);
        case kTestV2:
            return SecondTest(request);
        case kReplayText: {
            auto v = Decode<pbdson::CommonVector>(request);
            int64_t id = 0;
            if (!v || v->aString().empty()) return Refuse("Battle not found");
            const std::string& text = v->aString().front();
            // from_chars stops at the first character that is no digit, so comparing end with the
            // end of the text refuses "870001x"; ec covers text without a number and overflow.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
            if (ec != std::errc() || end != text.data() + text.size()) return Refuse("Battle not found");
            return Replay(actionId, id);
        }
        case kReplayNew:
        case kTest:
        case kReplayOld:
            return asked.empty() ? Refuse("Battle not found") : Replay(actionId, asked.front());
        default:
            return std::nullopt;
    }
}

std::optional<DevTestGameState::Reply> DevTestGameState::FirstTest(const std::vector<uint8_t>& request) {
    auto list = Decode<pbdson::ListCommonVector>(request);
    if (!list || list->aVector().size() != kVectorsV1) return Refuse("Invalid test battle");
    int teamSize = 0;
    // Starts at 1 because vector 0 comes before the two teams.
    for (size_t team = 1; team <= kTeams; ++team) {
        const size_t numbers = list->aVector()[team].aLong().size();
        // Only whole heroes pass: 50 numbers are two heroes, 60 are refused, and 175 would be
        // seven, one more than the places.
        if (numbers == 0 || numbers % kStatsPerHeroV1 != 0 || numbers / kStatsPerHeroV1 > kPlaces)
            return Refuse("Invalid team");
        if (team == 1) teamSize = static_cast<int>(numbers / kStatsPerHeroV1);
    }
    return Fight(kTestV1, teamSize);
}

std::optional<DevTestGameState::Reply> DevTestGameState::SecondTest(const std::vector<uint8_t>& request) {
    auto big = Decode<pbdson::BigListCommonVector>(request);
    if (!big || big->bigVector().size() != kTeams) return Refuse("Invalid test battle");
    int teamSize = 0;
    for (size_t team = 0; team < kTeams; ++team) {
        const auto& places = big->bigVector()[team].aVector();
        if (places.size() != kPlaces) return Refuse("Invalid team");
        int heroes = 0;
        // Empty places are legal and not counted, so a team with places 0 and 3 filled has two
        // heroes.
        for (const auto& place : places) {
            if (place.aLong().empty()) continue;
            if (place.aLong().size() != static_cast<size_t>(kStatsPerHeroV2)) return Refuse("Invalid hero");
            ++heroes;
        }
        if (heroes == 0) return Refuse("Invalid team");
        if (team == 0) teamSize = heroes;
    }
    return Fight(kTestV2, teamSize);
}

DevTestGameState::Reply DevTestGameState::Fight(int actionId, int teamSize) {
    // Reached only after validation, so a refused request uses up no id.
    const int64_t id = m_nextBattle++;
    m_battles[id] = std::clamp(teamSize, 1, static_cast<int>(kPlaces));
    return Replay(actionId, id);
}

// The reply carries the action asked now, so a battle fought with 88 can be replayed under 93.
DevTestGameState::Reply DevTestGameState::Replay(int actionId, int64_t battleId) const {
    auto it = m_battles.find(battleId);
    if (it == m_battles.end()) return Refuse("Battle not found");
    battlegen::Options options;
    options.seed = static_cast<uint64_t>(battleId);
    options.turns = 2;
    options.teamSize = it->second;
    return Reply{actionId, Bytes(battlegen::Generate(options))};
}

}  // namespace devserver
