// The bag on its widgets against scripted replies: what LoadData lists and in which order, the gem
// filter chain and the bulk sale, the choice-box list (269), the use and summon exchange (254, 200),
// the gem list and sale (900, 905), the two popups of a sellable consumable, the summon cap and the
// bag's tutorial hands.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "items/ItemKeys.h"
#include "items/ItemListScene.h"
#include "items/ItemTemplates.h"
#include "items/PopupItemInfo.h"
#include "items/PopupSelectGameItem.h"
#include "items/PopupSummonShard.h"
#include "net/NetTestSupport.h"
#include "startup/HandTutorial.h"
#include "startup/PanelTutorialKeyHole.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/GameItemTickData.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/cells/ItemShardUI.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/ItemGem.h"
#include "state/items/ItemShard.h"
#include "state/items/PlayerInventory.h"

namespace {

using itemtest::Keys;

using Longs = std::vector<int64_t>;

// Drives the bag scene from a small hand-made inventory and replies delivered as if from the
// server. The builders below fill PlayerInventory in SetUp, Enter loads the scene that lists it,
// and tests then tap widgets or call the scene's handlers. What the bag asks for is read with
// SentPayloads and SentActions, and what comes back goes in through Deliver. PlayerInventory,
// DbManager and TutorialManager are shared singletons, so their contents must be in place before
// Enter and be dropped after each test.
std::shared_ptr<ItemEquipment> Piece(int key, int64_t number, int used, EquipmentQuality quality) {
    auto e = std::make_shared<ItemEquipment>();
    e->m_ItemKey = key;
    e->m_Number = number;
    e->m_NumberUsed = used;
    e->m_Quality = quality;
    return e;
}

// A sellPrice of -1, the default, stands for an item that cannot be sold. The name is made from
// the key, so key 12 becomes "Item 12".
std::shared_ptr<ItemConsumable> Consumable(int key, int64_t number, int type, int sellPrice = -1) {
    auto c = std::make_shared<ItemConsumable>();
    c->m_ItemKey = key;
    c->m_Number = number;
    c->m_TypeConsume = type;
    c->m_SellPrice = sellPrice;
    c->m_ItemName = "Item " + std::to_string(key);
    return c;
}

// require is the number of shards one merge costs: 25 shards at 10 each are enough for two merges.
std::shared_ptr<ItemShard> Shard(int key, int64_t number, int require, int type) {
    auto s = std::make_shared<ItemShard>();
    s->m_ItemKey = key;
    s->m_Number = number;
    s->m_RequireToMerge = require;
    s->m_ShardType = type;
    return s;
}

// The key is also used as the gem id, so ids sent in a sale can be compared directly with the keys
// of the list. An nft of -1 marks an ordinary gem. There is one of each gem, so used = 1 leaves
// none free.
std::shared_ptr<ItemGem> Gem(int key, int set, HeroClass clazz, EquipmentQuality quality, int64_t nft = -1,
                             int used = 0) {
    auto g = std::make_shared<ItemGem>();
    g->m_ItemKey = key;
    g->m_GemId = key;
    g->m_SetType = set;
    g->m_Class = clazz;
    g->m_Quality = quality;
    g->m_NftId = nft;
    g->m_Number = 1;
    g->m_NumberUsed = used;
    return g;
}

class ItemListSceneTest : public ServerFeedbackFixture {
protected:
    // The singletons are emptied before they are filled, so a test starts from exactly this data
    // even if something else touched them earlier. Keys are grouped by kind (1 to 3 equipment, 10s
    // consumables, 20s shards, 30s gems), which makes a wrong list easy to spot in a failure.
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        ItemTemplates::RegisterAll();
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        UseWords(
            {{"LBL_USE", "Use"}, {"LBL_SELL", "Sell it"}, {"LBL_CLOSE", "Close"}, {"LBL_SELECT", "Select"}});
        // Only set 2 has a name. It is the title the gem filter test expects while that set is
        // selected.
        DbManager::GetInstance().m_ListGemSetInfor.push_back(std::make_shared<GemSetInfor>(2, "Armor"));
        // Gold and gems as rewards.
        for (int key : {ItemConsumable::ITEM_KEY_GEM, ItemConsumable::ITEM_KEY_GOLD})
            DbManager::GetInstance().m_ListItemConsumable.push_back(Consumable(key, -1, 1));
        PlayerInventory& inventory = PlayerInventory::GetInstance();
        // Free pieces are number minus used: 2 - 2 = 0 for key 1, 1 for key 2 and 3 - 1 = 2 for
        // key 3. Key 1 has the RED quality but must still stay out of the list.
        inventory.m_LstItemEquipment = {Piece(1, 2, 2, EquipmentQuality::RED),
                                        Piece(2, 1, 0, EquipmentQuality::GREEN),
                                        Piece(3, 3, 1, EquipmentQuality::ORANGE)};
        // Tests pick these by position. Key 11 has none left, key 12 at index 2 is the one with a
        // sell price, and key 13 at index 3 serves as the choice box.
        inventory.m_LstItemConsumable = {Consumable(10, 4, 1), Consumable(11, 0, 2), Consumable(12, 5, 2, 30),
                                         Consumable(13, 2, 3)};
        inventory.m_LstItemShard = {Shard(20, 0, 10, 2), Shard(21, 25, 10, 2), Shard(22, 250, 10, 3)};
        inventory.m_LstItemArtifact = {};
        // Each gem differs from the others in what a filter or select-all looks at: 31 in class,
        // 32 in set, 33 in its NFT id, and 34 by being in use.
        inventory.m_LstItemGem = {Gem(30, 2, HeroClass::MAGE, EquipmentQuality::BLUE),
                                  Gem(31, 2, HeroClass::WARRIOR, EquipmentQuality::PURPLE),
                                  Gem(32, 5, HeroClass::MAGE, EquipmentQuality::GRAY),
                                  Gem(33, 2, HeroClass::MAGE, EquipmentQuality::GREEN, 900),
                                  Gem(34, 2, HeroClass::MAGE, EquipmentQuality::BLUE, -1, 1)};
    }
    void TearDown() override {
        // A step set by a test would otherwise still be current when the next test enters the bag.
        TutorialManager::GetInstance().m_CurrentTutorial.reset();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Loads the scene anew on each call and gives it three frames to build. Take the pointer from
    // the latest call, and check it, since it is null when no bag was found.
    ItemListScene* Enter() {
        engine::SceneManager::LoadScene(ItemListScene::kSceneName);
        RunFrames(3);
        auto scenes = engine::SceneObject::FindAll<ItemListScene>();
        return scenes.empty() ? nullptr : scenes[0];
    }
    // The tutorial is replaced by a list of this one step, so finishing the step finishes the
    // tutorial. The tests use that to see a step's completion through IsTutorialCompleted.
    void Step(std::shared_ptr<TutorialAction> step) {
        TutorialManager::GetInstance().m_CurrentTutorial =
            std::make_shared<TutorialManager::StepList>(TutorialManager::StepList{std::move(step)});
    }
    // Looks at direct children only, where a hand is attached to its target. A hand already marked
    // for destruction does not count, and a null target gives false, so a target that was not
    // found fails the expectation and does not crash.
    static bool HasHand(engine::SceneObject* target) {
        if (!target) return false;
        for (int i = 0; i < target->childCount(); ++i)
            if (target->GetChild(i)->Get<PanelTutorialKeyHole>() && !target->GetChild(i)->IsDestroying())
                return true;
        return false;
    }
    // Counts direct children of the Canvas by exact name, so the "(Clone)" suffix must be part of
    // it. Popups that are on their way out are left out.
    int Popups(const char* name) const {
        int count = 0;
        engine::SceneObject* c = engine::SceneObject::Find("Canvas");
        for (int i = 0; c && i < c->childCount(); ++i)
            if (c->GetChild(i)->name() == name && !c->GetChild(i)->IsDestroying()) ++count;
        return count;
    }
    // A failed ASSERT in this helper returns from the helper only; the calling test records the
    // failure and carries on.
    void ClickTab(const std::string& path) { ASSERT_TRUE(Click("Canvas/" + path)); }
};

TEST_F(ItemListSceneTest, LoadDataListsWhatIsUnusedOrOwnedInItsOrder) {
    UseWords({{"LBL_BAG_EQUIPMENT", "Equipment"}});
    ItemListScene* bag = Enter();
    ASSERT_NE(bag, nullptr);
    // Equipment by quality descending, used-up pieces left out.
    EXPECT_EQ(Keys(bag->m_ShownEquipment), (std::vector<int>{3, 2}));
    // Consumables in inventory order, none with nothing.
    EXPECT_EQ(Keys(bag->m_ShownConsumable), (std::vector<int>{10, 12, 13}));
    // Shards by type descending.
    EXPECT_EQ(Keys(bag->m_ShownShard), (std::vector<int>{22, 21}));
    // Gems in use are left out, quality descending.
    EXPECT_EQ(Keys(bag->lstGem), (std::vector<int>{31, 30, 33, 32}));
    // The counters hold the number of entries, not units: the consumables come to 4 + 5 + 2 = 11
    // units but count as 3.
    EXPECT_EQ(bag->currentCountItemEquipment, 2);
    EXPECT_EQ(bag->currentCountItemConsumable, 3);
    EXPECT_EQ(bag->currentCountItemGem, 4);
    EXPECT_EQ(TextOf("Canvas/TextTitle"), "Equipment");
    EXPECT_TRUE(Shows("Canvas/GroupEquipment"));
    EXPECT_FALSE(Shows("Canvas/GroupGem"));
}

TEST_F(ItemListSceneTest, TheShardNoticeFollowsWhatCanBeMergedEveryHalfSecond) {
    Enter();
    // 250 artifact shards of 10 a merge.
    EXPECT_TRUE(Shows("Canvas/NotifyShard"));
    // Index 2 is shard 22, which now has 3 of the 10 it needs. Shard 21 still has 25 of 10, yet
    // the notice is expected to go off, so a mergeable shard of type 2 does not keep it lit.
    PlayerInventory::GetInstance().m_LstItemShard[2]->m_Number = 3;
    // The two waits sit on either side of the half-second check: after 0.3 seconds the old notice
    // is still up, after 0.7 in total it has been refreshed.
    RunFor(0.3f);
    EXPECT_TRUE(Shows("Canvas/NotifyShard"));
    RunFor(0.4f);
    EXPECT_FALSE(Shows("Canvas/NotifyShard"));
}

TEST_F(ItemListSceneTest, GemFiltersChainInTheirOrderAndTurnOff) {
    ItemListScene* bag = Enter();
    ClickTab("TabItems/TabGem");
    struct StepCase {
        const char* tab;
        std::vector<int> keys;
        std::string title;
    };
    // Each row builds on the filters left by the rows before it, so their order matters. Set 2
    // drops gem 32, the class drops 31, and the quality leaves only the blue 30. A second tap on
    // the same tab removes its filter, and with all three off the four unused gems are back.
    const StepCase steps[] = {
        {"GroupGem/TabType/Type2", {31, 30, 33}, "Armor"},
        {"GroupGem/TabClass/Class2", {30, 33}, "Armor"},
        {"GroupGem/TabQuality/Quality3", {30}, "Armor"},
        // The set filter off: the empty name of set -1, the other two filters kept.
        {"GroupGem/TabType/Type2", {30}, ""},
        {"GroupGem/TabClass/Class2", {30}, ""},
        {"GroupGem/TabQuality/Quality3", {31, 30, 33, 32}, ""},
    };
    for (const StepCase& s : steps) {
        SCOPED_TRACE(s.tab);
        ClickTab(s.tab);
        // The filtered result is kept in lstGemFilterNew, apart from lstGem, which the other tests
        // read as the full list of unused gems.
        EXPECT_EQ(Keys(bag->lstGemFilterNew), s.keys);
        EXPECT_EQ(TextOf("Canvas/TextTitle"), s.title);
    }
}

TEST_F(ItemListSceneTest, SelectAllNeverTicksNftOrHighQualityAndSellAllSendsTheTicked) {
    ItemListScene* bag = Enter();
    ClickTab("TabItems/TabGem");
    RunFor(0.5f);
    // With nothing ticked, selling all sends an empty list.
    ASSERT_TRUE(Click("Canvas/GroupGem/ButtonSellAll"));
    RunFor(0.5f);
    ASSERT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    RunFor(0.5f);
    // SentPayloads returns what has been sent so far, not just what is new. That is why the count
    // goes from 1 to 2 below and the second sale is read at index 1.
    auto sales = SentPayloads(DataSender::GEM_SELL);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_TRUE(sales[0].aLong().empty());

    ASSERT_TRUE(Click("Canvas/GroupGem/ButtonSelectAll"));
    // Reads the ticks from the gem records themselves, so it can be called again after a tab
    // change without refreshing anything.
    auto ticked = [bag] {
        std::vector<int> keys;
        for (const auto& gem : bag->lstGem)
            if (gem->m_Selected > 0) keys.push_back(gem->m_ItemKey);
        return keys;
    };
    // 31 is purple (4), 33 an NFT gem.
    EXPECT_EQ(ticked(), (std::vector<int>{30, 32}));
    // The button alternates: selectAll is 1 while the next tap will tick gems and -1 once they are
    // ticked.
    EXPECT_EQ(bag->selectAll, -1);
    ASSERT_TRUE(Click("Canvas/GroupGem/ButtonSellAll"));
    RunFor(0.5f);
    ASSERT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    RunFor(0.5f);
    sales = SentPayloads(DataSender::GEM_SELL);
    ASSERT_EQ(sales.size(), 2u);
    // The ids go out in the order of the list, blue 30 before gray 32.
    EXPECT_EQ(sales[1].aLong(), (Longs{30, 32}));

    // A tab change unticks and re-arms select-all.
    ClickTab("TabItems/TabEquipment");
    EXPECT_TRUE(ticked().empty());
    EXPECT_EQ(bag->selectAll, 1);
}

// Wraps several vectors into one reply. A choice list needs two: the first carries the rewards as
// longs with one string per reward, the second one flag per reward, 1 for open and 0 for closed.
pbdson::ListCommonVector ChoiceList(std::vector<pbdson::CommonVector> vectors) {
    pbdson::ListCommonVector list;
    list.aVector() = std::move(vectors);
    return list;
}

// Strings are optional because most replies here carry numbers only.
pbdson::CommonVector Vector(Longs longs, std::vector<std::string> strings = {}) {
    pbdson::CommonVector v;
    v.aLong() = std::move(longs);
    v.aString() = std::move(strings);
    return v;
}

TEST_F(ItemListSceneTest, MalformedChoiceListsAreLoggedAndOpenNothing) {
    struct Case {
        const char* log;
        pbdson::ListCommonVector list;
    };
    // Each reply breaks one rule of the format. The first has a single vector instead of two, the
    // second has two strings against one flag, and the third has two of each but a reward list of
    // only {1, 100}.
    const Case cases[] = {
        {"LstCommovecter thieu", ChoiceList({Vector({})})},
        {"Count of ListCommovector 1 != listcommonvecter 2 ",
         ChoiceList({Vector({1, 100}, {"a", "b"}), Vector({1})})},
        {"Thieu stage of bonus", ChoiceList({Vector({1, 100}, {"a", "b"}), Vector({1, 0})})},
    };
    ItemListScene* bag = Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // Without this, a message logged for an earlier case could satisfy the check of a later
        // one.
        log.Clear();
        // The tap comes first because the list is the answer to it. A reply that cannot be read
        // must leave the bag without an item popup.
        bag->OnConsumableClick(PlayerInventory::GetInstance().m_LstItemConsumable[3]);
        Deliver(DataSender::ITEM_SPECIAL_LIST, NetworkController::Selialize(c.list));
        RunFrames(1);
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(Popups("PopupItemInfo(Clone)"), 0);
    }
}

