/*
 * Flattens a server chat message into the fields of a chat line. Text, time, type and attachments
 * come straight from the message, the other details from its sender. The team is rebuilt from
 * static hero data, with the id, star and level of each entry written over it.
 */
#include "state/models/ChatModel.h"

#include "content/DbManager.h"

ChatModel::ChatModel(const pbdson::ChatMsg& msg)
    : message(msg.message()),
      reqTime(msg.reqTime()),
      type(msg.type()),
      msgId(msg.msgId()),
      infoHero(msg.hero()),
      otherInfo(msg.info()) {
    // A message without a sender reads from this empty user, so the plain sender fields end up
    // with its defaults.
    static const pbdson::PbUser kNoSender;
    const pbdson::PbUser& sender = msg.user() ? *msg.user() : kNoSender;
    screenName = sender.name();
    nameInfo = sender.username();
    userId = sender.id();
    level = sender.level();
    // The avatar list holds the type, then the id.
    const auto& avatar = sender.avatar();
    if (avatar.size() > 0) typeAvatar = avatar[0];
    if (avatar.size() > 1) avatarId = avatar[1];
    if (sender.userInfo() && !sender.userInfo()->aLong().empty()) {
        avatarFrameId = static_cast<int>(sender.userInfo()->aLong()[0]);
    }
    if (!sender.vipInfo().empty()) vip = sender.vipInfo()[0];
    if (const auto& clan = sender.clanInfo()) {
        if (!clan->aString().empty()) nameClan = clan->aString()[0];
        if (!clan->aLong().empty()) clanId = static_cast<int>(clan->aLong()[0]);
    }
    // Heroes the static tables do not know are left out.
    for (const auto& entry : sender.team()) {
        auto hero = DbManager::GetInstance().GetHeroModelCopy(entry.heroId());
        if (!hero) continue;
        // heroId picks the table hero, while id becomes the m_HeroId of this copy.
        hero->m_HeroId = entry.id();
        hero->SetStar(entry.star());
        hero->m_Level = entry.level();
        listTeam.push_back(hero);
    }
}
