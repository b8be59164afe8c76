// The epic equipment replies: the locked [0], the full layout of 264/267 and 268, and short replies
// that are logged and change nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineFixture.h"
#include "heroes/info/EpicEquipmentCodec.h"

namespace {

using epiccodec::Vectors;

// 264/267: values, six fee lists, flags, caps.
Vectors FullInfo() {
    // The twelve values run attack level, normal, tier and percent, then the same four for armor,
    // then the next normal and percent of attack and of armor. They all differ, so two swapped
    // positions cannot go unnoticed.
    return {{5, 1200, 3, 15, 6, 900, 2, 12, 1300, 16, 950, 13},
            {11},
            {12, 13},
            {14},
            {21},
            {22, 23},
            {24},
            {1, 0, 0, 1},
            {80, 15}};
}

// 268: the same values and fee lists, then preview, received, flags, caps.
Vectors FullReroll() {
    Vectors v = FullInfo();
    // Drops the old flags and caps and keeps the values with their six fee lists. The four vectors
    // added next make eleven, with the flags at index 9 and the caps at index 10.
    v.resize(7);
    // The flags are the exact opposite of those in the 264/267 reply, so the two layouts give
    // different results for each flag.
    v.insert(v.end(), {{2, 100}, {1, 9000, 500}, {0, 1, 1, 0}, {80, 15}});
    return v;
}

struct ShortCase {
    const char* name;
    // A plain function pointer is enough because the cuts capture nothing; each one edits the
    // vectors it is given.
    void (*cut)(Vectors&);
};

class EpicEquipmentCodecTest : public engine::testing::EngineFixture {
protected:
    // Each cut of the full reply is refused with a log line.
    template <class Parse, size_t N>
    void ExpectRefused(Parse parse, const Vectors& full, const ShortCase (&cases)[N]) {
        for (const auto& c : cases) {
            // Every case cuts a fresh copy, so the cuts do not add up.
            Vectors v = full;
            c.cut(v);
            // Without clearing, the warning from an earlier case would satisfy the check for this
            // one.
            log.Clear();
            EXPECT_FALSE(parse(v)) << c.name;
            EXPECT_TRUE(log.Contains(engine::LogType::Warning, "reply too short")) << c.name;
        }
    }
};

TEST_F(EpicEquipmentCodecTest, SingleZeroIsALockedRecordWithNothingElse) {
    // One vector holding a single 0 is the whole locked form. A record still comes back, with the
    // lock set and the other fields at their defaults, so "locked" and "refused" can be told
    // apart.
    auto record = epiccodec::ParseInfo({{0}});
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->isLock);
    EXPECT_EQ(record->attackLevel, 0);
    EXPECT_TRUE(record->listFeeEnhanceAttack.empty());
    EXPECT_FALSE(record->haveNotifyEnhanceATK);
}

TEST_F(EpicEquipmentCodecTest, FullInfoFillsEveryFieldByPosition) {
    auto e = epiccodec::ParseInfo(FullInfo());
    ASSERT_TRUE(e);
    EXPECT_FALSE(e->isLock);
    EXPECT_EQ(e->attackLevel, 5);
    EXPECT_EQ(e->attackNormal, 1200);
    EXPECT_EQ(e->attackTier, 3);
    EXPECT_EQ(e->attackPercent, 15);
    EXPECT_EQ(e->armorLevel, 6);
    EXPECT_EQ(e->armorNormal, 900);
    EXPECT_EQ(e->armorTier, 2);
    EXPECT_EQ(e->armorPercent, 12);
    EXPECT_EQ(e->nextAttackNormal, 1300);
    EXPECT_EQ(e->nextAttackPercent, 16);
    EXPECT_EQ(e->nextArmorNormal, 950);
    EXPECT_EQ(e->nextArmorPercent, 13);
    // The fee lists are read in order from vectors 1 to 6: enhance, upgrade item and upgrade asset
    // for attack, then the same three for armor.
    EXPECT_EQ(e->listFeeEnhanceAttack, (std::vector<int64_t>{11}));
    EXPECT_EQ(e->listFeeUpgradeItemAttack, (std::vector<int64_t>{12, 13}));
    EXPECT_EQ(e->listFeeUpgradeAssetAttack, (std::vector<int64_t>{14}));
    EXPECT_EQ(e->listFeeEnhanceArmor, (std::vector<int64_t>{21}));
    EXPECT_EQ(e->listFeeUpgradeItemArmor, (std::vector<int64_t>{22, 23}));
    EXPECT_EQ(e->listFeeUpGradeAssetArmor, (std::vector<int64_t>{24}));
    EXPECT_TRUE(e->haveNotifyEnhanceATK);
    EXPECT_FALSE(e->haveNotifyUpgradeATK);
    EXPECT_FALSE(e->haveNotifyEnhanceArmor);
    EXPECT_TRUE(e->haveNotifyUpgradeArmor);
    EXPECT_EQ(e->maxLevelEnhance, 80);
    EXPECT_EQ(e->maxLeveUpgrade, 15);
    EXPECT_TRUE(log.Contains(engine::LogType::Info, "------ Epic info vector 7: 1 0 0 1"));
}

