// The fusing stage on its widgets against a scripted server: auto-fill's choice of heroes, collecting the
// slots (a slot not full blocks with the toast), the 230 and 811 payloads, the removal of the consumed
// heroes with the gear of all but the first, and the flight of the material pictures on a driven clock.
// The slots' placed ids are set through their public list, as the slot documents it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/AnimationState.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonJson.h"
#include "engine/Template.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/base/CanvasHelper.h"
#include "frame/popups/Toast.h"
#include "frame/widgets/SpineObject.h"
#include "items/fusion/FusingStage.h"
#include "items/fusion/HeadHeroFusing.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "items/fusion/PanelLegendFusing.h"
#include "state/DbFixture.h"
#include "state/items/ItemArtifact.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/FusingHeroSet.h"
#include "state/models/HeroModel.h"

namespace {

using Ids = std::vector<int64_t>;
using HeroList = FusingStage::HeroList;

constexpr const char* kStageTemplate = "Test/FusingStage";

// The locked flag comes last with a default, so most rows can leave it out.
struct HeroRow {
    int64_t id;
    int key;
    HeroFaction faction;
    int star;
    int level;
    bool locked = false;
};

std::shared_ptr<HeroModel> MakeHero(const HeroRow& r) {
    auto h = std::make_shared<HeroModel>();
    h->m_HeroId = r.id;
    h->m_HeroKey = r.key;
    h->m_Faction = r.faction;
    h->m_Star = r.star;
    h->m_Level = r.level;
    h->m_LockedInList = r.locked;
    return h;
}

HeroList Heroes(const std::vector<HeroRow>& rows) {
    HeroList list;
    for (const auto& r : rows) list.push_back(MakeHero(r));
    return list;
}

// A five-star forest target 50 whose four-star form is 40: 2 of 40, 6 four-star and 4 three-star forests.
std::shared_ptr<FusingHeroSet> NormalRecipe() {
    // Two forms of entry are used: key, star and count for the first, and star, faction and count
    // for the other two. Together they ask for 12 heroes, and the tests place ids in slots in this
    // same order.
    auto set = std::make_shared<FusingHeroSet>(50);
    set->m_LstFusingSlotData = {FusingHeroSlotData(int64_t{40}, 4, 2),
                                FusingHeroSlotData(4, HeroFaction::FOREST, 6),
                                FusingHeroSlotData(3, HeroFaction::FOREST, 4)};
    return set;
}

// Puts the stage alone on the fixture's canvas, without the fusion scene around it. Tests
// therefore set the type, target and recipe that the scene would otherwise hand over, and call the
// stage's methods directly.
class FusingStageTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        // The slots of hero key 40 take their pictures from its record.
        dbfixture::AddHero(40, 4, HeroFaction::FOREST);
        HeadHeroFusing::RegisterTemplate();
        // The effect of the target emerging loads its skeleton by this resource name. A single
        // bone and a one-second "Cast" are all the flight test needs to see the animation start.
        engine::Resources::Register<engine::SkeletonData>(
            std::string(FusingStage::kEmergeSpine) + "_SkeletonData",
            engine::SkeletonJson::Read(
                R"({"bones": [{"name": "root"}], "animations": [{"name": "Cast", "duration": 1}]})",
                "Show_up"));
        engine::Templates::Register(kStageTemplate, [](engine::TreeBuilder& b) {
            b.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 600});
            FusingStage::Build(b, "");
        });
        engine::SceneObject* go =
            engine::Instantiate(engine::Resources::LoadTemplate(kStageTemplate), canvas);
        ASSERT_NE(go, nullptr);
        stage = go->Get<FusingStage>();
        ASSERT_NE(stage, nullptr);
        ASSERT_EQ(stage->m_LstHeroMaterialSlot.size(), 3u);
        RunFrames(1);
        UseWords({{FusingStage::kNotFilledKey, "Fill every slot"}});
    }
    void TearDown() override {
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }
    HeroMaterialSlot& Slot(size_t i) { return *stage->m_LstHeroMaterialSlot[i]; }
    // Builds the target from the recipe's own key, with id 0 and level -1 since it is no hero of
    // the player. The recipe must not be null here; the test for a missing recipe calls
    // SetFusingSet itself.
    void Select(std::shared_ptr<FusingHeroSet> recipe, HeroFaction faction = HeroFaction::FOREST) {
        auto target = MakeHero({0, static_cast<int>(recipe->m_HeroKeyFusing), faction, 5, -1});
        stage->SetFusingSet(target, recipe);
    }
    // Replaces the ids of the first slots and leaves slots beyond the given lists as they were.
    // There are three slots, so more than three lists would index past the end.
    void Place(const std::vector<Ids>& perSlot) {
        for (size_t i = 0; i < perSlot.size(); ++i) Slot(i).m_LstMaterialHeroId = perSlot[i];
    }
    FusingStage* stage = nullptr;
};

