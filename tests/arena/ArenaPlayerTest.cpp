// The arena player record read from a PbUser, its profile record, and the rival chunks.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "arena/ArenaPlayer.h"
#include "arena/ArenaRivalManager.h"
#include "arena/PlayerInfoData.h"
#include "formation/PetModel.h"
#include "net/proto/Envelope.h"
#include "net/proto/Messages.h"
#include "state/DbFixture.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;
using Gems = std::array<int64_t, 4>;

// SetUp puts a hero under this key in the database, so an import that meets it finds static data
// to start from.
constexpr int kKnownKey = 11;
// No hero is added under this key; the import is expected to answer it with a hero whose key is
// -1.
constexpr int kUnknownKey = 999;

// Both lists are filled, even when empty, so a case can tell a record that is present but empty
// from one that was not set.
pbdson::CommonVector Numbers(Longs numbers, std::vector<std::string> texts = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(numbers);
    v.aString() = std::move(texts);
    return v;
}

// Level 80 and star 7 are fixed here because the import test checks the first hero for exactly
// these values. Empty points or gems stand for a hero sent without them.
pbdson::PbTeamHeroInfo TeamHero(int key, Longs points = {}, Longs gems = {}) {
    pbdson::PbTeamHeroInfo hero;
    hero.set_heroId(key);
    hero.set_level(80);
    hero.set_star(7);
    hero.point() = std::move(points);
    hero.gems() = std::move(gems);
    return hero;
}

// Each number is 1000 plus its index, so a value found in a hero tells which index it was read
// from: 1013 can only come from index 13.
Longs Stats(size_t count) {
    Longs points;
    for (size_t i = 0; i < count; ++i) points.push_back(1000 + static_cast<int64_t>(i));
    return points;
}

// The part numbers all differ, so two swapped fields would show. Faction 5 and class 4 must come
// out as DARK and RANGER, unlike the LIGHT mage in the database.
pbdson::PbBodyPart BredCat() {
    pbdson::PbBodyPart body;
    body.set_faction(5);
    body.set_clazz(4);
    body.set_factionColor(3);
    body.set_ears(21);
    body.set_hair(22);
    body.set_mouth(23);
    body.set_tail(24);
    body.set_eyes(25);
    body.set_hand(26);
    body.set_clothing(27);
    body.set_name("Whiskers");
    return body;
}

// What the first hero of the team should hold; unset fields are not looked at.
struct FirstHero {
    int64_t key = kKnownKey;
    std::optional<int64_t> attack;
    std::optional<int64_t> rageMax;
    std::optional<float> holyDamage;
    std::optional<Gems> gems;
    // Unlike the optional fields, this is compared whenever a FirstHero is given; false also
    // demands that faction, class and name stay the static ones.
    bool bred = false;
};

// One row of the import table, built as a chain on a temporary. The setters are rvalue-qualified
// and return the same object, so push_back can move the finished row in before the temporary dies
// at the end of the statement.
struct ImportCase {
    ImportCase(std::string n, std::function<void(pbdson::PbUser&)> f)
        : name(std::move(n)), fill(std::move(f)) {}
    // The comma operator does the assignment first and then yields the object itself as the
    // result; the setters below work the same way.
    ImportCase&& Pets(std::vector<std::pair<int, int>> v) && { return pets = std::move(v), std::move(*this); }
    ImportCase&& Skills(int v) && { return guildSkillState = v, std::move(*this); }
    ImportCase&& Guild(std::string v) && { return guild = std::move(v), std::move(*this); }
    ImportCase&& Points(int v) && { return points = v, std::move(*this); }
    ImportCase&& Keys(std::vector<int64_t> v) && { return heroKeys = std::move(v), std::move(*this); }
    ImportCase&& First(FirstHero v) && { return first = v, std::move(*this); }