TEST_F(ItemListSceneTest, AChoiceIndexCountsTheBoxsOwnRewardsFirst) {
    auto box = PlayerInventory::GetInstance().m_LstItemConsumable[3];
    // The box has two rewards of its own, at indices 0 and 1. The ones sent by the server are
    // appended behind them and start at 2.
    box->m_BonusPreview =
        BonusModel::ParseBonusPreview({BonusModel::BONUS_GOLD, 100, BonusModel::BONUS_GEM, 5});
    ItemListScene* bag = Enter();
    ClickTab("TabItems/TabConsumable");
    bag->OnConsumableClick(box);
    RunFor(0.2f);
    auto asked = SentPayloads(DataSender::ITEM_SPECIAL_LIST);
    ASSERT_EQ(asked.size(), 1u);
    // The request names the box by its item key, 13.
    EXPECT_EQ(asked[0].aLong(), (Longs{13}));
    // Two server rewards, the first closed.
    Deliver(DataSender::ITEM_SPECIAL_LIST,
            NetworkController::Selialize(
                ChoiceList({Vector({BonusModel::BONUS_GOLD, 7, BonusModel::BONUS_GEM, 8}, {"Not yet", ""}),
                            Vector({0, 1})})));
    RunFor(0.5f);
    // Two own rewards and two from the server make four. Index 2 is the first server reward: its
    // flag is 0, so it is closed, and its string is kept as the text that goes with it.
    ASSERT_EQ(box->m_BonusPreviewSpecial->size(), 4u);
    EXPECT_FALSE((*box->m_BonusPreviewSpecial)[2]->m_isOpen);
    EXPECT_EQ((*box->m_BonusPreviewSpecial)[2]->m_log, "Not yet");
    ASSERT_TRUE(Click("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction1"));
    RunFor(0.5f);
    // The use popup starts a choice box at 1.
    ASSERT_TRUE(Click("Canvas/PopupUseItemConsume(Clone)/Content/ButtonUse"));
    RunFor(0.5f);
    auto pickers = engine::SceneObject::FindAll<PopupSelectGameItem>();
    ASSERT_EQ(pickers.size(), 1u);
    // Index 3 is the second server reward, which is open. Counted among the server's rewards alone
    // it would be 1, and the request below must carry 3.
    pickers[0]->ItemPickChanged(3);
    ASSERT_TRUE(Click("Canvas/PopupSelectGameItem(Clone)/Content/ButtonOk"));
    RunFor(0.5f);
    auto used = SentPayloads(DataSender::ITEM_SUMMON);
    ASSERT_EQ(used.size(), 1u);
    // The box's key is the second value and the chosen index the last.
    EXPECT_EQ(used[0].aLong(), (Longs{1, 13, 1, 3}));
}

