// The kept player's login and initial lists: every count comes from the kept state, so the login, the
// lists and each feature's replies agree (the island's Stone of Void is in 251 as in 411).
#include <nlohmann/json.hpp>
#include <span>

#include "PlayerState.h"
#include "StateTables.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

// LoadLogin turns the player's file into serialized messages once, and LoginAnswer replies from
// them later. The data configuration and the notifications go out as stored; the login is parsed
// again for each request and given the current gold, gem and pelk. The equipment, consumable and
// artifact lists are built from the kept counts at the time of asking.
enum : int {
    kLoginGame = 100,
    kListDataConfig = 113,
    kListNotifications = 130,
    kListEquipment = 250,
    kListConsumables = 251,
    kListArtifacts = 253,
};
constexpr int kConsumableRecord = 1;
constexpr int kGoldConsumable = 1001;
constexpr size_t kLoginLanguage = 4;  // the login's texts: name, version, system, channel, language

// Takes a row in two forms: a plain array such as [1, 5] gives the numbers alone, an object gives
// its "longs" and "strings", either of which may be absent.
pbdson::CommonVector LoginVectorOf(const nlohmann::json& node) {
    pbdson::CommonVector v;
    // Both branches end in one temporary, and binding it to the reference keeps it alive for the
    // loop below.
    const nlohmann::json& longs = node.is_object() ? node.value("longs", nlohmann::json::array()) : node;
    for (const auto& n : longs) v.aLong().push_back(n.get<int64_t>());
    if (node.is_object())
        for (const auto& s : node.value("strings", nlohmann::json::array()))
            v.aString().push_back(s.get<std::string>());
    return v;
}

std::vector<uint8_t> LongsBytes(std::vector<int64_t> numbers) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    return StateTables::Bytes(v);
}

}  // namespace

void PlayerState::LoadLogin(const nlohmann::json& root, const std::filesystem::path& dataDir) {
    pbdson::Login login;
    login.set_session(root.value("session", std::string()));
    // The one key the file must have: at() throws when "user" is missing, where the other absent
    // keys fall back to defaults.
    const nlohmann::json& u = root.at("user");
    pbdson::PbUser user;
    user.set_id(u.value("id", 0));
    user.set_username(u.value("username", std::string()));
    user.set_name(u.value("name", std::string()));
    user.set_level(u.value("level", 1));
    user.set_exp(u.value("exp", int64_t{0}));
    for (const auto& n : u.value("avatar", nlohmann::json::array()))
        user.avatar().push_back(n.get<int32_t>());
    for (const auto& n : u.value("vipInfo", nlohmann::json::array()))
        user.vipInfo().push_back(n.get<int32_t>());
    if (u.contains("clanInfo")) user.set_clanInfo(LoginVectorOf(u["clanInfo"]));
    login.set_user(std::move(user));
    // Stored without gold, gem and pelk, which change during play; LoginAnswer fills them in.
    m_login = StateTables::Bytes(login);
    pbdson::ListCommonVector config;
    for (const auto& row : root.value("dataConfig", nlohmann::json::array()))
        config.aVector().push_back(LoginVectorOf(row));
    m_dataConfig = StateTables::Bytes(config);
    std::vector<int64_t> notices;
    // Rows may be arrays or single numbers, and both end in one flat list: [[1, 2], 3] becomes 1,
    // 2, 3.
    for (const auto& row : root.value("notifications", nlohmann::json::array())) {
        if (row.is_array())
            for (const auto& n : row) notices.push_back(n.get<int64_t>());
        else
            notices.push_back(row.get<int64_t>());
    }
    m_notifications = LongsBytes(std::move(notices));
    m_help.Load(root, dataDir);
}

std::optional<PlayerState::Reply> PlayerState::LoginAnswer(int actionId,
                                                           const std::vector<uint8_t>& request) {
    switch (actionId) {
        case kLoginGame: {
            auto asked =
                pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(std::span(request));
            // A request that can't be decoded, or that has fewer than five texts, leaves the help
            // language as it was and still gets its login.
            if (asked && asked->aString().size() > kLoginLanguage)
                m_help.SetLanguage(asked->aString()[kLoginLanguage]);
            // Works on a fresh copy, so the counters written below don't alter the stored bytes.
            auto login = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::Login>(std::span(m_login));
            if (!login || !login->user()) return std::nullopt;
            pbdson::PbUser user = *login->user();
            user.set_gold(m_gold);
            user.set_gem(m_gem);
            user.set_pelk(m_pelk);
            login->set_user(std::move(user));
            return Reply{kLoginGame, StateTables::Bytes(*login)};
        }
        case kListEquipment:
            return Reply{kListEquipment, LongsBytes(m_bag.EquipmentList())};
        case kListConsumables: {
            // The gold counter is the gold item of this list.
            std::vector<int64_t> numbers = {kConsumableRecord, kGoldConsumable, m_gold};
            for (const auto& [key, count] : m_consumables)
                numbers.insert(numbers.end(), {kConsumableRecord, key, count});
            // The shards come from the bag already in record form, so they are appended unchanged.
            const std::vector<int64_t> shards = m_bag.ShardList();
            numbers.insert(numbers.end(), shards.begin(), shards.end());
            return Reply{kListConsumables, LongsBytes(std::move(numbers))};
        }
        case kListArtifacts:
            return Reply{kListArtifacts, LongsBytes(m_bag.ArtifactList())};
        case kListDataConfig:
            return Reply{kListDataConfig, m_dataConfig};
        case kListNotifications:
            return Reply{kListNotifications, m_notifications};
        default:
            return std::nullopt;
    }
}

}  // namespace devserver
