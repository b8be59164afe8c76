#pragma once
// One knock-out match of the all-stars league as the bracket (564) and the bet history (563) carry it,
// and the reader of the bracket reply.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pbdson {
class CommonVector;
class ListCommonVector;
}  // namespace pbdson

class AllStarBattleInfo {
public:
    static constexpr int ALL_STAR_TOTAL_MATCH = 15;
    static constexpr int BET_NOT_YET = 0;
    static constexpr int BET_ODD = 1;
    static constexpr int BET_EVEN = 2;

    // An avatar text [kind, id, -, frame]; present only when the array held at least one element.
    struct AvatarText {
        bool present = false;
        int kind = 0;
        int id = 0;
        int frame = -1;
    };
    // Bad JSON, no array or an empty one: not present. Missing or non-number elements read as 0
    // (the frame as -1).
    static AvatarText ReadAvatarText(const std::string& text);

    // The match from its vector: 17 numbers, texts 0-3 and, when both are there, the avatar texts 4 and 5.
    static AllStarBattleInfo FromVector(const pbdson::CommonVector& match);
    // Reply 564: vector 0 the countdown; then per match its vector and the bet vector.
    static std::vector<std::shared_ptr<AllStarBattleInfo>> ReadBracket(const pbdson::ListCommonVector& reply,
                                                                       int64_t* countDown = nullptr);

    const std::string& GetPlayerName1() const { return m_PlayerName1; }
    const std::string& GetPlayerName2() const { return m_PlayerName2; }
    bool IsPlayed() const { return m_BattleId != 0; }
    bool Player1Won() const { return m_PlayerWin1 == 2; }
    bool HasBet() const { return m_BetStatus != BET_NOT_YET; }

    int m_Index = 0;
    int64_t countDown = 0;
    int64_t m_BattleId = 0;
    int64_t m_BetStatus = BET_NOT_YET;
    int m_UserId1 = 0, m_UserId2 = 0;
    std::string m_PlayerName1, m_PlayerName2;
    std::string m_GuildName1, m_GuildName2;
    int m_PlayerPower1 = 0, m_PlayerPower2 = 0;
    int m_ServerPlayer1 = 0, m_ServerPlayer2 = 0;
    int m_AvatarType1 = 0, m_AvatarType2 = 0;
    int m_Avatar1 = 0, m_Avatar2 = 0;
    int m_AvatarFrame1 = 0, m_AvatarFrame2 = 0;
    int m_LevelPlayer1 = 0, m_LevelPlayer2 = 0;
    int m_PlayerWin1 = 0, m_PlayerWin2 = 0;
    // The avatar texts as read (frames for the bet history).
    AvatarText m_AvatarText1, m_AvatarText2;
};
