/*
 * Each login overwrites the single stored session under the mutex, so the previous one stops
 * matching at once.
 */
#include "SessionBook.h"

namespace devserver {

std::string SessionBook::Issue() {
    std::lock_guard lock(m_mutex);
    m_current = "standin-" + std::to_string(++m_count);
    return m_current;
}

bool SessionBook::IsPlayers(const std::string& session) const {
    std::lock_guard lock(m_mutex);
    return !m_current.empty() && session == m_current;
}

}  // namespace devserver
