// The artifact upgrade popup on its widgets against scripted replies: the materials' worth, merging into
// one slot, the "10" cap, the full slots, giving a material back, the 255 payload, the next star or the
// close at the type's highest star, and the bar stopping at full.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/SceneObject.h"
#include "engine/Slider.h"
#include "frame/ServerFeedbackFixture.h"
#include "frame/TestWords.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/RevealTemplates.h"
#include "frame/popups/Toast.h"
#include "items/ItemTemplates.h"
#include "items/PopupUpgradeArtifact.h"
#include "items/SlotArtifactMaterial.h"
#include "net/NetTestSupport.h"
#include "state/DbFixture.h"
#include "state/bonus/BonusModel.h"
#include "state/cells/ItemCellTemplates.h"
#include "state/items/ItemArtifact.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

using Longs = std::vector<int64_t>;

// Ends in a slash so that a test can append a child's path directly. The popup's own visibility is
// checked without this prefix, by the name of its root.
const std::string kPopup = "Canvas/PopupUpgradeArtifact(Clone)/Content/";
// kCoin must stay 1: the coins are the fixture's key-1 material, which is worth a flat 10 apiece,
// while the other materials are valued by their type and star.
constexpr int kWorn = 500, kCrown = 501, kCoin = 1, kRing = 502, kBand = 503, kStone = 504;
constexpr int64_t kHero = 9;

// A copy counts as free while number exceeds used. The worn artifact is built with number 1 and
// used 1, which leaves nothing to offer as a material.
std::shared_ptr<ItemArtifact> Owned(int key, int star, int number, int used = 0) {
    auto a = std::make_shared<ItemArtifact>();
    a->m_ItemKey = key;
    a->m_Star = star;
    a->m_Number = number;
    a->m_NumberUsed = used;
    return a;
}

// Gives the tests one hero wearing a purple artifact and a bag of five possible materials. The
// inventory and the tables are singletons, so both are cleared before and after a test to keep
// counts from carrying over.
class PopupUpgradeArtifactTest : public ServerFeedbackFixture {
protected:
    void SetUp() override {
        ServerFeedbackFixture::SetUp();
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        FrameTemplates::RegisterAll();
        ItemCellTemplates::RegisterAll();
        RevealTemplates::RegisterAll();
        ItemTemplates::RegisterAll();
        PopupUpgradeArtifact::RegisterTemplate();
        // The toast and button checks compare against these literal words, so a change here has to
        // be matched in the expectations, such as "Use 10" for LBL_USE.
        UseWords({{"LBL_USE", "Use"},
                  {"MISC_2_DO_NOT_FOUND_SLOT", "No free slot"},
                  {"MSG_NOT_ENOUGHT_RESOURCE_2", "Not enough"},
                  {"ACTION_ACCEPT", "Accept"}});
        DbManager& db = DbManager::GetInstance();
        // The expected totals follow from these rows. A star 2 purple is worth its base 30 plus
        // the cost 100, so 130, and a star 1 blue is worth its base 10. The purple maximum of 4
        // decides when the popup closes.
        for (auto [type, base, cost, max] :
             {std::tuple{ArtifactType::PURPLE, 30, 100, 4}, std::tuple{ArtifactType::BLUE, 10, 20, 5}}) {
            auto row = std::make_shared<ArtifactUpgradeInfo>();
            row->m_Type = type;
            row->m_BaseValue = base;
            row->m_UpgradeCost = cost;
            row->m_MaxStar = max;
            db.m_ListArtifactUpgradeInfo.push_back(row);
        }
        dbfixture::AddArtifact(kWorn, {}, ArtifactType::PURPLE);
        dbfixture::AddArtifact(kCrown, {}, ArtifactType::PURPLE);
        for (int key : {kCoin, kRing, kBand, kStone}) dbfixture::AddArtifact(key, {}, ArtifactType::BLUE);
        auto& inventory = PlayerInventory::GetInstance();
        // The amounts are chosen for the tests: four coins are fewer than the ten one press asks
        // for, two crowns allow a partial spend, and five free materials are one more than the
        // four slots.
        inventory.m_LstItemArtifact = {Owned(kWorn, 1, 1, 1), Owned(kCrown, 2, 2), Owned(kCoin, 1, 4),
                                       Owned(kRing, 1, 1),    Owned(kBand, 1, 1),  Owned(kStone, 1, 1)};
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = kHero;
        hero->EquipArtifact(kWorn, 1);
        inventory.m_LstHeroModel = {hero};
    }
    void TearDown() override {
        PlayerInventory::ResetInstance();
        DbManager::ClearInstance();
        ServerFeedbackFixture::TearDown();
    }
    // The star is set on the artifact handed to the popup, not on the bag's entry, so a test can
    // open at star 2 while the bag still lists star 1. Two frames pass before the widgets are
    // read.
    PopupUpgradeArtifact* Open(int star = 1) {
        auto artifact = DbManager::GetInstance().GetItemArtifactCopy(kWorn);
        artifact->m_Star = star;
        auto* popup = PopupUpgradeArtifact::ShowUp(kHero, artifact);
        RunFrames(2);
        return popup;
    }
    // Returns the popup's own list entry, so m_Number shows what is still left after materials
    // were placed. An entry used up stays listed at 0; null means the key is not offered. Look it
    // up again after a reply, because the list is then rebuilt.
    std::shared_ptr<ItemArtifact> Material(PopupUpgradeArtifact* popup, int key) {
        for (const auto& m : popup->m_ListItemArtifact)
            if (m->m_ItemKey == key) return m;
        return nullptr;
    }
    // Writes the slots in order as key x count, so three coins read "1x3" and an empty slot reads
    // "-". The empty flag is tested first, because the artifact is read only for a filled slot.
    std::vector<std::string> Slots(PopupUpgradeArtifact* popup) {
        std::vector<std::string> held;
        for (const auto& slot : popup->m_LstSlotMaterial)
            held.push_back(slot->m_SlotEmpty ? "-"
                                             : std::to_string(slot->m_ItemArtifact->m_ItemKey) + "x" +
                                                   std::to_string(slot->m_ItemArtifact->m_Number));
        return held;
    }
};