// The hero list is requested when the reward arrives, and the reward popup is held back until that
// list is delivered.
TEST_F(ItemListSceneTest, AHeroRewardWaitsForTheHeroListBeforeTheRewardShows) {
    Enter();
    Deliver(DataSender::ITEM_SUMMON, NetworkController::Selialize(Vector({BonusModel::BONUS_HERO, 777, 3})));
    RunFor(0.3f);
    bool asked = false;
    for (const auto& a : SentActions()) asked |= a.id == DataSender::HERO_LIST;
    EXPECT_TRUE(asked);
    EXPECT_EQ(Popups("PopupShowBonusEffect(Clone)"), 0);
    // The reply has no body; its arrival alone is enough to let the held reward through.
    Deliver(DataSender::HERO_LIST);
    RunFor(0.3f);
    EXPECT_EQ(Popups("PopupShowBonusEffect(Clone)"), 1);
}

TEST_F(ItemListSceneTest, AConsumableRewardShowsAtOnce) {
    Enter();
    Deliver(DataSender::ITEM_SUMMON, NetworkController::Selialize(Vector({BonusModel::BONUS_GOLD, 900, 50})));
    RunFor(0.3f);
    EXPECT_EQ(Popups("PopupShowBonusEffect(Clone)"), 1);
    // Gold needs no hero data, so asking for the list here would only delay the reward.
    for (const auto& a : SentActions()) EXPECT_NE(a.id, DataSender::HERO_LIST);
}

