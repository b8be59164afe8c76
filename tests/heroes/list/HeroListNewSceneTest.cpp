// The hero list on its widgets against scripted replies: the faction tabs and their titles, the order
// under each sort (NFT first, then level, the chosen sort only among equals), the dictionary and its
// overlays, the way back from it, the capacity text and its purchase (234), sync (1004) and the
// reloads after 207, the hero screen kept across clicks, and the scene's tutorial hands.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "frame/ScreenBoxes.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/gates/GateWayID.h"
#include "frame/gates/Teleport.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupBuyConfirm.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/widgets/TabManager.h"
#include "guild/ChatDataManager.h"
#include "heroes/info/PanelHeroInfo.h"
#include "heroes/list/CellHeroThumb.h"
#include "heroes/list/HeroListNewScene.h"
#include "net/NetTestSupport.h"
#include "net/proto/Messages.h"
#include "startup/HandTutorial.h"
#include "startup/PanelTutorialKeyHole.h"
#include "startup/TutorialAction.h"
#include "startup/TutorialManager.h"
#include "state/bonus/BonusModel.h"
#include "state/context/GameContext.h"
#include "state/context/MiscData.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Ids = std::vector<int64_t>;

// Rows are written positionally in the tests, so the field order here is part of every table
// below; a new field belongs at the end. The id tells one owned hero from another, while the key
// names the static record and may be shared: heroes 2 and 9 in the sync test both have key 12.
struct HeroRow {
    int64_t id;
    int key;
    HeroFaction faction;
    int level;
    int star;
    bool nft;
    int64_t power;
};

// Builds a hero without any server message. Each call returns a new object, so a hero made for the
// inventory is never the same object as one made for the catalogue, even when both have the same
// key.
std::shared_ptr<HeroModel> MakeHero(const HeroRow& s) {
    auto h = std::make_shared<HeroModel>();
    h->m_HeroId = s.id;
    h->m_HeroKey = s.key;
    h->m_HeroName = "Hero " + std::to_string(s.id);
    h->m_Faction = s.faction;
    h->m_Level = s.level;
    h->m_Star = s.star;
    h->m_IsHeroNFT = s.nft;
    h->mp_PowerFromServer = s.power;
    // Every hero starts as released; Catalogue overwrites this value afterwards for records the
    // dictionary should leave out.
    h->m_Release = 1;
    return h;
}

// Packs plain numbers into the serialized form that Deliver takes as a reply body. The position of
// a number is its only meaning, so the order given by the caller matters.
engine::Bytes Vector(std::vector<int64_t> longs) {
    return NetworkController::Selialize(nettest::Longs(longs));
}

