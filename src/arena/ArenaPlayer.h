#pragma once
// Another player as the arenas show him: a rival, a top-list row, the opponent of a record.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class HeroModel;
class PetModel;
namespace pbdson {
class PbUser;
}  // namespace pbdson
class PlayerInfoData;

class ArenaPlayer {
public:
    ArenaPlayer();
    explicit ArenaPlayer(const pbdson::PbUser& pbUser);
    ArenaPlayer(int avatar, int level, int64_t userId, std::string playername, int64_t power,
                std::string guildName);

    void ImportFromPbUser(const pbdson::PbUser& cvPlayer);
    PlayerInfoData ToPlayerInfoData() const;
    void SetAvatarFrame(int avatarFrameId) { m_AvatarFrameId = avatarFrameId; }
    void DisableShowingPlayerLineup(std::string msgForDisable);

    int m_Rank = 0;
    int m_TypeAvatar = 0;
    int m_Avatar = 0;
    int m_Level = 1;
    std::string m_Playername;
    int64_t m_UserId = 0;
    // Kept whole; clamped only where a 32-bit argument takes it.
    int64_t m_Power = 123;
    std::string m_ArenaPointCaption;
    // Negative hides the points in the cells.
    int m_ArenaPoint = 0;
    std::string m_GuildName;
    int m_AvatarFrameId = 0;
    int m_ServerId = 0;
    int m_GuildSkillState = 0;
    std::shared_ptr<std::vector<std::shared_ptr<HeroModel>>> m_ListHeroModel;
    std::shared_ptr<std::vector<std::shared_ptr<PetModel>>> m_ListPetModel;
    bool m_AllowShowPlayerLineUp = true;
    std::string m_MessageForNotShowingPlayerLineup;
};
