/*
 * Turns the position-coded vectors of a match reply into AllStarBattleInfo objects. ReadBracket
 * takes the countdown from the first vector and then goes through the rest in pairs, giving the
 * first of each pair to FromVector and taking the bet from the second. FromVector reads by fixed
 * index through bounds-checked helpers, so a short vector yields zeros and empty texts, and then
 * lets the avatar texts replace the avatar numbers.
 */
#include "arena/AllStarBattleInfo.h"

#include <nlohmann/json.hpp>

#include "arena/ArenaNumbers.h"
#include "engine/Debug.h"
#include "net/proto/Messages.h"

namespace {

int64_t At(const std::vector<int64_t>& values, size_t index) {
    return index < values.size() ? values[index] : 0;
}

// Returns a copy, because the empty string for a missing index has no owner to refer to.
std::string TextAt(const std::vector<std::string>& texts, size_t index) {
    return index < texts.size() ? texts[index] : std::string();
}

// Fractions are cut towards zero, so 2.9 gives 2. A string such as "5", a bool or null gives
// `missing`, as does an index past the end, which must be tested before the const operator[].
int NumberOf(const nlohmann::json& array, size_t index, int missing) {
    if (index >= array.size()) return missing;
    const nlohmann::json& v = array[index];
    if (v.is_number_integer()) return ArenaNumbers::Int32(v.get<int64_t>());
    if (v.is_number()) return ArenaNumbers::Int32(static_cast<int64_t>(v.get<double>()));
    return missing;
}

}  // namespace

AllStarBattleInfo::AvatarText AllStarBattleInfo::ReadAvatarText(const std::string& text) {
    AvatarText out;
    // With exceptions switched off, bad text gives a discarded value, which is no array and so
    // fails the next test.
    const nlohmann::json array = nlohmann::json::parse(text, nullptr, false);
    if (!array.is_array() || array.empty()) return out;
    out.present = true;
    out.kind = NumberOf(array, 0, 0);
    out.id = NumberOf(array, 1, 0);
    // Element 2 is passed over. "[2,15,0,7]" gives kind 2, id 15 and frame 7; "[2]" is still
    // present, with id 0 and frame -1.
    out.frame = NumberOf(array, 3, -1);
    return out;
}

AllStarBattleInfo AllStarBattleInfo::FromVector(const pbdson::CommonVector& match) {
    using ArenaNumbers::Int32;
    const std::vector<int64_t>& n = match.aLong();
    const std::vector<std::string>& t = match.aString();
    AllStarBattleInfo info;
    // The battle id keeps its 64 bits, while the numbers after it go through Int32. Player 1 takes
    // indexes 1 to 8 and player 2 the same fields eight places on, 9 to 16.
    info.m_BattleId = At(n, 0);
    info.m_UserId1 = Int32(At(n, 1));
    info.m_PlayerPower1 = Int32(At(n, 2));
    info.m_ServerPlayer1 = Int32(At(n, 3));
    info.m_AvatarType1 = Int32(At(n, 4));
    info.m_Avatar1 = Int32(At(n, 5));
    info.m_AvatarFrame1 = Int32(At(n, 6));
    info.m_LevelPlayer1 = Int32(At(n, 7));
    info.m_PlayerWin1 = Int32(At(n, 8));
    info.m_UserId2 = Int32(At(n, 9));
    info.m_PlayerPower2 = Int32(At(n, 10));
    info.m_ServerPlayer2 = Int32(At(n, 11));
    info.m_AvatarType2 = Int32(At(n, 12));
    info.m_Avatar2 = Int32(At(n, 13));
    info.m_AvatarFrame2 = Int32(At(n, 14));
    info.m_LevelPlayer2 = Int32(At(n, 15));
    info.m_PlayerWin2 = Int32(At(n, 16));
    info.m_PlayerName1 = TextAt(t, 0);
    info.m_GuildName1 = TextAt(t, 1);
    info.m_PlayerName2 = TextAt(t, 2);
    info.m_GuildName2 = TextAt(t, 3);
    // With five texts, the single avatar text is left unread and both players keep the avatars
    // from the numbers.
    if (t.size() >= 6) {
        info.m_AvatarText1 = ReadAvatarText(t[4]);
        info.m_AvatarText2 = ReadAvatarText(t[5]);
        // The frame stays the one of the numbers.
        if (info.m_AvatarText1.present) {
            info.m_AvatarType1 = info.m_AvatarText1.kind;
            info.m_Avatar1 = info.m_AvatarText1.id;
        }
        if (info.m_AvatarText2.present) {
            info.m_AvatarType2 = info.m_AvatarText2.kind;
            info.m_Avatar2 = info.m_AvatarText2.id;
        }
    }
    return info;
}

std::vector<std::shared_ptr<AllStarBattleInfo>> AllStarBattleInfo::ReadBracket(
    const pbdson::ListCommonVector& reply, int64_t* countDown) {
    const auto& vectors = reply.aVector();
    const int64_t seconds = vectors.empty() ? 0 : At(vectors[0].aLong(), 0);
    if (countDown) *countDown = seconds;
    std::vector<std::shared_ptr<AllStarBattleInfo>> matches;
    // The empty test guards the unsigned subtraction, which would wrap at 0. Six vectors give (6 -
    // 1) / 2 = 2 matches; the sixth has no partner and is ignored.
    const size_t count = vectors.empty() ? 0 : (vectors.size() - 1) / 2;
    matches.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        // Match k = 1 reads vector 3, and its bet comes from vector 4.
        auto match = std::make_shared<AllStarBattleInfo>(FromVector(vectors[1 + 2 * k]));
        match->m_Index = static_cast<int>(k);
        match->countDown = seconds;
        match->m_BetStatus = At(vectors[2 + 2 * k].aLong(), 0);
        matches.push_back(std::move(match));
    }
    return matches;
}
