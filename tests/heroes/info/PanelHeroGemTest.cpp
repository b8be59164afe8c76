// The gem tab on its widgets: the level-100 gate, worn gems the inventory lacks shown as empty slots,
// the picker's class filter and free gems (none worn by any hero), one 903 per worn gem, and the gem
// popup's set progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WornItemFixture.h"
#include "engine/Text.h"
#include "heroes/info/HeroSlotGem.h"
#include "heroes/info/PanelHeroGem.h"
#include "heroes/info/PopupHeroGemInfo.h"
#include "items/PopupSelectGem.h"

namespace {

using Longs = std::vector<int64_t>;

// The tests set up heroes and gems, load a hero into the gem tab or open the gem popup, then read
// widget state or the requests sent.
class PanelHeroGemTest : public WornItemFixture {
protected:
    PanelHeroGem* Tab() { return MakeTab<PanelHeroGem>(&PanelHeroGem::BuildTab); }
    // Keeps the order of the list, so comparing the result with expected ids checks the sorting as
    // well as the members.
    static std::vector<int64_t> Ids(const std::vector<std::shared_ptr<ItemGem>>& gems) {
        std::vector<int64_t> ids;
        for (const auto& g : gems) ids.push_back(g->GemId());
        return ids;
    }
};

TEST_F(PanelHeroGemTest, SlotsOpenAtLevelHundred) {
    struct Case {
        int level;
        bool slots;
    };
    // The levels stand on either side of the gate: at 99 the gem is not loaded although its key is
    // set and the inventory holds it, at 100 the same data fills slot 1.
    for (const Case c : {Case{99, false}, Case{100, true}}) {
        SCOPED_TRACE(c.level);
        // The inventory is a singleton shared by both cases. The reset has to come before the case
        // fills it, or it would throw the new gem away.
        PlayerInventory::ResetInstance();
        auto hero = Hero(77, HeroClass::MAGE, c.level);
        // 5000000001 does not fit in 32 bits, so a key cut short on its way to the lookup would
        // find no gem.
        hero->m_GemSlot1Key = 5000000001;
        PlayerInventory::GetInstance().m_LstItemGem = {Gem(5000000001, HeroClass::MAGE)};
        PanelHeroGem* tab = Tab();
        tab->LoadHeroGem(hero);
        EXPECT_EQ(tab->m_BoxInfor->activeSelf(), c.slots);
        EXPECT_EQ(tab->m_BoxNone->activeSelf(), !c.slots);
        EXPECT_EQ(tab->m_LstItemHeroEquiped.size(), c.slots ? 1u : 0u);
        // Four slot widgets exist at both levels; below 100 slot 1 is merely empty and the box is
        // hidden.
        ASSERT_EQ(tab->m_LstSlotGem.size(), 4u);
        EXPECT_EQ(tab->GetSlotGem(SlotGem::SLOT_1)->m_ItemGem != nullptr, c.slots);
        DropTab(tab);
    }
}

TEST_F(PanelHeroGemTest, AWornGemTheInventoryLacksIsAnEmptySlotWithItsDot) {
    auto hero = Hero(77, HeroClass::MAGE);
    hero->m_GemSlot1Key = 11;
    hero->m_GemSlot2Key = 12;  // not in the inventory
    PlayerInventory::GetInstance().m_LstItemGem = {Gem(11, HeroClass::MAGE), Gem(20, HeroClass::MAGE)};
    PanelHeroGem* tab = Tab();
    tab->LoadHeroGem(hero);
    HeroSlotGem* first = tab->GetSlotGem(SlotGem::SLOT_1);
    HeroSlotGem* second = tab->GetSlotGem(SlotGem::SLOT_2);
    EXPECT_TRUE(first->m_GoItemGem->activeSelf());
    EXPECT_FALSE(first->m_GoNotification->activeSelf());
    EXPECT_EQ(second->m_ItemGem, nullptr);
    EXPECT_FALSE(second->m_GoItemGem->activeSelf());
    EXPECT_TRUE(second->m_GoNotification->activeSelf());  // gem 20 is free and fits
    // Key 12 resolves to no gem and is left out of the list, not stored as a null entry.
    EXPECT_EQ(Ids(tab->m_LstItemHeroEquiped), Longs({11}));
}

TEST_F(PanelHeroGemTest, ThePickerOffersFreeGemsOfTheHerosClassBestFirst) {
    auto hero = Hero(77, HeroClass::MAGE);
    auto other = Hero(78, HeroClass::MAGE);
    other->m_GemSlot3Key = 33;  // worn by another hero, whatever its count says
    auto worn = Gem(33, HeroClass::MAGE, 2, EquipmentQuality::RED);
    auto used = Gem(34, HeroClass::MAGE, 2, EquipmentQuality::RED);
    // The reverse of gem 33: no hero's slot holds key 34, but the count alone is enough to keep
    // the gem out.
    used->m_NumberUsed = 1;
    // Of the five gems two are left: 31 has the wrong class, 33 and 34 are in use. Green 30 stands
    // before purple 32 here, so the expected 32, 30 shows sorting and not inventory order.
    PlayerInventory::GetInstance().m_LstItemGem = {Gem(30, HeroClass::MAGE, 2, EquipmentQuality::GREEN),
                                                   Gem(31, HeroClass::WARRIOR, 2, EquipmentQuality::RED),
                                                   worn, used,
                                                   Gem(32, HeroClass::MAGE, 2, EquipmentQuality::PURPLE)};
    PanelHeroGem* tab = Tab();
    tab->LoadHeroGem(hero);
    EXPECT_EQ(Ids(PanelHeroGem::FreeGemsOfClass(HeroClass::MAGE)), Longs({32, 30}));
    ASSERT_TRUE(Click("Canvas/Screen(Clone)/Tabs/Content/BoxInfor/SlotGem3"));
    RunFor(0.3f);
    auto* picker = engine::SceneObject::FindFirst<PopupSelectGem>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Ids(*picker->m_LstItemGem), Longs({32, 30}));
    // Runs the picker's selection callback directly with the first gem offered, 32.
    picker->m_ItemSelectedCb((*picker->m_LstItemGem)[0]);
    RunFrames(2);
    ASSERT_EQ(SentPayloads(DataSender::GEM_EQUIP).size(), 1u);
    // Hero id, gem id and the slot counted from 0, so a tap on SlotGem3 gives 2.
    EXPECT_EQ(SentPayloads(DataSender::GEM_EQUIP)[0].aLong(), Longs({77, 32, 2}));
}

