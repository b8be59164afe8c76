// The equipment tab on its widgets: the better-piece and better-artifact dots, the stone slot's three
// looks and its press, the pickers' candidates, quick equip and the worn piece's popup (server slot id
// 5 - type, set progress).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WornItemFixture.h"
#include "content/DbRows.h"
#include "engine/Text.h"
#include "frame/popups/Toast.h"
#include "heroes/HeroStoneModel.h"
#include "heroes/info/HeroSlotArtifact.h"
#include "heroes/info/HeroSlotEquipment.h"
#include "heroes/info/HeroSlotStone.h"
#include "heroes/info/HeroStoneUI.h"
#include "heroes/info/PanelHeroEquipment.h"
#include "heroes/info/PopupHeroEquipmentInfo.h"
#include "heroes/info/PopupHeroStoneInfo.h"
#include "items/PopupItemInfo.h"
#include "items/PopupSelectArtifact.h"
#include "items/PopupSelectEquipment.h"
#include "state/cells/ItemArtifactUI.h"
#include "state/cells/ItemEquipmentUI.h"

namespace {

using Longs = std::vector<int64_t>;

// Puts heroes, worn pieces and bag items into the stores, builds the equipment tab alone and reads
// the dots, looks, popups and requests that follow. LoadHeroItemsAndStone fills the slots from the
// hero's keys; the dots are settled a little later, so the tests let time run before reading them.
// Presses lead from a slot to a picker or an information popup, whose actions end in a request
// that starts with the hero's id. Worn items are found by key in the database, while items on
// offer come from the inventory.
class PanelHeroEquipmentTest : public WornItemFixture {
protected:
    PanelHeroEquipment* Tab() { return MakeTab<PanelHeroEquipment>(&PanelHeroEquipment::BuildTab); }
    static bool DotOn(HeroSlotEquipment* slot) { return slot->m_GoNotification->activeSelf(); }
    const std::string kTab = "Canvas/Screen(Clone)/Tabs/Content/";
};

TEST_F(PanelHeroEquipmentTest, TheBetterPieceDotFollowsClassAndKey) {
    struct Case {
        const char* name;
        int wornKey;          // -1 empty
        HeroClass wornClass;  // of the worn piece
        // The last two numbers of a piece, where given, are the copies owned and the copies worn,
        // so 2 and 2 leaves none to put on.
        std::vector<std::shared_ptr<ItemEquipment>> bag;
        bool dot;
    };
    // A generic piece has to beat the worn key, 6 against 5, while a piece of the hero's own class
    // wins with a smaller key too, 2 against 5. Once the worn piece has the hero's class nothing
    // in the bag lights the dot, not even a class piece with key 8.
    const Case cases[] = {
        {"worn piece of the hero's class stops the check",
         5,
         HeroClass::MAGE,
         {Piece(9, EquipmentType::WEAPON, HeroClass::UNKNOWN),
          Piece(8, EquipmentType::WEAPON, HeroClass::MAGE)},
         false},
        {"generic piece with a greater key",
         5,
         HeroClass::UNKNOWN,
         {Piece(6, EquipmentType::WEAPON, HeroClass::UNKNOWN)},
         true},
        {"generic piece with a smaller key",
         5,
         HeroClass::UNKNOWN,
         {Piece(4, EquipmentType::WEAPON, HeroClass::UNKNOWN)},
         false},
        {"piece of the hero's class whatever its key",
         5,
         HeroClass::UNKNOWN,
         {Piece(2, EquipmentType::WEAPON, HeroClass::MAGE)},
         true},
        {"piece of another class",
         5,
         HeroClass::UNKNOWN,
         {Piece(9, EquipmentType::WEAPON, HeroClass::WARRIOR)},
         false},
        {"greater piece all worn",
         5,
         HeroClass::UNKNOWN,
         {Piece(9, EquipmentType::WEAPON, HeroClass::UNKNOWN, 2, 2)},
         false},
        {"greater piece of another type",
         5,
         HeroClass::UNKNOWN,
         {Piece(9, EquipmentType::ARMOR, HeroClass::UNKNOWN)},
         false},
        {"empty slot and any generic piece",
         -1,
         HeroClass::UNKNOWN,
         {Piece(1, EquipmentType::WEAPON, HeroClass::UNKNOWN)},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row builds the same hero 77 anew, so the rows and pieces of the one before have to
        // go first.
        FreshStores();
        auto hero = Hero(77, HeroClass::MAGE);
        // An empty slot keeps the hero's default key, against which even key 1 in the bag counts
        // as better.
        if (c.wornKey > 0) {
            DbManager::GetInstance().m_ListItemEquipment.push_back(
                Piece(c.wornKey, EquipmentType::WEAPON, c.wornClass));
            hero->m_WeaponKey = c.wornKey;
        }
        PlayerInventory::GetInstance().m_LstItemEquipment = c.bag;
        PanelHeroEquipment* tab = Tab();
        tab->LoadHeroItemsAndStone(hero);
        // Gives the slot time for its delayed check; read right after the load, the dot would not
        // be settled yet.
        RunFor(1.0f);
        HeroSlotEquipment* slot = tab->GetSlotEquipment(EquipmentType::WEAPON);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(DotOn(slot), c.dot);
        EXPECT_EQ(slot->m_GoItemEquipment->activeSelf(), c.wornKey > 0);
        DropTab(tab);
    }
}

TEST_F(PanelHeroEquipmentTest, TheCheckedKeyHoldsUntilTheSlotIsSetAgain) {
    auto hero = Hero(77, HeroClass::MAGE);
    PanelHeroEquipment* tab = Tab();
    tab->LoadHeroItemsAndStone(hero);
    RunFor(1.0f);
    HeroSlotEquipment* slot = tab->GetSlotEquipment(EquipmentType::SHOES);
    // With an empty bag there is nothing better, and the slot remembers the key it has checked,
    // here that of an empty slot.
    EXPECT_FALSE(DotOn(slot));
    // A better piece arriving later is not seen by a slot already checked for the same key...
    PlayerInventory::GetInstance().m_LstItemEquipment = {Piece(3, EquipmentType::SHOES, HeroClass::UNKNOWN)};
    RunFor(1.0f);
    EXPECT_FALSE(DotOn(slot));
    // ...until the next load.
    tab->LoadHeroItemsAndStone(hero);
    RunFor(1.0f);
    EXPECT_TRUE(DotOn(slot));
}

TEST_F(PanelHeroEquipmentTest, TheArtifactDotComparesTypeThenStar) {
    struct Case {
        const char* name;
        // Also the number of the artifact type: 3 is PURPLE, so the rows with a purple bag item
        // compare stars.
        int wornType;  // 0 empty
        int wornStar;
        // The fourth number of an artifact is its unused copies; 0 keeps a better one from
        // lighting the dot.
        std::shared_ptr<ItemArtifact> bag;
        bool dot;
    };
    const Case cases[] = {
        {"greater type, fewer stars", 3, 4, Artifact(50, ArtifactType::GREEN, 1), true},
        {"same type, more stars", 3, 2, Artifact(50, ArtifactType::PURPLE, 3), true},
        {"same type and star", 3, 2, Artifact(50, ArtifactType::PURPLE, 2), false},
        {"smaller type, more stars", 3, 2, Artifact(50, ArtifactType::YELLOW, 5), false},
        {"better but all worn", 3, 2, Artifact(50, ArtifactType::RED, 5, 0), false},
        {"empty slot against a blue 1-star", 0, 0, Artifact(50, ArtifactType::BLUE, 1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshStores();
        auto hero = Hero(77, HeroClass::MAGE);
        if (c.wornType > 0) {
            // The database row is given one star in each case; the stars compared are the hero's
            // own, which the m_Star check below confirms.
            DbManager::GetInstance().m_ListItemArtifact.push_back(
                Artifact(40, static_cast<ArtifactType>(c.wornType), 1));
            hero->m_ArtifactKey = 40;
            hero->m_ArtifactStar = c.wornStar;
        }
        PlayerInventory::GetInstance().m_LstItemArtifact = {c.bag};
        PanelHeroEquipment* tab = Tab();
        tab->LoadHeroItemsAndStone(hero);
        RunFor(0.3f);
        EXPECT_EQ(tab->m_SlotArtifact->m_GoNotification->activeSelf(), c.dot);
        if (c.wornType > 0) {
            EXPECT_EQ(tab->m_SlotArtifact->m_ItemArtifact->m_Star, c.wornStar);
        }
        DropTab(tab);
    }
}

TEST_F(PanelHeroEquipmentTest, TheStoneSlotLooksAndPressFollowLevelAndNft) {
    auto stone = std::make_shared<HeroStoneModel>(3, "Dusk", 7, 2);
    DbManager::GetInstance().m_ListHeroStoneModel.push_back(stone);
    struct Case {
        const char* name;
        int level;
        bool nft;
        int stoneId;
        bool lock, unlock, cell;
        std::string toast;  // empty: 231 sent
    };
    // The level is inclusive: 39 is locked and 40 is open. Level and NFT give the same lock, so
    // only the toast tells the two reasons apart; the open slot without a stone has no toast and
    // sends the unlock request.
    const Case cases[] = {
        {"below 40", 39, true, -1, true, false, false, "Raise to 40"},
        {"not NFT", 60, false, -1, true, false, false, "This zubo can not use this function"},
        {"can be unlocked", 40, true, -1, false, true, false, ""},
        {"with a stone", 60, true, 3, false, false, true, ""},
    };
    // The {0} is filled with the required level, which gives the "Raise to 40" of the first row.
    UseWords({{"MSG_UPGRADE_CREW_TO_LEVEL_TO_UNLOCK", "Raise to {0}"}}, "English", "stone_words");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInventory::ResetInstance();
        auto hero = Hero(77, HeroClass::MAGE, c.level);
        hero->m_IsHeroNFT = c.nft;
        hero->m_StoneId = c.stoneId;
        PanelHeroEquipment* tab = Tab();
        tab->LoadHeroItemsAndStone(hero);
        HeroSlotStone* slot = tab->m_SlotStone.get();
        EXPECT_EQ(slot->m_GoLock->activeSelf(), c.lock);
        EXPECT_EQ(slot->m_GoUnlock->activeSelf(), c.unlock);
        EXPECT_EQ(slot->m_StoneUI->sceneObject()->activeSelf(), c.cell);
        // This branch leaves its tab and popup standing, so the row with a stone has to stay last.
        if (c.cell) {
            // The worn stone's cell opens its information.
            ASSERT_TRUE(Click(kTab + "SlotStone/HeroStoneUI"));
            EXPECT_NE(engine::SceneObject::FindFirst<PopupHeroStoneInfo>(), nullptr);
            continue;
        }
        // Sent requests pile up over the rows, so a refused press is proved by an unchanged count,
        // not by an empty list.
        const size_t sentBefore = SentPayloads(DataSender::HERO_UNLOCK_STONE).size();
        ASSERT_TRUE(Click(kTab + "SlotStone"));
        RunFrames(2);
        const auto sent = SentPayloads(DataSender::HERO_UNLOCK_STONE);
        if (c.toast.empty()) {
            ASSERT_EQ(sent.size(), sentBefore + 1);
            EXPECT_EQ(sent.back().aLong(), Longs({77}));
        } else {
            EXPECT_EQ(sent.size(), sentBefore);
            EXPECT_EQ(Toast::LastText(), c.toast);
        }
        DropTab(tab);
    }
}

TEST_F(PanelHeroEquipmentTest, QuickEquipAndThePickerSendTheHeroAndTheChosenKey) {
    // Larger than 32 bits, so a narrowed id would show in both payloads.
    auto hero = Hero(9000000001, HeroClass::MAGE);
    PlayerInventory::GetInstance().m_LstItemEquipment = {
        Piece(4, EquipmentType::ARMOR, HeroClass::UNKNOWN, 1, 1),
        Piece(5, EquipmentType::ARMOR, HeroClass::UNKNOWN)};
    PanelHeroEquipment* tab = Tab();
    tab->LoadHeroItemsAndStone(hero);
    ASSERT_TRUE(Click(kTab + "ButtonQuickEquip"));
    // The piece whose copies are all worn is not offered.
    auto candidates = PanelHeroEquipment::PickerCandidates(EquipmentType::ARMOR, -1);
    ASSERT_EQ(candidates.size(), 1u);
    EXPECT_EQ(candidates[0]->m_ItemKey, 5);
    ASSERT_TRUE(Click(kTab + "SlotArmor"));
    RunFor(0.3f);
    auto* picker = engine::SceneObject::FindFirst<PopupSelectEquipment>();
    ASSERT_NE(picker, nullptr);
    // Choosing is done through the callback in place of a press on a cell; it is the callback that
    // sends the request.
    picker->m_ItemSelectedCb(candidates[0]);
    RunFrames(2);
    // Exactly one request of each kind: quick equip sends the hero alone and names no piece, while
    // the picker adds the chosen key.
    ASSERT_EQ(SentPayloads(DataSender::HERO_QUICK_EQUIP_ITEM).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::HERO_QUICK_EQUIP_ITEM)[0].aLong(), Longs({9000000001}));
    ASSERT_EQ(SentPayloads(DataSender::HERO_EQUIP_ITEM).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::HERO_EQUIP_ITEM)[0].aLong(), Longs({9000000001, 5}));
}

TEST_F(PanelHeroEquipmentTest, RemovingAWornPieceSendsFiveMinusItsType) {
    struct Case {
        EquipmentType type;
        int64_t slot;
    };
    // The types run against the slots: a weapon has type 4 and goes to slot 1, since 5 - 4 = 1,
    // and an accessory has type 1 and goes to slot 4. The unknown type gives -1, which is none of
    // the slots.
    const Case cases[] = {{EquipmentType::WEAPON, 1},
                          {EquipmentType::ARMOR, 2},
                          {EquipmentType::SHOES, 3},
                          {EquipmentType::ACCESSORY, 4},
                          {EquipmentType::UNKNOWN, -1}};
    Hero(77, HeroClass::MAGE);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        PopupHeroEquipmentInfo* popup =
            PopupHeroEquipmentInfo::ShowUp(Piece(5, c.type, HeroClass::UNKNOWN), 77);
        ASSERT_NE(popup, nullptr);
        popup->ButtonRemoveClick();
        RunFrames(2);
        EXPECT_EQ(SentPayloads(DataSender::HERO_UNEQUIP_ITEM).back().aLong(), Longs({77, c.slot}));
        EXPECT_EQ(engine::SceneObject::FindFirst<PopupHeroEquipmentInfo>(), nullptr);
    }
}

