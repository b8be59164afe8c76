// The server form of a line-up: seven numbers a team, slots in place, whole 64-bit ids.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "formation/HeroesFormation.h"
#include "formation/PetModel.h"
#include "frame/settings/SettingManager.h"
#include "state/DbFixture.h"
#include "state/context/GameContext.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// Builds line-ups from short slot lists and checks how they turn into the flat number list the
// server takes and back again, how heroes are counted and found, and how power and the saved
// settings follow from them. Each team fills seven places of the flat list, six slots and then the
// pet, so the pet of team t sits at index 7 * t + 6. The first tests need only the structs
// themselves, while those on kinds, power and settings run on a fixture that brings the inventory,
// the log and the settings store. Slots are stored here exactly as given, which lets a test make a
// team of the wrong length.
HeroesTeam Team(std::vector<int64_t> slots, int32_t pet) {
    HeroesTeam team;
    team.m_LineUpHeroID = std::move(slots);
    team.m_PetId = pet;
    return team;
}

TEST(HeroesFormationTest, ServerFormIsSixSlotsThenThePetForEachTeamInOrder) {
    // 2^40 + 3 needs more than 32 bits; an id narrowed on the way would come out as 3 and fail the
    // comparison.
    constexpr int64_t kBig = (int64_t{1} << 40) + 3;
    HeroesFormation formation;
    formation.m_Team = {Team({11, 12, 0, 0, 0, 0}, 3), Team({0, kBig, 0, 0, 0, 9}, -1)};
    EXPECT_EQ(formation.ToListServerHeroId(),
              (std::vector<int64_t>{11, 12, 0, 0, 0, 0, 3, 0, kBig, 0, 0, 0, 9, -1}));
    // The formation itself is left as it was.
    EXPECT_EQ(formation.m_Team[1].m_LineUpHeroID[1], kBig);
}

TEST(HeroesFormationTest, NoTeamGivesAnEmptyListAndANewTeamSevenZeros) {
    HeroesFormation formation;
    // No team gives no group at all, while a team nobody has filled still takes its full 6 + 1
    // places.
    EXPECT_TRUE(formation.ToListServerHeroId().empty());
    formation.m_Team.emplace_back();
    EXPECT_EQ(formation.ToListServerHeroId(), std::vector<int64_t>(7, 0));
}

TEST(HeroesFormationTest, ATeamReadWithAnotherSlotCountStillSendsSixSlots) {
    HeroesFormation formation;
    // The two slots are padded with four zeros and the seven are cut after the sixth, so id 7 is
    // dropped. Without this the pets would leave indexes 6 and 13, and a reader counting in sevens
    // would take a hero for a pet.
    formation.m_Team = {Team({5, 6}, 1), Team({1, 2, 3, 4, 5, 6, 7}, 2)};
    EXPECT_EQ(formation.ToListServerHeroId(),
              (std::vector<int64_t>{5, 6, 0, 0, 0, 0, 1, 1, 2, 3, 4, 5, 6, 2}));
}

// slots and pets run in parallel, one entry for each team expected, because the test reads both
// with the same index.
struct ImportCase {
    const char* name;
    std::vector<int64_t> serverForm;
    std::vector<std::vector<int64_t>> slots;  // per team read
    std::vector<int32_t> pets;
};

class HeroesFormationImportTest : public ::testing::TestWithParam<ImportCase> {};

TEST_P(HeroesFormationImportTest, ReadsWholeGroupsOfSevenKeepingEveryId) {
    const ImportCase& c = GetParam();
    HeroesFormation formation;
    formation.m_Team = {Team({1, 1, 1, 1, 1, 1}, 1)};  // replaced, never kept
    formation.ImportFromListServerHeroId(c.serverForm);
    // This has to stop the test: with fewer teams than expected, the loop below would index past
    // the end of m_Team.
    ASSERT_EQ(formation.m_Team.size(), c.slots.size());
    for (size_t t = 0; t < c.slots.size(); ++t) {
        EXPECT_EQ(formation.m_Team[t].m_LineUpHeroID, c.slots[t]) << "team " << t;
        EXPECT_EQ(formation.m_Team[t].m_PetId, c.pets[t]) << "team " << t;
    }
}

// Cut to 32 bits this would be 12, a believable id, so a narrowing shows as a wrong hero and not
// as an empty slot.
constexpr int64_t kWide = (int64_t{1} << 33) + 12;

