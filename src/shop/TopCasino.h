#pragma once
// One row of the casino ranking: who won how many Pelk tokens, and when (seconds since 1970, UTC).
#include <string>
#include <utility>
#include <vector>

namespace pbdson {
class PbListUser;
}

class TopCasino {
public:
    TopCasino() = default;
    TopCasino(int rank, std::string playerName, int typeAvt, int avtId, int level, int numPelk, int date)
        : m_Rank(rank),
          m_PlayerName(std::move(playerName)),
          m_TypeAvatar(typeAvt),
          m_PlayerAvatarId(avtId),
          m_PlayerLevel(level),
          m_Date(date),
          m_Pelk(numPelk) {}

    bool operator==(const TopCasino&) const = default;

    // The rows of a 322 reply in its order, ranked from 1; missing numbers read as 0.
    static std::vector<TopCasino> FromList(const pbdson::PbListUser& list);
    // "dd-MM-yyyy" of the date, in UTC.
    static std::string FormatDateUtc(int secondsSince1970);

    int m_Rank = 1;
    std::string m_PlayerName;
    int m_TypeAvatar = 0;
    int m_PlayerAvatarId = 1;
    int m_PlayerLevel = 1;
    int m_Date = 0;
    int m_Pelk = -1;
};
