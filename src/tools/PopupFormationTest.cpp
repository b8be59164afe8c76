/*
 * Builds and runs one side's hero team for a battle test, keeping two views of it in step: the
 * heads on the board and the records in lstHeroBattle. Each head and its record share an id drawn
 * from cloneID, and later lookups, removals and slot updates match on that id alone. A click in
 * the hero strip clones a static model, puts it on the board, adds a record and opens the record
 * popup. Awake creates the panels and Start wires their callbacks, so that order matters. The
 * helpers in TestEditorParts also serve the second editor.
 */
#include "tools/PopupFormationTest.h"

#include <algorithm>

#include "content/DbManager.h"
#include "engine/Debug.h"
#include "engine/Dropdown.h"
#include "engine/Image.h"
#include "engine/InputField.h"
#include "engine/Instantiate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "formation/PetModel.h"
#include "frame/base/FrameTemplates.h"
#include "frame/popups/Toast.h"
#include "heroes/CanvasHero.h"
#include "state/models/HeroModel.h"
#include "tools/BattleHeroTest.h"
#include "tools/ButtonSaveTeam.h"
#include "tools/ButtonSkillInforTest.h"
#include "tools/PanelFormationTest.h"
#include "tools/PanelHeroListTest.h"
#include "tools/PopupHeroStat.h"
#include "tools/PopupRelics.h"
#include "tools/RelicTest.h"
#include "tools/TestEditorTemplates.h"
#include "tools/VietnameseSigns.h"

namespace TestEditorParts {

// The option index doubles as the pet id, which is what changePet relies on. Index 0 is "No pet"
// and every id up to the highest gets an entry, even one no pet uses. With pets 1, 2 and 5 the
// list has six options and index 5 reads "Pet 5". Skipping the gaps would shift the later ids.
void FillPets(engine::Dropdown* drop) {
    if (!drop) return;
    int highest = 0;
    for (const auto& pet : DbManager::GetInstance().m_ListPetModel)
        if (pet) highest = std::max(highest, pet->m_PetId);
    std::vector<engine::Dropdown::OptionData> options;
    options.push_back({"No pet", nullptr});
    for (int id = 1; id <= highest; ++id) options.push_back({"Pet " + std::to_string(id), nullptr});
    drop->SetOptions(std::move(options));
}

// Fills only the references that are still empty, so a board or relic popup linked beforehand is
// kept. When a template can't be loaded or instantiated the reference stays null, which is why the
// editors test both before each use.
void AddBoardAndRelics(engine::SceneObject* editor, engine::Ref<PanelFormationTest>& board,
                       engine::Ref<PopupRelics>& relics) {
    if (!board)
        if (auto tpl = engine::Resources::LoadTemplate(PanelFormationTest::kTemplatePath))
            if (engine::SceneObject* go = engine::Instantiate(tpl, editor))
                board = go->Get<PanelFormationTest>();
    if (!relics)
        if (auto tpl = engine::Resources::LoadTemplate(PopupRelics::kTemplatePath))
            if (engine::SceneObject* go = engine::Instantiate(tpl, editor)) {
                // The reference is taken before the object is hidden. The popup stays hidden until
                // ShowRelics opens it.
                relics = go->Get<PopupRelics>();
                go->SetActive(false);
            }
    // Runs for a popup that was already linked too, so either kind ends up with a relic set. A set
    // already present is not replaced.
    if (relics && !relics->relics) relics->relics = std::make_shared<RelicTest>();
}

// The linked paths start at the template's root, not at this child, so the mark has to be built
// directly under the root for "SavedMark/Null" and "SavedMark/Tick" to resolve.
void SavedMark(engine::TreeBuilder& b, engine::Vec2 position) {
    b.Child("SavedMark", [&](engine::TreeBuilder& m) {
        DialogTemplates::Centred(m, position, {48, 48});
        m.Add<ButtonSaveTeam>();
        TestEditorTemplates::FaceChild(m, "Null", {0, 0}, {40, 40}, Faces::kFrame);
        TestEditorTemplates::FaceChild(m, "Tick", {0, 0}, {40, 40}, Faces::kCheck);
        m.Ref(&ButtonSaveTeam::m_GoNull, "SavedMark/Null").Ref(&ButtonSaveTeam::m_GoTick, "SavedMark/Tick");
    });
}

// Must be called again after each change to the record list, since the mark is handed a list of
// keys built at that moment. Null records are skipped, and a hero placed twice gives its key
// twice.
void ShowSavedMark(ButtonSaveTeam* mark, const std::vector<std::shared_ptr<BattleHeroTest>>& records) {
    if (!mark) return;
    std::vector<int> keys;
    for (const auto& record : records)
        if (record) keys.push_back(record->m_HeroKey);
    mark->SetInforButton(keys);
}

// Builds four skill buttons and links them into a list owned by the popup on b's object. The field
// function finds that list, so popups of different types can share this code. The at prefix is b's
// path from the template root and must end in a slash, because names are appended to it directly.
void SkillButtons(engine::TreeBuilder& b, const std::string& at, engine::Vec2 position,
                  std::vector<engine::Ref<ButtonSkillInforTest>>* (*field)(engine::SceneObject*)) {
    b.Child("Skills", [&](engine::TreeBuilder& g) {
        DialogTemplates::Centred(g, position, {360, 80});
        for (int i = 0; i < 4; ++i)
            g.Child("Skill" + std::to_string(i), [&](engine::TreeBuilder& s) {
                // Steps of 90 from -135 give centres at -135, -45, 45 and 135: a row centred on
                // the group, with gaps of 10 between buttons 80 wide.
                DialogTemplates::Centred(s, {-135.f + 90.f * static_cast<float>(i), 0}, {80, 80});
                ButtonSkillInforTest::Build(s, at + "Skills/Skill" + std::to_string(i) + "/");
            });
    });
    engine::SceneObject* self = b.object();
    for (int i = 0; i < 4; ++i)
        b.Link(at + "Skills/Skill" + std::to_string(i), [self, field](engine::SceneObject* target) {
            // The list is looked up when the link runs, not when it is registered. A missing popup
            // or button component makes the link report false and adds nothing.
            auto* list = field(self);
            auto* button = target->Get<ButtonSkillInforTest>();
            if (!list || !button) return false;
            list->emplace_back(button);
            return true;
        });
}

}  // namespace TestEditorParts

