#pragma once
// The stand-in game server's answers to the account screens, for the sample player: the mail box (219
// list, 220 collect, 221 delete), the quest reward (262), renaming (133 free, 110 paid), avatars and
// frames (111, 112, 134, 135). The mail box starts with a few sample mails and keeps claims and deletes in
// memory.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace devserver {

class PlayerState;

class AccountActions {
public:
    struct Mail {
        int id = 0;
        std::string title;
        std::string message;
        std::vector<int32_t> bonus;
        bool received = false;
        int32_t senderId = 0;
        int64_t time = 0;
    };
    static constexpr int kRenameCost = 50;

    // The ids answered here.
    static const std::vector<int>& Actions();
    // Claimed gold goes to the kept player's gold and a paid rename is paid from its gems (none kept:
    // neither changes a count).
    explicit AccountActions(std::shared_ptr<PlayerState> kept = nullptr);
    // The reply payload for the action and its request payload; nullopt when this is not one of them
    // (an empty vector: a reply without data).
    std::optional<std::vector<uint8_t>> Payload(int actionId,
                                                const std::optional<std::vector<uint8_t>>& request);

private:
    std::mutex m_mutex;
    std::vector<Mail> m_mails;
    std::shared_ptr<PlayerState> m_kept;

    // A reward list of gold records [1, amount] in the received form [1, total, added], the kept
    // player's gold raised by each; records of other kinds are left out.
    std::vector<int64_t> Receive(const std::vector<int64_t>& reward);
};

// The account-linking service: GET /rest/user/ingame/setupEmail (an e-mail and a password) and
// /rest/user/ingame/linkMarketUser (a name or e-mail and the one-time code "123456") answer
// {"code", "message"}: 200 when linked, 400 otherwise.
void AddAccountLinkRoutes(httplib::Server& server);

}  // namespace devserver