    std::string name;
    // Runs after the common user fields are set and before the player is built, so it can add to
    // them or overwrite them.
    std::function<void(pbdson::PbUser&)> fill;
    std::vector<std::pair<int, int>> pets;  // id, tier
    // The defaults are expectations too: a case that skips a setter demands zero skills, no guild
    // name, zero points, no pets or no heroes.
    int guildSkillState = 0;
    std::string guild;
    int points = 0;
    std::vector<int64_t> heroKeys;
    std::optional<FirstHero> first;
};

// The braces fill FirstHero by position, here and in the two helpers below, so a change to its
// field order must be repeated in all three.
FirstHero HeroStats(std::optional<int64_t> attack, std::optional<int64_t> rageMax,
                    std::optional<float> holy) {
    return {kKnownKey, attack, rageMax, holy, std::nullopt, false};
}
FirstHero WithGems(Gems gems) { return {kKnownKey, std::nullopt, std::nullopt, std::nullopt, gems, false}; }
FirstHero Bred() { return {kKnownKey, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true}; }

class ArenaPlayerTest : public DbFixture {
protected:
    // The static values are chosen to differ from what the messages carry (attack 7 against 1000,
    // gems 41 to 44 against 5 to 9), so a check shows whether a value was kept or replaced.
    void SetUp() override {
        DbFixture::SetUp();
        auto hero = dbfixture::AddHero(kKnownKey, 5, HeroFaction::LIGHT, "Static");
        hero->m_Class = HeroClass::MAGE;
        hero->mp_Attack = 7;
        hero->mp_RageMax = 100;
        hero->mp_HolyDamage = 0.5f;
        hero->m_GemSlot1Key = 41;
        hero->m_GemSlot2Key = 42;
        hero->m_GemSlot3Key = 43;
        hero->m_GemSlot4Key = 44;
    }
};

