// The pet list reply read once for the start-up load and the pet scene; pet caps, buffs and ruins.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/testing/LogCapture.h"
#include "formation/PetModel.h"
#include "formation/pets/PetFixture.h"
#include "formation/pets/PetList.h"
#include "net/NetworkController.h"
#include "net/proto/Envelope.h"
#include "state/DbFixture.h"
#include "state/items/PlayerInventory.h"

namespace {

using pettest::AddCataloguePet;

// Covers the path from pet list reply to player data, and the PetModel rules for caps, passive
// buffs and ruins. Reply encodes number vectors the way the server sends them; PetList::Read turns
// those bytes into owned records plus a marked, sorted copy of the catalogue, and
// ReadIntoInventory also hands the owned records to the shared PlayerInventory. The remaining
// tests need no reply and work on PetModel or PetBuffDescription directly. Catalogue pets must be
// in the static store before a reply is read, or no id can match.
engine::Bytes Reply(const std::vector<std::vector<int64_t>>& vectors) {
    pbdson::ListCommonVector list;
    for (const auto& numbers : vectors) {
        pbdson::CommonVector v;
        v.aLong() = numbers;
        list.aVector().push_back(v);
    }
    return NetworkController::Selialize(list);
}

// Three catalogue pets with ids 1 to 3 are the ground for the list tests; an id beyond them has no
// catalogue entry.
class PetListTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        AddCataloguePet(1, "Pip");
        AddCataloguePet(2, "Bramble");
        AddCataloguePet(3, "Cinder");
    }
    static std::vector<int> Ids(const PetList::List& pets) {
        std::vector<int> ids;
        for (const auto& p : pets) ids.push_back(p->m_PetId);
        return ids;
    }
};

TEST_F(PetListTest, NoVectorsLeaveEveryCataloguePetInactiveAndNoOwnedPet) {
    // A list of no vectors encodes as no bytes: a new player's reply comes without a body.
    const engine::Bytes empty = Reply({});
    // A null pointer stands for a reply without a body and must give the same result as an empty
    // one.
    for (const engine::Bytes* data : {&empty, static_cast<const engine::Bytes*>(nullptr)}) {
        SCOPED_TRACE(data ? "no vectors" : "no body");
        // This local capture hides the fixture's log, so the warning count starts afresh on each
        // pass.
        engine::testing::LogCapture log;
        const std::optional<PetList> list = PetList::Read(data);
        ASSERT_TRUE(list.has_value());
        EXPECT_TRUE(list->m_Owned.empty());
        ASSERT_EQ(list->m_Catalogue.size(), 3u);
        for (const auto& pet : list->m_Catalogue) EXPECT_FALSE(pet->m_Activated);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
    }
    // The static records themselves are never marked.
    for (const auto& pet : dbfixture::Db().m_ListPetModel) EXPECT_FALSE(pet->m_Activated);
}

TEST_F(PetListTest, AnUnreadableReplyLeavesThePlayersPetsAsTheyWere) {
    const engine::Bytes owned = Reply({{2, 10, 1, 1, 0, 0, 0, 0, 0, 0, 150}});
    const engine::Bytes garbage = {0xFF, 0xFF, 0xFF};
    // One byte short, the last number is cut off, which must fail the whole read instead of
    // yielding a partial list.
    const engine::Bytes truncated(owned.begin(), owned.end() - 1);
    for (const engine::Bytes* data : {&garbage, &truncated}) {
        SCOPED_TRACE(data->size());
        // The good reply is read again on each pass, so the checks below compare against known
        // values whatever the previous bad reply did.
        ASSERT_TRUE(PetList::ReadIntoInventory(&owned).has_value());
        EXPECT_FALSE(PetList::Read(data).has_value());
        EXPECT_FALSE(PetList::ReadIntoInventory(data).has_value());
        auto pet = PlayerInventory::GetInstance().GetPetModel(2);
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->m_Level, 10);
        EXPECT_EQ(pet->m_Power, 150);
    }
}

TEST_F(PetListTest, AFullVectorMarksTheCataloguePetAndTheOwnedRecordKeepsFourNumbers) {
    // The vector starts with id 2, level 45 and tier 2, goes on with skill levels 30 and 12, and
    // holds the power, 2400, as its eleventh number.
    const engine::Bytes data = Reply({{2, 45, 2, 30, 12, 0, 0, 0, 0, 0, 2400}});
    const PetList list = PetList::Read(&data).value();
    ASSERT_EQ(list.m_Owned.size(), 1u);
    const PetModel& owned = *list.m_Owned[0];
    EXPECT_EQ(owned.m_PetId, 2);
    EXPECT_EQ(owned.m_Level, 45);
    EXPECT_EQ(owned.m_Tier, 2);
    EXPECT_EQ(owned.m_Power, 2400);
    EXPECT_EQ(owned.m_Skill1Level, 1);  // start values: only id, level, tier and power are read
    EXPECT_EQ(owned.m_Skill2Level, 0);
    // The owned pet sorts to the front, because 45 is above the level of the untouched pets.
    const auto& shown = *list.m_Catalogue[0];
    EXPECT_EQ(shown.m_PetId, 2);
    EXPECT_TRUE(shown.m_Activated);
    EXPECT_EQ(shown.m_Skill1Level, 30);
    EXPECT_EQ(shown.m_Skill2Level, 12);
    EXPECT_EQ(shown.m_Power, 2400);
}