TEST_F(FusingStageTest, TheStageStartsHiddenWithItsSlotsNumberedAndLinkedToEachOther) {
    EXPECT_FALSE(stage->m_SpineHero->activeSelf());
    EXPECT_FALSE(stage->m_GroupButtonDetail->activeSelf());
    for (size_t i = 0; i < 3; ++i) {
        // Slot numbers start at 1 while the list starts at 0, so Slot(1) is number 2. The filter
        // below is asked with the number, not the index.
        EXPECT_EQ(Slot(i).m_SlotIndex, static_cast<int>(i) + 1);
        EXPECT_TRUE(Slot(i).m_ShowNameTag);
        ASSERT_TRUE(Slot(i).m_FunctionGetListHeroIdNeedFilter);
    }
    Place({{1, 2}, {3}, {4, 5}});
    // The other slots' ids, in slot order, for the picker of the slot asking.
    EXPECT_EQ(Slot(1).m_FunctionGetListHeroIdNeedFilter(2), (Ids{1, 2, 4, 5}));
    EXPECT_EQ(stage->GetListHeroIdFillInSlots(1), (Ids{3, 4, 5}));
    // Number 9 belongs to no slot, so nothing is left out and every placed id comes back.
    EXPECT_EQ(stage->GetListHeroIdFillInSlots(9), (Ids{1, 2, 3, 4, 5}));
}

