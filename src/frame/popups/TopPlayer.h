#pragma once
// One row of a ranking: who the player is, how their avatar looks, and the caption and value the
// ranking shows for them.
#include <string>
#include <utility>

class TopPlayer {
public:
    TopPlayer() = default;
    TopPlayer(int rank, std::string playerName, int typeAvatar, int playerAvatarId, int playerLevel,
              std::string clanName, std::string topName, std::string topValue)
        : TopPlayer(rank, std::move(playerName), typeAvatar, playerAvatarId, playerLevel, std::move(clanName),
                    0, std::move(topName), std::move(topValue)) {}
    TopPlayer(int rank, std::string playerName, int typeAvatar, int playerAvatarId, int playerLevel,
              std::string clanName, int avatarFrameId, std::string topName, std::string topValue)
        : m_Rank(rank),
          m_PlayerName(std::move(playerName)),
          m_TypeAvatar(typeAvatar),
          m_PlayerAvatarId(playerAvatarId),
          m_PlayerLevel(playerLevel),
          m_ClanName(std::move(clanName)),
          m_AvatarFrameId(avatarFrameId),
          m_TopName(std::move(topName)),
          m_TopValue(std::move(topValue)) {}

    bool operator==(const TopPlayer&) const = default;

    int m_Rank = 1;
    std::string m_PlayerName;
    int m_TypeAvatar = 0;
    int m_PlayerAvatarId = 1;
    int m_PlayerLevel = 1;
    std::string m_ClanName;
    int m_AvatarFrameId = 0;
    std::string m_TopName;  // the caption of the value
    std::string m_TopValue;
};
