/*
 * Turns a JSON list of users into protobuf profiles once, then answers from them: a profile
 * request serializes the stored message, and a battle request checks both users and generates a
 * record from a running number. Load fills the list that Find searches, so until it has run each
 * user asked for is refused as unknown. After loading, the battle counter is the one thing that
 * Answer changes. It takes no lock itself; the route handler calls it under the shared mutex.
 */
#include "DevLiveStreamState.h"

#include <nlohmann/json.hpp>

#include "StateTables.h"
#include "battle/BattleRecordGenerator.h"
#include "net/proto/BattleMessages.h"

namespace devserver {

namespace {

using json = nlohmann::json;
using StateTables::Bytes;
using StateTables::Cell;

// Shorter teams are padded up to this size and further entries are cut.
constexpr size_t kTeamSize = 6;

int32_t Int(const json& row, const char* key) { return static_cast<int32_t>(Cell(row, key)); }

// Drops elements that are not integers, so [1, "x", 2] gives {1, 2}; a missing key gives an empty
// list.
std::vector<int32_t> Ints(const json& row, const char* key) {
    std::vector<int32_t> out;
    for (const json& v : row.value(key, json::array()))
        if (v.is_number_integer()) out.push_back(v.get<int32_t>());
    return out;
}

pbdson::PbTeamHeroInfo EntryOf(const json& row, const std::filesystem::path& file, const std::string& where) {
    pbdson::PbTeamHeroInfo entry;
    entry.set_heroId(Int(row, "heroId"));
    entry.set_level(Int(row, "level"));
    entry.set_star(Int(row, "star"));
    for (const json& v : row.value("point", json::array()))
        if (v.is_number_integer()) entry.point().push_back(v.get<int64_t>());
    // Without an object here the body part stays unset in the message, rather than being sent with
    // zeros.
    auto part = row.find("bodyPart");
    if (part != row.end() && part->is_object()) {
        pbdson::PbBodyPart body;
        body.set_faction(Int(*part, "faction"));
        body.set_factionColor(Int(*part, "factionColor"));
        body.set_clazz(Int(*part, "clazz"));
        body.set_ears(Int(*part, "ears"));
        body.set_hair(Int(*part, "hair"));
        body.set_mouth(Int(*part, "mouth"));
        body.set_tail(Int(*part, "tail"));
        body.set_eyes(Int(*part, "eyes"));
        body.set_hand(Int(*part, "hand"));
        body.set_clothing(Int(*part, "clothing"));
        body.set_name(StateTables::Field(*part, "name", std::string(), file, where + "/bodyPart"));
        entry.set_bodyPart(std::move(body));
    }
    return entry;
}

pbdson::PbUser UserOf(const json& row, const std::filesystem::path& file, const std::string& where) {
    pbdson::PbUser user;
    user.set_id(Int(row, "id"));
    user.set_name(StateTables::Field(row, "name", std::string(), file, where));
    user.set_level(Int(row, "level"));
    user.avatar() = Ints(row, "avatar");
    user.teamPet() = Ints(row, "teamPet");
    // Teams travel in slots of six; an empty slot is an entry of hero 0.
    size_t t = 0;
    // All teams go into one flat list, so team t starts at index 6 * t; teams of 2 and 6 heroes
    // give 12 entries.
    for (const json& team : row.value("teams", json::array())) {
        const std::string at = where + "/teams/" + std::to_string(t++) + "/";
        // n counts the entries kept, i the positions in the JSON array, so the path still names
        // the right element after a skipped one.
        size_t n = 0, i = 0;
        for (const json& e : team) {
            if (e.is_object() && n < kTeamSize) {
                user.team().push_back(EntryOf(e, file, at + std::to_string(i)));
                ++n;
            }
            ++i;
        }
        // Without the padding the next team would begin inside this team's slots.
        for (; n < kTeamSize; ++n) user.team().push_back(pbdson::PbTeamHeroInfo());
    }
    return user;
}

}  // namespace

bool DevLiveStreamState::Answers(int actionId) { return actionId == kInfo || actionId == kBattle; }

void DevLiveStreamState::Load(const std::filesystem::path& dataDir) {
    const std::filesystem::path file = dataDir / "devserver/player/livestream.json";
    const json root = StateTables::ReadJson(file);
    if (!root.is_object()) return;
    size_t i = 0;
    for (const json& row : root.value("users", json::array())) {
        const std::string where = "users/" + std::to_string(i++);
        if (row.is_object() && Cell(row, "id") > 0) m_users.push_back(UserOf(row, file, where));
    }
}

// The pointer goes into m_users and holds only until the vector grows. With duplicate ids the
// first one wins.
const pbdson::PbUser* DevLiveStreamState::Find(int64_t id) const {
    for (const auto& user : m_users)
        if (user.id() == id) return &user;
    return nullptr;
}

std::optional<DevLiveStreamState::Reply> DevLiveStreamState::Answer(int actionId, const std::vector<int64_t>& asked,
                                                                    const std::vector<uint8_t>& /*request*/) {
    if (!Answers(actionId)) return std::nullopt;
    const bool typeKnown = !asked.empty() && (asked[0] == 1 || asked[0] == 2);
    if (actionId == kInfo) {
        const pbdson::PbUser* user = typeKnown && asked.size() >= 2 ? Find(asked[1]) : nullptr;
        if (!user) return StateTables::RefusalReply<Reply>("User not found");
        return Reply{kInfo, Bytes(*user)};
    }
    if (!typeKnown || asked.size() < 3 || !Find(asked[1]) || !Find(asked[2]))
        return StateTables::RefusalReply<Reply>("User not found");
    battlegen::Options options;
    // Taken after the checks, so a refused request uses up no number: the first battle has
    // 9000001, the next 9000002.
    options.seed = static_cast<uint64_t>(m_nextBattle++);
    options.turns = 2;
    return Reply{kBattle, Bytes(battlegen::Generate(options))};
}

}  // namespace devserver