TEST_F(ArenaPlayerTest, ImportFromPbUser) {
    std::vector<ImportCase> cases;
    // The list is flat, id then tier: 7 and 2 make one pet, while 9 has no tier after it and
    // yields none.
    cases.push_back(ImportCase("pets in pairs, a trailing value ignored", [](pbdson::PbUser& u) {
                        u.teamPet() = {7, 2, 9};
                    }).Pets({{7, 2}}));
    cases.push_back(ImportCase("two pets", [](pbdson::PbUser& u) {
                        u.teamPet() = {7, 2, 9, 4};
                    }).Pets({{7, 2}, {9, 4}}));
    // Of the five ones, those at indexes 0 to 2 do not count; indexes 3 and 7 do, which gives 2.
    // The list ends before 11 and 15, so a short list must be accepted.
    cases.push_back(ImportCase("guild skills counted at 3, 7, 11 and 15 only", [](pbdson::PbUser& u) {
                        u.clanSkill() = {1, 1, 1, 1, 0, 0, 0, 1};
                    }).Skills(2));
    // The last 1 sits at index 16 and must not raise the count above 4.
    cases.push_back(ImportCase("all four guild skills", [](pbdson::PbUser& u) {
                        u.clanSkill() = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 1};
                    }).Skills(4));
    cases.push_back(ImportCase("no info, no clan info", [](pbdson::PbUser&) {}));
    // Points come from the first number of info, 1500, and the guild name from the first text of
    // the clan info.
    cases.push_back(ImportCase("info and clan info",
                               [](pbdson::PbUser& u) {
                                   u.set_info(Numbers({1500, 3}));
                                   u.set_clanInfo(Numbers({8, 1}, {"Owls"}));
                               })
                        .Guild("Owls")
                        .Points(1500));
    // Both records are present but lack the entry that is read, so the import has to check the
    // size first and leave 0 points and an empty name.
    cases.push_back(ImportCase("an empty info and a clan without a name", [](pbdson::PbUser& u) {
        u.set_info(Numbers({}));
        u.set_clanInfo(Numbers({8}));
    }));
    // The middle hero stays in the list with key -1 instead of being dropped, so later heroes keep
    // their positions.
    cases.push_back(
        ImportCase("an unknown hero key keeps its place", [](pbdson::PbUser& u) {
            u.team() = {TeamHero(kKnownKey), TeamHero(kUnknownKey, Stats(20)), TeamHero(kKnownKey)};
        }).Keys({kKnownKey, -1, kKnownKey}));
    // Nineteen numbers already reach index 18, where rage max is read, yet nothing is taken: the
    // stats are replaced only when the list is long enough as a whole.
    cases.push_back(ImportCase("19 stat numbers keep the static stats",
                               [](pbdson::PbUser& u) { u.team() = {TeamHero(kKnownKey, Stats(19))}; })
                        .Keys({kKnownKey})
                        .First(HeroStats(7, 100, 0.5f)));
    // Attack is read from index 0, rage max from 18 and holy damage from 13, hence 1000, 1018 and
    // 1013.
    cases.push_back(ImportCase("20 stat numbers are read by index",
                               [](pbdson::PbUser& u) { u.team() = {TeamHero(kKnownKey, Stats(20))}; })
                        .Keys({kKnownKey})
                        .First(HeroStats(1000, 1018, 1013.0f)));
    cases.push_back(ImportCase("a bred cat",
                               [](pbdson::PbUser& u) {
                                   u.team() = {TeamHero(kKnownKey)};
                                   u.team()[0].set_bodyPart(BredCat());
                               })
                        .Keys({kKnownKey})
                        .First(Bred()));
    cases.push_back(ImportCase("no gems keep the static keys",
                               [](pbdson::PbUser& u) { u.team() = {TeamHero(kKnownKey)}; })
                        .Keys({kKnownKey})
                        .First(WithGems({41, 42, 43, 44})));
    // A list with at least one gem replaces all four slots, so the static 42, 43 and 44 must not
    // survive beside the new 5.
    cases.push_back(ImportCase("one gem fills the first slot, the rest 0",
                               [](pbdson::PbUser& u) { u.team() = {TeamHero(kKnownKey, {}, {5})}; })
                        .Keys({kKnownKey})
                        .First(WithGems({5, 0, 0, 0})));
    cases.push_back(ImportCase("four gems of five",
                               [](pbdson::PbUser& u) {
                                   u.team() = {TeamHero(kKnownKey, {}, {5, 6, 7, 8, 9})};
                               })
                        .Keys({kKnownKey})
                        .First(WithGems({5, 6, 7, 8})));
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.name);
        pbdson::PbUser user;
        user.set_id(77);
        user.set_name("Rival");
        user.set_level(60);
        user.avatar() = {2, 190};
        c.fill(user);
        ArenaPlayer player(user);

        EXPECT_EQ(player.m_UserId, 77);
        EXPECT_EQ(player.m_TypeAvatar, 2);
        EXPECT_EQ(player.m_Avatar, 190);
        EXPECT_EQ(player.m_GuildName, c.guild);
        EXPECT_EQ(player.m_ArenaPoint, c.points);
        EXPECT_EQ(player.m_GuildSkillState, c.guildSkillState);
        // A fatal check, because the loop below indexes the list by the expected size; a mismatch
        // ends the whole test, later cases included.
        ASSERT_EQ(player.m_ListPetModel->size(), c.pets.size());
        for (size_t i = 0; i < c.pets.size(); ++i) {
            const PetModel& pet = *(*player.m_ListPetModel)[i];
            EXPECT_EQ(pet.m_PetId, c.pets[i].first);
            EXPECT_EQ(pet.m_Tier, c.pets[i].second);
            // The message carries just id and tier for a pet, so level 123 and power -1 are the
            // fixed values an imported pet gets.
            EXPECT_EQ(pet.m_Level, 123);
            EXPECT_EQ(pet.m_Power, -1);
        }
        ASSERT_EQ(player.m_ListHeroModel->size(), c.heroKeys.size());
        for (size_t i = 0; i < c.heroKeys.size(); ++i)
            EXPECT_EQ((*player.m_ListHeroModel)[i]->m_HeroKey, c.heroKeys[i]);
        if (!c.first) continue;
        // Index 0 exists because each case that sets First also sets Keys, and the sizes were
        // matched above.
        const HeroModel& hero = *(*player.m_ListHeroModel)[0];
        EXPECT_EQ(hero.m_Level, 80);
        EXPECT_EQ(hero.m_Star, 7);
        if (c.first->attack) {
            EXPECT_EQ(hero.mp_Attack, *c.first->attack);
        }
        if (c.first->rageMax) {
            EXPECT_EQ(hero.mp_RageMax, *c.first->rageMax);
        }
        if (c.first->holyDamage) {
            EXPECT_FLOAT_EQ(hero.mp_HolyDamage, *c.first->holyDamage);
        }
        if (c.first->gems) {
            // The outer parentheses keep the macro from splitting its arguments at the commas
            // inside the braces.
            EXPECT_EQ((Gems{hero.m_GemSlot1Key, hero.m_GemSlot2Key, hero.m_GemSlot3Key, hero.m_GemSlot4Key}),
                      *c.first->gems);
        }
        EXPECT_EQ(hero.m_IsHeroNFT, c.first->bred);
        if (c.first->bred) {
            EXPECT_EQ(hero.m_Faction, HeroFaction::DARK);
            EXPECT_EQ(hero.m_Class, HeroClass::RANGER);
            EXPECT_EQ(hero.m_HeroName, "Whiskers");
            // The order follows the numbers in BredCat: hair 22 lands in genHat, hand 26 in
            // genWeapon and clothing 27 in shirtID.
            EXPECT_EQ((std::array{hero.bodyColor, hero.genEar, hero.genHat, hero.genMouth, hero.genTail,
                                  hero.genEye, hero.genWeapon, hero.shirtID}),
                      (std::array{3, 21, 22, 23, 24, 25, 26, 27}));
        } else {
            EXPECT_EQ(hero.m_Faction, HeroFaction::LIGHT);
            EXPECT_EQ(hero.m_Class, HeroClass::MAGE);
            EXPECT_EQ(hero.m_HeroName, "Static");
        }
    }
}