TEST_F(PetListTest, AShortVectorReadsMissingNumbersAsZero) {
    // Only id, level and tier are sent. The zeros overwrite the shown pet's start values, so even
    // skill 1, which starts at 1, reads 0.
    const engine::Bytes data = Reply({{3, 7, 1}});
    const PetList list = PetList::Read(&data).value();
    ASSERT_EQ(list.m_Owned.size(), 1u);
    EXPECT_EQ(list.m_Owned[0]->m_Power, 0);
    const PetModel& shown = *list.m_Catalogue[0];
    ASSERT_EQ(shown.m_PetId, 3);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(shown.GetSkillLevel(s), 0) << s;
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(shown.GetRuinLevel(r), 0) << r;
    EXPECT_EQ(shown.m_Power, 0);
}

TEST_F(PetListTest, TheCatalogueMatchesTheIdsLowThirtyTwoBits) {
    // This is 21474836481, whose low 32 bits are 1, so the catalogue lookup finds pet 1 even
    // though the full number differs.
    const int64_t wide = (int64_t{5} << 32) + 1;
    const engine::Bytes data = Reply({{wide, 9, 1}, {77, 4, 1}});
    const PetList list = PetList::Read(&data).value();
    // Both are owned records; only the first names a catalogue pet (77 is none).
    ASSERT_EQ(list.m_Owned.size(), 2u);
    int activated = 0;
    for (const auto& pet : list.m_Catalogue) activated += pet->m_Activated ? 1 : 0;
    EXPECT_EQ(activated, 1);
    EXPECT_EQ(list.m_Catalogue[0]->m_PetId, 1);
    EXPECT_EQ(list.m_Catalogue[0]->m_Level, 9);
}

TEST_F(PetListTest, DisplayOrderIsLevelThenOwnedFirst) {
    const engine::Bytes data = Reply({{3, 1, 1}, {1, 20, 1}});
    // Higher levels come first, and ownership decides ties. Catalogue order alone would put pet 2
    // before pet 3, so the result shows the tie rule at work.
    const PetList list = PetList::Read(&data).value();
    // Pet 1 level 20; pets 3 (owned) and 2 (not) both at level 1.
    EXPECT_EQ(Ids(list.m_Catalogue), (std::vector<int>{1, 3, 2}));
}

TEST_F(PetListTest, TheInitialLoadAndTheSceneFillTheInventoryAlike) {
    const engine::Bytes data = Reply({{2, 10, 1, 1, 0, 0, 0, 0, 0, 0, 150}});
    PetList::ReadIntoInventory(&data);
    auto owned = PlayerInventory::GetInstance().GetPetModel(2);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->m_Level, 10);
    EXPECT_EQ(owned->m_Power, 150);
    // The inventory receives owned pets only; a catalogue pet missing from the reply is not found
    // there.
    EXPECT_EQ(PlayerInventory::GetInstance().GetPetModel(1), nullptr);
}

// One tier and level with the cap expected for the tier and whether the pet may evolve.
struct CapCase {
    int tier;
    int level;
    int cap;
    bool evolve;
};

class PetCapTest : public ::testing::TestWithParam<CapCase> {};

// Tiers 1 to 3 cap at 30, 60 and 90, while tier 4 jumps to 180 instead of 120. Evolving needs the
// level to reach the cap and a further tier to exist: level 29 of 30 is refused, and so is tier 4
// at 180.
TEST_P(PetCapTest, CapIsTierTimesThirtyAndOneEightyAtTheLastTier) {
    const CapCase& c = GetParam();
    PetModel pet;
    pet.m_Tier = c.tier;
    pet.m_Level = c.level;
    EXPECT_EQ(PetModel::GetMaxLevel(c.tier), c.cap);
    EXPECT_EQ(pet.CanEvolve(), c.evolve);
}

INSTANTIATE_TEST_SUITE_P(Tiers, PetCapTest,
                         ::testing::Values(CapCase{1, 29, 30, false}, CapCase{1, 30, 30, true},
                                           CapCase{2, 60, 60, true}, CapCase{3, 90, 90, true},
                                           CapCase{4, 120, 180, false}, CapCase{4, 180, 180, false}));

struct FormatCase {
    const char* key;
    float value;
    const char* text;
};

class PetBuffFormatTest : public ::testing::TestWithParam<FormatCase> {};