// ---- the first version's editor

void PopupFormationTest::Awake() {
    // Options first, so the scene can restore the side's pet before the editor starts.
    if (mDropPet) {
        // Filled before the listener is added, so setting the options can't reach changePet.
        TestEditorParts::FillPets(mDropPet.get());
        // The listener holds a Ref and tests it on each call, instead of using a bare this that
        // could outlive the editor.
        engine::Ref<PopupFormationTest> self(this);
        mDropPet->onValueChanged.AddListener([self](int) {
            if (self) self->changePet();
        });
    }
    TestEditorParts::AddBoardAndRelics(sceneObject(), m_PanelFormation, popupRelics);
    if (!m_PanelHeroList)
        if (auto tpl = engine::Resources::LoadTemplate(PanelHeroListTest::kTemplatePath))
            if (engine::SceneObject* go = engine::Instantiate(tpl, sceneObject()))
                m_PanelHeroList = go->Get<PanelHeroListTest>();
    // The record popup above the board and the strip.
    if (popupHero) popupHero->sceneObject()->MoveToLast();
}

// Needs the panels Awake created. Records may already have been added by then, so the saved mark
// is refreshed here from whatever the list holds.
void PopupFormationTest::Start() {
    if (m_PanelFormation) {
        m_PanelFormation->SetMaxHero(6);
        engine::Ref<PopupFormationTest> self(this);
        m_PanelFormation->SetHeroRemoveCallback([self](int64_t heroId) {
            if (self) self->HeroRemoveFromFormation(heroId);
        });
    }
    if (m_PanelHeroList) {
        engine::Ref<PopupFormationTest> self(this);
        m_PanelHeroList->SetHeroClickCallback([self](std::shared_ptr<HeroModel> model) {
            if (self) self->OnHeroHeadClick(std::move(model));
        });
    }
    if (popupHero) popupHero->currentFormation = engine::Ref<PopupFormationTest>(this);
    TestEditorParts::ShowSavedMark(m_ButtonSaveTeam.get(), lstHeroBattle);
    const auto& all = DbManager::GetInstance().GetAllHeroModel();
    // Copies the list of pointers, so a search can replace this list without changing the
    // database's own. The models themselves stay shared, which is why a hero is cloned before it
    // gets an id.
    m_LstAllHeroModel.assign(all.begin(), all.end());
    LoadData();
}

