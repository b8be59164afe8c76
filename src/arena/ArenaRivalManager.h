#pragma once
// The rivals of one search reply, handed out five at a time.
#include <memory>
#include <vector>

class ArenaPlayer;

using ArenaPlayerList = std::vector<std::shared_ptr<ArenaPlayer>>;

class ArenaRivalManager {
public:
    static constexpr int PLAYER_PER_CHUNK = 5;

    ArenaRivalManager() = default;

    // Keeps the list itself and starts from the first chunk.
    void SetListArenaPlayer(std::shared_ptr<ArenaPlayerList> lstArenaPlayer);
    bool HasNextList() const { return m_ChunkIdx < m_NumChunk; }
    // Null when no chunk is left.
    std::shared_ptr<ArenaPlayerList> GetNextList();

    std::shared_ptr<ArenaPlayerList> m_LstRivalPlayer = std::make_shared<ArenaPlayerList>();
    int m_NumChunk = 0;
    int m_ChunkIdx = 0;
};