TEST_F(PopupUpgradeArtifactTest, TheListHoldsWhatIsUnwornAndTheCostIsTheTypesUpgradeCost) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Material(popup, kWorn), nullptr) << "the worn copy is not a material";
    EXPECT_EQ(Material(popup, kCrown)->m_Number, 2);
    // 100 is the purple row's cost, taken from the type of the worn artifact; the blue materials'
    // cost of 20 plays no part.
    EXPECT_EQ(popup->m_ValueMaterialCost, 100);
    EXPECT_EQ(TextOf(kPopup + "TextMaterialFill"), "0/100");
    EXPECT_EQ(Slots(popup), (std::vector<std::string>{"-", "-", "-", "-"}));
}

TEST_F(PopupUpgradeArtifactTest, WorthCountsKeyOneAtTenAndOthersByTheirOwnTypeAndStar) {
    auto* popup = Open();
    struct Case {
        int key;
        int count;
        const char* text;
        float slider;
    };
    // The rows share one popup and add up, so their order matters: 3 x 10 = 30, then 30 + 130 =
    // 160, then 160 + 10 = 170.
    const Case cases[] = {
        {kCoin, 3, "30/100", 0.3f},   // key 1: 10 each
        {kCrown, 1, "160/100", 1.f},  // star 2 of purple: 30 + 100; the bar stops at full
        {kRing, 1, "170/100", 1.f},   // star 1 of blue: 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Adding one piece per call is what tests the merge: three separate coin calls must end as
        // "1x3" in a single slot.
        for (int i = 0; i < c.count; ++i) popup->AddMaterial(Material(popup, c.key), 1);
        EXPECT_EQ(TextOf(kPopup + "TextMaterialFill"), c.text);
        EXPECT_FLOAT_EQ(popup->m_SliderMaterialFill->value(), c.slider);
    }
    EXPECT_EQ(Slots(popup), (std::vector<std::string>{"1x3", "501x1", "502x1", "-"}))
        << "one slot a material";
    EXPECT_EQ(Material(popup, kCoin)->m_Number, 1);
}

TEST_F(PopupUpgradeArtifactTest, TenMovesWhatIsLeftThroughTheItemPopupAndAFullSetOfSlotsRefusesMore) {
    auto* popup = Open();
    ASSERT_TRUE(Click(kPopup + "ScrollView/Viewport/Content/item_1"));  // the coins, 4 left
    RunFor(0.5f);
    // This button asks for ten but only four coins are left, so the slot receives four and the
    // list entry drops to 0.
    ASSERT_TRUE(Click("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction2"));
    RunFrames(2);
    EXPECT_TRUE(Shows("Canvas/PopupItemInfo(Clone)")) << "the item popup stays open";
    EXPECT_EQ(TextOf("Canvas/PopupItemInfo(Clone)/Content/PanelButton/ButtonAction2"), "Use 10");
    EXPECT_EQ(Slots(popup)[0], "1x4");
    EXPECT_EQ(Material(popup, kCoin)->m_Number, 0);
    // The coins already hold the first slot, so these three fill the remaining ones and the stone
    // below finds none free.
    for (int key : {kCrown, kRing, kBand}) popup->AddMaterial(Material(popup, key), 1);
    popup->AddMaterial(Material(popup, kStone), 1);
    EXPECT_EQ(Toast::LastText(), "No free slot");
    EXPECT_EQ(Material(popup, kStone)->m_Number, 1) << "nothing taken";
}