TEST_F(PanelHeroGemTest, UnequipAllSendsOneRequestPerWornGemAndFreesThem) {
    auto hero = Hero(77, HeroClass::MAGE);
    hero->m_GemSlot1Key = 6000000001;
    hero->m_GemSlot2Key = 6000000002;
    // Slot 3 stays empty, so three requests are expected, in slot order, and not four.
    hero->m_GemSlot4Key = 6000000004;
    for (int64_t id : {6000000001, 6000000002, 6000000004}) {
        auto gem = Gem(id, HeroClass::MAGE);
        // Starts at 1 so that the zero checked at the end has to come from the unequip itself; no
        // server reply is delivered in this test.
        gem->m_NumberUsed = 1;
        PlayerInventory::GetInstance().m_LstItemGem.push_back(gem);
    }
    PanelHeroGem* tab = Tab();
    tab->LoadHeroGem(hero);
    ASSERT_TRUE(Click("Canvas/Screen(Clone)/Tabs/Content/BoxInfor/ButtonGemUnequip"));
    ASSERT_TRUE(Click("Canvas/Screen(Clone)/Tabs/Content/BoxInfor/ButtonGemAutoEquip"));
    RunFrames(2);
    std::vector<Longs> sent;
    for (const auto& p : SentPayloads(DataSender::GEM_UNEQUIP)) sent.push_back(p.aLong());
    // Each request names only the gem, not the hero or the slot, and the ids arrive whole although
    // they exceed 32 bits.
    EXPECT_EQ(sent, (std::vector<Longs>{{6000000001}, {6000000002}, {6000000004}}));
    for (const auto& gem : PlayerInventory::GetInstance().m_LstItemGem) EXPECT_EQ(gem->m_NumberUsed, 0);
    ASSERT_EQ(SentPayloads(DataSender::GEM_AUTO_EQUIP).size(), 1u);
    EXPECT_EQ(SentPayloads(DataSender::GEM_AUTO_EQUIP)[0].aLong(), Longs({77}));
}