// Hands the strip the current m_LstAllHeroModel. Call it after each change to that list.
void PopupFormationTest::LoadData() {
    if (m_PanelHeroList) m_PanelHeroList->SetListHero(m_LstAllHeroModel, false, false);
}

// A null record leaves the popup as it was, so the result of FindRecord can be passed in directly.
void PopupFormationTest::OpenRecord(const Record& record) {
    if (!popupHero || !record) return;
    popupHero->Show(true);
    popupHero->setData(record);
}

PopupFormationTest::Record PopupFormationTest::FindRecord(int64_t heroId) const {
    for (const auto& record : lstHeroBattle)
        if (record && record->heroId == heroId) return record;
    return nullptr;
}

// Adds a hero to the first slot the board offers. The clone lets one hero stand on the board more
// than once: two clicks on the same head in a new editor give two models and two records, with ids
// 1 and 2.
void PopupFormationTest::OnHeroHeadClick(std::shared_ptr<HeroModel> model) {
    if (!model || !m_PanelFormation) return;
    const int slot = m_PanelFormation->GetFreeSlot();
    // Checked before anything is cloned or counted, so a full board changes neither the records
    // nor cloneID.
    if (slot < 0) {
        Toast::ShowToast(kMsgFormationFull);
        return;
    }
    // The lookup goes by key in the list the strip shows now, so a hero filtered out by a search
    // adds nothing.
    auto listed = std::find_if(m_LstAllHeroModel.begin(), m_LstAllHeroModel.end(),
                               [&](const auto& m) { return m && m->m_HeroKey == model->m_HeroKey; });
    if (listed == m_LstAllHeroModel.end()) return;
    auto copy = (*listed)->Clone();
    // The id must be set before SetHero and copied to the record below, since it is the only tie
    // between the head and its record.
    copy->m_HeroId = cloneID++;
    m_PanelFormation->SetHero(copy, slot);
    auto record = std::make_shared<BattleHeroTest>();
    record->m_HeroKey = copy->m_HeroKey;
    record->pos = slot;
    record->heroId = copy->m_HeroId;
    lstHeroBattle.push_back(record);
    TestEditorParts::ShowSavedMark(m_ButtonSaveTeam.get(), lstHeroBattle);
    OpenRecord(record);
}

// Puts an existing record back on the board, for example a restored one. The same record object
// joins lstHeroBattle, so its other values are kept while pos and heroId are overwritten. The slot
// is used as given.
void PopupFormationTest::addHeroToFormation(int freeSlotIdx, Record mHeroTest) {
    if (!mHeroTest || !m_PanelFormation) return;
    auto copy = DbManager::GetInstance().GetHeroModelCopy(mHeroTest->m_HeroKey);
    // A key without a static model gets an empty one, so the record still has a head that can be
    // clicked.
    if (!copy) copy = std::make_shared<HeroModel>();
    copy->m_HeroId = cloneID++;
    m_PanelFormation->SetHero(copy, freeSlotIdx);
    mHeroTest->pos = freeSlotIdx;
    mHeroTest->heroId = copy->m_HeroId;
    lstHeroBattle.push_back(mHeroTest);
    TestEditorParts::ShowSavedMark(m_ButtonSaveTeam.get(), lstHeroBattle);
    OpenRecord(mHeroTest);
}

// Removes nothing itself: it only opens the record, and removal goes through RemoveHero. An id
// without a record does nothing.
void PopupFormationTest::HeroRemoveFromFormation(int64_t heroId) { OpenRecord(FindRecord(heroId)); }

