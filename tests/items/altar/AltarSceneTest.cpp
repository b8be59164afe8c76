// The altar on its widgets against scripted replies: the faction and star filters, the level and star
// bounds of each panel, the slot rules and quick select, the altar button's check order, the return
// panel's preview on each placement and the decode of its fee reply (246), and what a 209 or 245 reply
// does to the player's heroes and bag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "content/ResourceHelper.h"
#include "engine/AnimationState.h"
#include "engine/Button.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Text.h"
#include "events/Popup7Days.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/base/FrameTemplates.h"
#include "frame/pools/GridPoolGroup.h"
#include "frame/popups/PopupMessage.h"
#include "frame/popups/PopupShowBonusEffect.h"
#include "frame/popups/PopupShowGameItems.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "frame/texts/I2LanguagesHelper.h"
#include "frame/widgets/SpineObject.h"
#include "heroes/HeroHeadUI.h"
#include "heroes/PopupUnlockHeroConfirm.h"
#include "items/OwnedHeroes.h"
#include "items/altar/AltarScene.h"
#include "items/altar/SlotAltar.h"
#include "net/NetTestSupport.h"
#include "startup/HandTutorial.h"
#include "state/cells/GameItem.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemConsumable.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Ids = std::vector<int64_t>;

// An aggregate, so tests can list heroes as brace rows; locked comes last and may be left out.
struct HeroRow {
    int64_t id;
    HeroFaction faction;
    int level;
    int star;
    bool locked = false;
};

// Packs plain longs into the serialized form that Deliver takes, so a scripted reply can be
// written as a list of numbers.
engine::Bytes Vector(std::vector<int64_t> longs) {
    return NetworkController::Selialize(nettest::Longs(longs));
}

// Expected toasts are looked up by key, which keeps the tests independent of the wording of a
// translation.
std::string Text(const char* key) { return I2LanguagesHelper::GetTranslation(key); }

// Runs the real scene over a hero list that the test supplies. Inventory and tables are singletons
// and are cleared on both sides of a test, so heroes, slot tags and bag counts start afresh.
class AltarSceneTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        FrameTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        HandTutorial::RegisterTemplates();
        PopupUnlockHeroConfirm::RegisterTemplate();
        AltarScene::RegisterScene();
        ConsumableRows();
        engine::SceneManager::Register("Home2Scene", [](engine::SceneBuilder&) { MakeCanvas("Canvas"); });
    }
    void TearDown() override {
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }
    // Replaces the whole hero list, which lets the table-driven tests call it once per case. It is
    // called before Enter so that the scene builds its grid from these rows.
    static void Own(const std::vector<HeroRow>& rows) {
        auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
        heroes.clear();
        for (const HeroRow& r : rows) {
            auto h = std::make_shared<HeroModel>();
            h->m_HeroId = r.id;
            // Keys wrap within 1 to 6, so ids 1 and 7 both get key 2. Heroes must therefore be
            // told apart by id, not by key.
            h->m_HeroKey = static_cast<int>(r.id % 6) + 1;
            h->m_Faction = r.faction;
            h->m_Level = r.level;
            h->m_Star = r.star;
            h->m_LockedInList = r.locked;
            heroes.push_back(h);
        }
    }
    // Consumable rows the rewards are made from: gold, spirit, regression stones.
    static void ConsumableRows() {
        for (int key : {1001, 1, 33}) {
            auto item = std::make_shared<ItemConsumable>();
            item->m_ItemKey = key;
            DbManager::GetInstance().m_ListItemConsumable.push_back(item);
        }
    }
    // Looks the hero up afresh on every call. A falsy result means that the hero has left the
    // inventory, which the altar reply test relies on.
    static std::shared_ptr<HeroModel> HeroOf(int64_t id) { return itemtest::OwnedHero(id); }
    // Loads the scene and runs 0.7 seconds before handing it out. Loops that enter again must take
    // the new pointer, and callers assert on it because no scene gives null.
    AltarScene* Enter() {
        engine::SceneManager::LoadScene(AltarScene::kSceneName);
        RunFor(0.7f);
        return itemtest::FirstOf<AltarScene>();
    }
    // Lists the filtered heroes in grid order. Heroes already placed in a slot stay in this list,
    // which is why a second tap can take them back.
    static Ids GridIds(AltarScene& scene) {
        Ids ids;
        for (const auto& h : scene.m_LstPlayerHeroesFilter) ids.push_back(h->m_HeroId);
        return ids;
    }
    // An empty slot yields 0, so positions are kept and hero ids in the tests must not be 0. The
    // altar panel gives six entries and the return panel one.
    static Ids SlotIds(AltarScene& scene) {
        Ids ids;
        for (auto& slot : scene.m_LstSlotAltar)
            ids.push_back(slot->m_HeroModel ? slot->m_HeroModel->m_HeroId : 0);
        return ids;
    }
    // A tap on the grid's head of that hero (it must be shown).
    bool TapHero(AltarScene& scene, int64_t id) {
        // The position in the filtered list is also the cell index in the pooled grid. False comes
        // back when the hero is filtered out, or when the pool has no cell or clickable head at
        // that index.
        for (size_t i = 0; i < scene.m_LstPlayerHeroesFilter.size(); ++i)
            if (scene.m_LstPlayerHeroesFilter[i]->m_HeroId == id) {
                engine::SceneObject* cell = scene.m_PoolGrid->getGameObject(static_cast<int>(i));
                auto* head = cell ? cell->Get<HeroHeadClickable>() : nullptr;
                if (!head) return false;
                head->OnHeroClick();
                RunFrames(1);
                return true;
            }
        return false;
    }
    // Counts over everything sent so far in the test, since each comparison adds 0 or 1. A loop
    // has to subtract the count it took before its own action.
    size_t Sent(int id) {
        size_t n = 0;
        for (const auto& s : SentActions()) n += s.id == id;
        return n;
    }
};

