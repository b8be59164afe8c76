// The pet picker and the pet slot panel on their built-in templates: marks, the toasts a press may
// give (in their order), the confirmed (id, tier) or (-1, 1), drops near and far, swaps, arrow moves.
#include <gtest/gtest.h>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/testing/AudioLog.h"
#include "formation/lineup/SlotFormation.h"
#include "formation/pets/PanelFormationPet.h"
#include "formation/pets/PetFixture.h"
#include "formation/pets/PopupSelectPet.h"
#include "frame/popups/Toast.h"
#include "frame/sound/SoundManager.h"
#include "state/context/GameContext.h"

namespace {

using pettest::AddCataloguePet;

class PopupSelectPetTest : public pettest::PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        for (int id : {5, 6, 7, 8}) AddCataloguePet(id, "Pet" + std::to_string(id));
        // 5 and 7 are owned (7 at tier 3); 6 and 8 are not.
        pettest::SetOwnedPets(
            {std::make_shared<PetModel>(5, 1, 10, 50), std::make_shared<PetModel>(7, 3, 70, 90)});
    }
    PopupSelectPet* Open(int selected, std::optional<std::vector<int>> refused) {
        PopupSelectPet* picker = PopupSelectPet::ShowUp(selected, std::move(refused));
        picker->m_PetSelectedCb = [this](int id, int tier) { m_Results.emplace_back(id, tier); };
        RunFor(0.3f);
        return picker;
    }
    // Looks a cell up by pet id because the cells stand in the picker's sorted order, not in id
    // order. Returns null when no cell has the pet, so ask only for the ids 5 to 8 added in SetUp.
    CellPetSelection* CellOf(PopupSelectPet* picker, int petId) {
        for (auto& go : picker->m_LstGoCell)
            if (auto* cell = go->Get<CellPetSelection>(); cell && cell->m_PetModel->m_PetId == petId)
                return cell;
        return nullptr;
    }
    // A failed ASSERT returns from this helper only; the calling test goes on to its next check.
    void Confirm() {
        ASSERT_TRUE(Click("Content/ButtonSelect"));
        RunFrames(2);
    }

    // One (pet id, tier) entry per report from the picker; empty means it never reported.
    std::vector<std::pair<int, int>> m_Results;
};

TEST_F(PopupSelectPetTest, TheSelectionShowsCheckedAndPressingItAgainReportsNone) {
    PopupSelectPet* picker = Open(5, std::nullopt);
    ASSERT_EQ(picker->m_LstGoCell.size(), 4u);
    EXPECT_TRUE(CellOf(picker, 5)->IsSelected());
    EXPECT_FALSE(CellOf(picker, 7)->IsSelected());
    CellOf(picker, 5)->OnClick();
    EXPECT_FALSE(CellOf(picker, 5)->IsSelected());
    Confirm();
    // With nothing chosen the report still comes, as id -1 with tier 1. Confirming also closes the
    // picker, so no instance is left.
    EXPECT_EQ(m_Results, (std::vector<std::pair<int, int>>{{-1, 1}}));
    EXPECT_EQ(engine::SceneObject::FindFirst<PopupSelectPet>(), nullptr);
}

TEST_F(PopupSelectPetTest, ChoosingAnotherPetClearsTheFirstAndReportsItsTier) {
    PopupSelectPet* picker = Open(5, std::nullopt);
    CellOf(picker, 7)->OnClick();
    EXPECT_TRUE(CellOf(picker, 7)->IsSelected());
    EXPECT_FALSE(CellOf(picker, 5)->IsSelected());
    Confirm();
    // The tier is that of the owned record of pet 7, which SetUp gives tier 3.
    EXPECT_EQ(m_Results, (std::vector<std::pair<int, int>>{{7, 3}}));
}

