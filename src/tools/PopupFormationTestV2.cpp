/*
 * Runs the second version of the team editor, where heroes arrive as ready models with their own
 * genes instead of static hero keys. Each hero placed gets an id from cloneID, shared by its
 * model, its board head and its record in lstHeroBattle. The member mHeroTest holds the selected
 * record: adding a hero or clicking a head sets it, the picture and stats buttons read it, and
 * clearing the team resets it. Records carry a copy of the genes, so a model can be rebuilt when a
 * saved record comes back without one. Board, relic, pet and mark handling is shared through
 * TestEditorParts.
 */
#include "tools/PopupFormationTestV2.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/Toast.h"
#include "heroes/CanvasHero.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/ButtonSaveTeam.h"
#include "tools/ButtonSkillInforTest.h"
#include "tools/PanelFormationTest.h"
#include "tools/PopupFormationTest.h"
#include "tools/PopupHeroAvatar.h"
#include "tools/PopupHeroInforTest.h"
#include "tools/PopupRelics.h"
#include "tools/TestEditorTemplates.h"
#include "tools/VietnameseSigns.h"

namespace {

// A saved record read back without its model gets one from its own genes.
std::shared_ptr<HeroModel> ModelFromGenes(const BattleHeroTest& record) {
    // Sets only the faction and the gene fields; everything else keeps HeroModel's defaults. The
    // fields mirror those OnHeroHeadFillToFormation writes into a record, so a gene added there
    // has to be added here too, or it is lost on restoring.
    auto model = std::make_shared<HeroModel>();
    model->m_Faction = static_cast<HeroFaction>(record.faction);
    model->bodyColor = record.bodyColor;
    model->shirtID = record.shirtID;
    model->genEar = record.genEar;
    model->genHat = record.genHat;
    model->genMouth = record.genMouth;
    model->genTail = record.genTail;
    model->genEye = record.genEye;
    model->genWeapon = record.genWeapon;
    return model;
}

}  // namespace

void PopupFormationTestV2::Awake() {
    // Options first, so the scene can restore the side's pet before the editor starts.
    if (mDropPet) {
        // The options go in before the listener, so filling the list can't overwrite petId.
        TestEditorParts::FillPets(mDropPet.get());
        engine::Ref<PopupFormationTestV2> self(this);
        mDropPet->onValueChanged.AddListener([self](int) {
            if (self) self->changePet();
        });
    }
    TestEditorParts::AddBoardAndRelics(sceneObject(), m_PanelFormation, popupRelics);
    if (popupHeroAvatar) popupHeroAvatar->sceneObject()->MoveToLast();
}

void PopupFormationTestV2::Start() {
    TestEditorParts::ShowSavedMark(m_ButtonSaveTeam.get(), lstHeroBattle);
    if (m_PanelFormation) {
        m_PanelFormation->SetMaxHero(6);
        engine::Ref<PopupFormationTestV2> self(this);
        // A click on a head only moves the selection; no popup opens.
        m_PanelFormation->SetHeroRemoveCallback([self](int64_t heroId) {
            if (self) self->HeroRemoveFromFormation(heroId);
        });
    }
}

// Returns true only when the hero was placed. The model is used directly, not cloned: its id is
// overwritten and the record keeps the same object, so each call needs a model of its own.
bool PopupFormationTestV2::OnHeroHeadFillToFormation(std::shared_ptr<HeroModel> model) {
    if (!model || !m_PanelFormation) return false;
    const int slot = m_PanelFormation->GetFreeSlot();
    // A full board returns before the model's id is touched.
    if (slot < 0) {
        Toast::ShowToast(PopupFormationTest::kMsgFormationFull);
        return false;
    }
    model->m_HeroId = cloneID++;
    m_PanelFormation->SetHero(model, slot);
    auto record = std::make_shared<BattleHeroTest>();
    record->m_HeroModel = model;
    record->pos = slot;
    record->heroId = model->m_HeroId;
    // The genes are copied beside the model pointer, so the record still describes the hero when
    // it is read back without its model.
    record->faction = static_cast<int32_t>(model->m_Faction);
    record->bodyColor = model->bodyColor;
    record->shirtID = model->shirtID;
    record->genEar = model->genEar;
    record->genHat = model->genHat;
    record->genMouth = model->genMouth;
    record->genTail = model->genTail;
    record->genEye = model->genEye;
    record->genWeapon = model->genWeapon;
    // The hero just added becomes the selected one, so the picture and stats buttons act on it at
    // once.
    mHeroTest = record;
    lstHeroBattle.push_back(record);
    TestEditorParts::ShowSavedMark(m_ButtonSaveTeam.get(), lstHeroBattle);
    return true;
}

