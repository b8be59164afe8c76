/*
 * Turns a player JSON file into ready-made reply payloads, one per action id. Load parses the file
 * once, builds a protobuf message from each section with the helpers below and keeps the
 * serialized bytes in m_payloads, from which Payload hands out copies. That map is filled before
 * Load returns the player as const, so reading it takes no lock. The set of dropped actions may
 * change later from other threads, so SetDropped and IsDropped share m_mutex.
 */
#include "SamplePlayer.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "HeroState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

using nlohmann::json;

pbdson::CommonVector VectorOf(const json& node) {
    pbdson::CommonVector v;
    // The conditional yields a temporary, which this const reference keeps alive for the loop. A
    // node that is no object is taken as the numbers themselves and gets no strings.
    const json& longs = node.is_object() ? node.value("longs", json::array()) : node;
    for (const auto& n : longs) v.aLong().push_back(n.get<int64_t>());
    if (node.is_object())
        for (const auto& s : node.value("strings", json::array()))
            v.aString().push_back(s.get<std::string>());
    return v;
}

// Flattens [[a, b], [c]] (or [a, b, c]) into one list of numbers.
pbdson::CommonVector FlatOf(const json& node) {
    pbdson::CommonVector v;
    // Row boundaries are lost here: [[1, 24, 5], [1, 7, 2]] becomes 1, 24, 5, 1, 7, 2, so a reader
    // has to know the row width.
    for (const auto& row : node) {
        if (row.is_array())
            for (const auto& n : row) v.aLong().push_back(n.get<int64_t>());
        else
            v.aLong().push_back(row.get<int64_t>());
    }
    return v;
}

pbdson::ListCommonVector ListOf(const json& node) {
    pbdson::ListCommonVector list;
    for (const auto& row : node) list.aVector().push_back(VectorOf(row));
    return list;
}

pbdson::Login LoginOf(const json& root) {
    pbdson::Login login;
    login.set_session(root.value("session", std::string()));
    // A key missing below falls back to its default, while a value of the wrong type throws and
    // becomes Load's error.
    const json& u = root.at("user");
    pbdson::PbUser user;
    user.set_id(u.value("id", 0));
    user.set_username(u.value("username", std::string()));
    user.set_name(u.value("name", std::string()));
    user.set_level(u.value("level", 1));
    user.set_exp(u.value("exp", int64_t{0}));
    user.set_gold(u.value("gold", int64_t{0}));
    user.set_gem(u.value("gem", int64_t{0}));
    user.set_pelk(u.value("pelk", int64_t{0}));
    for (const auto& n : u.value("avatar", json::array())) user.avatar().push_back(n.get<int32_t>());
    for (const auto& n : u.value("vipInfo", json::array())) user.vipInfo().push_back(n.get<int32_t>());
    // The contains check is needed because operator[] on a const object must not be used with a
    // missing key.
    if (u.contains("clanInfo")) user.set_clanInfo(VectorOf(u["clanInfo"]));
    login.set_user(std::move(user));
    return login;
}

pbdson::CommonVector ClientConfigOf(const json& node) {
    pbdson::CommonVector v;
    v.aString() = {"client_config", node.dump()};
    return v;
}

}  // namespace

std::shared_ptr<const SamplePlayer> SamplePlayer::Load(const std::filesystem::path& file,
                                                       std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return nullptr;
    }
    // With exceptions switched off, broken JSON gives a discarded value, which is no object and so
    // ends in the error below.
    const json root =
        json::parse(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), nullptr, false);
    if (!root.is_object() || !root.contains("user")) {
        if (error) *error = file.string() + " is no player object with a \"user\"";
        return nullptr;
    }
    auto player = std::make_shared<SamplePlayer>();
    // One value of the wrong type fails the whole load, so a half-filled player is not returned.
    try {
        auto put = [&](int id, const pbdson::Message& msg) {
            // A message that cannot be serialized leaves no entry, and Payload then answers
            // nullopt for its id.
            auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(msg);
            if (bytes) player->m_payloads[id] = std::move(*bytes);
        };
        const json none = json::array();
        put(100, LoginOf(root));
        player->m_gold = root.at("user").value("gold", int64_t{0});
        // The file lies in dataDir/devserver/player; the heroes' records come from the tables there.
        HeroState heroes;
        // Three steps up lead from dataDir/devserver/player/player.json to dataDir.
        heroes.Load(root, file.parent_path().parent_path().parent_path());
        put(200, heroes.Listed());
        put(250, FlatOf(root.value("equipment", none)));
        put(251, FlatOf(root.value("consumables", none)));
        put(253, FlatOf(root.value("artifacts", none)));
        put(360, ListOf(root.value("pets", none)));
        put(900, ListOf(root.value("gems", none)));
        put(113, ListOf(root.value("dataConfig", none)));
        put(96, ClientConfigOf(root.value("clientConfig", json::object())));
        put(448, pbdson::PbListUser());
        put(130, FlatOf(root.value("notifications", none)));
    } catch (const json::exception& e) {
        if (error) *error = file.string() + ": " + e.what();
        return nullptr;
    }
    return player;
}

// Replaces the whole set, so an empty one drops nothing. It is const, with mutable members,
// because Load shares the player as const.
void SamplePlayer::SetDropped(std::set<int> actionIds) const {
    std::lock_guard lock(m_mutex);
    m_dropped = std::move(actionIds);
}

bool SamplePlayer::IsDropped(int actionId) const {
    std::lock_guard lock(m_mutex);
    return m_dropped.count(actionId) > 0;
}

// Does not look at the dropped set; a caller that honours it has to ask IsDropped as well.
std::optional<std::vector<uint8_t>> SamplePlayer::Payload(int actionId) const {
    auto it = m_payloads.find(actionId);
    if (it == m_payloads.end()) return std::nullopt;
    return it->second;
}

}  // namespace devserver