TEST_F(PanelHeroGemTest, TheGemSetIsActiveOnlyWithFourWornGemsOfItsSet) {
    struct Case {
        const char* name;
        std::vector<int> sets;  // the worn gems' set types, 0 = a slot whose gem the inventory lacks
        bool active;
    };
    const Case cases[] = {
        {"four of the set", {2, 2, 2, 2}, true},
        {"three and an empty slot", {2, 2, 2, -1}, false},
        {"three and a missing gem", {2, 2, 2, 0}, false},
        {"three and another set", {2, 2, 2, 5}, false},
    };
    // Supplies the name "Armor" for the title. It is kept in DbManager and not in the inventory,
    // so one entry serves all four cases.
    DbManager::GetInstance().m_ListGemSetInfor.push_back(std::make_shared<GemSetInfor>(2, "Armor"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerInventory::ResetInstance();
        auto hero = Hero(77, HeroClass::MAGE);
        // Pointers to the four key fields let the loop below fill slot i by its index.
        int64_t* slots[] = {&hero->m_GemSlot1Key, &hero->m_GemSlot2Key, &hero->m_GemSlot3Key,
                            &hero->m_GemSlot4Key};
        for (int i = 0; i < 4; ++i) {
            const int64_t id = 100 + i;
            // -1 leaves the slot's key unset, whereas 0 goes on to set the key and then adds no
            // gem for it.
            if (c.sets[static_cast<size_t>(i)] == -1) continue;
            *slots[i] = id;
            if (c.sets[static_cast<size_t>(i)] > 0)
                PlayerInventory::GetInstance().m_LstItemGem.push_back(
                    Gem(id, HeroClass::MAGE, c.sets[static_cast<size_t>(i)]));
        }
        // Gem 100 belongs to set 2 in all four cases, so the popup is about that set each time and
        // only the fourth slot decides the outcome.
        auto shown = PlayerInventory::GetInstance().m_LstItemGem[0];
        // One set point gives exactly one text line in the popup, whose colour can then be
        // checked.
        shown->lstPointSet->push_back(PointModel{});
        shown->lstPointSet->back().points = {0, 10};
        PopupHeroGemInfo* popup = PopupHeroGemInfo::ShowUp(shown, 77, SlotGem::SLOT_1);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_TextSetTitle->text(),
                  std::string("Gem Set: Armor") + (c.active ? " - Actived" : " - Not Active"));
        auto lines = popup->m_SetPoint->sceneObject()->FindAllInChildren<engine::Text>(true);
        ASSERT_EQ(lines.size(), 1u);
        // 151/255 is about 0.59, so the active colour cannot be taken for the inactive 0.5.
        EXPECT_EQ(lines[0]->color().g, c.active ? 151 / 255.f : 0.5f);
        // No frame runs between the cases, so the popup is removed at once, before the next one
        // opens.
        engine::DestroyImmediate(popup->sceneObject());
    }
}

TEST_F(PanelHeroGemTest, TheGemPopupsTitleNamesTheMarketIdOfAnNftGem) {
    // The returned hero is not needed, as the popup is given the id 77 and not the model.
    Hero(77, HeroClass::MAGE);
    auto gem = Gem(5000000123, HeroClass::MAGE);
    PopupHeroGemInfo* plain = PopupHeroGemInfo::ShowUp(gem, 77, SlotGem::SLOT_2);
    EXPECT_EQ(plain->m_TextTitle->text(), "ID Ingame: 5000000123");
    gem->m_NftId = 42;
    PopupHeroGemInfo* nft = PopupHeroGemInfo::ShowUp(gem, 77, SlotGem::SLOT_2);
    EXPECT_EQ(nft->m_TextTitle->text(), "Market ID: 42\nID Ingame: 5000000123");
    nft->ButtonRemoveClick();
    RunFrames(2);
    EXPECT_EQ(SentPayloads(DataSender::GEM_UNEQUIP).back().aLong(), Longs({5000000123}));
}

}  // namespace