TEST_F(FusingStageTest, AutoFillPlansTheHighestLevelsForSlotOneAndTheLowestForTheOthers) {
    // Levels are all different so that the expected order within a slot is never a tie. Heroes 3
    // and 10 fit a requirement but are locked, and hero 7 is the one from another faction.
    const HeroList heroes = Heroes({
        {1, 40, HeroFaction::FOREST, 4, 30},
        {2, 40, HeroFaction::FOREST, 5, 10},  // the key at any star
        {3, 40, HeroFaction::FOREST, 4, 50, true},
        {4, 40, HeroFaction::FOREST, 4, 20},
        {5, 41, HeroFaction::FOREST, 4, 7},
        {6, 42, HeroFaction::FOREST, 4, 3},
        {7, 43, HeroFaction::DARK, 4, 1},  // another faction
        {8, 44, HeroFaction::FOREST, 3, 9},
        {9, 44, HeroFaction::FOREST, 3, 2},
        {10, 45, HeroFaction::FOREST, 3, 4, true},
    });
    const auto recipe = NormalRecipe();
    // The cases hold pointers into this recipe, which therefore has to stay alive and unchanged
    // until the loop is done.
    const FusingHeroSlotData* a = &recipe->m_LstFusingSlotData[0];
    const FusingHeroSlotData* b = &recipe->m_LstFusingSlotData[1];
    const FusingHeroSlotData* c = &recipe->m_LstFusingSlotData[2];
    const FusingHeroSlotData anyFaction(4, HeroFaction::UNKNOWN, 2);
    struct Case {
        const char* name;
        std::vector<const FusingHeroSlotData*> requirements;
        std::vector<Ids> plan;
    };
    // The slot's position, not its requirement, decides the sorting: key 40 gives 1 then 4 (levels
    // 30, 20) in slot 1, but 2 then 4 (levels 10, 20) in slot 2. A hero planned once is out for
    // later slots, so in the first case the four-star slot gets 6 and 5 alone. A slot may end up
    // partly filled or empty, and a fourth requirement is dropped even when heroes for it are
    // free.
    const Case cases[] = {
        // Slot 1 takes 30 and 20 (10 is left, as only two are needed); locked 3 never goes in.
        {"the normal recipe", {a, b, c}, {{1, 4}, {6, 5}, {9, 8}}},
        {"the key's heroes left go to a later slot", {b, a}, {{1, 4, 5, 6}, {2}}},
        {"a slot without a requirement counts but is skipped", {nullptr, a, c}, {{}, {2, 4}, {9, 8}}},
        {"at most three slots", {c, c, c, a}, {{8, 9}, {}, {}}},
        {"any faction in the requirement still keeps the target's", {&anyFaction}, {{1, 4}}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(FusingStage::PlanAutoFill(heroes, HeroFaction::FOREST, tc.requirements), tc.plan);
    }
}

TEST_F(FusingStageTest, ARecipeShowsOneSlotPerEntryAndNoneWithoutOne) {
    auto two = std::make_shared<FusingHeroSet>(60);
    two->m_LstFusingSlotData = {FusingHeroSlotData(int64_t{50}, 5, 2),
                                FusingHeroSlotData(5, HeroFaction::FOREST, 4)};
    struct Case {
        const char* name;
        std::shared_ptr<FusingHeroSet> recipe;
        std::vector<bool> shown;
    };
    // The cases run on one stage from three entries down to none, so slots shown for an earlier
    // recipe have to be hidden again.
    const Case cases[] = {
        {"three entries", NormalRecipe(), {true, true, true}},
        {"two entries", two, {true, true, false}},
        {"no recipe", nullptr, {false, false, false}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        stage->SetFusingSet(MakeHero({0, 60, HeroFaction::FOREST, 6, -1}), tc.recipe);
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).sceneObject()->activeSelf(), tc.shown[i]) << i;
        // The figure and the buttons follow the target, not the recipe, so they show even when the
        // recipe is null.
        EXPECT_TRUE(stage->m_SpineHero->activeSelf());
        EXPECT_TRUE(stage->m_GroupButtonDetail->activeSelf());
    }
    stage->ClearFusingStage();
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Slot(i).sceneObject()->activeSelf());
    EXPECT_EQ(stage->m_HeroFusing, nullptr);
    EXPECT_FALSE(stage->m_GroupButtonDetail->activeSelf());
}