TEST_F(PanelHeroEquipmentTest, TheSetLinesLightOnePerOtherWornPiece) {
    UseWords({{"MISC_2_POUP_HERO_EQUI_TITLE_SET", "Set"}}, "English", "set_words");
    auto hero = Hero(77, HeroClass::MAGE);
    DbManager& db = DbManager::GetInstance();
    // All four are weapons although one is worn as armor below: set progress goes by key, not by
    // type.
    for (int key : {10, 11, 12, 13})
        db.m_ListItemEquipment.push_back(Piece(key, EquipmentType::WEAPON, HeroClass::UNKNOWN));
    auto set = std::make_shared<EquipmentSetData>();
    set->m_SetName = "Storm";
    set->m_LstEquipmentKey = {10, 11, 12, 13};
    PointModel effect;
    effect.points = {0, 10};
    // Two effects for three text lines, so the third has to stay empty.
    set->m_LstPointEffect = {effect, effect};
    db.m_ListEquipmentSet.push_back(set);
    hero->m_WeaponKey = 10;
    hero->m_ArmorKey = 12;
    PopupHeroEquipmentInfo* popup = PopupHeroEquipmentInfo::ShowUp(db.GetItemEquipment(10), 77);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TextSet->text(), "Set: Storm");
    ASSERT_EQ(popup->m_LstTextSetEffect.size(), 3u);
    // Of the other pieces 11, 12 and 13 only 12 is worn, so one line is lit. The lit red is
    // 127/255, about 0.498, and the grey is 0.5, so the two are told apart only by exact
    // comparison.
    EXPECT_EQ(popup->m_LstTextSetEffect[0]->color().r, 127 / 255.f);
    EXPECT_EQ(popup->m_LstTextSetEffect[1]->color().r, 0.5f);
    EXPECT_EQ(popup->m_LstTextSetEffect[2]->text(), "");
    // The other pieces in set order, the unworn ones grey.
    EXPECT_EQ(popup->m_LstGoEquipmentSet[0]->Get<ItemEquipmentUI>()->m_ItemEquipment->m_ItemKey, 11);
    // The viewed piece 10 is left out, so the cells start at 11.
    EXPECT_EQ(popup->m_LstGoEquipmentSet[1]->Get<ItemEquipmentUI>()->m_ItemEquipment->m_ItemKey, 12);
    // Replacing offers no piece of the worn key.
    PlayerInventory::GetInstance().m_LstItemEquipment = {
        Piece(10, EquipmentType::WEAPON, HeroClass::UNKNOWN, 3),
        Piece(11, EquipmentType::WEAPON, HeroClass::UNKNOWN)};
    // Key 10 has three copies, so it is missing from the picker for being the worn key, not for
    // lack of a copy.
    popup->ButtonReplaceClick();
    RunFor(0.3f);
    auto* picker = engine::SceneObject::FindFirst<PopupSelectEquipment>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->m_LstItemEquipment->size(), 1u);
    EXPECT_EQ((*picker->m_LstItemEquipment)[0]->m_ItemKey, 11);
}

