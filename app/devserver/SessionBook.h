#pragma once
// The sessions the account service hands out. The sample player is the one player, so the session of
// the latest login is the player's; the event service refuses any other.
#include <cstdint>
#include <mutex>
#include <string>

namespace devserver {

class SessionBook {
public:
    // A fresh session, which becomes the player's. Any thread.
    std::string Issue();
    // The session is the player's (never true before a login).
    bool IsPlayers(const std::string& session) const;

private:
    mutable std::mutex m_mutex;
    uint64_t m_count = 0;
    std::string m_current;
};

}  // namespace devserver