// Sets up the state that the scene reads from singletons and static fields. Since these outlive a
// single test, both SetUp and TearDown clear them, and a test fills in what it needs through Own,
// Catalogue and Step before it calls Enter.
class HeroListNewSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        // Popups and scenes are created from registered templates, so registration has to come
        // before the first LoadScene or click that needs one. The hero screen's template is left
        // to the two tests that open it.
        RevealTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        PopupBuyConfirm::RegisterTemplate();
        HeroListNewScene::RegisterScene();
        // The two scenes the list can leave for are registered as bare canvases. A test can then
        // follow a button out of the list and check the active scene's name without building the
        // real destination.
        for (const char* name : {"Home2Scene", "ItemListScene"})
            engine::SceneManager::Register(name, [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
        // These are the starting values behind the texts expected below, such as "7/120" for seven
        // owned heroes and a price of 80. A purchase reply overwrites both, so they are set again
        // for each test.
        MiscData::m_HeroCapacity = 120;
        MiscData::m_CostBuyHeroCapacity = 80;
    }
    // The tutorial step is dropped first and the base fixture is torn down last, so a step left by
    // a failed test cannot put a hand into the next one.
    void TearDown() override {
        TutorialManager::GetInstance().m_CurrentTutorial.reset();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }

    // Replaces the whole inventory, which lets a loop call it once per case. It only changes the
    // data: a scene that is already open is not told, so call it before Enter.
    static void Own(const std::vector<HeroRow>& rows) {
        auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
        heroes.clear();
        for (const HeroRow& s : rows) heroes.push_back(MakeHero(s));
    }
    // Static hero records: key, faction, star, released.
    static void Catalogue(const std::vector<std::tuple<int, HeroFaction, int, int>>& records) {
        auto& list = DbManager::GetInstance().m_ListHeroModel;
        list.clear();
        for (const auto& [key, faction, star, released] : records) {
            // Static records get id 0 and level 1, because only key, faction, star and release
            // count for them. This is why dictionary cells report id 0 in GridIds and have to be
            // told apart by key.
            auto h = MakeHero({0, key, faction, 1, star, false, 0});
            h->m_Release = released;
            list.push_back(h);
        }
    }

    // Loads the scene afresh and gives it three frames to start and fill its grid. Tests that call
    // this in a loop must take the new pointer each time and not keep the one from the previous
    // pass. The result is null if no list scene came up.
    HeroListNewScene* Enter() {
        engine::SceneManager::LoadScene(HeroListNewScene::kSceneName);
        RunFrames(3);
        auto scenes = engine::SceneObject::FindAll<HeroListNewScene>();
        return scenes.empty() ? nullptr : scenes[0];
    }
    // The heroes the grid's cells show, in grid order.
    static Ids GridIds(HeroListNewScene& scene) {
        Ids ids;
        for (int i = 0;; ++i) {
            // The pool returns null for the first index without a cell, and that ends the loop.
            // Reading the ids through the cells checks what the grid really shows, not merely what
            // the scene's filtered list holds.
            engine::SceneObject* go = scene.m_PoolGrid->getGameObject(i);
            if (!go) break;
            ids.push_back(go->Get<CellHeroThumb>()->m_HeroModel->m_HeroId);
        }
        return ids;
    }
    static CellHeroThumb* Cell(HeroListNewScene& scene, int index) {
        engine::SceneObject* go = scene.m_PoolGrid->getGameObject(index);
        return go ? go->Get<CellHeroThumb>() : nullptr;
    }
    // Looks only at direct children, since a hand is attached straight to the control it points
    // at. A hand that is already being destroyed does not count, because such an object can remain
    // among the children until the frame is over.
    static bool HasHand(engine::SceneObject* target) {
        if (!target) return false;
        for (int i = 0; i < target->childCount(); ++i)
            if (target->GetChild(i)->Get<PanelTutorialKeyHole>() && !target->GetChild(i)->IsDestroying())
                return true;
        return false;
    }
    // Makes the given action the whole tutorial. With a single step in the list, finishing it
    // leaves either no list or an empty one, and the tests accept both as "step ended".
    void Step(std::shared_ptr<TutorialAction> step) {
        TutorialManager::GetInstance().m_CurrentTutorial =
            std::make_shared<TutorialManager::StepList>(TutorialManager::StepList{std::move(step)});
    }
};

// One hero of each faction, two of them (ids 2 and 5) forests.
const std::vector<HeroRow> kSixFactions = {
    {1, 11, HeroFaction::FORTRESS, 10, 5, false, 10}, {2, 12, HeroFaction::FOREST, 20, 5, false, 20},
    {3, 13, HeroFaction::SHADOW, 30, 5, false, 30},   {4, 14, HeroFaction::DARK, 40, 5, false, 40},
    {5, 15, HeroFaction::FOREST, 50, 5, false, 50},   {6, 16, HeroFaction::LIGHT, 60, 5, false, 60},
    {7, 17, HeroFaction::ABYSS, 70, 5, false, 70},
};