TEST_F(ItemListSceneTest, AGemListSwitchesToTheGemTabAndASaleAsksForTheList) {
    UseWords({{"LBL_BAG_SHARDS", "Shard"}, {"LBL_BAG_GEMS", "Gem"}});
    ItemListScene* bag = Enter();
    // The tabs name their pages, and the open page's name is the title.
    EXPECT_EQ(TextOf("Canvas/TabItems/TabShard/Text"), "Shard");
    EXPECT_EQ(TextOf("Canvas/TabItems/TabGem/Text"), "Gem");
    ClickTab("TabItems/TabShard");
    EXPECT_EQ(TextOf("Canvas/TextTitle"), "Shard");
    // The sale reply carries only the reward. What is left in the bag has to be asked for
    // separately, which is the request looked for below.
    Deliver(DataSender::GEM_SELL, NetworkController::Selialize(Vector({BonusModel::BONUS_GOLD, 500, 20})));
    RunFor(0.3f);
    bool asked = false;
    for (const auto& a : SentActions()) asked |= a.id == DataSender::ITEM_GEM_LIST;
    EXPECT_TRUE(asked);
    // 64-bit gem ids are kept whole.
    Deliver(DataSender::ITEM_GEM_LIST,
            NetworkController::Selialize(ChoiceList({Vector({21474836481, 0, 0, 2, 1, 3}, {"0,50", ""}),
                                                     Vector({41, 88, 5, 2, 2, 2}, {"1,20", "2,5"})})));
    RunFor(0.3f);
    // No tab was tapped since the shard page was opened; the arriving gem list moved the bag to
    // the gem page by itself.
    EXPECT_EQ(TextOf("Canvas/TextTitle"), "Gem");
    EXPECT_TRUE(Shows("Canvas/GroupGem"));
    // The reply replaces the inventory's gems: the five from SetUp are gone and the two delivered
    // ones remain.
    auto& gems = PlayerInventory::GetInstance().m_LstItemGem;
    ASSERT_EQ(gems.size(), 2u);
    // 21474836481 is 5 * 2^32 + 1, so an id cut to 32 bits would come out as 1.
    EXPECT_EQ(gems[0]->GemId(), 21474836481);
    // The worn gem (hero 5) is not listed.
    EXPECT_EQ(bag->lstGem.size(), 1u);
}

