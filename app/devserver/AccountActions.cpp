#include "AccountActions.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "PlayerState.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "net/proto/PbMethodSerializer.h"

namespace devserver {

namespace {

std::vector<uint8_t> Bytes(const pbdson::Message& message) {
    auto bytes = pbdson::PbMethodSerializer::SerializeToBytes(message);
    return bytes ? std::vector<uint8_t>(bytes->begin(), bytes->end()) : std::vector<uint8_t>();
}

pbdson::CommonVector Request(const std::optional<std::vector<uint8_t>>& data) {
    if (!data) return {};
    auto v = pbdson::PbMethodSerializer::DeserializeBytes<pbdson::CommonVector>(*data);
    return v ? *v : pbdson::CommonVector();
}

pbdson::CommonVector Vector(std::vector<int64_t> longs, std::vector<std::string> strings = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    v.aString() = std::move(strings);
    return v;
}

int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Action ids of the account screens.
enum : int {
    kRename = 110,
    kAvatarList = 111,
    kChangeAvatar = 112,
    kRenameFree = 133,
    kFrameList = 134,
    kFrameChoose = 135,
    kMailList = 219,
    kMailCollect = 220,
    kMailDelete = 221,
    kQuestReward = 262,
};

constexpr int64_t kBonusGold = 1;
constexpr int64_t kRenameGem = 2;
// The home quest's reward: gold.
constexpr int64_t kQuestRewardGold = 500;

}  // namespace

const std::vector<int>& AccountActions::Actions() {
    static const std::vector<int> kIds = {kRename,     kAvatarList,  kChangeAvatar, kRenameFree,
                                          kFrameList,  kFrameChoose, kMailList,     kMailCollect,
                                          kMailDelete, kQuestReward};
    return kIds;
}

AccountActions::AccountActions(std::shared_ptr<PlayerState> kept) : m_kept(std::move(kept)) {
    const int64_t now = NowMs();
    // Gold (kind 1) rewards on the first two; the third is a player's note.
    m_mails = {
        {1, "Welcome, commander", "Your first supplies.", {1, 500}, false, 0, now},
        {2, "Guild gift", "From your guild.", {1, 300}, false, -5, now - 3 * 86400000LL},
        {3, "Hello", "Good luck out there!", {}, false, 77, now - 86400000LL},
    };
}

std::optional<std::vector<uint8_t>> AccountActions::Payload(
    int actionId, const std::optional<std::vector<uint8_t>>& request) {
    std::lock_guard lock(m_mutex);
    const pbdson::CommonVector asked = Request(request);
    const int64_t id = asked.aLong().empty() ? 0 : asked.aLong()[0];
    switch (actionId) {
        case kMailList: {
            pbdson::PbListMail list;
            for (const Mail& m : m_mails) {
                pbdson::PbMail pb;
                pb.set_id(m.id);
                pb.set_title(m.title);
                pb.set_message(m.message);
                pb.bonus() = m.bonus;
                pb.set_receive(m.received ? 1 : 0);
                pb.set_senderId(m.senderId);
                pb.set_time(m.time);
                list.aMail().push_back(std::move(pb));
            }
            return Bytes(list);
        }
        case kMailCollect: {
            pbdson::ListCommonVector received;
            for (Mail& m : m_mails) {
                if ((id != -1 && m.id != id) || m.received) continue;
                m.received = true;
                if (!m.bonus.empty())
                    received.aVector().push_back(
                        Vector(Receive(std::vector<int64_t>(m.bonus.begin(), m.bonus.end()))));
            }
            return Bytes(received);
        }
        case kQuestReward:
            return Bytes(Vector(Receive({kBonusGold, kQuestRewardGold})));
        case kMailDelete:
            std::erase_if(m_mails, [id](const Mail& m) { return id == -1 || m.id == id; });
            return std::vector<uint8_t>();
        case kRenameFree:
            return Bytes(Vector({}, {asked.aString().empty() ? std::string() : asked.aString()[0]}));
        case kRename: {
            if (m_kept) m_kept->SpendEventPrice({kRenameGem, kRenameCost}, 1);
            const int64_t gems = m_kept ? m_kept->Gem() : 0;
            return Bytes(Vector({gems}, {asked.aString().empty() ? std::string() : asked.aString()[0]}));
        }
        case kAvatarList: {
            pbdson::ListCommonVector list;
            list.aVector().push_back(Vector({1, 2, 3}));
            return Bytes(list);
        }
        case kChangeAvatar:
            return Bytes(Vector(asked.aLong()));
        case kFrameList:
            return Bytes(Vector({0, 0}));
        case kFrameChoose:
            return Bytes(Vector({id}));
        default:
            return std::nullopt;
    }
}

std::vector<int64_t> AccountActions::Receive(const std::vector<int64_t>& reward) {
    std::vector<int64_t> received;
    for (size_t i = 0; i + 1 < reward.size(); i += 2) {
        if (reward[i] != kBonusGold) break;
        if (!m_kept) continue;
        const std::vector<int64_t> paid = m_kept->GrantEventReward({kBonusGold, reward[i + 1]});
        received.insert(received.end(), paid.begin(), paid.end());
    }
    return received;
}

void AddAccountLinkRoutes(httplib::Server& server) {
    auto answer = [](httplib::Response& res, bool linked) {
        nlohmann::json reply{{"code", linked ? 200 : 400},
                             {"message", linked ? "Your account is linked." : "The link was refused."}};
        res.set_content(reply.dump(), "application/json");
    };
    server.Get("/rest/user/ingame/setupEmail", [answer](const httplib::Request& req, httplib::Response& res) {
        answer(res, !req.get_param_value("email").empty() && !req.get_param_value("password").empty());
    });
    server.Get(
        "/rest/user/ingame/linkMarketUser", [answer](const httplib::Request& req, httplib::Response& res) {
            answer(res, !req.get_param_value("email").empty() && req.get_param_value("otp") == "123456");
        });
}

}  // namespace devserver