// Factions in table order, stars 1 to 6, one level-1 hero.
const std::vector<HeroRow> kHeroes = {
    {1, HeroFaction::ABYSS, 10, 1},  {2, HeroFaction::FOREST, 10, 2}, {3, HeroFaction::FORTRESS, 10, 3},
    {4, HeroFaction::SHADOW, 10, 4}, {5, HeroFaction::DARK, 10, 5},   {6, HeroFaction::LIGHT, 1, 5},
    {7, HeroFaction::DARK, 10, 6},
};

TEST_F(AltarSceneTest, FactionButtonsMapByTheAltarsOwnTable) {
    struct Case {
        int button;
        HeroFaction faction;
    };
    // Buttons 1 to 6 name a faction; 0, 7 and a large negative number check that values outside
    // that range give UNKNOWN.
    const Case cases[] = {
        {1, HeroFaction::ABYSS},   {2, HeroFaction::FOREST},  {3, HeroFaction::FORTRESS},
        {4, HeroFaction::SHADOW},  {5, HeroFaction::DARK},    {6, HeroFaction::LIGHT},
        {0, HeroFaction::UNKNOWN}, {7, HeroFaction::UNKNOWN}, {-9999, HeroFaction::UNKNOWN}};
    for (const Case& c : cases) EXPECT_EQ(AltarScene::FactionOfButton(c.button), c.faction) << c.button;
}

