/*
 * Cuts a rival list into chunks of up to five and hands them out in list order. m_ChunkIdx moves
 * on with each chunk until it reaches m_NumChunk; setting a new list starts over.
 */
#include "arena/ArenaRivalManager.h"

#include <algorithm>

#include "arena/ArenaPlayer.h"

void ArenaRivalManager::SetListArenaPlayer(std::shared_ptr<ArenaPlayerList> lstArenaPlayer) {
    // A null list becomes an empty one with zero chunks, so the next GetNextList returns null.
    m_LstRivalPlayer = lstArenaPlayer ? std::move(lstArenaPlayer) : std::make_shared<ArenaPlayerList>();
    const int size = static_cast<int>(m_LstRivalPlayer->size());
    // Rounds up: 12 rivals make 12 / 5 = 2 full chunks plus one for the remaining 2, and the last
    // chunk covers indexes 10 and 11.
    m_NumChunk = size / PLAYER_PER_CHUNK + (size % PLAYER_PER_CHUNK != 0 ? 1 : 0);
    m_ChunkIdx = 0;
}

std::shared_ptr<ArenaPlayerList> ArenaRivalManager::GetNextList() {
    if (!HasNextList()) return nullptr;
    auto chunk = std::make_shared<ArenaPlayerList>();
    const size_t from = static_cast<size_t>(m_ChunkIdx) * PLAYER_PER_CHUNK;
    const size_t to = std::min(from + PLAYER_PER_CHUNK, m_LstRivalPlayer->size());
    for (size_t i = from; i < to; ++i) chunk->push_back((*m_LstRivalPlayer)[i]);
    ++m_ChunkIdx;
    return chunk;
}