// Takes the hero off the board and out of the records together, so the two views stay in step.
// Null records are swept out in the same pass.
void PopupFormationTest::RemoveHero(int64_t heroId) {
    if (m_PanelFormation) m_PanelFormation->removeHero(heroId);
    std::erase_if(lstHeroBattle, [heroId](const Record& r) { return !r || r->heroId == heroId; });
    TestEditorParts::ShowSavedMark(m_ButtonSaveTeam.get(), lstHeroBattle);
    if (popupHero) popupHero->Show(false);
}

// Copies slots from the board to the records by head id. A record without a head on the board
// keeps its old pos.
void PopupFormationTest::UpdateTeam() {
    if (!m_PanelFormation) return;
    for (const BattleHeroTest& head : m_PanelFormation->GetHeroesFormation())
        for (const auto& record : lstHeroBattle)
            if (record && record->heroId == head.heroId) record->pos = head.pos;
}

PopupFormationTest::HeroList PopupFormationTest::SearchModels(const HeroList& models,
                                                              const std::string& heroName) {
    HeroList found;
    for (const auto& model : models) {
        if (!model) continue;
        const std::string name =
            VietnameseSigns::RemoveSign4VietnameseString(VietnameseSigns::ToLower(model->m_HeroName));
        // The key is matched as text anywhere in its digits, so "12" finds the keys 12, 112 and
        // 120.
        if (heroName.empty() || name.find(heroName) != std::string::npos ||
            std::to_string(model->m_HeroKey).find(heroName) != std::string::npos)
            found.push_back(model);
    }
    return found;
}

// An empty box, or no box at all, restores the full list.
void PopupFormationTest::searchHero() {
    const std::string text = mSearch ? mSearch->text() : "";
    if (!text.empty()) {
        searchHero(text);
        return;
    }
    const auto& all = DbManager::GetInstance().GetAllHeroModel();
    m_LstAllHeroModel.assign(all.begin(), all.end());
    LoadData();
}

void PopupFormationTest::searchHero(const std::string& heroName) {
    const auto& all = DbManager::GetInstance().GetAllHeroModel();
    // Filters the full database list, not the current result, so one search never narrows the one
    // before it.
    m_LstAllHeroModel = SearchModels(HeroList(all.begin(), all.end()), heroName);
    LoadData();
    engine::Debug::Log("------ Heroes found: " + std::to_string(m_LstAllHeroModel.size()));
}

void PopupFormationTest::changePet() {
    if (mDropPet) petId = mDropPet->value();
}

void PopupFormationTest::ButtonCloseClick() { engine::Destroy(sceneObject()); }

void PopupFormationTest::SetActionCallback(const std::string& /*titleAction*/,
                                           std::function<void(std::shared_ptr<HeroesFormation>)> cb) {
    m_ActionCallback = std::move(cb);
}

void PopupFormationTest::ShowRelics() {
    if (popupRelics) popupRelics->show(true);
}

std::string PopupFormationTest::RemoveSign4VietnameseString(const std::string& str) {
    return VietnameseSigns::RemoveSign4VietnameseString(str);
}