TEST_F(ItemListSceneTest, AUseDirectlyItemWithASellPriceOpensTwoPopups) {
    ItemListScene* bag = Enter();
    // Index 2 is item 12, the only consumable here with a sell price.
    bag->OnConsumableClick(PlayerInventory::GetInstance().m_LstItemConsumable[2]);
    RunFor(0.5f);
    auto popups = engine::SceneObject::FindAll<PopupItemInfo>();
    ASSERT_EQ(popups.size(), 2u);
    std::vector<std::string> titles;
    for (auto* p : popups) titles.push_back(p->m_TextAction1->text());
    // Lower: use; upper (opened second): sell.
    EXPECT_EQ(titles, (std::vector<std::string>{"Use", "Sell it"}));
}

TEST_F(ItemListSceneTest, SummonsFromTheBagNeverOfferMoreThanTen) {
    ItemListScene* bag = Enter();
    // Shard 22 has 250 at 10 a merge, enough for 25 merges, so the limit of 10 comes from the bag
    // and not from the stock.
    bag->OnShardClick(PlayerInventory::GetInstance().m_LstItemShard[2]);
    RunFor(0.5f);
    EXPECT_EQ(TextOf("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction1/Text"), "Recruit");
    ASSERT_TRUE(Click("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction1"));
    RunFor(0.5f);
    auto summons = engine::SceneObject::FindAll<PopupSummonShard>();
    ASSERT_EQ(summons.size(), 1u);
    EXPECT_EQ(summons[0]->m_Limit, 10);
    // A tap on plus must not take the number past the limit.
    ASSERT_TRUE(Click("Canvas/PopupSummonShard(Clone)/Content/ButtonPlus"));
    EXPECT_EQ(TextOf("Canvas/PopupSummonShard(Clone)/Content/InputNumber/Text"), "10");
}