// Keys such as crit and hit hold tenths of a percent, so 25 reads 2.5%. The armp key holds a
// fraction, so 0.129 becomes 12.9 and is cut to 12%. Other keys, unknown ones included, lose their
// decimals towards zero: -3.7 reads -3.
TEST_P(PetBuffFormatTest, ValuesAreWordedByTheirKey) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(PetBuffDescription::GetStringPointAuraForPet(c.key, c.value), c.text);
}

INSTANTIATE_TEST_SUITE_P(Keys, PetBuffFormatTest,
                         ::testing::Values(FormatCase{"crit", 25, "2.5%"}, FormatCase{"hit", 50, "5%"},
                                           FormatCase{"CRITTIME", 125, "12.5%"},
                                           FormatCase{"armp", 0.05f, "5%"}, FormatCase{"armp", 0.129f, "12%"},
                                           FormatCase{"atk", 12.9f, "12"}, FormatCase{"hp", -3.7f, "-3"},
                                           FormatCase{"mystery", 7.5f, "7"}));

TEST(PetBuffDescriptionTest, SameKeysMergeAndKeysDifferingInCaseStayApart) {
    PetBuffDescription sum;
    sum.AddListBuffData({{"atk", 5}, {"atk", 10}, {"ATK", 1}});
    PetBuffDescription other;
    other.AddListBuffData({{"atk", 2}, {"crit", 25}});
    // Merging adds to existing keys and creates new ones: atk becomes 5 + 10 + 2 = 17, ATK stays
    // at 1, and crit arrives as the third key.
    sum.AddHtbBuffData(other.m_HtbBuff);
    EXPECT_EQ(sum.m_HtbBuff.size(), 3u);
    EXPECT_FLOAT_EQ(sum.m_HtbBuff.at("atk"), 17);
    EXPECT_FLOAT_EQ(sum.m_HtbBuff.at("ATK"), 1);
    // Both attack keys read as attack; an unknown key names and pictures itself.
    EXPECT_EQ(PetBuffDescription::GetNameForPetAuraKey("ATK"),
              PetBuffDescription::GetNameForPetAuraKey("atk"));
    // Names and icons are looked up without regard to case, unlike the keys of the sum itself.
    EXPECT_EQ(PetBuffDescription::GetIconForPetAuraKey("Atk"), "icon_attack");
    EXPECT_EQ(PetBuffDescription::GetNameForPetAuraKey("zzz"), "zzz");
    EXPECT_EQ(PetBuffDescription::GetIconForPetAuraKey("zzz"), "zzz");
}

class PetPassiveTest : public DbFixture {};

TEST_F(PetPassiveTest, DescriptionOfALevelAndOutOfRangeRequests) {
    dbfixture::UseKeyTexts({"MISC_2_BONUS_STRONG", "LBL_TITLE_ATTACK", "LBL_CRITICAL"});
    // Skill 1 gets two levels and the other three skills get none.
    auto pet = AddCataloguePet(1, "Pip", {{{{"atk", 5}}, {{"atk", 10}, {"crit", 25}}}});
    // The skill index counts from zero but the level from one, so (0, 2) is the second level of
    // the first skill.
    EXPECT_EQ(pet->GetPassiveBuffDescription(0, 2).GetStringDescription(),
              "{MISC_2_BONUS_STRONG}\n{LBL_TITLE_ATTACK} : 10, {LBL_CRITICAL} : 2.5%");
    // Levels 0 and 3 fall outside the two that exist, index 1 has no levels, and 4 and -1 are no
    // skill at all. Each request still returns the heading line with nothing under it.
    for (auto [index, level] :
         {std::pair{0, 0}, std::pair{0, 3}, std::pair{1, 1}, std::pair{4, 1}, std::pair{-1, 1}})
        EXPECT_EQ(pet->GetPassiveBuffDescription(index, level).GetStringDescription(),
                  "{MISC_2_BONUS_STRONG}\n")
            << index << "/" << level;
}

TEST_F(PetPassiveTest, RuinFourIsRefusedAndRebirthResets) {
    PetModel pet;
    pet.SetRuinLevel(1, 5);
    // There are three ruins, so id 4 is logged as an error and leaves all three levels as they
    // were.
    pet.SetRuinLevel(4, 10);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "------- ERROR: Invalid ruin id 4"));
    EXPECT_EQ(pet.m_Ruin1Level, 5);
    EXPECT_EQ(pet.m_Ruin2Level, 0);
    EXPECT_EQ(pet.m_Ruin3Level, 0);
    pet.m_Level = 90;
    pet.m_Tier = 3;
    pet.m_Skill3Level = 4;
    // Rebirth returns level, tier and skill 1 to 1, whereas skill 3 and ruin 1 drop to 0.
    pet.ResetToNewBornState();
    EXPECT_EQ(pet.m_Level, 1);
    EXPECT_EQ(pet.m_Tier, 1);
    EXPECT_EQ(pet.m_Skill1Level, 1);
    EXPECT_EQ(pet.m_Skill3Level, 0);
    EXPECT_EQ(pet.m_Ruin1Level, 0);
}

}  // namespace
