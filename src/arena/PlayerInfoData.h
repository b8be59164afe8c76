#pragma once
// Another player's public profile as the profile popup shows it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HeroModel;
class PetModel;

class PlayerInfoData {
public:
    using HeroList = std::vector<std::shared_ptr<HeroModel>>;
    using PetList = std::vector<std::shared_ptr<PetModel>>;

    PlayerInfoData() = default;
    PlayerInfoData(int64_t userId, std::string playerName, int typeAvatar, int avatarId, int level,
                   std::string guildName, std::shared_ptr<HeroList> heroes, int64_t power);
    PlayerInfoData(int64_t userId, std::string playerName, int typeAvatar, int avatarId, int level,
                   std::string guildName, std::shared_ptr<HeroList> heroes, int64_t power, int avatarFrameId,
                   int guildSkillState);

    // The pet of a team; null when the list is missing or too short.
    std::shared_ptr<PetModel> GetPetModel(int teamIndex) const;
    void SetAvataFrameId(int id) { m_AvatarFrameId = id; }

    std::string m_PlayerName;
    std::string m_GuildName;
    // Below 1 hides the id line.
    int64_t m_UserId = 0;
    std::shared_ptr<HeroList> m_LstHeroModel = std::make_shared<HeroList>();
    std::shared_ptr<PetList> m_LstPetModel = std::make_shared<PetList>();
    int m_PlayerLevel = 1;
    int m_PlayerAvatarId = -1;
    int m_TypeAvatar = 0;
    int m_AvatarFrameId = 0;
    int m_GuildSkillState = 0;
    // Kept whole; shown so.
    int64_t m_Power = 123;
};
