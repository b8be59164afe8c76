/*
 * Checks how a friend entry is read from a server user, and how the friend book keeps such entries
 * and their heart states. The user's info numbers drive the import: hearts, login time and boss
 * data are read by position, and without them the team is not read either. The team test then
 * follows heroes, genes, stats and pets into the models. The book tests cover replacing by user id
 * and the state changes after a joint send and collect.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/DbFixture.h"
#include "state/models/FriendModel.h"
#include "state/models/UserFriendModel.h"

namespace {

using engine::LogType;

class FriendModelTest : public DbFixture {
protected:
    // Passing false for withInfo leaves the info unset, which the import treats differently from a
    // present but empty list. The power has a bit above the low 32, so narrowing it yields 900.
    static pbdson::PbUser User(int id, std::vector<int64_t> info, bool withInfo = true) {
        pbdson::PbUser user;
        user.set_id(id);
        user.set_name("Ann");
        user.set_power(int64_t{1} << 33 | 900);
        if (withInfo) {
            pbdson::CommonVector vector;
            vector.aLong() = std::move(info);
            user.set_info(vector);
        }
        return user;
    }
    static pbdson::PbTeamHeroInfo Entry(int heroKey, int star, int level) {
        pbdson::PbTeamHeroInfo entry;
        // The entry id differs from the key, so mixing up the two would show in a test.
        entry.set_id(1000 + heroKey);
        entry.set_heroId(heroKey);
        entry.set_star(star);
        entry.set_level(level);
        return entry;
    }
};

TEST_F(FriendModelTest, InfoVectorsOfEachLength) {
    struct Case {
        const char* name;
        std::vector<int64_t> info;
        int receive, give;
        int64_t lastLogin;
        int limitLevel, bossPower;
        std::vector<int> bossIds;
    };
    // The layout is: 0 heart to receive, 1 heart to give, 2 last login, 3 level limit, 4 boss
    // power, then groups of id, level, current HP and full HP from index 5. With seven numbers, 30
    // and 5000 are present but no group is whole, so the limit and the power read as 0 too. With
    // twelve, indexes 5 to 8 form one group and three numbers are left over; the thirteenth
    // completes the second.
    const Case cases[] = {
        // Missing heart and login numbers read as 0.
        {"empty", {}, 0, 0, 0, 0, 0, {}},
        {"two numbers", {1, 2}, 1, 2, 0, 0, 0, {}},
        {"seven numbers: no boss data", {1, 1, 1700000000, 30, 5000, 71, 5}, 1, 1, 1700000000, 0, 0, {}},
        {"twelve numbers: one boss, the incomplete group ignored",
         {2, 0, 5, 30, 5000, 71, 5, 100, 100, 72, 6, 50},
         2,
         0,
         5,
         30,
         5000,
         {71}},
        {"thirteen numbers: two bosses",
         {2, 0, 5, 30, 5000, 71, 5, 100, 100, 72, 6, 50, 200},
         2,
         0,
         5,
         30,
         5000,
         {71, 72}},
    };
    for (const auto& c : cases) {
        FriendModel f(User(9, c.info));
        EXPECT_EQ(f.receiveHeartStt, c.receive) << c.name;
        EXPECT_EQ(f.giveHeartStatus, c.give) << c.name;
        EXPECT_EQ(f.timeLastLogin, c.lastLogin) << c.name;
        EXPECT_EQ(f.limitLevelAtkBoss, c.limitLevel) << c.name;
        EXPECT_EQ(f.boss.power, c.bossPower) << c.name;
        EXPECT_EQ(f.boss.bossIds, c.bossIds) << c.name;
        EXPECT_EQ(f.boss.levelBoss.size(), c.bossIds.size()) << c.name;
        EXPECT_EQ(f.boss.hp.size(), c.bossIds.size()) << c.name;
    }
    // The current HP of 100 and the full HP of 101 differ on purpose, so swapped fields would be
    // noticed.
    FriendModel two(User(9, {2, 0, 5, 30, 5000, 71, 5, 100, 101, 72, 6, 50, 200}));
    EXPECT_EQ(two.boss.levelBoss, (std::vector<int>{5, 6}));
    EXPECT_EQ(two.boss.currHp, (std::vector<int64_t>{100, 50}));
    EXPECT_EQ(two.boss.hp, (std::vector<int64_t>{101, 200}));
    EXPECT_TRUE(
        log.Contains(LogType::Info, "------- Friend boss: Ann - 2,0,5,30,5000,71,5,100,101,72,6,50,200"));
    EXPECT_TRUE(log.Contains(LogType::Info, "------ Number boss hero:2"));
}

TEST_F(FriendModelTest, WithoutInfoOnlyTheUserIsKept) {
    auto user = User(9, {}, false);
    // The team is sent and its hero is known, yet nothing of it is read: the missing info alone
    // stops the import.
    user.team().push_back(Entry(1, 3, 20));
    dbfixture::AddHero(1, 3, HeroFaction::DARK);

    FriendModel f(user);

    EXPECT_EQ(f.userInfo.id(), 9);
    EXPECT_TRUE(f.listHero.empty());
    EXPECT_FALSE(f.CheckHaveTeam());
    EXPECT_EQ(f.power, 0);
}

TEST_F(FriendModelTest, TeamHeroesPetsAndPower) {
    dbfixture::AddStandardMaxLevels();
    dbfixture::AddHero(1, 3, HeroFaction::DARK);
    dbfixture::AddHero(2, 5, HeroFaction::FOREST);
    // Three zeros are enough for the team, pets and power to be read; boss data is not required.
    auto user = User(9, {0, 0, 0});
    auto plain = Entry(1, 6, 88);
    auto nft = Entry(2, 5, 40);
    pbdson::PbBodyPart body;
    body.set_faction(1);  // server SHADOW
    body.set_clazz(4);    // server RANGER
    body.set_ears(11);
    body.set_hair(12);
    body.set_mouth(13);
    body.set_tail(14);
    body.set_eyes(15);
    body.set_hand(16);
    body.set_factionColor(17);
    body.set_clothing(18);
    nft.set_bodyPart(body);
    std::vector<int64_t> points(20, 0);
    // 2^32 + 700 keeps 700 once it is cut to 32 bits.
    points[0] = (int64_t{1} << 32) + 700;  // whole stats keep their low 32 bits
    points[2] = 5000;
    points[8] = 25;
    points[16] = 6000;
    nft.point() = points;
    // The unknown key stands in the middle, so the hero after it shows that positions do not
    // shift. The chat line drops such an entry instead.
    user.team() = {plain, Entry(99, 1, 1), nft};
    // The list is read in pairs of pet id and tier: {4, 2} and {5, 3}.
    user.teamPet() = {4, 2, 5, 3, 6};  // the lone last value is no pair

    FriendModel f(user);

    ASSERT_EQ(f.listHero.size(), 3u);
    EXPECT_EQ(f.listHero[0]->m_HeroKey, 1);
    EXPECT_EQ(f.listHero[0]->m_Star, 6);
    EXPECT_EQ(f.listHero[0]->m_Level, 88);
    EXPECT_EQ(f.listHero[0]->m_MaxLevel, 100);  // the cap is not recomputed
    EXPECT_FALSE(f.listHero[0]->m_IsHeroNFT);
    EXPECT_TRUE(f.listHero[1]->IsNullHeroModel());  // an unknown key keeps its slot
    const auto& h = *f.listHero[2];
    EXPECT_TRUE(h.m_IsHeroNFT);
    EXPECT_EQ(h.m_Faction, HeroFaction::SHADOW);
    EXPECT_EQ(h.m_Class, HeroClass::RANGER);
    EXPECT_EQ((std::vector<int>{h.genEar, h.genHat, h.genMouth, h.genTail, h.genEye, h.genWeapon, h.bodyColor,
                                h.shirtID}),
              (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(h.mp_Attack, 700);
    EXPECT_EQ(h.mp_Hp, 5000);
    EXPECT_EQ(h.mp_HpMax, 6000);
    EXPECT_FLOAT_EQ(h.mp_Crit, 25.f);
    EXPECT_TRUE(f.CheckHaveTeam());

    ASSERT_EQ(f.lstPetModel.size(), 2u);
    EXPECT_EQ(f.lstPetModel[1]->m_PetId, 5);
    EXPECT_EQ(f.lstPetModel[1]->m_Tier, 3);
    // The level and the power are not part of the pair sent by the server; the pair supplies the
    // id and the tier.
    EXPECT_EQ(f.lstPetModel[1]->m_Level, 123);
    EXPECT_EQ(f.lstPetModel[1]->m_Power, -1);
    EXPECT_EQ(f.power, 900);  // the user's power as a 32-bit number
}

// ---- The friend book

TEST_F(FriendModelTest, FriendBookKeepsOneEntryPerUser) {
    UserFriendModel book;
    auto first = std::make_shared<FriendModel>(User(5, {1, 0}));
    auto other = std::make_shared<FriendModel>(User(6, {0, 1}));
    auto second = std::make_shared<FriendModel>(User(5, {0, 0}));
    book.AddFriend(first);
    book.AddFriend(other);
    book.AddFriend(second);

    EXPECT_EQ(book.GetNumberFriend(), 2);
    EXPECT_EQ(book.GetFiendById(5), second);
    // The new entry takes over the position of the old one with the same user id, so the order of
    // the book does not change.
    EXPECT_EQ(book.GetListFriends(), (std::vector<std::shared_ptr<FriendModel>>{second, other}));
    book.RemoveFriend(5);
    // Removing an id that is not in the book does nothing, and the other friend stays.
    book.RemoveFriend(42);
    EXPECT_EQ(book.GetFiendById(5), nullptr);
    EXPECT_EQ(book.GetNumberFriend(), 1);
}

TEST_F(FriendModelTest, HeartsAfterSendingAndCollectingAll) {
    UserFriendModel book;
    auto canGive =
        std::make_shared<FriendModel>(User(1, {FriendModel::STT_NO_RECEIVE, FriendModel::STT_ENABLE_GIVE}));
    auto canTake =
        std::make_shared<FriendModel>(User(2, {FriendModel::STT_HAVE_RECEIVE, FriendModel::STT_GAVE}));
    auto done =
        std::make_shared<FriendModel>(User(3, {FriendModel::STT_RECEIVED, FriendModel::STT_DISABLE_GIVE}));
    book.AddFriend(done);
    // This friend has a heart already collected and giving disabled, so there is nothing to do.
    // One friend who can be given to or collected from is what turns the answer to true.
    EXPECT_FALSE(book.CheckEnableSendAndReceive());
    book.AddFriend(canGive);
    book.AddFriend(canTake);
    EXPECT_TRUE(book.CheckEnableSendAndReceive());

    // Two transitions take place: a heart that could be given becomes given, and a waiting heart
    // becomes collected. Other states stay, so a friend with giving disabled is not marked as
    // given.
    book.ResetHeartAllFriend();

    EXPECT_EQ(canGive->giveHeartStatus, FriendModel::STT_GAVE);
    EXPECT_EQ(canGive->receiveHeartStt, FriendModel::STT_NO_RECEIVE);
    EXPECT_EQ(canTake->receiveHeartStt, FriendModel::STT_RECEIVED);
    EXPECT_EQ(done->giveHeartStatus, FriendModel::STT_DISABLE_GIVE);
    EXPECT_FALSE(book.CheckEnableSendAndReceive());
}

}  // namespace