// Puts a restored record back on the board. The parameter hides the member of the same name, so
// restoring a team leaves the selection alone: after a restore nothing is selected until a head is
// clicked or a hero added.
void PopupFormationTestV2::addHeroToFormation(int freeSlotIdx, Record mHeroTest) {
    if (!mHeroTest || !m_PanelFormation) return;
    if (!mHeroTest->m_HeroModel) mHeroTest->m_HeroModel = ModelFromGenes(*mHeroTest);
    // The saved id is replaced by a new one from this editor's count, then copied to the record
    // below so that clicks and UpdateTeam can find it.
    mHeroTest->m_HeroModel->m_HeroId = cloneID++;
    m_PanelFormation->SetHero(mHeroTest->m_HeroModel, freeSlotIdx);
    mHeroTest->pos = freeSlotIdx;
    mHeroTest->heroId = mHeroTest->m_HeroModel->m_HeroId;
    lstHeroBattle.push_back(mHeroTest);
    TestEditorParts::ShowSavedMark(m_ButtonSaveTeam.get(), lstHeroBattle);
}

// Selects the record with that head id. An unknown id keeps the earlier selection.
void PopupFormationTestV2::HeroRemoveFromFormation(int64_t heroId) {
    for (const auto& record : lstHeroBattle)
        if (record && record->heroId == heroId) mHeroTest = record;
}

// Clears the whole team, not just the selected hero. cloneID runs on, so heroes added afterwards
// don't take over ids of removed ones.
void PopupFormationTestV2::RemoveHero() {
    if (m_PanelFormation) m_PanelFormation->removeHeroV2();
    lstHeroBattle.clear();
    TestEditorParts::ShowSavedMark(m_ButtonSaveTeam.get(), lstHeroBattle);
    // The selection went with its head.
    mHeroTest = nullptr;
}

void PopupFormationTestV2::OnClickShowAvatar() {
    // Without a selected record, or without the popup, it stops here with a warning.
    if (!popupHeroAvatar || !mHeroTest) {
        engine::Debug::LogWarning("---- No hero selected");
        return;
    }
    popupHeroAvatar->sceneObject()->SetActive(true);
    popupHeroAvatar->Init(mHeroTest);
}

// Hands over the selection as it is, which is null when no hero is selected.
void PopupFormationTestV2::OnClickShowHeroInfor() { PopupHeroInforTest::ShowUp(mHeroTest); }

// Gives each record the slot its head holds on the board now, matched by id. Records without a
// head keep their pos.
void PopupFormationTestV2::UpdateTeam() {
    if (!m_PanelFormation) return;
    for (const BattleHeroTest& head : m_PanelFormation->GetHeroesFormation())
        for (const auto& record : lstHeroBattle)
            if (record && record->heroId == head.heroId) record->pos = head.pos;
}

void PopupFormationTestV2::changePet() {
    // The index can serve as the pet id because FillPets leaves no gaps: index 0 is no pet, index
    // 3 is pet 3.
    if (mDropPet) petId = mDropPet->value();
}

void PopupFormationTestV2::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupFormationTestV2::SetActionCallback(const std::string& /*titleAction*/,
                                             std::function<void(std::shared_ptr<HeroesFormation>)> cb) {
    m_ActionCallback = std::move(cb);
}

