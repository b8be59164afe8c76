#pragma once
// One leaderboard kind of the leaderboard service: its icon and title.
#include <string>
#include <utility>

class RankItemInfo {
public:
    RankItemInfo() = default;
    RankItemInfo(int id, std::string icon, std::string type)
        : m_Id(id), m_Icon(std::move(icon)), m_RankType(std::move(type)) {}

    int m_Id = 0;
    std::string m_Icon;  // a built-in resource path; empty when the reply's was refused
    std::string m_RankType;
};