TEST_F(HeroListNewSceneTest, FactionTabsTitleTheListAndTheActiveTabAgainShowsAll) {
    Own(kSixFactions);
    HeroListNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(TextOf("Canvas/TextTitle"), "All");
    struct Case {
        const char* tab;
        const char* title;
        Ids ids;  // level descending
    };
    // The order of the rows matters. Each click moves on from the tab before it, and the last row
    // clicks TabAbyss a second time, which switches it off and brings back all seven heroes from
    // level 70 down to 10. TabForest shows 5 before 2 because their levels are 50 and 20.
    const Case cases[] = {
        {"TabFortress", "Earth", {1}},
        {"TabForest", "Wind", {5, 2}},
        {"TabShadow", "Light", {3}},
        {"TabDark", "Water", {4}},
        {"TabLight", "Yin Yang", {6}},
        {"TabAbyss", "Fire", {7}},
        {"TabAbyss", "All", {7, 6, 5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(Click(std::string("Canvas/TabFaction/") + c.tab));
        EXPECT_EQ(TextOf("Canvas/TextTitle"), c.title);
        EXPECT_EQ(GridIds(*scene), c.ids);
    }
    // After the second click on the same tab no tab is selected, so the scene's own state has to
    // agree with the title "All".
    EXPECT_EQ(scene->m_CurrentTabIdFaction, TabManager::kNoTab);
}

// The grid's view lies between the faction tabs and the bottom row of buttons: no row of heroes runs
// under a button, and every button lies on the screen.
TEST_F(HeroListNewSceneTest, TheGridLiesBetweenTheTabsAndTheBottomButtons) {
    Own(kSixFactions);
    ASSERT_NE(Enter(), nullptr);
    // Pairs each path with its object, so that a fault can be reported by the name of the widget.
    // TabFortress and TabLight stand for the tab row here.
    std::vector<std::pair<std::string, const engine::SceneObject*>> shown;
    for (const char* path :
         {"Canvas/ScrollView", "Canvas/ButtonSort", "Canvas/MiscInfo/ButtonBuyCapacity", "Canvas/ButtonBack",
          "Canvas/ButtonBag", "Canvas/ButtonDictionary", "Canvas/ButtonHelp", "Canvas/ButtonSync",
          "Canvas/TabFaction/TabFortress", "Canvas/TabFaction/TabLight"})
        shown.emplace_back(path, Find(path));
    // Comparing with an empty list, instead of only testing for emptiness, makes a failing run
    // print every fault found.
    EXPECT_EQ(screenboxes::Faults(shown), std::vector<std::string>{});
}

// Calls the mapping directly, without a scene. Both negative ids mean no faction and the title
// "All". Ids 0, 2 and 7 all end in ABYSS with "Fire", while 5 has a row of its own, so the
// fallback also catches ids that lie between or below mapped ones.
TEST_F(HeroListNewSceneTest, AnyOtherTabIdCountsAsTheLastRow) {
    struct Case {
        int id;
        HeroFaction faction;
        std::string title;
    };
    const Case cases[] = {{-1, HeroFaction::UNKNOWN, "All"}, {-9999, HeroFaction::UNKNOWN, "All"},
                          {0, HeroFaction::ABYSS, "Fire"},   {7, HeroFaction::ABYSS, "Fire"},
                          {2, HeroFaction::ABYSS, "Fire"},   {5, HeroFaction::DARK, "Water"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto tab = HeroListNewScene::FactionOfTab(c.id);
        EXPECT_EQ(tab.faction, c.faction);
        EXPECT_EQ(tab.title, c.title);
    }
}

// The data is chosen so that each rule shows. Heroes 1 and 6 are only level 10 but lead as NFTs;
// hero 5 follows with level 60 despite the lowest star and power; heroes 2, 3 and 4 tie at level
// 50, so only the chosen sort can order them.
TEST_F(HeroListNewSceneTest, NftThenLevelDecideTheOrderAndTheChosenSortOnlyOrdersEquals) {
    // Two NFT heroes at level 10, one hero at 60, three at 50; stars and powers differ within a level.
    Own({{1, 11, HeroFaction::DARK, 10, 3, true, 100},
         {2, 12, HeroFaction::DARK, 50, 5, false, 50},
         {3, 13, HeroFaction::DARK, 50, 6, false, 10},
         {4, 14, HeroFaction::DARK, 50, 4, false, 500},
         {5, 15, HeroFaction::DARK, 60, 1, false, 1},
         {6, 16, HeroFaction::DARK, 10, 5, true, 5}});
    HeroListNewScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Power first: the initial sort.
    EXPECT_EQ(GridIds(*scene), (Ids{1, 6, 5, 4, 2, 3}));
    // Under the power sort the level 50 group reads 4, 2, 3 (500, 50, 10). Under the level and
    // star sorts it reads 3, 2, 4 (stars 6, 5, 4), and the NFT pair turns from 1, 6 (power 100, 5)
    // to 6, 1 (stars 5, 3).
    struct Case {
        const char* button;
        int sortType;
        Ids ids;
    };
    // By level and by star agree once level already leads: star decides within a level either way.
    const Case cases[] = {
        {"ButtonSortLevel", HeroListNewScene::SORT_LEVEL, {6, 1, 5, 3, 2, 4}},
        {"ButtonSortPower", HeroListNewScene::SORT_POWER, {1, 6, 5, 4, 2, 3}},
        {"ButtonSortStar", HeroListNewScene::SORT_STAR, {6, 1, 5, 3, 2, 4}},
    };
    // Choosing a sort closes the menu, so every pass has to open it again. The star sort must stay
    // the last case, because the inventory check after the loop expects the order it leaves
    // behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Click("Canvas/ButtonSort"));
        EXPECT_TRUE(Shows("Canvas/PanelMenuSort"));
        ASSERT_TRUE(Click(std::string("Canvas/PanelMenuSort/Box/") + c.button));
        EXPECT_FALSE(Shows("Canvas/PanelMenuSort"));
        EXPECT_EQ(scene->m_SortType, c.sortType);
        EXPECT_EQ(GridIds(*scene), c.ids);
    }
    // The star sort reordered the player's own list (by star, then level).
    Ids inventory;
    for (const auto& h : PlayerInventory::GetInstance().m_LstHeroModel) inventory.push_back(h->m_HeroId);
    // NFT heroes do not lead in this list. Stars give 3 (six), then 2 and 6 (five each, level 50
    // before 10), then 4, 1 and 5 with four, three and one. Code that relies on the inventory's
    // order has to expect this change.
    EXPECT_EQ(inventory, (Ids{3, 2, 6, 4, 1, 5}));
}

TEST_F(HeroListNewSceneTest, TheSortMenuClosesOnItsBackgroundWithoutSorting) {
    Own(kSixFactions);
    HeroListNewScene* scene = Enter();
    ASSERT_TRUE(Click("Canvas/ButtonSort"));
    // The click goes to the menu panel itself, outside its Box of buttons. The sort type must
    // still be the power sort that the scene starts with.
    ASSERT_TRUE(Click("Canvas/PanelMenuSort"));
    EXPECT_FALSE(Shows("Canvas/PanelMenuSort"));
    EXPECT_EQ(scene->m_SortType, HeroListNewScene::SORT_POWER);
}

// Ownership is judged by key and star together. Hero 22 is owned at star 5 but its record has star
// 4, so it is still marked as lacking. Key 24 has release 0 and never appears, which is why three
// cells are expected from four records.
TEST_F(HeroListNewSceneTest, DictionaryCellsMarkWhatThePlayerLacksAtThatStar) {
    Catalogue({{21, HeroFaction::DARK, 5, 1},
               {22, HeroFaction::LIGHT, 4, 1},
               {23, HeroFaction::ABYSS, 3, 1},
               {24, HeroFaction::FOREST, 6, 0}});
    struct Case {
        const char* name;
        std::vector<HeroRow> owned;
        std::vector<std::pair<int, bool>> marked;  // key, overlays shown, in grid order (star descending)
    };
    const Case cases[] = {
        {"owns 21 at star 5 and 22 at another star",
         {{1, 21, HeroFaction::DARK, 9, 5, false, 1}, {2, 22, HeroFaction::LIGHT, 9, 5, false, 1}},
         {{21, false}, {22, true}, {23, true}}},
        {"owns nothing", {}, {{21, true}, {22, true}, {23, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The inventory changes between cases, and entering again also puts the scene back into
        // the owned list, from which the dictionary button is reachable.
        Own(c.owned);
        HeroListNewScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        // The owned list never marks.
        for (size_t i = 0; i < c.owned.size(); ++i) {
            EXPECT_FALSE(Cell(*scene, static_cast<int>(i))->m_FameCheck->sceneObject()->activeSelf());
            EXPECT_FALSE(Cell(*scene, static_cast<int>(i))->m_FactionCheck->sceneObject()->activeSelf());
        }
        ASSERT_TRUE(Click("Canvas/ButtonDictionary"));
        // The size is checked before the cells are indexed, so an unreleased record that slipped
        // in would stop the case here with a clear message.
        ASSERT_EQ(scene->m_ListHeroFilter->size(), c.marked.size());
        for (size_t i = 0; i < c.marked.size(); ++i) {
            CellHeroThumb* cell = Cell(*scene, static_cast<int>(i));
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->m_HeroModel->m_HeroKey, c.marked[i].first);
            // Both overlays are expected to switch together, so one flag per key in the table is
            // enough for the two checks.
            EXPECT_EQ(cell->m_FameCheck->sceneObject()->activeSelf(), c.marked[i].second) << i;
            EXPECT_EQ(cell->m_FactionCheck->sceneObject()->activeSelf(), c.marked[i].second) << i;
        }
    }
}

TEST_F(HeroListNewSceneTest, BackFromTheDictionaryReturnsToTheOwnedListWithItsButtonAndLeavesFromThere) {
    Own(kSixFactions);
    Catalogue({{21, HeroFaction::DARK, 5, 1}, {22, HeroFaction::FOREST, 4, 1}});
    HeroListNewScene* scene = Enter();
    // A faction is picked first so that the change of mode has a filter to clear. If the filter
    // survived, the dictionary would show one record instead of two.
    ASSERT_TRUE(Click("Canvas/TabFaction/TabForest"));
    ASSERT_TRUE(Click("Canvas/ButtonDictionary"));
    EXPECT_EQ(scene->m_ModeList, HeroListNewScene::MODE_HERO_DICTIONARY);
    EXPECT_FALSE(Shows("Canvas/MiscInfo"));
    EXPECT_FALSE(Shows("Canvas/ButtonDictionary"));
    // Switching modes clears the faction filter.
    EXPECT_EQ(TextOf("Canvas/TextTitle"), "All");
    // Both static records have id 0, so this line proves the number of cells only, not which
    // records they show.
    EXPECT_EQ(GridIds(*scene), (Ids{0, 0}));

    ASSERT_TRUE(Click("Canvas/TabFaction/TabForest"));
    ASSERT_EQ(scene->m_ListHeroFilter->size(), 1u);
    // In the dictionary this button changes the mode and stays in the scene. The two frames after
    // it would let a wrongly requested scene load show up in the name check.
    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), HeroListNewScene::kSceneName);
    EXPECT_EQ(scene->m_ModeList, HeroListNewScene::MODE_HERO_INVENTORY);
    EXPECT_TRUE(Shows("Canvas/MiscInfo"));
    EXPECT_TRUE(Shows("Canvas/ButtonDictionary"));
    EXPECT_EQ(TextOf("Canvas/TextTitle"), "All");
    EXPECT_EQ(GridIds(*scene).size(), kSixFactions.size());
    // The back icon is expected to be white at partial opacity: 140 of 255 is an alpha of about
    // 0.55.
    EXPECT_EQ(scene->iconBack->color(), engine::Color(1, 1, 1, 140.f / 255));

    // The same button pressed in the owned list leaves for the home scene, so what it does depends
    // on the current mode.
    ASSERT_TRUE(Click("Canvas/ButtonBack"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
}

TEST_F(HeroListNewSceneTest, TheCapacityTextFollowsTheCountAndThePurchaseReply) {
    struct Case {
        const char* name;
        std::vector<HeroRow> owned;
        std::vector<int64_t> reply;
        std::string before;
        std::string after;
        int cost;
        int64_t gems;
    };
    // The first two numbers of a reply are the next price and the new capacity. In the first case
    // a reward follows: its kind, the resulting total of 720 and the change of -80. The gem count
    // ends at 720, so the total is taken over and the change is not added. The second case has no
    // reward and leaves the gems at 0.
    const Case cases[] = {
        {"a purchase with its gem cost",
         kSixFactions,
         {160, 150, BonusModel::BONUS_GEM, 720, -80},
         "7/120",
         "7/150",
         160,
         720},
        {"no heroes, no reward", {}, {100, 130}, "0/120", "0/130", 100, 0},
        // Too short to read: nothing changes.
        {"a short reply", kSixFactions, {160}, "7/120", "7/120", 80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capacity, the price and the gems are static state that the previous case's reply has
        // changed, so each case sets them before it enters the scene.
        MiscData::m_HeroCapacity = 120;
        MiscData::m_CostBuyHeroCapacity = 80;
        GameContext::GetIntance().m_Gem = 0;
        Own(c.owned);
        Enter();
        EXPECT_EQ(TextOf("Canvas/MiscInfo/TextHeroCapacity"), c.before);
        // The reply is delivered without a click on the buy button, which keeps this test
        // independent of the confirmation popup.
        Deliver(DataSender::HERO_BUY_CAPACITY, Vector(c.reply));
        RunFrames(1);
        EXPECT_EQ(TextOf("Canvas/MiscInfo/TextHeroCapacity"), c.after);
        EXPECT_EQ(MiscData::m_CostBuyHeroCapacity, c.cost);
        EXPECT_EQ(GameContext::GetIntance().m_Gem, c.gems);
    }
}

TEST_F(HeroListNewSceneTest, BuyingCapacityConfirmsItsCostBeforeAsking) {
    // The words are set before the popup opens, because their placeholder is filled with the
    // current price: {0} becomes 80.
    UseWords({{HeroListNewScene::kBuySlotKey, "Buy slots for {0} gems?"}, {"ACTION_ACCEPT", "Accept"}});
    Own(kSixFactions);
    Enter();
    ASSERT_TRUE(Click("Canvas/MiscInfo/ButtonBuyCapacity"));
    RunFor(0.5f);
    const std::string popup = "Canvas/PopupBuyConfirm(Clone)/Content/";
    EXPECT_EQ(TextOf(popup + "TextMessage"), "Buy slots for 80 gems?");
    EXPECT_EQ(TextOf(popup + "ButtonOk/TextAction"), "Accept");
    EXPECT_EQ(TextOf(popup + "TextCost"), "80");
    // Counts purchase requests that carry no numbers. Both a missing payload and an empty one are
    // accepted, so the check does not depend on how an empty request is put together.
    auto asked = [this] {
        int count = 0;
        for (const auto& a : SentActions())
            if (a.id == DataSender::HERO_BUY_CAPACITY && (!a.payload || a.payload->aLong().empty())) ++count;
        return count;
    };
    // Opening the popup must not send anything yet; only the OK button may ask the server, and
    // exactly once.
    EXPECT_EQ(asked(), 0);
    ASSERT_TRUE(Click(popup + "ButtonOk"));
    RunFor(0.5f);
    EXPECT_EQ(asked(), 1);
}

// Fills in only the fields the reload test needs and leaves the others at their message defaults.
// Faction is not among them.
pbdson::PbHero PbHeroOf(int64_t id, int key, int level, int star) {
    pbdson::PbHero hero;
    hero.set_id(id);
    hero.set_heroId(key);
    hero.set_level(level);
    hero.set_star(star);
    return hero;
}

// Wraps hero records as the body used for both the sync reply and the update reply, so the cases
// differ only in their action number and record.
engine::Bytes HeroList(std::vector<pbdson::PbHero> heroes) {
    pbdson::PbListHero list;
    list.aHero() = std::move(heroes);
    return NetworkController::Selialize(list);
}

TEST_F(HeroListNewSceneTest, SyncAndHeroRecordsReloadTheList) {
    Catalogue({{11, HeroFaction::DARK, 5, 1}, {12, HeroFaction::FOREST, 5, 1}});
    Own({{1, 11, HeroFaction::DARK, 30, 5, false, 0}, {2, 12, HeroFaction::FOREST, 20, 5, false, 0}});
    MiscData::m_HeroCapacity = 120;
    HeroListNewScene* scene = Enter();
    ASSERT_TRUE(Click("Canvas/ButtonSync"));
    RunFrames(2);
    // Searches all requests sent so far, since entering the scene may have sent others. The sync
    // request has to come without numbers.
    bool synced = false;
    for (const auto& a : SentActions())
        synced |= a.id == DataSender::SYNC_HERO && (!a.payload || a.payload->aLong().empty());
    EXPECT_TRUE(synced);
    struct Case {
        const char* name;
        int action;
        pbdson::PbHero hero;
        Ids ids;
    };
    // The cases build on each other. The levels start at 30 for hero 1 and 20 for hero 2. Hero 9
    // at level 25 slips in between; raising hero 2 to 40 puts it first; the record with id -1 and
    // key 11 then takes hero 1 out and leaves 2 and 9.
    const Case cases[] = {
        {"1004 adds a hero", DataSender::SYNC_HERO, PbHeroOf(9, 12, 25, 5), {1, 9, 2}},
        {"207 raises a level", DataSender::HERO_UPDATE_INFO, PbHeroOf(2, 12, 40, 5), {2, 1, 9}},
        {"1004 removes a hero", DataSender::SYNC_HERO, PbHeroOf(-1, 11, 30, 5), {2, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is not entered again between the cases, so the grid has to pick up each change
        // from the reply alone.
        Deliver(c.action, HeroList({c.hero}));
        RunFrames(1);
        EXPECT_EQ(GridIds(*scene), c.ids);
    }
}

// A reply to a shared message back-dates the matching chat's fill time by an hour, while the other
// chat keeps its own.
TEST_F(HeroListNewSceneTest, AShareReplyMakesItsChatAskAgain) {
    struct Case {
        int action;
        ChatCategory marked;
        ChatCategory untouched;
    };
    const Case cases[] = {{DataSender::GLOBAL_CHAT, ChatCategory::CHAT_WORLD, ChatCategory::CHAT_GUILD},
                          {DataSender::CLAN_CHAT, ChatCategory::CHAT_GUILD, ChatCategory::CHAT_WORLD}};
    Own(kSixFactions);
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ChatDataManager::Clear();
        // Taken before the delivery, this gives the lower bound. The clock is read again
        // afterwards for the upper one, so the test does not need the reply to be handled within
        // the same millisecond.
        const int64_t now = engine::Clock::UtcNowMs();
        // Both chats were just filled.
        for (ChatCategory category : {ChatCategory::CHAT_WORLD, ChatCategory::CHAT_GUILD})
            ChatDataManager::Instance().GetChatData(category).m_TimeSetDataAtClient = now;
        Deliver(c.action);
        RunFrames(1);
        // Back-dated an hour from when the reply arrived.
        const int64_t marked = ChatDataManager::Instance().GetChatData(c.marked).m_TimeSetDataAtClient;
        EXPECT_GE(marked, now - ChatCategoryData::kOneHourMs);
        EXPECT_LE(marked, engine::Clock::UtcNowMs() - ChatCategoryData::kOneHourMs);
        EXPECT_EQ(ChatDataManager::Instance().GetChatData(c.untouched).m_TimeSetDataAtClient, now);
    }
    // The chat data is shared between tests, so the changed times are removed here.
    ChatDataManager::Clear();
}

TEST_F(HeroListNewSceneTest, HelpAndBagButtonsOpenTheirScreens) {
    Own(kSixFactions);
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonHelp"));
    RunFor(0.3f);
    EXPECT_TRUE(log.Contains(HeroListNewScene::kHelpKey));
    EXPECT_TRUE(Shows("Canvas/PopupHelp(Clone)"));
    // Loads the scene again so that the bag button is tried without the help popup in front of it.
    Enter();
    ASSERT_TRUE(Click("Canvas/ButtonBag"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "ItemListScene");
}

TEST_F(HeroListNewSceneTest, GatewayFifteenOpensTheHeroList) {
    Own(kSixFactions);
    TeleportEx::Teleport::To(TeleportEx::GateWayID::HeroListNewScene);
    RunFrames(3);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), HeroListNewScene::kSceneName);
    // The text shows that the scene has also read its data, which the scene name alone would not
    // prove.
    EXPECT_EQ(TextOf("Canvas/MiscInfo/TextHeroCapacity"), "7/120");
}

TEST_F(HeroListNewSceneTest, GridTutorialHandsPointAtTheirCells) {
    Own(kSixFactions);
    struct Case {
        int action;
        int cell;
    };
    const Case cases[] = {{TutorialAction::ACT_SCENE_HEROES_LIST_PICK_HEROES_1, 0},
                          {TutorialAction::ACT_SCENE_HEROES_LIST_PICK_HEROES_2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // The step has to be in place before Enter, because the scene looks for a current tutorial
        // while it starts. Seven heroes are owned, so cell 3 exists for the second case.
        Step(std::make_shared<TutorialAction>(c.action));
        HeroListNewScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        engine::SceneObject* cell = scene->m_PoolGrid->getGameObject(c.cell);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->name(), "item_" + std::to_string(c.cell));
        EXPECT_TRUE(HasHand(cell));
        ASSERT_TRUE(scene->m_GoHandTutorial);
        EXPECT_EQ(scene->m_GoHandTutorial->transform()->sizeDelta(), engine::Vec2(170, 260));
    }
}

TEST_F(HeroListNewSceneTest, TheBackStepsHandLeavesTheSceneAndEndsTheStep) {
    Own(kSixFactions);
    Step(std::make_shared<TutorialAction>(TutorialAction::ACT_BACK_SCENE));
    HeroListNewScene* scene = Enter();
    ASSERT_TRUE(HasHand(scene->m_BtnBack->sceneObject()));
    ASSERT_TRUE(scene->m_GoHandTutorial);
    // The tap lands on the hand, which is a child of the back button and covers it. That one tap
    // has to do both things: finish the step and leave the scene.
    ASSERT_TRUE(Click("Canvas/ButtonBack/" + scene->m_GoHandTutorial->name()));
    RunFrames(2);
    auto& steps = TutorialManager::GetInstance().m_CurrentTutorial;
    EXPECT_TRUE(!steps || steps->empty());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Home2Scene");
}

// Follows one hero screen through its life: opened by a tap on the hand, hidden, opened again for
// another hero under a filter, and finally closed after heroes were used up.
TEST_F(HeroListNewSceneTest, HeroClicksKeepOneHeroScreenOverTheCurrentList) {
    PanelHeroInfo::RegisterTemplate();
    Own(kSixFactions);
    Step(std::make_shared<TutorialAction>(TutorialAction::ACT_SCENE_HEROES_LIST_PICK_HEROES_1));
    HeroListNewScene* scene = Enter();
    // Step 109's hand covers the first cell; its tap is the cell's click.
    ASSERT_TRUE(scene->m_GoHandTutorial);
    ASSERT_TRUE(Click("Canvas/ScrollView/Viewport/Content/item_0/" + scene->m_GoHandTutorial->name()));
    RunFrames(2);
    ASSERT_TRUE(scene->m_PanelHeroInfo);
    // The plain pointer is kept to compare identity later, when a second click must bring back
    // this same object.
    PanelHeroInfo* screen = scene->m_PanelHeroInfo.get();
    // The screen must not destroy itself on back, since the scene keeps it for the next click.
    EXPECT_FALSE(screen->m_DestroyWhenClickBack);
    EXPECT_EQ(screen->mScene, scene);
    // Compares the pointers: the screen and the scene share one list, not two equal copies. Hero 7
    // is expected because it has the highest level and so sits in the first cell.
    EXPECT_EQ(screen->m_LstHeroModel, scene->m_ListHeroFilter);
    EXPECT_EQ(screen->currentHeroModel->m_HeroId, 7);
    // The hero click ended step 109.
    auto& steps = TutorialManager::GetInstance().m_CurrentTutorial;
    EXPECT_TRUE(!steps || steps->empty());

    // Back hides the screen; the list refreshes its cells only.
    screen->sceneObject()->SetActive(false);
    // The argument false says that no heroes were used up, so the list is not loaded again.
    screen->m_ClickBackCallback(false);
    ASSERT_TRUE(Click("Canvas/TabFaction/TabForest"));
    // With the forest filter on, the cells hold heroes 5 and 2, so item_1 is hero 2.
    ASSERT_TRUE(Click("Canvas/ScrollView/Viewport/Content/item_1/ImageThumb"));
    RunFrames(2);
    EXPECT_EQ(engine::SceneObject::FindAll<PanelHeroInfo>().size(), 1u);
    EXPECT_EQ(scene->m_PanelHeroInfo.get(), screen);
    EXPECT_TRUE(screen->sceneObject()->activeSelf());
    EXPECT_EQ(screen->currentHeroModel->m_HeroId, 2);
    // Filtering changed the scene's list, so the kept screen has to be given the current one, with
    // two heroes, on each click.
    EXPECT_EQ(screen->m_LstHeroModel, scene->m_ListHeroFilter);
    EXPECT_EQ(screen->m_LstHeroModel->size(), 2u);

    // Heroes used up by an awakening: the owned list loads again, its filter cleared.
    screen->m_ClickBackCallback(true);
    EXPECT_EQ(TextOf("Canvas/TextTitle"), "All");
    EXPECT_EQ(scene->m_ListHeroFilter->size(), kSixFactions.size());
}

TEST_F(HeroListNewSceneTest, HeroScreenTutorialHandsPointAtItsControls) {
    PanelHeroInfo::RegisterTemplate();
    Own(kSixFactions);
    using Control = engine::Ref<engine::Button> PanelHeroInfo::*;
    struct Case {
        int action;
        Control button;
        bool endsStep;   // the hand's tap ends the step
        bool handStays;  // the hand stays after its tap
    };
    // The flags give three outcomes for a tap: step and hand both stay (first level-up), the hand
    // goes while the step waits (quick equip), or both end. The level-up button appears twice with
    // different outcomes, so the action decides this and not the button.
    const Case cases[] = {
        {TutorialAction::ACT_SCENE_HEROES_LIST_UP_LEVEL, &PanelHeroInfo::m_BtnHeroLevelUp, false, true},
        {TutorialAction::ACT_SCENE_HEROES_CHANGE_VIEW_EQUIP, &PanelHeroInfo::m_BtnHeroEquip, true, false},
        {TutorialAction::ACT_SCENE_HEROES_LIST_QUICK_EQUIP, &PanelHeroInfo::m_BtnHeroesQuickEquip, false,
         false},
        {TutorialAction::ACT_SCENE_HEROES_LIST_CLOSE_POPUP, &PanelHeroInfo::m_BtnBack, true, false},
        {TutorialAction::ACT_SCENE_HEROES_LIST_UP_LEVEL_2, &PanelHeroInfo::m_BtnHeroLevelUp, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        HeroListNewScene* scene = Enter();
        ASSERT_TRUE(Click("Canvas/ScrollView/Viewport/Content/item_0/ImageThumb"));
        RunFrames(2);
        ASSERT_TRUE(scene->m_PanelHeroInfo);
        // The table holds pointers to members, which are resolved here against the hero screen of
        // this pass, since every pass enters the scene again.
        engine::Button* button = (scene->m_PanelHeroInfo.get()->*c.button).get();
        ASSERT_NE(button, nullptr);
        engine::SceneObject* target = button->sceneObject();
        // The control's tab is the one shown.
        for (engine::SceneObject* o = target; o; o = o->parent()) o->SetActive(true);
        // Here the step is set after the scene and the hero screen are up, so the scene has to be
        // told to look for it by the explicit LoadCurrentTutorial call.
        Step(std::make_shared<TutorialAction>(c.action));
        scene->LoadCurrentTutorial();
        EXPECT_TRUE(HasHand(target));
        ASSERT_TRUE(scene->m_GoHandTutorial);
        ASSERT_TRUE(Click(target->path() + "/" + scene->m_GoHandTutorial->name()));
        RunFrames(1);
        auto& steps = TutorialManager::GetInstance().m_CurrentTutorial;
        EXPECT_EQ(!steps || steps->empty(), c.endsStep);
        EXPECT_EQ(HasHand(target), c.handStays);
        // The hero screen completes the other steps on the scene (470, 203): no hand is left.
        if (!c.endsStep) scene->DoneTutorialAction();
        // One more frame lets a removed hand disappear before the last check, which holds for
        // every case, whether the tap or the scene ended the step.
        RunFrames(1);
        EXPECT_FALSE(HasHand(target));
        // Without this reset, the next pass would enter the scene with the old step still current.
        TutorialManager::GetInstance().m_CurrentTutorial.reset();
    }
}

}  // namespace