void PopupFormationTestV2::ShowRelics() {
    if (popupRelics) popupRelics->show(true);
}

std::string PopupFormationTestV2::RemoveSign4VietnameseString(const std::string& str) {
    return VietnameseSigns::RemoveSign4VietnameseString(str);
}

namespace {

// The paths start at the template root, so the popup must be added under the name
// "PopupHeroAvatar", which also appears in the path given to CanvasHero::Build.
void BuildAvatarPopup(engine::TreeBuilder& p) {
    using namespace DialogTemplates;
    const std::string at = "PopupHeroAvatar/";
    Centred(p, {300, 0}, {560, 520});
    // Stays hidden until OnClickShowAvatar activates it and gives it a record.
    p.Active(false);
    p.Add<engine::Image>().Add<PopupHeroAvatar>();
    ImageChild(p, "IconHero", {-200, 200}, {90, 90});
    TextChild(p, "LabelName", {60, 210}, {400, 40}, 22);
    p.Child("CanvasHero", [](engine::TreeBuilder& h) {
        Centred(h, {0, -20}, {200, 200});
        CanvasHero::Build(h, "PopupHeroAvatar/CanvasHero/", false);
    });
    TestEditorParts::SkillButtons(p, at, {0, -180},
                                  [](engine::SceneObject* o) -> std::vector<engine::Ref<ButtonSkillInforTest>>* {
                                      // The only part that differs from the first editor's skill
                                      // row is which popup owns the list; null here makes the link
                                      // fail.
                                      auto* popup = o->Get<PopupHeroAvatar>();
                                      return popup ? &popup->m_LstSkillButton : nullptr;
                                  });
    TestEditorTemplates::CaptionButton(p, "ButtonClose", {250, 230}, {48, 48}, "X");
    p.Ref(&PopupHeroAvatar::iconHero, at + "IconHero")
        .Ref(&PopupHeroAvatar::labelName, at + "LabelName")
        .Ref(&PopupHeroAvatar::layoutGrp, at + "Skills")
        .Ref(&PopupHeroAvatar::m_CanvasHero, at + "CanvasHero");
    FrameTemplates::BindClick(p, at + "ButtonClose", &PopupHeroAvatar::OnClose);
}

}  // namespace

// Builds no hero strip or search box: heroes come in through OnHeroHeadFillToFormation. The board
// and relic popup are added later by Awake, which then moves the picture popup last so that it
// stays above them.
void PopupFormationTestV2::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<PopupFormationTestV2>();
        TestEditorParts::SavedMark(b, {-480, 250});
        b.Child("PopupHeroAvatar", &BuildAvatarPopup);
        TestEditorTemplates::DropdownChild(b, "DropPet", {-300, 250}, {200, 48});
        TestEditorTemplates::CaptionButton(b, "ButtonRelics", {-120, 250}, {140, 48}, "Relics");
        TestEditorTemplates::CaptionButton(b, "ButtonAvatar", {40, 250}, {140, 48}, "Picture");
        TestEditorTemplates::CaptionButton(b, "ButtonInfor", {200, 250}, {140, 48}, "Stats");
        TestEditorTemplates::CaptionButton(b, "ButtonRemoveHero", {360, 250}, {140, 48}, "Remove all");
        b.Ref(&PopupFormationTestV2::mDropPet, "DropPet")
            .Ref(&PopupFormationTestV2::popupHeroAvatar, "PopupHeroAvatar")
            .Ref(&PopupFormationTestV2::m_ButtonSaveTeam, "SavedMark");
        FrameTemplates::BindClick(b, "ButtonRelics", &PopupFormationTestV2::ShowRelics);
        FrameTemplates::BindClick(b, "ButtonAvatar", &PopupFormationTestV2::OnClickShowAvatar);
        FrameTemplates::BindClick(b, "ButtonInfor", &PopupFormationTestV2::OnClickShowHeroInfor);
        FrameTemplates::BindClick(b, "ButtonRemoveHero", &PopupFormationTestV2::OnClickRemoveHero);
    });
}
