/*
 * Builds the profile record and looks up a team's pet.
 */
#include "arena/PlayerInfoData.h"

#include <utility>

// A null hero list is replaced by a new empty one, while a given list is shared with the caller,
// not copied. The pet list keeps its default.
PlayerInfoData::PlayerInfoData(int64_t userId, std::string playerName, int typeAvatar, int avatarId,
                               int level, std::string guildName, std::shared_ptr<HeroList> heroes,
                               int64_t power)
    : m_PlayerName(std::move(playerName)),
      m_GuildName(std::move(guildName)),
      m_UserId(userId),
      m_LstHeroModel(heroes ? std::move(heroes) : std::make_shared<HeroList>()),
      m_PlayerLevel(level),
      m_PlayerAvatarId(avatarId),
      m_TypeAvatar(typeAvatar),
      m_Power(power) {}

PlayerInfoData::PlayerInfoData(int64_t userId, std::string playerName, int typeAvatar, int avatarId,
                               int level, std::string guildName, std::shared_ptr<HeroList> heroes,
                               int64_t power, int avatarFrameId, int guildSkillState)
    : PlayerInfoData(userId, std::move(playerName), typeAvatar, avatarId, level, std::move(guildName),
                     std::move(heroes), power) {
    // A delegating constructor can't initialise members itself, so these two are assigned
    // afterwards.
    m_AvatarFrameId = avatarFrameId;
    m_GuildSkillState = guildSkillState;
}

std::shared_ptr<PetModel> PlayerInfoData::GetPetModel(int teamIndex) const {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
    // two pets, 0 and 1 are valid and 2 gives null.
    if (!m_LstPetModel || teamIndex < 0 || teamIndex >= static_cast<int>(m_LstPetModel->size()))
        return nullptr;
    return (*m_LstPetModel)[static_cast<size_t>(teamIndex)];
}