TEST_F(PopupSelectPetTest, ToastsComeInOrderNotOwnedBeforeInOtherLineup) {
    // Pet 6 is refused and not owned, pet 7 is refused but owned. The pair shows which check comes
    // first: 6 must give the not-activated toast and 7 the other-lineup toast.
    PopupSelectPet* picker = Open(-1, std::vector<int>{6, 7});
    // Owned and refused: the N/A mark and the second toast; nothing is chosen.
    CellPetSelection* refused = CellOf(picker, 7);
    EXPECT_TRUE(refused->m_GoNA->activeSelf());
    EXPECT_FALSE(CellOf(picker, 5)->m_GoNA->activeSelf());
    // The count may already be above zero, so only the difference is compared: three presses,
    // three toasts.
    const int before = Toast::ShownCount();
    refused->OnClick();
    EXPECT_EQ(Toast::LastText(), CellPetSelection::kToastInOtherLineup);
    EXPECT_FALSE(refused->IsSelected());
    // Not owned, even when refused too: the first toast.
    CellOf(picker, 6)->OnClick();
    EXPECT_EQ(Toast::LastText(), CellPetSelection::kToastNotActivated);
    CellOf(picker, 8)->OnClick();
    EXPECT_EQ(Toast::LastText(), CellPetSelection::kToastNotActivated);
    EXPECT_EQ(Toast::ShownCount(), before + 3);
    EXPECT_TRUE(CellOf(picker, 8)->m_GoBlackVeil->activeSelf());
    EXPECT_TRUE(CellOf(picker, 8)->m_GoFrameSteel->activeSelf());
    EXPECT_TRUE(CellOf(picker, 5)->m_GoFrameGolden->activeSelf());
    Confirm();
    EXPECT_EQ(m_Results, (std::vector<std::pair<int, int>>{{-1, 1}}));
}

TEST_F(PopupSelectPetTest, OwnedPetsComeFirstByLevel) {
    PopupSelectPet* picker = Open(-1, std::nullopt);
    std::vector<int> order;
    for (const auto& pet : picker->m_LstPetModel) order.push_back(pet->m_PetId);
    // Pet 7 is at level 70 and pet 5 at level 10, so 7 leads; the unowned 6 and 8 follow.
    EXPECT_EQ(order, (std::vector<int>{7, 5, 6, 8}));
    CellOf(picker, 5)->OnClick();
    ASSERT_TRUE(Click("Content/ButtonClose"));
    RunFor(0.5f);
    EXPECT_TRUE(m_Results.empty());  // only the confirm button reports
}

// ---- The pet slot panel

class PanelFormationPetTest : public pettest::PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        AddCataloguePet(5, "Pet5");
        AddCataloguePet(7, "Pet7");
        pettest::SetOwnedPets(
            {std::make_shared<PetModel>(5, 1, 10, 50), std::make_shared<PetModel>(7, 2, 40, 90)});
        engine::Resources::Register<engine::AudioClip>("Sounds/_Sfx/select",
                                                       std::make_shared<engine::AudioClip>("select", 0.2f));
        GameContext::GetIntance().m_SoundOn = true;
        engine::SceneObject* sound = engine::SceneObject::Create("SoundManager");
        // In C++17 an assignment evaluates its right side first, so the audio source is added
        // before the manager that will hold it.
        sound->Add<SoundManager>()->mAudioSource = sound->Add<engine::AudioSource>();
        engine::SceneObject* go = engine::SceneObject::CreateUi("PanelFormationPet", canvas);
        m_Panel = go->Add<PanelFormationPet>();
        for (int i = 0; i < PanelFormationPet::kSlots; ++i) {
            engine::SceneObject* slot = engine::SceneObject::CreateUi("Slot" + std::to_string(i), go);
            // The slots sit at y 0, -200 and -400. The drop cases and the head checks are worked
            // out from these positions.
            slot->transform()->SetAnchoredPosition({0, -200.f * i});
            m_Panel->m_LstPetSlot.emplace_back(slot->Add<SlotFormation>());
        }
        RunFrames(2);
    }
    // An empty slot reads as 0, also after it was cleared with -1.
    std::vector<int> Pets() const {
        return {m_Panel->GetPetIdBySlot(0), m_Panel->GetPetIdBySlot(1), m_Panel->GetPetIdBySlot(2)};
    }
    // Ask only about a filled slot, as the head's pointer is followed without a check for null.
    engine::Vec2 HeadAt(int slot) const { return m_Panel->GetPetHeadAtSlot(slot)->GetPosition(); }
    int SelectSounds() const {
        return static_cast<int>(audio.Count(engine::AudioEventKind::OneShot, "select"));
    }

    PanelFormationPet* m_Panel = nullptr;
    engine::testing::AudioLog audio;
};

TEST_F(PanelFormationPetTest, ASlotOpensThePickerRefusingTheOtherSlotsPets) {
    m_Panel->SetPetToSlot(5, 1, 0);
    m_Panel->SetPetToSlot(7, 2, 2);
    // Slot 2's own pet 7 comes up selected and is not refused. Slot 0's pet 5 is refused, and the
    // empty slot 1 adds nothing to the list.
    m_Panel->m_LstPetSlot[2]->OnClick();
    RunFor(0.3f);
    auto* picker = engine::SceneObject::FindFirst<PopupSelectPet>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->m_SelectedPetId, 7);
    EXPECT_EQ(picker->m_LstPetIdNotAllowSelect, (std::vector<int>{5}));
    // Confirming none empties that slot.
    picker->OnPetSelected(-1);
    picker->ButtonSelectClick();
    RunFrames(2);
    EXPECT_EQ(Pets(), (std::vector<int>{5, 0, 0}));
}