TEST_F(EpicEquipmentCodecTest, ShortInfoRepliesAreLoggedAndGiveNothing) {
    // A lone vector is accepted only if it holds exactly one 0, and {0} followed by a second
    // vector is neither locked nor full. The remaining cuts stop one short of each minimum: nine
    // vectors, twelve values, four flags and two caps.
    const ShortCase cases[] = {
        {"no vectors", [](Vectors& v) { v.clear(); }},
        {"single non-zero", [](Vectors& v) { v = {{1}}; }},
        {"single empty", [](Vectors& v) { v = {{}}; }},
        {"zero with more vectors",
         [](Vectors& v) {
             v = {{0}, {1}};
         }},
        {"eight vectors", [](Vectors& v) { v.pop_back(); }},
        {"vector 0 of eleven", [](Vectors& v) { v[0].pop_back(); }},
        {"three flags", [](Vectors& v) { v[7].pop_back(); }},
        {"one cap", [](Vectors& v) { v[8].pop_back(); }},
    };
    ExpectRefused(epiccodec::ParseInfo, FullInfo(), cases);
}

TEST_F(EpicEquipmentCodecTest, RerollKeepsPreviewAndReceivedApartAndReadsItsOwnFlagAndCapVectors) {
    auto r = epiccodec::ParseReroll(FullReroll());
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->record.isLock);
    EXPECT_EQ(r->record.attackNormal, 1200);
    EXPECT_EQ(r->record.listFeeUpGradeAssetArmor, (std::vector<int64_t>{24}));
    // Preview and received come from vectors 7 and 8 and are kept beside the record as they
    // arrived, so they may have different lengths.
    EXPECT_EQ(r->preview, (std::vector<int64_t>{2, 100}));
    EXPECT_EQ(r->received, (std::vector<int64_t>{1, 9000, 500}));
    // The flags 0 1 1 0 come from vector 9, after the two extra lists, and are read in the order
    // enhance and upgrade of attack, then of armor.
    EXPECT_FALSE(r->record.haveNotifyEnhanceATK);
    EXPECT_TRUE(r->record.haveNotifyUpgradeATK);
    EXPECT_TRUE(r->record.haveNotifyEnhanceArmor);
    EXPECT_FALSE(r->record.haveNotifyUpgradeArmor);
    EXPECT_EQ(r->record.maxLevelEnhance, 80);
    EXPECT_EQ(r->record.maxLeveUpgrade, 15);
}

TEST_F(EpicEquipmentCodecTest, ShortRerollRepliesAreLoggedAndGiveNothing) {
    // The minimum here is eleven vectors. The locked form {0}, which ParseInfo accepts, is refused
    // by this reader like any other short reply.
    const ShortCase cases[] = {
        {"ten vectors", [](Vectors& v) { v.pop_back(); }},
        {"the locked form", [](Vectors& v) { v = {{0}}; }},
        {"vector 0 of eleven", [](Vectors& v) { v[0].pop_back(); }},
        {"three flags", [](Vectors& v) { v[9].pop_back(); }},
        {"one cap", [](Vectors& v) { v[10].pop_back(); }},
    };
    ExpectRefused(epiccodec::ParseReroll, FullReroll(), cases);
}

}  // namespace
