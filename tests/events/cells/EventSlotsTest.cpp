// The exchange slots: the hero requirement's stars, candidates and count, the equipment slot's looks
// and detail popup, and the step-reward item's lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "events/EventPanelTestSupport.h"
#include "events/cells/EventSlots.h"
#include "items/PopupItemInfo.h"
#include "state/cells/ItemEquipmentUI.h"
#include "state/items/ItemEquipment.h"
#include "state/items/PlayerInventory.h"
#include "state/models/HeroModel.h"

namespace {

// Every test starts with its own hero slot and fills it directly, either with a requirement list
// or with chosen heroes, then checks the count label, the candidate list and the pictures.
class EventSlotsTest : public eventtest::PanelFixture {
protected:
    // The art is registered before a slot is made, because a slot with enough heroes looks its
    // picture up by name. The fatal check on the slot keeps the test body from running on a null
    // pointer.
    void SetUp() override {
        PanelFixture::SetUp();
        for (const char* art :
             {"Images/GameEvent/hero_purple", "Images/GameEvent/hero_red", "Images/GameEvent/hero_blue"})
            AddSprite(art);
        slot = Make<SlotEchangeHero>(SlotEchangeHero::kTemplatePath);
        ASSERT_NE(slot, nullptr);
    }
    // The hero is only built, not put in the inventory; a test that needs it among the player's
    // heroes assigns it there itself.
    static std::shared_ptr<HeroModel> Hero(int64_t id, int star, HeroFaction faction) {
        auto hero = std::make_shared<HeroModel>();
        hero->m_HeroId = id;
        hero->m_Star = star;
        hero->m_Faction = faction;
        return hero;
    }
    // The ids are sorted so that the checks do not depend on the order in which the slot collects
    // its candidates.
    static std::vector<int64_t> Ids(const SlotEchangeHero::HeroList& heroes) {
        std::vector<int64_t> ids;
        for (const auto& h : heroes) ids.push_back(h->m_HeroId);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    SlotEchangeHero* slot = nullptr;
};

TEST_F(EventSlotsTest, TheStarGroupAndLitStarsFollowTheStar) {
    const struct {
        int star;
        bool g1, g6, g10;
        // Stars 1 to 5 light that many in the first group, and 0 is shown like 1. The second group
        // starts again from one, so 7 lights 7 - 5 = 2. From 10 on the number in this column is
        // not checked.
        int lit;
    } cases[] = {{0, true, false, false, 1}, {1, true, false, false, 1}, {5, true, false, false, 5},
                 {6, false, true, false, 1}, {7, false, true, false, 2}, {10, false, false, true, 0},
                 {12, false, false, true, 0}};
    // One slot goes through all the cases, so each call must also switch off the group that the
    // case before had switched on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        slot->SetStar(c.star);
        EXPECT_EQ(slot->m_GroupStar1->activeSelf(), c.g1);
        EXPECT_EQ(slot->m_GroupStar6->activeSelf(), c.g6);
        EXPECT_EQ(slot->m_GroupStar10->activeSelf(), c.g10);
        const auto& stars = c.g1 ? slot->m_LstStar1 : slot->m_LstStar6;
        if (c.g10) continue;
        int lit = 0;
        for (const auto& s : stars) lit += s->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
    }
}

TEST_F(EventSlotsTest, ARequirementNarrowsThePlayersHeroesAndASecondFillStartsAfresh) {
    // This is a reference to the shared inventory, so the assignment below replaces the player's
    // whole hero list.
    auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
    heroes = {Hero(1, 5, HeroFaction::DARK), Hero(2, 5, HeroFaction::LIGHT), Hero(3, 4, HeroFaction::DARK),
              Hero(4, 5, HeroFaction::SHADOW)};
    // The first number is how many heroes are needed; pairs of kind and value follow. Here 1,5
    // asks for five stars and 2,0 leaves the faction open, so its image stays hidden. Hero 3 has
    // four stars and drops out.
    slot->FillDataReq({3, 1, 5, 2, 0});
    EXPECT_EQ(slot->m_NumberReq, 3);
    EXPECT_EQ(slot->m_StarReq, 5);
    EXPECT_FALSE(slot->m_ImgFaction->sceneObject()->activeSelf());
    EXPECT_EQ(Ids(slot->listHeroFillter), (std::vector<int64_t>{1, 2, 4}));
    EXPECT_EQ(slot->m_Number->text(), R"(<color="#E4614B">0/3</color>)");

    // An unknown kind moves on by one; the faction narrows what the star left.
    slot->FillDataReq({1, 9, 1, 4});
    // In {1, 9, 1, 4} the 9 is stepped over alone, so 1,4 is still read as a pair and asks for
    // four stars.
    EXPECT_EQ(slot->m_NumberReq, 1);
    // Hero 3 was not among the candidates of the first fill, so the second must have searched the
    // whole inventory again instead of narrowing the old result.
    EXPECT_EQ(Ids(slot->listHeroFillter), (std::vector<int64_t>{3}));

    std::vector<int64_t> shownIds;
    // It starts at -1, a value the slot does not pass here, so a callback that never ran would
    // show.
    int shownReq = -1;
    slot->itemClickCB = [&](const SlotEchangeHero::HeroList& candidates, const std::vector<int64_t>& chosen,
                            int req) {
        shownIds = Ids(candidates);
        shownReq = req;
        EXPECT_TRUE(chosen.empty());
    };
    slot->ItemClick();
    EXPECT_EQ(shownIds, (std::vector<int64_t>{3}));
    EXPECT_EQ(shownReq, 1);
}

TEST_F(EventSlotsTest, ChoosingTheRequiredNumberTurnsTheCountGreenAndShowsTheArt) {
    slot->FillDataReq({2, 1, 4});
    slot->SetHero({Hero(7, 4, HeroFaction::DARK)});
    EXPECT_EQ(slot->m_Number->text(), R"(<color="#E4614B">1/2</color>)");
    EXPECT_FALSE(slot->m_AvatarHero->sceneObject()->activeSelf());
    // A new choice replaces the old one: hero 7 is passed again and the label reads 2/2, not 3/2.
    slot->SetHero({Hero(7, 4, HeroFaction::DARK), Hero(8, 4, HeroFaction::DARK)});
    EXPECT_EQ(slot->m_Number->text(), R"(<color="#67C347">2/2</color>)");
    EXPECT_TRUE(slot->m_AvatarHero->sceneObject()->activeSelf());
    EXPECT_EQ(SpriteOf(slot->m_AvatarHero.get()), "hero_purple");
    EXPECT_EQ(slot->GetListIdHeroSelect(), (std::vector<int64_t>{7, 8}));
    EXPECT_TRUE(log.Contains("listHeroSelected>>>2"));
}

TEST_F(EventSlotsTest, TheEquipmentSlotShowsTheMystiqueLookOrTheEquipment) {
    // A tap further down opens this popup, and its template has to be known by then.
    PopupItemInfo::RegisterTemplate();
    auto* equip = Make<SlotExchangeEquip>(SlotExchangeEquip::kTemplatePath);
    ASSERT_NE(equip, nullptr);
    // It is hidden by hand first, so the two fills without equipment are seen to leave it hidden.
    equip->m_ItemEquipment->sceneObject()->SetActive(false);
    equip->FillData(nullptr, true);
    EXPECT_TRUE(equip->m_GroupMystique->activeSelf());
    // The group is switched on but its own image is fully transparent.
    EXPECT_EQ(equip->m_GroupMystique->Get<engine::Image>()->color().a, 0);
    EXPECT_FALSE(equip->m_ItemEquipment->sceneObject()->activeSelf());
    equip->FillData(nullptr, false);
    EXPECT_FALSE(equip->m_GroupMystique->activeSelf());
    EXPECT_FALSE(equip->m_ItemEquipment->sceneObject()->activeSelf());

    auto sword = std::make_shared<ItemEquipment>();
    sword->m_ItemKey = 301;
    sword->m_Number = 1;
    // With real equipment the flag no longer matters: it is true here as in the first fill, yet
    // the equipment is shown and the mystique look goes.
    equip->FillData(ModelObject(sword), true);
    EXPECT_FALSE(equip->m_GroupMystique->activeSelf());
    EXPECT_TRUE(equip->m_ItemEquipment->sceneObject()->activeSelf());
    // No click callback is set at this point, so the tap falls back to the detail popup.
    equip->m_ItemEquipment->OnItemClick();
    EXPECT_NE(engine::SceneObject::FindFirst<PopupItemInfo>(), nullptr);

    int chosen = 0, clicked = 0;
    equip->SetChooseItemCallback([&] { ++chosen; });
    equip->SetChooseItemCallback(nullptr);  // keeps the one set
    equip->ChooseItemClick();
    equip->SetItemClickCallback([&] { ++clicked; });
    equip->m_ItemEquipment->OnItemClick();
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(clicked, 1);
}

}  // namespace
