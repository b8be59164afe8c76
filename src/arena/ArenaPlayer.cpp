#include "arena/ArenaPlayer.h"

#include <utility>

#include "arena/PlayerInfoData.h"
#include "formation/PetModel.h"
#include "net/proto/Messages.h"
#include "state/models/HeroModel.h"

ArenaPlayer::ArenaPlayer()
    : m_ListHeroModel(std::make_shared<std::vector<std::shared_ptr<HeroModel>>>()),
      m_ListPetModel(std::make_shared<std::vector<std::shared_ptr<PetModel>>>()) {}

ArenaPlayer::ArenaPlayer(const pbdson::PbUser& pbUser) : ArenaPlayer() { ImportFromPbUser(pbUser); }

ArenaPlayer::ArenaPlayer(int avatar, int level, int64_t userId, std::string playername, int64_t power,
                         std::string guildName)
    : ArenaPlayer() {
    m_Avatar = avatar;
    m_Level = level;
    m_UserId = userId;
    m_Playername = std::move(playername);
    m_Power = power;
    m_GuildName = std::move(guildName);
}

void ArenaPlayer::ImportFromPbUser(const pbdson::PbUser& cvPlayer) {
    m_GuildName = cvPlayer.clanInfo() && !cvPlayer.clanInfo()->aString().empty()
                      ? cvPlayer.clanInfo()->aString()[0]
                      : std::string();
    if (cvPlayer.avatar().size() > 0) m_TypeAvatar = cvPlayer.avatar()[0];
    if (cvPlayer.avatar().size() > 1) m_Avatar = cvPlayer.avatar()[1];
    if (cvPlayer.userInfo() && !cvPlayer.userInfo()->aLong().empty())
        m_AvatarFrameId = static_cast<int>(cvPlayer.userInfo()->aLong()[0]);
    m_Level = cvPlayer.level();
    m_UserId = cvPlayer.id();
    m_Playername = cvPlayer.name();
    m_Power = cvPlayer.power();
    m_ArenaPoint = cvPlayer.info() && !cvPlayer.info()->aLong().empty()
                       ? static_cast<int>(cvPlayer.info()->aLong()[0])
                       : 0;
}

PlayerInfoData ArenaPlayer::ToPlayerInfoData() const {
    PlayerInfoData data(m_UserId, m_Playername, m_TypeAvatar, m_Avatar, m_Level, m_GuildName, m_ListHeroModel,
                        m_Power, m_AvatarFrameId, m_GuildSkillState);
    data.m_LstPetModel = m_ListPetModel;
    return data;
}

void ArenaPlayer::DisableShowingPlayerLineup(std::string msgForDisable) {
    m_AllowShowPlayerLineUp = false;
    m_MessageForNotShowingPlayerLineup = std::move(msgForDisable);
}
