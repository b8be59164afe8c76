#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <vector>

#include "engine/OwnerTable.h"

using engine::detail::InlineList;
using engine::detail::OwnerTable;
using engine::detail::PooledAllocator;

namespace {

const void* Key(uintptr_t n) { return reinterpret_cast<const void*>(n); }

}  // namespace

// Random inserts and erases, checked against a std::map after every step: erasing from the middle of
// a probe run must leave every other key findable (the backward shift), growing must keep them all.
// Keys a multiple of 64 apart, as heap addresses are, crowd the same home slots.
TEST(OwnerTable, AgreesWithAMapThroughInsertsErasesAndGrowth) {
    for (uintptr_t stride : {uintptr_t{8}, uintptr_t{64}, uintptr_t{4096}}) {
        OwnerTable<int> table;
        std::map<const void*, int> model;
        std::mt19937 random(7);
        for (int step = 0; step < 4000; ++step) {
            const void* key = Key((random() % 300) * stride);  // the null key among them
            if (random() % 3 != 0) {
                table.Insert(key) = step;
                model[key] = step;
            } else {
                const bool had = model.erase(key) != 0;
                const int* before = table.Find(key);
                ASSERT_EQ(before != nullptr, had) << "stride " << stride << " step " << step;
                table.Erase(key);
            }
            if (step % 97 != 0) continue;
            size_t seen = 0;
            table.ForEach([&](const void* k, int& v) {
                ++seen;
                ASSERT_TRUE(model.contains(k));
                EXPECT_EQ(v, model[k]);
            });
            ASSERT_EQ(seen, model.size()) << "stride " << stride << " step " << step;
            for (auto& [k, v] : model) {
                const int* found = table.Find(k);
                ASSERT_NE(found, nullptr) << "stride " << stride << " step " << step;
                EXPECT_EQ(*found, v);
            }
        }
    }
}

TEST(OwnerTable, EraseHandsBackTheValueAndAMissingKeyGivesAnEmptyOne) {
    OwnerTable<std::vector<int>> table;
    table.Insert(Key(16)).push_back(1);
    table.Insert(Key(16)).push_back(2);
    table.Insert(nullptr).push_back(3);
    EXPECT_EQ(table.Erase(Key(16)), (std::vector<int>{1, 2}));
    EXPECT_EQ(table.Find(Key(16)), nullptr);
    EXPECT_TRUE(table.Erase(Key(32)).empty());
    EXPECT_EQ(table.Erase(nullptr), std::vector<int>{3});
    EXPECT_EQ(table.Find(nullptr), nullptr);
    table.Insert(Key(48));
    table.Clear();
    EXPECT_EQ(table.Find(Key(48)), nullptr);
}

TEST(InlineList, KeepsOrderAcrossTheInlinePartAndTheRest) {
    struct Case {
        std::vector<int> start;
        enum { EraseAt, SwapOut } op;
        size_t at;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{1}, Case::EraseAt, 0, {}},
        {{1, 2, 3}, Case::EraseAt, 0, {2, 3}},  // the inline element takes the next one in
        {{1, 2, 3, 4}, Case::EraseAt, 2, {1, 2, 4}},
        {{1, 2, 3}, Case::SwapOut, 0, {3, 2}},  // the last takes its place
        {{1, 2, 3}, Case::SwapOut, 2, {1, 2}},
        {{1}, Case::SwapOut, 0, {}},
    };
    for (const Case& c : cases) {
        InlineList<std::shared_ptr<int>> list;
        for (int v : c.start) list.push_back(std::make_shared<int>(v));
        if (c.op == Case::EraseAt)
            list.EraseAt(c.at);
        else
            list.SwapOut(c.at);
        std::vector<int> got;
        for (size_t i = 0; i < list.size(); ++i) got.push_back(*list[i]);
        EXPECT_EQ(got, c.after) << "case starting with " << c.start.size() << " at " << c.at;
    }
}

TEST(InlineList, MovingEmptiesTheSourceAndIndexOfFindsByValue) {
    InlineList<int> list;
    for (int v : {5, 6, 7}) list.push_back(v);
    EXPECT_EQ(list.IndexOf(7), 2u);
    EXPECT_EQ(list.IndexOf(8), 3u);
    InlineList<int> moved = std::move(list);
    EXPECT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[2], 7);
    EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): emptied on purpose
    list.push_back(9);
    EXPECT_EQ(list[0], 9);
}

// A freed record's block is the next one handed out, and records keep their values while others come
// and go around them.
TEST(PooledAllocator, ReusesFreedBlocksAndKeepsLiveOnesIntact) {
    struct Record {
        int value[6];
    };
    PooledAllocator<Record> pool;
    std::vector<std::shared_ptr<Record>> live;
    for (int i = 0; i < 600; ++i)
        live.push_back(std::allocate_shared<Record>(pool, Record{{i, i, i, i, i, i}}));
    Record* gone = live[300].get();
    live[300].reset();
    auto again = std::allocate_shared<Record>(pool);
#ifndef KESTROW_POOLS_OFF  // the address sanitizer's build gives each record its own block
    EXPECT_EQ(again.get(), gone);
#else
    (void)gone;
#endif
    for (int i = 0; i < 600; ++i) {
        if (i == 300) continue;
        ASSERT_EQ(live[i]->value[5], i);
    }
}
