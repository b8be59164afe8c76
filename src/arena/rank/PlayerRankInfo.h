#pragma once
// One player of a leaderboard: position, name, score text and likes text.
#include <string>
#include <utility>

class PlayerRankInfo {
public:
    PlayerRankInfo() = default;
    PlayerRankInfo(int id, std::string name, std::string avatar, std::string sumDesc, std::string likeDesc)
        : m_Id(id),
          m_Name(std::move(name)),
          m_avatar(std::move(avatar)),
          m_SumDesc(std::move(sumDesc)),
          m_LikeDesc(std::move(likeDesc)) {}

    int m_IndexRank = 0;  // position from 1
    int m_Id = 0;
    std::string m_Name;
    std::string m_avatar;
    std::string m_SumDesc;
    std::string m_LikeDesc;
};