TEST_F(ItemListSceneTest, TutorialHandsPointAtTheirTargets) {
    struct Case {
        const char* name;
        std::shared_ptr<TutorialAction> step;
        // The target is a function because the buttons and cells do not exist until the bag has
        // been entered. It is called afterwards with that bag.
        std::function<engine::SceneObject*(ItemListSceneTest&, ItemListScene&)> target;
    };
    // The returned lambda holds its own copy of the key, so it stays valid inside the table after
    // shardCell returns. It searches the pool's active cells and gives null if none shows that
    // shard.
    auto shardCell = [](int key) {
        return [key](ItemListSceneTest&, ItemListScene& bag) -> engine::SceneObject* {
            for (engine::SceneObject* go : bag.m_PoolShard->getListGoCellActive())
                if (go->Get<ItemShardUI>()->m_ItemShard->m_ItemKey == key) return go;
            return nullptr;
        };
    };
    const Case cases[] = {
        {"118 on the shard tab",
         std::make_shared<TutorialAction>(TutorialAction::ACT_SCENE_BAG_OPEN_TAB_SHARD),
         [](ItemListSceneTest&, ItemListScene&) {
             return engine::SceneObject::Find("Canvas/TabItems/TabShard");
         }},
        {"120 on the hero's shard", std::make_shared<TutorialCombieShardHero>(21), shardCell(21)},
        {"404 on the shard of the key", std::make_shared<TutorialCombieShardHeroNew>(22), shardCell(22)},
        {"2 on the back button", std::make_shared<TutorialAction>(TutorialAction::ACT_BACK_SCENE),
         [](ItemListSceneTest&, ItemListScene&) { return engine::SceneObject::Find("Canvas/ButtonBack"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step is set before the scene loads, since the bag is expected to show the hand
        // without being told to. Each case loads the bag again so that a hand from the previous
        // step cannot be mistaken for the new one.
        Step(c.step);
        ItemListScene* bag = Enter();
        ASSERT_NE(bag, nullptr);
        RunFor(0.2f);
        EXPECT_TRUE(HasHand(c.target(*this, *bag)));
    }
}

TEST_F(ItemListSceneTest, OpeningTheShardTabCompletesStep118AndNoMatchingShardResetsTheTutorial) {
    Step(std::make_shared<TutorialAction>(TutorialAction::ACT_SCENE_BAG_OPEN_TAB_SHARD));
    Enter();
    ItemListScene* bag = engine::SceneObject::FindAll<ItemListScene>()[0];
    // Calls the tab handler directly, without a tap. Opening the shard page is what the step asks
    // for, so the one-step tutorial is then complete.
    bag->OnTabActive(ItemListScene::TAB_ITEM, ItemListScene::TAB_BUTTON_SHARD);
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());

    // No shard has key 999, so there is no cell for a hand to point at. The bag ends the tutorial
    // in that case, and it reads as completed.
    Step(std::make_shared<TutorialCombieShardHero>(999));
    Enter();
    RunFor(0.2f);
    EXPECT_TRUE(TutorialManager::GetInstance().IsTutorialCompleted());
}

TEST_F(ItemListSceneTest, Steps405And406PointAtThePopupsButtons) {
    ItemListScene* bag = Enter();
    // Index 1 is shard 21, with 25 of the 10 it needs. Its popup must be open before the step is
    // delivered, because the hand goes on a button inside it.
    bag->OnShardClick(PlayerInventory::GetInstance().m_LstItemShard[1]);
    RunFor(0.5f);
    bag->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_SUMMON_HERO_SHARD_2));
    EXPECT_TRUE(HasHand(Find("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction1")));
    // The summon popup is opened directly and not through the item popup's button, so the second
    // step is tested without depending on that tap.
    PopupSummonShard::ShowUp(PlayerInventory::GetInstance().m_LstItemShard[1], false);
    RunFor(0.5f);
    bag->ReciveTutorial(std::make_shared<TutorialAction>(TutorialAction::ACT_SUMMON_HERO_SHARD_3));
    EXPECT_TRUE(HasHand(Find("Canvas/PopupSummonShard(Clone)/Content/ButtonSummon")));
}

}  // namespace