TEST_F(FusingStageTest, FuseSendsTheSlotsInOrderOnlyWhenEveryOneIsFull) {
    Select(NormalRecipe());
    struct Case {
        const char* name;
        std::vector<Ids> placed;
        bool sent;
    };
    // The count has to match exactly: a fifth hero in slot 3, where four are asked, blocks just
    // like a missing one in slot 1.
    const Case cases[] = {
        {"slot 1 holds one of two", {{1}, {2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}}, false},
        {"slot 3 holds more than asked", {{1, 12}, {2, 3, 4, 5, 6, 7}, {8, 9, 10, 11, 13}}, false},
        {"every slot full", {{1, 12}, {2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}}, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Place(tc.placed);
        // Read afresh in every round, so a toast raised by the collecting call at the end of the
        // previous round does not count against this one.
        const int toasts = Toast::ShownCount();
        stage->ButtonFuseClick();
        RunFrames(1);
        EXPECT_EQ(Toast::ShownCount(), toasts + (tc.sent ? 0 : 1));
        if (!tc.sent) {
            EXPECT_EQ(Toast::LastText(), "Fill every slot");
        }
        // An unfilled slot gives no list at all rather than a partial one. In the last case the
        // list is still there after sending, so pressing the button does not empty the slots.
        EXPECT_EQ(stage->GetListMaterialHeroId().has_value(), tc.sent);
    }
    const auto sent = SentPayloads(230);
    // One payload after three presses: the two blocked ones sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (Ids{1, 12, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_TRUE(sent[0].aString().empty());
    // The ids sent are kept, because the heroes are removed from this list later rather than from
    // whatever the slots hold by then.
    EXPECT_EQ(stage->m_LstLastMaterialHeroId, sent[0].aLong());
}

TEST_F(FusingStageTest, AnSSFuseSendsTheTargetKeyFirstAndWalksOnlyTheRecipesSlots) {
    auto ss = std::make_shared<FusingHeroSet>(70);
    // One entry means one slot to walk. Were slots 2 and 3 checked too, their empty lists would be
    // compared with requirements the recipe does not have.
    ss->m_LstFusingSlotData = {FusingHeroSlotData(int64_t{40}, 5, 2)};
    stage->m_TypeFuse = FusingStage::FUSE_SS;
    Select(ss, HeroFaction::LIGHT);
    // The hidden slots hold nothing that counts.
    Place({{21, 22}, {}, {}});
    stage->ButtonFuseClick();
    RunFrames(1);
    const auto sent = SentPayloads(811);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].aLong(), (Ids{70, 21, 22}));
    // Remembered at sending, so the target is still known when the reply comes.
    EXPECT_EQ(stage->m_LastFusedHeroKey, 70);
    EXPECT_TRUE(SentPayloads(230).empty());
}

TEST_F(FusingStageTest, RemovalReturnsTheGearOfEveryConsumedHeroButTheFirst) {
    auto& db = DbManager::GetInstance();
    // Heroes carry just the keys of their gear, so each key needs a record in DbManager to be
    // turned into an item to give back.
    for (int key : {201, 202, 203}) {
        auto e = std::make_shared<ItemEquipment>();
        e->m_ItemKey = key;
        db.m_ListItemEquipment.push_back(e);
    }
    auto artifact = std::make_shared<ItemArtifact>();
    artifact->m_ItemKey = 301;
    db.m_ListItemArtifact.push_back(artifact);
    auto& inventory = PlayerInventory::GetInstance();
    inventory.m_LstHeroModel = Heroes({{1, 40, HeroFaction::FOREST, 4, 9},
                                       {2, 41, HeroFaction::FOREST, 4, 8},
                                       {3, 42, HeroFaction::FOREST, 3, 7},
                                       {4, 43, HeroFaction::FOREST, 3, 6}});
    inventory.m_LstHeroModel[0]->m_WeaponKey = 201;  // the first keeps its gear
    inventory.m_LstHeroModel[1]->m_ArmorKey = 202;
    inventory.m_LstHeroModel[1]->m_ArtifactKey = 301;
    // The star belongs to the hero's copy of the artifact, not to the record, and has to travel
    // with the returned item: the result expects 301 with 2 stars.
    inventory.m_LstHeroModel[1]->m_ArtifactStar = 2;
    inventory.m_LstHeroModel[2]->m_ShoesKey = 203;
    // Id 99 is owned by nobody and is passed over without stopping the removal. Hero 4 is not in
    // the list and must survive.
    stage->m_LstLastMaterialHeroId = {1, 2, 3, 99};
    const auto gear = stage->RemoveMaterialHeroFromInventory();
    std::vector<std::pair<int, int>> returned;  // key, star (0 for equipment)
    for (const auto& item : gear) {
        ASSERT_TRUE(item.Item());
        auto asArtifact = item.As<ItemArtifact>();
        returned.emplace_back(item.Item()->m_ItemKey, asArtifact ? asArtifact->m_Star : 0);
    }
    // Gear comes back hero by hero in the order of the ids: armor and artifact of hero 2, then the
    // shoes of hero 3. Weapon 201 is absent because hero 1 is the first.
    EXPECT_EQ(returned, (std::vector<std::pair<int, int>>{{202, 0}, {301, 2}, {203, 0}}));
    ASSERT_EQ(inventory.m_LstHeroModel.size(), 1u);
    EXPECT_EQ(inventory.m_LstHeroModel[0]->m_HeroId, 4);
    // Emptied by the removal, so a second call has no ids left to work on.
    EXPECT_TRUE(stage->m_LstLastMaterialHeroId.empty());
}