TEST_F(PopupUpgradeArtifactTest, AMaterialGivenBackReturnsToTheListAndTheWorthFalls) {
    auto* popup = Open();
    // Ten are requested and two are owned, so two crowns move: 2 x 130 = 260, and the coin's 10
    // brings the total to 270.
    popup->AddMaterial(Material(popup, kCrown), 10);
    popup->AddMaterial(Material(popup, kCoin), 1);
    ASSERT_EQ(TextOf(kPopup + "TextMaterialFill"), "270/100");
    // One tap gives back the slot's whole stack, both crowns. The coin keeps the second slot
    // instead of moving up, and its 10 is all that remains of the total.
    ASSERT_TRUE(Click(kPopup + "Slot0/Item"));
    EXPECT_EQ(Slots(popup), (std::vector<std::string>{"-", "1x1", "-", "-"}));
    EXPECT_EQ(Material(popup, kCrown)->m_Number, 2);
    EXPECT_EQ(TextOf(kPopup + "TextMaterialFill"), "10/100");
    EXPECT_TRUE(log.Contains("----- Return mat :501/2"));
    EXPECT_TRUE(log.Contains("------ Return art success"));
}

TEST_F(PopupUpgradeArtifactTest, UpgradeSendsEverySlotEvenPastTheCostAfterTheConfirmation) {
    auto* popup = Open();
    // Four coins are worth 40, short of 100, so the first press ends in a toast. The single
    // payload counted at the end shows that this press sent nothing.
    popup->AddMaterial(Material(popup, kCoin), 4);
    ASSERT_TRUE(Click(kPopup + "ButtonUpgrade"));
    EXPECT_EQ(Toast::LastText(), "Not enough");
    // The crown lifts the total to 170. The surplus of 70 does not block the upgrade, and nothing
    // is trimmed from the payload.
    popup->AddMaterial(Material(popup, kCrown), 1);
    ASSERT_TRUE(Click(kPopup + "ButtonUpgrade"));
    RunFor(0.5f);
    ASSERT_TRUE(Click("Canvas/PopupMessage(Clone)/Content/ButtonAction1"));
    RunFor(0.5f);
    const auto sent = SentPayloads(PopupUpgradeArtifact::ITEM_ARTIFACT_UPGRADE);
    ASSERT_EQ(sent.size(), 1u);
    // Hero id, worn key and its star come first, then key, star and count for each filled slot in
    // slot order: coins 1, 1, 4 and crown 501, 2, 1.
    EXPECT_EQ(sent[0].aLong(), (Longs{kHero, kWorn, 1, kCoin, 1, 4, kCrown, 2, 1}));
}

TEST_F(PopupUpgradeArtifactTest, Reply255ShowsTheNextStarWithEmptySlotsThenClosesAtTheHighest) {
    auto* popup = Open(2);
    int succeeded = 0;
    popup->m_UpgradeSuccessCallback = [&succeeded] { ++succeeded; };
    // The upgrade button is not pressed here; the replies are delivered directly. The first
    // carries -1 for the star 2 crown, which takes the bag from two crowns to one.
    popup->AddMaterial(Material(popup, kCrown), 1);
    // The worn artifact moves to star 3 and the crown is spent.
    Deliver(PopupUpgradeArtifact::ITEM_ARTIFACT_UPGRADE,
            NetworkController::Selialize(nettest::Longs({BonusModel::BONUS_ARTIFACT, kCrown, 2, 1, -1})));
    RunFrames(1);
    EXPECT_EQ(popup->m_ArtifactStarUpgrade, 3);
    EXPECT_EQ(Slots(popup), (std::vector<std::string>{"-", "-", "-", "-"}));
    EXPECT_EQ(Material(popup, kCrown)->m_Number, 1) << "the list is read from the bag again";
    // The popup was opened at star 2 while the bag's copy says 1, so a 3 on the hero shows that
    // the new star follows the popup.
    EXPECT_EQ(PlayerInventory::GetInstance().GetHeroModelById(kHero)->m_ArtifactStar, 3);
    EXPECT_TRUE(Shows("Canvas/PopupUpgradeArtifact(Clone)"));
    EXPECT_EQ(succeeded, 0);
    // 3 -> 4, the purple type's highest: the popup closes and the success callback runs.
    Deliver(PopupUpgradeArtifact::ITEM_ARTIFACT_UPGRADE, NetworkController::Selialize(nettest::Longs({})));
    // The empty reply still raises the star, since the step does not depend on a bonus entry. A
    // full second is run here so that the popup has gone before it is looked for.
    RunFor(1.f);
    EXPECT_EQ(PlayerInventory::GetInstance().GetHeroModelById(kHero)->m_ArtifactStar, 4);
    EXPECT_FALSE(Shows("Canvas/PopupUpgradeArtifact(Clone)"));
    EXPECT_EQ(succeeded, 1);
}

}  // namespace
