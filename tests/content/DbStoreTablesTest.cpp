/*
 * Loads the store tables, namely VIP benefits, purchasable items and active product ids, and
 * checks the look-ups and texts built from them. Tests of the item table begin with LoadStore,
 * whose four rows are arranged so that ids share endings and pack rows mix with month cards. A
 * later load in the same test shows what a table keeps and what it replaces. Expected results sit
 * in small case tables, where an expected number of 0 stands for a null result.
 */
#include <gtest/gtest.h>

#include "content/TableFixture.h"
#include "shop/BenefitObject.h"
#include "shop/ItemIAPModel.h"
#include "state/context/Constants.h"

namespace {

using engine::LogType;

class DbStoreTablesTest : public TableFixture {
protected:
    // An ASSERT needs a function that returns void, and its failure ends LoadStore but not the
    // test that called it. Row 1 ends in "15" and precedes row 2, which ends in "5", so a look-up
    // comparing mere text endings would return the wrong row.
    void LoadStore() {
        ASSERT_TRUE(db().LoadConfigIAPItem(R"({
            "prefix_pack_android": "P", "prefix_month_android": "M",
            "iap_android": [
              {"idItem": 1, "typeItem": 0, "productID": "kestrow.pack.15", "pathIcon": "icon15", "cost": "15"},
              {"idItem": 2, "typeItem": 0, "productID": "kestrow.pack.5", "pathIcon": "", "cost": "5"},
              {"idItem": 3, "typeItem": 1, "productID": "kestrow.mc.5", "pathIcon": "mc", "cost": "{{9}}"},
              {"idItem": 4, "typeItem": 2, "productID": "kestrow.mc.10", "pathIcon": "mc2", "cost": "a{b"}
            ]})"));
    }
};

TEST_F(DbStoreTablesTest, VipEntriesByPosition) {
    EXPECT_EQ(db().CountLevelVIP(), 0);
    EXPECT_EQ(db().GetBenefit(1), nullptr);
    ASSERT_TRUE(db().LoadDbVipBenefit(R"([{"level": 10, "auto_battle": 5, "bonus": [1, 2, 3]},
        {"level": 20, "point": 1.5}, {"level": 30}, {"level": 40, "daily_bonus": [9]}])"));
    EXPECT_EQ(db().CountLevelVIP(), 4);
    struct Case {
        int level;
        int expectedLevelField;  // 0 = null
    } cases[] = {{0, 10}, {1, 10}, {2, 20}, {4, 40}, {9, 40}, {-1, 0}};
    // The argument is a position counted from 1, not the "level" field: GetBenefit(2) returns the
    // entry whose level is 20. Position 0 gives the first entry and 9, past the end, gives the
    // last of the four, but -1 gives null.
    for (const auto& c : cases) {
        auto entry = db().GetBenefit(c.level);
        if (c.expectedLevelField == 0) {
            EXPECT_EQ(entry, nullptr) << c.level;
        } else {
            ASSERT_NE(entry, nullptr) << c.level;
            EXPECT_EQ(entry->level, c.expectedLevelField) << c.level;
        }
    }
    EXPECT_EQ(db().GetBenefit(1)->bonus, (std::vector<int64_t>{1, 2, 3}));
    EXPECT_EQ(db().GetBenefit(1)->hero_storage, 0);  // missing key
    EXPECT_DOUBLE_EQ(db().GetBenefit(2)->point, 1.5);
    // A blank text keeps what was there; a malformed one fails the step.
    EXPECT_TRUE(db().LoadDbVipBenefit("  "));
    EXPECT_EQ(db().CountLevelVIP(), 4);
    // Here the text value "x" for a number makes the loader return false instead of throwing.
    EXPECT_FALSE(db().LoadDbVipBenefit(R"([{"level": "x"}])"));
}

TEST_F(DbStoreTablesTest, PackAndMonthLookupsCompareTheWholeLastPart) {
    LoadStore();
    struct Case {
        const char* key;
        bool month;
        int expectedId;  // 0 = null
    } cases[] = {
        {"kestrow.pack.5", false, 2},  // not the ".15" row that comes first
        {"other.15", false, 1},       {"5", false, 2},
        {"kestrow.pack.5", true, 3},                                // month look-up skips the pack row
        {"zentu.mc.10", true, 4},     {"kestrow.pack.", false, 0},  // empty last part matches no id
        {"kestrow.pack.7", false, 0}, {"x.10", false, 0},           // only a month card has it
    };
    for (const auto& c : cases) {
        // Both look-ups compare what follows the last dot, so "other.15" finds row 1 although its
        // front part differs. The pack look-up takes typeItem 0, and the month look-up takes the
        // rows of type 1 and 2; "5" therefore means row 2 or row 3.
        auto row = c.month ? db().GetIAPMonthItem(c.key) : db().GetIAPItem(c.key);
        if (c.expectedId == 0) {
            EXPECT_EQ(row, nullptr) << c.key;
        } else {
            ASSERT_NE(row, nullptr) << c.key;
            EXPECT_EQ(row->idItem, c.expectedId) << c.key;
        }
    }
    EXPECT_TRUE(log.Contains(LogType::Error, "-------- NOT FOUND PACK PRODUCT ID: kestrow.pack.7"));
    EXPECT_EQ(db().GetIAPItem(""), nullptr);
    EXPECT_FALSE(log.Contains(LogType::Error, "-------- NOT FOUND PACK PRODUCT ID: \n"));
    EXPECT_EQ(db().GetInfoIAPBySuffix("")->idItem, 1);
    EXPECT_EQ(db().GetInfoIAPBySuffix("k.5")->idItem, 2);
    EXPECT_EQ(db().GetInfoIAPByProductId("kestrow.pack.5")->idItem, 2);
    auto listed = db().GetListIAPItem();
    ASSERT_EQ(listed.size(), 3u);  // the row without an icon is left out
    // With row 2 left out the later rows move up: index 1 of the list is row 3, so an index here
    // is no index into the loaded table.
    EXPECT_EQ(listed[1]->idItem, 3);
}

TEST_F(DbStoreTablesTest, ProductIdMapping) {
    LoadStore();
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {{"kestrow.pack.5", "P.5"}, {"zentu.mc.10", "M.10"}, {"thethang1", "M.thethang1"},
                 {"a.month.3", "M.3"},      {"pack", "P.pack"},      {"", ""}};
    // The result is a prefix, a dot and the last part of the id. "a.month.3" counts as a month
    // card and becomes "M.3", while "kestrow.pack.5" becomes "P.5". An id without dots is its own
    // last part, as in "P.pack".
    for (const auto& c : cases) EXPECT_EQ(db().MapProductIdToPurchase(c.input), c.expected) << c.input;
    ASSERT_TRUE(db().LoadConfigIAPItem(R"({"iap_android": []})"));
    // The new table names no prefixes and those of the earlier load are not kept, so just the dot
    // and the last part remain.
    EXPECT_EQ(db().MapProductIdToPurchase("a.b.5"), ".5");  // no prefix in the table
}

TEST_F(DbStoreTablesTest, PriceTextsKeepLoneBraces) {
    // The price text is a field filled while loading, so the language has to be set before
    // LoadStore, and the table is loaded again after the change to EN.
    Constants::DEFAULT_LANGUAGE = Language::VI;
    LoadStore();
    EXPECT_EQ(db().GetInfoIAPByProductId("kestrow.mc.5")->m_StrLocalizedPrice, "{9} VND");
    EXPECT_EQ(db().GetInfoIAPByProductId("kestrow.mc.10")->m_StrLocalizedPrice, "a{b VND");
    Constants::DEFAULT_LANGUAGE = Language::EN;
    LoadStore();
    EXPECT_EQ(db().GetInfoIAPByProductId("kestrow.pack.5")->m_StrLocalizedPrice, "5 $");
    // A doubled brace becomes one and a lone brace stays: in "{{{" the first two give "{" and the
    // third is kept, which makes "{{". "1{0}" is not treated as a placeholder.
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {{"{{}}", "{}"}, {"}", "}"}, {"{{{", "{{"}, {"1{0}", "1{0}"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(DbManager::FormatPriceText(c.text), c.expected) << c.text;
}

TEST_F(DbStoreTablesTest, ActiveProductsAreExact) {
    ASSERT_TRUE(db().LoadActiveProducts(R"({"android": ["kestrow.pack.5", "kestrow.mc.10"]})"));
    EXPECT_TRUE(db().IsProductIapValid("kestrow.pack.5"));
    // The comparison minds upper and lower case, and the next line shows that a matching ending is
    // not enough.
    EXPECT_FALSE(db().IsProductIapValid("Kestrow.pack.5"));
    EXPECT_FALSE(db().IsProductIapValid("pack.5"));
    ASSERT_TRUE(db().LoadActiveProducts(""));
    // The two products of the first load are gone, so a second load does not add to the list.
    EXPECT_TRUE(db().m_ListActiveIapProducts.empty());
}

}  // namespace
