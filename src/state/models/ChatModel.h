#pragma once
// One chat line, built from the server's chat message: the sender, the text, and what it shows (a
// hero, a team, a recruiting guild, a shared battle).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/proto/Messages.h"
#include "state/models/HeroModel.h"

class ChatModel {
public:
    static constexpr int TYPE_MSG_NORMAL = 0;
    static constexpr int TYPE_MSG_SHOW_HERO = 1;
    static constexpr int TYPE_MSG_CLAN_RECRUIT = 2;
    static constexpr int TYPE_MSG_SHARE_BATTLE = 3;

    ChatModel() = default;
    explicit ChatModel(const pbdson::ChatMsg& msg);

    int index = 0;
    int clanIcon = 0;
    std::string screenName;
    std::string message;
    std::string nameInfo;  // the sender's account name
    int64_t reqTime = 0;
    int type = TYPE_MSG_NORMAL;
    int userId = 0;
    int avatarId = 0;
    int typeAvatar = 0;
    int avatarFrameId = 0;
    int msgId = 0;
    int result = 0;
    int level = 0;
    int vip = 0;
    std::string nameClan;
    int clanId = 0;
    std::optional<pbdson::PbTeamHeroInfo> infoHero;
    std::vector<std::shared_ptr<HeroModel>> listTeam;
    std::optional<pbdson::CommonVector> otherInfo;
};
