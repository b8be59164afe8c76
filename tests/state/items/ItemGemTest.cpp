// The gem record reader shared by the initial load, the gem push and the enemy gem reply, in both of
// its forms, and the whole 64-bit gem id kept through the inventory's look-ups.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/proto/Messages.h"
#include "state/DbFixture.h"
#include "state/items/ItemGem.h"
#include "state/items/PlayerInventory.h"

namespace {

using Form = ItemGem::RecordForm;
// An id cut to 32 bits would equal that of the plain gem 17, which is the clash the look-up test
// sets up.
constexpr int64_t kBig = (int64_t{5} << 32) + 17;  // low 32 bits read 17

// A record is two parallel arrays. The whole form used here has six numbers and two texts, the
// texts holding comma-separated pairs.
pbdson::CommonVector Record(std::vector<int64_t> longs, std::vector<std::string> texts) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    v.aString() = std::move(texts);
    return v;
}

// The expected result is listed for each form, because the same flaw can make the strict form
// return null while the lenient one still yields a gem.
struct RecordCase {
    const char* name;
    std::vector<int64_t> longs;
    std::vector<std::string> texts;
    bool strictReads;
    bool lenientReads;
    size_t lenientPoints;  // pairs read by the lenient form
};

class GemRecordTest : public ::testing::TestWithParam<RecordCase> {};

TEST_P(GemRecordTest, StrictRefusesFlawsLenientReadsWhatIsWhole) {
    const RecordCase& c = GetParam();
    const auto record = Record(c.longs, c.texts);
    EXPECT_EQ(ItemGem::FromRecord(record, Form::Strict) != nullptr, c.strictReads) << c.name;
    auto lenient = ItemGem::FromRecord(record, Form::Lenient);
    // Uses ASSERT so that the test stops at a wrong result. The point count below is then compared
    // only when a gem was expected and returned.
    ASSERT_EQ(lenient != nullptr, c.lenientReads) << c.name;
    if (lenient) {
        EXPECT_EQ(lenient->lstPoint->size(), c.lenientPoints) << c.name;
    }
}

// In the lenient form complete pairs count until the text goes wrong: "1,10,2,20" gives two,
// "1,10,2" drops the lone 2 and gives one, and "1,10,x,4" also gives one. Empty texts are no flaw,
// so even the strict form accepts them, with no points.
INSTANTIATE_TEST_SUITE_P(
    Table, GemRecordTest,
    ::testing::Values(RecordCase{"whole", {1, 0, 0, 2, 1, 3}, {"1,10,2,20", "3,5"}, true, true, 2},
                      RecordCase{"five numbers", {1, 0, 0, 2, 1}, {"1,10", ""}, false, true, 1},
                      RecordCase{"one text", {1, 0, 0, 2, 1, 3}, {"1,10"}, false, true, 1},
                      RecordCase{"odd points", {1, 0, 0, 2, 1, 3}, {"1,10,2", ""}, false, true, 1},
                      RecordCase{"not a number", {1, 0, 0, 2, 1, 3}, {"1,10,x,4", ""}, false, true, 1},
                      RecordCase{"empty texts", {1, 0, 0, 2, 1, 3}, {"", ""}, true, true, 0}));

TEST(GemRecordFieldsTest, KeepsTheWholeIdAndMarksAWornGem) {
    auto gem = ItemGem::FromRecord(Record({kBig, 9, 77, 4, 1, 3}, {"1,100", "2,5"}));
    ASSERT_TRUE(gem);
    EXPECT_EQ(gem->m_GemId, kBig);
    EXPECT_EQ(gem->GemId(), kBig);
    // The item key keeps just the low 32 bits of the id, so two gems can share one. Code that must
    // tell gems apart has to use the 64-bit id.
    EXPECT_EQ(gem->m_ItemKey, 17);
    EXPECT_EQ(gem->m_NftId, 9);
    EXPECT_EQ(gem->m_HeroId, 77);
    EXPECT_EQ(gem->m_SetType, 4);
    EXPECT_EQ(gem->m_Class, HeroClass::MAGE);
    EXPECT_EQ(gem->m_Number, 1);
    // The record names hero 77 as the wearer, so the gem's single piece is already counted as
    // used.
    EXPECT_EQ(gem->m_NumberUsed, 1);
    // The second text becomes the first entry of the set points, as the pair 2 and 5.
    EXPECT_EQ((*gem->lstPointSet)[0].points, (std::vector<int>{2, 5}));
}

class GemIdLookUpTest : public DbFixture {};

TEST_F(GemIdLookUpTest, LookUpsAndWornCountsCompareAll64Bits) {
    auto& inv = PlayerInventory::GetInstance();
    auto big = ItemGem::FromRecord(Record({kBig, 0, 0, 1, 1, 1}, {"", ""}));
    auto small = ItemGem::FromRecord(Record({17, 0, 0, 1, 1, 1}, {"", ""}));
    inv.AddItemGem(big);
    inv.AddItemGem(small);
    ASSERT_EQ(inv.m_LstItemGem.size(), 2u) << "same low bits, two gems";
    EXPECT_EQ(inv.GetItemGem(kBig), big);
    EXPECT_EQ(inv.GetItemGem(17), small);

    auto hero = std::make_shared<HeroModel>();
    hero->m_HeroKey = 1;
    hero->m_GemSlot2Key = kBig;
    // The hero must be in the inventory before the recount, which derives the used numbers from
    // the gem ids in the heroes' slots. Only the gem whose full id matches is marked as used.
    inv.m_LstHeroModel = {hero};
    inv.UpdateNumberItemUsed();
    EXPECT_EQ(big->m_NumberUsed, 1);
    EXPECT_EQ(small->m_NumberUsed, 0);
}

}  // namespace
