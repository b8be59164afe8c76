// The hero material widgets: which owned heroes a slot's picker offers, what the picker's answer does
// to the counter, the pictures and the plus mark, the requirement pictures, and the input's own rule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/DbManager.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "heroes/HeroWidgetFixture.h"
#include "heroes/pickers/PickerFixture.h"
#include "heroes/pickers/PopupSelectHero.h"
#include "items/fusion/HeroMaterialInput.h"
#include "items/fusion/HeroMaterialReturn.h"
#include "items/fusion/HeroMaterialSlot.h"
#include "state/DbFixture.h"
#include "state/items/PlayerInventory.h"
#include "state/models/FusingHeroSlotData.h"

namespace {

using pickerfixture::Hero;

constexpr engine::Color kRed{236 / 255.f, 57 / 255.f, 57 / 255.f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

// Puts two slots on the canvas, each filtering out what the other holds, over a fresh inventory of
// five heroes. Tests of the input and the return cell instantiate their own widget beside them.
class HeroMaterialSlotTest : public pickerfixture::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        HeroMaterialInput::RegisterTemplate();
        HeroMaterialReturn::RegisterTemplate();
        // The sprites carry their key in their name, so a test can tell which star's picture a
        // widget took: 10000 for 3 stars, 20000 for 4, 30000 for 5.
        for (int key : {10000, 20000, 30000})
            engine::Resources::Register("_Pack/ItemShard/" + std::to_string(key),
                                        herowidgets::NamedSprite("shard" + std::to_string(key)));
        dbfixture::AddHero(101, 4, HeroFaction::DARK, "Mina");
        // Owned: two of key 101 (4 and 5 stars), a 4-star of 102, a light 4-star, a 3-star.
        auto& heroes = PlayerInventory::GetInstance().m_LstHeroModel;
        // The arguments are id, key, star and faction; heroes without a faction count as dark, as
        // the candidate cases show. At this point the hero with id n stands at position n - 1,
        // which the tests that index the list depend on.
        heroes = {Hero(1, 101, 4), Hero(2, 101, 5), Hero(3, 102, 4), Hero(4, 103, 4, HeroFaction::LIGHT),
                  Hero(5, 104, 3)};
        engine::Templates::Register("Test/Slots", [](engine::TreeBuilder& b) {
            b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
            for (const char* name : {"Slot1", "Slot2"})
                b.Child(name, [name](engine::TreeBuilder& s) {
                    // name[4] is the digit after Slot, so Slot1 is centred at x = -100 and Slot2
                    // at 100. With a width of 130 they cover -165 to -35 and 35 to 165, so a tap
                    // on one can't land on the other.
                    s.Rect({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {name[4] == '1' ? -100.f : 100.f, 0},
                           {130, 150});
                    HeroMaterialSlot::Build(s, name);
                });
        });
        engine::SceneObject* root =
            engine::Instantiate(engine::Resources::LoadTemplate("Test/Slots"), canvas);
        slot1 = root->FindChild("Slot1")->Get<HeroMaterialSlot>();
        slot2 = root->FindChild("Slot2")->Get<HeroMaterialSlot>();
        // The owner's wiring: each slot excludes what the other holds.
        slot1->m_SlotIndex = 1;
        slot2->m_SlotIndex = 2;
        // Reads the other slot at the time of the call, so the filter follows later changes: index
        // 1 gives slot 2's ids, index 2 gives slot 1's. The lambda returns by value, so the caller
        // gets a copy of the list.
        auto others = [this](int index) { return (index == 1 ? slot2 : slot1)->m_LstMaterialHeroId; };
        slot1->m_FunctionGetListHeroIdNeedFilter = others;
        slot2->m_FunctionGetListHeroIdNeedFilter = others;
        RunFrames(1);
    }
    void TearDown() override {
        DbManager::ClearInstance();
        PlayerInventory::ResetInstance();
        Fixture::TearDown();
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // choice of heroes.
    static std::vector<int64_t> Ids(const HeroMaterialSlot::HeroList& heroes) {
        std::vector<int64_t> ids;
        for (const auto& h : heroes) ids.push_back(h->m_HeroId);
        return ids;
    }
    // Instantiate adds (Clone) to the template's last path part, so Test/Slots appears under the
    // canvas as Slots(Clone).
    const std::string kSlot1 = "Canvas/Slots(Clone)/Slot1";
    HeroMaterialSlot* slot1 = nullptr;
    HeroMaterialSlot* slot2 = nullptr;
};

TEST_F(HeroMaterialSlotTest, CandidatesFollowTheRequirementAndTheOtherSlots) {
    struct Case {
        const char* name;
        FusingHeroSlotData requirement;
        std::vector<int64_t> inOtherSlot;
        std::vector<int64_t> offered;  // in the inventory's order: star, level, ..., key, id descending
    };
    // int64_t{101} picks the constructor for a particular hero key, while a star with a faction
    // makes a generic requirement. For 4 stars and dark, heroes 1 and 3 qualify, and 3 comes first
    // since key 102 sorts above 101; with UNKNOWN the light hero 4 joins in front with key 103.
    // For key 101 the 5-star hero 2 precedes the 4-star hero 1.
    const Case cases[] = {
        {"generic by star and faction", FusingHeroSlotData(4, HeroFaction::DARK, 2), {}, {3, 1}},
        {"generic of any faction", FusingHeroSlotData(4, HeroFaction::UNKNOWN, 2), {}, {4, 3, 1}},
        {"generic 3-star", FusingHeroSlotData(3, HeroFaction::DARK, 1), {}, {5}},
        {"a particular key at any star", FusingHeroSlotData(int64_t{101}, -1, 2), {}, {2, 1}},
        {"a particular 4-star key still at any star", FusingHeroSlotData(int64_t{101}, 4, 2), {}, {2, 1}},
        {"less what the other slot holds", FusingHeroSlotData(4, HeroFaction::DARK, 2), {3}, {1}},
        {"a particular key less the other slot", FusingHeroSlotData(int64_t{101}, -1, 2), {2}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Slot 2 is filled first because slot 1's filter looks at it when the candidates are
        // gathered.
        slot2->SetListHeroIdMaterial(c.inOtherSlot);
        slot1->SetFusingSlotData(&c.requirement);
        EXPECT_EQ(Ids(slot1->GetCandidates()), c.offered);

        // The tap opens the picker on the same heroes, at most the required number, locks enforced.
        slot1->OnClick();
        auto* picker = Find("Canvas/PopupSelectHero(Clone)")->Get<PopupSelectHero>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(Ids(picker->m_LstAllHeroModel), c.offered);
        EXPECT_EQ(picker->m_MaxSelectedAllow, c.requirement.m_NumberRequire);
        EXPECT_TRUE(picker->m_DisableLockedHero);
        EXPECT_EQ(picker->m_heroKeySelected, c.requirement.m_HeroKey);
        // Gone at once, not some time later, or the next case's lookup by the same path could find
        // this picker.
        engine::DestroyImmediate(picker->sceneObject());
    }
}

TEST_F(HeroMaterialSlotTest, ThePickersAnswerFillsTheSlotUnlessItIsOverTheRequirement) {
    const FusingHeroSlotData requirement(4, HeroFaction::UNKNOWN, 2);
    slot1->SetFusingSlotData(&requirement);
    int doneCalls = 0;
    slot1->m_HeroMaterialPickDoneCb = [&] { ++doneCalls; };
    auto& owned = PlayerInventory::GetInstance().m_LstHeroModel;
    struct Step {
        const char* name;
        std::vector<int> picked;  // inventory positions
        std::vector<int64_t> placed;
        std::string counter;
        bool red;
        bool full;
    };
    // The steps build on one another. Positions 0, 2 and 3 are heroes 1, 3 and 4, since the list
    // is still in its set-up order here. The second step offers three for a requirement of two, so
    // hero 1 from the first step stays and the counter still reads 1/2.
    const Step steps[] = {
        {"one of two", {0}, {1}, "1/2", true, false},
        {"three of two refused, the one kept", {0, 2, 3}, {1}, "1/2", true, false},
        {"two of two", {2, 0}, {3, 1}, "2/2", false, true},
        {"back to none", {}, {}, "0/2", true, false},
    };
    int expectedCalls = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        HeroMaterialSlot::HeroList picked;
        for (int i : s.picked) picked.push_back(owned[i]);
        // Answers within the limit report back, the empty one included, while the refused one
        // doesn't; the running count is therefore 1, 1, 2, 3.
        if (s.picked.size() <= 2) ++expectedCalls;
        slot1->OnListHeroesSelected(picked);
        RunFor(0.4f);  // the plus mark follows on the slot's own 0.3 s check
        EXPECT_EQ(slot1->m_LstMaterialHeroId, s.placed);
        EXPECT_EQ(TextOf(kSlot1 + "/TextNumber"), s.counter);
        EXPECT_EQ(Find(kSlot1 + "/TextNumber")->Get<engine::Text>()->color(), s.red ? kRed : kWhite);
        EXPECT_EQ(slot1->IsHeroFillInMetTheRequirement(), s.full);
        EXPECT_EQ(IsActive(kSlot1 + "/ImageHeroHead"), s.full);
        EXPECT_EQ(IsActive(kSlot1 + "/ImageHeroHeadBw"), !s.full);
        EXPECT_EQ(IsActive(kSlot1 + "/GoIconPlus"), !s.full);
        EXPECT_EQ(doneCalls, expectedCalls);
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "------ Error set fusing hero material, number hero put in more than need"));
}

TEST_F(HeroMaterialSlotTest, RequirementsShowTheirPicturesAndClearingKeepsTheRequirement) {
    struct Case {
        int star;
        HeroFaction faction;
        std::string picture;
        bool factionIcon;
    };
    const Case cases[] = {{3, HeroFaction::DARK, "shard10000", true},
                          {4, HeroFaction::LIGHT, "shard20000", true},
                          {5, HeroFaction::UNKNOWN, "shard30000", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        const FusingHeroSlotData requirement(c.star, c.faction, 3);
        slot1->SetFusingSlotData(&requirement);
        EXPECT_EQ(herowidgets::SpriteOf(slot1->m_ImageHeroHeadBw.get()), c.picture);
        EXPECT_EQ(herowidgets::SpriteOf(slot1->m_ImageHeroHead.get()), c.picture);
        EXPECT_EQ(IsActive(kSlot1 + "/ImageFaction"), c.factionIcon);
        EXPECT_EQ(TextOf(kSlot1 + "/TextNumber"), "0/3");
        EXPECT_EQ(slot1->m_HeroKeyRequire, -1);
    }
    // The requirement is still the last case's, three 5-star heroes, yet the 4-star heroes 1, 3
    // and 4 fill it: ids set directly aren't matched against the star, and fullness is judged by
    // the number.
    slot1->SetListHeroIdMaterial({1, 3, 4});
    EXPECT_TRUE(slot1->IsHeroFillInMetTheRequirement());
    slot1->ClearSlot();
    EXPECT_EQ(TextOf(kSlot1 + "/TextNumber"), "");
    EXPECT_FALSE(slot1->IsHeroFillInMetTheRequirement());
    EXPECT_TRUE(IsActive(kSlot1 + "/ImageHeroHeadBw"));

    // A particular hero: its record's name on the tag when asked, its key required.
    slot1->m_ShowNameTag = true;
    const FusingHeroSlotData particular(int64_t{101}, 5, 2);
    slot1->SetFusingSlotData(&particular);
    EXPECT_EQ(slot1->m_HeroKeyRequire, 101);
    EXPECT_EQ(slot1->m_HeroModelRequire->m_Star, 5);
    EXPECT_EQ(TextOf(kSlot1 + "/GoNameTag/TextHeroName"), "Mina");
    EXPECT_TRUE(IsActive(kSlot1 + "/GoNameTag"));
    // An unknown key or no data changes nothing.
    const FusingHeroSlotData unknown(int64_t{999}, -1, 1);
    slot1->SetFusingSlotData(&unknown);
    slot1->SetFusingSlotData(nullptr);
    EXPECT_EQ(slot1->m_HeroKeyRequire, 101);
    EXPECT_TRUE(log.Contains("------ Error: NULL slot fusing data"));
}

TEST_F(HeroMaterialSlotTest, ATapPicksThroughThePickerWithThePlacedHeroesTicked) {
    const FusingHeroSlotData requirement(4, HeroFaction::UNKNOWN, 2);
    slot1->SetFusingSlotData(&requirement);
    slot1->SetListHeroIdMaterial({3});
    ASSERT_TRUE(Click(kSlot1));
    RunFor(0.5f);
    auto* picker = Find("Canvas/PopupSelectHero(Clone)")->Get<PopupSelectHero>();
    EXPECT_TRUE(HeadOf(picker->m_PoolHeroes.get(), 3)->IsChecked());
    // Hero 3 is already ticked, so hero 4 brings the count to the maximum of two and the next
    // click has no room left.
    HeadOf(picker->m_PoolHeroes.get(), 4)->OnHeroClick();
    HeadOf(picker->m_PoolHeroes.get(), 1)->OnHeroClick();  // a third: over the maximum, not ticked
    ASSERT_TRUE(Click("Canvas/PopupSelectHero(Clone)/Content/ButtonOk"));
    RunFrames(2);
    // The answer follows the list's order, not the order of ticking: hero 4 with key 103 stands
    // before hero 3 with key 102, although 3 was ticked first.
    EXPECT_EQ(slot1->m_LstMaterialHeroId, (std::vector<int64_t>{4, 3}));
    EXPECT_TRUE(slot1->IsHeroFillInMetTheRequirement());
}

TEST_F(HeroMaterialSlotTest, ASlotThatMayNotBeEditedOpensNoPicker) {
    const FusingHeroSlotData requirement(4, HeroFaction::DARK, 2);
    slot1->SetFusingSlotData(&requirement);
    slot1->m_AllowEdit = false;
    // The tap still lands on the slot, hence the true result; the refusal happens in the slot's
    // own handling.
    ASSERT_TRUE(Click(kSlot1));
    RunFrames(1);
    EXPECT_EQ(Find("Canvas/PopupSelectHero(Clone)"), nullptr);
    // Repeating the same tap with only the flag changed shows that the flag, not the requirement
    // or the tap, kept the picker closed.
    slot1->m_AllowEdit = true;
    ASSERT_TRUE(Click(kSlot1));
    RunFrames(1);
    EXPECT_NE(Find("Canvas/PopupSelectHero(Clone)"), nullptr);
}

TEST_F(HeroMaterialSlotTest, AnInputsCandidatesNarrowByStarFactionAndClass) {
    auto& owned = PlayerInventory::GetInstance().m_LstHeroModel;
    // Done while the list is still in set-up order, where positions 0 and 2 are heroes 1 and 3.
    // The list holds pointers, so the change reaches the inventory's own models.
    owned[0]->m_Class = HeroClass::MAGE;
    owned[2]->m_Class = HeroClass::WARRIOR;
    engine::SceneObject* go =
        engine::Instantiate(engine::Resources::LoadTemplate(HeroMaterialInput::kTemplatePath), canvas);
    auto* input = go->Get<HeroMaterialInput>();
    std::vector<int64_t> elsewhere;
    // Captured by reference, so each case only has to assign elsewhere before asking for
    // candidates.
    input->m_FunctionGetListHeroIdNeedFilter = [&] { return elsewhere; };
    // Builds a requirement from plain numbers. A key of -1, a star of 0, and 999 for faction and
    // class each leave that condition open, which is why the first case offers all five heroes.
    auto req = [](int key, int star, int faction, int clazz, int number) {
        HeroMaterialRequirement r;
        r.m_HeroKey = key;
        r.m_HeroStar = star;
        r.m_HeroFaction = static_cast<HeroFaction>(faction);
        r.m_HeroClazz = static_cast<HeroClass>(clazz);
        r.m_Number = number;
        return r;
    };
    struct Case {
        const char* name;
        HeroMaterialRequirement requirement;
        std::vector<int64_t> elsewhere;
        std::vector<int64_t> offered;
    };
    // All five come out by star, then key: 2 with 5 stars, then 4, 3, 1 with keys 103, 102, 101,
    // then the 3-star 5. Star 4 drops 2 and 5, dark drops 4, and the warrior class leaves only
    // hero 3. The last case starts again from key 101, and taking away 2 leaves 1.
    const Case cases[] = {
        {"anything", req(-1, 0, 999, 999, 1), {}, {2, 4, 3, 1, 5}},
        {"star 4", req(-1, 4, 999, 999, 1), {}, {4, 3, 1}},
        {"star 4 dark", req(-1, 4, 1, 999, 1), {}, {3, 1}},
        {"star 4 dark warrior", req(-1, 4, 1, 5, 1), {}, {3}},
        {"a key, less elsewhere", req(101, 0, 999, 999, 1), {2}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        elsewhere = c.elsewhere;
        input->SetHeroRequirement(c.requirement);
        EXPECT_EQ(Ids(input->GetCandidates()), c.offered);
    }
    // Pictures: a random card below 5 stars, the 5-star card from 5; icons and stars only when asked.
    const std::string at = "Canvas/HeroMaterialInput(Clone)/";
    input->SetHeroRequirement(req(-1, 5, 1, 5, 1));
    EXPECT_EQ(herowidgets::SpriteOf(input->m_ImageHeroHeadBw.get()), "shard30000");
    EXPECT_TRUE(IsActive(at + "ImageClazz"));
    EXPECT_TRUE(IsActive(at + "ImageFaction"));
    EXPECT_TRUE(IsActive(at + "Stars"));
    // The same input is used again, so the icons and stars shown for the previous requirement have
    // to be switched off.
    input->SetHeroRequirement(req(-1, 0, 999, 999, 2));
    EXPECT_EQ(herowidgets::SpriteOf(input->m_ImageHeroHeadBw.get()), "shard20000");
    EXPECT_FALSE(IsActive(at + "ImageClazz"));
    EXPECT_FALSE(IsActive(at + "ImageFaction"));
    EXPECT_FALSE(IsActive(at + "Stars"));
    EXPECT_TRUE(IsActive(at + "GoIconPlus"));
    EXPECT_EQ(TextOf("Canvas/HeroMaterialInput(Clone)/TextNumber"), "0/2");
    input->OnListHeroesSelected({owned[0], owned[1], owned[2]});
    EXPECT_FALSE(input->IsHeroFillInMetTheRequirement());
    input->OnListHeroesSelected({owned[0], owned[1]});
    EXPECT_TRUE(input->IsHeroFillInMetTheRequirement());
    // The list that owned refers to now stands in sorted order, 2, 4, 3, 1, 5, so positions 0 and
    // 1 are heroes 2 and 4 and not 1 and 2 as in the set-up.
    EXPECT_EQ(input->m_LstInsertedMaterialHeroId, (std::vector<int64_t>{2, 4}));
}

TEST_F(HeroMaterialSlotTest, AReturnCellShowsTheHeroAndItsNumber) {
    engine::SceneObject* go =
        engine::Instantiate(engine::Resources::LoadTemplate(HeroMaterialReturn::kTemplatePath), canvas);
    // This hero isn't put in the inventory: the cell shows the model it is handed, with the plain
    // number and no x/y counter.
    auto hero = Hero(8, 101, 5);
    hero->m_Level = 37;
    go->Get<HeroMaterialReturn>()->SetHeroMaterial(hero, 3);
    EXPECT_EQ(TextOf("Canvas/HeroMaterialReturn(Clone)/TextNumber"), "3");
    EXPECT_EQ(TextOf("Canvas/HeroMaterialReturn(Clone)/HeroHead/TextLevel"), "37");
}

}  // namespace