namespace {

// Every path here starts at the template root, so the popup must be added under the name
// "PopupHeroStat". Renaming it means changing the at prefix and the two literal uses of the name.
void BuildRecordPopup(engine::TreeBuilder& p) {
    using namespace DialogTemplates;
    const std::string at = "PopupHeroStat/";
    Centred(p, {300, 0}, {660, 560});
    // Starts hidden; OpenRecord shows it.
    p.Active(false);
    p.Add<engine::Image>().Add<PopupHeroStat>();
    ImageChild(p, "IconHero", {-260, 230}, {90, 90});
    TextChild(p, "LabelName", {40, 240}, {480, 40}, 22);
    TestEditorTemplates::InputChild(p, "InputStar", at + "InputStar", {-100, 180}, {120, 44}, "Star");
    TestEditorTemplates::InputChild(p, "InputTier", at + "InputTier", {40, 180}, {120, 44}, "Tier");
    TestEditorTemplates::InputChild(p, "InputLevel", at + "InputLevel", {180, 180}, {120, 44}, "Level");
    TestEditorTemplates::StatInputs(p, "PopupHeroStat", {0, 0});
    p.Child("GoPreview", [](engine::TreeBuilder& v) {
        Centred(v, {0, 0}, {600, 300});
        // The picture view shares its centre with the stat inputs, so it starts hidden.
        v.Active(false);
        v.Child("CanvasHero", [](engine::TreeBuilder& h) {
            Centred(h, {0, -100}, {200, 200});
            CanvasHero::Build(h, "PopupHeroStat/GoPreview/CanvasHero/", false);
        });
    });
    TestEditorParts::SkillButtons(
        p, at, {0, -190}, [](engine::SceneObject* o) -> std::vector<engine::Ref<ButtonSkillInforTest>>* {
            auto* popup = o->Get<PopupHeroStat>();
            // Returning null for a missing popup makes the link fail instead of touching a list
            // that isn't there.
            return popup ? &popup->m_LstSkillButton : nullptr;
        });
    p.Child("GoToggle", [](engine::TreeBuilder& t) {
        Centred(t, {-200, -250}, {200, 50});
        TestEditorTemplates::CaptionButton(t, "ButtonRemove", {0, 0}, {180, 48}, "Remove");
    });
    TestEditorTemplates::CaptionButton(p, "ButtonMode", {0, -250}, {160, 48}, "Stats / Picture");
    TestEditorTemplates::CaptionButton(p, "ButtonOk", {200, -250}, {160, 48}, "Apply");
    p.Ref(&PopupHeroStat::iconHero, at + "IconHero")
        .Ref(&PopupHeroStat::labelName, at + "LabelName")
        .Ref(&PopupHeroStat::star, at + "InputStar")
        .Ref(&PopupHeroStat::tier, at + "InputTier")
        .Ref(&PopupHeroStat::level, at + "InputLevel")
        .Ref(&PopupHeroStat::layoutGrp, at + "Skills")
        .Ref(&PopupHeroStat::goDetail, at + "Detail")
        .Ref(&PopupHeroStat::goPreview, at + "GoPreview")
        .Ref(&PopupHeroStat::m_CanvasHero, at + "GoPreview/CanvasHero")
        .Ref(&PopupHeroStat::goToggle, at + "GoToggle");
    FrameTemplates::BindClick(p, at + "GoToggle/ButtonRemove", &PopupHeroStat::removeHero);
    FrameTemplates::BindClick(p, at + "ButtonMode", &PopupHeroStat::changeMode);
    FrameTemplates::BindClick(p, at + "ButtonOk", &PopupHeroStat::changeValue);
}

}  // namespace

// The board, hero strip and relic popup are not part of this template: Awake adds them from their
// own templates.
void PopupFormationTest::RegisterTemplate() {
    using namespace DialogTemplates;
    engine::Templates::Register(kTemplatePath, [](engine::TreeBuilder& b) {
        b.Rect({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        b.Add<PopupFormationTest>();
        TestEditorParts::SavedMark(b, {-480, 250});
        b.Child("PopupHeroStat", &BuildRecordPopup);
        TestEditorTemplates::InputChild(b, "InputSearch", "InputSearch", {-300, 250}, {300, 48});
        TestEditorTemplates::CaptionButton(b, "ButtonSearch", {-110, 250}, {56, 48}, "Find");
        TestEditorTemplates::DropdownChild(b, "DropPet", {100, 250}, {200, 48});
        TestEditorTemplates::CaptionButton(b, "ButtonRelics", {280, 250}, {140, 48}, "Relics");
        TestEditorTemplates::CaptionButton(b, "ButtonClose", {480, 250}, {56, 56}, "X");
        b.Ref(&PopupFormationTest::mSearch, "InputSearch")
            .Ref(&PopupFormationTest::mDropPet, "DropPet")
            .Ref(&PopupFormationTest::popupHero, "PopupHeroStat")
            .Ref(&PopupFormationTest::m_ButtonSaveTeam, "SavedMark");
        // Of the two searchHero overloads, the click takes the one without arguments, which reads
        // the search box itself.
        FrameTemplates::BindClick(b, "ButtonSearch", &PopupFormationTest::searchHero);
        FrameTemplates::BindClick(b, "ButtonRelics", &PopupFormationTest::ShowRelics);
        FrameTemplates::BindClick(b, "ButtonClose", &PopupFormationTest::ButtonCloseClick);
    });
}