TEST_F(PanelHeroEquipmentTest, TheWornArtifactsCellOffersRemovalFromSlotFiveAndReplacement) {
    auto hero = Hero(77, HeroClass::MAGE);
    DbManager::GetInstance().m_ListItemArtifact.push_back(Artifact(40, ArtifactType::PURPLE, 1));
    hero->m_ArtifactKey = 40;
    hero->m_ArtifactStar = 3;
    PlayerInventory::GetInstance().m_LstItemArtifact = {Artifact(41, ArtifactType::RED, 2),
                                                        Artifact(42, ArtifactType::RED, 1, 0)};
    PanelHeroEquipment* tab = Tab();
    tab->LoadHeroItemsAndStone(hero);
    RunFrames(1);
    ASSERT_TRUE(Click(kTab + "SlotArtifact/ItemArtifactUI"));
    RunFrames(1);
    auto* info = engine::SceneObject::FindFirst<PopupItemInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->m_TextAction1->text(), "Remove");
    EXPECT_EQ(info->m_TextAction2->text(), "Replace");
    info->ButtonAction1Click();
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::HERO_UNEQUIP_ITEM).size(), 1u);
    // The artifact has a slot number of its own, 5, next to the four that the equipment types
    // give.
    EXPECT_EQ(SentPayloads(DataSender::HERO_UNEQUIP_ITEM)[0].aLong(), Longs({77, 5}));

    // Replacing offers only artifacts with an unused copy; the choice is sent with its star.
    PanelHeroEquipment::PickArtifact(77);
    RunFor(0.3f);
    auto* picker = engine::SceneObject::FindFirst<PopupSelectArtifact>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->m_LstItemArtifact->size(), 1u);
    picker->m_ItemSelectedCb((*picker->m_LstItemArtifact)[0]);
    RunFrames(2);
    // Hero, key and star: the key alone would not tell which star level of the artifact is meant.
    EXPECT_EQ(SentPayloads(DataSender::HERO_EQUIP_ARTIFACT).back().aLong(), Longs({77, 41, 2}));
}

}  // namespace