TEST_F(ArenaPlayerTest, TheStaticHeroIsCopiedNotShared) {
    pbdson::PbUser user;
    user.team() = {TeamHero(kKnownKey, Stats(20))};
    ArenaPlayer player(user);
    // Read after the import: the imported stats must have gone into a copy, leaving the attack in
    // the database at 7.
    EXPECT_EQ(dbfixture::Db().GetHeroModelCopy(kKnownKey)->mp_Attack, 7);
    EXPECT_EQ((*player.m_ListHeroModel)[0]->mp_Attack, 1000);
}

TEST_F(ArenaPlayerTest, PowerAndFrameKeptAndCarriedIntoTheProfile) {
    pbdson::PbUser user;
    user.set_id(9);
    user.set_name("Big");
    user.set_level(99);
    user.avatar() = {1, 33};
    // Too large for 32 bits, so a narrowing anywhere on the way to the profile would change it.
    user.set_power(5'000'000'123);
    user.set_userInfo(Numbers({12}));
    user.set_clanInfo(Numbers({}, {"Owls"}));
    user.clanSkill() = {0, 0, 0, 1};
    user.team() = {TeamHero(kKnownKey)};
    user.teamPet() = {3, 2};
    ArenaPlayer player(user);
    EXPECT_EQ(player.m_Power, 5'000'000'123);
    EXPECT_EQ(player.m_AvatarFrameId, 12);

    PlayerInfoData info = player.ToPlayerInfoData();
    EXPECT_EQ(info.m_UserId, 9);
    EXPECT_EQ(info.m_PlayerName, "Big");
    EXPECT_EQ(info.m_TypeAvatar, 1);
    EXPECT_EQ(info.m_PlayerAvatarId, 33);
    EXPECT_EQ(info.m_PlayerLevel, 99);
    EXPECT_EQ(info.m_GuildName, "Owls");
    EXPECT_EQ(info.m_Power, 5'000'000'123);
    EXPECT_EQ(info.m_AvatarFrameId, 12);
    EXPECT_EQ(info.m_GuildSkillState, 1);
    // Comparing the pointers, not the contents: the profile and the player hold the same lists, so
    // a change through one is seen through the other.
    EXPECT_EQ(info.m_LstHeroModel, player.m_ListHeroModel) << "shared, not copied";
    EXPECT_EQ(info.m_LstPetModel, player.m_ListPetModel);
    EXPECT_EQ(info.GetPetModel(0)->m_PetId, 3);
    // With a single pet, both an index past the end and a negative one must give null.
    EXPECT_EQ(info.GetPetModel(1), nullptr);
    EXPECT_EQ(info.GetPetModel(-1), nullptr);
}

TEST_F(ArenaPlayerTest, ConstructorsKeepTheDefaults) {
    ArenaPlayer plain;
    EXPECT_EQ(plain.m_Level, 1);
    EXPECT_EQ(plain.m_Power, 123);
    EXPECT_TRUE(plain.m_AllowShowPlayerLineUp);
    EXPECT_TRUE(plain.m_ListHeroModel->empty());

    // This constructor takes no avatar type or arena points, so both must stay 0; the power is
    // beyond the signed 32-bit range.
    ArenaPlayer six(190, 40, 5, "Six", 3'000'000'000, "Guild");
    EXPECT_EQ(six.m_Avatar, 190);
    EXPECT_EQ(six.m_TypeAvatar, 0);
    EXPECT_EQ(six.m_Power, 3'000'000'000);
    EXPECT_EQ(six.m_ArenaPoint, 0);
    six.DisableShowingPlayerLineup("hidden");
    EXPECT_FALSE(six.m_AllowShowPlayerLineUp);
    EXPECT_EQ(six.m_MessageForNotShowingPlayerLineup, "hidden");
}

// Chunks keep the list's order and the last may be short: 12 rivals give 5, 5 and 2, so three
// chunks, and an empty list gives none.
TEST(ArenaRivalManagerTest, HandsOutFiveAtATime) {
    struct Case {
        int rivals;
        std::vector<std::vector<int>> chunks;  // ranks per chunk
    };
    const std::vector<Case> cases = {
        {0, {}},
        {5, {{1, 2, 3, 4, 5}}},
        {12, {{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, {11, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rivals);
        auto list = std::make_shared<ArenaPlayerList>();
        for (int i = 1; i <= c.rivals; ++i) {
            list->push_back(std::make_shared<ArenaPlayer>());
            // Ranks run from 1 in list order, so the ranks of a chunk show exactly which rivals it
            // holds.
            list->back()->m_Rank = i;
        }
        ArenaRivalManager manager;
        manager.SetListArenaPlayer(list);
        EXPECT_EQ(manager.m_LstRivalPlayer, list) << "kept, not copied";
        EXPECT_EQ(manager.m_NumChunk, static_cast<int>(c.chunks.size()));
        for (const auto& expected : c.chunks) {
            ASSERT_TRUE(manager.HasNextList());
            auto chunk = manager.GetNextList();
            ASSERT_NE(chunk, nullptr);
            std::vector<int> ranks;
            for (const auto& p : *chunk) ranks.push_back(p->m_Rank);
            EXPECT_EQ(ranks, expected);
        }
        EXPECT_FALSE(manager.HasNextList());
        // Asking once more after the last chunk gives null and must not move the index on, which
        // the next check confirms.
        EXPECT_EQ(manager.GetNextList(), nullptr);
        EXPECT_EQ(manager.m_ChunkIdx, manager.m_NumChunk);
    }
}

}  // namespace