TEST_F(AltarSceneTest, TabsFilterTheAltarPanelWeakestFirstAndNeverAboveFiveStars) {
    Own(kHeroes);
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Stars sort first and level breaks the tie: among the five-star heroes, 6 at level 1 comes
    // before 5 at level 10. Hero 7 has six stars and is left out, hence 6 of 7 in the counter.
    EXPECT_EQ(GridIds(*scene), (Ids{1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(TextOf("Canvas/HeroBox/TextCount"), "6/7");
    struct Case {
        const char* tab;
        Ids ids;
    };
    // The taps build on one another, so the rows cannot be reordered. A second tap releases a tab,
    // and star 5 replaces star 4 instead of joining it. The last row leaves only the dark filter,
    // and hero 7, dark with six stars, still stays hidden.
    const Case cases[] = {
        {"TabFaction/TabDark", {5}},
        {"TabFaction/TabLight", {6}},
        {"TabFaction/TabLight", {1, 2, 3, 4, 6, 5}},  // released: no faction filter
        {"TabStar/TabStar4", {4}},
        {"TabStar/TabStar5", {6, 5}},
        {"TabFaction/TabDark", {5}},
        {"TabStar/TabStar5", {5}},  // released: faction only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(Click(std::string("Canvas/") + c.tab));
        EXPECT_EQ(GridIds(*scene), c.ids);
    }
}

TEST_F(AltarSceneTest, EachStarTabShowsItsNumber) {
    Own(kHeroes);
    ASSERT_NE(Enter(), nullptr);
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(TextOf("Canvas/TabStar/TabStar" + std::to_string(star) + "/Text"), std::to_string(star));
}

TEST_F(AltarSceneTest, TheReturnPanelShowsLevelTwoAndUpOfAnyStar) {
    Own(kHeroes);
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Click("Canvas/TabPanel/TabReturn"));
    // The order is reversed here, strongest first, and the six-star hero is included. Hero 6 is
    // missing because it is at level 1.
    EXPECT_EQ(GridIds(*scene), (Ids{7, 5, 4, 3, 2, 1}));
    EXPECT_FALSE(Shows("Canvas/TabStar"));
    EXPECT_TRUE(Shows("Canvas/PanelReturn"));
    EXPECT_FALSE(Shows("Canvas/PanelAltar"));
}

TEST_F(AltarSceneTest, SlotsFillInOrderAndAFullAltarOnlyToasts) {
    std::vector<HeroRow> many;
    // Eight heroes are two more than the altar has slots, so there is one left to be refused when
    // all six are taken.
    for (int i = 1; i <= 8; ++i) many.push_back({i, HeroFaction::DARK, 10, 1});
    Own(many);
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    for (int64_t id = 1; id <= AltarScene::kAltarSlots; ++id) ASSERT_TRUE(TapHero(*scene, id));
    EXPECT_EQ(SlotIds(*scene), (Ids{1, 2, 3, 4, 5, 6}));
    ASSERT_TRUE(TapHero(*scene, 7));
    EXPECT_EQ(Toast::LastText(), Text("MSG_ALTAR_SCENE_LIST_HERO_ALTAR_FULL"));
    // A refused hero must stay unmarked at -1; the toast is the whole effect of the tap.
    EXPECT_EQ(HeroOf(7)->m_ExtraTag, -1);
    // A marked hero taken back frees its slot; the next goes there.
    ASSERT_TRUE(TapHero(*scene, 3));
    EXPECT_EQ(HeroOf(3)->m_ExtraTag, -1);
    ASSERT_TRUE(TapHero(*scene, 7));
    // Hero 7 lands in the third slot, the one hero 3 left, so the gap is filled and the other
    // heroes keep their places.
    EXPECT_EQ(SlotIds(*scene), (Ids{1, 2, 7, 4, 5, 6}));
    // A slot's own head empties it.
    scene->m_LstSlotAltar[0]->OnHeadClick();
    EXPECT_EQ(HeroOf(1)->m_ExtraTag, -1);
    EXPECT_EQ(SlotIds(*scene)[0], 0);
}

TEST_F(AltarSceneTest, QuickSelectSkipsLockedAndMarkedHeroesAndFillsOnlyEmptySlots) {
    // Stars are equal and levels do not fall as ids rise, so the grid runs in id order and the
    // expected picks can be read straight from the rows.
    Own({{1, HeroFaction::DARK, 10, 1, true},
         {2, HeroFaction::DARK, 11, 1},
         {3, HeroFaction::DARK, 12, 1},
         {4, HeroFaction::DARK, 13, 1, true},
         {5, HeroFaction::DARK, 14, 1},
         {6, HeroFaction::DARK, 15, 1},
         {7, HeroFaction::DARK, 16, 1},
         {8, HeroFaction::DARK, 17, 1},
         {9, HeroFaction::DARK, 18, 1}});
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(TapHero(*scene, 5));
    ASSERT_TRUE(Click("Canvas/HeroBox/ButtonSmart"));
    // Hero 5 keeps the first slot and five remain. Skipping locked 1 and 4 and marked 5, the picks
    // are 2, 3, 6, 7 and 8; the slots run out before 9.
    EXPECT_EQ(SlotIds(*scene), (Ids{5, 2, 3, 6, 7, 8}));
    for (int64_t id : {1, 4, 9}) EXPECT_EQ(HeroOf(id)->m_ExtraTag, -1) << id;
}

TEST_F(AltarSceneTest, TheAltarButtonChecksNoneThenEveryHeroThenAboveThreeStars) {
    struct Case {
        const char* name;
        Ids tapped;
        const char* toast;  // expected toast, or null
        bool confirm;       // a confirmation box opens
        size_t sent;        // 209s sent at once
    };
    // The second row proves the order of the checks: its selection includes the four-star hero 3,
    // yet the answer is the toast about using every hero and no box opens.
    const Case cases[] = {
        {"none", {}, "MSG_ALTAR_SCENE_PLS_SELECT_HERO_ALTAR", false, 0},
        {"every hero", {1, 2, 3}, "MSG_ALTAR_SCENE_CAN_NOT_ALTAR_ALL_HERO", false, 0},
        {"a four-star hero", {3}, nullptr, true, 0},
        {"three stars at most", {1, 2}, nullptr, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own({{1, HeroFaction::DARK, 10, 1}, {2, HeroFaction::DARK, 10, 3}, {3, HeroFaction::DARK, 10, 4}});
        AltarScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        // Sent messages and toasts pile up over the loop, so both are compared with the counts
        // taken at the start of the case.
        const size_t before = Sent(209);
        const int toasts = Toast::ShownCount();
        for (int64_t id : c.tapped) ASSERT_TRUE(TapHero(*scene, id));
        ASSERT_TRUE(Click("Canvas/PanelAltar/ButtonAltar"));
        RunFrames(2);
        if (c.toast) {
            EXPECT_EQ(Toast::ShownCount(), toasts + 1);
            EXPECT_EQ(Toast::LastText(), Text(c.toast));
        }
        EXPECT_EQ(!engine::SceneObject::FindAll<PopupMessage>().empty(), c.confirm);
        EXPECT_EQ(Sent(209) - before, c.sent);
        // A confirmation left open would be found by the next case and counted as its own, so it
        // is removed and a frame is run before going on.
        for (auto* box : engine::SceneObject::FindAll<PopupMessage>()) engine::Destroy(box->sceneObject());
        RunFrames(1);
    }
}

TEST_F(AltarSceneTest, TheConfirmationsYesSendsTheSelectedIds) {
    Own({{1, HeroFaction::DARK, 10, 1}, {2, HeroFaction::DARK, 10, 4}, {3, HeroFaction::DARK, 10, 1}});
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Hero 2 has four stars, which brings up the box, and hero 3 stays out so that the selection
    // is not every hero. Tapping 2 before 1 makes the payload {2, 1}: slot order, not id order.
    ASSERT_TRUE(TapHero(*scene, 2));
    ASSERT_TRUE(TapHero(*scene, 1));
    ASSERT_TRUE(Click("Canvas/PanelAltar/ButtonAltar"));
    auto boxes = engine::SceneObject::FindAll<PopupMessage>();
    ASSERT_EQ(boxes.size(), 1u);
    // The box gets a name of the test's choosing so that the click path below can address it.
    boxes[0]->sceneObject()->SetName("Confirm");
    RunFrames(1);
    ASSERT_TRUE(Click("Canvas/Confirm/Content/ButtonAction1"));
    RunFrames(2);
    const auto sent = SentPayloads(209);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (std::vector<int64_t>{2, 1}));
}

TEST_F(AltarSceneTest, APreviewNeedsAHeroAndShowsTheServersList) {
    Own({{1, HeroFaction::DARK, 10, 1}, {2, HeroFaction::DARK, 10, 1}});
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // Pressed with all slots empty. The single 237 payload counted further down shows that this
    // press sent no request.
    ASSERT_TRUE(Click("Canvas/PanelAltar/ButtonPreview"));
    EXPECT_EQ(Toast::LastText(), Text("MSG_ALTAR_SCENE_PLS_SELECT_HERO"));
    ASSERT_TRUE(TapHero(*scene, 2));
    ASSERT_TRUE(Click("Canvas/PanelAltar/ButtonPreview"));
    RunFrames(2);
    ASSERT_EQ(SentPayloads(237).size(), 1u);
    EXPECT_EQ(SentPayloads(237)[0].aLong(), (std::vector<int64_t>{2}));
    Deliver(237, Vector({1, 500}));
    EXPECT_EQ(engine::SceneObject::FindAll<PopupShowGameItems>().size(), 1u);
}

TEST_F(AltarSceneTest, AnAltarReplyConsumesTheHeroesAndListsTheirGearAfterTheReward) {
    // The shoes need a table row of their own, because the test later reads key 203 back from an
    // item shown in the reward popup.
    auto shoes = std::make_shared<ItemEquipment>();
    shoes->m_ItemKey = 203;
    DbManager::GetInstance().m_ListItemEquipment.push_back(shoes);
    Own({{1, HeroFaction::DARK, 10, 1}, {2, HeroFaction::DARK, 10, 2}, {3, HeroFaction::DARK, 10, 1}});
    HeroOf(2)->m_ShoesKey = 203;
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(TapHero(*scene, 2));
    ASSERT_TRUE(TapHero(*scene, 3));
    // Taken before the reply, so the check below measures just the one pair that comes off the
    // consumed hero 2.
    const int64_t held = PlayerInventory::GetInstance().CountItemEquipment(203);
    // The altar button is not pressed; the reply is applied to whatever the slots hold at that
    // moment, here heroes 2 and 3.
    Deliver(209, Vector({1, 9000, 500}));
    EXPECT_FALSE(HeroOf(2));
    EXPECT_FALSE(HeroOf(3));
    EXPECT_EQ(PlayerInventory::GetInstance().CountItemEquipment(203), held + 1);
    EXPECT_EQ(SlotIds(*scene), (Ids{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(GridIds(*scene), (Ids{1}));
    // The reward popup is looked for after 1.1 seconds, whereas the changes to heroes, bag and
    // slots are checked directly after the reply.
    RunFor(1.1f);
    auto popups = engine::SceneObject::FindAll<PopupShowBonusEffect>();
    ASSERT_EQ(popups.size(), 1u);
    // The gold, then the shoes.
    std::vector<int> keys;
    for (GameItem* cell : popups[0]->sceneObject()->FindAllInChildren<GameItem>(true))
        if (auto item = cell->m_GameItem.Item()) keys.push_back(item->m_ItemKey);
    // Two items in total: the reward, and after it the gear. Cells without an item were skipped,
    // so they do not shift the positions.
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[1], 203);
}

// The burn plays on the slots the reply emptied, on a skeleton of their own, and on no other slot.
TEST_F(AltarSceneTest, AnAltarReplyBurnsTheSlotsItEmptied) {
    // A minimal skeleton with one bone and a one-second "Fade" stands in for the burn, registered
    // under the slot's own resource name before the scene is entered. The track is read right
    // after the reply, while the animation is still current.
    engine::Resources::Register<engine::SkeletonData>(
        std::string(SlotAltar::kBurnSpine) + "_SkeletonData",
        engine::SkeletonJson::Read(
            R"({"bones": [{"name": "root"}], "animations": [{"name": "Fade", "duration": 1}]})",
            "Altar_hero"));
    Own({{1, HeroFaction::DARK, 10, 1}, {2, HeroFaction::DARK, 10, 2}, {3, HeroFaction::DARK, 10, 1}});
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(TapHero(*scene, 2));
    ASSERT_TRUE(TapHero(*scene, 3));
    Deliver(209, Vector({1, 9000, 500}));
    std::vector<std::string> burning;
    for (auto& slot : scene->m_LstSlotAltar) {
        ASSERT_TRUE(slot && slot->m_SpineBurn);
        engine::CanvasSkeleton* skeleton = slot->m_SpineBurn->m_SkeletonGraphic.get();
        ASSERT_TRUE(skeleton);
        // The skeleton has to sit on the burn's own object; one found elsewhere could belong to
        // another widget.
        EXPECT_EQ(skeleton->sceneObject(), slot->m_SpineBurn->sceneObject());
        engine::TrackEntry* entry = skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
        // A slot counts as burning only with an entry on track 0 and an active object. Otherwise
        // an empty string keeps its place in the list.
        burning.push_back(entry && skeleton->sceneObject()->activeInHierarchy() ? entry->animationName()
                                                                                : "");
    }
    EXPECT_EQ(burning, (std::vector<std::string>{"Fade", "Fade", "", "", "", ""}));
}

TEST_F(AltarSceneTest, EachReturnPlacementReplacesTheFirstSlotAndAsksForAPreview) {
    Own(kHeroes);
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Click("Canvas/TabPanel/TabReturn"));
    ASSERT_TRUE(TapHero(*scene, 3));
    // The return panel has a single slot, so this tap pushes hero 3 out without a tap to take it
    // back. Its tag returns to -1 and hero 4 is tagged 1.
    ASSERT_TRUE(TapHero(*scene, 4));
    RunFrames(2);
    const auto sent = SentPayloads(246);
    ASSERT_EQ(sent.size(), 2u);
    // The newer request names hero 4 alone; the hero it replaced is not sent again.
    EXPECT_EQ(sent[1].aLong(), (std::vector<int64_t>{4}));
    EXPECT_EQ(SlotIds(*scene), (Ids{4}));
    EXPECT_EQ(HeroOf(3)->m_ExtraTag, -1);
    EXPECT_EQ(HeroOf(4)->m_ExtraTag, 1);
}

TEST_F(AltarSceneTest, TheReturnFeeReplyIsDecodedOrLeftAlone) {
    struct Case {
        const char* name;
        std::vector<int64_t> reply;
        bool feeShown;
        bool fee2Shown;
        std::string fee1;
        size_t previewCells;
    };
    // The first two longs are the first fee, the next four the second, and the rest the preview.
    // In the full row {1, 300} gives the text 300, {3, 1, 33, 1} is the second fee, and {1, 900}
    // with {3, 1, 1, 40} make two cells. Four longs end inside the second fee, so nothing is
    // shown.
    const Case cases[] = {
        {"both fees and a preview", {1, 300, 3, 1, 33, 1, 1, 900, 3, 1, 1, 40}, true, true, "300", 2},
        {"a second fee that is no item", {1, 300, 0, 0, 0, 0}, true, false, "300", 0},
        {"a first fee that is not one item", {0, 0, 3, 1, 33, 1}, false, false, "", 0},
        {"too short", {1, 300, 3, 1}, false, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(kHeroes);
        AltarScene* scene = Enter();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(Click("Canvas/TabPanel/TabReturn"));
        ASSERT_TRUE(TapHero(*scene, 3));
        Deliver(246, Vector(c.reply));
        EXPECT_EQ(Shows("Canvas/PanelReturn/GroupFee"), c.feeShown);
        // The description and the fee group take turns: a reply that cannot be decoded leaves the
        // description in place.
        EXPECT_EQ(Shows("Canvas/PanelReturn/Desc"), !c.feeShown);
        // The fee texts are read only for a shown group, as the rows that are left alone have no
        // fee to compare.
        if (c.feeShown) {
            EXPECT_EQ(TextOf("Canvas/PanelReturn/GroupFee/Fee1/Text"), c.fee1);
            EXPECT_EQ(Shows("Canvas/PanelReturn/GroupFee/Fee2"), c.fee2Shown);
        }
        EXPECT_EQ(scene->lstGamItemBonusReturn.size(), c.previewCells);
    }
}

TEST_F(AltarSceneTest, AReturnReplyKeepsTheHeroAndAsksForTheHeroListAgain) {
    Own(kHeroes);
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(Click("Canvas/TabPanel/TabReturn"));
    // Pressed with the slot still empty, which gives a toast. The single 245 counted later comes
    // from the call made after a hero was placed.
    ASSERT_TRUE(Click("Canvas/PanelReturn/ButtonReturn"));
    EXPECT_EQ(Toast::LastText(), Text("MSG_ALTAR_SCENE_PLS_SELECT_HERO_ALTAR"));
    ASSERT_TRUE(TapHero(*scene, 4));
    RunFrames(2);
    // The fee reply comes before the return is asked for, in the order a player would meet them:
    // place a hero, see the fee, then confirm.
    Deliver(246, Vector({1, 400, 3, 1, 33, 1}));
    // The preview's request still holds the loading cover: the button's handler directly.
    scene->ButtonDisassembleReturnClick();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(245).size(), 1u);
    Deliver(245, Vector({1, 9000, 500}));
    RunFrames(2);
    const auto sent = SentActions();
    ASSERT_FALSE(sent.empty());
    // The newest message must be the request for the hero list, because this reply alone does not
    // tell the client the hero's new state.
    EXPECT_EQ(sent.back().id, 200);
    // The server keeps a returned hero: the client shows what the next 200 holds.
    ASSERT_TRUE(HeroOf(4));
    EXPECT_EQ(HeroOf(4)->m_ExtraTag, -1);
    // Unlike after a 209, the hero is still owned, but its tag and the slot are cleared so that it
    // can be placed again.
    EXPECT_EQ(SlotIds(*scene), (Ids{0}));
}

TEST_F(AltarSceneTest, TheAltarStoreTargetPutsAHandOnTheShopAndIsReset) {
    Own(kHeroes);
    // Set before entering, because the scene acts on it while it starts. It is a static that this
    // fixture's SetUp and TearDown do not touch, so the reset to NONE also matters to whatever
    // runs next.
    Popup7Days::m_PositonTarget = DropPositionType::ALTAR_STORE;
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->m_GoHandShop);
    EXPECT_EQ(Popup7Days::m_PositonTarget, DropPositionType::NONE);
}

}  // namespace

namespace {

TEST_F(AltarSceneTest, TheAltarTutorialsTextLeavesOnlyTheFirstHeadAndPointsAtIt) {
    Own(kHeroes);
    AltarScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // An id one off is tried first, while the state is still 0, to show that the handler reacts to
    // its own tutorial's id and not to just any finished text.
    scene->TutorialTextCompleted(AltarScene::TUT_ALTAR_HERO + 1);
    EXPECT_EQ(scene->m_TutState, 0) << "another tutorial's text changes nothing";
    scene->TutorialTextCompleted(AltarScene::TUT_ALTAR_HERO);
    EXPECT_EQ(scene->m_TutState, AltarScene::TUT_STATE_SELECT_HERO);
    EXPECT_TRUE(scene->m_GoHandSelect);
    // With the weakest hero first, cell 0 is hero 1. The next two heads must refuse taps, which
    // leaves the player the one the hand points at.
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* cell = scene->m_PoolGrid->getGameObject(i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->Get<engine::Button>()->interactable(), i == 0) << i;
    }
}

}  // namespace
