/*
 * Checks how one chat line is built from a server message and the sender inside it. The
 * constructor flattens the nested lists of the sender into plain fields and turns the team entries
 * into hero models with the help of the static tables. Parts the server leaves out must give
 * zeros, empty texts, empty lists or unset optionals.
 */
#include <gtest/gtest.h>

#include "state/DbFixture.h"
#include "state/models/ChatModel.h"

namespace {

class ChatModelTest : public DbFixture {};

TEST_F(ChatModelTest, LineFromAMessageAndItsSender) {
    dbfixture::AddStandardMaxLevels();
    dbfixture::AddHero(3, 1, HeroFaction::LIGHT);
    pbdson::PbUser sender;
    sender.set_id(17);
    sender.set_name("Ann");
    sender.set_username("ann01");
    sender.set_level(44);
    // The nested lists are read by position: avatar type then avatar id, VIP level first, avatar
    // frame first in the user info, clan id first among the clan's numbers and clan name first
    // among its texts.
    sender.avatar() = {1, 205};
    sender.vipInfo() = {6, 900};
    pbdson::CommonVector userInfo;
    userInfo.aLong() = {8};
    sender.set_userInfo(userInfo);
    pbdson::CommonVector clan;
    clan.aLong() = {321, 2, 5};
    clan.aString() = {"Owls"};
    sender.set_clanInfo(clan);
    pbdson::PbTeamHeroInfo known;
    known.set_id(9001);
    known.set_heroId(3);
    known.set_star(7);
    known.set_level(150);
    pbdson::PbTeamHeroInfo unknown = known;
    unknown.set_heroId(99);
    // The unknown hero stands first, so finding the known one in the result shows that a skipped
    // entry does not end the loop.
    sender.team() = {unknown, known};
    pbdson::ChatMsg msg;
    msg.set_reqTime(1700000000123);
    msg.set_message("hi");
    msg.set_type(ChatModel::TYPE_MSG_SHOW_HERO);
    msg.set_msgId(55);
    msg.set_user(sender);
    msg.set_hero(known);
    pbdson::CommonVector info;
    info.aString() = {"x"};
    msg.set_info(info);

    ChatModel line(msg);

    EXPECT_EQ(line.screenName, "Ann");
    EXPECT_EQ(line.nameInfo, "ann01");
    EXPECT_EQ(line.message, "hi");
    EXPECT_EQ(line.reqTime, 1700000000123);
    EXPECT_EQ(line.type, ChatModel::TYPE_MSG_SHOW_HERO);
    EXPECT_EQ(line.userId, 17);
    EXPECT_EQ(line.typeAvatar, 1);
    EXPECT_EQ(line.avatarId, 205);
    EXPECT_EQ(line.avatarFrameId, 8);
    EXPECT_EQ(line.msgId, 55);
    EXPECT_EQ(line.level, 44);
    EXPECT_EQ(line.vip, 6);
    EXPECT_EQ(line.nameClan, "Owls");
    EXPECT_EQ(line.clanId, 321);
    ASSERT_TRUE(line.infoHero);
    EXPECT_EQ(line.infoHero->id(), 9001);
    ASSERT_TRUE(line.otherInfo);
    EXPECT_EQ(line.otherInfo->aString()[0], "x");
    ASSERT_EQ(line.listTeam.size(), 1u);  // the unknown hero is left out
    // The model's id is the entry's own id 9001, not the hero key 3.
    EXPECT_EQ(line.listTeam[0]->m_HeroId, 9001);
    EXPECT_EQ(line.listTeam[0]->m_Star, 7);
    EXPECT_EQ(line.listTeam[0]->m_MaxLevel, 160);  // through SetStar
    EXPECT_EQ(line.listTeam[0]->m_Level, 150);
}

TEST_F(ChatModelTest, SenderWithoutOptionalParts) {
    pbdson::PbUser sender;
    sender.set_id(3);
    pbdson::ChatMsg msg;
    msg.set_user(sender);

    ChatModel line(msg);

    EXPECT_EQ(line.avatarFrameId, 0);
    EXPECT_EQ(line.vip, 0);
    EXPECT_EQ(line.clanId, 0);
    EXPECT_TRUE(line.nameClan.empty());
    EXPECT_FALSE(line.infoHero);
    EXPECT_FALSE(line.otherInfo);
    EXPECT_TRUE(line.listTeam.empty());

    // Braces are needed here: with round brackets the line would declare a function. A message
    // without a sender leaves the user id at 0.
    ChatModel noSender{pbdson::ChatMsg()};
    EXPECT_EQ(noSender.userId, 0);
}

}  // namespace
