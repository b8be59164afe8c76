// The test switch of the sample player's guild (PlayerState.h).
#include "PlayerState.h"

namespace devserver {

void PlayerState::JoinSampleGuild(int position) {
    std::lock_guard lock(m_mutex);
    m_guildBook = position < 0 ? GuildBook{} : m_guildFund.SampleGuild(position, m_userId, m_userName, m_userLevel);
}

}  // namespace devserver