TEST_F(PanelFormationPetTest, NoneForAnEmptySlotMakesNothingAndNoSound) {
    const int before = SelectSounds();
    // Both -1 and 0 mean no pet. On a slot that is already empty, neither may create a head or
    // play the sound; placing pet 5 afterwards plays it exactly once.
    m_Panel->SetPetToSlot(-1, 1, 1);
    m_Panel->SetPetToSlot(0, 1, 1);
    RunFrames(1);
    EXPECT_TRUE(m_Panel->m_LstGoPetHead.empty());
    EXPECT_EQ(SelectSounds(), before);
    m_Panel->SetPetToSlot(5, 1, 1);
    RunFrames(1);
    EXPECT_EQ(SelectSounds(), before + 1);
    EXPECT_EQ(HeadAt(1).y, -200.f);
}

struct DropCase {
    // Becomes part of the test's name, where GoogleTest wants unique names of letters, digits and
    // underscores.
    const char* name;
    engine::Vec2 drop;
    std::vector<int> pets;  // slots 0-2 after the drop of the head of slot 0
};

class PanelFormationPetDropTest : public PanelFormationPetTest,
                                  public ::testing::WithParamInterface<DropCase> {};

TEST_P(PanelFormationPetDropTest, ADropLandsOnASlotStrictlyNearerThanEightyUnits) {
    const DropCase& c = GetParam();
    // Slots 0 and 1 are taken and slot 2 is free, so a drop can end in a return, a move or a swap.
    m_Panel->SetPetToSlot(5, 1, 0);
    m_Panel->SetPetToSlot(7, 2, 1);
    m_Panel->OnPetDrop(m_Panel->GetPetHeadAtSlot(0), c.drop);
    RunFor(0.5f);  // moves take 0.2 s
    EXPECT_EQ(Pets(), c.pets);
    // Wherever a head ended up, it must rest exactly on its slot, such as y -400 for slot 2. Empty
    // slots have no head and are skipped.
    for (int slot = 0; slot < 3; ++slot)
        if (auto* head = m_Panel->GetPetHeadAtSlot(slot)) {
            EXPECT_EQ(head->GetPosition().y, -200.f * slot) << slot;
        }
}

// Distances to the nearest slot: y -100 is 100 from both slot 0 and slot 1, so the head goes back.
// y -480 is exactly 80 from slot 2 and still too far, while -479 is 79 and lands. (30, -190) is
// about 32 from slot 1, and (10, 10) about 14 from slot 0.
INSTANTIATE_TEST_SUITE_P(Drops, PanelFormationPetDropTest,
                         ::testing::Values(DropCase{"FarGoesBack", {0, -100}, {5, 7, 0}},
                                           DropCase{"AtEightyGoesBack", {0, -480}, {5, 7, 0}},
                                           DropCase{"UnderEightyOnAnEmptySlot", {0, -479}, {0, 7, 5}},
                                           DropCase{"OnAnOccupiedSlotSwaps", {30, -190}, {7, 5, 0}},
                                           DropCase{"OnItsOwnSlotStays", {10, 10}, {5, 7, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelFormationPetTest, ArrowsMoveAPetOrSwapTwo) {
    m_Panel->SetPetToSlot(5, 1, 0);
    // Arrow names count slots from 1, so this moves the pet of slot 0 to slot 1.
    m_Panel->MovePet1Down();
    RunFor(0.5f);
    EXPECT_EQ(Pets(), (std::vector<int>{0, 5, 0}));
    m_Panel->SetPetToSlot(7, 2, 2);
    m_Panel->MovePet2Down();
    RunFor(0.5f);
    EXPECT_EQ(Pets(), (std::vector<int>{0, 7, 5}));
    // No time passes between these two moves, so the second must already see the result of the
    // first: {0, 7, 5} becomes {0, 5, 7}, then pet 5 moves up into the empty slot 0.
    m_Panel->MovePet3Up();
    m_Panel->MovePet2Up();
    RunFor(0.5f);
    EXPECT_EQ(Pets(), (std::vector<int>{5, 0, 7}));
    EXPECT_EQ(HeadAt(0).y, 0.f);
}

}  // namespace
