// The three-choice reward popup and its gift-box slot.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BattleScreensFixture.h"
#include "battle/ui/PopupSelectReward.h"
#include "engine/CanvasSkeleton.h"
#include "engine/Instantiate.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "engine/Time.h"

namespace {

using engine::Ref;
using revealtest::Consumable;

// Covers the popup with its row of item cells and, built by hand, a single gift slot.
class PopupSelectRewardTest : public BattleScreensFixture {
protected:
    // Reads the models back from the children of m_TfReward, in child order, which is also the
    // order the player sees them created in.
    static std::vector<ModelObject> Cells(const Ref<PopupSelectReward>& popup) {
        std::vector<ModelObject> shown;
        engine::SceneObject* parent = popup->m_TfReward->sceneObject();
        // A replaced cell stays a child until its destruction completes, so cells marked as being
        // destroyed are skipped. Without that, a read straight after SetData could return old and
        // new items together.
        for (int i = 0; i < parent->childCount(); ++i)
            if (!parent->GetChild(i)->IsDestroying())
                shown.push_back(parent->GetChild(i)->Get<GameItem>()->m_GameItem);
        return shown;
    }
    // A gift box with its skeleton and a hidden item cell, as a reward template holds it.
    RewardSelection* Gift() {
        // Builds the slot piece by piece under the fixture's canvas, so the slot can be tested
        // without opening the popup.
        auto* go = engine::SceneObject::CreateUi("Gift", canvas);
        auto* gift = go->Add<RewardSelection>();
        auto* art = engine::SceneObject::CreateUi("Box", go);
        auto* skeleton = art->Add<engine::CanvasSkeleton>();
        // The skeleton data has to be set before Initialize, which builds the skeleton from it.
        skeleton->SetSkeletonData(engine::Resources::Load<engine::SkeletonData>(
            std::string(BattleScreenTemplates::kSpineGift) + "_SkeletonData"));
        skeleton->Initialize();
        auto* spine = art->Add<SpineObject>();
        spine->m_SkeletonGraphic = Ref<engine::CanvasSkeleton>(skeleton);
        spine->m_GoMesh = Ref<engine::SceneObject>(art);
        gift->m_SpineReward = Ref<SpineObject>(spine);
        // The item cell is a copy of the GameItem template. It is switched off before use so that
        // a test can tell when SetItem's work turns it on.
        engine::SceneObject* cell = engine::Instantiate(engine::Templates::Find(GameItem::kTemplatePath), go);
        cell->SetActive(false);
        gift->m_GameItem = Ref<GameItem>(cell->Get<GameItem>());
        return gift;
    }
};

TEST_F(PopupSelectRewardTest, SetDataReplacesTheCellsInListOrder) {
    const std::vector<ModelObject> first{Consumable(1), Consumable(2), Consumable(3)};
    const std::vector<ModelObject> second{Consumable(7), Consumable(8)};
    Ref<PopupSelectReward> popup(PopupSelectReward::ShowUp(first));
    ASSERT_TRUE(popup);
    // No frame has run since ShowUp: the cells must exist as soon as it returns.
    EXPECT_EQ(Cells(popup), first);
    popup->SetData(second);
    // Three cells give way to two within the same frame, and the stored list follows. The raw
    // child count is checked only after a frame, when the old cells are really gone and 2 remain.
    EXPECT_EQ(Cells(popup), second);
    EXPECT_EQ(popup->m_ListObjectModel, second);
    RunFrames(1);
    EXPECT_EQ(popup->m_TfReward->sceneObject()->childCount(), 2);
}

TEST_F(PopupSelectRewardTest, AnEmptyListOpensWithoutCellsAndTheBackgroundStillCloses) {
    Ref<PopupSelectReward> popup(PopupSelectReward::ShowUp({}));
    ASSERT_TRUE(popup);
    RunFor(0.5f);
    EXPECT_TRUE(Cells(popup).empty());
    // The tap goes to the popup's root object, not to a button inside it.
    EXPECT_TRUE(Click("PopupSelectReward(Clone)"));
    RunFor(1);
    EXPECT_FALSE(popup);
}

TEST_F(PopupSelectRewardTest, TheGiftLoopsClosedAndShowsItsItemNextFrameWithoutTheOpening) {
    RewardSelection* gift = Gift();
    // One frame lets the new components start; the closed box is looping from then on.
    RunFrames(1);
    EXPECT_EQ(Playing(gift->m_SpineReward.get()), "Loop");
    const auto item = Consumable(5);
    gift->SetItem(item, false);
    // Even without the opening the item is not shown inside SetItem itself: it is still hidden
    // here and appears one frame later.
    EXPECT_FALSE(gift->m_GameItem->sceneObject()->activeSelf());
    RunFrames(1);
    EXPECT_TRUE(gift->m_GameItem->sceneObject()->activeSelf());
    EXPECT_EQ(gift->m_GameItem->m_GameItem, item);
    EXPECT_EQ(Playing(gift->m_SpineReward.get()), "Loop");
}

TEST_F(PopupSelectRewardTest, TheOpeningPlaysAndTheItemFollowsAfterAFifth) {
    // At double speed game time and unscaled time differ, which shows the clock the delay uses. A
    // wait of 0.2 unscaled seconds would measure about 0.4 on the game clock below.
    engine::Time::SetTimeScale(2);
    RunFrames(1);
    RewardSelection* gift = Gift();
    RunFrames(1);
    const auto item = Consumable(9);
    gift->SetItem(item, true);
    EXPECT_EQ(Playing(gift->m_SpineReward.get()), "Open");
    const float t0 = engine::Time::time();
    ASSERT_TRUE(RunUntil([&] { return gift->m_GameItem->sceneObject()->activeSelf(); }, 100));
    // The tolerance is two frames, each worth twice kFrame of game time at this scale.
    EXPECT_NEAR(engine::Time::time() - t0, 0.2f, 2 * 2 * kFrame);
    EXPECT_EQ(gift->m_GameItem->m_GameItem, item);
    RunFor(0.5f);
    // Once the opening has played out, the box goes back to its loop.
    EXPECT_EQ(Playing(gift->m_SpineReward.get()), "Loop");
}

TEST_F(PopupSelectRewardTest, ATapReportsTheSlotOnlyWithACallback) {
    RewardSelection* gift = Gift();
    gift->OnClick();  // no callback: nothing
    std::vector<int> reported;
    gift->m_SlotIndex = 2;
    gift->m_OnClickCallback = [&](int slot) { reported.push_back(slot); };
    gift->OnClick();
    // OnClick ran twice but there is one entry, since the first call had no callback to tell. The
    // value is the slot's m_SlotIndex.
    EXPECT_EQ(reported, std::vector<int>{2});
}

}  // namespace