// The number of teams is the length divided by seven, rounded down: eight values give one team and
// lose the 9, six give none, fourteen give two. Negative numbers pass unchanged, both as a hero
// and as a pet.
INSTANTIATE_TEST_SUITE_P(
    ServerForms, HeroesFormationImportTest,
    ::testing::Values(
        ImportCase{"TrailingValueIgnored", {12, 0, 0, 15, 0, 0, 4, 9}, {{12, 0, 0, 15, 0, 0}}, {4}},
        ImportCase{"SixValuesGiveNoTeam", {12, 0, 0, 15, 0, 0}, {}, {}},
        ImportCase{"EmptyGivesNoTeam", {}, {}, {}},
        ImportCase{"NegativeIdKept", {-7, 0, 0, 0, 0, 0, -1}, {{-7, 0, 0, 0, 0, 0}}, {-1}},
        ImportCase{"SixtyFourBitIdKept", {kWide, 0, 0, 0, 0, 0, 0}, {{kWide, 0, 0, 0, 0, 0}}, {0}},
        ImportCase{"TwoTeams",
                   {1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0, 9, 2},
                   {{1, 2, 3, 4, 5, 6}, {8, 0, 0, 0, 0, 9}},
                   {7, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeroesFormationTest, ServerFormRoundTripsTheExampleTeam) {
    HeroesFormation formation;
    formation.m_Team = {Team({12, 0, 0, 15, 0, 0}, 4)};
    const auto form = formation.ToListServerHeroId();
    EXPECT_EQ(form, (std::vector<int64_t>{12, 0, 0, 15, 0, 0, 4}));
    HeroesFormation back;
    back.ImportFromListServerHeroId(form);
    EXPECT_EQ(back.ToListServerHeroId(), form);
    // The text form puts an underscore before each number, the first included, and ends with the
    // pet like the server form.
    EXPECT_EQ(formation.GetStringListHeroID(), "_12_0_0_15_0_0_4");
}

TEST(HeroesFormationTest, TeamsOfEmptySlotsAreNotAnEmptyFormation) {
    HeroesFormation formation;
    EXPECT_TRUE(formation.IsFormationEmpty());
    formation.m_Team.emplace_back();
    // Emptiness goes by the number of teams, not of heroes: one team with six zero slots already
    // makes the formation non-empty.
    EXPECT_FALSE(formation.IsFormationEmpty());
    EXPECT_EQ(formation.GetTeamLastIsNoFullHero(), 0);
    EXPECT_EQ(formation.m_Team[0].CountHero(), 0);
    EXPECT_FALSE(formation.m_Team[0].Fullable());
}

TEST(HeroesFormationTest, IndexOfTeamFullTeamsAndClear) {
    HeroesFormation formation;
    formation.m_Team = {Team({1, 2, 3, 4, 5, 6}, 3), Team({7, 0, 0, 0, 0, 0}, 5)};
    EXPECT_EQ(formation.GetIndexTeam(3), 0);
    EXPECT_EQ(formation.GetIndexTeam(7), 1);
    // Team indexes start at 0, so a hero in no team has to give -1.
    EXPECT_EQ(formation.GetIndexTeam(99), -1);
    EXPECT_EQ(formation.GetTeamLastIsNoFullHero(), 1);
    // The second argument holds the number of heroes wanted for each team. Team 1 has one hero,
    // which falls short of 6 but meets 1.
    EXPECT_TRUE(formation.TeamIsFull(0, {6, 6}));
    EXPECT_FALSE(formation.TeamIsFull(1, {6, 6}));
    EXPECT_TRUE(formation.TeamIsFull(1, {6, 1}));
    // Heroes are counted by filled slots, 6 + 1 = 7, and slots by team, 2 * 6 = 12.
    EXPECT_EQ(formation.NumberHeroes(), 7);
    EXPECT_EQ(formation.NumberSlot(), 12);

    // Clearing empties the slots and pets but keeps the teams, so a line-up of two teams is still
    // one of two teams afterwards.
    formation.Clear();
    ASSERT_EQ(formation.m_Team.size(), 2u);
    for (const auto& team : formation.m_Team) {
        EXPECT_EQ(team.m_LineUpHeroID, std::vector<int64_t>(6, 0));
        EXPECT_EQ(team.m_PetId, 0);
    }
    // Team 0 does not exist here; the answer is false rather than a read outside the list.
    EXPECT_FALSE(HeroesFormation().TeamIsFull(0, {6}));
}

TEST(HeroesFormationTest, SlotListsOfTheFirstTeamsKeepWideIds) {
    HeroesFormation formation;
    EXPECT_TRUE(formation.GetListHeroId().empty());
    formation.m_Team = {Team({kWide, 0, 0, 0, 0, 1}, 0), Team({2, 0, 0, 0, 0, 0}, 0)};
    EXPECT_EQ(formation.GetListHeroId(), (std::vector<int64_t>{kWide, 0, 0, 0, 0, 1}));
    // Two teams joined give 12 entries, and index 6 is the first slot of the second team. The pets
    // are left out of these lists.
    EXPECT_EQ(formation.GetListTrialHeroMeId().size(), 12u);
    EXPECT_EQ(formation.GetListTrialHeroMeId()[6], 2);
    EXPECT_TRUE(formation.GetListAllStarHeroMeId().empty());  // needs three teams
}

TEST(HeroesTeamTest, SwapExchangesTwoSlotsAndIgnoresOutsideIndexes) {
    HeroesTeam team = Team({1, 2, 3, 4, 5, 6}, 0);
    team.Swap(0, 5);
    EXPECT_EQ(team.m_LineUpHeroID, (std::vector<int64_t>{6, 2, 3, 4, 5, 1}));
    // Index 6 is one past the last slot, so the call changes nothing and slot 0 keeps the 6 from
    // the swap before.
    team.Swap(0, 6);
    EXPECT_EQ(team.m_LineUpHeroID[0], 6);
    team.Reset();
    EXPECT_EQ(team.CountHero(), 0);
}

// Heroes made by Hero go into a list handed to the call under test, not into the inventory; only
// pets are looked up there.
class HeroesFormationHeroesTest : public DbFixture {
protected:
    std::shared_ptr<HeroModel> Hero(int64_t id, int spineKey, int64_t power) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_SpineKey = spineKey;
        hero->mp_PowerFromServer = power;
        return hero;
    }
};

TEST_F(HeroesFormationHeroesTest, SameKindInTeam) {
    const HeroesFormation::HeroList heroes = {Hero(1, 50, 0), Hero(2, 50, 0), Hero(3, 60, 0)};
    HeroesFormation formation;
    formation.m_Team = {Team({1, 0, 0, 0, 0, 0}, 0)};
    EXPECT_FALSE(formation.HeroSpineInTeam(1, 0, heroes));  // the hero itself
    EXPECT_TRUE(formation.HeroSpineInTeam(2, 0, heroes));   // another id of kind 50
    EXPECT_FALSE(formation.HeroSpineInTeam(3, 0, heroes));
    // Unknown hero: logged, kind 0, which no placed hero has.
    EXPECT_FALSE(formation.HeroSpineInTeam(77, 0, heroes));
    // The id is joined to the text without a space, so the whole message is matched as written.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't found :77"));
}

TEST_F(HeroesFormationHeroesTest, PowerCountsFoundHeroesAndOwnedPets) {
    const HeroesFormation::HeroList heroes = {Hero(1, 1, 100), Hero(kWide, 2, 40)};
    auto pets = std::make_shared<PlayerInventory::List<PetModel>>();
    // The last argument is the power this pet adds to the sum, 25.
    pets->push_back(std::make_shared<PetModel>(3, 1, 1, 25));
    PlayerInventory::GetInstance().SetPetModels(pets);
    HeroesFormation formation;
    formation.m_Team = {Team({1, 0, 99, 0, 0, 0}, 3), Team({kWide, 0, 0, 0, 0, 0}, 8)};
    // Hero 99 and pet 8 are not there and add nothing.
    EXPECT_EQ(HeroesFormation::GetPower(formation, heroes), 100 + 25 + 40);
}

TEST_F(HeroesFormationHeroesTest, SavedFormReadsBackThroughTheSettings) {
    GameContext::GetIntance().m_UserId = 42;
    HeroesFormation formation;
    formation.m_Team = {Team({kWide, 0, 0, 15, 0, 0}, -1)};
    const std::string text = SettingManager::ConvertHeroesFormationToString(formation);
    // These names are part of the stored text, so renaming one would leave line-ups already saved
    // under the old name unread.
    for (const char* key : {"\"m_Team\"", "\"m_LineUpHeroID\"", "\"m_PetId\""})
        EXPECT_NE(text.find(key), std::string::npos) << key;
    SettingManager::SaveFormation("KEY_FORMATION_TOWER_1", formation);
    const HeroesFormation back = SettingManager::GetFormation("KEY_FORMATION_TOWER_1");
    EXPECT_EQ(back.ToListServerHeroId(), formation.ToListServerHeroId());
    // A key with nothing stored gives a formation without teams, not an error.
    EXPECT_TRUE(SettingManager::GetFormation("never_saved").IsFormationEmpty());
}

}  // namespace