TEST_F(FusingStageTest, TheMaterialPicturesFlyAfterAFrameAndGoAtOnePointThreeSeconds) {
    Select(NormalRecipe());
    // Counts the pictures still in play. Those already marked for destruction may still be found
    // for a moment and are left out.
    auto flying = [] {
        int alive = 0;
        for (auto* head : engine::SceneObject::FindAll<HeadHeroFusing>())
            if (!head->sceneObject()->IsDestroying()) ++alive;
        return alive;
    };
    stage->MakeFusingAnimation();
    // The pictures are not made within the call but a frame later, one for each of the three
    // slots.
    EXPECT_EQ(flying(), 0);
    RunFrames(1);
    ASSERT_EQ(flying(), 3);
    // Each starts at its slot and ends on the centre point after 0.3 s, fading out.
    auto* first = engine::SceneObject::FindAll<HeadHeroFusing>()[0];
    EXPECT_EQ(CanvasHelper::GetPosition(first->sceneObject()),
              CanvasHelper::GetPosition(Slot(0).sceneObject()));
    // From here the clock adds up: 0.35 s is past the 0.3 s move, 0.85 s past the emerging at 0.8
    // s, 1.25 s just before the pictures go at 1.3 s, and 1.35 s just after. Changing one step
    // shifts all the later ones.
    RunFor(0.35f);
    EXPECT_EQ(CanvasHelper::GetPosition(first->sceneObject()),
              CanvasHelper::GetPosition(stage->m_GoPointCenter.get()));
    EXPECT_LT(first->m_LstImage[0]->color().a, 1.0f);
    EXPECT_EQ(flying(), 3);
    // The target emerges 0.8 s after the pictures set off.
    EXPECT_FALSE(stage->m_SpineEmerge->m_GoMesh->activeSelf());
    RunFor(0.5f);
    ASSERT_TRUE(stage->m_SpineEmerge->m_GoMesh->activeSelf());
    auto* cast = stage->m_SpineEmerge->m_SkeletonGraphic->state()->GetCurrent(0);
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->animationName(), "Cast");
    RunFor(0.4f);  // 1.25 s after the move began
    EXPECT_EQ(flying(), 3);
    RunFor(0.1f);
    EXPECT_EQ(flying(), 0);
}

}  // namespace

namespace {

TEST_F(FusingStageTest, TheLegendTogglesWithItsPointersOnlyWithATarget) {
    PanelLegendFusing& legend = *stage->m_PanelLegend;
    // Without a target the click does nothing, so the first click after selecting one shows the
    // legend instead of hiding it.
    stage->ButtonLegendClick();
    EXPECT_FALSE(legend.sceneObject()->activeSelf());
    Select(NormalRecipe());
    for (bool shown : {true, false, true}) {
        stage->ButtonLegendClick();
        EXPECT_EQ(legend.sceneObject()->activeSelf(), shown);
        for (auto* arrow : {&legend.arrow_1, &legend.arrow_2, &legend.arrow_3})
            EXPECT_EQ((*arrow)->activeSelf(), shown);
    }
    // The loop ended with the legend shown, so this really has something to hide.
    legend.HideIt();
    EXPECT_FALSE(legend.sceneObject()->activeSelf());
}

}  // namespace
